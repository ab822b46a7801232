/*
 * Builds the bytes of a template with three forms and supplies the handlers its events are bound
 * to. Bindings name handlers by offset, kHandlerTable maps the offsets to functions, and
 * TestStartup passes both to StartupOver with the probe libraries. The handlers append to the
 * shared HandlerLog, which tells in what order they were called.
 */
#include "tests/win32/frame/test_forms.h"

#include <cstdio>

#include "app/state/application_state.h"
#include "app/windows/frame_services.h"
#include "tests/win32/frame/probe_components.h"
#include "template/component_type_id.h"
#include "tests/win32/support/test_template.h"
#include "template/unit_record.h"
#include "template/window_properties.h"
#include "template/window_template.h"

namespace quorvane::test {
namespace {

// The two ids come from the application state at the moment of the call, so a line shows what was
// current while the handler ran. Arguments 5 and -1 end the line in " 5 -1"; with a count of 0 the
// pointer is not read.
void Log(int32_t what, const int32_t* arguments, int32_t count) {
  const ApplicationState& state = Application();
  std::string line = std::to_string(what) + " " + HexId(state.current_event_window) + " " +
                     HexId(state.current_event_component);
  for (int32_t i = 0; i < count; ++i) line += " " + std::to_string(arguments[i]);
  HandlerLog().push_back(line);
}

// A handler's parameters do not carry the event number, so each event gets its own instantiation.
template <int32_t Event>
HandlerResult LogEvent(const int32_t* arguments, int32_t count) {
  Log(Event, arguments, count);
  return {};
}

HandlerResult RefuseHandler(const int32_t* arguments, int32_t count) {
  Log(1000, arguments, count);
  return {true, 0};
}

// The last line is written only once LoadWindow returns, so lines of form B standing before it
// show that the call blocked.
HandlerResult ModalHandler(const int32_t* arguments, int32_t count) {
  Log(2000, arguments, count);
  LoadWindow(kFormB, true);
  HandlerLog().push_back("modal returned");
  return {};
}

// Every offset bound in TestTemplate needs an entry here. LogOffset keeps the low byte of the
// event, so -1 gives 0x10FF and -7 gives 0x10F9, clear of the other entries.
constexpr HandlerTableEntry kHandlers[] = {
    {LogOffset(0), &LogEvent<0>},   {LogOffset(1), &LogEvent<1>},   {LogOffset(2), &LogEvent<2>},
    {LogOffset(3), &LogEvent<3>},   {LogOffset(4), &LogEvent<4>},   {LogOffset(7), &LogEvent<7>},
    {LogOffset(-1), &LogEvent<-1>}, {LogOffset(-7), &LogEvent<-7>}, {kRefuseHandler, &RefuseHandler},
    {kModalHandler, &ModalHandler}};
const HandlerTable kHandlerTable{kHandlers, sizeof(kHandlers) / sizeof(kHandlers[0])};

UnitEntry Unit(UnitId id, ComponentTypeId type, int32_t left, int32_t top, int32_t width, int32_t height,
               uint32_t flags, std::vector<EventBinding> events, std::vector<uint8_t> block, UnitId parent = 0,
               int32_t focus_key = 0, std::vector<uint8_t> cursor = {}) {
  UnitRecord record = PlacedUnit(type, left, top, width, height, flags, std::move(block));
  record.events = std::move(events);
  record.parent = parent;
  record.focus_order_key = focus_key;
  record.cursor = std::move(cursor);
  return {id, WriteUnitRecord(record)};
}

std::vector<uint8_t> WindowBlock(const char* caption, int32_t start_position = 0) {
  WindowProperties props;
  props.Caption = caption;
  props.StartPosition = start_position;
  props.BackColor = 0x00336699;
  return WriteWindowProperties(props);
}

std::vector<uint8_t> Box(const char* text) {
  ProbeBlock block;
  block.text = text;
  return EncodeProbeBlock(block);
}

// Constructed during static initialisation, so TestTemplate must not be called from another file's
// static initialiser.
const std::vector<EventBinding> kLogAllWindowEvents = {
    {0, LogOffset(0)}, {3, LogOffset(3)}, {4, LogOffset(4)}, {1, LogOffset(1)}, {-7, LogOffset(-7)}};

}  // namespace

// Never freed, so it stays usable during static destruction. Nothing here empties it: earlier
// lines remain until a caller clears the vector.
std::vector<std::string>& HandlerLog() {
  static auto* log = new std::vector<std::string>;
  return *log;
}

std::vector<uint8_t> TestTemplate() {
  const std::vector<uint8_t> ibeam = {3, 0, 0, 0};
  WindowForm a;
  a.id = kFormA;
  // kBoxTop binds event 0 twice, first to the logging handler, then to the refusing one. It shares
  // key 1 with kButton.
  a.units = {
      Unit(kFormAWindow, kWindowType, 100, 100, 400, 300, kUnitVisible, kLogAllWindowEvents, WindowBlock("Frame A")),
      Unit(kBoxTop, kProbeBoxType, 10, 10, 200, 100, kUnitVisible | kUnitTabStop,
           {{0, LogOffset(0)}, {0, kRefuseHandler}, {-1, LogOffset(-1)}, {-7, LogOffset(-7)}}, Box("top"), 0, 1, ibeam),
      Unit(kBoxHidden, kProbeBoxType, 20, 150, 80, 20, 0, {}, Box("hidden")),
      Unit(kTimer, kProbeTimerType, 0, 0, 16, 16, kUnitVisible | kUnitDisabled, {}, Box("timer")),
      Unit(kBoxInner, kProbeBoxType, 5, 5, 50, 20, kUnitVisible | kUnitTabStop, {}, Box("inner"), kBoxTop, 0),
      Unit(kButton, kProbeButtonType, 250, 10, 100, 30, kUnitVisible | kUnitTabStop, {{0, kModalHandler}},
           Box("button"), 0, 1),
  };
  WindowForm b;
  b.id = kFormB;
  b.units = {
      Unit(kFormBWindow, kWindowType, 150, 150, 200, 120, kUnitVisible, {{0, LogOffset(0)}, {2, LogOffset(2)}, {7, LogOffset(7)}},
           WindowBlock("Frame B")),
      Unit(kFormBBox, kProbeBoxType, 10, 10, 100, 20, kUnitVisible | kUnitTabStop, {}, Box("b")),
  };
  WindowForm c;
  c.id = kFormC;
  // Event 1 has only the refusing handler, so it is logged as 1000, not 1.
  c.units = {
      Unit(kFormCWindow, kWindowType, 300, 300, 200, 120, kUnitVisible | kUnitTabStop, {{1, kRefuseHandler}},
           WindowBlock("Frame C", 1)),
  };
  WindowTemplate tmpl;
  tmpl.forms = {a, b, c};
  return WriteWindowTemplate(tmpl);
}

FrameStartup TestStartup() {
  return StartupOver(TestTemplate(), &kHandlerTable, kProbeLibraryCount, ProbeLibraries());
}

}  // namespace quorvane::test
