#include "ui/forms/embedded_template.h"

// The assembler copies the file in at build time; the length is computed by the
// assembler too, so the two can never disagree.
#define QV_STRING2(x) #x
#define QV_STRING(x) QV_STRING2(x)
#define QV_SYMBOL(name) QV_STRING(__USER_LABEL_PREFIX__) #name

__asm__(
    ".section .rdata,\"dr\"\n"
    ".balign 16\n"
    ".globl " QV_SYMBOL(quorvane_template_bytes) "\n"
    QV_SYMBOL(quorvane_template_bytes) ":\n"
    ".incbin \"" QUORVANE_EMBEDDED_TEMPLATE_PATH "\"\n"
    QV_SYMBOL(quorvane_template_bytes_end) ":\n"
    ".balign 4\n"
    ".globl " QV_SYMBOL(quorvane_template_length) "\n"
    QV_SYMBOL(quorvane_template_length) ":\n"
    ".long " QV_SYMBOL(quorvane_template_bytes_end) " - " QV_SYMBOL(quorvane_template_bytes) "\n"
    ".text\n");

extern "C" const uint8_t quorvane_template_bytes[];
extern "C" const uint32_t quorvane_template_length;

namespace quorvane {

const uint8_t* EmbeddedTemplateData() { return quorvane_template_bytes; }

uint32_t EmbeddedTemplateLength() { return quorvane_template_length; }

}  // namespace quorvane
