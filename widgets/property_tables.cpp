/*
 * Builds one constant row array per component type and finds it by type id. Small helpers pair a
 * property kind with its data type, a macro puts the shared rows at the head of each array, and
 * PropertyTableOf wraps the matching array as a pointer and a count. OwnPropertyDataType goes
 * through the same lookup and skips the shared rows, so a property's index is simply its position
 * in the array. The arrays have static storage, so a returned table stays valid for the life of
 * the program.
 */
#include "widgets/property_tables.h"

namespace quorvane {
namespace {

// The helpers from here to BackColour each fix one pair of kind and data type, so a row built with
// them cannot mix the two up. Without a second argument the Chinese name is an empty string, not
// null. Rows that need another pairing are written out in full.
constexpr PropertyDescriptor Integer(const char* name, const char* chinese = "") {
  return {name, chinese, kKindInteger, kDataInteger};
}
constexpr PropertyDescriptor Boolean(const char* name, const char* chinese = "") {
  return {name, chinese, kKindBoolean, kDataBoolean};
}
constexpr PropertyDescriptor Text(const char* name, const char* chinese = "") {
  return {name, chinese, kKindText, kDataText};
}
constexpr PropertyDescriptor Choice(const char* name, const char* chinese = "") {
  return {name, chinese, kKindChoice, kDataChoice};
}
constexpr PropertyDescriptor Picture(const char* name, const char* chinese = "") {
  return {name, chinese, kKindPicture, kDataPicture};
}
constexpr PropertyDescriptor Sound(const char* name, const char* chinese = "") {
  return {name, chinese, kKindSound, kDataSound};
}
constexpr PropertyDescriptor Font(const char* name, const char* chinese = "") {
  return {name, chinese, kKindFont, kDataFont};
}
constexpr PropertyDescriptor Colour(const char* name, const char* chinese = "") {
  return {name, chinese, kKindColour, kDataColour};
}
constexpr PropertyDescriptor BackColour(const char* name, const char* chinese = "") {
  return {name, chinese, kKindBackColour, kDataBackColour};
}

// Expands to exactly eight rows, the number OwnPropertyDataType adds to an own index. A row added
// or removed here shifts the own properties of all the tables, so that 8 must change with it.
#define QV_COMMON_PROPERTIES                                                              \
  Integer("left"), Integer("top"), Integer("width"), Integer("height"), Text("tag"),     \
      Boolean("visible"), Boolean("disable"),                                            \
      PropertyDescriptor{"MousePointer", "", kKindCursor, kDataCursor}

constexpr PropertyDescriptor kWindowRows[] = {
    QV_COMMON_PROPERTIES,
    Text("Caption"), Choice("Border"), BackColour("BackColor"), Picture("BackPicture"),
    Choice("BackPictureMode"), Sound("BackMusic"), Choice("MusicPlayCount"), Boolean("ControlBox"),
    Boolean("MaxButton"), Boolean("MinButton"), Choice("StartPosition"), Boolean("Movable"),
    PropertyDescriptor{"Icon", "", kKindIcon, kDataIcon}, Boolean("EnterMovesFocus"), Boolean("EscCloses"),
    Boolean("F1OpensHelp"), PropertyDescriptor{"HelpFile", "", kKindFileName, kDataText}, Integer("HelpContext"),
    Boolean("ShowInTaskbar"), Boolean("DragAnywhere"), Choice("Shape"), Boolean("AlwaysOnTop"),
    Boolean("KeepTitleActive"), Text("ClassName"),
};

// The two data-binding rows have kinds of their own but travel as text, a pairing the helpers
// cannot express.
constexpr PropertyDescriptor kDataSourceRow = {"DataSource", "", kKindDataSource, kDataText};
constexpr PropertyDescriptor kDataFieldRow = {"DataField", "", kKindDataField, kDataText};

constexpr PropertyDescriptor kEditBoxRows[] = {
    QV_COMMON_PROPERTIES,
    Text("Content"), Choice("Border"), Colour("TextColor"), BackColour("BackColor"), Font("Font"),
    Boolean("HideSelection"), Integer("MaxLength"), Boolean("Multiline"), Choice("ScrollBars"),
    Choice("Alignment"), Choice("InputMode"), Text("PasswordChar"), Choice("CaseConversion"),
    Choice("SpinButton"), Integer("SpinMin"), Integer("SpinMax"), Integer("SelStart"), Integer("SelLength"),
    Text("SelText"), kDataSourceRow, kDataFieldRow,
};

constexpr PropertyDescriptor kPicBoxRows[] = {
    QV_COMMON_PROPERTIES,
    Choice("Border"), BackColour("BackColor"), Picture("Picture"), Choice("DisplayMode"),
    Boolean("PlayAnimation"), kDataSourceRow, kDataFieldRow,
};

constexpr PropertyDescriptor kListBoxRows[] = {
    QV_COMMON_PROPERTIES,
    Choice("Border"), Boolean("Sorted"), Boolean("MultiColumn"), Integer("RowSpacing"), Colour("TextColor"),
    BackColour("BackColor"), Font("Font"), Boolean("MultiSelect"), Integer("CurrentSelection"),
    PropertyDescriptor{"Items", "", kKindList, kDataItemBytes},
    PropertyDescriptor{"ItemData", "", kKindList, kDataItemData}, kDataSourceRow, kDataFieldRow,
    Boolean("DataBindOption"),
};

constexpr PropertyDescriptor kHyperLinkerRows[] = {
    QV_COMMON_PROPERTIES,
    Text("Caption"), Choice("LinkKind"), Text("EmailAddress"), Text("WebAddress"), Colour("NormalColor"),
    Colour("VisitedColor"), Colour("HoverColor"), BackColour("BackColor"), Choice("Border"), Font("Font"),
};

constexpr PropertyDescriptor kTimerRows[] = {QV_COMMON_PROPERTIES, Integer("Interval")};

constexpr PropertyDescriptor kTransLabelRows[] = {
    QV_COMMON_PROPERTIES,
    Text("Caption"), Choice("Effect"), Font("Font"), Colour("TextColor"), Choice("HAlign"),
    Boolean("WordWrap"), Choice("VAlign"),
};

// Position decides the index: own property 0 is BtnStyle, 1 is CheckBox, and a row inserted in the
// middle renumbers those after it. The six colour rows from FgColorOut to BkColorFocus stand in
// the same order as the field array in SuperBtn::SetOwnProperty.
constexpr PropertyDescriptor kSuperBtnRows[] = {
    QV_COMMON_PROPERTIES,
    Choice("BtnStyle", "按钮风格"), Boolean("CheckBox", "选择框方式"), Boolean("Checked", "选中"),
    Choice("AlignStyle", "对齐方式"), Choice("PressStyle", "压入方式"), Boolean("DrawBorder", "绘制边框"),
    Boolean("DrawFocus", "绘制焦点"), Picture("PicOut", "通常图片"), BackColour("TransColorOut", "通常图片透明色"),
    Picture("PicIn", "点燃图片"), BackColour("TransColorIn", "点燃图片透明色"), Picture("PicDisabled", "禁止图片"),
    BackColour("TransColorDisabled", "禁止图片透明色"), Font("font", "字体"), Text("caption", "标题"),
    Boolean("DefaultColor", "使用默认色"), Colour("FgColorOut", "通常前景色"), BackColour("BkColorOut", "通常背景色"),
    Colour("FgColorIn", "点燃前景色"), BackColour("BkColorIn", "点燃背景色"), Colour("FgColorFocus", "焦点前景色"),
    BackColour("BkColorFocus", "焦点背景色"), Boolean("StandardSound", "标准音提示"), Sound("OverSound", "经过提示音"),
    Sound("ClickSound", "单击提示音"), Text("ToolTip", "提示文本"), Choice("DefaultStyle", "默认类型"),
};

#undef QV_COMMON_PROPERTIES

// Taking the array by reference lets N be deduced from it, so the count cannot drift from the
// rows.
template <size_t N>
constexpr TypePropertyTable Table(const PropertyDescriptor (&rows)[N]) {
  return {rows, N};
}

}  // namespace

TypePropertyTable PropertyTableOf(ComponentTypeId type) {
  switch (type) {
    case kWindowType: return Table(kWindowRows);
    case kEditBoxType: return Table(kEditBoxRows);
    case kPicBoxType: return Table(kPicBoxRows);
    case kListBoxType: return Table(kListBoxRows);
    case kHyperLinkerType: return Table(kHyperLinkerRows);
    case kTimerType: return Table(kTimerRows);
    case kTransLabelType: return Table(kTransLabelRows);
    case kSuperBtnType: return Table(kSuperBtnRows);
    // Null rows with a count of 0: check the count before reading a row.
    default: return {};
  }
}

PropertyDataType OwnPropertyDataType(ComponentTypeId type, int own_index) {
  const TypePropertyTable table = PropertyTableOf(type);
  // The timer has nine rows: own index 0 gives 8, the Interval row, and own index 1 gives 9, which
  // is past the end.
  const size_t index = static_cast<size_t>(own_index) + 8;
  // The range test alone would not catch a negative index: -1 wraps as size_t, and adding 8 gives
  // 7, the MousePointer row. An unknown type has count 0 and leaves here too, before its null rows
  // are read.
  if (own_index < 0 || index >= table.count) return static_cast<PropertyDataType>(0);
  return table.rows[index].data_type;
}

}  // namespace quorvane
