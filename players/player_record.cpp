#include "players/player_record.h"

#include <optional>

namespace quorvane::players {

// uint32_t arithmetic wraps by definition, which is exactly the game's address arithmetic.
GameAddress PlayerRecordAddress(GameAddress table_base, std::uint32_t record_size,
                                std::uint32_t index) {
  return table_base + record_size * index;
}

GameAddress RecordElementAddress(GameAddress record, std::uint32_t element) {
  return record + 4u * element;
}

bool PlayerTableRecognised(game::GameSession& session, GameAddress table_base) {
  // Records of dwords lie on dword boundaries in every build the tool knows.
  if (table_base % 4 != 0) return false;
  const auto pointers = session.ReadValues(
      {{RecordElementAddress(table_base, kNameAElement), 4}, {RecordElementAddress(table_base, kNameBElement), 4}});
  for (const std::optional<std::uint32_t>& pointer : pointers) {
    if (!pointer) continue;
    const game::ByteBuffer units = session.ReadBytes(*pointer, kNameReadBytes);
    if (!units.empty() && !game::PlayerNameUnitsReadable(units)) return false;
  }
  return true;
}

}  // namespace quorvane::players
