// GIF: LZW codes, interlacing, composing animation frames, clipping, damage and the caps.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "tests/host/picture/picture_fixtures.h"
#include "picture/gif_lzw.h"
#include "picture/picture_decoder.h"

namespace quorvane {
namespace {

using test::Bytes;
using test::GifBuilder;
using test::PackCodes;
using test::Rgb;

constexpr Pixel kRed = MakePixel(255, 0, 0), kGreen = MakePixel(0, 255, 0), kBlue = MakePixel(0, 0, 255);
const std::vector<Rgb> kColours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

std::vector<Pixel> FramePixels(const DecodedPicture& picture, size_t frame) { return picture.frames[frame].pixels; }

TEST(GifLzw, CodeOnePastTheTableAndCodeWidening) {
  // Min code size 2: clear 4, end 5. Code 6 arrives before it is defined (previous string
  // plus its own first index), then 7 likewise; adding 7 fills 3 bits, so end is 4 bits.
  const Bytes data = PackCodes({{4, 3}, {0, 3}, {6, 3}, {7, 3}, {5, 4}});
  uint16_t out[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  const LzwOutcome outcome = DecodeGifLzw(data, 2, out, std::size(out));
  EXPECT_TRUE(outcome.clean);
  EXPECT_EQ(outcome.written, 6u);
  EXPECT_EQ(std::vector<uint16_t>(out, out + 8), (std::vector<uint16_t>{0, 0, 0, 0, 0, 0, 9, 9}));
}

TEST(GifLzw, DamageStopsWithWhatWasDecoded) {
  struct Case {
    const char* name;
    Bytes data;
    size_t written;
  } const cases[] = {
      {"code past the table", PackCodes({{4, 3}, {1, 3}, {7, 3}}), 1},
      {"first code after a clear is a table code", PackCodes({{4, 3}, {6, 3}}), 0},
      {"data ends before the end code", PackCodes({{4, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 4}}), 4},
  };
  for (const Case& c : cases) {
    uint16_t out[8] = {};
    const LzwOutcome outcome = DecodeGifLzw(c.data, 2, out, std::size(out));
    EXPECT_FALSE(outcome.clean) << c.name;
    EXPECT_EQ(outcome.written, c.written) << c.name;
  }
}

TEST(GifLzw, StringsLongerThanTheOutputAreCut) {
  const Bytes data = PackCodes({{4, 3}, {0, 3}, {6, 3}, {7, 3}, {5, 4}});
  uint16_t out[4] = {};
  EXPECT_EQ(DecodeGifLzw(data, 2, out, std::size(out)).written, 4u);
}

TEST(GifDecoder, SingleImageThroughTheGlobalPalette) {
  const Bytes file = GifBuilder(3, 2, kColours).Image(0, 0, 3, 2, {0, 1, 2, 2, 1, 0}).Finish();
  const std::optional<DecodedPicture> picture = DecodePicture(file);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->kind, PictureKind::kGif);
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 2);
  ASSERT_EQ(picture->frames.size(), 1u);
  EXPECT_EQ(FramePixels(*picture, 0), (std::vector<Pixel>{kRed, kGreen, kBlue, kBlue, kGreen, kRed}));
}

TEST(GifDecoder, IndexEqualToThePaletteSizeLeavesTheBackground) {
  // A 4-entry table: index 3 is its last colour, index 4 is one past it.
  const Pixel background = MakePixel(255, 0, 0, 0);
  const std::optional<DecodedPicture> picture =
      DecodePicture(GifBuilder(3, 1, kColours, 0).Image(0, 0, 3, 1, {3, 4, 1}).Finish());
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(FramePixels(*picture, 0), (std::vector<Pixel>{MakePixel(255, 255, 255), background, kGreen}));
}

TEST(GifDecoder, LongImageNeedsWiderCodesAndClears) {
  // 5000 literal codes take the code width from 9 to 12 bits and need a clear on the way.
  std::vector<uint8_t> indices(5000);
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>(i % 3);
  const std::optional<DecodedPicture> picture = DecodePicture(GifBuilder(100, 50, kColours).Image(0, 0, 100, 50, indices).Finish());
  ASSERT_TRUE(picture.has_value());
  const Pixel expected[3] = {kRed, kGreen, kBlue};
  for (int y : {0, 49})
    for (int x : {0, 1, 2, 99}) EXPECT_EQ(picture->At(x, y), expected[(y * 100 + x) % 3]) << x << ", " << y;
}

TEST(GifDecoder, MinimumCodeSizesUpTo11) {
  // 2500 literal codes: from sizes 9 and 10 the codes widen up to 12 bits; size 11 starts
  // at 12 bits and needs a clear. Index 257 lies past the 4-entry table and leaves the
  // background; cut to a byte it would be entry 1, green.
  const Pixel background = MakePixel(255, 255, 255, 0);
  const Pixel colours[3] = {kRed, kGreen, kBlue};
  std::vector<uint16_t> indices(2500);
  std::vector<Pixel> expected(indices.size());
  for (size_t i = 0; i < indices.size(); ++i) {
    indices[i] = static_cast<uint16_t>(i % 7 == 6 ? 257 : i % 3);
    expected[i] = i % 7 == 6 ? background : colours[i % 3];
  }
  for (uint8_t size : {9, 10, 11}) {
    const Bytes file =
        GifBuilder(50, 50, kColours, 3).RawImage(0, 0, 50, 50, size, test::LzwLiterals(size, indices)).Finish();
    const std::optional<DecodedPicture> picture = DecodePicture(file);
    ASSERT_TRUE(picture.has_value()) << int{size};
    const std::vector<Pixel>& pixels = picture->frames[0].pixels;
    ASSERT_EQ(pixels.size(), expected.size());
    const size_t first_wrong =
        static_cast<size_t>(std::mismatch(pixels.begin(), pixels.end(), expected.begin()).first - pixels.begin());
    EXPECT_EQ(first_wrong, pixels.size()) << "minimum code size " << int{size};
  }
}

TEST(GifDecoder, ImageWithoutAnyColourTableUsesTheDefaultTable) {
  // 0 black, 1 white, every other index the grey of its own number; the screen, without
  // a table to take its background from, starts see-through black.
  const Pixel background = MakePixel(0, 0, 0, 0);
  const std::optional<DecodedPicture> picture =
      DecodePicture(GifBuilder(3, 2, {}).Image(0, 0, 2, 2, {0, 1, 2, 200}).Finish());
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(FramePixels(*picture, 0), (std::vector<Pixel>{MakePixel(0, 0, 0), MakePixel(255, 255, 255), background,
                                                          MakePixel(2, 2, 2), MakePixel(200, 200, 200), background}));
}

TEST(GifDecoder, InterlacedRowsLandInTheirPasses) {
  // Stored rows of an 11-row image go to rows 0 8 | 4 | 2 6 10 | 1 3 5 7 9.
  const uint8_t order[11] = {0, 8, 4, 2, 6, 10, 1, 3, 5, 7, 9};
  std::vector<Rgb> palette;
  for (int i = 0; i < 16; ++i) palette.push_back({static_cast<uint8_t>(i), 0, 0});
  const std::vector<uint8_t> stored(order, order + 11);  // each row holds its own row number
  const std::optional<DecodedPicture> picture =
      DecodePicture(GifBuilder(1, 11, palette).Image(0, 0, 1, 11, stored, true).Finish());
  ASSERT_TRUE(picture.has_value());
  for (int y = 0; y < 11; ++y) EXPECT_EQ(picture->At(0, y), MakePixel(static_cast<uint8_t>(y), 0, 0)) << y;
}

TEST(GifDecoder, FramesAreComposedWithTransparencyAndDisposal) {
  const Pixel background = MakePixel(255, 255, 255, 0);  // index 3, see-through
  const Bytes file = GifBuilder(2, 1, kColours, 3)
                         .Control(1, 10)
                         .Image(0, 0, 2, 1, {0, 1})       // red green; kept
                         .Control(2, 20, 3)
                         .Image(1, 0, 1, 1, {3})          // transparent; then back to background
                         .Control(3, 0)
                         .Image(0, 0, 1, 1, {2})          // blue; then back to the state before
                         .Image(1, 0, 1, 1, {1})          // green
                         .Finish();
  const std::optional<DecodedPicture> picture = DecodePicture(file);
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->frames.size(), 4u);
  EXPECT_EQ(FramePixels(*picture, 0), (std::vector<Pixel>{kRed, kGreen}));
  EXPECT_EQ(FramePixels(*picture, 1), (std::vector<Pixel>{kRed, kGreen}));
  EXPECT_EQ(FramePixels(*picture, 2), (std::vector<Pixel>{kBlue, background}));
  EXPECT_EQ(FramePixels(*picture, 3), (std::vector<Pixel>{kRed, kGreen}));
  EXPECT_EQ(picture->frames[0].delay_ms, 100);
  EXPECT_EQ(picture->frames[1].delay_ms, 200);
  EXPECT_EQ(picture->frames[3].delay_ms, 0);  // a control applies to the next image only
}

TEST(GifDecoder, ImagePastTheScreenIsClipped) {
  const Pixel background = MakePixel(255, 0, 0, 0);
  const std::optional<DecodedPicture> picture =
      DecodePicture(GifBuilder(2, 2, kColours).Image(1, 1, 2, 2, {2, 2, 2, 2}).Finish());
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(FramePixels(*picture, 0), (std::vector<Pixel>{background, background, background, kBlue}));
}

TEST(GifDecoder, DamageAfterAnImageKeepsTheImagesBefore) {
  GifBuilder gif(2, 1, kColours);
  gif.Image(0, 0, 2, 1, {0, 1});
  const size_t first_end = gif.bytes().size();
  gif.Image(0, 0, 2, 1, {2, 2});
  const Bytes whole = gif.Finish();
  for (size_t cut = first_end; cut + 1 < whole.size(); ++cut) {  // the trailer alone may go
    const std::optional<DecodedPicture> picture = DecodePicture(Bytes(whole.begin(), whole.begin() + cut));
    ASSERT_TRUE(picture.has_value()) << cut;
    EXPECT_EQ(picture->frames.size(), 1u) << cut;
  }
}

TEST(GifDecoder, FilesWithoutADrawableImageGiveNothing) {
  const Bytes image = GifBuilder(2, 1, kColours).Image(0, 0, 2, 1, {0, 1}).Finish();
  ASSERT_TRUE(DecodePicture(image).has_value());
  Bytes no_palette = image;
  no_palette[10] &= 0x7F;  // the global table's bytes now read as an unknown block
  Bytes cut_in_image(image.begin(), image.end() - 3);
  Bytes zero_screen = image;
  zero_screen[6] = zero_screen[7] = 0;
  Bytes code_size_12 = image;
  code_size_12[13 + 12 + 10] = 12;  // after the screen, the table and the image descriptor
  const Bytes no_image = GifBuilder(2, 1, kColours).Finish();
  for (const Bytes& file : {no_palette, cut_in_image, zero_screen, code_size_12, no_image})
    EXPECT_FALSE(DecodePicture(file).has_value());
}

TEST(GifDecoder, HugeImagesOverATinyScreenShareThePixelCap) {
  // Each 4096 x 4096 image is the whole cap by itself: the second one is not decoded.
  const Bytes empty_data = PackCodes({{256, 9}, {257, 9}});
  const Bytes file =
      GifBuilder(1, 1, kColours).RawImage(0, 0, 4096, 4096, 8, empty_data).RawImage(0, 0, 4096, 4096, 8, empty_data).Finish();
  const std::optional<DecodedPicture> picture = DecodePicture(file);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->frames.size(), 1u);
}

}  // namespace
}  // namespace quorvane
