/*
 * Embeds the file named by QUORVANE_BUTTONS_TEMPLATE_PATH in the program and hands out a view of
 * its bytes and length.
 */
#include "benchmarks/buttons_template.h"

#include <cstdint>

#include "program/embedded_bytes.h"

QUORVANE_EMBED_FILE(quorvane_buttons_template, QUORVANE_BUTTONS_TEMPLATE_PATH);

extern "C" const uint8_t quorvane_buttons_template[];
extern "C" const uint32_t quorvane_buttons_template_length;

namespace quorvane::bench {

ByteView ButtonsOnlyTemplate() { return ByteView(quorvane_buttons_template, quorvane_buttons_template_length); }

}  // namespace quorvane::bench
