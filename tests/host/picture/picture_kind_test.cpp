// The first bytes decide the kind; anything else, or fewer than 6 bytes, is no picture.
#include <gtest/gtest.h>

#include "tests/host/picture/picture_fixtures.h"
#include "picture/picture_decoder.h"
#include "picture/picture_kind.h"

namespace quorvane {
namespace {

using test::Bytes;

// `start` is the entire input of a row, held in a vector so that a row can be shorter than a full
// signature, or empty. `name` labels a failure.
struct KindCase {
  const char* name;
  Bytes start;
  PictureKind kind;
};

// Neighbouring rows differ in few bytes, so a failure points at the byte that was misjudged. For
// PCX the version and the bit depth are judged together: version 5 passes with 8 bits but not with
// 1, while version 3 with 1 bit is the monochrome kind.
TEST(PictureKind, FirstBytesDecideTheKind) {
  // The icon count is a 16-bit value, low byte first, so the bytes 0, 1 mean 256 images. A check
  // of the low byte alone would take that file for an empty one.
  const KindCase cases[] = {
      {"jpeg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10}, PictureKind::kJpeg},
      {"bmp", {'B', 'M', 0, 0, 0, 0}, PictureKind::kBmp},
      {"icon", {0, 0, 1, 0, 1, 0}, PictureKind::kIcon},
      {"icon with a count over 255", {0, 0, 1, 0, 0, 1}, PictureKind::kIcon},
      {"cursor", {0, 0, 2, 0, 3, 0}, PictureKind::kCursor},
      {"icon without images", {0, 0, 1, 0, 0, 0}, PictureKind::kNone},
      {"cursor without images", {0, 0, 2, 0, 0, 0}, PictureKind::kNone},
      {"directory of type 3", {0, 0, 3, 0, 1, 0}, PictureKind::kNone},
      {"gif87a", {'G', 'I', 'F', '8', '7', 'a'}, PictureKind::kGif},
      {"gif89a", {'G', 'I', 'F', '8', '9', 'a'}, PictureKind::kGif},
      {"gif88a", {'G', 'I', 'F', '8', '8', 'a'}, PictureKind::kNone},
      {"pcx 8-bit version 5", {0x0A, 5, 1, 8, 0, 0}, PictureKind::kPcx},
      {"pcx 8-bit version 0", {0x0A, 0, 1, 8, 0, 0}, PictureKind::kPcx},
      {"pcx 8-bit version 6", {0x0A, 6, 1, 8, 0, 0}, PictureKind::kNone},
      {"pcx 8-bit not run-length", {0x0A, 5, 0, 8, 0, 0}, PictureKind::kNone},
      {"pcx 1-bit version 3", {0x0A, 3, 1, 1, 0, 0}, PictureKind::kPcxMonochrome},
      {"pcx 1-bit version 5", {0x0A, 5, 1, 1, 0, 0}, PictureKind::kNone},
      {"pcx 4-bit", {0x0A, 3, 1, 4, 0, 0}, PictureKind::kNone},
      {"png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A}, PictureKind::kNone},
      {"jpeg start, 5 bytes", {0xFF, 0xD8, 0xFF, 0xE0, 0}, PictureKind::kNone},
      {"bmp start, 2 bytes", {'B', 'M'}, PictureKind::kNone},
      {"empty", {}, PictureKind::kNone},
  };
  for (const KindCase& c : cases) {
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
    EXPECT_EQ(DetectPictureKind(c.start), c.kind) << c.name;
    // A signature alone is never a whole picture.
    EXPECT_FALSE(DecodePicture(c.start).has_value()) << c.name;
  }
}

}  // namespace
}  // namespace quorvane
