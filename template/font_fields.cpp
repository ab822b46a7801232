/*
 * Reads and changes single fields of a font in the units the program uses. Point sizes pass
 * through ScaleRounded in both directions, with 72 points to the inch, while the flags are reduced
 * to 0 or 1.
 */
#include "template/font_fields.h"

#include <algorithm>
#include <cstdlib>

namespace quorvane {
namespace {

// a * b / c rounded to the nearest integer, as the system's MulDiv does for positive values.
int32_t ScaleRounded(int64_t a, int64_t b, int64_t c) {
  // A resolution of 0 therefore reads as point size -1.
  if (c == 0) return -1;
  // Adding half the divisor rounds: 12 points at 96 pixels per inch is (1152 + 36) / 72 = 16.
  return static_cast<int32_t>((a * b + c / 2) / c);
}

}  // namespace

// "宋体" in GBK, spelled as bytes so every compiler of this library agrees on them.
const char kDefaultFontFace[] = "\xCB\xCE\xCC\xE5";

int32_t ReadFontField(const FontBlock& font, int32_t field, int32_t pixels_per_inch) {
  switch (field) {
    case kFontAngle: return font.Orientation;
    case kFontBold: return font.Weight >= 700 ? 1 : 0;
    case kFontItalic: return font.Italic != 0 ? 1 : 0;
    case kFontStrikeOut: return font.StrikeOut != 0 ? 1 : 0;
    case kFontUnderline: return font.Underline != 0 ? 1 : 0;
    case kFontPointSize: return ScaleRounded(std::llabs(static_cast<int64_t>(font.Height)), 72, pixels_per_inch);
    default: return 0;
  }
}

void WriteFontField(FontBlock& font, int32_t field, int32_t value, int32_t pixels_per_inch) {
  switch (field) {
    case kFontAngle: {
      // The remainder keeps the sign of value, so -900 stays -900 and becomes 2700 below.
      int32_t angle = value % 3600;
      if (angle < 0) angle += 3600;
      font.Escapement = angle;
      font.Orientation = angle;
      break;
    }
    case kFontBold: font.Weight = value != 0 ? 700 : 0; break;
    case kFontItalic: font.Italic = value != 0 ? 1 : 0; break;
    case kFontStrikeOut: font.StrikeOut = value != 0 ? 1 : 0; break;
    case kFontUnderline: font.Underline = value != 0 ? 1 : 0; break;
    case kFontPointSize:
      // Negative marks a character height; the sign of value is dropped first.
      font.Height = -ScaleRounded(std::llabs(static_cast<int64_t>(value)), pixels_per_inch, 72);
      break;
    default: break;
  }
}

void WriteFontFace(FontBlock& font, const std::string& gbk_name) {
  // A 31-byte name is the longest kept, which leaves room for the ending zero.
  const std::string name = gbk_name.empty() || gbk_name.size() >= font.FaceName.size() ? kDefaultFontFace : gbk_name;
  // Clearing first removes the tail of a longer old name.
  font.FaceName.fill(0);
  std::copy(name.begin(), name.end(), font.FaceName.begin());
}

}  // namespace quorvane
