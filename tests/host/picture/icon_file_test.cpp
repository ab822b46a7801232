// Icon and cursor directories: which image is chosen, which entries are passed over, and
// the bytes handed on for the icon handle.
#include <gtest/gtest.h>

#include "tests/host/picture/picture_fixtures.h"
#include "picture/icon_file.h"
#include "picture/picture_decoder.h"

namespace quorvane {
namespace {

using test::Bytes;
using test::IconEntry;
using test::MakeIconFile;
using test::MakeIconImage;

constexpr uint16_t kIcon = 1, kCursor = 2;

struct ChoiceCase {
  const char* name;
  std::vector<IconEntry> entries;
  size_t chosen;  // entry index
};

TEST(IconFile, ChoosesTheLargestThenTheDeepestThenTheFirst) {
  const Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0};
  Bytes short_image = MakeIconImage(48, 48);
  short_image.pop_back();  // the mask's last byte is missing
  Bytes os2_image = MakeIconImage(48, 48);
  os2_image[0] = 64;  // the OS/2 2.x info header: 24 more bytes after the first 40
  os2_image.insert(os2_image.begin() + 40, 24, 0);
  const ChoiceCase cases[] = {
      {"largest last", {{MakeIconImage(16, 16)}, {MakeIconImage(32, 32)}}, 1},
      {"largest first", {{MakeIconImage(32, 32)}, {MakeIconImage(16, 16)}}, 0},
      {"same size, deeper wins", {{MakeIconImage(32, 32, 8)}, {MakeIconImage(32, 32, 32)}}, 1},
      {"same size and depth, first wins", {{MakeIconImage(32, 32)}, {MakeIconImage(32, 32)}}, 0},
      {"area, not width", {{MakeIconImage(40, 10)}, {MakeIconImage(24, 24)}}, 1},
      {"a PNG image is passed over", {{MakeIconImage(16, 16)}, {png}}, 0},
      {"an image without its whole mask is passed over", {{MakeIconImage(16, 16)}, {short_image}}, 0},
      {"an image with the OS/2 2.x header is passed over", {{MakeIconImage(16, 16)}, {os2_image}}, 0},
      {"a top-down image is passed over", {{MakeIconImage(16, -16)}, {MakeIconImage(8, 8)}}, 1},
      {"a 1-bit image with its colour table", {{MakeIconImage(32, 32, 1)}}, 0},
  };
  for (const ChoiceCase& c : cases) {
    const std::optional<IconImageChoice> choice = ChooseIconImage(MakeIconFile(kIcon, c.entries));
    ASSERT_TRUE(choice.has_value()) << c.name;
    EXPECT_EQ(choice->entry_index, c.chosen) << c.name;
  }
}

TEST(IconFile, EntryOutsideTheFileIsPassedOver) {
  Bytes file = MakeIconFile(kIcon, {{MakeIconImage(16, 16)}, {MakeIconImage(32, 32)}});
  // The second entry's offset (bytes 34..37) moved so that offset + size wraps in 32 bits.
  file[34] = 0xF0;
  file[35] = 0xFF;
  file[36] = 0xFF;
  file[37] = 0xFF;
  const std::optional<IconImageChoice> choice = ChooseIconImage(file);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->entry_index, 0u);
}

TEST(IconFile, DamagedDirectoriesGiveNothing) {
  const Bytes good = MakeIconFile(kIcon, {{MakeIconImage(16, 16)}});
  ASSERT_TRUE(DecodePicture(good).has_value());
  Bytes count_past_the_file = good;
  count_past_the_file[4] = 200;  // 200 entries of 16 bytes cannot follow
  Bytes cut_directory(good.begin(), good.begin() + 20);
  const Bytes only_png = MakeIconFile(kIcon, {{{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}}});
  const Bytes image_of_zeros = MakeIconFile(kIcon, {{Bytes(64, 0)}});
  for (const Bytes& file : {count_past_the_file, cut_directory, only_png, image_of_zeros})
    EXPECT_FALSE(DecodePicture(file).has_value());
}

TEST(IconFile, IconPictureCarriesTheImageBytesAndSize) {
  const Bytes image = MakeIconImage(24, 20);
  const std::optional<DecodedPicture> picture = DecodePicture(MakeIconFile(kIcon, {{image, 1, 32}}));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->kind, PictureKind::kIcon);
  EXPECT_EQ(picture->width, 24);
  EXPECT_EQ(picture->height, 20);  // the mask rows are not part of the picture
  EXPECT_TRUE(picture->frames.empty());
  EXPECT_EQ(picture->icon_resource, image);  // an icon's planes and depth words are not hot spots
}

TEST(IconFile, CursorResourceStartsWithTheHotSpot) {
  const Bytes image = MakeIconImage(32, 32);
  const std::optional<DecodedPicture> picture = DecodePicture(MakeIconFile(kCursor, {{image, 0x0109, 0x0205}}));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->kind, PictureKind::kCursor);
  Bytes expected = {0x09, 0x01, 0x05, 0x02};
  test::Append(expected, image);
  EXPECT_EQ(picture->icon_resource, expected);
}

}  // namespace
}  // namespace quorvane
