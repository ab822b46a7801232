/*
 * Copies a readable row into a unit record and encodes it beside its id; fields the row lacks keep
 * UnitRecord's defaults.
 */
#include "program/unit_row.h"

#include <cstring>

namespace quorvane {

UnitEntry MakeUnit(const UnitRow& row) {
  UnitRecord record;
  record.type = row.type;
  record.name = row.name;
  record.left = row.left;
  record.top = row.top;
  record.width = row.width;
  record.height = row.height;
  record.cursor = row.cursor_block;
  record.flags = row.flags;
  record.focus_order_key = row.focus_order_key;
  record.events = row.events;
  record.property_block = row.property_block;
  return {row.id, WriteUnitRecord(record)};
}

std::vector<uint8_t> ToolFont(const char* face, int32_t pixel_height) {
  FontBlock font;
  // Negative as in LOGFONT: the height is that of the characters, not the cell, so 12 is stored as
  // -12.
  font.Height = -pixel_height;
  font.Weight = 400;
  font.CharSet = 134;       // GB2312
  font.OutPrecision = 3;    // OUT_STROKE_PRECIS
  font.ClipPrecision = 2;   // CLIP_STROKE_PRECIS
  font.Quality = 1;         // DRAFT_QUALITY
  font.PitchAndFamily = 2;  // VARIABLE_PITCH
  // Leaves the last byte as FontBlock initialised it; a longer face is cut by bytes.
  std::strncpy(font.FaceName.data(), face, font.FaceName.size() - 1);
  return EncodeFontBlock(font);
}

std::vector<uint8_t> NoPointer() { return {0, 0, 0, 0}; }

}  // namespace quorvane
