// Turning the game's UTF-16 player names into the tool's GBK text.
#pragma once

#include <string>

#include "game/game_memory.h"

namespace quorvane::game {

// The GBK text (code page 936) of the UTF-16LE units in `bytes`, up to the first NUL unit
// or the end of the buffer (an odd last byte is ignored); never reads past the buffer.
// The name is taken to its composed form first (text/gbk_text.h), so a name the game keeps
// decomposed reads as the same bytes as the same name typed precomposed. Characters GBK
// cannot hold become the system's default character. Empty on failure.
std::string WideBytesToText(const ByteBuffer& bytes);

}  // namespace quorvane::game
