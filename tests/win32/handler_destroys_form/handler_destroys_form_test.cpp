// Every component type's event paths where a handler unloads the whole form: the event comes
// from real input (or the timer itself), the handler destroys the form, and afterwards no
// code may touch the freed form or component. Freed blocks are no-access pages in this
// executable, so a read of a destroyed object counts as well as a write.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/state/application_state.h"
#include "app/process/frame_initialisation.h"
#include "app/windows/frame_services.h"
#include "tests/win32/support/frame_pump.h"
#include "tests/win32/support/freed_memory_quarantine.h"
#include "tests/win32/support/real_input.h"
#include "tests/win32/support/test_template.h"
#include "template/common_events.h"
#include "app/live_windows/component.h"
#include "template/component_type_id.h"
#include "template/edit_box_properties.h"
#include "template/hyper_linker_properties.h"
#include "template/list_box_properties.h"
#include "template/pic_box_properties.h"
#include "template/super_btn_properties.h"
#include "template/timer_properties.h"
#include "template/trans_label_properties.h"
#include "template/unit_record.h"
#include "template/window_properties.h"
#include "template/window_template.h"
#include "widgets/list_box.h"
#include "widgets/runtime_libraries.h"
#include "widgets/timer.h"

namespace quorvane::test {
namespace {

constexpr int32_t kUnloadHandler = 0x3001;
constexpr int32_t kDisableButtonHandler = 0x3002;

// One form per case; its components carry the serial of the form in their ids.
constexpr UnitId kActivationForm = 0x52000041;  // the form's own focus-gained event
constexpr UnitId kDisableForm = 0x52000042;     // an image button disabled while a focus-lost handler runs
constexpr UnitId kTypingField = 0x16000421;     // key down: disables kDisabledButton; focus lost: unloads
constexpr UnitId kDisabledButton = 0x16000423;
constexpr UnitId kListForm = 0x52000043;
constexpr UnitId kList = 0x16000431;
constexpr UnitId kEditForm = 0x52000044;
constexpr UnitId kEdit = 0x16000441;
constexpr UnitId kTimerForm = 0x52000045;
constexpr UnitId kButtonForm = 0x52000046;
constexpr UnitId kButton = 0x16000461;
constexpr UnitId kLinkForm = 0x52000047;
constexpr UnitId kLink = 0x16000471;
constexpr UnitId kLabelForm = 0x52000048;
constexpr UnitId kLabel = 0x16000481;
constexpr UnitId kPictureForm = 0x52000049;
constexpr UnitId kPicture = 0x16000491;

// The form whose handlers act; 0 while none does (a form's events also come at load).
UnitId g_armed_form = 0;
int g_unloads = 0;

Component* LiveObject(UnitId form, UnitId component) {
  return reinterpret_cast<Component*>(SystemNotify(2006, static_cast<intptr_t>(form), static_cast<intptr_t>(component)));
}

HWND Live(UnitId form, UnitId component = 0) {
  Component* object = LiveObject(form, component);
  return object != nullptr ? object->hwnd() : nullptr;
}

HandlerResult UnloadTheForm(const int32_t*, int32_t) {
  const UnitId form = Application().current_event_window;
  if (form == 0 || form != g_armed_form) return {};
  g_armed_form = 0;
  ++g_unloads;
  ::DestroyWindow(Live(form));
  return {};
}

HandlerResult DisableTheButton(const int32_t*, int32_t) {
  if (Application().current_event_window != g_armed_form) return {};
  ::EnableWindow(Live(kDisableForm, kDisabledButton), FALSE);
  return {};
}

constexpr HandlerTableEntry kHandlers[] = {{kUnloadHandler, &UnloadTheForm},
                                           {kDisableButtonHandler, &DisableTheButton}};
const HandlerTable kHandlerTable{kHandlers, sizeof(kHandlers) / sizeof(kHandlers[0])};

UnitEntry Unit(UnitId id, ComponentTypeId type, int32_t left, int32_t top, int32_t width, int32_t height,
               std::vector<uint8_t> block, std::vector<EventBinding> events = {}) {
  UnitRecord record = PlacedUnit(type, left, top, width, height, kUnitVisible | kUnitTabStop, std::move(block));
  record.events = std::move(events);
  return {id, WriteUnitRecord(record)};
}

WindowForm Form(UnitId id, std::vector<EventBinding> window_events, std::vector<UnitEntry> components) {
  WindowProperties props;
  props.Caption = "Handler destroys its form";
  props.StartPosition = 0;
  WindowForm form;
  form.id = id;
  const UnitId window_unit = 0x06000000 | UnitSerial(id);
  form.units = {Unit(window_unit, kWindowType, 40, 40, 420, 320, WriteWindowProperties(props), std::move(window_events))};
  for (UnitEntry& component : components) form.units.push_back(std::move(component));
  return form;
}

std::vector<uint8_t> ButtonBlock(const char* caption) {
  SuperBtnProperties props;
  props.caption = caption;
  return WriteSuperBtnProperties(props);
}

std::vector<uint8_t> Template() {
  const std::vector<EventBinding> unload_on_click = {{kCommonLeftDown, kUnloadHandler}};
  ListBoxProperties list;
  list.Items = {"one", "two", "three"};
  list.CurrentSelection = 0;
  TimerProperties timer;
  timer.Interval = 50;
  TransLabelProperties label;
  label.Caption = "label";
  HyperLinkerProperties link;
  link.Caption = "link";  // no address: a link that went on would open nothing
  PicBoxProperties picture;
  picture.BackColor = 0x00C08040;
  WindowTemplate tmpl;
  tmpl.forms = {
      Form(kActivationForm, {{kCommonFocusGained, kUnloadHandler}}, {}),
      // The disabled button hands the focus on to a neighbour, never back to the typing
      // field, whichever way the creation order stacks them.
      Form(kDisableForm, {},
           {Unit(kTypingField, kEditBoxType, 20, 20, 160, 27, WriteEditBoxProperties(EditBoxProperties{}),
                 {{kCommonKeyDown, kDisableButtonHandler}, {kCommonFocusLost, kUnloadHandler}}),
            Unit(0x16000422, kSuperBtnType, 20, 70, 120, 30, ButtonBlock("before")),
            Unit(kDisabledButton, kSuperBtnType, 20, 110, 120, 30, ButtonBlock("disabled")),
            Unit(0x16000424, kSuperBtnType, 20, 150, 120, 30, ButtonBlock("after"))}),
      Form(kListForm, {},
           {Unit(kList, kListBoxType, 20, 20, 200, 200, WriteListBoxProperties(list),
                 {{kListBoxSelectionChanged, kUnloadHandler}})}),
      // The edit box raises no change event of its own: a typed character is the event.
      Form(kEditForm, {},
           {Unit(kEdit, kEditBoxType, 20, 20, 200, 27, WriteEditBoxProperties(EditBoxProperties{}),
                 {{kCommonCharacter, kUnloadHandler}})}),
      Form(kTimerForm, {},
           {Unit(0x16000451, kTimerType, 0, 0, 32, 32, WriteTimerProperties(timer), {{kTimerTick, kUnloadHandler}})}),
      Form(kButtonForm, {},
           {Unit(kButton, kSuperBtnType, 20, 20, 120, 40, ButtonBlock("click"), {{0, kUnloadHandler}})}),
      Form(kLinkForm, {},
           {Unit(kLink, kHyperLinkerType, 20, 20, 160, 30, WriteHyperLinkerProperties(link), unload_on_click)}),
      Form(kLabelForm, {},
           {Unit(kLabel, kTransLabelType, 20, 20, 160, 30, WriteTransLabelProperties(label), unload_on_click)}),
      Form(kPictureForm, {},
           {Unit(kPicture, kPicBoxType, 20, 20, 160, 120, WritePicBoxProperties(picture), unload_on_click)}),
  };
  return WriteWindowTemplate(tmpl);
}

POINT CentreOnScreen(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void Settle() {
  for (int i = 0; i < 10; ++i) {
    ProcessPendingMessages();
    ::Sleep(20);
  }
}

// A top-level window of the test's own, to take the activation from the forms.
HWND OtherWindow() {
  static HWND window = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "QuorvaneOtherTopLevel";
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    ::RegisterClassA(&wc);
    return ::CreateWindowExA(0, wc.lpszClassName, "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 700, 450, 300, 200,
                             nullptr, nullptr, wc.hInstance, nullptr);
  }();
  return window;
}

bool Focus(HWND window) {
  ::SetFocus(window);
  return PumpFrameUntil(3000, [&] { return ::GetFocus() == window; });
}

struct DestroyCase {
  const char* name;
  UnitId form;
  bool (*prepare)();  // before the handlers act; false when the case cannot start
  void (*drive)();    // the input after which a handler unloads the form
};

void PrintTo(const DestroyCase& c, std::ostream* out) { *out << c.name; }

const DestroyCase kCases[] = {
    // Activation sets the focus to the form, whose focus-gained handler unloads it while
    // the form is still in its activation message.
    {"FocusGainedDuringActivation", kActivationForm,
     [] {
       ::SetForegroundWindow(OtherWindow());
       return PumpFrameUntil(3000, [] { return ::GetActiveWindow() == OtherWindow(); });
     },
     [] { ClickAtScreen(CentreOnScreen(Live(kActivationForm))); }},
    // A key in the field disables the image button, which hands the focus on; the field's
    // focus-lost handler unloads the form while the button is still in its enable message.
    {"ImageButtonDisabledWhileAFocusLostHandlerUnloads", kDisableForm,
     [] { return Focus(Live(kDisableForm, kTypingField)); }, [] { PressKey('Q'); }},
    {"ListSelectionChange", kListForm, nullptr,
     [] {
       HWND list = Live(kListForm, kList);
       RECT item{};
       ::SendMessageA(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
       POINT point{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
       ::ClientToScreen(list, &point);
       ClickAtScreen(point);
     }},
    {"EditBoxTyping", kEditForm, [] { return Focus(Live(kEditForm, kEdit)); }, [] { PressKey('Q'); }},
    {"TimerTick", kTimerForm, nullptr, [] {}},
    {"ImageButtonClick", kButtonForm, nullptr, [] { ClickAtScreen(CentreOnScreen(Live(kButtonForm, kButton))); }},
    {"LinkClick", kLinkForm, nullptr, [] { ClickAtScreen(CentreOnScreen(Live(kLinkForm, kLink))); }},
    {"LabelClick", kLabelForm, nullptr, [] { ClickAtScreen(CentreOnScreen(Live(kLabelForm, kLabel))); }},
    {"PictureBoxClick", kPictureForm, nullptr, [] { ClickAtScreen(CentreOnScreen(Live(kPictureForm, kPicture))); }},
};

class AHandlerUnloadsItsForm : public ::testing::TestWithParam<DestroyCase> {
 protected:
  static void SetUpTestSuite() {
    InitialiseFrame(StartupOver(Template(), &kHandlerTable, kRuntimeLibraryCount, RuntimeLibraries()));
  }
  void TearDown() override {
    g_armed_form = 0;
    if (HWND form = Live(GetParam().form)) ::DestroyWindow(form);
    Settle();
  }
};

TEST_P(AHandlerUnloadsItsForm, AndNothingTouchesTheFreedFormOrComponentsAfterwards) {
  const DestroyCase& c = GetParam();
  ASSERT_TRUE(LoadWindow(c.form, false));
  HWND form = Live(c.form);
  ASSERT_NE(form, nullptr);
  ::SetForegroundWindow(form);
  Settle();
  if (c.prepare != nullptr) {
    ASSERT_TRUE(c.prepare()) << "the case could not be set up";
  }
  // The objects freed from here on must find pages of their own, or they would come from
  // the heap unwatched.
  ASSERT_TRUE(QuarantineHasRoomFor(2048, 1024));
  const std::size_t accesses_before = FreedBlockAccessesSoFar();
  g_unloads = 0;
  g_armed_form = c.form;
  c.drive();
  EXPECT_TRUE(PumpFrameUntil(10000, [&] { return !::IsWindow(form); })) << "the handler did not unload the form";
  Settle();  // whatever the input still had queued for the form
  g_armed_form = 0;
  EXPECT_EQ(g_unloads, 1);
  EXPECT_EQ(FreedBlockAccessesSoFar(), accesses_before)
      << "the code at " << LastFreedBlockAccess().code << " touched a freed block";
  // The program goes on: the frame loads the same form again.
  ASSERT_TRUE(LoadWindow(c.form, false)) << "the frame lost the form";
  EXPECT_TRUE(::IsWindow(Live(c.form)));
}

INSTANTIATE_TEST_SUITE_P(EveryComponentType, AHandlerUnloadsItsForm, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DestroyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane::test
