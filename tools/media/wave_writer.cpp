/*
 * Serialises PCM audio in two independent steps: one turns float samples into a byte block of
 * exact length, the other puts RIFF headers around such a block without looking into it.
 */
#include "tools/media/wave_writer.h"

#include <algorithm>
#include <cmath>

#include "tools/media/byte_writer.h"

namespace quorvane::media {

std::vector<uint8_t> WriteWave(const PcmFormat& format, const std::vector<uint8_t>& data) {
  const uint32_t format_size = format.extended_format_chunk ? 18 : 16;
  const uint32_t data_size = static_cast<uint32_t>(data.size());
  const uint32_t pad = data_size & 1;
  const uint16_t block_align = static_cast<uint16_t>(format.channels * format.bits_per_sample / 8);

  ByteWriter out;
  out.Tag("RIFF");
  // Counts everything after this field, so the file is 8 bytes longer: 5,187 data bytes with the
  // 18-byte format give 4 + 8 + 18 + 8 + 5187 + 1 = 5226.
  out.U32(4 + 8 + format_size + 8 + data_size + pad);
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.U32(format_size);
  out.U16(1);  // WAVE_FORMAT_PCM
  out.U16(format.channels);
  out.U32(format.sample_rate);
  out.U32(format.sample_rate * block_align);
  out.U16(block_align);
  out.U16(format.bits_per_sample);
  if (format.extended_format_chunk) out.U16(0);  // cbSize: no extra format bytes
  out.Tag("data");
  out.U32(data_size);
  out.Bytes(data);
  out.Zeros(pad);
  return out.Take();
}

std::vector<uint8_t> Pcm16Bytes(const std::vector<float>& samples, size_t byte_count) {
  ByteWriter out;
  for (float s : samples) {
    // Stops before a sample that would not fit whole, which also keeps the subtraction below from
    // wrapping.
    if (out.Size() + 2 > byte_count) break;
    const float clamped = std::min(1.0f, std::max(-1.0f, s));
    // Scaling by 32767 maps -1 to -32767, so both signs stay in the 16-bit range.
    out.U16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
  }
  out.Zeros(byte_count - out.Size());
  return out.Take();
}

}  // namespace quorvane::media
