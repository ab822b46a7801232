// Small picture files built byte by byte, so each test shows exactly the bytes it feeds
// the decoder.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace quorvane::test {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& out, uint32_t value);
void Put32(Bytes& out, uint32_t value);
void Append(Bytes& out, const Bytes& more);

// An RGB triple as files store colour tables.
struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

// A BMP file: 14-byte file header, info header, `extra` (bit-field masks), the colour
// table (B, G, R, 0 each) and `pixels` as given (already padded rows). The info header
// is BITMAPINFOHEADER's 40 bytes, zero-filled up to `header_size` when that is longer.
struct BmpLayout {
  int32_t width = 1, height = 1;  // negative height: rows top to bottom
  uint16_t bits = 24;
  uint32_t compression = 0;
  std::vector<Rgb> palette;
  uint32_t colours_used = 0;
  Bytes extra;
  Bytes pixels;
  uint32_t header_size = 40;  // 64: the OS/2 2.x info header
};
Bytes MakeBmp(const BmpLayout& layout);
// The DIB alone (info header, extra, colour table, pixels), as icon images hold it.
Bytes MakeDib(const BmpLayout& layout);

// An icon (type 1) or cursor (type 2) file whose entries point at the given images in
// order; `hotspots` fill the two words of each entry.
struct IconEntry {
  Bytes image;
  uint16_t word1 = 0, word2 = 0;
};
Bytes MakeIconFile(uint16_t type, const std::vector<IconEntry>& entries);
// A bottom-up 32-bit icon image of w x h pixels (all one colour) with its mask.
Bytes MakeIconImage(int32_t width, int32_t height, uint16_t bits = 32);

// LZW data as GIF stores it: a clear code, every index as a literal code (the code
// width grows as the decoder's table does), the end code. Valid, never compressed.
// Indices must lie below 2^min_code_size.
Bytes LzwLiterals(int min_code_size, const std::vector<uint16_t>& indices);
// Codes of the given widths packed least significant bit first.
Bytes PackCodes(std::initializer_list<std::pair<uint32_t, int>> codes);

class GifBuilder {
 public:
  // "GIF89a", the logical screen and a global colour table (2, 4, ... 256 entries; none
  // when `palette` is empty).
  GifBuilder(uint16_t width, uint16_t height, const std::vector<Rgb>& palette, uint8_t background_index = 0);
  GifBuilder& Control(int disposal, uint16_t delay_cs, int transparent_index = -1);
  GifBuilder& Image(uint16_t left, uint16_t top, uint16_t width, uint16_t height, const std::vector<uint8_t>& indices,
                    bool interlaced = false);
  // An image with already coded data (sub-blocks are made here).
  GifBuilder& RawImage(uint16_t left, uint16_t top, uint16_t width, uint16_t height, uint8_t min_code_size,
                       const Bytes& lzw);
  Bytes Finish() const;  // with the trailer
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

// A PCX file: 128-byte header, `data` as given (already run-length coded), then for
// 8 bits the 0x0C marker and a 256-entry palette built from `palette`.
struct PcxLayout {
  uint8_t version = 5;
  uint8_t bits = 8;
  uint16_t width = 1, height = 1;
  uint16_t row_bytes = 2;
  uint8_t planes = 1;
  Bytes data;
  std::vector<Rgb> palette;  // first entries; the rest are black
  bool with_palette = true;
};
Bytes MakePcx(const PcxLayout& layout);

}  // namespace quorvane::test
