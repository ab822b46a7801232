/*
 * Tracks, element by element, whether a copy is complete.
 */
#include "players/player_clipboard.h"

namespace quorvane::players {

// Only the marks are cleared; old values stay until StoreRead overwrites them.
void PlayerClipboard::BeginCopy() { read_ok_.reset(); }

void PlayerClipboard::StoreRead(std::size_t element, std::optional<std::int32_t> value) {
  if (element >= values_.size()) return;
  values_[element] = value.value_or(-1);
  read_ok_.set(element, value.has_value());
}

bool PlayerClipboard::HoldsCompleteCopy() const { return read_ok_.all(); }

}  // namespace quorvane::players
