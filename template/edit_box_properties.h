// The `EditBox` component's own properties and their stored block (versions 0 to 2).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "bytes/byte_view.h"
#include "template/property_block.h"
#include "bytes/read_status.h"

namespace quorvane {

constexpr int32_t kEditBoxPropertiesVersion = 2;

struct EditBoxProperties {
  std::string Content;
  int32_t Border = 1;  // shared border style 0..5
  uint32_t TextColor = 0x00000000;
  uint32_t BackColor = 0x00FFFFFF;
  std::vector<uint8_t> Font;  // 60-byte LOGFONTA, or empty for the GUI font
  int32_t HideSelection = 1;
  int32_t MaxLength = 0;  // 0: no limit
  int32_t Multiline = 0;
  int32_t ScrollBars = 0;
  int32_t Alignment = 0;
  int32_t InputMode = 0;
  int16_t PasswordChar = 0x2A;  // the character code in the low byte: "*"
  int32_t CaseConversion = 0;
  int32_t SpinButton = 0;
  int32_t SpinMin = 0;
  int32_t SpinMax = 100;
  int32_t SelStart = 0;
  int32_t SelLength = 0;
  std::string DataSource;
  std::string DataField;

  auto Tie() const {
    return std::tie(Content, Border, TextColor, BackColor, Font, HideSelection, MaxLength, Multiline, ScrollBars,
                    Alignment, InputMode, PasswordChar, CaseConversion, SpinButton, SpinMin, SpinMax, SelStart,
                    SelLength, DataSource, DataField);
  }
  bool operator==(const EditBoxProperties& o) const { return Tie() == o.Tie(); }
};

// Reads a EditBox block into `out` (defaults first). Fails on
// a version above 2 or a block that ends early; `out` must then not be used.
ReadStatus ReadEditBoxProperties(ByteView block, EditBoxProperties& out);

// Encodes a EditBox block in `version` (the highest unless a test asks for an
// older one, whose missing fields are left out). Returns the caller's bytes.
std::vector<uint8_t> WriteEditBoxProperties(const EditBoxProperties& props,
                                           int32_t version = kEditBoxPropertiesVersion);

}  // namespace quorvane
