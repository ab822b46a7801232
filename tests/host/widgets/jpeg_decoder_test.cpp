// JPEG through the real libjpeg: greyscale and colour layouts, files that end early, and
// layouts the components do not show. Small files are encoded here with libjpeg itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <jpeglib.h>

#include "tests/host/widgets/picture_fixtures.h"
#include "widgets/picture/picture_decoder.h"

namespace quorvane {
namespace {

using test::Bytes;

// A width x height JPEG of `components` channels (1 greyscale, 4 CMYK) at quality 100;
// channel c of pixel x is x * 16 + c * 8 on every row.
Bytes EncodeJpeg(int width, int height, int components) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * components);
  for (int x = 0; x < width; ++x)
    for (int c = 0; c < components; ++c) row[static_cast<size_t>(x * components + c)] = static_cast<JSAMPLE>(x * 16 + c * 8);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

Bytes ReadBackground() {
  std::ifstream in(std::string(QUORVANE_MEDIA_DIR) + "/w1_background.jpg", std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(JpegDecoder, GreyscaleBecomesGreyPixels) {
  const std::optional<DecodedPicture> picture = DecodePicture(EncodeJpeg(16, 8, 1));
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

TEST(JpegDecoder, CmykIsNotShown) {
  const Bytes cmyk = EncodeJpeg(16, 8, 4);
  ASSERT_EQ(DetectPictureKind(cmyk), PictureKind::kJpeg);
  EXPECT_FALSE(DecodePicture(cmyk).has_value());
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
