// The tool's own media files, as the host build renders them, through the real decoders:
// kind and size of every picture, icon and pointer, the decoded pixels against the
// drawings they were written from (libjpeg for W1), and damaged copies that must not
// crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/host/picture/picture_fixtures.h"
#include "tools/media/arena_photo.h"
#include "tools/media/background_picture.h"
#include "tools/media/button_bars.h"
#include "tools/media/canvas.h"
#include "picture/picture_decoder.h"

namespace quorvane {
namespace {

using test::Bytes;

Bytes ReadMedia(const std::string& name) {
  std::ifstream in(std::string(QUORVANE_MEDIA_DIR) + "/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct MediaCase {
  const char* name;
  PictureKind kind;
  int32_t width, height;
  int hotspot_x = -1, hotspot_y = -1;  // cursors
};

const MediaCase kMedia[] = {
    {"w1_background.jpg", PictureKind::kJpeg, 1024, 649},
    {"i1_icon.ico", PictureKind::kIcon, 64, 64},
    {"p_photo.bmp", PictureKind::kBmp, 310, 269},
    {"b_in.bmp", PictureKind::kBmp, 204, 40},
    {"b_disabled.bmp", PictureKind::kBmp, 204, 40},
    {"b_yellow.bmp", PictureKind::kBmp, 204, 40},
    {"b_red.bmp", PictureKind::kBmp, 204, 40},
    {"b_sky.bmp", PictureKind::kBmp, 204, 40},
    {"b_violet.bmp", PictureKind::kBmp, 204, 40},
    {"b_green.bmp", PictureKind::kBmp, 204, 40},
    {"b_pink.bmp", PictureKind::kBmp, 203, 43},
    {"c1_arrow.cur", PictureKind::kCursor, 32, 32, 9, 5},
    {"c2_hand.cur", PictureKind::kCursor, 32, 32, 12, 4},
    {"c3_ibeam.cur", PictureKind::kCursor, 32, 32, 15, 14},
    {"c4_no.cur", PictureKind::kCursor, 32, 32, 9, 8},
    {"c5_pointer.cur", PictureKind::kCursor, 32, 32, 11, 7},
    {"hand_mono.cur", PictureKind::kCursor, 32, 32, 6, 1},
};

TEST(MediaPictures, EveryFileDecodesToItsKindAndSize) {
  for (const MediaCase& c : kMedia) {
    const Bytes bytes = ReadMedia(c.name);
    ASSERT_FALSE(bytes.empty()) << c.name;
    const std::optional<DecodedPicture> picture = DecodePicture(bytes);
    ASSERT_TRUE(picture.has_value()) << c.name;
    EXPECT_EQ(picture->kind, c.kind) << c.name;
    EXPECT_EQ(picture->width, c.width) << c.name;
    EXPECT_EQ(picture->height, c.height) << c.name;
    if (c.kind == PictureKind::kIcon || c.kind == PictureKind::kCursor) {
      EXPECT_TRUE(picture->frames.empty()) << c.name;
      ASSERT_GE(picture->icon_resource.size(), 4u) << c.name;
    } else {
      ASSERT_EQ(picture->frames.size(), 1u) << c.name;
      EXPECT_EQ(picture->frames[0].pixels.size(), static_cast<size_t>(c.width) * c.height) << c.name;
    }
    if (c.hotspot_x >= 0) {
      const Bytes& r = picture->icon_resource;
      EXPECT_EQ(r[0] | (r[1] << 8), c.hotspot_x) << c.name;
      EXPECT_EQ(r[2] | (r[3] << 8), c.hotspot_y) << c.name;
    }
  }
}

Pixel CanvasPixel(const media::Canvas& canvas, int x, int y) {
  const media::Rgba& p = canvas.At(x, y);
  return MakePixel(media::Channel8(p.r), media::Channel8(p.g), media::Channel8(p.b));
}

// The BMP writer stores rows bottom-up with padding (24 bits) or a fourth byte (32 bits).
TEST(MediaPictures, BitmapsMatchTheirDrawings) {
  struct Case {
    const char* name;
    media::Canvas drawing;
  } const cases[] = {
      {"p_photo.bmp", media::DrawArenaPhoto()},
      {"b_pink.bmp", media::DrawButtonBar(media::BarLook::kPink, media::kPinkBarWidth, media::kPinkBarHeight,
                                          media::kKeyOut)},
  };
  for (const Case& c : cases) {
    const std::optional<DecodedPicture> picture = DecodePicture(ReadMedia(c.name));
    ASSERT_TRUE(picture.has_value()) << c.name;
    int mismatches = 0;
    for (int y = 0; y < c.drawing.Height(); ++y)
      for (int x = 0; x < c.drawing.Width(); ++x) mismatches += picture->At(x, y) != CanvasPixel(c.drawing, x, y);
    EXPECT_EQ(mismatches, 0) << c.name;
  }
}

// JPEG is lossy: libjpeg's pixels stay close to the drawing on average, which a swapped
// channel or a flipped picture would not (the gradient runs from violet-pink to yellow).
TEST(MediaPictures, BackgroundJpegMatchesItsDrawing) {
  const std::optional<DecodedPicture> picture = DecodePicture(ReadMedia("w1_background.jpg"));
  ASSERT_TRUE(picture.has_value());
  const media::Canvas drawing = media::DrawBackgroundPicture();
  ASSERT_EQ(picture->width, drawing.Width());
  ASSERT_EQ(picture->height, drawing.Height());
  uint64_t total = 0;
  for (int y = 0; y < drawing.Height(); ++y)
    for (int x = 0; x < drawing.Width(); ++x) {
      const Pixel a = picture->At(x, y), b = CanvasPixel(drawing, x, y);
      EXPECT_EQ(a >> 24, 0xFFu);
      for (int shift : {0, 8, 16}) total += static_cast<uint64_t>(std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    }
  const double mean = static_cast<double>(total) / (3.0 * drawing.Width() * drawing.Height());
  EXPECT_LT(mean, 4.0);
}

void ExpectWhole(const std::optional<DecodedPicture>& picture, const char* name) {
  if (!picture) return;
  EXPECT_GT(picture->width, 0) << name;
  EXPECT_GT(picture->height, 0) << name;
  for (const PictureFrame& frame : picture->frames)
    EXPECT_EQ(frame.pixels.size(), static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height)) << name;
}

// Cut and flipped copies of every file: whatever comes out must be whole, and the
// sanitizers watch every read.
TEST(MediaPictures, DamagedCopiesNeverBreakTheDecoder) {
  for (const MediaCase& c : kMedia) {
    const Bytes bytes = ReadMedia(c.name);
    for (size_t cut : {size_t{6}, size_t{14}, size_t{22}, size_t{60}, bytes.size() / 2, bytes.size() - 1}) {
      ExpectWhole(DecodePicture(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut))), c.name);
    }
    // Flipped bits all over the headers, a few further in.
    uint32_t seed = 12345;
    for (int i = 0; i < 40; ++i) {
      seed = seed * 1103515245u + 12345u;
      Bytes damaged = bytes;
      const size_t at = i < 30 ? (seed >> 8) % std::min<size_t>(bytes.size(), 200) : (seed >> 8) % bytes.size();
      damaged[at] ^= static_cast<uint8_t>(1u << (seed >> 28 & 7));
      ExpectWhole(DecodePicture(damaged), c.name);
    }
  }
}

}  // namespace
}  // namespace quorvane
