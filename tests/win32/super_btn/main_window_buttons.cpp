// The main window of the tool with only its window and its six image buttons (the other
// component types are built elsewhere), events left out: a program to look at and to
// screenshot. Runs until the window is closed.
#include <windows.h>

#include <vector>

#include "app/frame_initialisation.h"
#include "app/event_handler.h"
#include "app/frame_services.h"
#include "ui/forms/embedded_template.h"
#include "ui/forms/form_ids.h"
#include "ui/template/component_type_id.h"
#include "ui/template/unit_record.h"
#include "ui/template/window_template.h"
#include "widgets/runtime_libraries.h"

namespace {

using namespace quorvane;

std::vector<uint8_t> ButtonsOnlyTemplate() {
  WindowTemplate tool;
  if (!ReadWindowTemplate(EmbeddedTemplate(), tool).ok()) return {};
  WindowTemplate out;
  for (const WindowForm& form : tool.forms) {
    if (form.id != kMainWindowFormId) continue;
    WindowForm kept = form;
    kept.units.clear();
    for (const UnitEntry& entry : form.units) {
      UnitRecord record;
      if (!ReadUnitRecord(entry.record, record).ok()) return {};
      if (record.type != kWindowType && record.type != kSuperBtnType) continue;
      record.events.clear();
      kept.units.push_back({entry.id, WriteUnitRecord(record)});
    }
    out.forms.push_back(kept);
  }
  return WriteWindowTemplate(out);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  static const std::vector<uint8_t> bytes = ButtonsOnlyTemplate();
  static const HandlerTable no_handlers{};
  FrameStartup startup;
  startup.header.handlers = &no_handlers;
  startup.header.template_data = bytes.data();
  startup.header.template_length = static_cast<uint32_t>(bytes.size());
  startup.header.library_count = kRuntimeLibraryCount;
  startup.header.libraries = RuntimeLibraries();
  InitialiseFrame(startup);
  if (!LoadWindow(kMainWindowFormId, false)) return 1;
  RunMessageLoop();
  return 0;
}
