// MainWindow: the player list, the search box, six image buttons, the photograph,
// the link to the author's forum page, the invisible 500 ms timer and the status line.
#include "program/author_pages.h"
#include "program/form_ids.h"
#include "program/handler_offsets.h"
#include "program/tool_template.h"
#include "program/unit_row.h"
#include "program/window_settings.h"
#include "template/edit_box_properties.h"
#include "template/hyper_linker_properties.h"
#include "template/list_box_properties.h"
#include "template/super_btn_properties.h"
#include "template/timer_properties.h"
#include "template/trans_label_properties.h"

namespace quorvane {
namespace {

// The settings all six image buttons share; they differ in caption and PicOut.
SuperBtnProperties ImageButton(const char* caption, const std::vector<uint8_t>& pic_out, const MediaFiles& m) {
  SuperBtnProperties b;
  b.BtnStyle = 2;      // "XP风格"
  b.CheckBox = 0;
  b.Checked = 0;
  b.AlignStyle = 3;    // "图文混排"
  b.PressStyle = 0;    // "从左到右"
  b.DrawBorder = 1;
  b.DrawFocus = 0;
  b.PicOut = pic_out;
  // Colours are 0x00BBGGRR: this one is blue 0xE0, green 0x30 and red 0x58, a violet blue.
  b.TransColorOut = 0x00E03058;
  b.PicIn = m.b_in;
  // The three pictures are paired with three different TransColor values, so a replaced picture
  // has to be checked against the value set beside it.
  b.TransColorIn = 0x000000FF;        // red
  b.PicDisabled = m.b_disabled;
  b.TransColorDisabled = 0x0000FFFF;  // yellow
  b.font = ToolFont("华文隶书", 16);
  b.caption = caption;
  b.DefaultColor = 0;
  // The three BkColor values are the same cyan, so among these settings only the text colour
  // changes: blue for Out, red for In, black for Focus.
  b.FgColorOut = 0x00FF0000;    // blue
  b.BkColorOut = 0x00FFFF00;    // cyan
  b.FgColorIn = 0x000000FF;     // red
  b.BkColorIn = 0x00FFFF00;
  b.FgColorFocus = 0x00000000;  // black
  b.BkColorFocus = 0x00FFFF00;
  b.StandardSound = 0;
  b.OverSound = m.s_over;
  b.ClickSound = m.s_click;
  b.ToolTip = "";
  b.DefaultStyle = 0;  // "通常"
  return b;
}

EditBoxProperties SearchBox() {
  EditBoxProperties e;
  e.Content = "";
  e.Border = 5;  // single line
  e.TextColor = 0x000000FF;  // red
  // Red 0xFF, green 0x80 and blue 0 make the orange. PlayerList uses the same background and font,
  // so the search box and the list match only while both are changed together.
  e.BackColor = 0x000080FF;  // orange
  e.Font = ToolFont("华文隶书", 19);
  e.HideSelection = 1;
  e.MaxLength = 0;
  e.Multiline = 0;
  e.ScrollBars = 0;
  e.Alignment = 0;
  e.InputMode = 0;
  e.PasswordChar = '*';
  e.CaseConversion = 0;
  e.SpinButton = 0;
  e.SpinMin = 0;
  e.SpinMax = 100;
  e.SelStart = 0;
  e.SelLength = 0;
  e.DataSource = "";
  e.DataField = "";
  return e;
}

ListBoxProperties PlayerList() {
  ListBoxProperties l;
  l.Border = 5;  // single line
  // Unsorted, so that rows stay in the order they are added and a position keeps pointing at the
  // row placed there.
  l.Sorted = 0;
  l.MultiColumn = 0;
  l.RowSpacing = 3;
  l.TextColor = 0x00FF0000;  // blue
  l.BackColor = 0x000080FF;  // orange
  l.Font = ToolFont("华文隶书", 19);
  l.MultiSelect = 0;
  // No row is selected at the start. The player file commands accept positions from 0 up, so they
  // refuse to act until a row is chosen.
  l.CurrentSelection = -1;
  // The template carries no rows; the list is filled at run time, when the window is created or
  // the refresh button is clicked.
  l.Items = {};
  l.ItemData = {};
  l.DataSource = "";
  l.DataField = "";
  l.DataBindOption = 0;
  return l;
}

HyperLinkerProperties FollowLink() {
  HyperLinkerProperties h;
  h.Caption = "关注";
  // Kind 1 goes with WebAddress, which is why EmailAddress stays empty.
  h.LinkKind = 1;  // web address
  h.EmailAddress = "";
  h.WebAddress = kAuthorForumPage;
  h.NormalColor = 0x000000FF;   // red
  h.VisitedColor = 0x00FF0000;  // blue
  h.HoverColor = 0x0000FFFF;    // yellow
  h.BackColor = 0x00AF74D2;     // pink-violet
  h.Border = 0;
  h.Font = ToolFont("华文行楷", 24);
  return h;
}

// The status line: one line of text over the window's background, below everything else.
TransLabelProperties StatusLine() {
  TransLabelProperties l;
  l.Caption = "";
  l.Effect = 0;
  l.TextColor = 0x00FF0000;  // blue
  l.HAlign = 0;
  // The label's row is only 24 high, so a long message has to stay on one line instead of wrapping
  // to a second.
  l.WordWrap = 0;
  l.VAlign = 1;
  l.Font = ToolFont("华文楷体", 16);
  return l;
}

TimerProperties Clock() {
  TimerProperties t;
  // Two ticks a second. Each tick goes to kTimerTickHandler, so this value sets how often the
  // attach is repeated.
  t.Interval = 500;
  return t;
}

}  // namespace

// The photograph and the list both end at 312, and the status line runs from 315 to 339, so the
// window must be tall enough to show 339. The right-hand buttons start every 54 units from 56 to
// 272 and are 32 high, which leaves gaps of 22. Event number 0 depends on the unit's type: created
// for the window, clicked for a button, tick for the timer, selection changed for the list.
WindowForm BuildMainWindowForm(const MediaFiles& m) {
  const auto C = [](const std::vector<uint8_t>& cursor_file) { return CursorBlockFromFile(cursor_file); };
  // The caption is separate from the unit's name in the row: the refresh button is named 刷新球员列表
  // but shows 刷新列表.
  const auto Btn = [&](const char* caption, const std::vector<uint8_t>& pic_out) {
    return WriteSuperBtnProperties(ImageButton(caption, pic_out, m));
  };
  // Stored order = z-order from the top.
  const std::vector<UnitRow> units = {
      // id          name            type              left top  width height flags      key pointer       events                                  property block
      {kMainWindowUnitId, "",        kWindowType,      kToolWindowLeft, kToolWindowTop, kToolWindowWidth, kMainWindowHeight,
                                                                             kShown,    0, C(m.c1_arrow),  {{0, kMainWindowCreatedHandler}},
                                                                                                  WriteWindowProperties(ToolWindowSettings("Quorvane By Brindt", m))},
      // Stored first, so created last: the other components keep their control identifiers.
      {kStatusLineUnitId, "状态栏",  kTransLabelType,    6, 315, 662, 24,  kShown,    0, C(m.c1_arrow),  {},                             WriteTransLabelProperties(StatusLine())},
      {0x16013FF0, "说明",           kSuperBtnType,    552, 272, 104, 32,  kShownTab, 1, C(m.c2_hand),   {{0, kHelpButtonHandler}},      Btn("说明", m.b_green)},
      {0x16013FF1, "关注",           kHyperLinkerType, 553,   8, 100, 32,  kShown,    0, C(m.c2_hand),   {},                             WriteHyperLinkerProperties(FollowLink())},
      {kSearchBoxUnitId, "球员列表寻找",   kEditBoxType,     340,  10, 112, 27,  kShownTab, 0, C(m.c3_ibeam),  {},                             WriteEditBoxProperties(SearchBox())},
      {0x16013FF3, "图片框",         kPicBoxType,        0,   0, 336, 312, kShown,    0, C(m.c4_no),     {{kEventLeftButtonDown, kMainPhotoClickHandler}},
                                                                                                                                           WritePicBoxProperties(ToolPhotograph(m))},
      {0x16013FF4, "复制球员数据",   kSuperBtnType,    552, 110, 104, 32,  kShownTab, 1, C(m.c2_hand),   {{0, kCopyButtonHandler}},      Btn("复制球员数据", m.b_pink)},
      {0x16013FF5, "粘贴球员数据",   kSuperBtnType,    552, 164, 104, 32,  kShownTab, 1, C(m.c2_hand),   {{0, kPasteButtonHandler}},     Btn("粘贴球员数据", m.b_red)},
      {0x16013FFA, "查找",           kSuperBtnType,    453,  10,  85, 27,  kShownTab, 1, C(m.c2_hand),   {{0, kFindButtonHandler}},      Btn("查找", m.b_violet)},
      {kClockUnitId, "时钟",           kTimerType,       491,  64,  40, 40,  kShown,    0, NoPointer(),    {{0, kTimerTickHandler}},       WriteTimerProperties(Clock())},
      {0x16013FF7, "刷新球员列表",   kSuperBtnType,    552,  56, 104, 32,  kShownTab, 1, C(m.c2_hand),   {{0, kRefreshButtonHandler}},   Btn("刷新列表", m.b_yellow)},
      {0x16013FF8, "扮演该角色",     kSuperBtnType,    552, 218, 104, 32,  kShownTab, 1, C(m.c2_hand),   {{0, kPlayAsButtonHandler}},    Btn("扮演该角色", m.b_sky)},
      {kPlayerListUnitId, "球员列表",       kListBoxType,     339,  48, 200, 264, kShownTab, 0, C(m.c5_pointer), {{0, kListSelectionHandler}},  WriteListBoxProperties(PlayerList())},
  };
  WindowForm form;
  // MainWindowPart and MainWindowComponent look up live objects under this same constant, so the
  // form and the lookups must keep sharing it.
  form.id = kMainWindowFormId;
  form.form_word = 0x01738C90;
  form.attached_id = 0x19013FEF;
  // The first row is the window itself and the rest are its components. A row's place in the table
  // settles both its stacking and its turn in creation, so moving one can change control
  // identifiers.
  for (const auto& row : units) form.units.push_back(MakeUnit(row));
  return form;
}

}  // namespace quorvane
