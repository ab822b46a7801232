// Binding the template's handler offsets and delivering events to them: the first
// binding of an index, linked units, the current event target, blocked events and the
// three lookup errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/events/event_lookup.h"
#include "app/state/library_descriptor.h"
#include "app/state/loaded_window_set.h"
#include "app/errors/runtime_error_text.h"
#include "tests/host/app/runtime_error_observer.h"
#include "template/menu_item_record.h"
#include "template/unit_record.h"
#include "template/window_template.h"

namespace quorvane::test {
namespace {

constexpr UnitId kForm = 0x52000001;
constexpr UnitId kWindowUnit = 0x06000001;
constexpr UnitId kBox = 0x16000002;
constexpr UnitId kLinkedBox = 0x16000003;  // lends its handlers from kBox
constexpr UnitId kSilent = 0x16000004;     // a type that raises no events
constexpr UnitId kUnknownType = 0x16000005;
constexpr UnitId kLastTypeBox = 0x16000006;  // linked to kBox, whose type differs

// The low half counts the types of a library from 1, so 0x00010001 is types_[0] and 0x00010004 is
// types_[3]. The high half picks the library; the fixture loads one, which leaves 0x00020001
// without a match.
constexpr ComponentTypeId kWindow = 0x00010001;
constexpr ComponentTypeId kBoxType = 0x00010002;
constexpr ComponentTypeId kSilentType = 0x00010003;
constexpr ComponentTypeId kLastType = 0x00010004;  // the library's last type

// Shared by both handlers, which are plain functions and have no other place to record a call.
// SetUp empties it, so each fixture test sees only its own calls.
std::vector<std::string> g_calls;

HandlerResult First(const int32_t* args, int32_t count) {
  std::string line = "first";
  for (int32_t i = 0; i < count; ++i) line += " " + std::to_string(args[i]);
  g_calls.push_back(line);
  return {true, 42};
}
HandlerResult Second(const int32_t*, int32_t) {
  g_calls.push_back("second");
  return {};
}

// Offset 0x30 is left out on purpose: the binding test uses it as an offset without a handler. The
// count in kTable has to follow the length of this array.
constexpr HandlerTableEntry kEntries[] = {{0x10, &First}, {0x20, &Second}};
const HandlerTable kTable{kEntries, 2};

UnitEntry Unit(UnitId id, ComponentTypeId type, std::vector<EventBinding> events, UnitId linked = 0) {
  UnitRecord record;
  record.type = type;
  record.linked_unit = linked;
  record.events = std::move(events);
  return {id, WriteUnitRecord(record)};
}

// By default kBox binds event 0 twice, to First and then to Second, so a result from First shows
// that the earlier binding wins. Tests also rely on the order of the units: index 1 is kBox.
WindowTemplate Template(std::vector<EventBinding> box_events = {{0, 0x10}, {0, 0x20}, {-1, -1}}) {
  WindowForm form;
  form.id = kForm;
  form.units = {Unit(kWindowUnit, kWindow, {{7, 0x20}}), Unit(kBox, kBoxType, std::move(box_events)),
                Unit(kLinkedBox, kBoxType, {{0, 0x20}}, kBox), Unit(kSilent, kSilentType, {{0, 0x10}}),
                Unit(kUnknownType, 0x00020001, {{0, 0x10}}), Unit(kLastTypeBox, kLastType, {{0, 0x20}}, kBox)};
  WindowTemplate tmpl;
  tmpl.forms = {form};
  return tmpl;
}

class EventDelivery : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    types_[0] = {"", "window", kTypeRaisesEvents, 0, nullptr, nullptr};
    // The box type carries the legacy flag and the window type the current one, so the tests cover
    // both ways of marking a type that raises events.
    types_[1] = {"", "box", kTypeRaisesEventsLegacy, 0, nullptr, nullptr};
    types_[2] = {"", "silent", 0, 0, nullptr, nullptr};
    types_[3] = {"", "last", kTypeRaisesEvents, 0, nullptr, nullptr};
    library_ = {"test", 4, types_, 0, nullptr, nullptr};
    state_.libraries = {&library_};
    // Binding has to succeed although kBox stores offset -1, which the table does not hold: -1
    // stands for no handler, not for an unknown one.
    ASSERT_EQ(BuildLoadedWindowSet(Template(), kTable, state_.windows), BindFailure::kNone);
  }

  EventRecord Raise(UnitId component, int32_t event, std::vector<int32_t> args = {}) {
    EventRecord record;
    record.window = kForm;
    record.component = component;
    record.event = event;
    for (int32_t a : args) record.arguments[record.argument_count++] = a;
    handled_ = DeliverEvent(state_, record);
    return record;
  }

  // state_ points to library_, which points to types_. Members are destroyed in reverse order, so
  // this order keeps both alive for as long as state_ exists.
  ComponentTypeDescriptor types_[4];
  LibraryDescriptor library_{};
  ApplicationState state_;
  // Starts at -1, which differs from both results the tests expect, 1 for handled and 0 for not
  // handled.
  int32_t handled_ = -1;
};

TEST_F(EventDelivery, TheFirstBindingOfAnIndexRunsWithItsArgumentsAndResult) {
  const EventRecord record = Raise(kBox, 0, {3, -4});
  EXPECT_EQ(handled_, 1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first 3 -4"}));
  EXPECT_EQ(record.result_present, 1);
  EXPECT_EQ(record.result, 42);
  EXPECT_EQ(state_.current_event_window, 0u) << "cleared after the handler";
  EXPECT_EQ(state_.current_event_component, kBox) << "kept after the handler";
}

TEST_F(EventDelivery, UnboundStoredMinusOneAndBlockedEventsReachNoHandler) {
  Raise(kBox, -1);  // bound to -1
  EXPECT_EQ(handled_, 0);
  Raise(kBox, 5);  // not bound at all
  EXPECT_EQ(handled_, 0);
  // Event 0 of kBox does reach First when nothing is blocked, so the count alone must stop it
  // here.
  state_.event_block_count = 1;
  Raise(kBox, 0);
  EXPECT_EQ(handled_, 0);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventDelivery, AWindowEventTargetsTheWindowsOwnUnitAndLinkedUnitsLendHandlers) {
  // Component 0 stands for the window itself. The lookup resolves it to kWindowUnit, whose binding
  // of event 7 to offset 0x20 gives Second.
  EventHandler handler = LookupEventHandler(state_, kForm, 0, 7);
  EXPECT_EQ(handler, &Second);
  EXPECT_EQ(state_.current_event_window, kForm);
  EXPECT_EQ(state_.current_event_component, kWindowUnit);
  // kLinkedBox binds event 0 itself, but its link to kBox (same type) decides.
  EXPECT_EQ(LookupEventHandler(state_, kForm, kLinkedBox, 0), &First);
  // The target stays the unit that was asked for, even though kBox supplied the handler.
  EXPECT_EQ(state_.current_event_component, kLinkedBox);
}

TEST_F(EventDelivery, TheLibrarysLastTypeRaisesEventsAndALinkToAnotherTypeLendsNothing) {
  RuntimeErrorObserver errors;  // a lookup error fails this test instead of ending the run
  // The type number 4 equals the library's type count, so a bound that is one too low would refuse
  // it. Second comes from the unit's own binding; had the link to kBox been followed, the answer
  // would be First.
  EXPECT_EQ(LookupEventHandler(state_, kForm, kLastTypeBox, 0), &Second);
}

// The cases fail one step later each: no such window, no such component, then a component whose
// type cannot raise events. kSilent and kUnknownType both bind event 0, so it is their type and
// not a missing binding that causes the error.
TEST_F(EventDelivery, LookupFailuresAreRunTimeErrors) {
  struct Case {
    UnitId window, component;
    const char* message;
  } cases[] = {
      {0x52999999, 0, kEventWindowUnknownMessage},
      {kForm, 0x16999999, kEventComponentUnknownMessage},
      {kForm, kSilent, kEventComponentInvalidMessage},
      {kForm, kUnknownType, kEventComponentInvalidMessage},
  };
  for (const Case& c : cases) {
    const ObservedRuntimeError error = CatchRuntimeError([&] { LookupEventHandler(state_, c.window, c.component, 0); });
    EXPECT_EQ(error.message, c.message);
    EXPECT_EQ(error.code, 0);
  }
  EXPECT_TRUE(g_calls.empty());
}

TEST(LoadedWindowSetBinding, AnOffsetWithoutHandlerOrAnUnreadableUnitFailsTheWholeSet) {
  LoadedWindowSet set;
  // Starts with one window so that the empty set expected below proves that a failed build clears
  // old contents.
  set.windows.resize(1);
  EXPECT_EQ(BuildLoadedWindowSet(Template({{0, 0x30}}), kTable, set), BindFailure::kUnknownHandler);
  EXPECT_TRUE(set.windows.empty());

  WindowTemplate cut = Template();
  // Cuts the record of kBox to 10 bytes, too few to read as a unit record.
  cut.forms[0].units[1].record.resize(10);
  EXPECT_EQ(BuildLoadedWindowSet(cut, kTable, set), BindFailure::kUnreadableUnit);

  // A menu item's single handler word is bound like an event 0.
  WindowTemplate with_menu = Template();
  MenuItemRecord item;
  item.handler_offset = 0x20;
  with_menu.forms[0].units.push_back({0x26000009, WriteMenuItemRecord(item)});
  // The same set is filled again after two failed builds, so a failure must not hinder a later
  // success.
  ASSERT_EQ(BuildLoadedWindowSet(with_menu, kTable, set), BindFailure::kNone);
  const LoadedUnit* menu = set.windows[0].FindUnit(0x26000009);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->menu_item);
  ASSERT_EQ(menu->events.size(), 1u);
  EXPECT_EQ(menu->events[0].handler, &Second);
}

}  // namespace
}  // namespace quorvane::test
