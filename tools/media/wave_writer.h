#pragma once
// RIFF WAVE files with PCM data.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvane::media {

struct PcmFormat {
  uint16_t channels = 1;
  uint32_t sample_rate = 11025;
  uint16_t bits_per_sample = 16;
  // The 18-byte WAVEFORMATEX form (cbSize 0) instead of the 16-byte PCMWAVEFORMAT.
  bool extended_format_chunk = false;
};

// RIFF WAVE file around `data` as it is; an odd-sized data chunk gets the pad byte RIFF
// requires, which the RIFF size counts and the data size does not.
std::vector<uint8_t> WriteWave(const PcmFormat& format, const std::vector<uint8_t>& data);

// 16-bit little-endian PCM bytes of interleaved samples in -1..1 (clamped, rounded),
// cut or zero-filled to exactly `byte_count` bytes.
std::vector<uint8_t> Pcm16Bytes(const std::vector<float>& samples, size_t byte_count);

}  // namespace quorvane::media
