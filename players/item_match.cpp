#include "players/item_match.h"

#include <cstddef>

namespace quorvane::players {

namespace {

// Folds on bytes, not characters: the trail byte of a double-byte character is folded
// too, so two characters that differ only in the case of that byte are taken as equal.
unsigned char Folded(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= 0x41 && value <= 0x5A ? static_cast<unsigned char>(value + 0x20) : value;
}

bool FoldedEqualAt(std::string_view item_text, std::size_t position, std::string_view search_text) {
  for (std::size_t i = 0; i < search_text.size(); ++i) {
    if (Folded(item_text[position + i]) != Folded(search_text[i])) return false;
  }
  return true;
}

}  // namespace

bool ItemContainsText(std::string_view item_text, std::string_view search_text) {
  if (search_text.empty()) return true;
  std::size_t position = 0;
  // Written as a subtraction so that the bound cannot overflow; a candidate too close to
  // the end cannot hold the whole search text, and later ones are closer still.
  while (position < item_text.size() && item_text.size() - position >= search_text.size()) {
    if (FoldedEqualAt(item_text, position, search_text)) return true;
    position += static_cast<unsigned char>(item_text[position]) >= 0x80 ? 2 : 1;
  }
  return false;
}

}  // namespace quorvane::players
