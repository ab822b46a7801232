/*
 * Checks that window templates, unit records and menu item records come back unchanged after being
 * written and read, and that damaged bytes are refused with an error. A form holds each unit as
 * bytes that are already written, so the fixtures serialise the records first and then place them
 * in the template. The failure tests take good bytes, shorten them or overwrite single bytes at
 * computed offsets, and read again. The last test goes through both layers, from a template down
 * into its records, to gather the handlers bound to events.
 */
#include "template/window_template.h"

#include <gtest/gtest.h>

#include <functional>

#include "bytes/byte_writer.h"
#include "template/handler_bindings.h"
#include "template/menu_item_record.h"
#include "template/unit_record.h"

namespace quorvane {
namespace {

// The reserved words count from 1 to 10 across three separate fields, so a word read from the
// wrong place shows up as a wrong number. The negative top, the zero between two children and the
// second binding for event 0 must all survive a round trip.
UnitRecord SampleUnit() {
  UnitRecord u;
  u.type = kSuperBtnType;
  u.linked_unit = 0x06000007;
  u.reserved = {1, 2, 3, 4};
  u.name = "button";
  u.comment = "c";
  u.live_object_slot = 0x11111111;
  u.left = 552;
  u.top = -272;
  u.width = 104;
  u.height = 32;
  u.live_pointer_slot = 0x22222222;
  u.parent = 0x16000009;
  u.children = {0x16000010, 0, 0x16000011};
  u.cursor = CursorBlockFromFile(std::vector<uint8_t>{0, 0, 2, 0, 1, 0});
  u.tag = "tag";
  u.reserved_after_tag = 5;
  u.flags = kUnitVisible | kUnitTabStop;
  u.focus_order_key = 1;
  u.events = {{0, 0x2021}, {-1, 0x2B2F}, {0, 0x9999}};
  u.reserved_after_events = {6, 7, 8, 9, 10};
  u.property_block = {2, 0, 0, 0, 0xAB};
  return u;
}

// MalformedShapes computes byte offsets from this fixture: two forms, a four-letter name in the
// first, and two units in each. Changing any of these means redoing that arithmetic.
WindowTemplate SampleTemplate() {
  WindowTemplate t;
  for (int f = 0; f < 2; ++f) {
    WindowForm form;
    form.id = MakeUnitId(5, kUnitKindForm, 0x13FE9 + f);
    form.index_slot = 0x1234 + f;
    form.form_word = 0xA9A3A3A1u;
    form.attached_id = MakeUnitId(1, kUnitKindAttached, 0x13FEF + f);
    form.name = f ? "" : "form";
    form.comment = f ? "note" : "";
    UnitRecord window;
    window.type = kWindowType;
    window.property_block = {6, 0, 0, 0};
    form.units.push_back({MakeUnitId(0, kUnitKindUnit, 0x13FE8 + f), WriteUnitRecord(window)});
    form.units.push_back({MakeUnitId(1, kUnitKindUnit, 0x14390 + f), WriteUnitRecord(SampleUnit())});
    t.forms.push_back(form);
  }
  return t;
}

TEST(WindowTemplate, WriteReadWriteReproducesTheBytes) {
  const WindowTemplate t = SampleTemplate();
  const std::vector<uint8_t> bytes = WriteWindowTemplate(t);
  WindowTemplate back;
  ASSERT_TRUE(ReadWindowTemplate(bytes, back).ok());
  ASSERT_EQ(back.forms.size(), 2u);
  EXPECT_TRUE(back.forms[0] == t.forms[0]);
  EXPECT_TRUE(back.forms[1] == t.forms[1]);
  // Comparing the bytes as well as the forms also catches a stored value that the equality
  // operator might leave out.
  EXPECT_EQ(WriteWindowTemplate(back), bytes);
  ASSERT_NE(FindForm(back, t.forms[1].id), nullptr);
  EXPECT_EQ(FindForm(back, t.forms[1].id)->comment, "note");
  EXPECT_EQ(FindForm(back, 0x52000001), nullptr);
}

TEST(WindowTemplate, EmptyInputIsAnEmptySet) {
  WindowTemplate t;
  // Starting with one form shows that the reader drops what the target held before, rather than
  // adding to it.
  t.forms.resize(1);
  ASSERT_TRUE(ReadWindowTemplate(ByteView{}, t).ok());
  EXPECT_TRUE(t.forms.empty());
}

TEST(WindowTemplate, EveryCutIsRejected) {
  const std::vector<uint8_t> bytes = WriteWindowTemplate(SampleTemplate());
  // The cuts start at one byte because zero bytes is a valid template with no forms, as the test
  // above shows.
  for (size_t n = 1; n < bytes.size(); ++n) {
    WindowTemplate t;
    EXPECT_FALSE(ReadWindowTemplate(ByteView(bytes.data(), n), t).ok()) << "cut at " << n;
    EXPECT_TRUE(t.forms.empty());
  }
}

// Each malformed shape has one case with its exact error.
TEST(WindowTemplate, MalformedShapes) {
  const std::vector<uint8_t> good = WriteWindowTemplate(SampleTemplate());
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    ReadError expected;
  };
  // Layout: index block (4 + 16), form 0: word, attached, name (4 + 4), comment (4), unit count, table count.
  const size_t form0 = 4 + 16;
  // For the sample these come to 40 for the unit count, 44 for the table count and 56 for the
  // first offset, which follows the table count and two four-byte ids.
  const size_t unit_count_at = form0 + 8 + 8 + 4;
  const size_t table_at = unit_count_at + 4;
  const size_t first_offset_at = table_at + 4 + 2 * 4;
  // Numbers are stored low byte first. Writing 0x80 to the fourth byte of the unit count turns 2
  // into 0x80000002, negative as a signed number, while writing 200 to its first byte gives a
  // positive count that is too large. A count of 1 is plausible in itself but contradicts the
  // table, so the error expected is a different one.
  const std::vector<Case> cases = {
      {"index not whole pairs", [](auto& b) { b[0] = 15; }, ReadError::kMalformed},
      {"trailing byte", [](auto& b) { b.push_back(0); }, ReadError::kTrailingBytes},
      {"negative unit count", [&](auto& b) { b[unit_count_at + 3] = 0x80; }, ReadError::kBadCount},
      {"unit count beyond the table", [&](auto& b) { b[unit_count_at] = 200; }, ReadError::kBadCount},
      {"offset that disagrees", [&](auto& b) { b[first_offset_at] = 1; }, ReadError::kMalformed},
      {"unit count below the table", [&](auto& b) { b[unit_count_at] = 1; }, ReadError::kMalformed},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes = good;
    c.damage(bytes);
    WindowTemplate t;
    EXPECT_EQ(ReadWindowTemplate(bytes, t), c.expected) << c.what;
  }
}

TEST(UnitRecord, RoundTripKeepsEveryStoredWord) {
  const UnitRecord u = SampleUnit();
  const std::vector<uint8_t> bytes = WriteUnitRecord(u);
  UnitRecord back;
  ASSERT_TRUE(ReadUnitRecord(bytes, back).ok());
  EXPECT_TRUE(back == u);
  EXPECT_EQ(WriteUnitRecord(back), bytes);
  ByteView block;
  ASSERT_TRUE(FindPropertyBlock(bytes, block).ok());
  EXPECT_EQ(block.ToVector(), u.property_block);
  // The block is a view into the record's own bytes and runs to their end, so it is valid only as
  // long as that buffer is.
  EXPECT_EQ(block.end(), bytes.data() + bytes.size());
  // The first binding of a repeated event index wins.
  EXPECT_EQ(HandlerFor(back.events, 0), 0x2021);
  EXPECT_EQ(HandlerFor(back.events, -1), 0x2B2F);
  EXPECT_EQ(HandlerFor(back.events, -7), kNoHandler);
  EXPECT_EQ(CursorKind(back.cursor), kCursorKindFile);
}

TEST(UnitRecord, EveryCutBeforeThePropertyBlockIsRejected) {
  UnitRecord u = SampleUnit();
  // The property block takes whatever bytes remain, so a cut inside it would still read as a
  // shorter block. With it empty, every shorter length ends inside something the reader requires.
  u.property_block.clear();
  const std::vector<uint8_t> bytes = WriteUnitRecord(u);
  for (size_t n = 0; n < bytes.size(); ++n) {
    UnitRecord back;
    EXPECT_FALSE(ReadUnitRecord(ByteView(bytes.data(), n), back).ok()) << "cut at " << n;
  }
}

TEST(UnitRecord, HostileCountsFailWithoutAllocating) {
  UnitRecord u = SampleUnit();
  u.children.clear();
  u.events.clear();
  std::vector<uint8_t> bytes = WriteUnitRecord(u);
  // The child count sits 4 bytes after the parent, right after the five rectangle/slot words.
  const size_t child_count_at = 24 + u.name.size() + 1 + u.comment.size() + 1 + 28;
  // With no children the count is zero, so setting its top byte makes it 0x7F000000, a positive
  // number far beyond the bytes that follow. The 0x80 below makes it negative instead, and both
  // must give the same error.
  bytes[child_count_at + 3] = 0x7F;
  UnitRecord back;
  EXPECT_EQ(ReadUnitRecord(bytes, back), ReadError::kBadCount);
  bytes[child_count_at + 3] = 0x80;
  EXPECT_EQ(ReadUnitRecord(bytes, back), ReadError::kBadCount);
}

TEST(CursorBlock, Kinds) {
  EXPECT_EQ(CursorKind({}), kCursorKindNone);
  EXPECT_EQ(CursorKind({0, 0, 0, 0}), kCursorKindNone);
  EXPECT_EQ(CursorKind({14, 0, 0, 0}), 14);
  // A block shorter than four bytes still yields a kind: the single byte 3 gives 3, as if the
  // higher bytes were zero.
  EXPECT_EQ(CursorKind({3}), 3);
  EXPECT_EQ(CursorKind({0xFF, 0xFF, 0xFF, 0xFF, 1}), kCursorKindFile);
}

TEST(MenuItemRecord, RoundTrip) {
  MenuItemRecord m;
  m.linked_unit = 0x06000002;
  m.name = "file";
  m.menu_data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  m.caption = "&File";
  m.handler_offset = 0x1234;
  m.trailing = {0xEE, 0xEF, 0xF0};
  const std::vector<uint8_t> bytes = WriteMenuItemRecord(m);
  MenuItemRecord back;
  ASSERT_TRUE(ReadMenuItemRecord(bytes, back).ok());
  EXPECT_TRUE(back == m);
  // Cut anywhere before the trailing bytes: rejected. Cut inside them: read, with the bytes
  // that are left as the trailing part.
  const size_t head = bytes.size() - m.trailing.size();
  // A cut exactly at head is the shortest record that reads, with an empty trailing part. The same
  // target is reused throughout, so each successful read must replace the trailing bytes left by
  // an earlier one.
  for (size_t n = 0; n < bytes.size(); ++n) {
    const bool complete = n >= head;
    EXPECT_EQ(ReadMenuItemRecord(ByteView(bytes.data(), n), back).ok(), complete) << "cut at " << n;
    if (complete) {
      EXPECT_EQ(back.trailing.size(), n - head) << "cut at " << n;
    }
  }
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

TEST(HandlerBindings, FirstPairPerEventAndMenuItems) {
  WindowTemplate t;
  WindowForm form;
  form.id = 0x52000001;
  UnitRecord window;
  window.type = kWindowType;
  // Event 3 comes first with no handler, and that pair still settles the event: the later 0x20 is
  // not used and no binding is reported for it. Event 0 keeps 0x10 over 0x30 in the same way.
  window.events = {{0, 0x10}, {3, kNoHandler}, {3, 0x20}, {0, 0x30}, {-1, 0x40}};
  form.units.push_back({0x06000002, WriteUnitRecord(window)});
  MenuItemRecord item;
  item.handler_offset = 0x50;
  form.units.push_back({0x26000003, WriteMenuItemRecord(item)});
  MenuItemRecord unbound;
  form.units.push_back({0x26000004, WriteMenuItemRecord(unbound)});
  t.forms.push_back(form);
  std::vector<HandlerBinding> bindings;
  ASSERT_TRUE(CollectHandlerBindings(t, bindings).ok());
  EXPECT_EQ(bindings, (std::vector<HandlerBinding>{{0x52000001, 0x06000002, 0, 0x10},
                                                   {0x52000001, 0x06000002, -1, 0x40},
                                                   {0x52000001, 0x26000003, 0, 0x50}}));
  // An unreadable record makes the whole template unreadable.
  t.forms[0].units.push_back({0x16000005, {1, 2, 3}});
  EXPECT_EQ(CollectHandlerBindings(t, bindings), ReadError::kTruncated);
  // The vector still held three bindings from the first call, so a failed collection must clear
  // it, including what the readable units would have given.
  EXPECT_TRUE(bindings.empty());
}

}  // namespace
}  // namespace quorvane
