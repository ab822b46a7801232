// The frame in this process over the test template: windows built from forms, events
// delivered to the bound handlers, property access, modal windows and the form keys.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/state/application_state.h"
#include "app/values/byte_set_value.h"
#include "app/state/event_record.h"
#include "app/windows/frame_services.h"
#include "app/values/memory_services.h"
#include "app/windows/property_access.h"
#include "app/values/text_value.h"
#include "tests/win32/frame/probe_components.h"
#include "tests/win32/frame/test_forms.h"
#include "tests/win32/support/child_process.h"
#include "tests/win32/support/frame_pump.h"
#include "app/live_windows/component.h"
#include "template/font_fields.h"
#include "program/embedded_template.h"
#include "app/live_windows/form_window.h"
#include "app/live_windows/pointer_maker.h"
#include "template/unit_record.h"
#include "template/window_template.h"

namespace quorvane::test {
namespace {

// Set by the timer callback CheckAndCloseModal and read by the modal case once the loop has
// returned. They live at file scope because a timer procedure gets no pointer to the test's own
// data.
bool g_a_was_disabled = false;
bool g_b_was_enabled = false;

// The cases share one frame for the whole process. Each starts with empty logs and ends with its
// forms destroyed, but values written to properties outlast the windows, so a case that depends on
// one has to set it first.
class Frame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A repeated run of the suite enters this function again in the same process. The static flag
    // keeps InitialiseFrame to a single call.
    static bool started = false;
    if (!started) InitialiseFrame(TestStartup());
    started = true;
  }
  void SetUp() override {
    ProbeLog().clear();
    HandlerLog().clear();
  }
  void TearDown() override {
    // DestroyWindow sends no WM_CLOSE, so form C goes away here although its handler refuses to be
    // closed. Forms that are not loaded give a null window and are skipped.
    for (UnitId form : {kFormA, kFormB, kFormC}) {
      if (HWND hwnd = Live(form, 0)) ::DestroyWindow(hwnd);
    }
    // Works off what the destroyed windows left in the queue, so the next case doesn't receive it.
    ProcessPendingMessages();
  }

  // The live window of a form (component 0) or component, or nullptr.
  static HWND Live(UnitId form, UnitId component) {
    // The service answers with the component's address as an integer, and 0 means the unit is not
    // live. Asking afresh matters after a re-creation, because the window handle changes then.
    auto* object = reinterpret_cast<Component*>(SystemNotify(2006, form, component));
    return object != nullptr ? object->hwnd() : nullptr;
  }

  static std::vector<HWND> ChildrenTopDown(HWND parent) {
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, so the list runs from the
    // top of the z-order down. Grandchildren are not included.
    std::vector<HWND> out;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
      out.push_back(child);
    }
    return out;
  }

  // Takes over a text block returned by a property read: the bytes are copied out first, then the
  // block is freed. Each block may be passed here once, and its address is invalid afterwards.
  static std::string Text(uint64_t block) {
    const char* text = reinterpret_cast<const char*>(static_cast<uintptr_t>(block));
    std::string out(TextBytes(text));
    FreeBlock(const_cast<char*>(text));
    return out;
  }
};

// The log shows three full passes over the same five units: creation, 806F and 8076. All
// components exist before the first of them gets a message, so a handler of 806F may already rely
// on its siblings.
TEST_F(Frame, BuildsUnitsFromTheLastStoredWithControlIdsParentsOrderAndVisibility) {
  ASSERT_TRUE(LoadWindow(kFormA, false));
  const std::vector<std::string> expected_log = {
      "create 16000015", "create 16000014", "create 16000013", "create 16000012", "create 16000011",
      // 0x806F from the last stored unit down, then (window only) 0x8004, then 0x8076.
      "806F 16000015", "806F 16000014", "806F 16000013", "806F 16000012", "806F 16000011",
      "8076 16000015", "8076 16000014", "8076 16000013", "8076 16000012", "8076 16000011",
  };
  EXPECT_EQ(ProbeLog(), expected_log);

  HWND form = Live(kFormA, 0);
  HWND top = Live(kFormA, kBoxTop), hidden = Live(kFormA, kBoxHidden), timer = Live(kFormA, kTimer),
       inner = Live(kFormA, kBoxInner), button = Live(kFormA, kButton);
  ASSERT_TRUE(form && top && hidden && timer && inner && button);
  // Control ids start at 100 and rise by 10 in the order of creation. The top box, unit 16000011,
  // is created last and so gets 140.
  EXPECT_EQ(::GetDlgCtrlID(button), 100);
  EXPECT_EQ(::GetDlgCtrlID(inner), 110);
  EXPECT_EQ(::GetDlgCtrlID(timer), 120);
  EXPECT_EQ(::GetDlgCtrlID(hidden), 130);
  EXPECT_EQ(::GetDlgCtrlID(top), 140);
  // The inner box is created before the top box, so its final parent does not exist yet at that
  // moment. The link has to be in place by the time LoadWindow returns, and it is also why the
  // inner box is absent from the form's own children below.
  EXPECT_EQ(::GetParent(inner), top);
  EXPECT_EQ(ChildrenTopDown(form), (std::vector<HWND>{top, hidden, timer, button}));

  EXPECT_TRUE(::IsWindowVisible(form));
  EXPECT_TRUE(::IsWindowVisible(top));
  EXPECT_FALSE(::IsWindowVisible(hidden));
  EXPECT_FALSE(::IsWindowVisible(timer)) << "a type that is never shown got a visible window";
  EXPECT_TRUE(::IsWindowEnabled(timer)) << "a type that is never shown was disabled";
  EXPECT_EQ(::GetWindowLongA(top, GWL_STYLE) & WS_TABSTOP, WS_TABSTOP);

  char class_name[32] = {};
  ::GetClassNameA(form, class_name, sizeof(class_name));
  EXPECT_STREQ(class_name, kFormWindowClass);
  RECT rect;
  ::GetWindowRect(form, &rect);
  // GetWindowRect measures the outer window, so 400 by 300 includes the frame and title bar, not
  // just the client area.
  EXPECT_EQ(rect.right - rect.left, 400);
  EXPECT_EQ(rect.bottom - rect.top, 300);
}

TEST_F(Frame, RaisesWindowEvents0Then3Then4AfterCreationAndNoneWhileBuilding) {
  ASSERT_TRUE(LoadWindow(kFormA, false));
  // Has to be an ASSERT: with fewer than three entries the iterator range below would run past the
  // end of the log. More than three are allowed, and only the first three are compared.
  ASSERT_GE(HandlerLog().size(), 3u);
  // The probes raise their event 0 while the form is built; that reaches no handler.
  // Window events report the window's own unit as the current component.
  const std::vector<std::string> first(HandlerLog().begin(), HandlerLog().begin() + 3);
  EXPECT_EQ(first, (std::vector<std::string>{"0 52000001 06000001", "3 52000001 06000001", "4 52000001 06000001"}));
}

TEST_F(Frame, DeliversToTheFirstBindingAndReportsUnboundOrBlockedEventsAsUnhandled) {
  ASSERT_TRUE(LoadWindow(kFormA, false));
  HandlerLog().clear();
  struct Case {
    const char* name;
    UnitId component;
    int32_t event;
    bool blocked;
    int32_t handled;
  } cases[] = {
      {"duplicate index: first pair", kBoxTop, 0, false, 1},
      {"common event with arguments", kBoxTop, -1, false, 1},
      {"no binding", kBoxHidden, 0, false, 0},
      {"events blocked", kBoxTop, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventRecord record;
    record.window = kFormA;
    record.component = c.component;
    record.event = c.event;
    record.argument_count = 3;
    record.arguments[0] = 7;
    record.arguments[1] = 8;
    record.arguments[2] = 1;
    // The block is a counter, not a flag, so it is raised and lowered by one. The checks in
    // between are EXPECTs, which don't leave the loop, so the count is back to its old value for
    // the next case.
    if (c.blocked) Application().event_block_count += 1;
    EXPECT_EQ(SystemNotify(2008, reinterpret_cast<intptr_t>(&record), 0), c.handled);
    if (c.blocked) Application().event_block_count -= 1;
    EXPECT_EQ(record.result_present, 0) << "the logging handler reports no result";
  }
  // Four events went in and two lines came out: the unbound and the blocked event never reached
  // the handler. The two that did carry the arguments 7, 8 and 1 in the order they were stored.
  EXPECT_EQ(HandlerLog(), (std::vector<std::string>{"0 52000001 16000011 7 8 1", "-1 52000001 16000011 7 8 1"}));
}

TEST_F(Frame, CommonPropertiesClampAndReadTheTemplateWhileNotLoaded) {
  // Form B is not loaded: its values come from the template.
  EXPECT_EQ(ReadComponentProperty(kFormB, kFormBBox, kPropertyLeft, -1), 10u);
  EXPECT_EQ(ReadComponentProperty(kFormB, kFormBBox, kPropertyVisible, -1), 1u);
  EXPECT_EQ(ReadComponentProperty(kFormA, kBoxHidden, kPropertyVisible, -1), 0u);

  ASSERT_TRUE(LoadWindow(kFormA, false));
  // Positions are limited to the range -32627 to 32627 and sizes can't go below zero. So 40000
  // reads back as 32627, a width of -5 as 0, and a top of -40000 as -32627.
  WriteComponentProperty(kFormA, kBoxTop, kPropertyLeft, -1, 40000, 0);
  WriteComponentProperty(kFormA, kBoxTop, kPropertyWidth, -1, static_cast<uint32_t>(-5), 0);
  EXPECT_EQ(ReadComponentProperty(kFormA, kBoxTop, kPropertyLeft, -1), 32627u);
  EXPECT_EQ(ReadComponentProperty(kFormA, kBoxTop, kPropertyWidth, -1), 0u);
  WriteComponentProperty(kFormA, kBoxTop, kPropertyTop, -1, static_cast<uint32_t>(-40000), 0);
  // Property values cross as unsigned words, so a negative position has to be turned back into a
  // signed number before it is compared.
  EXPECT_EQ(static_cast<int32_t>(ReadComponentProperty(kFormA, kBoxTop, kPropertyTop, -1)), -32627);

  WriteComponentProperty(kFormA, kBoxTop, kPropertyDisable, -1, 1, 0);
  EXPECT_FALSE(::IsWindowEnabled(Live(kFormA, kBoxTop)));
  EXPECT_EQ(ReadComponentProperty(kFormA, kBoxTop, kPropertyDisable, -1), 1u);
  WriteComponentProperty(kFormA, kBoxHidden, kPropertyVisible, -1, 1, 0);
  EXPECT_TRUE(::IsWindowVisible(Live(kFormA, kBoxHidden)));

  // The text is passed as its address in a 32-bit word, so the TextValue must stay alive until the
  // write has returned. The read gives back a separate block, which Text frees.
  TextValue tag("marked");
  WriteComponentProperty(kFormA, kBoxTop, kPropertyTag, -1, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(tag.get())), 0);
  EXPECT_EQ(Text(ReadComponentProperty(kFormA, kBoxTop, kPropertyTag, -1)), "marked");
}

TEST_F(Frame, OwnPropertiesCrossByTheirDataType) {
  ASSERT_TRUE(LoadWindow(kFormA, false));
  // A component's own properties are numbered after the common ones, so the probe's own index is
  // added to kFirstOwnProperty. SetOwnProperty and GetOwnProperty then switch on the probe's index
  // alone.
  const int32_t text_index = kFirstOwnProperty + kProbeText;
  TextValue text("changed");
  WriteComponentProperty(kFormA, kBoxTop, text_index, -1, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(text.get())), 0);
  // The window's caption is read directly, which shows that the write reached the live probe and
  // its SetWindowTextA call and did not just change a stored value.
  char shown[32] = {};
  ::GetWindowTextA(Live(kFormA, kBoxTop), shown, sizeof(shown));
  EXPECT_STREQ(shown, "changed");
  EXPECT_EQ(Text(ReadComponentProperty(kFormA, kBoxTop, text_index, -1)), "changed");
  // A null text is the empty text.
  WriteComponentProperty(kFormA, kBoxTop, text_index, -1, 0, 0);
  EXPECT_EQ(Text(ReadComponentProperty(kFormA, kBoxTop, text_index, -1)), "");

  const int32_t number_index = kFirstOwnProperty + kProbeNumber;
  WriteComponentProperty(kFormA, kBoxTop, number_index, -1, 500, 0);
  EXPECT_EQ(ReadComponentProperty(kFormA, kBoxTop, number_index, -1), 500u);
}

TEST_F(Frame, FontFieldsReadAndWriteOneAtATime) {
  ASSERT_TRUE(LoadWindow(kFormA, false));
  const int32_t font = kFirstOwnProperty + kProbeFont;
  // No stored font: the fields of the system GUI font.
  EXPECT_EQ(ReadComponentProperty(kFormA, kBoxTop, font, kFontBold), 0u);
  // The last index picks one field of the font, where the other properties pass -1. All four
  // fields are written before any is read back, so a write that reset its neighbours would be
  // noticed.
  WriteComponentProperty(kFormA, kBoxTop, font, kFontBold, 1, 0);
  WriteComponentProperty(kFormA, kBoxTop, font, kFontPointSize, 12, 0);
  WriteComponentProperty(kFormA, kBoxTop, font, kFontAngle, static_cast<uint32_t>(-900), 0);
  WriteComponentProperty(kFormA, kBoxTop, font, kFontFaceName, 0, 0);
  EXPECT_EQ(ReadComponentProperty(kFormA, kBoxTop, font, kFontBold), 1u);
  EXPECT_EQ(ReadComponentProperty(kFormA, kBoxTop, font, kFontPointSize), 12u);
  // Angles are in tenths of a degree and come back within one full turn of 3600: -900 + 3600 =
  // 2700. The face name was written as a null text and reads back as the default face.
  EXPECT_EQ(ReadComponentProperty(kFormA, kBoxTop, font, kFontAngle), 2700u);
  EXPECT_EQ(Text(ReadComponentProperty(kFormA, kBoxTop, font, kFontFaceName)), kDefaultFontFace);
}

// Writing kProbeRecreate makes the probe's setter return true, which asks the frame for a new
// window. The component must keep its parent, z-order place, control id, children and value, while
// the handle of its window changes.
TEST_F(Frame, ASetterThatAsksForItReCreatesTheComponentInPlaceWithoutEvents) {
  ASSERT_TRUE(LoadWindow(kFormA, false));
  HWND form = Live(kFormA, 0);
  HWND old_top = Live(kFormA, kBoxTop);
  HWND inner = Live(kFormA, kBoxInner);
  ::SetFocus(inner);
  HandlerLog().clear();
  WriteComponentProperty(kFormA, kBoxTop, kFirstOwnProperty + kProbeRecreate, -1, 7, 0);
  HWND new_top = Live(kFormA, kBoxTop);
  ASSERT_NE(new_top, nullptr);
  EXPECT_NE(new_top, old_top);
  EXPECT_FALSE(::IsWindow(old_top));
  EXPECT_EQ(::GetParent(inner), new_top) << "the component's children move to the new window";
  EXPECT_EQ(ChildrenTopDown(form).front(), new_top) << "z-order position kept";
  EXPECT_EQ(::GetDlgCtrlID(new_top), 140);
  EXPECT_EQ(ReadComponentProperty(kFormA, kBoxTop, kFirstOwnProperty + kProbeRecreate, -1), 7u);
  EXPECT_TRUE(HandlerLog().empty()) << HandlerLog().front();
  // Events are blocked while the window is replaced. A count left above zero would silence every
  // later event of the program, so it must be back to 0.
  EXPECT_EQ(Application().event_block_count, 0);
}

// The program's key filter of the next case: takes every Z key and notes the window it was for.
std::vector<HWND>& FilteredZKeys() {
  static std::vector<HWND> windows;
  return windows;
}

// Returning true takes the message out of further processing, and false lets it go on. The filter
// is a plain function pointer without a context, hence the function-local list of windows.
bool TakeZKeys(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != 'Z') return false;
  FilteredZKeys().push_back(msg.hwnd);
  return true;
}

TEST_F(Frame, AKeyWaitingWhileASetterReCreatesAComponentMeetsTheProgramFilterFirst) {
  ASSERT_TRUE(LoadWindow(kFormA, false));
  HWND inner = Live(kFormA, kBoxInner);
  ::SetFocus(inner);
  FilteredZKeys().clear();
  SetProgramMessageFilter(&TakeZKeys);
  // The destructor removes the filter even when an ASSERT leaves the case early. Without it the
  // later cases would run with their Z keys swallowed.
  struct FilterOff {
    ~FilterOff() { SetProgramMessageFilter(nullptr); }
  } filter_off;
  // Waiting in the queue when the write starts: the re-creation's own processing of pending
  // messages retrieves it, not the message loop.
  ASSERT_TRUE(::PostMessageW(inner, WM_KEYDOWN, 'Z', 1));
  WriteComponentProperty(kFormA, kBoxTop, kFirstOwnProperty + kProbeRecreate, -1, 8, 0);
  ASSERT_NE(Live(kFormA, kBoxTop), nullptr);
  // Exactly one entry is expected, for the inner box: the key was offered to the filter once. The
  // box's own handle stays valid because only its parent is re-created.
  EXPECT_EQ(FilteredZKeys(), std::vector<HWND>{inner}) << "the key went past the program's filter";
  MSG left;
  EXPECT_FALSE(::PeekMessageW(&left, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) << "the key is still waiting";
}

// Runs from inside the modal loop. Until form B is live it returns and waits for the next tick.
// Then it stops the timer, so the states are sampled once, before the close can change them.
// WM_CLOSE is posted rather than sent, which lets this callback return before B goes away.
VOID CALLBACK CheckAndCloseModal(HWND, UINT, UINT_PTR id, DWORD) {
  auto* b = reinterpret_cast<Component*>(SystemNotify(2006, kFormB, 0));
  if (b == nullptr) return;
  ::KillTimer(nullptr, id);
  auto* a = reinterpret_cast<Component*>(SystemNotify(2006, kFormA, 0));
  g_a_was_disabled = a != nullptr && !::IsWindowEnabled(a->hwnd());
  g_b_was_enabled = ::IsWindowEnabled(b->hwnd()) != FALSE;
  ::PostMessageA(b->hwnd(), WM_CLOSE, 0, 0);
}

TEST_F(Frame, AModalFormDisablesTheOthersUntilItClosesAndItsLoopReturns) {
  ASSERT_TRUE(LoadWindow(kFormA, false));
  HWND form_a = Live(kFormA, 0);
  g_a_was_disabled = false;
  g_b_was_enabled = false;
  // While the modal loop runs, a timer looks at both windows and closes B.
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 200, &CheckAndCloseModal);
  ASSERT_NE(timer, 0u);
  EventRecord click;
  click.window = kFormA;
  click.component = kButton;
  const DWORD loop_start = ::GetTickCount();
  // This call does not return until the modal loop has ended: the button's handler opens form B
  // and stays in its loop. The timer set above is what closes B, so it has to be running before
  // the event is raised.
  EXPECT_EQ(SystemNotify(2008, reinterpret_cast<intptr_t>(&click), 0), 1);
  const DWORD loop_ms = ::GetTickCount() - loop_start;
  EXPECT_TRUE(g_a_was_disabled);
  EXPECT_TRUE(g_b_was_enabled);
  EXPECT_TRUE(::IsWindowEnabled(form_a)) << "closing the modal form re-enables the other";
  EXPECT_EQ(Live(kFormB, 0), nullptr);
  EXPECT_EQ(Application().modal_window_id, 0u);
  ASSERT_FALSE(HandlerLog().empty());
  EXPECT_EQ(HandlerLog().back(), "modal returned");
  // B's own events: created, then destroyed (event 2) before the loop returned.
  EXPECT_NE(std::find(HandlerLog().begin(), HandlerLog().end(), "2 52000002 06000002"), HandlerLog().end());
  // The modal loop's idle phase raised event 7 with the milliseconds since the idle
  // period began; the handler reported no result, so B declined until the next period.
  // Every period lies inside the loop, so no count can exceed the loop's own time.
  size_t idle_events = 0;
  for (const std::string& line : HandlerLog()) {
    if (line.rfind("7 52000002 06000002 ", 0) != 0) continue;
    ++idle_events;
    // The prefix is 20 characters long: 2 for "7 ", then 9 for each unit id with its space. For "7
    // 52000002 06000002 31" the rest is "31", the milliseconds.
    const long long ms = std::stoll(line.substr(20));
    EXPECT_GE(ms, 0) << line;
    EXPECT_LE(ms, static_cast<long long>(loop_ms)) << line << ": more than the " << loop_ms << " ms the loop ran";
  }
  // With no idle line the loop above would check nothing and still pass, so at least one is
  // required.
  EXPECT_GT(idle_events, 0u) << "no idle event";
}

TEST_F(Frame, ACloseHandlerReportingZeroRefusesAndNoHandlerNeverRefuses) {
  ASSERT_TRUE(LoadWindow(kFormC, false));
  HWND c = Live(kFormC, 0);
  RECT rect;
  ::GetWindowRect(c, &rect);
  // Form C is 200 by 120. On a 1920 by 1080 screen the expected corner is (1920 - 200) / 2 = 860
  // and (1080 - 120) / 2 = 480.
  EXPECT_EQ(rect.left, (::GetSystemMetrics(SM_CXSCREEN) - 200) / 2) << "StartPosition 1 centres the form";
  EXPECT_EQ(rect.top, (::GetSystemMetrics(SM_CYSCREEN) - 120) / 2);
  // WS_MAXIMIZEBOX and WS_TABSTOP are the same bit, 0x00010000. A tab-stop flag that is right for
  // a child window would give a top-level form a maximize button.
  EXPECT_EQ(::GetWindowLongA(c, GWL_STYLE) & WS_MAXIMIZEBOX, 0) << "the tab-stop flag became a maximize box";
  ::SendMessageA(c, WM_CLOSE, 0, 0);
  EXPECT_TRUE(::IsWindow(c)) << "event 1 reported 0: the close is refused";
  ASSERT_TRUE(LoadWindow(kFormB, false));
  HWND b = Live(kFormB, 0);
  ::SendMessageA(b, WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindow(b));
  EXPECT_EQ(Live(kFormB, 0), nullptr) << "the live slots are cleared";
}

TEST_F(Frame, LoadingALiveFormAgainBringsItForwardInsteadOfCreatingASecond) {
  ASSERT_TRUE(LoadWindow(kFormB, false));
  HWND first = Live(kFormB, 0);
  ASSERT_TRUE(LoadWindow(kFormB, false));
  EXPECT_EQ(Live(kFormB, 0), first);
}

TEST_F(Frame, TheFormShowsEachComponentsPointerAndLeavesTheRestToTheClass) {
  ASSERT_TRUE(LoadWindow(kFormA, false));
  HWND form = Live(kFormA, 0);
  // WM_SETCURSOR carries the hit-test code in the low word and the mouse message in the high word.
  // The window under the pointer travels in wparam, which is how the form learns which component
  // is meant.
  const LPARAM client_move = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
  ::SetCursor(nullptr);
  // TRUE tells Windows that the cursor has been set and stops further processing. The cursor was
  // cleared beforehand, so the I-beam found next can only come from this message.
  EXPECT_EQ(::SendMessageA(form, WM_SETCURSOR, reinterpret_cast<WPARAM>(Live(kFormA, kBoxTop)), client_move), TRUE);
  EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_IBEAM));
  // No CursorBlock of its own: the default processing decides.
  EXPECT_EQ(::SendMessageA(form, WM_SETCURSOR, reinterpret_cast<WPARAM>(Live(kFormA, kButton)), client_move), FALSE);
}

TEST_F(Frame, TabWalksTheFocusByKeyThenDescendingStoredOrder) {
  ASSERT_TRUE(LoadWindow(kFormA, false));
  // Written properties are kept in the stored units and outlive the form's window; another
  // case may have disabled the top box or shown the hidden one, which changes the walk.
  WriteComponentProperty(kFormA, kBoxTop, kPropertyDisable, -1, 0, 0);
  WriteComponentProperty(kFormA, kBoxHidden, kPropertyVisible, -1, 0, 0);
  HWND form = Live(kFormA, 0);
  ::SetForegroundWindow(form);
  // SendInput delivers to whichever window is in the foreground, so the Tab keys would go
  // elsewhere if the form were not in front.
  ASSERT_TRUE(WaitUntil(5000, [&] { return ::GetForegroundWindow() == form; }));
  ::SetFocus(Live(kFormA, kBoxInner));
  // Keys 0 before 1; among the two with key 1 the later stored comes first.
  for (UnitId expected : {kButton, kBoxTop, kBoxInner}) {
    INPUT tab[2] = {};
    tab[0].type = tab[1].type = INPUT_KEYBOARD;
    tab[0].ki.wVk = tab[1].ki.wVk = VK_TAB;
    tab[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, tab, sizeof(INPUT));
    HWND want = Live(kFormA, expected);
    // Through the frame alone: a plain dispatch would hand the Tab to the box itself.
    EXPECT_TRUE(PumpFrameUntil(5000, [&] { return ::GetFocus() == want; })) << std::hex << expected;
  }
}

TEST(Pointers, CursorBlocksMakeFilePointersStandardPointersOrNone) {
  // Every pointer of the tool's own template is a cursor file.
  WindowTemplate tmpl;
  ASSERT_TRUE(ReadWindowTemplate(EmbeddedTemplate(), tmpl).ok());
  size_t file_pointers = 0;
  for (const WindowForm& form : tmpl.forms) {
    for (const UnitEntry& entry : form.units) {
      UnitRecord record;
      ASSERT_TRUE(ReadUnitRecord(entry.record, record).ok());
      if (CursorKind(record.cursor) != kCursorKindFile) continue;
      const MadePointer pointer = PointerFromCursorBlock(record.cursor);
      EXPECT_NE(pointer.cursor, nullptr) << std::hex << entry.id;
      // A pointer made from a cursor file belongs to the caller, who must destroy it. The standard
      // pointers are shared system objects, reported with owned false, and must be left alone.
      EXPECT_TRUE(pointer.owned);
      if (pointer.cursor != nullptr) ::DestroyCursor(pointer.cursor);
      ++file_pointers;
    }
  }
  EXPECT_GT(file_pointers, 0u);

  struct Case {
    const char* name;
    std::vector<uint8_t> block;
    HCURSOR expected;
  } cases[] = {
      {"empty", {}, nullptr},
      {"kind 0", {0, 0, 0, 0}, nullptr},
      {"kind 3", {3, 0, 0, 0}, ::LoadCursorA(nullptr, IDC_IBEAM)},
      {"kind 13", {13, 0, 0, 0}, ::LoadCursorA(nullptr, IDC_UPARROW)},
      {"short block, kind in its first byte", {2, 0}, ::LoadCursorA(nullptr, IDC_CROSS)},
      {"unknown kind", {99, 0, 0, 0}, nullptr},
      {"kind -1 with no file", {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The kind is a little-endian 32-bit number, so {3, 0, 0, 0} is 3 and four 0xFF bytes are -1,
    // a cursor file. The bytes 1, 2, 3 behind it are no usable cursor, which gives no pointer. A
    // block of two bytes still yields its kind from the first.
    const MadePointer pointer = PointerFromCursorBlock(c.block);
    EXPECT_EQ(pointer.cursor, c.expected);
    EXPECT_FALSE(pointer.owned);
  }
  EXPECT_NE(PointerFromCursorBlock({14, 0, 0, 0}).cursor, nullptr) << "the hand pointer";
}

// Border 0 ignores the caption, control box and buttons. With border 2 either a caption text or
// the control box is enough for a title bar, and the control box also adds the system menu. With
// neither, just the dialog frame is left.
TEST(FormWindowStyles, FollowBorderControlBoxAndButtons) {
  struct Case {
    int32_t border;
    const char* caption;
    int32_t control_box, max_button, min_button;
    DWORD style;
    DWORD ex_style;
  } cases[] = {
      {0, "", 0, 0, 0, WS_CLIPCHILDREN, 0},
      {0, "title", 1, 0, 0, WS_CLIPCHILDREN, 0},
      {2, "", 1, 0, 0, WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME, 0},
      {2, "title", 0, 0, 0, WS_CLIPCHILDREN | WS_CAPTION | WS_DLGFRAME, 0},
      {2, "", 0, 0, 0, WS_CLIPCHILDREN | WS_DLGFRAME, 0},
      {1, "t", 1, 1, 1,
       WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX, 0},
      {3, "t", 0, 0, 0, WS_CLIPCHILDREN | WS_CAPTION | WS_DLGFRAME | WS_THICKFRAME, WS_EX_TOOLWINDOW},
      {4, "t", 0, 0, 0, WS_CLIPCHILDREN | WS_CAPTION | WS_DLGFRAME, WS_EX_TOOLWINDOW},
      {5, "t", 0, 0, 0, WS_CLIPCHILDREN | WS_CAPTION | WS_DLGFRAME | WS_THICKFRAME, WS_EX_CLIENTEDGE},
      {6, "t", 0, 0, 0, WS_CLIPCHILDREN | WS_CAPTION | WS_DLGFRAME, WS_EX_CLIENTEDGE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.border);
    WindowProperties props;
    props.Border = c.border;
    props.Caption = c.caption;
    props.ControlBox = c.control_box;
    props.MaxButton = c.max_button;
    props.MinButton = c.min_button;
    const FormStyles styles = FormWindowStyles(props);
    // The whole style word is compared, so an extra bit fails as well as a missing one. WS_CAPTION
    // already contains WS_DLGFRAME, so a frame bit lost beside a caption would not show here.
    EXPECT_EQ(styles.style, c.style);
    EXPECT_EQ(styles.ex_style, c.ex_style);
  }
}

}  // namespace
}  // namespace quorvane::test
