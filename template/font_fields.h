// The fields of a font property that the program reads and writes one at a time:
// text angle, bold, italic, strike-out, underline, point size and face name.
#pragma once

#include <cstdint>
#include <string>

#include "template/font_block.h"

namespace quorvane {

enum FontField : int32_t {
  kFontWhole = -1,  // all fields as one record
  kFontAngle = 0,   // tenths of a degree
  kFontBold = 1,
  kFontItalic = 2,
  kFontStrikeOut = 3,
  kFontUnderline = 4,
  kFontPointSize = 5,
  kFontFaceName = 6,
};

// The face used when a written name is empty or too long for the font.
extern const char kDefaultFontFace[];

// The value of a numeric field (0 to 5) at `pixels_per_inch` (the screen's vertical
// resolution); 0 for other selectors.
int32_t ReadFontField(const FontBlock& font, int32_t field, int32_t pixels_per_inch);

// Writes a numeric field (0 to 5); other selectors change nothing.
void WriteFontField(FontBlock& font, int32_t field, int32_t value, int32_t pixels_per_inch);

// Writes the face name: an empty name, or one of 32 bytes or more, becomes the default face.
void WriteFontFace(FontBlock& font, const std::string& gbk_name);

}  // namespace quorvane
