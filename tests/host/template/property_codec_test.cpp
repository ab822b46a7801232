// Every property-block codec: write -> read -> compare for each version it knows,
// a block one version too new, and every block cut short.
#include <gtest/gtest.h>

#include <functional>

#include "bytes/byte_writer.h"
#include "template/edit_box_properties.h"
#include "template/hyper_linker_properties.h"
#include "template/list_box_properties.h"
#include "template/pic_box_properties.h"
#include "template/super_btn_properties.h"
#include "template/timer_properties.h"
#include "template/trans_label_properties.h"
#include "template/window_properties.h"

namespace quorvane {
namespace {

// The codecs carry pictures, sounds and fonts as plain byte blocks, so any bytes serve as long as
// they are not empty like the default.
const std::vector<uint8_t> kPicture = {0xFF, 0xD8, 1, 2, 3};
const std::vector<uint8_t> kFont(60, 0x41);

// What one property block needs to be put through the common check. A new block type adds one of
// these and a sample, not a new set of checks.
template <typename P>
struct Codec {
  int32_t highest;
  ReadStatus (*read)(ByteView, P&);
  std::vector<uint8_t> (*write)(const P&, int32_t);
  // True for blocks where zero bytes are a valid way to say that every property has its default;
  // for the others an empty block is an error.
  bool empty_block_keeps_defaults;
  P sample;                                       // every field away from its default
  // Given the sample and a version, it puts back the defaults of the fields which that version
  // does not store. It must be extended whenever a version adds a field, or the older versions
  // fail to compare.
  std::function<void(P&, int32_t)> drop_missing;  // resets fields a version lacks
};

// `written_by_default` is what the block's writer gives for the sample without a version.
template <typename P>
void CheckCodec(const Codec<P>& c, const std::vector<uint8_t>& written_by_default) {
  // This catches a sample left wholly at its defaults. A single forgotten field passes here and
  // would then hide a codec that drops it, so new fields must be added to the sample by hand.
  ASSERT_FALSE(c.sample == P{}) << "the sample must differ from the defaults";
  for (int32_t version = 0; version <= c.highest; ++version) {
    SCOPED_TRACE("version " + std::to_string(version));
    const std::vector<uint8_t> bytes = c.write(c.sample, version);
    // What an old block gives back: the fields it stores as in the sample, the later ones at their
    // defaults.
    P expected = c.sample;
    c.drop_missing(expected, version);
    P got;
    ASSERT_TRUE(c.read(bytes, got).ok());
    EXPECT_TRUE(got == expected);
    // The reader resets first: a second read into a used object gives the same.
    ASSERT_TRUE(c.read(bytes, got).ok());
    EXPECT_TRUE(got == expected);
    // Cut short anywhere: rejected (an empty block may mean "all defaults").
    for (size_t n = 0; n < bytes.size(); ++n) {
      // Every length short of the whole is tried, so each field is cut at its start and in its
      // middle. None may pass as a shorter but valid block, which also means a reader cannot treat
      // trailing fields of the block's own version as optional.
      const ReadStatus status = c.read(ByteView(bytes.data(), n), got);
      if (n == 0 && c.empty_block_keeps_defaults) {
        EXPECT_TRUE(status.ok());
        // The object still held the sample from the read before, so this also proves that an empty
        // block resets it.
        EXPECT_TRUE(got == P{});
      } else {
        // Truncated, or a count that no longer fits what is left.
        EXPECT_TRUE(status == ReadError::kTruncated || status == ReadError::kBadCount) << "cut at " << n;
      }
    }
  }
  // Without a version the writer writes the highest, in the same bytes.
  std::vector<uint8_t> bytes = written_by_default;
  // A version constant raised without the writer's default argument, or the other way round, is
  // caught here.
  EXPECT_EQ(bytes, c.write(c.sample, c.highest)) << "the writer's default is not the highest version";
  // One version too new.
  P got;
  // The version is a 32-bit number stored lowest byte first, so changing the first byte alone
  // raises it by one. The reader must refuse before it reads fields it may not know.
  bytes[0] = static_cast<uint8_t>(c.highest + 1);
  EXPECT_EQ(c.read(bytes, got), ReadError::kVersionTooNew);
}

// The window block has grown the most, with fields added in versions 2 to 6. A sample value has to
// differ from its default, so a switch that is on by default is set to 0 here.
TEST(PropertyCodecs, Window) {
  WindowProperties s;
  s.Caption = "Main";
  s.Border = 4;
  s.BackColor = 0x00123456;
  s.BackPicture = kPicture;
  s.BackPictureMode = 3;
  s.BackMusic = {'R', 'I', 'F', 'F'};
  s.MusicPlayCount = 2;
  s.ControlBox = 0;
  s.MaxButton = 1;
  s.MinButton = 1;
  s.StartPosition = 3;
  s.Movable = 0;
  s.Icon = {0, 0, 1, 0};
  s.EnterMovesFocus = 1;
  s.EscCloses = 0;
  s.F1OpensHelp = 1;
  s.HelpFile = "help.hlp";
  s.HelpContext = 42;
  s.ShowInTaskbar = 0;
  s.DragAnywhere = 1;
  s.Shape = 28;
  s.AlwaysOnTop = 1;
  s.KeepTitleActive = 1;
  s.ClassName = "QuorvaneForm";
  // Supplies the values to go back to, since a window field missing from an old block takes its
  // default, which need not be zero.
  const WindowProperties d;
  CheckCodec<WindowProperties>({kWindowPropertiesVersion, ReadWindowProperties, WriteWindowProperties, false, s,
                                [&](WindowProperties& p, int32_t v) {
                                  // The steps add up: a version 1 block loses all of these fields,
                                  // a version 4 block only KeepTitleActive and ClassName.
                                  if (v < 2) p.ShowInTaskbar = d.ShowInTaskbar;
                                  if (v < 3) p.DragAnywhere = d.DragAnywhere, p.Shape = d.Shape;
                                  if (v < 4) p.AlwaysOnTop = d.AlwaysOnTop;
                                  if (v < 5) p.KeepTitleActive = d.KeepTitleActive;
                                  if (v < 6) p.ClassName = d.ClassName;
                                }}, WriteWindowProperties(s));
}

// Version 2 added the two data binding texts. Their default is empty, so clearing them is enough
// for older versions.
TEST(PropertyCodecs, EditBox) {
  EditBoxProperties s;
  s.Content = "text";
  s.Border = 5;
  s.TextColor = 0x000000FF;
  s.BackColor = 0x000080FF;
  s.Font = kFont;
  s.HideSelection = 0;
  s.MaxLength = 12;
  s.Multiline = 1;
  s.ScrollBars = 3;
  s.Alignment = 2;
  s.InputMode = 2;
  s.PasswordChar = '#';
  s.CaseConversion = 2;
  s.SpinButton = 1;
  // A negative lower bound shows that the sign survives the trip.
  s.SpinMin = -5;
  s.SpinMax = 5;
  s.SelStart = 1;
  s.SelLength = 2;
  s.DataSource = "src";
  s.DataField = "field";
  CheckCodec<EditBoxProperties>({kEditBoxPropertiesVersion, ReadEditBoxProperties, WriteEditBoxProperties, false,
                                 s, [](EditBoxProperties& p, int32_t v) {
                                   if (v < 2) p.DataSource.clear(), p.DataField.clear();
                                 }}, WriteEditBoxProperties(s));
}

// Follows the edit box pattern, with both binding texts coming in with version 2.
TEST(PropertyCodecs, PicBox) {
  PicBoxProperties s;
  s.Border = 3;
  s.BackColor = 0x00FFFFFF;
  s.Picture = kPicture;
  s.DisplayMode = 1;
  s.PlayAnimation = 0;
  s.DataSource = "src";
  s.DataField = "field";
  CheckCodec<PicBoxProperties>({kPicBoxPropertiesVersion, ReadPicBoxProperties, WritePicBoxProperties, false, s,
                                [](PicBoxProperties& p, int32_t v) {
                                  if (v < 2) p.DataSource.clear(), p.DataField.clear();
                                }}, WritePicBoxProperties(s));
}

TEST(PropertyCodecs, ListBox) {
  ListBoxProperties s;
  s.Border = 5;
  s.Sorted = 1;
  s.MultiColumn = 1;
  s.RowSpacing = 3;
  s.TextColor = 0x00FF0000;
  s.BackColor = 0x000080FF;
  s.Font = kFont;
  s.MultiSelect = 1;
  s.CurrentSelection = 1;
  // The empty text in the middle must keep its place; dropping it would move the third item onto
  // the second item's data.
  s.Items = {"one", "", "three"};
  // Covers a negative value and the largest positive one, since item data is any 32-bit value.
  s.ItemData = {7, -1, 0x7FFFFFFF};
  s.DataSource = "src";
  s.DataField = "field";
  s.DataBindOption = 1;
  CheckCodec<ListBoxProperties>({kListBoxPropertiesVersion, ReadListBoxProperties, WriteListBoxProperties, false, s,
                                 [](ListBoxProperties& p, int32_t v) {
                                   if (v < 2) p.DataSource.clear(), p.DataField.clear();
                                   // Added one version after the binding texts, so a version 2
                                   // block keeps those and loses only this.
                                   if (v < 3) p.DataBindOption = 0;
                                 }}, WriteListBoxProperties(s));
}

// One field and no version differences, so there is nothing to put back.
TEST(PropertyCodecs, Timer) {
  TimerProperties s;
  s.Interval = 500;
  CheckCodec<TimerProperties>(
      {kTimerPropertiesVersion, ReadTimerProperties, WriteTimerProperties, false, s, [](TimerProperties&, int32_t) {}},
      WriteTimerProperties(s));
}

// An empty block is valid here. Version 2 added the disabled picture with its key colour, and the
// key colour goes back to its default, not to zero.
TEST(PropertyCodecs, SuperBtn) {
  SuperBtnProperties s;
  s.BtnStyle = 2;
  s.CheckBox = 1;
  s.Checked = 1;
  s.AlignStyle = 3;
  s.PressStyle = 1;
  s.DrawBorder = 0;
  s.DrawFocus = 1;
  s.PicOut = kPicture;
  s.TransColorOut = 0x00E03058;
  s.PicIn = {'B', 'M', 1};
  s.TransColorIn = 0x000000FF;
  // The three pictures differ from one another, so one read into another's place would not compare
  // equal.
  s.PicDisabled = {'B', 'M', 2};
  s.TransColorDisabled = 0x0000FFFF;
  s.font = kFont;
  s.caption = "go";
  s.DefaultColor = 0;
  s.FgColorOut = 1;
  s.BkColorOut = 2;
  s.FgColorIn = 3;
  s.BkColorIn = 4;
  s.FgColorFocus = 5;
  s.BkColorFocus = 6;
  s.StandardSound = 1;
  s.OverSound = {'R', 'I', 'F', 'F', 1};
  s.ClickSound = {'R', 'I', 'F', 'F', 2};
  s.ToolTip = "tip";
  s.DefaultStyle = 1;
  const SuperBtnProperties d;
  CheckCodec<SuperBtnProperties>({kSuperBtnPropertiesVersion, ReadSuperBtnProperties, WriteSuperBtnProperties, true,
                                  s, [&](SuperBtnProperties& p, int32_t v) {
                                    if (v < 2) p.PicDisabled.clear(), p.TransColorDisabled = d.TransColorDisabled;
                                  }}, WriteSuperBtnProperties(s));
}

// The same fields are stored in every version, and an empty block means defaults.
TEST(PropertyCodecs, TransLabel) {
  TransLabelProperties s;
  s.Caption = "Brindt";
  s.Effect = 3;
  s.Font = kFont;
  s.TextColor = 0x000000FF;
  s.HAlign = 2;
  s.WordWrap = 1;
  s.VAlign = 2;
  CheckCodec<TransLabelProperties>({kTransLabelPropertiesVersion, ReadTransLabelProperties,
                                    WriteTransLabelProperties, true, s, [](TransLabelProperties&, int32_t) {}},
                                   WriteTransLabelProperties(s));
}

// Like the label, it has no version differences and takes an empty block as defaults. The four
// colours differ, so a mix-up between reading and writing would show.
TEST(PropertyCodecs, HyperLinker) {
  HyperLinkerProperties s;
  s.Caption = "link";
  s.LinkKind = 1;
  s.EmailAddress = "a@example.org";
  s.WebAddress = "https://example.org/";
  s.NormalColor = 0x000000FF;
  s.VisitedColor = 0x00FF0000;
  s.HoverColor = 0x0000FFFF;
  s.BackColor = 0x00AF74D2;
  s.Border = 5;
  s.Font = kFont;
  CheckCodec<HyperLinkerProperties>({kHyperLinkerPropertiesVersion, ReadHyperLinkerProperties,
                                     WriteHyperLinkerProperties, true, s, [](HyperLinkerProperties&, int32_t) {}},
                                    WriteHyperLinkerProperties(s));
}

// Reader and writer share one Transfer, so a round trip cannot see two fields of the same
// type swapped. Each codec writes fields numbered in their block order (1, 2, 3, ...; blocks
// and texts one byte long) and must give exactly that row of bytes.
class Row {
 public:
  // Writes the bytes by shifting, without the program's own writer, so an error there cannot
  // cancel itself out in the comparison.
  Row& I32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  Row& I16(uint16_t v) {
    bytes_.push_back(static_cast<uint8_t>(v));
    bytes_.push_back(static_cast<uint8_t>(v >> 8));
    return *this;
  }
  // Adds the numbers first to last, both included, as 32-bit fields: Run(1, 3) gives twelve bytes.
  Row& Run(uint32_t first, uint32_t last) {
    for (uint32_t v = first; v <= last; ++v) I32(v);
    return *this;
  }
  // Block(19) gives 13 00 00 00 13 in hex: a count of one, then the byte.
  Row& Block(uint8_t b) {  // a byte block or counted text of one byte
    I32(1);
    bytes_.push_back(b);
    return *this;
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// One and Text make the shortest block and text that still carry their number, to match Block
// above.
std::vector<uint8_t> One(uint8_t b) { return {b}; }
std::string Text(uint8_t b) { return std::string(1, static_cast<char>(b)); }

// The number given to a field is its place in the block, which need not be its place in the
// struct. A field added to a block needs the next number here and a matching entry in the row.
TEST(PropertyCodecs, FieldsLieInBlockOrder) {
  WindowProperties w;
  w.Border = 1, w.BackPictureMode = 2, w.BackColor = 3, w.MaxButton = 4, w.MinButton = 5, w.ControlBox = 6;
  w.StartPosition = 7, w.Movable = 8, w.MusicPlayCount = 9, w.EnterMovesFocus = 10, w.EscCloses = 11;
  w.F1OpensHelp = 12, w.HelpContext = 13, w.ShowInTaskbar = 14, w.DragAnywhere = 15, w.Shape = 16;
  w.AlwaysOnTop = 17, w.KeepTitleActive = 18, w.ClassName = Text(19), w.BackPicture = One(20), w.Icon = One(21);
  w.BackMusic = One(22), w.Caption = Text(23), w.HelpFile = Text(24);
  // The leading 6 is the version. The fields that later versions added are 14 to 19 and lie before
  // the pictures and texts, so a reader has to go by the version in the middle of the block and
  // not just at its end.
  EXPECT_EQ(WriteWindowProperties(w),
            Row().I32(6).Run(1, 18).Block(19).Block(20).Block(21).Block(22).Block(23).Block(24).bytes());

  EditBoxProperties e;
  e.Border = 1, e.TextColor = 2, e.BackColor = 3, e.HideSelection = 4, e.MaxLength = 5, e.Multiline = 6;
  e.ScrollBars = 7, e.Alignment = 8, e.InputMode = 9, e.PasswordChar = 10, e.CaseConversion = 11;
  e.SpinButton = 12, e.SpinMin = 13, e.SpinMax = 14, e.SelStart = 15, e.SelLength = 16, e.Font = One(17);
  e.Content = Text(18), e.DataSource = Text(19), e.DataField = Text(20);
  // The password character is the one 16-bit field, so the numbers around it run in two parts.
  // Treating it as 32 bits would move everything behind it by two bytes.
  EXPECT_EQ(WriteEditBoxProperties(e),
            Row().I32(2).Run(1, 9).I16(10).Run(11, 16).Block(17).Block(18).Block(19).Block(20).bytes());

  PicBoxProperties p;
  p.Border = 1, p.BackColor = 2, p.DisplayMode = 3, p.PlayAnimation = 4, p.Picture = One(5);
  p.DataSource = Text(6), p.DataField = Text(7);
  // The version 2 texts, 6 and 7, come last, so an older block simply ends after the picture.
  EXPECT_EQ(WritePicBoxProperties(p), Row().I32(2).Run(1, 4).Block(5).Block(6).Block(7).bytes());

  ListBoxProperties l;
  l.Border = 1, l.Sorted = 2, l.MultiColumn = 3, l.RowSpacing = 4, l.TextColor = 5, l.BackColor = 6;
  l.MultiSelect = 7, l.CurrentSelection = 8, l.Font = One(9), l.ItemData = {10}, l.Items = {Text(11)};
  l.DataSource = Text(12), l.DataField = Text(13), l.DataBindOption = 14;
  // The two lists are counted differently: item data by its length in bytes, the items by a 16-bit
  // count with a counted text for each. Item data comes first.
  EXPECT_EQ(WriteListBoxProperties(l), Row()
                                           .I32(3)
                                           .Run(1, 8)
                                           .Block(9)
                                           .I32(4).I32(10)  // item data: 4 bytes, one value
                                           .I16(1).Block(11)
                                           .Block(12).Block(13)
                                           .I32(14)
                                           .bytes());

  TimerProperties t;
  t.Interval = 1;
  // The first 1 is the version, the second the interval.
  EXPECT_EQ(WriteTimerProperties(t), Row().I32(1).I32(1).bytes());

  SuperBtnProperties b;
  b.BtnStyle = 1, b.CheckBox = 2, b.Checked = 3, b.AlignStyle = 4, b.PressStyle = 5, b.DrawBorder = 6;
  b.DrawFocus = 7, b.TransColorIn = 8, b.TransColorOut = 9, b.DefaultColor = 10, b.StandardSound = 11;
  b.DefaultStyle = 12, b.FgColorOut = 13, b.BkColorOut = 14, b.FgColorIn = 15, b.BkColorIn = 16;
  b.FgColorFocus = 17, b.BkColorFocus = 18, b.PicIn = One(19), b.PicOut = One(20), b.font = One(21);
  b.OverSound = One(22), b.ClickSound = One(23), b.caption = Text(24), b.ToolTip = Text(25);
  // Added in version 2 and therefore behind the texts, away from the other two key colours and
  // pictures.
  b.TransColorDisabled = 26, b.PicDisabled = One(27);
  EXPECT_EQ(WriteSuperBtnProperties(b), Row()
                                            .I32(2)
                                            .Run(1, 18)
                                            .Block(19).Block(20).Block(21).Block(22).Block(23)
                                            .Block(24).Block(25)
                                            .I32(26).Block(27)
                                            .bytes());

  TransLabelProperties t2;
  t2.Effect = 1, t2.TextColor = 2, t2.HAlign = 3, t2.VAlign = 4, t2.WordWrap = 5, t2.Font = One(6);
  t2.Caption = Text(7);
  // The vertical alignment lies before the word wrap, though the sample above sets them the other
  // way round.
  EXPECT_EQ(WriteTransLabelProperties(t2), Row().I32(1).Run(1, 5).Block(6).Block(7).bytes());

  HyperLinkerProperties h;
  h.LinkKind = 1, h.NormalColor = 2, h.VisitedColor = 3, h.HoverColor = 4, h.BackColor = 5, h.Border = 6;
  h.Font = One(7), h.Caption = Text(8), h.EmailAddress = Text(9), h.WebAddress = Text(10);
  // The texts lie in the order caption, e-mail address, web address, all behind the font.
  EXPECT_EQ(WriteHyperLinkerProperties(h),
            Row().I32(1).Run(1, 6).Block(7).Block(8).Block(9).Block(10).bytes());
}

// The item count's short form holds 0 to 0xFFFE; 0xFFFF itself is the escape.
TEST(PropertyCodecs, ListBoxItemCountEscape) {
  // The three counts are the last that fits the short form, the escape value itself, and the first
  // that needs more than 16 bits.
  for (size_t count : {size_t{0xFFFE}, size_t{0xFFFF}, size_t{0x10000}}) {
    ListBoxProperties s;
    // Items without item data are accepted, so the two lists need not be of equal length.
    s.Items.assign(count, "x");
    const std::vector<uint8_t> bytes = WriteListBoxProperties(s);
    // version, 8 ints, empty font, empty item data
    const size_t at = 4 + 8 * 4 + 4 + 4;
    // The count starts at byte 44, after 4 + 32 + 4 + 4 bytes, with its low byte first.
    const uint16_t short_count = static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    if (count < 0xFFFF) {
      EXPECT_EQ(short_count, count);
    } else {
      // A count of exactly 0xFFFF must use the long form too, or a reader would take it for the
      // escape and read the first item's bytes as the count.
      EXPECT_EQ(short_count, 0xFFFF);
      // The real count follows as 32 bits at bytes 46 to 49; for 0x10000 they are 00 00 01 00.
      const uint32_t long_count = static_cast<uint32_t>(bytes[at + 2] | (bytes[at + 3] << 8) |
                                                        (bytes[at + 4] << 16) | (bytes[at + 5] << 24));
      EXPECT_EQ(long_count, count);
    }
    ListBoxProperties got;
    ASSERT_TRUE(ReadListBoxProperties(bytes, got).ok());
    // Compares the full number, so a count cut to 16 bits, which would turn 0x10000 into 0, is
    // noticed.
    EXPECT_EQ(got.Items.size(), count);
  }
}

// Both blocks are correct up to the faulty field, so the error can come from nowhere else.
TEST(PropertyCodecs, ListBoxRejectsImpossibleCountsAndRaggedItemData) {
  ByteWriter w;
  w.WriteInt32(3);
  for (int i = 0; i < 8; ++i) w.WriteInt32(0);
  w.WriteInt32(0);           // font
  w.WriteInt32(0);           // item data
  w.WriteUInt16(0xFFFF);
  w.WriteUInt32(0xFFFFFFFF);  // four billion items in a few bytes
  ListBoxProperties got;
  // The count is weighed against the bytes left before the items are read, so the answer is a bad
  // count and not a failed allocation or a truncated item.
  EXPECT_EQ(ReadListBoxProperties(w.bytes(), got), ReadError::kBadCount);

  ByteWriter ragged;
  ragged.WriteInt32(3);
  for (int i = 0; i < 8; ++i) ragged.WriteInt32(0);
  ragged.WriteInt32(0);
  // All three bytes are there, so nothing is cut short; the length is wrong because 3 is not a
  // multiple of 4. This is why the result is malformed and not truncated.
  ragged.WriteByteBlock(std::vector<uint8_t>{1, 2, 3});  // not a whole 32-bit value
  ragged.WriteUInt16(0);
  EXPECT_EQ(ReadListBoxProperties(ragged.bytes(), got), ReadError::kMalformed);
}

// Pins the defaults themselves, which the round trips cannot do: they take them from the same
// struct on both sides. Changing one would alter how an empty block reads.
TEST(PropertyCodecs, DefaultsWhereTheBlockIsSilent) {
  SuperBtnProperties btn;
  // An empty block succeeds and leaves the button at its defaults, which the checks below then
  // read.
  ASSERT_TRUE(ReadSuperBtnProperties(ByteView{}, btn).ok());
  EXPECT_EQ(btn.caption, "\xB3\xAC\xBC\xB6\xB0\xB4\xC5\xA5");
  EXPECT_EQ(btn.DefaultColor, 1);
  EXPECT_EQ(btn.DrawBorder, 1);
  // Under the pointer: the button face lightened by 32, which has a mark of its own (the
  // sentinel stands for the plain face); the button reads the face when it paints.
  EXPECT_EQ(btn.BkColorIn, kLightenedFaceColour);
  EXPECT_EQ(btn.BkColorOut, kSystemDefaultColor);
  TransLabelProperties label;
  ASSERT_TRUE(ReadTransLabelProperties(ByteView{}, label).ok());
  EXPECT_EQ(label.VAlign, 1);
  WindowProperties window;
  // A window block has no such short form: it must at least hold its version, so zero bytes are an
  // error.
  EXPECT_EQ(ReadWindowProperties(ByteView{}, window), ReadError::kTruncated);
}

}  // namespace
}  // namespace quorvane
