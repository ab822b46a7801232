#include "picture/dib.h"

#include <algorithm>
#include <cstdint>

namespace quorvane {
namespace {

constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;

bool KnownHeaderSize(uint32_t size) {
  // BITMAPINFOHEADER, its two Adobe extensions with masks, OS/2 2.x, V4 and V5.
  return size == 40 || size == 52 || size == 56 || size == kOs2InfoHeaderSize || size == 108 || size == 124;
}

ChannelMask MakeMask(uint32_t mask) {
  ChannelMask m;
  m.mask = mask;
  if (mask == 0) return m;
  while (((mask >> m.shift) & 1u) == 0) ++m.shift;
  m.max = mask >> m.shift;
  return m;
}

uint8_t Scale(const ChannelMask& m, uint32_t value) {
  if (m.max == 0) return 0;
  const uint64_t v = (value & m.mask) >> m.shift;
  // Rounded to the nearest 8-bit value; a 5-bit 31 and a 6-bit 63 both become 255.
  return static_cast<uint8_t>((v * 255 + m.max / 2) / m.max);
}

ReadStatus ReadMasks(ByteReader& in, DibHeader& out) {
  uint32_t r = 0, g = 0, b = 0;
  QV_TRY(in.ReadUInt32(r));
  QV_TRY(in.ReadUInt32(g));
  QV_TRY(in.ReadUInt32(b));
  out.red = MakeMask(r);
  out.green = MakeMask(g);
  out.blue = MakeMask(b);
  return {};
}

bool DepthAllowed(uint32_t header_size, uint16_t bits, uint32_t compression) {
  // OS/2 gives the same compression codes other meanings (3 is Huffman coding, 4 run-length
  // 24 bits), none of which is taken: only its uncompressed pixels are read.
  if (header_size == kOs2InfoHeaderSize && compression != kBiRgb) return false;
  if (compression == kBiRgb) return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
  if (compression == kBiBitfields) return bits == 16 || bits == 32;
  return false;  // run-length and embedded JPEG/PNG pictures are not taken
}

// Colour table: `stored` entries of B, G, R, reserved; the first 2^bits are kept.
ReadStatus ReadColourTable(ByteReader& in, uint32_t stored, DibHeader& out) {
  QV_TRY(in.CheckCount(stored, 4));
  const uint32_t kept = out.bits <= 8 ? std::min<uint32_t>(stored, 1u << out.bits) : 0;
  out.palette.clear();
  out.palette.reserve(kept);
  for (uint32_t i = 0; i < stored; ++i) {
    ByteView quad;
    QV_TRY(in.ReadBytes(4, quad));
    if (i < kept) out.palette.push_back(MakePixel(quad.data[2], quad.data[1], quad.data[0]));
  }
  return {};
}

}  // namespace

uint64_t DibRowBytes(uint32_t width, uint32_t bits) {
  return (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
}

ReadStatus ReadDibHeader(ByteReader& in, DibHeader& out) {
  DibHeader h;
  ByteReader header = in;  // the header's own fields, then `in` skips the whole header
  uint16_t planes = 0;
  uint32_t image_size = 0, colours_used = 0, colours_important = 0;
  int32_t x_ppm = 0, y_ppm = 0;
  QV_TRY(header.ReadUInt32(h.header_size));
  if (!KnownHeaderSize(h.header_size)) return ReadError::kMalformed;
  QV_TRY(in.Skip(h.header_size));
  QV_TRY(header.ReadInt32(h.width));
  QV_TRY(header.ReadInt32(h.height));
  QV_TRY(header.ReadUInt16(planes));
  QV_TRY(header.ReadUInt16(h.bits));
  QV_TRY(header.ReadUInt32(h.compression));
  QV_TRY(header.ReadUInt32(image_size));
  QV_TRY(header.ReadInt32(x_ppm));
  QV_TRY(header.ReadInt32(y_ppm));
  QV_TRY(header.ReadUInt32(colours_used));
  QV_TRY(header.ReadUInt32(colours_important));
  // INT32_MIN has no positive row count; it would overflow on negation.
  if (h.width <= 0 || h.height == 0 || h.height == INT32_MIN) return ReadError::kMalformed;
  if (!DepthAllowed(h.header_size, h.bits, h.compression)) return ReadError::kMalformed;

  if (h.compression == kBiBitfields) {
    // Longer headers hold the masks; after a plain info header they follow it.
    QV_TRY(ReadMasks(h.header_size > kInfoHeaderSize ? header : in, h));
  } else if (h.bits == 16) {
    h.red = MakeMask(0x7C00);
    h.green = MakeMask(0x03E0);
    h.blue = MakeMask(0x001F);
  } else if (h.bits == 32) {
    h.red = MakeMask(0x00FF0000);
    h.green = MakeMask(0x0000FF00);
    h.blue = MakeMask(0x000000FF);
  }

  uint32_t stored = colours_used;
  if (stored == 0 && h.bits <= 8) stored = 1u << h.bits;
  QV_TRY(ReadColourTable(in, stored, h));
  out = std::move(h);
  return {};
}

ReadStatus DecodeDibRows(const DibHeader& h, ByteView data, uint32_t rows, bool top_down, std::vector<Pixel>& out) {
  const uint32_t width = static_cast<uint32_t>(h.width);
  if (!FrameFitsBudget(width, rows)) return ReadError::kBadCount;
  const uint64_t stride = DibRowBytes(width, h.bits);
  if (stride * rows > data.size) return ReadError::kTruncated;

  std::vector<Pixel> pixels(static_cast<size_t>(width) * rows);
  const Pixel black = MakePixel(0, 0, 0);
  for (uint32_t r = 0; r < rows; ++r) {
    const uint8_t* row = data.data + stride * r;
    Pixel* dest = pixels.data() + static_cast<size_t>(top_down ? r : rows - 1 - r) * width;
    for (uint32_t x = 0; x < width; ++x) {
      switch (h.bits) {
        case 1:
        case 4:
        case 8: {
          const uint32_t per_byte = 8 / h.bits;
          const uint32_t shift = 8 - h.bits * (x % per_byte + 1);
          const uint32_t index = (row[x / per_byte] >> shift) & ((1u << h.bits) - 1);
          // An index past the colour table shows black rather than reading beyond it.
          dest[x] = index < h.palette.size() ? h.palette[index] : black;
          break;
        }
        case 16: {
          const uint32_t v = static_cast<uint32_t>(row[2 * x] | (row[2 * x + 1] << 8));
          dest[x] = MakePixel(Scale(h.red, v), Scale(h.green, v), Scale(h.blue, v));
          break;
        }
        case 24:
          dest[x] = MakePixel(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
          break;
        case 32: {
          const uint8_t* p = row + 4 * static_cast<size_t>(x);
          const uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                             (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
          dest[x] = MakePixel(Scale(h.red, v), Scale(h.green, v), Scale(h.blue, v));
          break;
        }
      }
    }
  }
  out = std::move(pixels);
  return {};
}

}  // namespace quorvane
