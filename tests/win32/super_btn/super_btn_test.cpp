// The image button under Wine with real input: state pictures with their key colours
// knocked out, hover and press, caption colours, the click after its sound, check-box
// mode, keys, focus hand-off on disabling, property sets and the tooltip.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/windows/frame_services.h"
#include "handles/gdi_scope.h"
#include "app/windows/property_access.h"
#include "handles/unique_handle.h"
#include "tests/win32/super_btn/button_forms.h"
#include "tests/win32/support/child_process.h"
#include "tests/win32/support/real_input.h"
#include "tests/win32/support/reference_text.h"
#include "tests/win32/support/screen_colour.h"
#include "app/live_windows/component.h"
#include "app/live_windows/frame_link.h"
#include "widgets/button_sound.h"
#include "widgets/component_style.h"
#include "picture/picture_decoder.h"
#include "widgets/super_btn.h"
#include "widgets/super_btn_property_rules.h"

namespace quorvane::test {
namespace {

// A decoded media picture, as COLORREF values.
struct Picture {
  DecodedPicture decoded;
  COLORREF At(int x, int y) const {
    const Pixel p = decoded.At(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
};

Picture LoadPicture(const char* name) { return {*DecodePicture(ByteView(MediaFile(name)))}; }

COLORREF Ref(uint32_t colour) { return static_cast<COLORREF>(colour); }

// Compares the capture inside [x0, x1] x [y0, y1] with `picture` drawn at `offset` over
// `back`, its `key` pixels showing `back`. Returns the number of mismatches and counts
// the key pixels seen.
int CompareKeyed(const Capture& shot, const Picture& picture, COLORREF key, COLORREF back, POINT offset, RECT area,
                 int& keys_seen) {
  int mismatches = 0;
  keys_seen = 0;
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      const COLORREF source = picture.At(x - offset.x, y - offset.y);
      const bool key_pixel = source == key;
      keys_seen += key_pixel ? 1 : 0;
      if (shot.At(x, y) != (key_pixel ? back : source)) {
        if (mismatches < 4) {
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << shot.At(x, y) << ", wanted "
                        << (key_pixel ? back : source) << (key_pixel ? " (a key pixel)" : "");
        }
        ++mismatches;
      }
    }
  }
  return mismatches;
}

void SendMouse(DWORD flags, POINT screen = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  if ((flags & MOUSEEVENTF_ABSOLUTE) != 0) {
    const int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = (screen.x * 65536 + w - 1) / w;
    input.mi.dy = (screen.y * 65536 + h - 1) / h;
  }
  ::SendInput(1, &input, sizeof(input));
}

// Pumps the frame's messages (with pre-translation) until `probe` holds or 5 s passed.
template <typename Probe>
bool PumpUntil(Probe probe) {
  return WaitUntil(5000, [&] {
    ProcessPendingMessages();
    return probe();
  });
}

// Lets every pending paint happen.
void Settle(HWND hwnd) {
  for (int i = 0; i < 5; ++i) {
    ProcessPendingMessages();
    ::UpdateWindow(hwnd);
    ::Sleep(20);
  }
}

class SuperBtnTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static bool started = false;
    if (!started) InitialiseFrame(ButtonTestStartup());
    started = true;
  }
  void SetUp() override {
    ASSERT_TRUE(LoadWindow(kForm, false));
    form_ = Live(kForm, 0);
    ::SetForegroundWindow(form_);
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == form_; }));
    MoveTo(form_, {380, 280});  // clear of every button
    Settle(form_);
    ButtonLog().clear();
  }
  void TearDown() override {
    if (::GetKeyState(VK_LBUTTON) < 0) SendMouse(MOUSEEVENTF_LEFTUP);
    if (HWND form = Live(kForm, 0)) ::DestroyWindow(form);
    ProcessPendingMessages();
  }

  static HWND Live(UnitId form, UnitId unit) {
    auto* object = reinterpret_cast<Component*>(NotifyFrame(kNotifyLiveObject, form, unit));
    return object != nullptr ? object->hwnd() : nullptr;
  }
  static SuperBtn* Button(UnitId unit) {
    return dynamic_cast<SuperBtn*>(reinterpret_cast<Component*>(NotifyFrame(kNotifyLiveObject, kForm, unit)));
  }

  // Moves the pointer to client point `at` of `hwnd` with real input and waits for it.
  static void MoveTo(HWND hwnd, POINT at) {
    ::ClientToScreen(hwnd, &at);
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, at);
    PumpUntil([&] {
      POINT now;
      ::GetCursorPos(&now);
      return std::abs(now.x - at.x) <= 1 && std::abs(now.y - at.y) <= 1;
    });
    Settle(hwnd);
  }

  HWND form_ = nullptr;
};

constexpr COLORREF kKeyOut = RGB(0x58, 0x30, 0xE0);
constexpr COLORREF kKeyIn = RGB(0xFF, 0, 0);
constexpr COLORREF kKeyDisabled = RGB(0xFF, 0xFF, 0);

TEST_F(SuperBtnTest, ShowsOutHoverAndPressedPicturesWithTheKeyColoursKnockedOut) {
  SuperBtn* bar = Button(kBar);
  ASSERT_NE(bar, nullptr);
  HWND button = bar->hwnd();
  const Picture out = LoadPicture("b_yellow.bmp");
  const Picture in = LoadPicture("b_in.bmp");
  int keys = 0;

  // At rest: the yellow bar over the whole button; its key pixels (the rounded corner)
  // show the button's own background.
  Capture shot = CaptureClient(button);
  ASSERT_EQ(shot.width, 104);
  EXPECT_EQ(CompareKeyed(shot, out, kKeyOut, Ref(kBkOut), {0, 0}, {0, 0, 103, 31}, keys), 0);
  EXPECT_GT(keys, 10) << "the probe never looked at a key pixel";
  EXPECT_EQ(shot.Count(kKeyOut), 0u);

  // Pointer over it: the blue bar over the hover background (inside the XP outline).
  MoveTo(button, {60, 16});
  ASSERT_TRUE(PumpUntil([&] { return bar->hover(); }));
  Settle(button);
  shot = CaptureClient(button);
  EXPECT_EQ(CompareKeyed(shot, in, kKeyIn, Ref(kBkIn), {0, 0}, {4, 1, 99, 30}, keys), 0);
  EXPECT_GT(keys, 0);
  EXPECT_EQ(shot.Count(kKeyIn), 0u);
  EXPECT_EQ(ButtonLog(), (std::vector<std::string>{"sound 5234"})) << "the over sound plays once on arrival";

  // Pressed: the blue bar moved by the press offset (1, 1).
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(PumpUntil([&] { return (::SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }));
  Settle(button);
  shot = CaptureClient(button);
  EXPECT_EQ(CompareKeyed(shot, in, kKeyIn, Ref(kBkIn), {1, 1}, {4, 2, 99, 30}, keys), 0);

  // Released over the button: the click sound has started before the event arrives.
  SendMouse(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(PumpUntil([&] { return ButtonLog().size() >= 3; }));
  EXPECT_EQ(ButtonLog(), (std::vector<std::string>{"sound 5234", "sound 115480", "click 16000111 checked 0"}));

  // Away again: back to the yellow bar once the system reports the pointer has left.
  MoveTo(form_, {380, 280});
  ASSERT_TRUE(PumpUntil([&] { return !bar->hover(); }));
  Settle(button);
  shot = CaptureClient(button);
  // The focus colours now (the click focused it): the key pixels show BkColorFocus.
  EXPECT_EQ(CompareKeyed(shot, out, kKeyOut, Ref(kBkFocus), {0, 0}, {0, 0, 103, 31}, keys), 0);
}

TEST_F(SuperBtnTest, NeverLightsUpWhenThePointerEntersWithTheButtonHeldNorInTheThreeDStyle) {
  SuperBtn* bar = Button(kBar);
  SuperBtn* three_d = Button(kThreeD);
  ASSERT_TRUE(bar && three_d);
  // Pressed on the form's background, then dragged onto the button.
  MoveTo(form_, {60, 60});
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  Settle(form_);
  MoveTo(bar->hwnd(), {50, 16});
  MoveTo(bar->hwnd(), {52, 17});
  EXPECT_FALSE(bar->hover());
  int keys = 0;
  EXPECT_EQ(CompareKeyed(CaptureClient(bar->hwnd()), LoadPicture("b_yellow.bmp"), kKeyOut, Ref(kBkOut), {0, 0},
                         {0, 0, 103, 31}, keys),
            0)
      << "the hover picture showed";
  SendMouse(MOUSEEVENTF_LEFTUP);
  Settle(form_);
  // Released there: the button never took the press, so no click either.
  MoveTo(three_d->hwnd(), {50, 16});
  MoveTo(three_d->hwnd(), {52, 17});
  EXPECT_FALSE(three_d->hover());
  EXPECT_TRUE(ButtonLog().empty()) << ButtonLog().front();
}

TEST_F(SuperBtnTest, CaptionColourFollowsTheState) {
  SuperBtn* caption = Button(kCaption);
  ASSERT_NE(caption, nullptr);
  HWND button = caption->hwnd();
  const auto counts = [&] {
    const Capture shot = CaptureClient(button);
    return std::vector<bool>{shot.Count(kFgOut) > 20, shot.Count(kFgIn) > 20, shot.Count(kFgFocus) > 20};
  };
  EXPECT_EQ(counts(), (std::vector<bool>{true, false, false})) << "normal";
  MoveTo(button, {52, 20});
  ASSERT_TRUE(PumpUntil([&] { return caption->hover(); }));
  Settle(button);
  EXPECT_EQ(counts(), (std::vector<bool>{false, true, false})) << "pointer over";
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  Settle(button);
  EXPECT_EQ(counts(), (std::vector<bool>{false, true, false})) << "pressed";
  SendMouse(MOUSEEVENTF_LEFTUP);
  MoveTo(form_, {380, 280});
  ASSERT_TRUE(PumpUntil([&] { return !caption->hover(); }));
  Settle(button);
  ASSERT_EQ(::GetFocus(), button);
  EXPECT_EQ(counts(), (std::vector<bool>{false, false, true})) << "focused";
}

TEST_F(SuperBtnTest, TheSentinelKeyTakesThePicturesTopLeftPixel) {
  HWND button = Live(kForm, kTopLeft);
  const Picture green = LoadPicture("b_green.bmp");
  int keys = 0;
  EXPECT_EQ(CompareKeyed(CaptureClient(button), green, green.At(0, 0), Ref(kTopLeftBack), {0, 0}, {0, 0, 103, 31},
                         keys),
            0);
  EXPECT_GT(keys, 10);
}

TEST_F(SuperBtnTest, DisablingShowsTheDisabledPictureAndHandsTheFocusOn) {
  HWND bar = Live(kForm, kBar), caption = Live(kForm, kCaption), check = Live(kForm, kCheck);
  // The focus is elsewhere: disabling still moves it to the next tab stop after the button.
  ::SetFocus(check);
  ::EnableWindow(bar, FALSE);
  EXPECT_EQ(::GetFocus(), caption);
  Settle(bar);
  int keys = 0;
  EXPECT_EQ(CompareKeyed(CaptureClient(bar), LoadPicture("b_disabled.bmp"), kKeyDisabled, Ref(kBkOut), {0, 0},
                         {0, 0, 103, 31}, keys),
            0);
  EXPECT_GT(keys, 10);

  // Without a Disabled picture the In picture is embossed: system shadow greys, none of
  // its own blues.
  HWND three_d = Live(kForm, kThreeD);
  ::EnableWindow(three_d, FALSE);
  Settle(three_d);
  const Capture shot = CaptureClient(three_d);
  const Picture in = LoadPicture("b_in.bmp");
  EXPECT_EQ(shot.Count(in.At(50, 8)), 0u);
  EXPECT_EQ(shot.Count(in.At(50, 30)), 0u);
  EXPECT_GT(shot.Count(::GetSysColor(COLOR_BTNSHADOW)), 50u);
}

TEST_F(SuperBtnTest, CheckBoxModeTogglesBeforeTheEventAndAnswersCheckMessages) {
  HWND check = Live(kForm, kCheck);
  MoveTo(check, {50, 16});
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  SendMouse(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(PumpUntil([&] { return !ButtonLog().empty(); }));
  EXPECT_EQ(ButtonLog().back(), "click 16000114 checked 1");
  ::SendMessageA(check, BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_EQ(::SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  ::SendMessageA(check, BM_SETCHECK, BST_INDETERMINATE, 0);
  EXPECT_EQ(::SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  // The space bar clicks the focused button too.
  ::SetFocus(check);
  PressKey(VK_SPACE);
  ASSERT_TRUE(PumpUntil([&] { return ButtonLog().size() >= 2; }));
  EXPECT_EQ(ButtonLog().back(), "click 16000114 checked 0");
  EXPECT_EQ(::GetWindowLongA(check, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
}

// Sets the system's button face for as long as it lives, then puts the old one back.
class ButtonFaceChange {
 public:
  explicit ButtonFaceChange(COLORREF face) : old_(::GetSysColor(COLOR_BTNFACE)) { Set(face); }
  ~ButtonFaceChange() { Set(old_); }
  ButtonFaceChange(const ButtonFaceChange&) = delete;
  ButtonFaceChange& operator=(const ButtonFaceChange&) = delete;

 private:
  static void Set(COLORREF face) {
    const INT element = COLOR_BTNFACE;
    ::SetSysColors(1, &element, &face);
  }
  COLORREF old_;
};

TEST_F(SuperBtnTest, TheButtonFaceIsReadWhenTheButtonPaintsSoAChangeOfTheSystemsColoursShows) {
  // Under the pointer the default is the face lightened by 32, whatever the face is then.
  EXPECT_EQ(SuperBtnProperties{}.BkColorIn, kLightenedFaceColour);
  SuperBtn* caption = Button(kCaption);
  ASSERT_NE(caption, nullptr);
  HWND button = caption->hwnd();
  for (int index : {kSuperBtnBkColorOut, kSuperBtnBkColorFocus}) {
    WriteComponentProperty(kForm, kCaption, kFirstOwnProperty + index, -1, kSystemDefaultColor, 0);
  }
  WriteComponentProperty(kForm, kCaption, kFirstOwnProperty + kSuperBtnBkColorIn, -1, kLightenedFaceColour, 0);
  EXPECT_EQ(ReadComponentProperty(kForm, kCaption, kFirstOwnProperty + kSuperBtnBkColorIn, -1),
            LightenColour(::GetSysColor(COLOR_BTNFACE), 32));

  const COLORREF face = RGB(40, 150, 90);
  const COLORREF lightened = RGB(72, 182, 122);
  ButtonFaceChange change(face);
  ::InvalidateRect(button, nullptr, TRUE);
  Settle(button);
  EXPECT_EQ(CaptureClient(button).At(3, 3), face) << "a face read before the change";
  MoveTo(button, {52, 20});
  ASSERT_TRUE(PumpUntil([&] { return caption->hover(); }));
  Settle(button);
  EXPECT_EQ(CaptureClient(button).At(3, 3), lightened);
  EXPECT_EQ(ReadComponentProperty(kForm, kCaption, kFirstOwnProperty + kSuperBtnBkColorIn, -1), lightened);
}

TEST_F(SuperBtnTest, DefaultStyleMakesTheDefaultPushButton) {
  HWND def = Live(kForm, kDefault), bar = Live(kForm, kBar);
  EXPECT_TRUE(Button(kDefault)->IsDefaultButton());
  EXPECT_FALSE(Button(kBar)->IsDefaultButton());
  // Stored choices are used as they stand at creation: DefaultStyle 2 is not 1, and BtnStyle
  // 3 stays 3 (flat, not XP).
  EXPECT_FALSE(Button(kStoredOutOfRange)->IsDefaultButton());
  EXPECT_EQ(ReadComponentProperty(kForm, kStoredOutOfRange, kFirstOwnProperty + kSuperBtnBtnStyle, -1), 3u);
  EXPECT_NE(::SendMessageA(def, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
  EXPECT_NE(::SendMessageA(bar, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON, 0);
  EXPECT_EQ(::SendMessageA(bar, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
  // Enter on the form raises the default button's event (with no sound: the form does it).
  ::SetFocus(form_);
  PressKey(VK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return !ButtonLog().empty(); }));
  EXPECT_EQ(ButtonLog().back(), "click 16000116 checked 0");
  // BM_SETSTYLE moves the flag and keeps the button owner-drawn.
  ::SendMessageA(bar, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_TRUE(Button(kBar)->IsDefaultButton());
  EXPECT_EQ(::GetWindowLongA(bar, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
}

TEST_F(SuperBtnTest, StandardSoundPlaysOnlyTheBuiltInClip) {
  HRSRC clip = ::FindResourceA(::GetModuleHandleA(nullptr), kBuiltinClickResource, "WAVE");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(::SizeofResource(::GetModuleHandleA(nullptr), clip), 5148u);
  SuperBtn* bar = Button(kBar);
  PropertyValue on;
  on.word = 1;
  EXPECT_FALSE(bar->SetOwnProperty(kSuperBtnStandardSound, on));
  MoveTo(bar->hwnd(), {60, 16});
  ASSERT_TRUE(PumpUntil([&] { return bar->hover(); }));
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  SendMouse(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(PumpUntil([&] { return ButtonLog().size() >= 3; }));
  EXPECT_EQ(ButtonLog(), (std::vector<std::string>{"sound builtin", "sound builtin", "click 16000111 checked 0"}));
}

// The caption is drawn as its characters: over what the button shows without a caption, it
// is pixel for pixel what DrawTextW draws of the same Chinese text with the button's font,
// measured and centred as the button centres it, in its normal caption colour. Once in the
// button's own font (asked for with the Chinese character set off a Chinese system) and once
// in the stock GUI font, whose character set is the system's.
TEST_F(SuperBtnTest, AChineseCaptionSetAfterCreationIsDrawnAsItsCharacters) {
  SuperBtn* caption = Button(kCaption);
  ASSERT_NE(caption, nullptr);
  HWND button = caption->hwnd();
  PropertyValue stored_font;
  caption->GetOwnProperty(kSuperBtnFont, stored_font);
  const std::vector<uint8_t> own_font = stored_font.Bytes();
  const auto set = [&](int index, const PropertyValue& value) {
    caption->SetOwnProperty(index, value);
    Settle(button);
  };
  for (const bool stock_font : {false, true}) {
    SCOPED_TRACE(stock_font ? "stock font" : "the button's font");
    PropertyValue font_value;
    if (!stock_font) font_value.SetBytes(own_font);
    set(kSuperBtnFont, font_value);
    PropertyValue text_value;
    text_value.SetText("");
    set(kSuperBtnCaption, text_value);
    const Capture bare = CaptureClient(button);
    text_value.SetText("刷新列表");
    set(kSuperBtnCaption, text_value);
    const Capture shot = CaptureClient(button);

    UniqueGdiObject built = MakeComponentFont(ByteView(stock_font ? std::vector<uint8_t>() : own_font));
    const HFONT font = built ? static_cast<HFONT>(built.get()) : DefaultComponentFont();
    const std::wstring text = L"刷新列表";
    RECT measured{0, 0, shot.width, shot.height};
    {
      WindowDc dc(button);
      SelectedObject selected(dc.get(), font);
      ::DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &measured,
                  DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    }
    const int width = measured.right - measured.left, height = measured.bottom - measured.top;
    const int left = (shot.width - width) / 2, top = (shot.height - height) / 2;
    ReferenceText reference{text, font, DT_WORDBREAK | DT_CENTER, kFgOut, 0,
                            RECT{left, top, left + width, top + height}, &bare};
    const Capture expected = CaptureReferenceText(reference, button, shot.width, shot.height);
    ASSERT_GT(DifferingPixels(expected, bare), 20) << "the reference shows no text";
    POINT first{};
    EXPECT_EQ(DifferingPixels(shot, expected, &first), 0)
        << "the drawn caption differs from its characters, first at (" << first.x << ", " << first.y
        << ") under code page " << ::GetACP();
  }
  PropertyValue restore;
  restore.SetBytes(own_font);
  set(kSuperBtnFont, restore);
  restore.SetText("MW");
  set(kSuperBtnCaption, restore);
}

TEST_F(SuperBtnTest, PropertySetsRecreateOnlyForCheckBoxAndDefaultStyle) {
  SuperBtn* bar = Button(kBar);
  PropertyValue value;
  value.word = 0;
  EXPECT_FALSE(bar->SetOwnProperty(kSuperBtnCheckBox, value)) << "unchanged";
  value.word = 1;
  EXPECT_TRUE(bar->SetOwnProperty(kSuperBtnCheckBox, value));
  EXPECT_TRUE(bar->SetOwnProperty(kSuperBtnDefaultStyle, value));
  value.word = 9;
  EXPECT_FALSE(bar->SetOwnProperty(kSuperBtnBtnStyle, value));
  PropertyValue read;
  bar->GetOwnProperty(kSuperBtnBtnStyle, read);
  EXPECT_EQ(read.word, 2u) << "clamped";
  PropertyValue text;
  text.SetText("新的");
  EXPECT_FALSE(bar->SetOwnProperty(kSuperBtnCaption, text));
  wchar_t window_text[16] = {};
  ::GetWindowTextW(bar->hwnd(), window_text, static_cast<int>(std::size(window_text)));
  EXPECT_STREQ(window_text, L"新的");
  // A picture that is no picture empties its slot; the block keeps the bytes as given.
  PropertyValue junk;
  junk.SetBytes({1, 2, 3});
  EXPECT_FALSE(bar->SetOwnProperty(kSuperBtnPicOut, junk));
  SuperBtnProperties back;
  ASSERT_TRUE(ReadSuperBtnProperties(ByteView(bar->PropertyBlock()), back).ok());
  EXPECT_EQ(back.PicOut, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(back.CheckBox, 1);
  EXPECT_EQ(back.caption, "新的");
}

TEST_F(SuperBtnTest, TooltipTextAddsAndRemovesTheToolAndTheButtonNamesItself) {
  SuperBtn* bar = Button(kBar);
  EXPECT_EQ(::SendMessageA(bar->hwnd(), kQueryComponentObject, 0, 0), reinterpret_cast<LRESULT>(bar));
  PropertyValue text;
  text.SetText("复制球员数据");
  EXPECT_FALSE(bar->SetOwnProperty(kSuperBtnToolTip, text));
  HWND tip = bar->tooltip_control();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(::SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
  wchar_t got[32] = {};
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = bar->hwnd();
  tool.uId = 1;
  tool.lpszText = got;
  ::SendMessageW(tip, TTM_GETTEXTW, std::size(got), reinterpret_cast<LPARAM>(&tool));
  EXPECT_STREQ(got, L"复制球员数据");
  text.SetText("");
  bar->SetOwnProperty(kSuperBtnToolTip, text);
  EXPECT_EQ(::SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 0);
}

}  // namespace
}  // namespace quorvane::test
