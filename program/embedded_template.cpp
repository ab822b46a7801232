/*
 * Hands out the start address and byte count of a template embedded at build time, both read from
 * symbols with C linkage.
 */
#include "program/embedded_template.h"

#include "program/embedded_bytes.h"

QUORVANE_EMBED_FILE(quorvane_template_bytes, QUORVANE_EMBEDDED_TEMPLATE_PATH);

extern "C" const uint8_t quorvane_template_bytes[];
extern "C" const uint32_t quorvane_template_bytes_length;

namespace quorvane {

const uint8_t* EmbeddedTemplateData() { return quorvane_template_bytes; }

uint32_t EmbeddedTemplateLength() { return quorvane_template_bytes_length; }

}  // namespace quorvane
