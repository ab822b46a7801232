/*
 * Builds a window template in memory and pairs it with handlers that record their calls. Property
 * blocks are serialised first, wrapped into unit records, gathered in one form and written out as
 * template bytes, which PictureStartup hands over with the handler table. Bindings and table
 * entries both take their offsets from LogOffset, which is what connects a unit's event to its
 * handler. The handlers append to one process-wide log that EventCount searches.
 */
#include "tests/win32/components_picbox/picture_forms.h"

#include <windows.h>

#include <cmath>

#include "app/state/application_state.h"
#include "tests/host/picture/picture_fixtures.h"
#include "tests/win32/components_picbox/test_canvas.h"
#include "template/component_type_id.h"
#include "template/pic_box_properties.h"
#include "template/timer_properties.h"
#include "tests/win32/support/test_template.h"
#include "template/unit_record.h"
#include "template/window_properties.h"
#include "template/window_template.h"
#include "widgets/runtime_libraries.h"

namespace quorvane::test {
namespace {

// A handler is not told which event it serves: one offset per event index.
constexpr int32_t LogOffset(int32_t event) { return 0x3000 + (event & 0xFF); }

template <int32_t Event>
HandlerResult LogEvent(const int32_t*, int32_t) {
  // The event index is fixed by the template argument, but the component is read from the
  // application state, so that must name the component being served when the handler runs.
  EventLog().push_back({Application().current_event_component, Event});
  return {};
}

// The offsets come out as 0x3000 for event 0 and 0x30FF for event -1. A newly bound event needs an
// entry here, and the count below must follow.
constexpr HandlerTableEntry kHandlers[] = {{LogOffset(0), &LogEvent<0>}, {LogOffset(-1), &LogEvent<-1>}};
const HandlerTable kHandlerTable{kHandlers, 2};

UnitEntry Unit(UnitId id, ComponentTypeId type, int32_t left, int32_t top, int32_t width, int32_t height,
               uint32_t flags, std::vector<EventBinding> events, std::vector<uint8_t> block) {
  UnitRecord record = PlacedUnit(type, left, top, width, height, flags, std::move(block));
  record.events = std::move(events);
  return {id, WriteUnitRecord(record)};
}

std::vector<uint8_t> Box(std::vector<uint8_t> picture, int32_t mode, uint32_t colour = kBoxBackColour,
                         int32_t border = 0) {
  // Fields not set here keep the defaults of PicBoxProperties; that includes whatever governs
  // animation for the GIF box.
  PicBoxProperties props;
  props.Picture = std::move(picture);
  props.DisplayMode = mode;
  props.BackColor = colour;
  props.Border = border;
  return WritePicBoxProperties(props);
}

std::vector<uint8_t> TimerBlock(int32_t interval) {
  TimerProperties props;
  props.Interval = interval;
  return WriteTimerProperties(props);
}

std::vector<uint8_t> TwoFrameGif() {
  // Each frame is 16 x 16 = 256 palette indexes of one value, so the first is all red, the second
  // all blue, and any single pixel tells which is showing. GIF delays count hundredths of a
  // second: 5 is 50 ms.
  return GifBuilder(16, 16, {{255, 0, 0}, {0, 0, 255}})
      .Control(1, 5)
      .Image(0, 0, 16, 16, std::vector<uint8_t>(256, 0))
      .Control(1, 5)
      .Image(0, 0, 16, 16, std::vector<uint8_t>(256, 1))
      .Finish();
}

std::vector<uint8_t> TestTemplate() {
  WindowProperties window;
  window.Caption = "Picture boxes";
  window.StartPosition = 0;
  window.BackColor = 0x00808080;
  window.BackPicture = PatternBmp(kTileWidth, kTileHeight, [](int x, int y) { return TileColour(x, y); });
  window.BackPictureMode = 1;
  const std::vector<uint8_t> halves = HalvesBmp(20, 10, kLeftColour, kRightColour);
  // Both timers bind event 0 to the same handler, so the log tells them apart by component alone.
  const std::vector<EventBinding> log_0 = {{0, LogOffset(0)}};
  WindowForm form;
  form.id = kPictureForm;
  form.units = {
      Unit(kPictureFormWindow, kWindowType, 60, 60, 400, 260, kUnitVisible, {}, WriteWindowProperties(window)),
      Unit(kStretchedBox, kPicBoxType, 20, 20, kBoxWidth, kBoxHeight, kUnitVisible, {{-1, LogOffset(-1)}},
           Box(halves, 1)),
      Unit(kFittedBox, kPicBoxType, 100, 20, kBoxWidth, kBoxHeight, kUnitVisible, {},
           Box(HalvesBmp(120, 20, kLeftColour, kRightColour), 2, kFittedBackColour)),
      Unit(kSmallBox, kPicBoxType, 180, 20, kBoxWidth, kBoxHeight, kUnitVisible, {},
           Box(halves, 2, 0xFF000000u)),
      Unit(kSizedBox, kPicBoxType, 20, 100, kBoxWidth, kBoxHeight, kUnitVisible, {}, Box(halves, 3, kBoxBackColour, 1)),
      Unit(kAnimatedBox, kPicBoxType, 100, 100, 16, 16, kUnitVisible, {}, Box(TwoFrameGif(), 0)),
      Unit(kIdleTimer, kTimerType, 300, 150, 40, 40, kUnitVisible, log_0, TimerBlock(0)),
      Unit(kRunningTimer, kTimerType, 300, 150, 40, 40, kUnitVisible, log_0, TimerBlock(50)),
  };
  WindowTemplate tmpl;
  tmpl.forms = {form};
  return WriteWindowTemplate(tmpl);
}

}  // namespace

uint32_t TileColour(int x, int y) {
  // A soft diagonal gradient with a ring, so a screenshot shows where tiles meet.
  const double dx = x - kTileWidth / 2.0, dy = y - kTileHeight / 2.0;
  // The ring lies between 6.5 and 9.5 pixels from the centre (18.5, 11.5), so it fits the 23-pixel
  // height uncut. Pixel (18, 3) is about 8.5 away and on it; (0, 0) is about 21.8 away and gets
  // the gradient's RGB(120, 60, 200).
  const bool ring = std::fabs(std::sqrt(dx * dx + dy * dy) - 8.0) < 1.5;
  if (ring) return RGB(255, 250, 220);
  return RGB(120 + 3 * x, 60 + 4 * y, 200 - 2 * x);
}

std::vector<std::pair<UnitId, int32_t>>& EventLog() {
  // Created on first use and never deleted, so it stays valid until the process ends. Entries pile
  // up across tests unless a caller clears them through the returned reference.
  static auto* log = new std::vector<std::pair<UnitId, int32_t>>;
  return *log;
}

int EventCount(UnitId component, int32_t event) {
  int count = 0;
  for (const auto& [who, what] : EventLog()) count += who == component && what == event ? 1 : 0;
  return count;
}

FrameStartup PictureStartup() {
  return StartupOver(TestTemplate(), &kHandlerTable, kRuntimeLibraryCount, RuntimeLibraries());
}

}  // namespace quorvane::test
