/*
 * Builds a list item's text, padded after the number so that names line up.
 */
#include "players/player_item_text.h"

namespace quorvane::players {

namespace {

std::string_view SeparatorAfter(std::uint32_t index) {
  // Number and separator fill five characters up to 9999: 7 takes four more, 1234 one.
  if (index < 10) return ".   ";
  if (index < 100) return ".  ";
  if (index < 1000) return ". ";
  return ".";
}

}  // namespace

std::string FormatPlayerItemText(std::uint32_t index, std::string_view name_a,
                                 std::string_view name_b) {
  std::string text = std::to_string(index);
  text += SeparatorAfter(index);
  text += name_b;
  text += ' ';
  text += name_a;
  return text;
}

}  // namespace quorvane::players
