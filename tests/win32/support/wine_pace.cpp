#include "tests/win32/support/wine_pace.h"

namespace quorvane::test {
namespace {

// A Wine process start under the emulator takes a few seconds where it takes a fraction of
// one natively, and every program runs several times slower; five times the native limits
// leaves room for a loaded machine.
constexpr DWORD kEmulatedStretch = 5;

bool EnvironmentFlagSet(const char* name) {
  char value[8] = {};
  const DWORD length = ::GetEnvironmentVariableA(name, value, sizeof(value));
  return length == 1 && value[0] == '1';
}

}  // namespace

bool Emulated32Bit() {
  static const bool emulated = EnvironmentFlagSet("QUORVANE_EMULATED_32BIT");
  return emulated;
}

bool CrossProcessMemoryReachable() {
  static const bool reachable = !EnvironmentFlagSet("QUORVANE_NO_CROSS_PROCESS_MEMORY");
  return reachable;
}

DWORD PatientWait(DWORD ms) {
  if (!Emulated32Bit() || ms == 0 || ms == INFINITE) return ms;
  return ms > INFINITE / kEmulatedStretch ? INFINITE - 1 : ms * kEmulatedStretch;
}

}  // namespace quorvane::test
