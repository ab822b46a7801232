/*
 * Builds BMP, icon, cursor, GIF and PCX bytes by appending fields to a growing vector. Multi-byte
 * fields go through Put16 and Put32; MakeBmp and MakeIconImage both rest on MakeDib, and
 * MakeIconFile puts a directory in front of finished images. GifBuilder keeps one buffer that its
 * constructor starts and its chained calls extend, so blocks stand in the file in call order.
 * Values are written as given, without validation, so a test can describe odd files too.
 */
#include "tests/host/picture/picture_fixtures.h"

#include <algorithm>

namespace quorvane::test {

// Low byte first, and the casts drop everything above 16 bits: 0x12345 appends 45 23.
void Put16(Bytes& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(Bytes& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

Bytes MakeDib(const BmpLayout& layout) {
  Bytes out;
  Put32(out, layout.header_size);
  Put32(out, static_cast<uint32_t>(layout.width));
  Put32(out, static_cast<uint32_t>(layout.height));
  Put16(out, 1);
  Put16(out, layout.bits);
  Put32(out, layout.compression);
  Put32(out, static_cast<uint32_t>(layout.pixels.size()));
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, layout.colours_used);
  Put32(out, 0);
  // Forty bytes are written by now, so a header_size of 64 adds 24 zeros. A value below 40 changes
  // only the size field, since nothing is cut off.
  if (layout.header_size > out.size()) out.resize(layout.header_size, 0);
  Append(out, layout.extra);
  for (const Rgb& c : layout.palette) out.insert(out.end(), {c.b, c.g, c.r, 0});
  Append(out, layout.pixels);
  return out;
}

Bytes MakeBmp(const BmpLayout& layout) {
  const Bytes dib = MakeDib(layout);
  // The pixels are the last part of the DIB, so taking their size from the total gives their
  // start: with a 40-byte header and no masks or palette, 14 + 40 = 54.
  const uint32_t offset = static_cast<uint32_t>(14 + dib.size() - layout.pixels.size());
  Bytes out = {'B', 'M'};
  Put32(out, static_cast<uint32_t>(14 + dib.size()));
  Put32(out, 0);
  Put32(out, offset);
  Append(out, dib);
  return out;
}

Bytes MakeIconFile(uint16_t type, const std::vector<IconEntry>& entries) {
  Bytes out;
  Put16(out, 0);
  Put16(out, type);
  Put16(out, static_cast<uint32_t>(entries.size()));
  // The first image follows the 6-byte header and 16 bytes per entry, so two entries put it at 38.
  // Later offsets are a running sum, which is why the second loop must append the images in the
  // same order.
  uint32_t offset = static_cast<uint32_t>(6 + 16 * entries.size());
  for (const IconEntry& e : entries) {
    out.insert(out.end(), {0, 0, 0, 0});  // the size bytes are not what the decoder goes by
    Put16(out, e.word1);
    Put16(out, e.word2);
    Put32(out, static_cast<uint32_t>(e.image.size()));
    Put32(out, offset);
    offset += static_cast<uint32_t>(e.image.size());
  }
  for (const IconEntry& e : entries) Append(out, e.image);
  return out;
}

Bytes MakeIconImage(int32_t width, int32_t height, uint16_t bits) {
  BmpLayout layout;
  layout.width = width;
  // An icon's DIB height counts the colour rows and the mask rows together.
  layout.height = height * 2;
  layout.bits = bits;
  if (bits <= 8) layout.palette.assign(size_t{1} << bits, Rgb{0x10, 0x20, 0x30});
  // Rows round up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, hence 12 bytes, and
  // their mask row takes 4.
  const size_t colour_row = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
  const size_t mask_row = (static_cast<size_t>(width) + 31) / 32 * 4;
  const size_t rows = static_cast<size_t>(height < 0 ? -int64_t{height} : height);
  layout.pixels.assign((colour_row + mask_row) * rows, 0x5A);
  return MakeDib(layout);
}

// Each code is placed above the bits still waiting, and full bytes leave from the low end: 4, 1
// and 5 at three bits each give 4C 01. Up to 7 bits can be waiting in the 32-bit buffer, so a code
// may be at most 25 bits wide and must have no bits above its width.
Bytes PackCodes(std::initializer_list<std::pair<uint32_t, int>> codes) {
  Bytes out;
  uint32_t bits = 0;
  int count = 0;
  for (const auto& [code, width] : codes) {
    bits |= code << count;
    count += width;
    while (count >= 8) {
      out.push_back(static_cast<uint8_t>(bits));
      bits >>= 8;
      count -= 8;
    }
  }
  if (count > 0) out.push_back(static_cast<uint8_t>(bits));
  return out;
}

Bytes LzwLiterals(int min_code_size, const std::vector<uint16_t>& indices) {
  const uint32_t clear = 1u << min_code_size, end = clear + 1;
  Bytes out;
  uint64_t bits = 0;
  int count = 0;
  auto put = [&](uint32_t code, int width) {
    bits |= uint64_t{code} << count;
    count += width;
    while (count >= 8) {
      out.push_back(static_cast<uint8_t>(bits));
      bits >>= 8;
      count -= 8;
    }
  };
  int width = min_code_size + 1;
  uint32_t next = end + 1;
  bool first = true;
  put(clear, width);
  for (uint16_t index : indices) {
    // A clear before the table fills keeps every code within 12 bits.
    if (next >= 4095) {
      // The clear code itself still goes out at the old width, because the decoder resets its
      // width only after reading it.
      put(clear, width);
      width = min_code_size + 1;
      next = end + 1;
      first = true;
    }
    // The index is written before the width is tested. With min_code_size 8, `next` starts at 258
    // and reaches 512 at the 255th index, so the 256th is the first written in 10 bits.
    put(index, width);
    // The decoder adds a table entry for every code but the first after a clear, and
    // widens its codes when the table reaches the current width's limit.
    if (!first && ++next == (1u << width) && width < 12) ++width;
    first = false;
  }
  put(end, width);
  if (count > 0) out.push_back(static_cast<uint8_t>(bits));
  return out;
}

namespace {

void PutSubBlocks(Bytes& out, const Bytes& data) {
  // 600 bytes become blocks of 255, 255 and 90. Empty data leaves just the zero terminator.
  for (size_t at = 0; at < data.size(); at += 255) {
    const size_t n = std::min<size_t>(255, data.size() - at);
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
  out.push_back(0);
}

// Finds the smallest n for which 2 << n holds all entries: 5 colours give n = 2, a table of 8.
int TableBits(size_t entries) {
  int n = 0;
  while ((size_t{2} << n) < entries) ++n;
  return n;
}

}  // namespace

GifBuilder::GifBuilder(uint16_t width, uint16_t height, const std::vector<Rgb>& palette, uint8_t background_index) {
  bytes_ = {'G', 'I', 'F', '8', '9', 'a'};
  Put16(bytes_, width);
  Put16(bytes_, height);
  if (palette.empty()) {
    bytes_.insert(bytes_.end(), {0, background_index, 0});
    return;
  }
  const int n = TableBits(palette.size());
  // The high bit announces the global table and the low three bits hold n, so a palette must not
  // exceed 256 entries. The loop below fills the table up to its declared size with black.
  bytes_.push_back(static_cast<uint8_t>(0x80 | n));
  bytes_.push_back(background_index);
  bytes_.push_back(0);
  for (size_t i = 0; i < (size_t{2} << n); ++i) {
    const Rgb c = i < palette.size() ? palette[i] : Rgb{};
    bytes_.insert(bytes_.end(), {c.r, c.g, c.b});
  }
}

// A negative transparent_index clears the transparency flag and stores 0. The block applies to the
// image that follows it, so call this before Image or RawImage.
GifBuilder& GifBuilder::Control(int disposal, uint16_t delay_cs, int transparent_index) {
  bytes_.insert(bytes_.end(), {0x21, 0xF9, 4});
  bytes_.push_back(static_cast<uint8_t>((disposal << 2) | (transparent_index >= 0 ? 1 : 0)));
  Put16(bytes_, delay_cs);
  bytes_.push_back(static_cast<uint8_t>(transparent_index >= 0 ? transparent_index : 0));
  bytes_.push_back(0);
  return *this;
}

GifBuilder& GifBuilder::RawImage(uint16_t left, uint16_t top, uint16_t width, uint16_t height, uint8_t min_code_size,
                                 const Bytes& lzw) {
  bytes_.push_back(0x2C);
  Put16(bytes_, left);
  Put16(bytes_, top);
  Put16(bytes_, width);
  Put16(bytes_, height);
  bytes_.push_back(0);
  bytes_.push_back(min_code_size);
  PutSubBlocks(bytes_, lzw);
  return *this;
}

GifBuilder& GifBuilder::Image(uint16_t left, uint16_t top, uint16_t width, uint16_t height,
                              const std::vector<uint8_t>& indices, bool interlaced) {
  const size_t at = bytes_.size();
  RawImage(left, top, width, height, 8, LzwLiterals(8, std::vector<uint16_t>(indices.begin(), indices.end())));
  // The flags byte lies 9 bytes into the block, after the separator and four 16-bit fields. Only
  // the flag is set here; the indices must already be in interlaced row order.
  if (interlaced) bytes_[at + 9] |= 0x40;
  return *this;
}

// Works on a copy, so the builder can be extended and finished again.
Bytes GifBuilder::Finish() const {
  Bytes out = bytes_;
  out.push_back(0x3B);
  return out;
}

Bytes MakePcx(const PcxLayout& layout) {
  Bytes out(128, 0);
  out[0] = 0x0A;
  out[1] = layout.version;
  out[2] = 1;
  out[3] = layout.bits;
  // PCX stores the last column and row, not the size: a width of 300 is written as 299, or 2B 01.
  // The first column and row stay 0.
  out[8] = static_cast<uint8_t>(layout.width - 1);
  out[9] = static_cast<uint8_t>((layout.width - 1) >> 8);
  out[10] = static_cast<uint8_t>(layout.height - 1);
  out[11] = static_cast<uint8_t>((layout.height - 1) >> 8);
  out[65] = layout.planes;
  out[66] = static_cast<uint8_t>(layout.row_bytes);
  out[67] = static_cast<uint8_t>(layout.row_bytes >> 8);
  Append(out, layout.data);
  if (layout.bits == 8 && layout.with_palette) {
    out.push_back(0x0C);
    for (size_t i = 0; i < 256; ++i) {
      const Rgb c = i < layout.palette.size() ? layout.palette[i] : Rgb{};
      out.insert(out.end(), {c.r, c.g, c.b});
    }
  }
  return out;
}

}  // namespace quorvane::test
