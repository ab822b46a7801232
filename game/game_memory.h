// The game's memory as the game link names it: process identifiers, addresses and byte
// buffers. Every read and write of it goes through one GameSession (game_session.h), one
// opening of the game per operation.
#pragma once

#include <cstdint>
#include <vector>

namespace quorvane::game {

using ProcessId = std::int32_t;     // as held in GameProcessId
using GameAddress = std::uint32_t;  // address in the game; sums wrap modulo 2^32
using ByteBuffer = std::vector<std::uint8_t>;

}  // namespace quorvane::game
