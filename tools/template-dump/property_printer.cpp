/*
 * Turns one unit's property block into indented "name = value" lines. PrintProperties picks the
 * reader for the component type and hands it to Decode, which fills a property struct and passes
 * it to the Print overload for that struct. The overloads send their values through Props, which
 * fixes the indent and the form of numbers, colours, texts, media and fonts, and appends to the
 * caller's stream. Nothing is kept between calls, so the order of the lines is simply the order of
 * the statements in each Print.
 */
#include "tools/template-dump/property_printer.h"

#include <cstdio>
#include <string>
#include <vector>

#include "tools/template-dump/gbk_text.h"
#include "bytes/byte_reader.h"
#include "template/edit_box_properties.h"
#include "template/font_block.h"
#include "template/hyper_linker_properties.h"
#include "template/list_box_properties.h"
#include "tools/template-support/media_info.h"
#include "template/pic_box_properties.h"
#include "template/super_btn_properties.h"
#include "template/timer_properties.h"
#include "template/trans_label_properties.h"
#include "template/window_properties.h"

namespace quorvane {
namespace {

constexpr const char* kIndent = "      ";

// Pads to eight digits, so 255 becomes "0x000000FF"; those ten characters and the terminator fit
// the 16-byte buffer.
std::string Hex(uint32_t v) {
  char s[16];
  std::snprintf(s, sizeof s, "0x%08X", v);
  return s;
}

// Holds a reference to the caller's stream, so a Props must not outlive it; Decode creates one per
// block on the stack.
class Props {
 public:
  explicit Props(std::ostringstream& out) : out_(out) {}
  void Int(const char* name, int32_t v) { out_ << kIndent << name << " = " << v << "\n"; }
  // Shown in hexadecimal because the colour is a packed value; the one value that stands for the
  // system's own colour is marked, so it isn't taken for a real one.
  void Colour(const char* name, uint32_t v) {
    out_ << kIndent << name << " = " << Hex(v) << (v == kSystemDefaultColor ? " (system default)" : "") << "\n";
  }
  // The count is of the stored GBK bytes, not of the UTF-8 shown: one double-byte character is
  // reported as 2 bytes.
  void Text(const char* name, const std::string& v) {
    out_ << kIndent << name << " = " << QuoteGbk(v) << " (" << v.size() << " bytes)\n";
  }
  // An empty block means the property has no media and is told apart from bytes of unknown format,
  // which DescribeMedia reports with their size.
  void Media(const char* name, const std::vector<uint8_t>& v) {
    out_ << kIndent << name << " = " << (v.empty() ? "none" : DescribeMedia(InspectMedia(v))) << "\n";
  }
  // Three outcomes: an empty block and one that does not decode both name the system GUI font, but
  // the second also gives its size, so damaged data stays visible. Only a decoded block lists the
  // font's fields.
  void Font(const char* name, const std::vector<uint8_t>& v) {
    FontBlock f;
    out_ << kIndent << name << " = ";
    if (v.empty()) {
      out_ << "system GUI font\n";
    } else if (!DecodeFontBlock(v, f)) {
      out_ << v.size() << " bytes, not a font (system GUI font)\n";
    } else {
      // int{} makes the narrow fields print as numbers; a character-typed field sent straight to
      // the stream would come out as a raw character. Braces also reject a narrowing conversion at
      // compile time.
      out_ << QuoteGbk(f.Face()) << " height " << f.Height << " width " << f.Width << " escapement "
           << f.Escapement << " orientation " << f.Orientation << " weight " << f.Weight << " italic "
           << int{f.Italic} << " underline " << int{f.Underline} << " strikeout " << int{f.StrikeOut}
           << " charset " << int{f.CharSet} << " out " << int{f.OutPrecision} << " clip "
           << int{f.ClipPrecision} << " quality " << int{f.Quality} << " pitch-and-family "
           << int{f.PitchAndFamily} << "\n";
    }
  }

 private:
  std::ostringstream& out_;
};

// Each Print overload lists its struct's fields by hand, so a field added to a struct stays out of
// the listing until a line is added here. The label is a plain string and is not checked against
// the field.
void Print(Props& p, const WindowProperties& w) {
  p.Text("Caption", w.Caption);
  p.Int("Border", w.Border);
  p.Colour("BackColor", w.BackColor);
  p.Media("BackPicture", w.BackPicture);
  p.Int("BackPictureMode", w.BackPictureMode);
  p.Media("BackMusic", w.BackMusic);
  p.Int("MusicPlayCount", w.MusicPlayCount);
  p.Int("ControlBox", w.ControlBox);
  p.Int("MaxButton", w.MaxButton);
  p.Int("MinButton", w.MinButton);
  p.Int("StartPosition", w.StartPosition);
  p.Int("Movable", w.Movable);
  p.Media("Icon", w.Icon);
  p.Int("EnterMovesFocus", w.EnterMovesFocus);
  p.Int("EscCloses", w.EscCloses);
  p.Int("F1OpensHelp", w.F1OpensHelp);
  p.Text("HelpFile", w.HelpFile);
  p.Int("HelpContext", w.HelpContext);
  p.Int("ShowInTaskbar", w.ShowInTaskbar);
  p.Int("DragAnywhere", w.DragAnywhere);
  p.Int("Shape", w.Shape);
  p.Int("AlwaysOnTop", w.AlwaysOnTop);
  p.Int("KeepTitleActive", w.KeepTitleActive);
  p.Text("ClassName", w.ClassName);
}

void Print(Props& p, const EditBoxProperties& e) {
  p.Text("Content", e.Content);
  p.Int("Border", e.Border);
  p.Colour("TextColor", e.TextColor);
  p.Colour("BackColor", e.BackColor);
  p.Font("Font", e.Font);
  p.Int("HideSelection", e.HideSelection);
  p.Int("MaxLength", e.MaxLength);
  p.Int("Multiline", e.Multiline);
  p.Int("ScrollBars", e.ScrollBars);
  p.Int("Alignment", e.Alignment);
  p.Int("InputMode", e.InputMode);
  // Only the low byte is shown, as a text of exactly one byte: 0x2A gives "*" and 0x12A gives the
  // same. A zero value is still a one-byte text holding a NUL, not an empty one.
  p.Text("PasswordChar", std::string(1, static_cast<char>(e.PasswordChar & 0xFF)));
  p.Int("CaseConversion", e.CaseConversion);
  p.Int("SpinButton", e.SpinButton);
  p.Int("SpinMin", e.SpinMin);
  p.Int("SpinMax", e.SpinMax);
  p.Int("SelStart", e.SelStart);
  p.Int("SelLength", e.SelLength);
  p.Text("DataSource", e.DataSource);
  p.Text("DataField", e.DataField);
}

void Print(Props& p, const PicBoxProperties& b) {
  p.Int("Border", b.Border);
  p.Colour("BackColor", b.BackColor);
  p.Media("Picture", b.Picture);
  p.Int("DisplayMode", b.DisplayMode);
  p.Int("PlayAnimation", b.PlayAnimation);
  p.Text("DataSource", b.DataSource);
  p.Text("DataField", b.DataField);
}

void Print(Props& p, const ListBoxProperties& l) {
  p.Int("Border", l.Border);
  p.Int("Sorted", l.Sorted);
  p.Int("MultiColumn", l.MultiColumn);
  p.Int("RowSpacing", l.RowSpacing);
  p.Colour("TextColor", l.TextColor);
  p.Colour("BackColor", l.BackColor);
  p.Font("Font", l.Font);
  p.Int("MultiSelect", l.MultiSelect);
  p.Int("CurrentSelection", l.CurrentSelection);
  // The count comes first, so an empty list still leaves a line; the items follow in stored order,
  // and the two spaces in their label set them deeper than the other properties.
  p.Int("Items", static_cast<int32_t>(l.Items.size()));
  for (const auto& item : l.Items) p.Text("  item", item);
  // Only the number of entries is printed here, not their values. It is counted separately from
  // Items, so a difference between the two lists shows up.
  p.Int("ItemData", static_cast<int32_t>(l.ItemData.size()));
  p.Text("DataSource", l.DataSource);
  p.Text("DataField", l.DataField);
  p.Int("DataBindOption", l.DataBindOption);
}

void Print(Props& p, const TimerProperties& t) { p.Int("Interval", t.Interval); }

void Print(Props& p, const SuperBtnProperties& b) {
  p.Int("BtnStyle", b.BtnStyle);
  p.Int("CheckBox", b.CheckBox);
  p.Int("Checked", b.Checked);
  p.Int("AlignStyle", b.AlignStyle);
  p.Int("PressStyle", b.PressStyle);
  p.Int("DrawBorder", b.DrawBorder);
  p.Int("DrawFocus", b.DrawFocus);
  p.Media("PicOut", b.PicOut);
  p.Colour("TransColorOut", b.TransColorOut);
  p.Media("PicIn", b.PicIn);
  p.Colour("TransColorIn", b.TransColorIn);
  p.Media("PicDisabled", b.PicDisabled);
  p.Colour("TransColorDisabled", b.TransColorDisabled);
  p.Font("font", b.font);
  p.Text("caption", b.caption);
  p.Int("DefaultColor", b.DefaultColor);
  p.Colour("FgColorOut", b.FgColorOut);
  p.Colour("BkColorOut", b.BkColorOut);
  p.Colour("FgColorIn", b.FgColorIn);
  p.Colour("BkColorIn", b.BkColorIn);
  p.Colour("FgColorFocus", b.FgColorFocus);
  p.Colour("BkColorFocus", b.BkColorFocus);
  p.Int("StandardSound", b.StandardSound);
  p.Media("OverSound", b.OverSound);
  p.Media("ClickSound", b.ClickSound);
  p.Text("ToolTip", b.ToolTip);
  p.Int("DefaultStyle", b.DefaultStyle);
}

void Print(Props& p, const TransLabelProperties& l) {
  p.Text("Caption", l.Caption);
  p.Int("Effect", l.Effect);
  p.Font("Font", l.Font);
  p.Colour("TextColor", l.TextColor);
  p.Int("HAlign", l.HAlign);
  p.Int("WordWrap", l.WordWrap);
  p.Int("VAlign", l.VAlign);
}

void Print(Props& p, const HyperLinkerProperties& h) {
  p.Text("Caption", h.Caption);
  p.Int("LinkKind", h.LinkKind);
  p.Text("EmailAddress", h.EmailAddress);
  p.Text("WebAddress", h.WebAddress);
  p.Colour("NormalColor", h.NormalColor);
  p.Colour("VisitedColor", h.VisitedColor);
  p.Colour("HoverColor", h.HoverColor);
  p.Colour("BackColor", h.BackColor);
  p.Int("Border", h.Border);
  p.Font("Font", h.Font);
}

// P is deduced from the reader's signature, and that type then selects the Print overload.
// Supporting another component type therefore takes a reader of this shape, a Print overload for
// its struct and a case in PrintProperties.
template <typename P>
void Decode(std::ostringstream& out, ByteView block, ReadStatus (*read)(ByteView, P&)) {
  P props;
  const ReadStatus status = read(block, props);
  // Nothing from props is printed after a failed read, as it may be only partly filled; the error
  // name stands in for the properties and the rest of the listing goes on.
  if (!status.ok()) {
    out << "    properties: cannot be read (" << ReadErrorName(status.error()) << ")\n";
    return;
  }
  // The version is read a second time, straight from the start of the block, because the header
  // line needs it whatever the struct holds. A block the reader accepts but from which no 32-bit
  // value can be read shows "none".
  int32_t version = 0;
  ByteReader in(block);
  const bool has_version = in.ReadInt32(version).ok();
  out << "    properties (" << block.size << " bytes, version ";
  if (has_version) out << version; else out << "none";
  out << "):\n";
  Props p(out);
  Print(p, props);
}

}  // namespace

// Each case returns, so the line after the switch is reached only for types without a case. Those
// are not an error: their size is printed and the unit's other details remain in the listing.
void PrintProperties(std::ostringstream& out, ComponentTypeId type, ByteView block) {
  switch (type) {
    case kWindowType: return Decode(out, block, ReadWindowProperties);
    case kEditBoxType: return Decode(out, block, ReadEditBoxProperties);
    case kPicBoxType: return Decode(out, block, ReadPicBoxProperties);
    case kListBoxType: return Decode(out, block, ReadListBoxProperties);
    case kTimerType: return Decode(out, block, ReadTimerProperties);
    case kSuperBtnType: return Decode(out, block, ReadSuperBtnProperties);
    case kTransLabelType: return Decode(out, block, ReadTransLabelProperties);
    case kHyperLinkerType: return Decode(out, block, ReadHyperLinkerProperties);
  }
  out << "    properties: " << block.size << " bytes of a type this tool does not decode\n";
}

}  // namespace quorvane
