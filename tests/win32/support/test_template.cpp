/*
 * Builds what Win32 tests hand to the frame: single unit records, a start-up header over template
 * bytes, and a cut-down main window template that can serve as those bytes.
 */
#include "tests/win32/support/test_template.h"

#include "program/embedded_template.h"
#include "program/form_ids.h"
#include "template/component_type_id.h"
#include "tools/template-support/form_subset.h"

namespace quorvane::test {

UnitRecord PlacedUnit(ComponentTypeId type, int32_t left, int32_t top, int32_t width, int32_t height, uint32_t flags,
                      std::vector<uint8_t> block) {
  UnitRecord record;
  record.type = type;
  record.left = left;
  record.top = top;
  record.width = width;
  record.height = height;
  record.flags = flags;
  record.property_block = std::move(block);
  return record;
}

FrameStartup StartupOver(std::vector<uint8_t> template_bytes, const HandlerTable* handlers, uint32_t library_count,
                         const LibraryDescriptor* const* libraries) {
  // Deliberately never freed: the frame keeps pointing into the template.
  const auto* bytes = new std::vector<uint8_t>(std::move(template_bytes));
  FrameStartup startup;
  startup.header.handlers = handlers;
  // Taken from the heap copy, which is const and so never reallocates; a pointer into the
  // parameter would dangle once this returns.
  startup.header.template_data = bytes->data();
  startup.header.template_length = static_cast<uint32_t>(bytes->size());
  startup.header.library_count = library_count;
  // Stored as a bare pointer, like the handler table: the caller keeps both alive for as long as
  // the frame uses them, for instance as statics.
  startup.header.libraries = libraries;
  return startup;
}

std::vector<uint8_t> MainWindowButtonsOnlyTemplate() {
  // Units are picked by component type, not by id, so another button of this type on the main
  // window would appear here too.
  return FormSubsetTemplate(EmbeddedTemplate(), kMainWindowFormId, {kWindowType, kSuperBtnType});
}

}  // namespace quorvane::test
