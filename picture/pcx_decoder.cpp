#include "picture/pcx_decoder.h"

#include <vector>

#include "bytes/byte_reader.h"
#include "picture/picture_kind.h"

namespace quorvane {
namespace {

constexpr size_t kHeaderSize = 128;
constexpr size_t kPlanesOffset = 65;
constexpr size_t kRowBytesOffset = 66;
constexpr size_t kPaletteBytes = 1 + 256 * 3;  // the 0x0C marker and 256 R, G, B
constexpr uint8_t kPaletteMarker = 0x0C;
constexpr uint8_t kRunFlag = 0xC0;
// A two-byte run writes at most 63 bytes, so the data can never make more than this
// many bytes per byte; it bounds the allocation before any run is read.
constexpr uint64_t kMostBytesPerDataByte = 32;

// Expands the runs of `data` into exactly out.size() bytes. Runs may cross rows.
bool ExpandRuns(ByteView data, std::vector<uint8_t>& out) {
  size_t in = 0, pos = 0;
  while (pos < out.size()) {
    if (in >= data.size) return false;
    uint8_t value = data.data[in++];
    size_t count = 1;
    if ((value & kRunFlag) == kRunFlag) {
      if (in >= data.size) return false;
      count = value & ~kRunFlag;
      value = data.data[in++];
    }
    for (; count > 0 && pos < out.size(); --count) out[pos++] = value;
  }
  return true;
}

}  // namespace

std::optional<DecodedPicture> DecodePcx(ByteView bytes) {
  const PictureKind kind = DetectPictureKind(bytes);
  if (kind != PictureKind::kPcx && kind != PictureKind::kPcxMonochrome) return std::nullopt;
  // The fixed 128-byte header: every field below lies inside it.
  ByteReader in(bytes);
  ByteView header;
  if (!in.ReadBytes(kHeaderSize, header).ok()) return std::nullopt;
  auto word = [&header](size_t at) { return static_cast<uint16_t>(header.data[at] | (header.data[at + 1] << 8)); };
  const uint16_t x_min = word(4), y_min = word(6), x_max = word(8), y_max = word(10);
  const uint8_t planes = header.data[kPlanesOffset];
  const uint16_t row_bytes = word(kRowBytesOffset);
  if (planes != 1 || x_max < x_min || y_max < y_min) return std::nullopt;
  const uint32_t width = uint32_t{x_max} - x_min + 1, height = uint32_t{y_max} - y_min + 1;
  const uint32_t bits = kind == PictureKind::kPcx ? 8 : 1;
  if (uint64_t{row_bytes} * 8 < uint64_t{width} * bits) return std::nullopt;  // rows too short for the width
  if (!FrameFitsBudget(width, height)) return std::nullopt;

  ByteView data = in.Rest();
  const uint8_t* palette = nullptr;
  if (kind == PictureKind::kPcx) {
    if (data.size < kPaletteBytes || bytes.data[bytes.size - kPaletteBytes] != kPaletteMarker) return std::nullopt;
    palette = bytes.data + bytes.size - kPaletteBytes + 1;
    data.size -= kPaletteBytes;
  }
  const uint64_t expanded_size = uint64_t{row_bytes} * height;
  if (expanded_size > data.size * kMostBytesPerDataByte) return std::nullopt;
  std::vector<uint8_t> expanded(static_cast<size_t>(expanded_size));
  if (!ExpandRuns(data, expanded)) return std::nullopt;

  DecodedPicture picture;
  picture.kind = kind;
  picture.width = static_cast<int32_t>(width);
  picture.height = static_cast<int32_t>(height);
  picture.frames.emplace_back();
  std::vector<Pixel>& pixels = picture.frames[0].pixels;
  pixels.resize(static_cast<size_t>(width) * height);
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* row = expanded.data() + static_cast<size_t>(y) * row_bytes;
    Pixel* dest = pixels.data() + static_cast<size_t>(y) * width;
    for (uint32_t x = 0; x < width; ++x) {
      if (palette) {
        const uint8_t* rgb = palette + 3 * row[x];
        dest[x] = MakePixel(rgb[0], rgb[1], rgb[2]);
      } else {
        const bool white = (row[x / 8] >> (7 - x % 8)) & 1;
        dest[x] = white ? MakePixel(0xFF, 0xFF, 0xFF) : MakePixel(0, 0, 0);
      }
    }
  }
  return picture;
}

}  // namespace quorvane
