// The `ListBox` component's own properties and their stored block (versions 0 to 3).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "bytes/byte_view.h"
#include "template/property_block.h"
#include "bytes/read_status.h"

namespace quorvane {

constexpr int32_t kListBoxPropertiesVersion = 3;

struct ListBoxProperties {
  int32_t Border = 1;  // shared border style 0..5
  int32_t Sorted = 0;
  int32_t MultiColumn = 0;
  int32_t RowSpacing = 1;
  uint32_t TextColor = 0x00000000;
  uint32_t BackColor = 0x00FFFFFF;
  std::vector<uint8_t> Font;  // 60-byte LOGFONTA, or empty for the GUI font
  int32_t MultiSelect = 0;
  int32_t CurrentSelection = -1;
  std::vector<std::string> Items;  // GBK texts
  std::vector<int32_t> ItemData;   // one value per item
  std::string DataSource;
  std::string DataField;
  int32_t DataBindOption = 0;

  auto Tie() const {
    return std::tie(Border, Sorted, MultiColumn, RowSpacing, TextColor, BackColor, Font, MultiSelect, CurrentSelection,
                    Items, ItemData, DataSource, DataField, DataBindOption);
  }
  bool operator==(const ListBoxProperties& o) const { return Tie() == o.Tie(); }
};

// Reads a ListBox block into `out` (defaults first). Fails on
// a version above 3 or a block that ends early; `out` must then not be used.
ReadStatus ReadListBoxProperties(ByteView block, ListBoxProperties& out);

// Encodes a ListBox block in `version` (the highest unless a test asks for an
// older one, whose missing fields are left out). Returns the caller's bytes.
std::vector<uint8_t> WriteListBoxProperties(const ListBoxProperties& props,
                                           int32_t version = kListBoxPropertiesVersion);

}  // namespace quorvane
