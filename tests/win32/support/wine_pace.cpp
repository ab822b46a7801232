#include "tests/win32/support/wine_pace.h"

namespace quorvane::test {
namespace {

// A Wine process start under the emulator takes a few seconds where it takes a fraction of
// one natively, and every program runs several times slower; five times the native limits
// leaves room for a loaded machine.
constexpr DWORD kEmulatedStretch = 5;

}  // namespace

bool Emulated32Bit() {
  static const bool emulated = [] {
    char value[8] = {};
    const DWORD length = ::GetEnvironmentVariableA("QUORVANE_EMULATED_32BIT", value, sizeof(value));
    return length == 1 && value[0] == '1';
  }();
  return emulated;
}

DWORD PatientWait(DWORD ms) {
  if (!Emulated32Bit() || ms == 0 || ms == INFINITE) return ms;
  return ms > INFINITE / kEmulatedStretch ? INFINITE - 1 : ms * kEmulatedStretch;
}

}  // namespace quorvane::test
