// HelpWindow: opened modally by 说明; the usage text, the author's name and the
// same photograph as MainWindow.
#include "program/form_ids.h"
#include "program/handler_offsets.h"
#include "program/tool_template.h"
#include "program/unit_row.h"
#include "program/usage_text.h"
#include "program/window_settings.h"
#include "template/trans_label_properties.h"

namespace quorvane {
namespace {

// Shares its alignment, wrapping and effect values with Usage below; caption, colour and font are
// what differ.
TransLabelProperties AuthorName() {
  TransLabelProperties l;
  l.Caption = "Brindt";
  l.Effect = 0;
  // Colours are 0x00BBGGRR with red in the low byte, so 0x000000FF is full red and the 0x00FF0000
  // used for the usage text is full blue.
  l.TextColor = 0x000000FF;  // red
  l.HAlign = 0;
  l.WordWrap = 1;
  l.VAlign = 1;
  l.Font = ToolFont("华文行楷", 35);
  return l;
}

TransLabelProperties Usage() {
  TransLabelProperties l;
  l.Caption = kUsageText;
  l.Effect = 0;
  l.TextColor = 0x00FF0000;  // blue
  l.HAlign = 0;
  l.WordWrap = 1;
  l.VAlign = 1;
  l.Font = ToolFont("华文楷体", 16);
  return l;
}

}  // namespace

// The photograph covers 0 to 336 across and the usage text continues from there to 672. Down the
// window the usage text runs from 8 to 264 while the author's label begins at 259, so their
// rectangles overlap by five units; the label is stored earlier and therefore lies on top.
WindowForm BuildHelpWindowForm(const MediaFiles& m) {
  const auto C = [](const std::vector<uint8_t>& cursor_file) { return CursorBlockFromFile(cursor_file); };
  // Stored order = z-order from the top.
  const std::vector<UnitRow> units = {
      // id          name        type             left top  width height flags   key pointer        events                                              property block
      {kHelpWindowUnitId, "",    kWindowType,     kToolWindowLeft, kToolWindowTop, kToolWindowWidth, kToolWindowHeight,
                                                                          kShown, 0, C(m.c1_arrow),   {},  WriteWindowProperties(ToolWindowSettings("说明", m))},
      {0x16014390, "说明1",      kTransLabelType, 584, 259,  56,  40,     kShown, 0, C(m.c2_hand),    {{kEventLeftButtonDown, kHelpAuthorClickHandler}},
                                                                                                                                              WriteTransLabelProperties(AuthorName())},
      {0x16014393, "使用说明",   kTransLabelType, 336,   8, 336, 256,     kShown, 0, C(m.c5_pointer), {},  WriteTransLabelProperties(Usage())},
      {0x16014394, "图片框",     kPicBoxType,       0,   0, 336, 312,     kShown, 0, C(m.c4_no),      {{kEventLeftButtonDown, kHelpPhotoClickHandler}},
                                                                                                                                              WritePicBoxProperties(ToolPhotograph(m))},
  };
  WindowForm form;
  form.id = kHelpWindowFormId;
  form.form_word = 0xA9A3A3A1;
  form.attached_id = 0x19014392;
  // Keeps the table's order, which fixes the stacking, and leaves the window's own unit first.
  for (const auto& row : units) form.units.push_back(MakeUnit(row));
  return form;
}

// The main window's form goes in first and the help window's second, both built from the same
// media.
WindowTemplate BuildToolTemplate(const MediaFiles& media) {
  WindowTemplate t;
  t.forms.push_back(BuildMainWindowForm(media));
  t.forms.push_back(BuildHelpWindowForm(media));
  return t;
}

// Nothing is cached: another call builds both forms and writes the bytes again.
std::vector<uint8_t> WriteToolTemplate(const MediaFiles& media) { return WriteWindowTemplate(BuildToolTemplate(media)); }

}  // namespace quorvane
