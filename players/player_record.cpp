#include "players/player_record.h"

namespace quorvane::players {

// uint32_t arithmetic wraps by definition, which is exactly the game's address arithmetic.
GameAddress PlayerRecordAddress(GameAddress table_base, std::uint32_t record_size,
                                std::uint32_t index) {
  return table_base + record_size * index;
}

GameAddress RecordElementAddress(GameAddress record, std::uint32_t element) {
  return record + 4u * element;
}

}  // namespace quorvane::players
