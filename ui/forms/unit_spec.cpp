/*
 * Turns a unit's description into the id and serialised record that a template holds, and supplies
 * encoded blocks for the fields such a description needs, such as a font.
 */
#include "ui/forms/unit_spec.h"

#include <cstring>

namespace quorvane {

UnitEntry MakeUnit(const UnitSpec& spec) {
  UnitRecord record;
  record.type = spec.type;
  record.name = spec.name;
  record.left = spec.left;
  record.top = spec.top;
  record.width = spec.width;
  record.height = spec.height;
  record.cursor = spec.cursor_block;
  record.flags = spec.flags;
  record.focus_order_key = spec.focus_order_key;
  record.events = spec.events;
  record.property_block = spec.property_block;
  return {spec.id, WriteUnitRecord(record)};
}

std::vector<uint8_t> ToolFont(const char* face, int32_t pixel_height) {
  FontBlock font;
  // A negative height asks GDI for character height without internal leading: 12 becomes -12.
  font.Height = -pixel_height;
  font.Weight = 400;
  font.CharSet = 134;       // GB2312
  font.OutPrecision = 3;    // OUT_STROKE_PRECIS
  font.ClipPrecision = 2;   // CLIP_STROKE_PRECIS
  font.Quality = 1;         // DRAFT_QUALITY
  font.PitchAndFamily = 2;  // VARIABLE_PITCH
  // The last byte is never written here, so a longer face is cut.
  std::strncpy(font.FaceName.data(), face, font.FaceName.size() - 1);
  return EncodeFontBlock(font);
}

std::vector<uint8_t> NoPointer() { return {0, 0, 0, 0}; }

}  // namespace quorvane
