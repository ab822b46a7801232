// The `TransLabel` component's own properties and their stored block (versions 0 and 1).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "bytes/byte_view.h"
#include "template/property_block.h"
#include "bytes/read_status.h"

namespace quorvane {

constexpr int32_t kTransLabelPropertiesVersion = 1;

struct TransLabelProperties {
  std::string Caption = "\xCD\xB8\xC3\xF7\xB1\xEA\xC7\xA9";  // GBK for the type name, written as bytes for clang
  int32_t Effect = 0;  // 0 none, 1 engraved, 2 embossed, 3 shadow
  std::vector<uint8_t> Font;  // 60-byte LOGFONTA, or empty for the GUI font
  uint32_t TextColor = 0x00000000;
  int32_t HAlign = 0;  // 0 left, 1 centre, 2 right
  int32_t WordWrap = 0;
  int32_t VAlign = 1;  // 0 top, 1 centre, 2 bottom

  auto Tie() const {
    return std::tie(Caption, Effect, Font, TextColor, HAlign, WordWrap, VAlign);
  }
  bool operator==(const TransLabelProperties& o) const { return Tie() == o.Tie(); }
};

// Reads a TransLabel block into `out` (defaults first; an empty block keeps them). Fails on
// a version above 1 or a block that ends early; `out` must then not be used.
ReadStatus ReadTransLabelProperties(ByteView block, TransLabelProperties& out);

// Encodes a TransLabel block in `version` (the highest unless a test asks for an
// older one, whose missing fields are left out). Returns the caller's bytes.
std::vector<uint8_t> WriteTransLabelProperties(const TransLabelProperties& props,
                                           int32_t version = kTransLabelPropertiesVersion);

}  // namespace quorvane
