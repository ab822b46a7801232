// The tool's template, read back from the built bytes, against the windows it
// must describe: units, geometry, flags, keys, bindings, settings and media.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "tests/host/forms/template_file.h"
#include "program/author_pages.h"
#include "program/form_ids.h"
#include "program/unit_row.h"
#include "template/creation_order.h"
#include "template/edit_box_properties.h"
#include "template/focus_order.h"
#include "template/font_block.h"
#include "template/handler_bindings.h"
#include "template/hyper_linker_properties.h"
#include "template/list_box_properties.h"
#include "tools/template-support/media_info.h"
#include "template/pic_box_properties.h"
#include "template/super_btn_properties.h"
#include "template/timer_properties.h"
#include "template/trans_label_properties.h"
#include "tools/template-support/unit_lookup.h"
#include "template/window_properties.h"
#include "template/window_template.h"

namespace quorvane {
namespace {

// Shares one parsed template among the suite's tests: SetUpTestSuite fills tmpl_, the tests only
// read it, and TearDownTestSuite frees it. The helpers lead from a form identifier to a form, from
// a unit name to its decoded record, and from unit positions to names. Form and Unit throw when
// something is missing, because the ASSERT macros need a function that returns void; GoogleTest
// then reports the exception as a failure of the running test.
class ToolTemplate : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Checked before parsing so that a missing file is reported with its path and not as a
    // template that does not parse.
    ASSERT_FALSE(BuiltTemplate().empty()) << "no template at " << QUORVANE_TEMPLATE_FILE;
    tmpl_ = new WindowTemplate;
    ASSERT_TRUE(ReadWindowTemplate(BuiltTemplate(), *tmpl_).ok());
  }
  // Deleting null does nothing, so this also holds when setup stopped before the allocation.
  static void TearDownTestSuite() { delete tmpl_; }

  static const WindowForm& Form(UnitId id) {
    const WindowForm* form = FindForm(*tmpl_, id);
    if (form == nullptr) throw std::runtime_error("form missing");
    return *form;
  }
  // Looks the name up within this one form, then decodes that unit's stored bytes into a new
  // record on each call. The result is returned by value; callers that read property_block
  // straight from the call rely on the temporary living to the end of that statement.
  static UnitRecord Unit(const WindowForm& form, const char* name) {
    const auto k = FindUnitByName(form, name);
    if (!k) throw std::runtime_error(std::string("unit missing"));
    UnitRecord u;
    if (!ReadUnitRecord(form.units[*k].record, u).ok()) throw std::runtime_error("unit unreadable");
    return u;
  }
  // Positions index form.units, where 0 is the window, and the names come back in the order of the
  // positions. A name that cannot be read is reported but still adds an entry, so the result keeps
  // the length of the input.
  static std::vector<std::string> Names(const WindowForm& form, const std::vector<size_t>& positions) {
    std::vector<std::string> names;
    std::string name;
    for (size_t k : positions) {
      EXPECT_TRUE(ReadUnitName(form.units[k].record, name).ok());
      names.push_back(name);
    }
    return names;
  }

  // Owned by the suite; null until SetUpTestSuite has found a non-empty template.
  static WindowTemplate* tmpl_;
};
WindowTemplate* ToolTemplate::tmpl_ = nullptr;

// Pins the literal identifiers first, then checks the rules that hold for every identifier, so a
// changed number and a broken rule show up as separate failures.
TEST_F(ToolTemplate, FormsAndTheirIdentifiers) {
  ASSERT_EQ(tmpl_->forms.size(), 2u);
  const WindowForm& main = tmpl_->forms[0];
  const WindowForm& help = tmpl_->forms[1];
  EXPECT_EQ(main.id, 0x52013FE9u);
  EXPECT_EQ(main.form_word, 0x01738C90u);
  EXPECT_EQ(main.attached_id, 0x19013FEFu);
  EXPECT_EQ(main.units[0].id, 0x06013FE8u);
  EXPECT_EQ(help.id, kHelpWindowFormId);
  EXPECT_EQ(help.form_word, 0xA9A3A3A1u);
  EXPECT_EQ(help.attached_id, 0x19014392u);
  // The window unit counts as well: 12 components and a window in the main form, 3 and a window in
  // the help form, 13 + 4 = 17.
  EXPECT_EQ(main.units.size() + help.units.size(), 17u);
  EXPECT_TRUE(FindUnitById(help, 0x16014390).has_value());
  // Every identifier follows the rules and none repeats.
  std::map<uint32_t, int> serials;
  // One map serves both forms and all three sorts of identifier, so a serial shared between, say,
  // a form and a unit of the other form is found too. With 2 forms, 2 attached identifiers and 17
  // units, 21 different serials are expected.
  for (const auto& form : tmpl_->forms) {
    EXPECT_EQ(UnitKind(form.id), kUnitKindForm);
    EXPECT_EQ(UnitClass(form.id), kUnitClassForm);
    EXPECT_EQ(UnitKind(form.attached_id), kUnitKindAttached);
    ++serials[UnitSerial(form.id)];
    ++serials[UnitSerial(form.attached_id)];
    for (size_t k = 0; k < form.units.size(); ++k) {
      const UnitId id = form.units[k].id;
      EXPECT_TRUE(IsValidUnitId(id));
      EXPECT_EQ(UnitKind(id), kUnitKindUnit);
      // Position 0 is reserved for the form's own window; each later unit must be a component.
      EXPECT_EQ(UnitClass(id), k == 0 ? kUnitClassWindow : kUnitClassComponent);
      ++serials[UnitSerial(id)];
    }
  }
  for (const auto& [serial, count] : serials) EXPECT_EQ(count, 1) << "serial " << serial;
  EXPECT_TRUE(main.name.empty() && main.comment.empty() && help.name.empty() && help.comment.empty());
}

// Checks byte equality on two levels. The template keeps each unit record as undecoded bytes, so
// writing the template back proves only the structure around the records; the loop then decodes
// and rewrites each record by itself.
TEST_F(ToolTemplate, WritingWhatWasReadReproducesTheBytes) {
  EXPECT_EQ(WriteWindowTemplate(*tmpl_), BuiltTemplate());
  for (const auto& form : tmpl_->forms)
    for (const auto& unit : form.units) {
      UnitRecord u;
      ASSERT_TRUE(ReadUnitRecord(unit.record, u).ok());
      EXPECT_EQ(WriteUnitRecord(u), unit.record);
    }
  // Printed for information only; no check depends on the length.
  std::printf("template length %zu bytes (the original template: 2041659)\n", BuiltTemplate().size());
}

// The expected values of one component. Each entry of events is an event number followed by a
// handler offset, so {0, 0x2021} is the binding that TwelveBindings lists as event 0, offset
// 0x2021.
struct ComponentRow {
  const char* name;
  ComponentTypeId type;
  int32_t left, top, width, height;
  uint32_t flags;
  int32_t key;
  std::vector<EventBinding> events;
  int hot_x, hot_y;  // -1: no pointer of its own
};

// Compares rows[i] with form.units[i + 1], since unit 0 is the window and has its own test. A
// failed ASSERT leaves only this helper, not the test that called it.
void CheckComponents(const WindowForm& form, const std::vector<ComponentRow>& rows) {
  // Must hold before the loop, which indexes the units by row: 12 rows need 13 units.
  ASSERT_EQ(form.units.size(), rows.size() + 1);
  for (size_t i = 0; i < rows.size(); ++i) {
    const ComponentRow& row = rows[i];
    UnitRecord u;
    ASSERT_TRUE(ReadUnitRecord(form.units[i + 1].record, u).ok());
    // The number shown is the position in form.units, so the first row appears as unit 1.
    SCOPED_TRACE(std::string("unit ") + std::to_string(i + 1));
    EXPECT_EQ(u.name, row.name);
    EXPECT_EQ(u.type, row.type);
    EXPECT_EQ(u.left, row.left);
    EXPECT_EQ(u.top, row.top);
    EXPECT_EQ(u.width, row.width);
    EXPECT_EQ(u.height, row.height);
    EXPECT_EQ(u.flags, row.flags);
    EXPECT_EQ(u.focus_order_key, row.key);
    EXPECT_EQ(u.events, row.events);
    EXPECT_EQ(u.tag, "");
    EXPECT_EQ(u.parent, 0u);
    EXPECT_TRUE(u.children.empty());
    // The timer's row takes this branch: its cursor must equal the NoPointer value, and the media
    // checks below are skipped because there is no cursor file to inspect.
    if (row.hot_x < 0) {
      EXPECT_EQ(u.cursor, NoPointer());
      continue;
    }
    // Four bytes stand before the cursor file: 4 + 4286 = 4290, with 4286 the size
    // MediaFormatsAndSizes expects of every .cur file. Being an ASSERT, it also keeps the
    // subtraction of 4 below from wrapping around on a shorter block.
    ASSERT_EQ(u.cursor.size(), 4290u);
    EXPECT_EQ(CursorKind(u.cursor), kCursorKindFile);
    const MediaInfo c = InspectMedia(ByteView(u.cursor.data() + 4, u.cursor.size() - 4));
    EXPECT_EQ(c.format, MediaFormat::kCursor);
    EXPECT_EQ(c.hotspot_x, row.hot_x);
    EXPECT_EQ(c.hotspot_y, row.hot_y);
  }
}

// The order of the rows is part of the check, because creation order and the tab walk are derived
// from the stored positions. Moving a component in the template changes both, even when its own
// settings stay the same.
TEST_F(ToolTemplate, MainWindowComponentsInStoredOrder) {
  // Both values make a unit visible; only tab lets the Tab key stop on it.
  const uint32_t tab = kUnitVisible | kUnitTabStop, shown = kUnitVisible;
  CheckComponents(Form(kMainWindowFormId),
                  {
                      {"状态栏", kTransLabelType, 6, 315, 662, 24, shown, 0, {}, 9, 5},
                      {"说明", kSuperBtnType, 552, 272, 104, 32, tab, 1, {{0, 0x2021}}, 12, 4},
                      {"关注", kHyperLinkerType, 553, 8, 100, 32, shown, 0, {}, 12, 4},
                      {"球员列表寻找", kEditBoxType, 340, 10, 112, 27, tab, 0, {}, 15, 14},
                      {"图片框", kPicBoxType, 0, 0, 336, 312, shown, 0, {{-1, 0x2B2F}}, 9, 8},
                      {"复制球员数据", kSuperBtnType, 552, 110, 104, 32, tab, 1, {{0, 0x2DE4}}, 12, 4},
                      {"粘贴球员数据", kSuperBtnType, 552, 164, 104, 32, tab, 1, {{0, 0x1C90}}, 12, 4},
                      {"查找", kSuperBtnType, 453, 10, 85, 27, tab, 1, {{0, 0x2C05}}, 12, 4},
                      {"时钟", kTimerType, 491, 64, 40, 40, shown, 0, {{0, 0x0027}}, -1, -1},
                      {"刷新球员列表", kSuperBtnType, 552, 56, 104, 32, tab, 1, {{0, 0x2B23}}, 12, 4},
                      {"扮演该角色", kSuperBtnType, 552, 218, 104, 32, tab, 1, {{0, 0x205B}}, 12, 4},
                      {"球员列表", kListBoxType, 339, 48, 200, 264, tab, 0, {{0, 0x1DA3}}, 11, 7},
                  });
}

// No component here is a tab stop. The picture box has the same name as the one in the main form,
// so a name identifies a unit only together with its form.
TEST_F(ToolTemplate, HelpWindowComponentsInStoredOrder) {
  const uint32_t shown = kUnitVisible;
  CheckComponents(Form(kHelpWindowFormId), {
                                               {"说明1", kTransLabelType, 584, 259, 56, 40, shown, 0, {{-1, 0x2BD3}}, 12, 4},
                                               {"使用说明", kTransLabelType, 336, 8, 336, 256, shown, 0, {}, 11, 7},
                                               {"图片框", kPicBoxType, 0, 0, 336, 312, shown, 0, {{-1, 0x2D95}}, 9, 8},
                                           });
}

// Both windows share every setting checked here except caption, events and height, which is why
// only those three are in the rows.
TEST_F(ToolTemplate, WindowUnitsAndTheirSettings) {
  struct Row {
    UnitId form;
    const char* caption;
    std::vector<EventBinding> events;
    int32_t height;  // the main window is taller by its status line
  } rows[] = {{kMainWindowFormId, "Quorvane By Brindt", {{0, 0x2233}}, 368}, {kHelpWindowFormId, "说明", {}, 338}};
  for (const auto& row : rows) {
    const WindowForm& form = Form(row.form);
    UnitRecord u;
    ASSERT_TRUE(ReadUnitRecord(form.units[0].record, u).ok());
    EXPECT_EQ(u.type, kWindowType);
    EXPECT_EQ(u.name, "");
    EXPECT_EQ(u.left, 50);
    EXPECT_EQ(u.top, 50);
    EXPECT_EQ(u.width, 677);
    EXPECT_EQ(u.height, row.height);
    EXPECT_EQ(u.flags, kUnitVisible);
    EXPECT_EQ(u.events, row.events);
    // As in CheckComponents, the cursor file starts four bytes into the block.
    EXPECT_EQ(InspectMedia(ByteView(u.cursor.data() + 4, u.cursor.size() - 4)).hotspot_x, 9);
    EXPECT_EQ(InspectMedia(ByteView(u.cursor.data() + 4, u.cursor.size() - 4)).hotspot_y, 5);
    WindowProperties w;
    ASSERT_TRUE(ReadWindowProperties(u.property_block, w).ok());
    // The block's first byte is its version. Comparing it separately matters because a block of
    // another version might still read successfully.
    EXPECT_EQ(u.property_block[0], kWindowPropertiesVersion);
    EXPECT_EQ(w.Caption, row.caption);
    EXPECT_EQ(w.StartPosition, 1);
    EXPECT_EQ(w.Border, 2);
    EXPECT_EQ(w.ControlBox, 1);
    EXPECT_EQ(w.MaxButton, 0);
    EXPECT_EQ(w.MinButton, 0);
    EXPECT_EQ(w.Movable, 1);
    EXPECT_EQ(w.ShowInTaskbar, 1);
    // One comparison for five switches: with values of 0 or 1 the sum is 0 only when all are off.
    // A failure shows the sum, not which switch was on.
    EXPECT_EQ(w.AlwaysOnTop + w.KeepTitleActive + w.DragAnywhere + w.EnterMovesFocus + w.F1OpensHelp, 0);
    EXPECT_EQ(w.EscCloses, 1);
    EXPECT_EQ(w.HelpFile, "");
    EXPECT_EQ(w.HelpContext, 0);
    EXPECT_EQ(w.Shape, 0);
    EXPECT_EQ(w.ClassName, "");
    EXPECT_EQ(w.BackColor, 0xFF000000u);
    EXPECT_EQ(w.BackPictureMode, 1);
    EXPECT_TRUE(w.BackMusic.empty());
    EXPECT_EQ(w.MusicPlayCount, 0);
    // Compares the whole embedded picture with the media tool's file, so both forms must carry the
    // same bytes. A missing file reads as empty and fails against a stored picture.
    EXPECT_EQ(w.BackPicture, MediaFile("w1_background.jpg"));
    EXPECT_EQ(w.Icon, MediaFile("i1_icon.ico"));
  }
}

// The window is created first and the components follow in reverse of their stored order: the list
// box, stored at position 12, is step 1, and the status line, stored at position 1, is step 12.
// Together that makes 13 steps.
TEST_F(ToolTemplate, CreationOrderAndControlIdentifiers) {
  const WindowForm& form = Form(kMainWindowFormId);
  std::vector<UnitId> ids;
  for (const auto& unit : form.units) ids.push_back(unit.id);
  const auto steps = CreationOrder(ids);
  ASSERT_EQ(steps.size(), 13u);
  EXPECT_EQ(steps[0].unit_index, 0u);
  // The status line, stored first, comes last: every other component keeps its identifier.
  const char* expected[] = {"球员列表", "扮演该角色", "刷新球员列表", "时钟", "查找", "粘贴球员数据",
                            "复制球员数据", "图片框", "球员列表寻找", "关注", "说明", "状态栏"};
  std::string name;
  // Starts at 1 because step 0 is the window, which has no entry in expected; hence the i - 1.
  for (size_t i = 1; i < steps.size(); ++i) {
    ASSERT_TRUE(ReadUnitName(form.units[steps[i].unit_index].record, name).ok());
    EXPECT_EQ(name, expected[i - 1]);
    // Identifiers rise by ten from 100: step 1 gets 90 + 10 = 100 and step 12 gets 90 + 120 = 210.
    // Adding or removing a component therefore shifts the identifiers of those created after it.
    EXPECT_EQ(steps[i].control_id, static_cast<int32_t>(90 + 10 * i));
  }
}

// Eight of the twelve components can take the focus. The walk goes by ascending key and, within
// one key, from the highest stored position down: the list box (key 0, position 12) and the edit
// box (key 0, position 4) come before the buttons with key 1 at positions 11, 10, 8, 7, 6 and 2.
TEST_F(ToolTemplate, TabWalk) {
  const WindowForm& form = Form(kMainWindowFormId);
  std::vector<FocusCandidate> candidates;
  // Unit 0, the window, is no candidate. Each candidate carries its position k, so the walk's
  // results can be passed to Names directly.
  for (size_t k = 1; k < form.units.size(); ++k) {
    UnitRecord u;
    ASSERT_TRUE(ReadUnitRecord(form.units[k].record, u).ok());
    // As created: every component's window visible and enabled; the timer has none.
    candidates.push_back({k, u.focus_order_key, (u.flags & kUnitTabStop) && u.type != kTimerType});
  }
  const auto walk = FocusWalk(candidates);
  EXPECT_EQ(Names(form, walk), (std::vector<std::string>{"球员列表", "球员列表寻找", "扮演该角色", "刷新球员列表",
                                                          "查找", "粘贴球员数据", "复制球员数据", "说明"}));
  // The walk is a ring: Tab on the last unit returns to the first.
  EXPECT_EQ(NextFocusUnit(candidates, walk.back()), walk.front());
}

// Compares the bindings of both forms, ten and two, as a set. Comparing whole vectors means an
// additional binding fails as surely as a missing or changed one.
TEST_F(ToolTemplate, TwelveBindings) {
  std::vector<HandlerBinding> bindings;
  ASSERT_TRUE(CollectHandlerBindings(*tmpl_, bindings).ok());
  struct Row {
    UnitId form;
    const char* unit;  // "" for the window
    int32_t event, offset;
  } rows[] = {
      {kMainWindowFormId, "", 0, 0x2233},           {kMainWindowFormId, "说明", 0, 0x2021},
      {kMainWindowFormId, "图片框", -1, 0x2B2F},    {kMainWindowFormId, "复制球员数据", 0, 0x2DE4},
      {kMainWindowFormId, "粘贴球员数据", 0, 0x1C90}, {kMainWindowFormId, "查找", 0, 0x2C05},
      {kMainWindowFormId, "时钟", 0, 0x0027},        {kMainWindowFormId, "刷新球员列表", 0, 0x2B23},
      {kMainWindowFormId, "扮演该角色", 0, 0x205B},  {kMainWindowFormId, "球员列表", 0, 0x1DA3},
      {kHelpWindowFormId, "说明1", -1, 0x2BD3},      {kHelpWindowFormId, "图片框", -1, 0x2D95},
  };
  std::vector<HandlerBinding> expected;
  for (const auto& row : rows) {
    const WindowForm& form = Form(row.form);
    // Bindings hold unit identifiers, so each name is resolved within its form first; the empty
    // name finds the window, whose name is empty. Every row must name an existing unit, as the
    // result is dereferenced directly.
    const size_t k = *FindUnitByName(form, row.unit);
    expected.push_back({row.form, form.units[k].id, row.event, row.offset});
  }
  // Puts both lists into one order, so the order of collection does not matter. The offset is left
  // out of the key; no two rows share form, unit and event, so the order is still fully
  // determined.
  auto by_unit = [](const HandlerBinding& a, const HandlerBinding& b) {
    return std::tie(a.form, a.unit, a.event) < std::tie(b.form, b.unit, b.event);
  };
  std::sort(bindings.begin(), bindings.end(), by_unit);
  std::sort(expected.begin(), expected.end(), by_unit);
  EXPECT_EQ(bindings, expected);
}

// The tool's fonts differ only in face and height; everything else is fixed here for all callers.
// Height is stored negated, so 16 pixels must be found as -16; in a Windows LOGFONT the negative
// sign selects character height instead of cell height.
void ExpectToolFont(const std::vector<uint8_t>& bytes, const char* face, int32_t pixels) {
  FontBlock f;
  ASSERT_TRUE(DecodeFontBlock(bytes, f));
  EXPECT_EQ(f.Face(), face);
  EXPECT_EQ(f.Height, -pixels);
  // An OR is 0 only when every operand is 0, and unlike a sum it cannot cancel out negative
  // values.
  EXPECT_EQ(f.Width | f.Escapement | f.Orientation, 0);
  EXPECT_EQ(f.Weight, 400);
  EXPECT_EQ(f.Italic | f.Underline | f.StrikeOut, 0);
  EXPECT_EQ(f.CharSet, 134);
  EXPECT_EQ(f.OutPrecision, 3);
  EXPECT_EQ(f.ClipPrecision, 2);
  EXPECT_EQ(f.Quality, 1);
  EXPECT_EQ(f.PitchAndFamily, 2);
}

// The six buttons differ only in caption and in the picture for the normal state; the other
// pictures, sounds, colours and font must be the same in each. Captions equal the unit names
// except for the refresh button, whose caption is shorter.
TEST_F(ToolTemplate, ImageButtons) {
  const WindowForm& form = Form(kMainWindowFormId);
  const struct {
    const char* name;
    const char* caption;
    const char* pic_out;
  } rows[] = {{"刷新球员列表", "刷新列表", "b_yellow.bmp"}, {"复制球员数据", "复制球员数据", "b_pink.bmp"},
              {"粘贴球员数据", "粘贴球员数据", "b_red.bmp"},   {"扮演该角色", "扮演该角色", "b_sky.bmp"},
              {"查找", "查找", "b_violet.bmp"},                 {"说明", "说明", "b_green.bmp"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.pic_out);
    const UnitRecord u = Unit(form, row.name);
    EXPECT_EQ(u.property_block[0], kSuperBtnPropertiesVersion);
    SuperBtnProperties b;
    ASSERT_TRUE(ReadSuperBtnProperties(u.property_block, b).ok());
    EXPECT_EQ(b.caption, row.caption);
    EXPECT_EQ(b.PicOut, MediaFile(row.pic_out));
    // The shared media are stored in every button's own block, so replacing one of these files
    // changes all six records.
    EXPECT_EQ(b.PicIn, MediaFile("b_in.bmp"));
    EXPECT_EQ(b.PicDisabled, MediaFile("b_disabled.bmp"));
    EXPECT_EQ(b.OverSound, MediaFile("s_over.wav"));
    EXPECT_EQ(b.ClickSound, MediaFile("s_click.wav"));
    EXPECT_EQ(b.BtnStyle, 2);
    EXPECT_EQ(b.CheckBox | b.Checked | b.DrawFocus | b.PressStyle | b.DefaultColor | b.StandardSound | b.DefaultStyle, 0);
    EXPECT_EQ(b.AlignStyle, 3);
    EXPECT_EQ(b.DrawBorder, 1);
    EXPECT_EQ(b.TransColorOut, 0x00E03058u);
    EXPECT_EQ(b.TransColorIn, 0x000000FFu);
    EXPECT_EQ(b.TransColorDisabled, 0x0000FFFFu);
    EXPECT_EQ(b.FgColorOut, 0x00FF0000u);
    EXPECT_EQ(b.BkColorOut, 0x00FFFF00u);
    EXPECT_EQ(b.FgColorIn, 0x000000FFu);
    EXPECT_EQ(b.BkColorIn, 0x00FFFF00u);
    EXPECT_EQ(b.FgColorFocus, 0x00000000u);
    EXPECT_EQ(b.BkColorFocus, 0x00FFFF00u);
    EXPECT_EQ(b.ToolTip, "");
    ExpectToolFont(b.font, "华文隶书", 16);
  }
}

// Covers the component types without a test of their own, reading each property block with the
// reader for its type. A failed ASSERT ends the whole test, so later components then go unchecked.
TEST_F(ToolTemplate, OtherComponentSettings) {
  const WindowForm& main = Form(kMainWindowFormId);
  const WindowForm& help = Form(kHelpWindowFormId);

  EditBoxProperties e;
  ASSERT_TRUE(ReadEditBoxProperties(Unit(main, "球员列表寻找").property_block, e).ok());
  EXPECT_EQ(e.Content, "");
  EXPECT_EQ(e.Border, 5);
  EXPECT_EQ(e.TextColor, 0x000000FFu);
  EXPECT_EQ(e.BackColor, 0x000080FFu);
  ExpectToolFont(e.Font, "华文隶书", 19);
  EXPECT_EQ(e.HideSelection, 1);
  EXPECT_EQ(e.MaxLength | e.Multiline | e.ScrollBars | e.Alignment | e.InputMode | e.CaseConversion | e.SpinButton, 0);
  EXPECT_EQ(e.PasswordChar, '*');
  EXPECT_EQ(e.SpinMin, 0);
  EXPECT_EQ(e.SpinMax, 100);
  EXPECT_EQ(e.SelStart | e.SelLength, 0);

  ListBoxProperties l;
  ASSERT_TRUE(ReadListBoxProperties(Unit(main, "球员列表").property_block, l).ok());
  EXPECT_EQ(l.Border, 5);
  EXPECT_EQ(l.Sorted | l.MultiColumn | l.MultiSelect | l.DataBindOption, 0);
  EXPECT_EQ(l.RowSpacing, 3);
  EXPECT_EQ(l.TextColor, 0x00FF0000u);
  EXPECT_EQ(l.BackColor, 0x000080FFu);
  ExpectToolFont(l.Font, "华文隶书", 19);
  // The list is stored without items, and the selection that goes with it is -1, not 0.
  EXPECT_EQ(l.CurrentSelection, -1);
  EXPECT_TRUE(l.Items.empty() && l.ItemData.empty());

  // The two forms' picture boxes must have equal settings and hold the same photo.
  for (const WindowForm* form : {&main, &help}) {
    PicBoxProperties p;
    ASSERT_TRUE(ReadPicBoxProperties(Unit(*form, "图片框").property_block, p).ok());
    EXPECT_EQ(p.Border, 0);
    EXPECT_EQ(p.BackColor, 0xFF000000u);
    EXPECT_EQ(p.Picture, MediaFile("p_photo.bmp"));
    EXPECT_EQ(p.DisplayMode, 1);
    EXPECT_EQ(p.PlayAnimation, 1);
  }

  HyperLinkerProperties h;
  ASSERT_TRUE(ReadHyperLinkerProperties(Unit(main, "关注").property_block, h).ok());
  EXPECT_EQ(h.Caption, "关注");
  EXPECT_EQ(h.LinkKind, 1);
  EXPECT_EQ(h.EmailAddress, "");
  EXPECT_EQ(h.WebAddress, kAuthorForumPage);
  EXPECT_EQ(h.WebAddress.size(), 48u);
  // Only the forum page is stored in this component; for the blog page just the length is checked
  // here.
  EXPECT_EQ(std::string(kAuthorBlogPage).size(), 48u);
  EXPECT_EQ(h.NormalColor, 0x000000FFu);
  EXPECT_EQ(h.VisitedColor, 0x00FF0000u);
  EXPECT_EQ(h.HoverColor, 0x0000FFFFu);
  EXPECT_EQ(h.BackColor, 0x00AF74D2u);
  EXPECT_EQ(h.Border, 0);
  ExpectToolFont(h.Font, "华文行楷", 24);

  TimerProperties t;
  ASSERT_TRUE(ReadTimerProperties(Unit(main, "时钟").property_block, t).ok());
  EXPECT_EQ(t.Interval, 500);

  TransLabelProperties author, usage;
  ASSERT_TRUE(ReadTransLabelProperties(Unit(help, "说明1").property_block, author).ok());
  ASSERT_TRUE(ReadTransLabelProperties(Unit(help, "使用说明").property_block, usage).ok());
  EXPECT_EQ(author.Caption, "Brindt");
  EXPECT_EQ(author.TextColor, 0x000000FFu);
  ExpectToolFont(author.Font, "华文行楷", 35);
  EXPECT_EQ(usage.TextColor, 0x00FF0000u);
  ExpectToolFont(usage.Font, "华文楷体", 16);
  // Caption, colour and font differ between the two labels and are checked above; effect,
  // alignment and wrapping are common to both.
  for (const auto* label : {&author, &usage}) {
    EXPECT_EQ(label->Effect, 0);
    EXPECT_EQ(label->HAlign, 0);
    EXPECT_EQ(label->WordWrap, 1);
    EXPECT_EQ(label->VAlign, 1);
  }
  // Four lines joined by CR LF, none after the last, 469 bytes of GBK.
  EXPECT_EQ(usage.Caption.size(), 469u);
  // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
  // test. The escapes give the GBK bytes directly, independent of the source file's encoding.
  EXPECT_EQ(usage.Caption.rfind("1\xA1\xA2", 0), 0u);  // "1、"
  size_t breaks = 0;
  // Resumes two bytes on, after the CR LF just found, so each break counts once. Neither byte can
  // be part of a two-byte GBK character, so searching bytes is exact.
  for (size_t at = usage.Caption.find("\r\n"); at != std::string::npos; at = usage.Caption.find("\r\n", at + 2))
    ++breaks;
  EXPECT_EQ(breaks, 3u);
  // Three breaks would also fit three lines with a break after the last; this rules that out and
  // leaves four lines.
  EXPECT_NE(usage.Caption.substr(usage.Caption.size() - 2), "\r\n");
}

// Inspects the media tool's files, not the template; other tests tie the two together by comparing
// embedded bytes with these files.
TEST_F(ToolTemplate, MediaFormatsAndSizes) {
  // The sizes follow from the formats. For the photo, a row of 310 * 3 = 930 bytes is padded to
  // 932, and 932 * 269 + 54 header bytes = 250762. For a cursor, 6 + 16 + 40 header bytes, 32 * 32
  // * 4 = 4096 of pixels and 128 of mask give 4286.
  struct Row {
    const char* file;
    MediaFormat format;
    int width, height, bits;
    size_t bytes;
  } rows[] = {
      {"w1_background.jpg", MediaFormat::kJpeg, 1024, 649, 0, 61131},
      {"i1_icon.ico", MediaFormat::kIcon, 64, 64, 32, 16958},
      {"p_photo.bmp", MediaFormat::kBmp, 310, 269, 24, 250762},
      {"b_in.bmp", MediaFormat::kBmp, 204, 40, 32, 32696},
      {"b_disabled.bmp", MediaFormat::kBmp, 204, 40, 32, 32696},
      {"b_yellow.bmp", MediaFormat::kBmp, 204, 40, 32, 32696},
      {"b_red.bmp", MediaFormat::kBmp, 204, 40, 32, 32696},
      {"b_sky.bmp", MediaFormat::kBmp, 204, 40, 32, 32696},
      {"b_violet.bmp", MediaFormat::kBmp, 204, 40, 32, 32696},
      {"b_green.bmp", MediaFormat::kBmp, 204, 40, 32, 32696},
      {"b_pink.bmp", MediaFormat::kBmp, 203, 43, 32, 34972},
      {"c1_arrow.cur", MediaFormat::kCursor, 32, 32, 32, 4286},
      {"c2_hand.cur", MediaFormat::kCursor, 32, 32, 32, 4286},
      {"c3_ibeam.cur", MediaFormat::kCursor, 32, 32, 32, 4286},
      {"c4_no.cur", MediaFormat::kCursor, 32, 32, 32, 4286},
      {"c5_pointer.cur", MediaFormat::kCursor, 32, 32, 32, 4286},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    const MediaInfo m = InspectMedia(MediaFile(row.file));
    EXPECT_EQ(m.format, row.format);
    EXPECT_EQ(m.width, row.width);
    EXPECT_EQ(m.height, row.height);
    // A 0 in the row means the depth is not checked, as for the JPEG.
    if (row.bits) {
      EXPECT_EQ(m.bits_per_pixel, row.bits);
    }
    EXPECT_EQ(m.total_bytes, row.bytes);
    if (row.format == MediaFormat::kJpeg) {
      EXPECT_TRUE(m.baseline && m.components == 3);
    }
    if (row.format == MediaFormat::kBmp) {
      EXPECT_EQ(m.compression, 0u);
    }
    // Leaves the icon and the cursors, formats that can hold several images; each file must hold
    // exactly one.
    if (row.format != MediaFormat::kJpeg && row.format != MediaFormat::kBmp) {
      EXPECT_EQ(m.image_count, 1);
    }
  }
  const MediaInfo over = InspectMedia(MediaFile("s_over.wav"));
  EXPECT_EQ(over.format, MediaFormat::kWave);
  EXPECT_EQ(over.wave_format, 1);
  EXPECT_EQ(over.channels, 1);
  EXPECT_EQ(over.sample_rate, 11025);
  EXPECT_EQ(over.bits_per_sample, 16);
  EXPECT_EQ(over.data_bytes, 5187u);
  EXPECT_EQ(over.fmt_chunk_bytes, 18u);
  // RIFF pads a chunk of odd length: 12 + (8 + 18) + (8 + 5187) = 5233, and one padding byte makes
  // 5234.
  EXPECT_EQ(over.total_bytes, 5234u);
  const MediaInfo click = InspectMedia(MediaFile("s_click.wav"));
  EXPECT_EQ(click.format, MediaFormat::kWave);
  EXPECT_EQ(click.channels, 2);
  EXPECT_EQ(click.sample_rate, 22050);
  EXPECT_EQ(click.bits_per_sample, 16);
  EXPECT_EQ(click.data_bytes, 115436u);
  // The data length is even here, so no padding is added: 12 + (8 + 16) + (8 + 115436) = 115480,
  // which leaves room for a format chunk of 16 bytes, not 18.
  EXPECT_EQ(click.total_bytes, 115480u);
}

}  // namespace
}  // namespace quorvane
