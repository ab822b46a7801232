// The `PicBox` component's own properties and their stored block (versions 0 to 2).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "bytes/byte_view.h"
#include "template/property_block.h"
#include "bytes/read_status.h"

namespace quorvane {

constexpr int32_t kPicBoxPropertiesVersion = 2;

struct PicBoxProperties {
  int32_t Border = 0;  // shared border style 0..5
  uint32_t BackColor = kSystemDefaultColor;
  std::vector<uint8_t> Picture;  // a complete image file
  int32_t DisplayMode = 0;  // 0 actual size, 1 stretched, 2 scaled to fit and centred
  int32_t PlayAnimation = 1;
  std::string DataSource;
  std::string DataField;

  auto Tie() const {
    return std::tie(Border, BackColor, Picture, DisplayMode, PlayAnimation, DataSource, DataField);
  }
  bool operator==(const PicBoxProperties& o) const { return Tie() == o.Tie(); }
};

// Reads a PicBox block into `out` (defaults first). Fails on
// a version above 2 or a block that ends early; `out` must then not be used.
ReadStatus ReadPicBoxProperties(ByteView block, PicBoxProperties& out);

// Encodes a PicBox block in `version` (the highest unless a test asks for an
// older one, whose missing fields are left out). Returns the caller's bytes.
std::vector<uint8_t> WritePicBoxProperties(const PicBoxProperties& props,
                                           int32_t version = kPicBoxPropertiesVersion);

}  // namespace quorvane
