// JPEG through the real libjpeg: greyscale, the four-component ink layouts and files that
// end early. Small files are encoded with libjpeg itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/host/picture/jpeg_fixtures.h"
#include "tests/host/picture/picture_fixtures.h"
#include "picture/picture_decoder.h"

namespace quorvane {
namespace {

using test::Bytes;
using test::EncodeGreyJpeg;
using test::InkLayout;
using test::StoredInks;

Bytes ReadBackground() {
  std::ifstream in(std::string(QUORVANE_MEDIA_DIR) + "/w1_background.jpg", std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(JpegDecoder, GreyscaleBecomesGreyPixels) {
  const std::optional<DecodedPicture> picture = DecodePicture(EncodeGreyJpeg(16, 8));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->kind, PictureKind::kJpeg);
  EXPECT_EQ(picture->width, 16);
  EXPECT_EQ(picture->height, 8);
  for (int x = 0; x < 16; ++x) {
    const Pixel p = picture->At(x, 7);
    const int grey = static_cast<int>(p & 0xFF);
    EXPECT_NEAR(grey, x * 16, 3) << x;
    EXPECT_EQ(p, MakePixel(static_cast<uint8_t>(grey), static_cast<uint8_t>(grey), static_cast<uint8_t>(grey))) << x;
  }
}

// The largest difference between two pixels' colour channels; alpha must be equal.
int ChannelDistance(Pixel a, Pixel b) {
  if ((a >> 24) != (b >> 24)) return 256;
  int most = 0;
  for (int shift : {0, 8, 16}) {
    const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    most = std::max(most, std::abs(difference));
  }
  return most;
}

struct InkCase {
  const char* name;
  InkLayout layout;
  bool adobe_marker;
  std::vector<StoredInks> blocks;
  std::vector<Pixel> expected;  // the middle of each block
};

// With Adobe's marker the stored values are inverted inks: R = C * K / 255 and so on.
// Without it they are plain inks: R = (255 - C) * (255 - K) / 255.
TEST(JpegDecoder, FourComponentInksBecomeColours) {
  const std::vector<StoredInks> inverted = {
      {255, 0, 0, 255}, {200, 100, 50, 255}, {255, 128, 0, 128}, {90, 90, 90, 0}};
  const std::vector<Pixel> from_inverted = {MakePixel(255, 0, 0), MakePixel(200, 100, 50), MakePixel(128, 64, 0),
                                            MakePixel(0, 0, 0)};
  const InkCase cases[] = {
      {"CMYK with Adobe's marker", InkLayout::kCmyk, true, inverted, from_inverted},
      {"YCCK (always with Adobe's marker)", InkLayout::kYcck, true, inverted, from_inverted},
      {"CMYK without the marker",
       InkLayout::kCmyk,
       false,
       {{0, 255, 255, 0}, {55, 155, 205, 0}, {0, 127, 255, 127}, {90, 90, 90, 255}},
       {MakePixel(255, 0, 0), MakePixel(200, 100, 50), MakePixel(128, 64, 0), MakePixel(0, 0, 0)}},
  };
  for (const InkCase& c : cases) {
    const std::optional<DecodedPicture> picture =
        DecodePicture(test::EncodeInkJpeg(c.blocks, c.layout, c.adobe_marker));
    ASSERT_TRUE(picture.has_value()) << c.name;
    EXPECT_EQ(picture->kind, PictureKind::kJpeg) << c.name;
    ASSERT_EQ(picture->width, static_cast<int32_t>(16 * c.blocks.size())) << c.name;
    for (size_t i = 0; i < c.blocks.size(); ++i) {
      const Pixel got = picture->At(static_cast<int32_t>(16 * i + 8), 8);
      EXPECT_LE(ChannelDistance(got, c.expected[i]), 2) << c.name << ", block " << i << ": " << std::hex << got;
    }
  }
}

// libjpeg would fill what is missing with grey; a file cut anywhere, even just its end
// marker, counts as damaged instead.
TEST(JpegDecoder, FileThatEndsEarlyGivesNothing) {
  const Bytes whole = ReadBackground();
  ASSERT_TRUE(DecodePicture(whole).has_value());
  for (size_t keep : {size_t{300}, whole.size() / 2, whole.size() - 2, whole.size() - 1})
    EXPECT_FALSE(DecodePicture(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep))).has_value())
        << keep;
}

}  // namespace
}  // namespace quorvane
