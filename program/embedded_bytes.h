// Puts the bytes of a file into the program's read-only data at build time: the
// assembler copies the file in and computes its length too, so the two can never disagree.
//   QUORVANE_EMBED_FILE(name, "path") defines, with C linkage,
//   const uint8_t name[] (the bytes) and const uint32_t name_length (their count).
// Declare both with extern "C" where they are used.
#pragma once

#define QV_EMBED_STRING2(x) #x
#define QV_EMBED_STRING(x) QV_EMBED_STRING2(x)
#define QV_EMBED_SYMBOL(name) QV_EMBED_STRING(__USER_LABEL_PREFIX__) #name

#define QUORVANE_EMBED_FILE(name, path)                               \
  __asm__(".section .rdata,\"dr\"\n"                                  \
          ".balign 16\n"                                              \
          ".globl " QV_EMBED_SYMBOL(name) "\n"                        \
          QV_EMBED_SYMBOL(name) ":\n"                                 \
          ".incbin \"" path "\"\n"                                    \
          QV_EMBED_SYMBOL(name##_end) ":\n"                           \
          ".balign 4\n"                                               \
          ".globl " QV_EMBED_SYMBOL(name##_length) "\n"               \
          QV_EMBED_SYMBOL(name##_length) ":\n"                        \
          ".long " QV_EMBED_SYMBOL(name##_end) " - " QV_EMBED_SYMBOL(name) "\n" \
          ".text\n")
