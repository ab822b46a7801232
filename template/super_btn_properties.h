// The `SuperBtn` component's own properties and their stored block (versions 0 to 2).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "bytes/byte_view.h"
#include "template/colour_lightening.h"
#include "template/property_block.h"
#include "bytes/read_status.h"

namespace quorvane {

constexpr int32_t kSuperBtnPropertiesVersion = 2;

struct SuperBtnProperties {
  int32_t BtnStyle = 0;    // 0 flat, 1 3D, 2 XP
  int32_t CheckBox = 0;
  int32_t Checked = 0;
  int32_t AlignStyle = 0;  // 0..3; 3 picture under text
  int32_t PressStyle = 0;  // 0 left to right, 1 top to bottom
  int32_t DrawBorder = 1;
  int32_t DrawFocus = 0;
  std::vector<uint8_t> PicOut;
  uint32_t TransColorOut = kSystemDefaultColor;  // sentinel: the picture's top-left pixel
  std::vector<uint8_t> PicIn;
  uint32_t TransColorIn = kSystemDefaultColor;
  std::vector<uint8_t> PicDisabled;
  uint32_t TransColorDisabled = kSystemDefaultColor;
  std::vector<uint8_t> font;  // 60-byte LOGFONTA, or empty for the GUI font
  std::string caption = "\xB3\xAC\xBC\xB6\xB0\xB4\xC5\xA5";  // GBK for the type name, written as bytes for clang
  int32_t DefaultColor = 1;
  // With DefaultColor on the widget takes all six from the system scheme; the
  // sentinel stands for "system colour" until then.
  uint32_t FgColorOut = kSystemDefaultColor;
  uint32_t BkColorOut = kSystemDefaultColor;
  uint32_t FgColorIn = kSystemDefaultColor;
  uint32_t BkColorIn = kLightenedFaceColour;  // the button face lightened by 32, read at paint time
  uint32_t FgColorFocus = kSystemDefaultColor;
  uint32_t BkColorFocus = kSystemDefaultColor;
  int32_t StandardSound = 0;
  std::vector<uint8_t> OverSound;   // a complete RIFF WAVE file
  std::vector<uint8_t> ClickSound;  // a complete RIFF WAVE file
  std::string ToolTip;
  int32_t DefaultStyle = 0;

  auto Tie() const {
    return std::tie(BtnStyle, CheckBox, Checked, AlignStyle, PressStyle, DrawBorder, DrawFocus, PicOut, TransColorOut,
                    PicIn, TransColorIn, PicDisabled, TransColorDisabled, font, caption, DefaultColor, FgColorOut,
                    BkColorOut, FgColorIn, BkColorIn, FgColorFocus, BkColorFocus, StandardSound, OverSound,
                    ClickSound, ToolTip, DefaultStyle);
  }
  bool operator==(const SuperBtnProperties& o) const { return Tie() == o.Tie(); }
};

// Reads a SuperBtn block into `out` (defaults first; an empty block keeps them). Fails on
// a version above 2 or a block that ends early; `out` must then not be used.
ReadStatus ReadSuperBtnProperties(ByteView block, SuperBtnProperties& out);

// Encodes a SuperBtn block in `version` (the highest unless a test asks for an
// older one, whose missing fields are left out). Returns the caller's bytes.
std::vector<uint8_t> WriteSuperBtnProperties(const SuperBtnProperties& props,
                                           int32_t version = kSuperBtnPropertiesVersion);

}  // namespace quorvane
