// The tool's template cut at every length and with bytes flipped: reading never
// leaves its input (ASan watches) and ends in a failure or a consistent result.
#include <gtest/gtest.h>

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#define QUORVANE_ASAN 1
#include <sanitizer/asan_interface.h>
#else
#define QUORVANE_ASAN 0
#endif

#include "tests/host/forms/template_file.h"
#include "bytes/byte_reader.h"
#include "template/edit_box_properties.h"
#include "template/hyper_linker_properties.h"
#include "template/list_box_properties.h"
#include "template/pic_box_properties.h"
#include "template/super_btn_properties.h"
#include "template/timer_properties.h"
#include "template/trans_label_properties.h"
#include "template/unit_record.h"
#include "template/window_properties.h"
#include "template/window_template.h"

namespace quorvane {
namespace {

// Marks bytes [n, n + 1) as unreadable; with the later bytes already marked, the
// whole tail past a cut at n is then unreadable.
void PoisonTail(std::vector<uint8_t>& bytes, size_t n) {
#if QUORVANE_ASAN
  ASAN_POISON_MEMORY_REGION(bytes.data() + n, 1);
#else
  (void)bytes, (void)n;
#endif
}

void UnpoisonAll(std::vector<uint8_t>& bytes) {
#if QUORVANE_ASAN
  ASAN_UNPOISON_MEMORY_REGION(bytes.data(), bytes.size());
#else
  (void)bytes;
#endif
}

// Where each unit record starts and ends in the template, by walking the format.
std::vector<std::pair<size_t, size_t>> RecordSpans(const std::vector<uint8_t>& bytes) {
  std::vector<std::pair<size_t, size_t>> spans;
  ByteReader in(bytes);
  ByteReader index(ByteView{});
  EXPECT_TRUE(in.ReadByteBlockReader(index).ok());
  for (size_t f = 0; f < index.remaining() / 8; ++f) {
    uint32_t word = 0;
    std::string text;
    int32_t count = 0, table_size = 0;
    EXPECT_TRUE(in.ReadUInt32(word).ok() && in.ReadUInt32(word).ok() && in.ReadCountedText(text).ok() &&
                in.ReadCountedText(text).ok() && in.ReadInt32(count).ok() && in.ReadInt32(table_size).ok());
    size_t at = in.position() + 8 * static_cast<size_t>(count);
    for (int32_t k = 0; k < count; ++k) {
      const size_t length = bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (size_t{bytes[at + 3]} << 24);
      spans.push_back({at + 4, at + 4 + length});
      at += 4 + length;
    }
    EXPECT_TRUE(in.Skip(static_cast<size_t>(table_size)).ok());
  }
  return spans;
}

template <typename P>
void CheckBlock(ByteView block, ReadStatus (*read)(ByteView, P&), std::vector<uint8_t> (*write)(const P&, int32_t),
                int32_t highest) {
  P props;
  if (!read(block, props).ok()) return;
  // What was read writes back to a block that reads the same.
  P again;
  ASSERT_TRUE(read(write(props, highest), again).ok());
  EXPECT_TRUE(again == props);
}

void CheckPropertyBlock(ComponentTypeId type, ByteView block) {
  switch (type) {
    case kWindowType: return CheckBlock(block, ReadWindowProperties, WriteWindowProperties, 6);
    case kEditBoxType: return CheckBlock(block, ReadEditBoxProperties, WriteEditBoxProperties, 2);
    case kPicBoxType: return CheckBlock(block, ReadPicBoxProperties, WritePicBoxProperties, 2);
    case kListBoxType: return CheckBlock(block, ReadListBoxProperties, WriteListBoxProperties, 3);
    case kTimerType: return CheckBlock(block, ReadTimerProperties, WriteTimerProperties, 1);
    case kSuperBtnType: return CheckBlock(block, ReadSuperBtnProperties, WriteSuperBtnProperties, 2);
    case kTransLabelType: return CheckBlock(block, ReadTransLabelProperties, WriteTransLabelProperties, 1);
    case kHyperLinkerType: return CheckBlock(block, ReadHyperLinkerProperties, WriteHyperLinkerProperties, 1);
  }
}

// Reads a unit record and its property block as the window loader would; what
// reads successfully must write back to something that reads the same.
void ReadRecord(ByteView record) {
  UnitRecord u;
  if (!ReadUnitRecord(record, u).ok()) return;
  UnitRecord same;
  ASSERT_TRUE(ReadUnitRecord(WriteUnitRecord(u), same).ok());
  ASSERT_TRUE(same == u);
  CheckPropertyBlock(u.type, u.property_block);
}

// Reads a whole template and everything in it.
void ReadEverything(ByteView bytes) {
  WindowTemplate tmpl;
  if (!ReadWindowTemplate(bytes, tmpl).ok()) {
    EXPECT_TRUE(tmpl.forms.empty());
    return;
  }
  // Written back, it reads the same (byte equality holds for canonical input only:
  // a negative count reads as empty and is written as 0).
  WindowTemplate again;
  ASSERT_TRUE(ReadWindowTemplate(WriteWindowTemplate(tmpl), again).ok());
  ASSERT_EQ(again.forms, tmpl.forms);
  for (const auto& form : tmpl.forms)
    for (const auto& unit : form.units) ReadRecord(unit.record);
}

const uint8_t kMasks[] = {0x01, 0x80, 0xFF};

// The tool's two forms hold 17 unit records between them.
constexpr size_t kToolRecords = 17;

// Every length from 1 to the end. The bytes after the cut are poisoned for ASan,
// one more byte per step from the end down, so any read past the cut is caught
// without copying the prefix each time.
TEST(TemplateRobustness, EveryTruncationFails) {
  std::vector<uint8_t> bytes = BuiltTemplate();
  ASSERT_FALSE(bytes.empty());
  size_t accepted = 0;
  for (size_t n = bytes.size() - 1; n >= 1; --n) {
    PoisonTail(bytes, n);
    WindowTemplate tmpl;
    if (ReadWindowTemplate(ByteView(bytes.data(), n), tmpl).ok() && accepted++ == 0)
      ADD_FAILURE() << "a template cut at " << n << " of " << bytes.size() << " bytes was accepted";
  }
  UnpoisonAll(bytes);
}

// Every record cut at every length inside its common part and property block head,
// and every property block cut at every length near its end.
TEST(TemplateRobustness, EveryRecordTruncationIsHandled) {
  const std::vector<uint8_t>& full = BuiltTemplate();
  const auto spans = RecordSpans(full);
  ASSERT_EQ(spans.size(), kToolRecords);
  for (const auto& [begin, end] : spans) {
    const size_t size = end - begin;
    for (size_t n = 0; n < size; ++n) {
      if (n > 600 && n + 600 < size) n = size - 600;  // the media in between are single blocks
      std::vector<uint8_t> record(full.begin() + static_cast<std::ptrdiff_t>(begin),
                                  full.begin() + static_cast<std::ptrdiff_t>(begin + n));
      UnitRecord u;
      if (!ReadUnitRecord(record, u).ok()) continue;
      ComponentTypeId type = u.type;
      ByteView block = u.property_block;
      WindowProperties w;
      SuperBtnProperties b;
      // A record cut inside its property block must not read as a whole block.
      if (type == kWindowType) {
        EXPECT_FALSE(ReadWindowProperties(block, w).ok()) << n;
      }
      if (type == kSuperBtnType && !block.empty()) {
        EXPECT_FALSE(ReadSuperBtnProperties(block, b).ok()) << n;
      }
    }
  }
}

// Flips every byte of the template's own structure (everything outside the unit
// records: index, form headers, unit tables' identifiers, offsets and lengths).
TEST(TemplateRobustness, FlippedStructureBytesFailOrReadConsistently) {
  std::vector<uint8_t> bytes = BuiltTemplate();
  ReadEverything(bytes);
  const auto spans = RecordSpans(bytes);
  // With no spans found the loop below would flip nothing and pass.
  ASSERT_EQ(spans.size(), kToolRecords);
  size_t next = 0;
  for (const auto& [begin, end] : spans) {
    for (size_t p = next; p < begin; ++p) {
      for (uint8_t mask : kMasks) {
        bytes[p] ^= mask;
        WindowTemplate tmpl;
        if (ReadWindowTemplate(bytes, tmpl).ok()) {
          WindowTemplate again;
          ASSERT_TRUE(ReadWindowTemplate(WriteWindowTemplate(tmpl), again).ok()) << p;
          ASSERT_EQ(again.forms, tmpl.forms) << p;
        }
        bytes[p] ^= mask;
      }
    }
    next = end;
  }
}

// Flips each byte of every record's common part and property block head, and of
// its last bytes (the texts and late-version fields at the end of the blocks).
TEST(TemplateRobustness, FlippedRecordBytesFailOrReadConsistently) {
  const std::vector<uint8_t>& full = BuiltTemplate();
  const auto spans = RecordSpans(full);
  ASSERT_EQ(spans.size(), kToolRecords);
  for (const auto& [begin, end] : spans) {
    std::vector<uint8_t> record(full.begin() + static_cast<std::ptrdiff_t>(begin),
                                full.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<size_t> positions;
    for (size_t p = 0; p < std::min<size_t>(record.size(), 400); ++p) positions.push_back(p);
    for (size_t p = record.size() > 120 ? record.size() - 120 : 0; p < record.size(); ++p) positions.push_back(p);
    for (size_t p : positions) {
      for (uint8_t mask : {uint8_t{0x80}, uint8_t{0xFF}}) {
        record[p] ^= mask;
        ReadRecord(record);
        record[p] ^= mask;
        ASSERT_FALSE(HasFatalFailure()) << "record at " << begin << ", byte " << p << ", mask " << int{mask};
      }
    }
  }
}

}  // namespace
}  // namespace quorvane
