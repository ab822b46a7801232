/*
 * Builds, in memory, the window template that the list and edit box tests load, and records the
 * events its players list raises. Small helpers encode the property blocks, a unit helper joins a
 * block to its place and event bindings, and the start-up function writes the units into one
 * template and pairs it with the handler table. A binding finds its handler through a code offset,
 * so both sides compute that offset with the same function. Handlers append to one process-wide
 * log, which a test has to clear before it counts.
 */
#include "tests/win32/components_lists/list_forms.h"

#include <cstdio>
#include <cstring>

#include "app/state/application_state.h"
#include "template/component_type_id.h"
#include "template/edit_box_properties.h"
#include "template/font_block.h"
#include "template/list_box_properties.h"
#include "tests/win32/support/test_template.h"
#include "template/unit_record.h"
#include "template/window_properties.h"
#include "template/window_template.h"
#include "widgets/runtime_libraries.h"

namespace quorvane::test {
namespace {

// Only the low byte of the event enters the offset: 1 gives 0x2001, -7 gives 0x20F9 and -8 gives
// 0x20F8. Two events that share a low byte would collide.
constexpr int32_t LogOffset(int32_t event) { return 0x2000 + (event & 0xFF); }

// The event number is fixed at compile time, one function per event, while the component is read
// from the application state during the call. Event 0 on the players list logs "0 16000032".
template <int32_t Event>
HandlerResult LogEvent(const int32_t*, int32_t) {
  char line[32];
  std::snprintf(line, sizeof(line), "%d %08X", Event, Application().current_event_component);
  EventLog().push_back(line);
  return {};
}

constexpr HandlerTableEntry kHandlers[] = {
    {LogOffset(0), &LogEvent<0>},
    {LogOffset(1), &LogEvent<1>},
    {LogOffset(-7), &LogEvent<-7>},
    {LogOffset(-8), &LogEvent<-8>},
};
const HandlerTable kHandlerTable{kHandlers, sizeof(kHandlers) / sizeof(kHandlers[0])};

const std::vector<EventBinding> kAllListEvents = {
    {0, LogOffset(0)}, {1, LogOffset(1)}, {-7, LogOffset(-7)}, {-8, LogOffset(-8)}};

UnitEntry Unit(UnitId id, ComponentTypeId type, int32_t left, int32_t top, int32_t width, int32_t height,
               std::vector<EventBinding> events, std::vector<uint8_t> block) {
  UnitRecord record = PlacedUnit(type, left, top, width, height, kUnitVisible | kUnitTabStop, std::move(block));
  record.events = std::move(events);
  return {id, WriteUnitRecord(record)};
}

std::vector<uint8_t> FormBlock() {
  WindowProperties props;
  props.Caption = "Lists";
  props.StartPosition = 0;
  props.BackColor = 0x00336699;
  props.EscCloses = 1;
  return WriteWindowProperties(props);
}

// The item data holds three values whatever the number of items, so the fourth player has no
// stored value of its own.
std::vector<uint8_t> ListBlock(int32_t spacing, std::vector<std::string> items, int32_t selection) {
  ListBoxProperties props;
  props.Border = 5;
  props.RowSpacing = spacing;
  props.TextColor = kListText;
  props.BackColor = kListBack;
  props.Font = ListFont();
  props.Items = std::move(items);
  props.ItemData = {10, 20, 30};
  props.CurrentSelection = selection;
  return WriteListBoxProperties(props);
}

std::vector<uint8_t> EditBlock(int32_t multiline, int32_t input_mode, int32_t spin = 0) {
  EditBoxProperties props;
  props.SpinButton = spin;
  props.SpinMin = 5;
  props.SpinMax = 50;
  if (spin != 0) props.Content = "7";
  props.Border = 5;
  props.TextColor = kSearchText;
  props.BackColor = kSearchBack;
  props.Multiline = multiline;
  props.InputMode = input_mode;
  return WriteEditBoxProperties(props);
}

}  // namespace

std::vector<std::string> PlayerItems() { return {"0.   alpha", "1.   beta", "2.   gamma", "3.   delta"}; }

std::vector<std::string>& EventLog() {
  // The vector is allocated once and never freed, so no destructor at exit can take it away from a
  // late handler call.
  static auto* log = new std::vector<std::string>;
  return *log;
}

std::vector<uint8_t> ListFont() {
  FontBlock font;
  font.Height = -19;
  font.Weight = 400;
  std::strncpy(font.FaceName.data(), "Tahoma", font.FaceName.size() - 1);
  return EncodeFontBlock(font);
}

FrameStartup ListsStartup() {
  WindowForm form;
  form.id = kListForm;
  form.units = {
      Unit(kListFormWindow, kWindowType, 40, 40, 520, 360, {}, FormBlock()),
      Unit(kPlayers, kListBoxType, 10, 10, 200, 264, kAllListEvents, ListBlock(3, PlayerItems(), 1)),
      Unit(kFlatList, kListBoxType, 220, 10, 120, 120, {}, ListBlock(0, {"x"}, -1)),
      Unit(kSearch, kEditBoxType, 350, 10, 140, 27, {}, EditBlock(0, 0)),
      Unit(kNotes, kEditBoxType, 350, 50, 140, 80, {}, EditBlock(1, 0)),
      Unit(kReadOnlyNotes, kEditBoxType, 350, 140, 140, 80, {}, EditBlock(1, 1)),
      Unit(kSpinBox, kEditBoxType, 350, 230, 140, 27, {}, EditBlock(0, 0, 1)),
  };
  WindowTemplate tmpl;
  tmpl.forms = {form};
  return StartupOver(WriteWindowTemplate(tmpl), &kHandlerTable, kRuntimeLibraryCount, RuntimeLibraries());
}

}  // namespace quorvane::test
