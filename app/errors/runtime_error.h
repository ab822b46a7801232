// Fatal errors of the program and the frame: one error box, then the process ends
// with exit code -1. Nothing here returns to the caller.
#pragma once

#include <cstdint>

namespace quorvane {

// Replaces the box and the ending after events are blocked: receives the message and
// the code. Tests install one that throws, to observe the error and carry on.
using RuntimeErrorHook = void (*)(const char* message, int32_t code);

// Installs `hook` (nullptr restores the real box and ending); returns the previous one.
RuntimeErrorHook SetRuntimeErrorHook(RuntimeErrorHook hook);

// The error report behind every run-time error: blocks events, shows the box (message
// line only when message is non-empty, code line only when code != 0), clears the
// cleanup routine and ends the program with -1. Does not return.
[[noreturn]] void ReportError(const char* message, int32_t code);

// Numbered error `code` (1..11) with its own message. Does not return.
[[noreturn]] void ReportRuntimeError(int32_t code);

// The memory error for a failed allocation of `byte_count` bytes, code 0. Does not return.
[[noreturn]] void ReportMemoryFailure(uint64_t byte_count);

}  // namespace quorvane
