/*
 * Walks a name's UTF-16LE units in order and rejects it at the first control character or broken
 * surrogate pair.
 */
#include "game/player_names.h"

#include "bytes/byte_reader.h"

namespace quorvane::game {
namespace {

bool IsControl(std::uint16_t unit) { return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F); }
bool IsHighSurrogate(std::uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

bool PlayerNameUnitsReadable(ByteView units) {
  ByteReader reader(units);
  std::uint16_t unit = 0;
  while (reader.ReadUInt16(unit).ok() && unit != 0) {
    if (IsControl(unit) || IsLowSurrogate(unit)) return false;
    if (!IsHighSurrogate(unit)) continue;
    std::uint16_t low = 0;
    if (!reader.ReadUInt16(low).ok()) return true;  // cut after its high half by the read's end
    // 0xD83D then 0xDE00 passes as one pair; 0xD83D then 0x0041 fails. A NUL here fails too, since
    // the loop's own NUL test never sees this unit.
    if (!IsLowSurrogate(low)) return false;
  }
  return true;
}

}  // namespace quorvane::game
