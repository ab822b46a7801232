// What ShellExecuteA's result says about the run it was asked for.
#pragma once

#include <cstdint>

namespace quorvane {

// True when ShellExecuteA's `result` reports a started run: above 32. Every value from 0 to
// 32 is an error code (out of memory, file or path not found, access denied, ...).
constexpr bool ShellExecuteSucceeded(uint32_t result) { return result > 32; }

}  // namespace quorvane
