// Ends the process at once with the full 32-bit exit code (no static destructors).
#pragma once

#include <cstdint>

namespace quorvane {

[[noreturn]] void ExitProcessWithCode(uint32_t exit_code);

}  // namespace quorvane
