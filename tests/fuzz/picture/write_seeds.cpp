// picture_fuzz_seeds DIR: writes small GIF, PCX, BMP, icon and four-component JPEG files,
// the kinds the tool's own media do not cover, as seeds beside the media files. They are
// the files the host tests build.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/host/picture/jpeg_fixtures.h"
#include "tests/host/picture/picture_fixtures.h"

namespace {

using namespace quorvane::test;

// The flush pushes buffered bytes out before the result is taken, so a failed write counts as well
// as a failed open; a stream that never opened stays in its failed state through both calls.
bool WriteSeed(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

// The raw frame has minimum code size 2, so 4 clears the table, 5 ends the data and 6 is the first
// free code. Codes 6 and 7 each arrive just before the decoder has defined them and repeat the
// previous string plus its first index: 0, then 0 0, then 0 0 0. Defining 7 fills the 3-bit codes,
// which is why the end code takes 4 bits. That makes six indices for a frame of four pixels.
Bytes AnimatedGif() {
  const std::vector<Rgb> colours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  return GifBuilder(4, 3, colours, 3)
      .Control(1, 10)
      .Image(0, 0, 4, 3, {0, 1, 2, 3, 3, 2, 1, 0, 0, 0, 1, 1})
      .Control(2, 20, 3)
      .Image(1, 1, 2, 2, {3, 2, 2, 3}, true)
      .Control(3, 5)
      .RawImage(0, 0, 2, 2, 2, PackCodes({{4, 3}, {0, 3}, {6, 3}, {7, 3}, {5, 4}}))
      .Finish();
}

// Minimum code size 11: every code is 12 bits wide from the start.
Bytes WideCodeGif() {
  std::vector<uint16_t> indices(64);
  // The indices run 0, 1, 2, 3, 257, 1, 2, 3, 0, 257 and so on. 257 is past the four colours and
  // does not fit a byte: cut to eight bits it would become 1, a valid colour.
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint16_t>(i % 5 == 4 ? 257 : i % 4);
  const std::vector<Rgb> colours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  return GifBuilder(8, 8, colours).RawImage(0, 0, 8, 8, 11, LzwLiterals(11, indices)).Finish();
}

Bytes NoColourTableGif() { return GifBuilder(2, 2, {}).Image(0, 0, 2, 2, {0, 1, 2, 200}).Finish(); }

Bytes EightBitPcx() {
  PcxLayout layout;
  layout.width = 3;
  layout.height = 2;
  layout.row_bytes = 4;
  // 0xC4 is a run of four, so the bytes unpack to 1 2 1 1 and 1 1 2 0. The run crosses from the
  // first row into the second, and the fourth byte of each row is padding beyond the width of 3.
  layout.data = {0x01, 0x02, 0xC4, 0x01, 0x02, 0x00};
  layout.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}};
  return MakePcx(layout);
}

Bytes MonochromePcx() {
  PcxLayout layout;
  layout.version = 3;
  layout.bits = 1;
  layout.width = 10;
  layout.height = 2;
  layout.row_bytes = 2;
  // Ten pixels take two bytes a row. The first two bytes are literals, as their top two bits are
  // not both set, and light pixels 0, 2 and 9; 0xC2 0x00 is a run of two zero bytes, a blank
  // second row.
  layout.data = {0b10100000, 0b01000000, 0xC2, 0x00};
  return MakePcx(layout);
}

Bytes FourBitBmp() {
  // The negative height stores the top row first. Three 4-bit indices fill a byte and a half,
  // padded to four bytes: 0 1 2, then 2 1 0.
  BmpLayout layout{3, -2, 4, 0, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, 3, {}, {0x01, 0x20, 0, 0, 0x21, 0x00, 0, 0}};
  return MakeBmp(layout);
}

Bytes BitFieldBmp() {
  Bytes masks;
  Put32(masks, 0xF800);
  Put32(masks, 0x07E0);
  Put32(masks, 0x001F);
  // Pixels are little-endian words, so 0x00 0xF8 is 0xF800, the whole first mask; the next two
  // fill the second and third masks, and 0xFFFF fills all three.
  BmpLayout layout{2, 2, 16, 3, {}, 0, masks, {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF}};
  return MakeBmp(layout);
}

Bytes Os2HeaderBmp() {
  BmpLayout layout{3, 2, 8, 0, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, 3, {}, {0, 1, 2, 0, 2, 1, 0, 0}, 64};
  return MakeBmp(layout);
}

// Inks of the inverted kind that Adobe's marker announces (and YCCK implies).
const std::vector<StoredInks> kInvertedInks = {{255, 0, 0, 255}, {200, 100, 50, 255}};

Bytes TwoImageIcon() { return MakeIconFile(1, {{MakeIconImage(8, 8, 1)}, {MakeIconImage(16, 16, 8)}}); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: picture_fuzz_seeds DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  const struct {
    const char* name;
    Bytes bytes;
  } seeds[] = {
      {"animated.gif", AnimatedGif()},
      {"wide_codes.gif", WideCodeGif()},
      {"no_colour_table.gif", NoColourTableGif()},
      {"eight_bit.pcx", EightBitPcx()},
      {"monochrome.pcx", MonochromePcx()},
      {"four_bit.bmp", FourBitBmp()},
      {"bit_fields.bmp", BitFieldBmp()},
      {"os2_header.bmp", Os2HeaderBmp()},
      {"two_images.ico", TwoImageIcon()},
      {"cmyk_adobe.jpg", EncodeInkJpeg(kInvertedInks, InkLayout::kCmyk, true)},
      {"cmyk_plain.jpg", EncodeInkJpeg({{0, 255, 255, 0}, {55, 155, 205, 0}}, InkLayout::kCmyk, false)},
      {"ycck.jpg", EncodeInkJpeg(kInvertedInks, InkLayout::kYcck, true)},
  };
  bool ok = true;
  // WriteSeed stands before the && so that it still runs after an earlier failure: one bad file
  // does not keep the others from being written.
  for (const auto& seed : seeds) ok = WriteSeed(dir + "/" + seed.name, seed.bytes) && ok;
  if (!ok) std::fprintf(stderr, "picture_fuzz_seeds: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
