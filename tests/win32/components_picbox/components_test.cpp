// Picture boxes and timers built by the frame from a test template with the program's own
// runtime libraries: what the screen shows, the property setters, the animation, a real
// click, and the timer's ticks.
#include <gtest/gtest.h>

#include <windows.h>

#include "app/values/byte_set_value.h"
#include "app/windows/frame_services.h"
#include "app/windows/property_access.h"
#include "tests/win32/components_picbox/picture_forms.h"
#include "tests/win32/components_picbox/test_canvas.h"
#include "tests/win32/support/real_input.h"
#include "tests/win32/support/child_process.h"
#include "app/live_windows/component.h"
#include "template/pic_box_properties.h"
#include "template/timer_properties.h"
#include "widgets/pic_box.h"
#include "widgets/timer.h"

namespace quorvane::test {
namespace {

constexpr COLORREF kRed = kLeftColour, kBlue = kRightColour, kWhite = kBoxBackColour;

// One frame serves the process, and each test gets a newly loaded form in front. Properties go
// through the frame's common read and write calls, while results are checked on the screen, in the
// event log or on the live object.
class PictureComponents : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static bool started = false;
    if (!started) InitialiseFrame(PictureStartup());
    started = true;
  }
  void SetUp() override {
    ASSERT_TRUE(LoadWindow(kPictureForm, false));
    form_ = Live(0)->hwnd();
    ::SetForegroundWindow(form_);
    Redraw();
    // The log is emptied only after the form is loaded and painted, so events from creation do not
    // enter a test's counts.
    EventLog().clear();
  }
  void TearDown() override {
    // The form is looked up again and may be absent; the null check keeps TearDown usable when
    // SetUp failed to load it.
    if (Component* form = Live(0)) ::DestroyWindow(form->hwnd());
    ProcessPendingMessages();
  }

  static Component* Live(UnitId component) {
    return reinterpret_cast<Component*>(SystemNotify(2006, kPictureForm, component));
  }
  // Dereferences the lookup without a check, so it may be used only for components of a form that
  // is loaded.
  static HWND Window(UnitId component) { return Live(component)->hwnd(); }
  // Paints the form and every component now.
  void Redraw() {
    ::RedrawWindow(form_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ProcessPendingMessages();
  }
  static void WriteWord(UnitId component, int own, uint32_t value) {
    WriteComponentProperty(kPictureForm, component, kFirstOwnProperty + own, -1, value, 0);
  }
  static uint32_t ReadWord(UnitId component, int own) {
    return static_cast<uint32_t>(ReadComponentProperty(kPictureForm, component, kFirstOwnProperty + own, -1));
  }
  static void WriteBytes(UnitId component, int own, const std::vector<uint8_t>& bytes) {
    // The value has to stay alive across the write, because only its address is passed.
    ByteSetValue value(bytes.data(), bytes.size());
    WriteComponentProperty(kPictureForm, component, kFirstOwnProperty + own, -1,
                           static_cast<uint32_t>(reinterpret_cast<uintptr_t>(value.get())), 0);
  }
  static std::vector<uint8_t> ReadBytes(UnitId component, int own) {
    const uint64_t block = ReadComponentProperty(kPictureForm, component, kFirstOwnProperty + own, -1);
    // The returned block is taken over by the value, and its bytes are copied into the vector
    // before the value goes out of scope.
    ByteSetValue value = ByteSetValue::Adopt(reinterpret_cast<void*>(static_cast<uintptr_t>(block)));
    return std::vector<uint8_t>(value.data(), value.data() + value.size());
  }
  // Pumps messages for `ms` milliseconds (a time let pass on purpose, never stretched).
  static void Pump(DWORD ms) {
    const DWORD start = ::GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
    // 0x20, or 32 ms.
    while (::GetTickCount() - start < ms) {
      ProcessPendingMessages();
      ::Sleep(20);
    }
  }

  HWND form_ = nullptr;
};

TEST_F(PictureComponents, TheFormTilesItsBackgroundBehindTheBoxes) {
  auto screen = CaptureClient(form_);
  const int right = screen->width() - 1, bottom = screen->height() - 1;
  ASSERT_GT(right, 3 * kTileWidth);
  // If the width were a whole number of tiles, the right-hand probes could not show that a partly
  // visible tile is painted too.
  ASSERT_NE((right + 1) % kTileWidth, 0) << "the test wants a last column that is cut";
  const POINT probes[] = {{0, 0},          {5, 5},     {kTileWidth + 3, 2}, {2 * kTileWidth - 1, 3 * kTileHeight},
                          {right, bottom}, {right, 0}, {0, bottom},        {300, 220}};
  for (const POINT& p : probes) {
    // The tiling starts at the client origin, so the remainder of each coordinate gives the place
    // inside one tile.
    EXPECT_EQ(screen->At(p.x, p.y), TileColour(p.x % kTileWidth, p.y % kTileHeight)) << p.x << ", " << p.y;
  }
  // Where a box lies, the box shows.
  EXPECT_EQ(screen->At(25, 40), kRed);
}

// Each box is 60 x 40. The probes sit on both sides of each expected picture edge, so a picture
// that is shifted or scaled wrongly by a pixel or so meets the wrong colour.
TEST_F(PictureComponents, BoxesStretchOrFitTheirPicturesOverTheirBackColour) {
  struct Probe {
    int x, y;
    COLORREF expected;
  };
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  struct Case {
    const char* name;
    UnitId box;
    std::vector<Probe> probes;
  } const cases[] = {
      {"stretched", kStretchedBox, {{1, 1, kRed}, {5, 20, kRed}, {55, 20, kBlue}, {58, 38, kBlue}}},
      // 120 x 20 into 60 x 40: half size, 60 x 10 at (0, 15).
      {"fitted, larger picture shrinks", kFittedBox,
       {{5, 14, kFittedBackColour}, {5, 20, kRed}, {55, 20, kBlue}, {5, 25, kFittedBackColour}}},
      // 20 x 10 stays that size, at (20, 15).
      {"fitted, smaller picture centred, never enlarged", kSmallBox,
       {{19, 20, face}, {20, 15, kRed}, {39, 24, kBlue}, {40, 20, face}, {30, 14, face}, {30, 25, face}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto screen = CaptureClient(Window(c.box));
    ASSERT_EQ(screen->width(), kBoxWidth);
    ASSERT_EQ(screen->height(), kBoxHeight);
    for (const Probe& p : c.probes) EXPECT_EQ(screen->At(p.x, p.y), p.expected) << p.x << ", " << p.y;
  }
}

TEST_F(PictureComponents, StoredModeThreeSizesTheBoxToItsPictureInsideItsBorder) {
  HWND box = Window(kSizedBox);
  RECT client{};
  ::GetClientRect(box, &client);
  // The client area excludes the border, so it equals the 20 x 10 picture while the window itself
  // is larger.
  EXPECT_EQ(client.right, 20);
  EXPECT_EQ(client.bottom, 10);
  EXPECT_NE(::GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  auto screen = CaptureClient(box);
  EXPECT_EQ(screen->At(0, 0), kRed);
  EXPECT_EQ(screen->At(19, 9), kBlue);
  // A mode 3 that comes from the stored block is kept as it is; only the property setter limits
  // the mode to 2.
  EXPECT_EQ(ReadWord(kSizedBox, kPicBoxDisplayMode), 3u);
}

TEST_F(PictureComponents, DisplayModeIsClampedToTwoAndRepaintsAtOnce) {
  WriteWord(kStretchedBox, kPicBoxDisplayMode, 3);
  // The setter accepts 0..2: 3 is cut to 2 here, and -4 further down is raised to 0.
  EXPECT_EQ(ReadWord(kStretchedBox, kPicBoxDisplayMode), 2u);
  // No message pumped: the setter painted.
  auto fitted = CaptureClient(Window(kStretchedBox));
  // In mode 2 the 20 x 10 picture is centred at (20, 15), so (5, 5) is background and (21, 16) is
  // just inside the picture.
  EXPECT_EQ(fitted->At(5, 5), kWhite);
  EXPECT_EQ(fitted->At(21, 16), kRed);
  WriteWord(kStretchedBox, kPicBoxDisplayMode, 0);
  auto natural = CaptureClient(Window(kStretchedBox));
  // Mode 0 draws the picture at its own size from the top left corner, so its last pixel is (19,
  // 9) and (25, 5) lies outside.
  EXPECT_EQ(natural->At(0, 0), kRed);
  EXPECT_EQ(natural->At(19, 9), kBlue);
  EXPECT_EQ(natural->At(25, 5), kWhite);
  WriteWord(kStretchedBox, kPicBoxDisplayMode, static_cast<uint32_t>(-4));
  EXPECT_EQ(ReadWord(kStretchedBox, kPicBoxDisplayMode), 0u);
}

TEST_F(PictureComponents, BackColourAndPictureSettersRepaintTheBox) {
  // Each capture follows only the messages the setter left pending: a setter that does not
  // invalidate the box leaves the old pixels on the screen.
  const auto shown_after_pending = [&](int x, int y) {
    ProcessPendingMessages();
    return CaptureClient(Window(kSmallBox))->At(x, y);
  };
  const COLORREF yellow = RGB(255, 255, 0);
  // Makes sure the point is not yellow beforehand; otherwise the check after the write would prove
  // nothing.
  ASSERT_NE(shown_after_pending(5, 5), yellow);
  WriteWord(kSmallBox, kPicBoxBackColor, yellow);
  EXPECT_EQ(ReadWord(kSmallBox, kPicBoxBackColor), yellow);
  EXPECT_EQ(shown_after_pending(5, 5), yellow) << "the box was not repainted with the new brush";

  ASSERT_NE(shown_after_pending(30, 20), yellow) << "the stored picture does not show";
  // An empty byte set removes the picture, and the back colour then shows where it was.
  WriteBytes(kSmallBox, kPicBoxPicture, {});
  EXPECT_TRUE(ReadBytes(kSmallBox, kPicBoxPicture).empty());
  EXPECT_FALSE(static_cast<PicBox*>(Live(kSmallBox))->has_picture());
  EXPECT_EQ(shown_after_pending(30, 20), yellow) << "the cleared picture still shows";

  // A 10 x 10 picture is centred at (25, 15) in this box, so it covers (30, 20) and leaves (5, 5)
  // to the back colour.
  const std::vector<uint8_t> green = PatternBmp(10, 10, [](int, int) { return RGB(0, 200, 0); });
  WriteBytes(kSmallBox, kPicBoxPicture, green);
  EXPECT_EQ(ReadBytes(kSmallBox, kPicBoxPicture), green);
  EXPECT_EQ(shown_after_pending(30, 20), RGB(0, 200, 0)) << "the new picture does not show";
  EXPECT_EQ(shown_after_pending(5, 5), yellow);

  // Bytes that are no picture leave the back colour alone.
  WriteBytes(kSmallBox, kPicBoxPicture, {'B', 'M', 1, 2, 3, 4, 5, 6, 7});
  EXPECT_FALSE(static_cast<PicBox*>(Live(kSmallBox))->has_picture());
  EXPECT_EQ(shown_after_pending(30, 20), yellow) << "the picture that was replaced still shows";
}

TEST_F(PictureComponents, BorderIsTheSharedBorderStyleClampedIntoRange) {
  HWND box = Window(kFittedBox);
  // Style 5 gives the thin border, 1 the sunken client edge and 0 neither; 9 is cut to 5. The
  // handle is taken once before the loop, so the setter has to restyle the existing window.
  struct Case {
    uint32_t written, stored;
    bool client_edge, thin_border;
  } const cases[] = {{5, 5, false, true}, {1, 1, true, false}, {9, 5, false, true}, {0, 0, false, false}};
  for (const Case& c : cases) {
    WriteWord(kFittedBox, kPicBoxBorder, c.written);
    EXPECT_EQ(ReadWord(kFittedBox, kPicBoxBorder), c.stored) << c.written;
    EXPECT_EQ((::GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0, c.client_edge) << c.written;
    EXPECT_EQ((::GetWindowLongA(box, GWL_STYLE) & WS_BORDER) != 0, c.thin_border) << c.written;
  }
}

TEST_F(PictureComponents, AnAnimatedPictureStepsWhilePlayAnimationIsOn) {
  auto* box = static_cast<PicBox*>(Live(kAnimatedBox));
  ASSERT_TRUE(box->animating());
  const size_t first = box->current_frame();
  // Frame changes are driven by messages, so the queue is pumped on each poll; sleeping alone
  // would never advance the picture.
  EXPECT_TRUE(WaitUntil(3000, [&] {
    ProcessPendingMessages();
    return box->current_frame() != first;
  }));
  WriteWord(kAnimatedBox, kPicBoxPlayAnimation, 0);
  EXPECT_FALSE(box->animating());
  const size_t stopped = box->current_frame();
  // Time passes with messages being handled, so a tick still under way would show as a changed
  // frame.
  Pump(400);
  EXPECT_EQ(box->current_frame(), stopped);
  Redraw();
  // Frame 0 is red at this point and the other frame blue, so the screen can be compared with the
  // frame number wherever the animation stopped.
  EXPECT_EQ(CaptureClient(box->hwnd())->At(8, 8), stopped == 0 ? kRed : kBlue) << "the frame shown is not the current one";
}

TEST_F(PictureComponents, AClickOnABoxRaisesTheCommonLeftButtonEvent) {
  // SetUp only asks for the foreground. The click would land in another window if it came before
  // the form was in front.
  ASSERT_TRUE(WaitUntil(5000, [&] { return ::GetForegroundWindow() == form_; }));
  RECT rect{};
  ::GetWindowRect(Window(kStretchedBox), &rect);
  ClickAtScreen(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  EXPECT_TRUE(WaitUntil(5000, [] {
    ProcessPendingMessages();
    return EventCount(kStretchedBox, -1) == 1;
  }));
  // The wait above ends at the first event; this extra time lets a second event for the same click
  // turn up.
  Pump(100);
  EXPECT_EQ(EventCount(kStretchedBox, -1), 1);
}

TEST_F(PictureComponents, ATimerWithIntervalZeroNeverTicksUntilItIsSetTo500) {
  auto* timer = static_cast<Timer*>(Live(kIdleTimer));
  EXPECT_FALSE(::IsWindowVisible(timer->hwnd()));
  EXPECT_FALSE(timer->running());
  // Longer than two of the 500 ms periods used below, so a timer that ran despite interval 0 would
  // be likely to show.
  Pump(1200);
  EXPECT_EQ(EventCount(kIdleTimer, 0), 0);
  WriteWord(kIdleTimer, kTimerInterval, 500);
  EXPECT_EQ(ReadWord(kIdleTimer, kTimerInterval), 500u);
  EXPECT_TRUE(timer->running());
  EXPECT_TRUE(WaitUntil(10000, [] {
    ProcessPendingMessages();
    // Two ticks show that the timer repeats; one alone could come from a timer that fires once.
    // The time limit is generous because ticks may come late on a busy machine.
    return EventCount(kIdleTimer, 0) >= 2;
  }));
}

TEST_F(PictureComponents, ATimerRunsFromItsBlockAndANegativeIntervalStopsIt) {
  auto* timer = static_cast<Timer*>(Live(kRunningTimer));
  EXPECT_TRUE(timer->running());
  EXPECT_TRUE(WaitUntil(10000, [] {
    ProcessPendingMessages();
    return EventCount(kRunningTimer, 0) >= 3;
  }));
  // A negative interval is stored as 0, and 0 means stopped, so this one write both clamps and
  // halts the timer.
  WriteWord(kRunningTimer, kTimerInterval, static_cast<uint32_t>(-20));
  EXPECT_EQ(ReadWord(kRunningTimer, kTimerInterval), 0u);
  EXPECT_FALSE(timer->running());
  // A tick already in the queue is handled before the count is taken, so it cannot be mistaken for
  // a tick after the stop.
  ProcessPendingMessages();
  const int ticks = EventCount(kRunningTimer, 0);
  Pump(400);
  EXPECT_EQ(EventCount(kRunningTimer, 0), ticks);
  // The block is written from the live state, so it carries the clamped 0 and not the interval the
  // timer was created with.
  EXPECT_EQ(timer->PropertyBlock(), WriteTimerProperties(TimerProperties{0}));
}

// Calls the two creation functions directly, without the fixture, since a refused block yields
// null and leaves no window to clean up.
TEST(PictureComponentCreation, BlocksOfALaterVersionCreateNothing) {
  ComponentCreateParams params;
  params.parent = nullptr;
  params.width = params.height = 10;
  std::vector<uint8_t> box = WritePicBoxProperties(PicBoxProperties{});
  // The word is little-endian, so changing byte 0 alone makes the version 3. The rest of the block
  // stays valid, which leaves the version as the only ground for refusal.
  box[0] = 3;  // the version word
  params.property_block = ByteView(box);
  EXPECT_EQ(PicBox::Create(params), nullptr);
  std::vector<uint8_t> timer = WriteTimerProperties(TimerProperties{});
  // The limit differs by type: the timer already refuses version 2.
  timer[0] = 2;
  params.property_block = ByteView(timer);
  EXPECT_EQ(Timer::Create(params), nullptr);
}

}  // namespace
}  // namespace quorvane::test
