// The frame's side of the start-up benchmark: the main window's form with its tiled JPEG
// background and its six image buttons only, loaded through the frame, then the time to
// its first complete paint and the peak working set.
#include <windows.h>

#include <vector>

#include "app/frame_initialisation.h"
#include "app/frame_services.h"
#include "benchmarks/startup_measure.h"
#include "ui/forms/embedded_template.h"
#include "ui/forms/form_ids.h"
#include "ui/template/component_type_id.h"
#include "ui/template/unit_record.h"
#include "ui/template/window_template.h"
#include "widgets/runtime_libraries.h"

int main(int argc, char** argv) {
  using namespace quorvane;
  WindowTemplate tmpl;
  if (!ReadWindowTemplate(EmbeddedTemplate(), tmpl).ok()) return 1;
  // The main window and its buttons only, and no handlers anywhere (the tool's handlers
  // would look for the components left out).
  WindowTemplate trimmed;
  for (const WindowForm& form : tmpl.forms) {
    if (form.id != kMainWindowFormId) continue;
    WindowForm kept = form;
    kept.units.clear();
    for (const UnitEntry& entry : form.units) {
      UnitRecord record;
      if (!ReadUnitRecord(entry.record, record).ok()) return 1;
      if (record.type != kWindowType && record.type != kSuperBtnType) continue;
      record.events.clear();
      kept.units.push_back({entry.id, WriteUnitRecord(record)});
    }
    trimmed.forms.push_back(kept);
  }
  tmpl = trimmed;
  static std::vector<uint8_t> bytes;
  bytes = WriteWindowTemplate(tmpl);

  FrameStartup startup;
  startup.header.template_data = bytes.data();
  startup.header.template_length = static_cast<uint32_t>(bytes.size());
  startup.header.library_count = kRuntimeLibraryCount;
  startup.header.libraries = RuntimeLibraries();
  InitialiseFrame(startup);
  if (!LoadWindow(kMainWindowFormId, false)) return 1;
  bench::PaintEverything();
  if (argc > 1) bench::ReportStartup(argv[1]);
  return 0;
}
