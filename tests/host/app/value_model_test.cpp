#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <optional>

#include "tests/host/app/array_value.h"
#include "app/values/block_words.h"
#include "app/values/byte_set_value.h"
#include "app/state/frame_constants.h"
#include "app/values/memory_services.h"
#include "app/values/text_value.h"
#include "tests/host/app/runtime_error_observer.h"

namespace quorvane {
namespace {

// Constant arrays of the kind the program keeps among its constants.
alignas(4) const uint32_t kConstantNumbers[] = {1, 3, 10, 20, 30};
alignas(4) const uint32_t kConstantHugeArray[] = {2, 0x10000, 0x10000};
// Only the first two words are registered: d = 3 claims lengths past the region's end.
alignas(4) const uint32_t kCutHeaderArray[] = {3, 2, 2, 2, 0, 0, 0, 0};
constexpr size_t kCutHeaderRegion = 8;

class ValueModel : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterConstantRegion(kConstantNumbers, sizeof(kConstantNumbers));
    RegisterConstantRegion(kConstantHugeArray, sizeof(kConstantHugeArray));
    RegisterConstantRegion(kCutHeaderArray, kCutHeaderRegion);
  }
  void TearDown() override { Application().event_block_count = 0; }
};

TEST_F(ValueModel, EmptyTextIsNullAndCommandsGetTheConstantEmptyText) {
  EXPECT_EQ(MakeTextBlock(""), nullptr);
  TextValue empty{std::string_view()};
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.ForCommand(), ConstantEmptyText());
  EXPECT_EQ(*empty.ForCommand(), '\0');
  EXPECT_EQ(empty.view(), "");

  TextValue text("球员");
  EXPECT_EQ(text.view(), "球员");
  EXPECT_EQ(text.ForCommand(), text.get());
  text = TextValue("x");  // the old block is freed (LeakSanitizer would see it otherwise)
  EXPECT_EQ(text.view(), "x");

  // Freeing null or the constant empty text does nothing.
  FreeBlock(nullptr);
  FreeBlock(const_cast<char*>(ConstantEmptyText()));
}

TEST_F(ValueModel, ByteSetOfLengthZeroIsNullAndReadsAsZero) {
  const uint8_t bytes[] = {7, 8, 9};
  ByteSetValue empty(bytes, 0);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_EQ(ByteSetLength(nullptr), 0u);
  // Commands get the constant {1, 0}, itself a byte set of length 0.
  EXPECT_EQ(empty.ForCommand(), ConstantEmptyArray());
  EXPECT_EQ(ByteSetLength(empty.ForCommand()), 0u);

  ByteSetValue set(bytes, 3);
  ASSERT_FALSE(set.empty());
  EXPECT_EQ(BlockView(set.get(), 11).Word(0), 1u);
  EXPECT_EQ(BlockView(set.get(), 11).Word(4), 3u);
  EXPECT_EQ(set.size(), 3u);
  EXPECT_EQ(std::memcmp(set.data(), bytes, 3), 0);
}

TEST_F(ValueModel, FreeingTextArraysWithNoElementsFreesOnlyTheBlock) {
  // Exactly 12 bytes: reading or freeing any element would leave the block (AddressSanitizer).
  void* two_dimensional = AllocateBlock(12);
  StoreInBlock<uint32_t>(two_dimensional, 0, 2);
  StoreInBlock<uint32_t>(two_dimensional, 4, 3);
  StoreInBlock<uint32_t>(two_dimensional, 8, 0);
  {
    auto texts = ArrayValue<TextElement>::Adopt(two_dimensional);
    EXPECT_EQ(texts.size(), 0u);
  }
  { auto none = ArrayValue<ByteSetElement>::WithCount(0); }
  // No dimension: the product of no lengths is no element, and the block is the count word
  // alone, so freeing an element would read past it.
  void* no_dimension = AllocateBlock(4);
  StoreInBlock<uint32_t>(no_dimension, 0, 0);
  {
    auto texts = ArrayValue<TextElement>::Adopt(no_dimension);
    EXPECT_EQ(texts.size(), 0u);
  }
  { ArrayValue<TextElement> constant_empty; }  // the constant {1, 0} is never freed
}

TEST_F(ValueModel, TextArrayOwnsItsElements) {
  auto texts = ArrayValue<TextElement>::WithCount(3);
  EXPECT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts.Get(1), nullptr);
  texts.Set(2, TextValue("old"));
  texts.Set(2, TextValue("new"));  // frees "old"
  EXPECT_STREQ(texts.Get(2), "new");
  texts.Set(3, TextValue(""));
  EXPECT_EQ(texts.Get(3), nullptr);
  texts.Clear();
  EXPECT_EQ(texts.block(), ConstantEmptyArray());
  EXPECT_EQ(texts.size(), 0u);
}

TEST_F(ValueModel, WritingIntoAConstantArrayMakesACopyAndLeavesTheConstant) {
  auto numbers = ArrayValue<int32_t>::Adopt(const_cast<uint32_t*>(kConstantNumbers));
  EXPECT_EQ(numbers.Get(2), 20);
  numbers.Set(2, 99);
  EXPECT_NE(numbers.block(), static_cast<const void*>(kConstantNumbers));
  EXPECT_EQ(FindConstantRegion(numbers.block()), nullptr);
  EXPECT_EQ(numbers.Get(1), 10);
  EXPECT_EQ(numbers.Get(2), 99);
  EXPECT_EQ(numbers.Get(3), 30);
  EXPECT_EQ(kConstantNumbers[3], 20u);

  // The constant empty array is copied too, once it grows by a write.
  void* shared = ConstantEmptyArray();
  MakeArrayWritable(4, &shared);
  EXPECT_NE(shared, ConstantEmptyArray());
  EXPECT_EQ(BlockView(shared, 8).Word(0), 1u);
  EXPECT_EQ(BlockView(shared, 8).Word(4), 0u);
  FreeBlock(shared);
  EXPECT_EQ(BlockView(ConstantEmptyArray(), 8).Word(0), 1u);
}

TEST_F(ValueModel, ConstantBlocksAreNeverFreedAndResizeIntoFreshCopies) {
  void* constant = const_cast<uint32_t*>(kConstantNumbers);
  FreeBlock(constant);  // ignored; AddressSanitizer would report a free of static data

  auto* grown = static_cast<uint8_t*>(ReallocateBlock(constant, 28));
  EXPECT_EQ(std::memcmp(grown, kConstantNumbers, sizeof(kConstantNumbers)), 0);
  for (size_t i = sizeof(kConstantNumbers); i < 28; ++i) EXPECT_EQ(grown[i], 0) << i;
  FreeBlock(grown);

  void* shrunk = ReallocateBlock(constant, 8);
  EXPECT_EQ(std::memcmp(shrunk, kConstantNumbers, 8), 0);
  FreeBlock(shrunk);

  // From the middle of the region only the bytes up to its end are the constant's.
  auto* middle = static_cast<uint8_t*>(ReallocateBlock(const_cast<uint32_t*>(kConstantNumbers + 4), 8));
  EXPECT_EQ(std::memcmp(middle, kConstantNumbers + 4, 4), 0);
  EXPECT_EQ(middle[4] | middle[5] | middle[6] | middle[7], 0);
  FreeBlock(middle);
}

TEST_F(ValueModel, ARegionEndsBeforeItsEndAddress) {
  // start <= p < end: the word right after the region is not constant, the last one is.
  EXPECT_NE(FindConstantRegion(&kCutHeaderArray[1]), nullptr);
  EXPECT_EQ(FindConstantRegion(&kCutHeaderArray[2]), nullptr);
}

TEST_F(ValueModel, AConstantArrayWhoseHeaderLeavesItsRegionCopiesAsEmpty) {
  void* array = const_cast<uint32_t*>(kCutHeaderArray);
  MakeArrayWritable(4, &array);
  ASSERT_NE(array, static_cast<const void*>(kCutHeaderArray));
  // Exactly the 8 bytes of {1, 0}: a header claiming more would be read past by AddressSanitizer.
  auto copy = ArrayValue<int32_t>::Adopt(array);
  EXPECT_EQ(BlockView(copy.block(), 8).Word(0), 1u);
  EXPECT_EQ(copy.size(), 0u);
}

TEST_F(ValueModel, ALibraryAllocationMayComeBackNullOnlyWhenTheLibraryAsksForThat) {
  constexpr size_t kMoreThanAnyHeapGives = std::numeric_limits<size_t>::max() - 0xFFFF;
  test::RuntimeErrorObserver observer;
  void* refused = nullptr;
  ASSERT_NO_THROW(refused = AllocateForLibrary(kMoreThanAnyHeapGives, true));
  EXPECT_EQ(refused, nullptr);
  void* block = AllocateForLibrary(16, true);
  EXPECT_NE(block, nullptr);
  FreeBlock(block);

  const test::ObservedRuntimeError error =
      test::CatchRuntimeError([&] { AllocateForLibrary(kMoreThanAnyHeapGives, false); });
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.message.rfind("分配 ", 0), 0u);
}

TEST_F(ValueModel, SubscriptsBelowOneAreError4AndBeyondTheCountError1) {
  auto numbers = ArrayValue<int32_t>::WithCount(3);
  struct Case {
    int64_t subscript;
    int32_t code;
  };
  for (const Case& c : {Case{0, 4}, Case{-1, 4}, Case{4, 1}, Case{int64_t{1} << 40, 1}}) {
    EXPECT_EQ(test::CatchRuntimeError([&] { numbers.Get(c.subscript); }).code, c.code) << c.subscript;
    EXPECT_EQ(test::CatchRuntimeError([&] { numbers.Set(c.subscript, 5); }).code, c.code) << c.subscript;
  }
  const test::ObservedRuntimeError error = test::CatchRuntimeError([&] { numbers.Get(4); });
  EXPECT_EQ(error.message, "数组成员引用下标超出定义范围");
  ArrayValue<double> empty;
  EXPECT_EQ(test::CatchRuntimeError([&] { empty.Set(1, 1.0); }).code, 1);
  EXPECT_EQ(empty.block(), ConstantEmptyArray());  // nothing was copied for a rejected write
}

TEST_F(ValueModel, CopyingAnArrayTooLargeFor32BitsIsTheMemoryError) {
  void* huge = const_cast<uint32_t*>(kConstantHugeArray);
  const test::ObservedRuntimeError error = test::CatchRuntimeError([&] { MakeArrayWritable(4, &huge); });
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.message.rfind("分配 ", 0), 0u);
  EXPECT_EQ(huge, static_cast<const void*>(kConstantHugeArray));

  const std::optional<ArrayLayout> layout = ReadArrayLayout(kConstantHugeArray, sizeof(kConstantHugeArray));
  ASSERT_TRUE(layout.has_value());
  EXPECT_FALSE(ArrayBlockSize(*layout, 1).has_value());
  // Header and elements together must fit 2^32 - 1 bytes; the sum must not wrap to a small size.
  struct SizeCase {
    uint32_t length;
    size_t element_size;
    std::optional<uint32_t> size;
  } sizes[] = {
      {0xFFFFFFF7u, 1, 0xFFFFFFFFu},
      {0xFFFFFFF8u, 1, std::nullopt},
      {0x3FFFFFFDu, 4, 0xFFFFFFFCu},
      {0x3FFFFFFEu, 4, std::nullopt},
  };
  for (const SizeCase& c : sizes) {
    const uint32_t block[] = {1, c.length};
    const std::optional<ArrayLayout> one = ReadArrayLayout(block, sizeof(block));
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(ArrayBlockSize(*one, c.element_size), c.size) << c.length << " x " << c.element_size;
  }
  // A header cut short by its region is not read past its end.
  EXPECT_FALSE(ReadArrayLayout(kConstantHugeArray, 8).has_value());
}

}  // namespace
}  // namespace quorvane
