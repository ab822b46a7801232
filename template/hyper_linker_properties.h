// The `HyperLinker` component's own properties and their stored block (versions 0 and 1).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "bytes/byte_view.h"
#include "template/property_block.h"
#include "bytes/read_status.h"

namespace quorvane {

constexpr int32_t kHyperLinkerPropertiesVersion = 1;

struct HyperLinkerProperties {
  std::string Caption;
  int32_t LinkKind = 0;  // 0 EmailAddress, 1 WebAddress
  std::string EmailAddress;
  std::string WebAddress;
  uint32_t NormalColor = 0x00FF0000;
  uint32_t VisitedColor = 0x00000080;
  uint32_t HoverColor = kSystemDefaultColor;  // sentinel: the system highlight colour
  uint32_t BackColor = kSystemDefaultColor;
  int32_t Border = 0;  // shared border style 0..5
  std::vector<uint8_t> Font;  // 60-byte LOGFONTA, or empty for the GUI font

  auto Tie() const {
    return std::tie(Caption, LinkKind, EmailAddress, WebAddress, NormalColor, VisitedColor, HoverColor, BackColor, Border, Font);
  }
  bool operator==(const HyperLinkerProperties& o) const { return Tie() == o.Tie(); }
};

// Reads a HyperLinker block into `out` (defaults first; an empty block keeps them). Fails on
// a version above 1 or a block that ends early; `out` must then not be used.
ReadStatus ReadHyperLinkerProperties(ByteView block, HyperLinkerProperties& out);

// Encodes a HyperLinker block in `version` (the highest unless a test asks for an
// older one, whose missing fields are left out). Returns the caller's bytes.
std::vector<uint8_t> WriteHyperLinkerProperties(const HyperLinkerProperties& props,
                                           int32_t version = kHyperLinkerPropertiesVersion);

}  // namespace quorvane
