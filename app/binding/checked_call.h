// The call routine under every system-function call (i386 only): pushes the
// arguments, calls, and measures the stack pointer before and after.
#pragma once

#include <cstdint>

extern "C" {
// Calls `function` with `count` words from `arguments` (pushed last to first). Writes the
// function's 32-bit result to *result and the stack difference (before - after) to
// *stack_delta; the stack pointer is restored whatever the callee did.
void quorvane_call_checked(void* function, const uint32_t* arguments, uint32_t count,
                           uint32_t* result, int32_t* stack_delta);
}
