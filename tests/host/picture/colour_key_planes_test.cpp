#include "picture/colour_key_planes.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

constexpr Pixel kKey = MakePixel(0x58, 0x30, 0xE0, 0x00);
constexpr Pixel kOther = MakePixel(0x58, 0x30, 0xE1);

// 17 pixels wide (two 16-bit words per mask row), key pixels at the ends of bytes and words.
// The key's own top byte does not take part either: a key passed with an opaque alpha
// keys the same pixels.
TEST(ColourKeyPlanes, KeyPixelsAreOneBitsMostSignificantFirstInWordPaddedRowsAndBlackPixels) {
  const int32_t width = 17, height = 2;
  std::vector<Pixel> pixels(static_cast<size_t>(width) * height, kOther);
  for (int x : {0, 7, 8, 16}) pixels[x] = kKey;
  pixels[width + 3] = kKey | 0xFF000000u;  // an opaque alpha byte does not hide the key colour

  for (const Pixel key : {kKey, kKey | 0xFF000000u}) {
    const ColourKeyPlanes planes = MakeColourKeyPlanes(pixels, width, height, key);

    EXPECT_EQ(MaskRowBytes(width), 4u);
    EXPECT_EQ(planes.mask, (std::vector<uint8_t>{0x81, 0x80, 0x80, 0x00, 0x10, 0x00, 0x00, 0x00})) << std::hex << key;
    ASSERT_EQ(planes.pixels.size(), pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
      const bool keyed = (pixels[i] & 0x00FFFFFFu) == (kKey & 0x00FFFFFFu);
      EXPECT_EQ(planes.pixels[i], keyed ? 0u : kOther) << std::hex << key << " " << std::dec << i;
    }
  }
}

TEST(ColourKeyPlanes, SizesThatDoNotMatchThePixelsGiveEmptyPlanes) {
  const std::vector<Pixel> pixels(6, kKey);
  for (auto [w, h] : {std::pair{4, 2}, std::pair{0, 6}, std::pair{-2, -3}}) {
    const ColourKeyPlanes planes = MakeColourKeyPlanes(pixels, w, h, kKey);
    EXPECT_TRUE(planes.mask.empty() && planes.pixels.empty()) << w << "x" << h;
  }
}

}  // namespace
}  // namespace quorvane
