// BMP files of every depth the decoder takes, both row orders, and the faults that must
// give no picture.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "tests/host/picture/picture_fixtures.h"
#include "picture/picture_decoder.h"

namespace quorvane {
namespace {

using test::BmpLayout;
using test::Bytes;
using test::MakeBmp;
using test::Put16;
using test::Put32;
using test::Rgb;

constexpr Pixel kBlack = MakePixel(0, 0, 0), kWhite = MakePixel(255, 255, 255);
constexpr Pixel kRed = MakePixel(255, 0, 0), kGreen = MakePixel(0, 255, 0), kBlue = MakePixel(0, 0, 255);

// The channel masks in the order red, green, blue, four bytes each, as a bit-field bitmap stores
// them between its header and its pixels.
Bytes Masks(uint32_t r, uint32_t g, uint32_t b) {
  Bytes out;
  Put32(out, r);
  Put32(out, g);
  Put32(out, b);
  return out;
}

// Pixel data for the 16-bit cases. Three pixels take 6 bytes and rows are padded to 8, so each row
// is written as four words with the last one zero.
Bytes Words(std::initializer_list<uint32_t> words) {
  Bytes out;
  for (uint32_t w : words) Put16(out, w);
  return out;
}

// One bitmap to build and the pixels it must decode to. The layouts are filled by position: width,
// height, bits, compression, palette, colours used, extra bytes, pixels, and then the header size
// where it is given. Reordering the fields of BmpLayout would change what the cases mean.
struct DepthCase {
  const char* name;
  BmpLayout layout;
  std::vector<Pixel> expected;  // 3 x 2, rows top to bottom
};

// Every case is 3 pixels wide and 2 high, so rows need padding and the row order shows.
std::vector<DepthCase> DepthCases() {
  // Used with a colour count of 0, which stands for the full table of the depth, two entries at 1
  // bit.
  const std::vector<Rgb> two = {{0, 0, 0}, {255, 255, 255}};
  // Shorter than the 16 or 256 entries its depths allow, so the cases that use it give the count 3
  // explicitly. Index 9 then lies past the table and decodes to black.
  const std::vector<Rgb> three = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  // Channels narrower than 8 bits are scaled to the full range and rounded. In the 5-6-5 case
  // 0x0400 has green 32 of 63, and 32 * 255 / 63 = 129.5 becomes 130. With positive heights the
  // first stored row is the second half of the expected pixels.
  return {
      {"24 bits, bottom-up",
       {3, 2, 24, 0, {}, 0, {}, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,  // stored first: bottom row
                                 255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0}},
       {kWhite, kBlack, kRed, kRed, kGreen, kBlue}},
      {"24 bits, top-down",
       {3, -2, 24, 0, {}, 0, {}, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,
                                  255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0}},
       {kRed, kGreen, kBlue, kWhite, kBlack, kRed}},
      {"1 bit, first pixel in the high bit", {3, 2, 1, 0, two, 0, {}, {0b10100000, 0, 0, 0, 0b01000000, 0, 0, 0}},
       {kBlack, kWhite, kBlack, kWhite, kBlack, kWhite}},
      {"4 bits, high nibble first", {3, 2, 4, 0, three, 3, {}, {0x01, 0x20, 0, 0, 0x21, 0x00, 0, 0}},
       {kBlue, kGreen, kRed, kRed, kGreen, kBlue}},
      {"8 bits, index past a short table is black", {3, 2, 8, 0, three, 3, {}, {0, 1, 2, 0, 2, 9, 0, 0}},
       {kBlue, kBlack, kRed, kRed, kGreen, kBlue}},
      {"16 bits, 5-5-5 by default", {3, 2, 16, 0, {}, 0, {}, Words({0x7C00, 0x03E0, 0x001F, 0, 0x7FFF, 0, 0, 0})},
       {kWhite, kBlack, kBlack, kRed, kGreen, kBlue}},
      {"16 bits, 5-6-5 bit fields",
       {3, 2, 16, 3, {}, 0, Masks(0xF800, 0x07E0, 0x001F), Words({0xF800, 0x07E0, 0x001F, 0, 0x0400, 0, 0, 0})},
       {MakePixel(0, 130, 0), kBlack, kBlack, kRed, kGreen, kBlue}},
      {"32 bits, B G R and an ignored byte",
       {3, 2, 32, 0, {}, 0, {}, {0, 0, 255, 7, 0, 255, 0, 7, 255, 0, 0, 7, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
       {MakePixel(3, 2, 1), kBlack, kBlack, kRed, kGreen, kBlue}},
      {"32 bits, bit fields with red in the low byte",
       {3, 2, 32, 3, {}, 0, Masks(0x000000FF, 0x0000FF00, 0x00FF0000),
        {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
       {MakePixel(1, 2, 3), kBlack, kBlack, kBlue, kGreen, kRed}},
      {"OS/2 2.x header: its colour table after its 64 bytes", {3, 2, 8, 0, three, 3, {}, {0, 1, 2, 0, 2, 1, 0, 0}, 64},
       {kBlue, kGreen, kRed, kRed, kGreen, kBlue}},
  };
}

TEST(BmpDecoder, DecodesEachDepthInBothRowOrders) {
  for (const DepthCase& c : DepthCases()) {
    const std::optional<DecodedPicture> picture = DecodePicture(MakeBmp(c.layout));
    // Stops the test before an empty optional is dereferenced. The frame count is asserted below
    // for the same reason, ahead of frames[0].
    ASSERT_TRUE(picture.has_value()) << c.name;
    EXPECT_EQ(picture->kind, PictureKind::kBmp) << c.name;
    EXPECT_EQ(picture->width, 3) << c.name;
    EXPECT_EQ(picture->height, 2) << c.name;
    ASSERT_EQ(picture->frames.size(), 1u) << c.name;
    EXPECT_EQ(picture->frames[0].pixels, c.expected) << c.name;
  }
}

// A 24-bit layout of width x |height| with all its rows present.
BmpLayout Plain(int32_t width, int32_t height) {
  BmpLayout layout;
  layout.width = width;
  layout.height = height;
  // Widened to 64 bits before the sign is flipped, since negating INT32_MIN would overflow in 32
  // bits.
  const size_t rows = static_cast<size_t>(height < 0 ? -int64_t{height} : height);
  // Rows are rounded up to four bytes: 3 pixels take 9 bytes, stored as 12, so two rows give 24. A
  // negative width would become a huge size_t here, so the case that needs one sets it after the
  // call.
  layout.pixels.assign((static_cast<size_t>(width) * 3 + 3) / 4 * 4 * rows, 0x40);
  return layout;
}

// make builds the damaged file when its case runs, from a fresh layout, so no case can affect
// another.
struct FaultCase {
  const char* name;
  std::function<Bytes()> make;
};

TEST(BmpDecoder, DamagedFilesGiveNoPicture) {
  // The base of each case decodes, so each case fails for the one reason it names.
  ASSERT_TRUE(DecodePicture(MakeBmp(Plain(3, 2))).has_value());
  // Damage is done in two ways. Some cases change the layout before MakeBmp writes it, others
  // patch the finished bytes. Bytes 10 and 11 are the low half of the pixel offset, which becomes
  // 65535, and byte 14 is the low byte of the info header size, which goes from 40 to 41.
  const FaultCase cases[] = {
      {"pixel rows one byte short", [] { Bytes b = MakeBmp(Plain(3, 2)); b.pop_back(); return b; }},
      {"run-length compression", [] { BmpLayout s = Plain(3, 2); s.bits = 8; s.compression = 1; return MakeBmp(s); }},
      {"bit fields at 24 bits", [] { BmpLayout s = Plain(3, 2); s.compression = 3; s.extra = Masks(1, 2, 4); return MakeBmp(s); }},
      {"2 bits per pixel", [] { BmpLayout s = Plain(3, 2); s.bits = 2; return MakeBmp(s); }},
      // In an OS/2 header 3 means Huffman coding; read as bit fields it would give a picture.
      {"OS/2 2.x header, compression 3",
       [] { BmpLayout s = Plain(3, 2); s.header_size = 64; s.bits = 16; s.compression = 3; return MakeBmp(s); }},
      {"zero width", [] { return MakeBmp(Plain(0, 2)); }},
      {"zero height", [] { return MakeBmp(Plain(3, 0)); }},
      {"negative width", [] { BmpLayout s = Plain(3, 2); s.width = -3; return MakeBmp(s); }},
      {"height INT32_MIN", [] { BmpLayout s = Plain(3, 2); s.height = INT32_MIN; return MakeBmp(s); }},
      {"colour table count far past the file",
       [] { BmpLayout s = Plain(3, 2); s.bits = 8; s.colours_used = 0x40000000; return MakeBmp(s); }},
      {"colour table cut short",
       [] { BmpLayout s = Plain(3, 2); s.bits = 8; s.pixels.clear(); s.palette.resize(100); return MakeBmp(s); }},
      {"pixel offset past the end", [] { Bytes b = MakeBmp(Plain(3, 2)); b[10] = 0xFF; b[11] = 0xFF; return b; }},
      {"unknown info header size", [] { Bytes b = MakeBmp(Plain(3, 2)); b[14] = 41; return b; }},
      {"width past the side cap, rows present", [] { return MakeBmp(Plain(int32_t{kMaxPictureSide} + 1, 1)); }},
  };
  for (const FaultCase& c : cases) EXPECT_FALSE(DecodePicture(c.make()).has_value()) << c.name;
}

TEST(BmpDecoder, SideCapIsInclusive) {
  // A single top-down row keeps the file small. One pixel more in width is refused in the
  // damaged-file cases, so the two together fix the limit exactly.
  const std::optional<DecodedPicture> picture = DecodePicture(MakeBmp(Plain(int32_t{kMaxPictureSide}, -1)));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, kMaxPictureSide);
}

TEST(PictureBudget, CapsSidesAndTotalPixels) {
  // so_far is the number of pixels already spent before this frame, and the frame's own width
  // times height is added to it. The sides are signed, so zero and negative values can be tried.
  struct Case {
    int64_t width, height;
    uint64_t so_far;
    bool fits;
  } const cases[] = {
      {1, 1, 0, true},
      {0, 1, 0, false},
      {1, -1, 0, false},
      {kMaxPictureSide, 1, 0, true},
      {kMaxPictureSide + 1, 1, 0, false},
      {4096, 4096, 0, true},                // exactly the pixel cap
      {4096, 4096, 1, false},               // one pixel more
      {1, 1, kMaxPicturePixels - 1, true},  // the last pixel of the budget
      {1, 1, kMaxPicturePixels, false},
      {1, 1, ~uint64_t{0}, false},          // a total past the cap never wraps around
  };
  // The last case is the one a plain sum would get wrong: the largest 64-bit value plus one pixel
  // wraps to 0, which would look like an empty budget.
  for (const Case& c : cases)
    EXPECT_EQ(FrameFitsBudget(c.width, c.height, c.so_far), c.fits) << c.width << " x " << c.height << " + " << c.so_far;
}

}  // namespace
}  // namespace quorvane
