// Building window templates for Win32 tests and starting the frame over them.
#pragma once

#include <cstdint>
#include <vector>

#include "app/process/frame_initialisation.h"
#include "template/unit_record.h"

namespace quorvane::test {

// A unit of `type` at (left, top) sized width x height with `flags` and its property block;
// every other field as a default UnitRecord has it. Callers add events, parent and so on.
UnitRecord PlacedUnit(ComponentTypeId type, int32_t left, int32_t top, int32_t width, int32_t height, uint32_t flags,
                      std::vector<uint8_t> block);

// A start-up over `template_bytes` (kept for the rest of the process, as the frame reads
// them in place), the handler table (may be null) and the libraries.
FrameStartup StartupOver(std::vector<uint8_t> template_bytes, const HandlerTable* handlers, uint32_t library_count,
                         const LibraryDescriptor* const* libraries);

// The tool's main window form with only its window unit and its six image buttons, and no
// handler bound anywhere; empty when the embedded template cannot be read.
std::vector<uint8_t> MainWindowButtonsOnlyTemplate();

}  // namespace quorvane::test
