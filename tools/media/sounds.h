#pragma once
// The image buttons' sounds, as ready WAVE files.

#include <cstdint>
#include <vector>

namespace quorvane::media {

// Hover tick: mono, 11,025 Hz, 16-bit, 5,187 data bytes, 18-byte format chunk.
std::vector<uint8_t> MakeOverSound();
// Button click with a short decaying ring: stereo, 22,050 Hz, 16-bit, 115,436 data bytes.
std::vector<uint8_t> MakeClickSound();
// The program's own short click resource: stereo, 22,050 Hz, 16-bit, 5,104 data bytes.
std::vector<uint8_t> MakeBuiltinClickSound();

}  // namespace quorvane::media
