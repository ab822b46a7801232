// Little-endian UTF-16 bytes of a text, as the game stores its names.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/game_memory.h"

namespace quorvane::game {

inline ByteBuffer Units(std::u16string_view text) {
  ByteBuffer bytes;
  for (char16_t unit : text) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

}  // namespace quorvane::game
