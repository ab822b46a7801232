#include "game/hex_text.h"

#include <string>

#include "game/system_calls.h"

namespace quorvane::game {

std::int32_t HexTextToInt(std::string_view text) {
  std::string prefixed(text);
  if (text.substr(0, 2) != "0x") prefixed.insert(0, "0x");

  // The library stays loaded for the life of the process, like every system library the
  // tool binds by name; loading it again only finds the loaded copy.
  HMODULE library = sys::LoadLibraryA(sys::kShellUtilityLibrary);
  if (library == nullptr) return 0;
  FARPROC convert = sys::GetProcAddress(library, sys::kHexConversionFunction);
  if (convert == nullptr) return 0;

  constexpr DWORD kSupportHex = 1;  // STIF_SUPPORT_HEX
  int result = 0;
  // The function's own success flag is ignored: an unconvertible text leaves result at 0.
  sys::CallStrToIntExA(convert, prefixed.c_str(), kSupportHex, &result);
  return result;
}

}  // namespace quorvane::game
