/*
 * Checks that the reader takes back the bytes the writer lays down, and that it refuses input
 * which is too short. Most tests build a block with the writer, or by hand where the exact bytes
 * matter, then read it in the same order, since the data carries no type marks. A failed read
 * reports its error and leaves the cursor where it was, and several tests rely on that to go on
 * with the same reader.
 */
#include "bytes/byte_reader.h"

#include <gtest/gtest.h>

#include "bytes/byte_writer.h"

namespace quorvane {
namespace {

// The negative and high-bit values would come back changed if a width or a sign were handled
// wrongly. AtEnd then proves that the reads used exactly the bytes written.
TEST(ByteReader, ReadsWhatTheWriterWrote) {
  ByteWriter w;
  w.WriteInt32(-2);
  w.WriteUInt32(0xA9A3A3A1u);
  w.WriteInt16(-300);
  w.WriteUInt16(0xFFFF);
  w.WriteCountedText("abc");
  const std::vector<uint8_t> block = {1, 2, 3, 4, 5};
  w.WriteByteBlock(block);
  w.WriteNulText("name");
  w.WriteCountedText("");

  ByteReader r(w.bytes());
  int32_t i32 = 0;
  uint32_t u32 = 0;
  int16_t i16 = 0;
  uint16_t u16 = 0;
  // This one starts non-empty to show that reading an empty text clears the target.
  std::string text, nul, empty = "x";
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(r.ReadInt32(i32).ok());
  ASSERT_TRUE(r.ReadUInt32(u32).ok());
  ASSERT_TRUE(r.ReadInt16(i16).ok());
  ASSERT_TRUE(r.ReadUInt16(u16).ok());
  ASSERT_TRUE(r.ReadCountedText(text).ok());
  ASSERT_TRUE(r.ReadByteBlock(bytes).ok());
  ASSERT_TRUE(r.ReadNulText(nul).ok());
  ASSERT_TRUE(r.ReadCountedText(empty).ok());
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(i32, -2);
  EXPECT_EQ(u32, 0xA9A3A3A1u);
  EXPECT_EQ(i16, -300);
  EXPECT_EQ(u16, 0xFFFF);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(bytes, block);
  EXPECT_EQ(nul, "name");
  EXPECT_EQ(empty, "");
}

// The lowest byte comes first: 90 8C 73 01 reads as 0x01738C90 and 34 12 as 0x1234. Round trips
// alone would not notice if reader and writer both changed their byte order.
TEST(ByteReader, LittleEndianLayout) {
  const std::vector<uint8_t> data = {0x90, 0x8C, 0x73, 0x01, 0x34, 0x12};
  ByteReader r(data);
  uint32_t word = 0;
  uint16_t half = 0;
  ASSERT_TRUE(r.ReadUInt32(word).ok());
  ASSERT_TRUE(r.ReadUInt16(half).ok());
  EXPECT_EQ(word, 0x01738C90u);
  EXPECT_EQ(half, 0x1234);
}

// Boundary pairs: an exact fit passes, one byte less fails and leaves the cursor.
TEST(ByteReader, ExactFitPassesOneByteShortFails) {
  for (size_t n : {size_t{0}, size_t{1}, size_t{7}}) {
    ByteWriter w;
    w.WriteCountedText(std::string(n, 'a'));
    std::vector<uint8_t> exact = w.bytes();
    std::string out;
    ByteReader ok(exact);
    EXPECT_TRUE(ok.ReadCountedText(out).ok());
    EXPECT_TRUE(ok.AtEnd());
    // An empty text is just its count, with no character to take away.
    if (n == 0) continue;
    exact.pop_back();
    ByteReader short_reader(exact);
    EXPECT_EQ(short_reader.ReadCountedText(out), ReadError::kTruncated);
    // The count itself was readable, yet the cursor is back before it and not between count and
    // text.
    EXPECT_EQ(short_reader.position(), 0u);
  }
  const std::vector<uint8_t> three = {1, 2, 3};
  ByteReader r(three);
  uint32_t word = 0;
  EXPECT_EQ(r.ReadUInt32(word), ReadError::kTruncated);
  EXPECT_EQ(r.position(), 0u);
}

// A negative count is taken as zero, so -5 uses up its own four bytes and no more. The next read
// therefore starts at the second count.
TEST(ByteReader, NonPositiveBlockCountIsEmptyWithNothingAfter) {
  ByteWriter w;
  w.WriteInt32(-5);
  w.WriteInt32(0);
  ByteReader r(w.bytes());
  std::vector<uint8_t> block = {9};
  std::string text = "x";
  ASSERT_TRUE(r.ReadByteBlock(block).ok());
  ASSERT_TRUE(r.ReadCountedText(text).ok());
  EXPECT_TRUE(block.empty());
  EXPECT_TRUE(text.empty());
  EXPECT_TRUE(r.AtEnd());
}

TEST(ByteReader, HugeCountFailsWithoutAllocating) {
  ByteWriter w;
  w.WriteInt32(0x7FFFFFFF);
  ByteReader r(w.bytes());
  std::vector<uint8_t> block;
  EXPECT_EQ(r.ReadByteBlock(block), ReadError::kTruncated);
  // The failed read put the cursor back, so four bytes remain. In 32 bits this product would wrap
  // to 1 and seem to fit; the check must not be fooled by that.
  EXPECT_EQ(r.CheckCount(0xFFFFFFFFu, 0xFFFFFFFFu), ReadError::kBadCount);
  // One element of four bytes fills the rest exactly, and one of five is a byte too many.
  EXPECT_TRUE(r.CheckCount(1, 4).ok());
  EXPECT_EQ(r.CheckCount(1, 5), ReadError::kBadCount);
}

// Running out of bytes before the zero is an error and not a shorter text; an empty input fails in
// the same way.
TEST(ByteReader, NulTextNeedsItsTerminator) {
  const std::vector<uint8_t> unterminated = {'a', 'b'};
  ByteReader r(unterminated);
  std::string out;
  EXPECT_EQ(r.ReadNulText(out), ReadError::kTruncated);
  const std::vector<uint8_t> empty;
  ByteReader e(empty);
  EXPECT_EQ(e.ReadNulText(out), ReadError::kTruncated);
}

TEST(ByteReader, SubReaderCannotReadPastItsBlock) {
  ByteWriter w;
  w.WriteInt32(2);
  w.WriteUInt16(7);
  w.WriteUInt32(0xDEADBEEF);  // after the block
  ByteReader r(w.bytes());
  // Starts on an empty view and is pointed at the block by the call below.
  ByteReader sub(ByteView{});
  ASSERT_TRUE(r.ReadByteBlockReader(sub).ok());
  uint16_t inside = 0;
  uint32_t past = 0;
  // Four bytes are asked for and the block holds two. The outer data goes on after it, but the
  // inner reader must not borrow from there.
  EXPECT_EQ(sub.ReadUInt32(past), ReadError::kTruncated);
  ASSERT_TRUE(sub.ReadUInt16(inside).ok());
  EXPECT_EQ(inside, 7);
  EXPECT_TRUE(sub.AtEnd());
  // The outer cursor already stands behind the whole block, however much the inner reader has
  // used.
  ASSERT_TRUE(r.ReadUInt32(past).ok());
  EXPECT_EQ(past, 0xDEADBEEFu);
}

}  // namespace
}  // namespace quorvane
