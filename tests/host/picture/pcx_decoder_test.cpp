// PCX: run-length rows through the end palette, version 3 monochrome, and the faults.
#include <gtest/gtest.h>

#include <functional>

#include "tests/host/picture/picture_fixtures.h"
#include "picture/picture_decoder.h"

namespace quorvane {
namespace {

using test::Bytes;
using test::MakePcx;
using test::PcxLayout;

constexpr Pixel kBlack = MakePixel(0, 0, 0), kWhite = MakePixel(255, 255, 255);
constexpr Pixel kRed = MakePixel(255, 0, 0), kGreen = MakePixel(0, 255, 0);

// 3 x 2 at 8 bits, rows of 4 bytes: one run of four red crosses into the second row.
PcxLayout EightBit() {
  PcxLayout layout;
  layout.width = 3;
  layout.height = 2;
  layout.row_bytes = 4;
  // A byte with its top two bits set is a run: 0xC4 holds the count 4 in its low six bits, and the
  // next byte is the value. Unpacked, the rows are 1 2 1 1 and 1 1 2 0; the fourth byte of each is
  // padding beyond the width of 3 and must not show up as a pixel.
  layout.data = {0x01, 0x02, 0xC4, 0x01, 0x02, 0x00};  // 1 2 | 1 1 1 1 | 2 0
  layout.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}};
  return layout;
}

TEST(PcxDecoder, EightBitRunsThroughTheEndPalette) {
  const std::optional<DecodedPicture> picture = DecodePicture(MakePcx(EightBit()));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->kind, PictureKind::kPcx);
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 2);
  // The run fills the last two places of row one, padding included, and the first two of row two,
  // so a decoder that ended runs at the row's end would get the second row wrong.
  EXPECT_EQ(picture->frames[0].pixels, (std::vector<Pixel>{kRed, kGreen, kRed, kRed, kRed, kGreen}));
}

// The boundary of the row-length check: rows exactly as long as the width are enough
// (one byte less is in the damaged cases).
TEST(PcxDecoder, RowsExactlyAsLongAsTheWidth) {
  PcxLayout layout;
  layout.width = 4;
  layout.height = 2;
  layout.row_bytes = 4;
  // With no padding, 0xC3 starts exactly at the second row and gives 2 2 2, leaving the last 1 as
  // a literal. Index 0 in the first row checks that the palette's first entry is used as well.
  layout.data = {0x01, 0x02, 0x00, 0x01, 0xC3, 0x02, 0x01};  // 1 2 0 1 | 2 2 2 1
  layout.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}};
  const std::optional<DecodedPicture> picture = DecodePicture(MakePcx(layout));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->frames[0].pixels, (std::vector<Pixel>{kRed, kGreen, kBlack, kRed, kGreen, kGreen, kGreen, kRed}));
}

TEST(PcxDecoder, MonochromeVersion3) {
  PcxLayout layout;
  layout.version = 3;
  layout.bits = 1;
  layout.width = 10;
  layout.height = 2;
  layout.row_bytes = 2;
  // The highest bit is the leftmost pixel and a set bit is white. Ten pixels take all of the first
  // byte and the top two bits of the second, so 01 at its top makes column 9 white; the other six
  // bits are unused.
  layout.data = {0b10100000, 0b01000000, 0xC2, 0x00};  // a run of two zero bytes for row 2
  const std::optional<DecodedPicture> picture = DecodePicture(MakePcx(layout));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->kind, PictureKind::kPcxMonochrome);
  const std::vector<Pixel> top = {kWhite, kBlack, kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite};
  const std::vector<Pixel> pixels = picture->frames[0].pixels;
  EXPECT_EQ(std::vector<Pixel>(pixels.begin(), pixels.begin() + 10), top);
  EXPECT_EQ(std::vector<Pixel>(pixels.begin() + 10, pixels.end()), std::vector<Pixel>(10, kBlack));
}

TEST(PcxDecoder, DamagedFilesGiveNoPicture) {
  // Each case changes one thing in the layout that decodes correctly above, so a refusal comes
  // from that change alone. The byte dropped in the first case is mere padding of the last row,
  // yet the file still counts as damaged. In the second, the count 4 has no value after it. The
  // palette marker sits 769 bytes from the end, ahead of 256 entries of 3 bytes, and a cut to 100
  // bytes falls inside the 128-byte header.
  struct Case {
    const char* name;
    std::function<Bytes()> make;
  } const cases[] = {
      {"data ends a byte early", [] { PcxLayout s = EightBit(); s.data.pop_back(); return MakePcx(s); }},
      {"data ends inside a run", [] { PcxLayout s = EightBit(); s.data = {0x01, 0x02, 0xC4}; return MakePcx(s); }},
      {"no palette", [] { PcxLayout s = EightBit(); s.with_palette = false; return MakePcx(s); }},
      {"wrong palette marker", [] { Bytes b = MakePcx(EightBit()); b[b.size() - 769] = 0x0B; return b; }},
      {"three planes", [] { PcxLayout s = EightBit(); s.planes = 3; return MakePcx(s); }},
      {"rows shorter than the width", [] { PcxLayout s = EightBit(); s.row_bytes = 2; return MakePcx(s); }},
      {"right edge before the left", [] { Bytes b = MakePcx(EightBit()); b[4] = 9; return b; }},
      {"header cut short", [] { Bytes b = MakePcx(EightBit()); b.resize(100); return b; }},
  };
  for (const auto& c : cases) EXPECT_FALSE(DecodePicture(c.make()).has_value()) << c.name;
}

}  // namespace
}  // namespace quorvane
