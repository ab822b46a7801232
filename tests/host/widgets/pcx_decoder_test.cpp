// PCX: run-length rows through the end palette, version 3 monochrome, and the faults.
#include <gtest/gtest.h>

#include <functional>

#include "tests/host/widgets/picture_fixtures.h"
#include "widgets/picture/picture_decoder.h"

namespace quorvane {
namespace {

using test::Bytes;
using test::MakePcx;
using test::PcxSpec;

constexpr Pixel kBlack = MakePixel(0, 0, 0), kWhite = MakePixel(255, 255, 255);
constexpr Pixel kRed = MakePixel(255, 0, 0), kGreen = MakePixel(0, 255, 0);

// 3 x 2 at 8 bits, rows of 4 bytes: one run of four red crosses into the second row.
PcxSpec EightBit() {
  // Palette entries 1 and 2 are red and green, so the expected pixels show which index was read.
  PcxSpec spec;
  spec.width = 3;
  spec.height = 2;
  spec.row_bytes = 4;
  // 0xC4 has its top two bits set, which marks a run; the low six bits give the count 4 and the
  // next byte the value 1. The rows become 1 2 1 1 and 1 1 2 0, and the fourth byte of each is
  // padding beyond the width of 3.
  spec.data = {0x01, 0x02, 0xC4, 0x01, 0x02, 0x00};  // 1 2 | 1 1 1 1 | 2 0
  spec.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}};
  return spec;
}

TEST(PcxDecoder, EightBitRunsThroughTheEndPalette) {
  const std::optional<DecodedPicture> picture = DecodePicture(MakePcx(EightBit()));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->kind, PictureKind::kPcx);
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 2);
  // The padding bytes must not appear here: six pixels, not eight.
  EXPECT_EQ(picture->frames[0].pixels, (std::vector<Pixel>{kRed, kGreen, kRed, kRed, kRed, kGreen}));
}

TEST(PcxDecoder, MonochromeVersion3) {
  PcxSpec spec;
  spec.version = 3;
  spec.bits = 1;
  spec.width = 10;
  spec.height = 2;
  spec.row_bytes = 2;
  // Both bytes of row 1 are below 0xC0, so they stand for themselves. Read from the high bit they
  // give 1010000001, a set bit being white, and the last six bits are padding.
  spec.data = {0b10100000, 0b01000000, 0xC2, 0x00};  // a run of two zero bytes for row 2
  const std::optional<DecodedPicture> picture = DecodePicture(MakePcx(spec));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->kind, PictureKind::kPcxMonochrome);
  const std::vector<Pixel> top = {kWhite, kBlack, kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite};
  const std::vector<Pixel> pixels = picture->frames[0].pixels;
  EXPECT_EQ(std::vector<Pixel>(pixels.begin(), pixels.begin() + 10), top);
  EXPECT_EQ(std::vector<Pixel>(pixels.begin() + 10, pixels.end()), std::vector<Pixel>(10, kBlack));
}

// Each case spoils the good file in one way. Without its last byte the data unpacks to 7 of the 8
// bytes needed, and a lone 0xC4 has no value to repeat. The palette marker sits 769 bytes from the
// end, ahead of 256 entries of three bytes.
TEST(PcxDecoder, DamagedFilesGiveNoPicture) {
  struct Case {
    const char* name;
    std::function<Bytes()> make;
  } const cases[] = {
      {"data ends a byte early", [] { PcxSpec s = EightBit(); s.data.pop_back(); return MakePcx(s); }},
      {"data ends inside a run", [] { PcxSpec s = EightBit(); s.data = {0x01, 0x02, 0xC4}; return MakePcx(s); }},
      {"no palette", [] { PcxSpec s = EightBit(); s.with_palette = false; return MakePcx(s); }},
      {"wrong palette marker", [] { Bytes b = MakePcx(EightBit()); b[b.size() - 769] = 0x0B; return b; }},
      {"three planes", [] { PcxSpec s = EightBit(); s.planes = 3; return MakePcx(s); }},
      {"rows shorter than the width", [] { PcxSpec s = EightBit(); s.row_bytes = 2; return MakePcx(s); }},
      {"right edge before the left", [] { Bytes b = MakePcx(EightBit()); b[4] = 9; return b; }},
      {"header cut short", [] { Bytes b = MakePcx(EightBit()); b.resize(100); return b; }},
  };
  // Each file is built only when its turn comes, and the case name tells which damage was wrongly
  // accepted.
  for (const auto& c : cases) EXPECT_FALSE(DecodePicture(c.make()).has_value()) << c.name;
}

}  // namespace
}  // namespace quorvane
