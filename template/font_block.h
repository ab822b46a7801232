// A font property: a 60-byte LOGFONTA block (the face name in GBK), or empty for
// the system GUI font.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bytes/byte_view.h"

namespace quorvane {

constexpr size_t kFontBlockSize = 60;

struct FontBlock {
  int32_t Height = 0;  // negative: character height in pixels
  int32_t Width = 0;
  int32_t Escapement = 0;
  int32_t Orientation = 0;
  int32_t Weight = 0;
  uint8_t Italic = 0;
  uint8_t Underline = 0;
  uint8_t StrikeOut = 0;
  uint8_t CharSet = 0;
  uint8_t OutPrecision = 0;
  uint8_t ClipPrecision = 0;
  uint8_t Quality = 0;
  uint8_t PitchAndFamily = 0;
  std::array<char, 32> FaceName{};  // GBK, zero-terminated unless full

  // The face name up to its first zero byte.
  std::string Face() const;
};

// The 60 stored bytes of a font.
std::vector<uint8_t> EncodeFontBlock(const FontBlock& font);

// Decodes a font property; false (and `out` untouched) unless it is exactly 60 bytes.
bool DecodeFontBlock(ByteView bytes, FontBlock& out);

}  // namespace quorvane
