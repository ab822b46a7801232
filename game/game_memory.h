// Reading and writing the game's memory. Each primitive opens the game process, makes
// exactly one transfer and closes it again; no handle outlives a call, nothing is cached,
// and failure is reported only through the result. OpenedGame (opened_game.h) holds one
// opening for the many reads of one operation.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane::game {

using ProcessId = std::int32_t;     // as held in GameProcessId
using GameAddress = std::uint32_t;  // address in the game; sums wrap modulo 2^32
using ByteBuffer = std::vector<std::uint8_t>;

// The signed 32-bit value at `address`; -1 when the read fails (so a stored 0xFFFFFFFF
// looks the same as a failure).
std::int32_t ReadGameDword(ProcessId process_id, GameAddress address);

// The same read, with a failure kept apart from a stored -1: nothing when it fails.
std::optional<std::int32_t> TryReadGameDword(ProcessId process_id, GameAddress address);

// Writes `value` at `address`; true when all 4 bytes were written.
bool WriteGameDword(ProcessId process_id, GameAddress address, std::int32_t value);

// Exactly `count` bytes from `address`, or an empty buffer when the read fails or
// completes only in part. The caller owns the result.
ByteBuffer ReadGameBytes(ProcessId process_id, GameAddress address, std::uint32_t count);

// Writes all of `bytes` at `address`; true when every byte was written.
bool WriteGameBytes(ProcessId process_id, GameAddress address, const ByteBuffer& bytes);

}  // namespace quorvane::game
