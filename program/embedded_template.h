// The tool's window template as embedded in the Win32 program (build time copy of
// the bytes the host build wrote). The bytes live in read-only data for the whole
// life of the process and are never freed.
#pragma once

#include <cstdint>

#include "bytes/byte_view.h"

namespace quorvane {

// First byte of the template: ProgramHeader word 6.
const uint8_t* EmbeddedTemplateData();

// Byte length of the template: ProgramHeader word 7.
uint32_t EmbeddedTemplateLength();

// Both as a view.
inline ByteView EmbeddedTemplate() { return ByteView(EmbeddedTemplateData(), EmbeddedTemplateLength()); }

}  // namespace quorvane
