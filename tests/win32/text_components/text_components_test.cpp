// The transparent label and the hyperlink on a real form under Wine: the label repaints
// what lies under it when its caption changes; the link changes colour under the real
// pointer and after a click that opened its target through the registered browser.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/state/application_state.h"
#include "app/process/frame_initialisation.h"
#include "app/windows/frame_services.h"
#include "app/windows/property_access.h"
#include "app/values/text_value.h"
#include "tests/win32/support/child_process.h"
#include "tests/win32/support/freed_memory_quarantine.h"
#include "tests/win32/support/real_input.h"
#include "tests/win32/support/reference_text.h"
#include "tests/win32/support/screen_colour.h"
#include "tests/win32/support/test_template.h"
#include "template/common_events.h"
#include "app/live_windows/component.h"
#include "template/font_block.h"
#include "app/live_windows/form_window.h"
#include "app/live_windows/frame_link.h"
#include "template/hyper_linker_properties.h"
#include "template/trans_label_properties.h"
#include "template/unit_record.h"
#include "template/window_properties.h"
#include "template/window_template.h"
#include "widgets/hyper_linker.h"
#include "widgets/property_tables.h"
#include "widgets/component_style.h"
#include "widgets/trans_label.h"

namespace quorvane::test {
namespace {

constexpr UnitId kForm = 0x52000031;
constexpr UnitId kFormUnit = 0x06000031;
constexpr UnitId kLabel = 0x16000032;
constexpr UnitId kLink = 0x16000033;
constexpr UnitId kDoomedLink = 0x16000034;  // its left-button handler destroys the form
constexpr UnitId kEffectLabel = 0x16000035;  // red text whose effect the test chooses
constexpr UnitId kFallbackLink = 0x16000036;  // opened through the browser registered for pages
constexpr UnitId kChineseLabel = 0x16000037;  // a font with Chinese glyphs; captions set by the test
constexpr UnitId kChineseLink = 0x16000038;
constexpr COLORREF kEffectText = RGB(255, 0, 0);
constexpr int32_t kDestroyFormHandler = 0x100;
constexpr ComponentTypeId kTestWindow = 0x00010001;
constexpr ComponentTypeId kTestLabel = 0x00010002;
constexpr ComponentTypeId kTestLink = 0x00010003;
constexpr COLORREF kBackground = RGB(40, 160, 90);
constexpr int kTextRow = 5;  // a row through the label's first line of letters
constexpr COLORREF kLinkBack = RGB(250, 250, 250);
constexpr COLORREF kNormal = RGB(0, 0, 255);
constexpr COLORREF kHover = RGB(255, 0, 0);
constexpr COLORREF kVisited = RGB(128, 0, 128);
// The link's address, as the template stores it (GBK) and as the browser must receive it.
constexpr char kPageTarget[] = "http://quorvane.test/页面?a=1";
constexpr wchar_t kPageTargetWide[] = L"http://quorvane.test/页面?a=1";
constexpr char kUnknownSchemeTarget[] = "quorvane-unknown:页面";
constexpr wchar_t kUnknownSchemeTargetWide[] = L"quorvane-unknown:页面";

// The machine's Chinese font, named by its English family name (known on every locale).
std::vector<uint8_t> ChineseGlyphsFont() {
  FontBlock font;
  font.Height = -18;
  font.Weight = FW_NORMAL;
  std::strcpy(font.FaceName.data(), "WenQuanYi Micro Hei");
  return EncodeFontBlock(font);
}

UnitEntry Unit(UnitId id, ComponentTypeId type, int32_t left, int32_t top, int32_t width, int32_t height,
               std::vector<uint8_t> block, std::vector<EventBinding> events = {}) {
  UnitRecord record = PlacedUnit(type, left, top, width, height, kUnitVisible, std::move(block));
  record.events = std::move(events);
  return {id, WriteUnitRecord(record)};
}

HandlerResult DestroyTheForm(const int32_t*, int32_t) {
  if (auto* form = reinterpret_cast<Component*>(SystemNotify(2006, kForm, 0))) ::DestroyWindow(form->hwnd());
  return {};
}

constexpr HandlerTableEntry kHandlers[] = {{kDestroyFormHandler, &DestroyTheForm}};
const HandlerTable kHandlerTable{kHandlers, 1};

std::vector<uint8_t> Template(const std::string& link_target) {
  WindowProperties window;
  window.Caption = "Text components";
  window.StartPosition = 0;
  window.BackColor = kBackground;
  TransLabelProperties label;
  label.Caption = "WWWWWWWW";
  label.TextColor = RGB(0, 0, 0);
  label.VAlign = 0;
  HyperLinkerProperties link;
  link.Caption = "link";
  link.LinkKind = 1;
  link.WebAddress = link_target;
  link.NormalColor = kNormal;
  link.HoverColor = kHover;
  link.VisitedColor = kVisited;
  link.BackColor = kLinkBack;
  TransLabelProperties effect_label = label;
  effect_label.Caption = "MMMMWWWW";
  effect_label.TextColor = kEffectText;
  FontBlock bold;  // large and bold: many pixels wholly inside the letters
  bold.Height = -28;
  bold.Weight = 900;
  std::strcpy(bold.FaceName.data(), "Tahoma");
  effect_label.Font = EncodeFontBlock(bold);
  HyperLinkerProperties fallback = link;  // no handler knows its scheme: the shell cannot open it
  fallback.Caption = "fallback";
  fallback.WebAddress = kUnknownSchemeTarget;
  TransLabelProperties chinese_label = label;
  chinese_label.Caption = "label";
  chinese_label.Font = ChineseGlyphsFont();
  HyperLinkerProperties chinese_link = link;
  chinese_link.Caption = "link";
  chinese_link.Font = ChineseGlyphsFont();
  HyperLinkerProperties doomed = link;
  doomed.Caption = "doomed";
  doomed.WebAddress = "http://quorvane.test/doomed";
  WindowForm form;
  form.id = kForm;
  form.units = {Unit(kFormUnit, kTestWindow, 50, 50, 400, 300, WriteWindowProperties(window)),
                Unit(kLabel, kTestLabel, 20, 20, 200, 40, WriteTransLabelProperties(label)),
                Unit(kLink, kTestLink, 20, 150, 200, 40, WriteHyperLinkerProperties(link)),
                Unit(kDoomedLink, kTestLink, 20, 220, 200, 40, WriteHyperLinkerProperties(doomed),
                     {EventBinding{kCommonLeftDown, kDestroyFormHandler}}),
                Unit(kEffectLabel, kTestLabel, 240, 20, 140, 40, WriteTransLabelProperties(effect_label)),
                Unit(kFallbackLink, kTestLink, 240, 150, 140, 40, WriteHyperLinkerProperties(fallback)),
                Unit(kChineseLabel, kTestLabel, 20, 80, 200, 40, WriteTransLabelProperties(chinese_label)),
                Unit(kChineseLink, kTestLink, 240, 80, 140, 40, WriteHyperLinkerProperties(chinese_link))};
  WindowTemplate tmpl;
  tmpl.forms = {form};
  return WriteWindowTemplate(tmpl);
}

const LibraryDescriptor* const* TestLibraries() {
  static std::array<ComponentTypeDescriptor, 3> types;
  static LibraryDescriptor library;
  static const LibraryDescriptor* pointer = &library;
  const auto row = [](ComponentTypeId real, ComponentFactory factory) {
    const TypePropertyTable table = PropertyTableOf(real);
    return ComponentTypeDescriptor{"", "", kTypeRaisesEvents, static_cast<uint32_t>(table.count), table.rows, factory};
  };
  types = {row(kWindowType, &FormWindow::Create), row(kTransLabelType, &TransLabel::Create),
           row(kHyperLinkerType, &HyperLinker::Create)};
  library = {"text", 3, types.data(), 0, nullptr, &RuntimeLibraryNotify};
  return &pointer;
}

// The link opens through the browser registered for web pages; the test registers a
// recorder in place of the browser for http addresses, and puts the old command back.
std::wstring RecorderLog() { return TempFilePath(L"quorvane_link_recorder.txt"); }

// The default value of a key under HKEY_CLASSES_ROOT for the life of the object; the old
// value comes back afterwards (the key stays, empty, where it had none).
class ClassesRootValue {
 public:
  ClassesRootValue(std::wstring key, const std::wstring& value) : key_(std::move(key)) {
    wchar_t old[1024] = {};
    LONG size = sizeof(old);
    if (::RegQueryValueW(HKEY_CLASSES_ROOT, key_.c_str(), old, &size) == ERROR_SUCCESS) old_ = old;
    ::RegSetValueW(HKEY_CLASSES_ROOT, key_.c_str(), REG_SZ, value.c_str(), static_cast<DWORD>(value.size() * 2));
  }
  ~ClassesRootValue() {
    ::RegSetValueW(HKEY_CLASSES_ROOT, key_.c_str(), REG_SZ, old_.c_str(), static_cast<DWORD>(old_.size() * 2));
  }
  ClassesRootValue(const ClassesRootValue&) = delete;
  ClassesRootValue& operator=(const ClassesRootValue&) = delete;

 private:
  std::wstring key_;
  std::wstring old_;
};

std::wstring RecorderCommand() { return L"\"" + ExecutableDirectory() + L"link_recorder.exe\" \"%1\""; }

class RecorderBrowser {
 public:
  RecorderBrowser() : command_(kKey, RecorderCommand()) {}

  // What the recorder was started with, or "" while it has not run.
  static std::wstring Recorded() {
    std::wstring text;
    if (std::FILE* f = ::_wfopen(RecorderLog().c_str(), L"rb")) {
      wchar_t buffer[512] = {};
      text.assign(buffer, std::fread(buffer, sizeof(wchar_t), 511, f));
      std::fclose(f);
    }
    return text;
  }

 private:
  static constexpr const wchar_t* kKey = L"http\\shell\\open\\command";
  ClassesRootValue command_;
};

class TextComponents : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitialiseFrame(StartupOver(Template(kPageTarget), &kHandlerTable, 1, TestLibraries()));
  }
  void SetUp() override { ASSERT_TRUE(LoadWindow(kForm, false)); }
  void TearDown() override {
    if (HWND form = Live(0)) ::DestroyWindow(form);
    ProcessPendingMessages();
  }
  static HWND Live(UnitId component) {
    auto* object = reinterpret_cast<Component*>(SystemNotify(2006, kForm, component));
    return object != nullptr ? object->hwnd() : nullptr;
  }
  static void Pump() {
    for (int i = 0; i < 10; ++i) {
      ProcessPendingMessages();
      ::Sleep(20);
    }
  }
};

TEST_F(TextComponents, ALabelShowsTheBackgroundBetweenItsLettersAlsoAfterItsCaptionChanges) {
  HWND label = Live(kLabel);
  ASSERT_NE(label, nullptr);
  Pump();
  // Somewhere in the first letters lies text, and between them the form's colour.
  int dark = 0, background = 0;
  for (int x = 0; x < 60; ++x) {
    const COLORREF c = ScreenColour(label, x, kTextRow);
    dark += GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100;
    background += c == kBackground;
  }
  EXPECT_GT(dark, 0) << "no text drawn";
  EXPECT_GT(background, 0) << "the label hid what lies under it";

  TextValue caption("");
  WriteComponentProperty(kForm, kLabel, kFirstOwnProperty + 0, -1,
                         static_cast<uint32_t>(reinterpret_cast<uintptr_t>(caption.get())), 0);
  Pump();
  for (int x = 0; x < 60; ++x) {
    ASSERT_EQ(ScreenColour(label, x, kTextRow), kBackground) << "stale text left at x=" << x;
  }
}

TEST_F(TextComponents, TheLinkTakesItsHoverColourUnderThePointerAndItsVisitedColourAfterOpening) {
  HWND link = Live(kLink);
  ASSERT_NE(link, nullptr);
  HWND form = Live(0);
  ::SetForegroundWindow(form);
  Pump();
  const auto text_colours = [&] {
    std::vector<COLORREF> seen;
    RECT client;
    ::GetClientRect(link, &client);
    for (int x = client.right / 2 - 15; x < client.right / 2 + 15; ++x) {
      for (int y = client.bottom / 2 - 6; y < client.bottom / 2 + 6; ++y) {
        const COLORREF c = ScreenColour(link, x, y);
        if (c != kLinkBack) seen.push_back(c);
      }
    }
    return seen;
  };
  const auto shows = [&](COLORREF colour) {
    for (COLORREF c : text_colours()) {
      if (c == colour) return true;
    }
    return false;
  };
  EXPECT_TRUE(shows(kNormal));
  EXPECT_EQ(ScreenColour(link, 2, 2), kLinkBack);

  // The registered browser for web pages is a recorder of its command line.
  RecorderBrowser recorder;
  const std::wstring log = RecorderLog();
  ::DeleteFileW(log.c_str());
  POINT centre{100, 20};
  ::ClientToScreen(link, &centre);
  ::SetCursorPos(centre.x, centre.y);
  INPUT move{};
  move.type = INPUT_MOUSE;
  move.mi.dwFlags = MOUSEEVENTF_MOVE;
  move.mi.dx = 1;
  ::SendInput(1, &move, sizeof(INPUT));
  EXPECT_TRUE(WaitUntil(5000, [&] {
    ProcessPendingMessages();
    return static_cast<HyperLinker*>(Component::FromHandle(link))->hover();
  }));
  Pump();
  EXPECT_TRUE(shows(kHover));

  INPUT click[2] = {};
  click[0].type = click[1].type = INPUT_MOUSE;
  click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  ::SendInput(2, click, sizeof(INPUT));
  auto* object = static_cast<HyperLinker*>(Component::FromHandle(link));
  EXPECT_TRUE(WaitUntil(10000, [&] {
    ProcessPendingMessages();
    return object->visited();
  })) << "the target was not opened";
  EXPECT_TRUE(shows(kHover)) << "hover wins over visited while the pointer stays";
  // The address holds Chinese: it reaches the browser whole whatever the system's code page.
  EXPECT_TRUE(WaitUntil(10000, [&] { return RecorderBrowser::Recorded().find(kPageTargetWide) != std::wstring::npos; }))
      << "the browser got: " << std::string(RecorderBrowser::Recorded().begin(), RecorderBrowser::Recorded().end());

  // Away from the link: the visited colour.
  POINT away{10, 280};
  ::ClientToScreen(form, &away);
  ::SetCursorPos(away.x, away.y);
  ::SendInput(1, &move, sizeof(INPUT));
  EXPECT_TRUE(WaitUntil(5000, [&] {
    ProcessPendingMessages();
    return !object->hover();
  }));
  EXPECT_TRUE(WaitUntil(3000, [&] {
    ProcessPendingMessages();
    return shows(kVisited);
  }));
}

TEST_F(TextComponents, ALinkWhoseClickHandlerDestroysTheFormTouchesNothingOfItselfAfterwards) {
  HWND form = Live(0);
  HWND doomed = Live(kDoomedLink);
  ASSERT_NE(doomed, nullptr);
  RecorderBrowser recorder;
  ::DeleteFileW(RecorderLog().c_str());
  ::SetForegroundWindow(form);
  Pump();
  POINT centre{100, 20};
  ::ClientToScreen(doomed, &centre);
  // Freed blocks are no-access pages in this executable: a read or write of the link's
  // object after its handler destroyed it faults and is counted. The click's objects must
  // still find pages of their own, or they would come from the heap unwatched.
  ASSERT_TRUE(QuarantineHasRoomFor(2048, 1024));
  const std::size_t accesses_before = FreedBlockAccessesSoFar();
  ClickAtScreen(centre);
  EXPECT_TRUE(WaitUntil(5000, [&] {
    ProcessPendingMessages();
    return !::IsWindow(form);
  })) << "the handler did not run";
  ProcessPendingMessages();
  EXPECT_EQ(FreedBlockAccessesSoFar(), accesses_before)
      << "a destroyed object was touched by the code at " << LastFreedBlockAccess().code;
  // A later click on a link that opens its target: once that target was recorded, a start
  // of the browser that the doomed link made before it would have been recorded too.
  ASSERT_TRUE(LoadWindow(kForm, false));
  ::SetForegroundWindow(Live(0));
  Pump();
  POINT later{100, 20};
  ::ClientToScreen(Live(kLink), &later);
  ClickAtScreen(later);
  EXPECT_TRUE(WaitUntil(10000, [&] {
    ProcessPendingMessages();
    return RecorderBrowser::Recorded().find(kPageTargetWide) != std::wstring::npos;
  })) << "the later link opened nothing";
  EXPECT_EQ(RecorderBrowser::Recorded().find(L"doomed"), std::wstring::npos)
      << "the destroyed link still opened its target";
}

// Every caption is drawn as its characters: pixel for pixel what DrawTextW draws of the same
// Chinese text with the same font, flags, colour and rectangle. Set after creation, so the
// text comes through the property and the window text; off a Chinese system a drawing that
// read the GBK bytes in the system's code page would show other characters.
TEST_F(TextComponents, ChineseCaptionsSetAfterCreationAreDrawnAsTheirCharacters) {
  HWND form = Live(0);
  ::SetForegroundWindow(form);
  POINT away{390, 290};  // the pointer off both components: the link shows its normal colour
  ::ClientToScreen(form, &away);
  ::SetCursorPos(away.x, away.y);
  UniqueGdiObject font = MakeComponentFont(ByteView(ChineseGlyphsFont()));
  ASSERT_TRUE(font);
  const HFONT chinese = static_cast<HFONT>(font.get());
  struct Case {
    const char* name;
    UnitId unit;
    const char* caption;  // GBK, as the property takes it
    ReferenceText reference;
  } cases[] = {
      // In a font with Chinese glyphs: the characters themselves.
      {"label", kChineseLabel, "姚明和王治郅",
       {L"姚明和王治郅", chinese, DT_NOCLIP | DT_SINGLELINE, RGB(0, 0, 0), kBackground, {}}},
      {"link", kChineseLink, "关注页面",
       {L"关注页面", chinese, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX, kNormal, kLinkBack, {}}},
      // In the stock GUI font, whose character set is the system's: a drawing that took the
      // bytes in the system's code page would show other characters here (a font asked for
      // with the Chinese character set would still read them as GBK).
      {"label in the stock font", kLabel, "姚明和王治郅",
       {L"姚明和王治郅", nullptr, DT_NOCLIP | DT_SINGLELINE, RGB(0, 0, 0), kBackground, {}}},
      {"link in the stock font", kLink, "关注页面",
       {L"关注页面", nullptr, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX, kNormal, kLinkBack, {}}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND window = Live(c.unit);
    ASSERT_NE(window, nullptr);
    TextValue caption(c.caption);
    WriteComponentProperty(kForm, c.unit, kFirstOwnProperty + 0, -1,
                           static_cast<uint32_t>(reinterpret_cast<uintptr_t>(caption.get())), 0);
    Pump();
    // A label's change ends by painting it again over its own text (nothing of it is erased
    // in between), which darkens the blended edges of its letters: the text is compared as
    // one paint over what lies under it draws it.
    ::RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    const Capture shot = CaptureClient(window);
    c.reference.rect = RECT{0, 0, shot.width, shot.height};
    const Capture reference = CaptureReferenceText(c.reference, window, shot.width, shot.height);
    ASSERT_GT(reference.pixels.size() - reference.Count(c.reference.background), 20u) << "the reference shows no text";
    POINT first{};
    EXPECT_EQ(DifferingPixels(shot, reference, &first), 0)
        << "the drawn caption differs from its characters, first at (" << first.x << ", " << first.y
        << ") under code page " << ::GetACP();
  }
  // Stored units keep their writes: the later cases find the captions they were made with.
  for (const auto& [unit, text] : {std::pair{kLabel, "WWWWWWWW"}, std::pair{kLink, "link"}}) {
    TextValue caption(text);
    WriteComponentProperty(kForm, unit, kFirstOwnProperty + 0, -1,
                           static_cast<uint32_t>(reinterpret_cast<uintptr_t>(caption.get())), 0);
  }
}

// Where the shell cannot open the address, the link starts the browser registered for web
// pages with the address appended: a Chinese address arrives whole.
TEST_F(TextComponents, ALinkTheShellCannotOpenStartsTheRegisteredBrowserWithTheWholeAddress) {
  HWND link = Live(kFallbackLink);
  ASSERT_NE(link, nullptr);
  ClassesRootValue page_class(L".htm", L"QuorvaneTestPage");
  ClassesRootValue browser(L"QuorvaneTestPage\\shell\\open\\command", RecorderCommand());
  ::DeleteFileW(RecorderLog().c_str());
  ::SetForegroundWindow(Live(0));
  Pump();
  POINT centre{70, 20};
  ::ClientToScreen(link, &centre);
  ClickAtScreen(centre);
  auto* object = static_cast<HyperLinker*>(Component::FromHandle(link));
  EXPECT_TRUE(WaitUntil(10000, [&] {
    ProcessPendingMessages();
    return object->visited();
  })) << "the link was not opened";
  const std::wstring expected = L"\"" + std::wstring(kUnknownSchemeTargetWide) + L"\"";
  EXPECT_TRUE(WaitUntil(10000, [&] { return RecorderBrowser::Recorded().find(expected) != std::wstring::npos; }))
      << "the browser was not started with the address";
}

TEST_F(TextComponents, ALabelsEffectCopyLiesUnderItsTextNeverOverIt) {
  HWND label = Live(kEffectLabel);
  ASSERT_NE(label, nullptr);
  ::SetForegroundWindow(Live(0));
  const auto text_pixels_with = [&](int32_t effect) {
    WriteComponentProperty(kForm, kEffectLabel, kFirstOwnProperty + 1, -1, static_cast<uint32_t>(effect), 0);
    Pump();
    return static_cast<int>(CaptureClient(label).Count(kEffectText));
  };
  // Every pixel of the text itself shows in its colour whatever lies under it: a copy drawn
  // over the text would hide some of them.
  const int plain = text_pixels_with(0);
  ASSERT_GT(plain, 100) << "no text drawn";
  // Engraved (a white copy one pixel right and down) and shadow (a black one two away) keep
  // the text where it was; embossed moves the text itself, so it has no such baseline.
  for (int32_t effect : {1, 3}) EXPECT_EQ(text_pixels_with(effect), plain) << "effect " << effect;
}

}  // namespace
}  // namespace quorvane::test
