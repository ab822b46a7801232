// The `ListBox` component type: a system list box with the type's styles, font, row
// spacing, colours and border, raising selection-changed, double-click and focus events.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "handles/unique_handle.h"
#include "app/live_windows/component.h"
#include "template/list_box_properties.h"

namespace quorvane {

// Own property indices of `ListBox`.
enum ListBoxProperty : int {
  kListBoxBorder = 0,
  kListBoxSorted = 1,
  kListBoxMultiColumn = 2,
  kListBoxRowSpacing = 3,
  kListBoxTextColor = 4,
  kListBoxBackColor = 5,
  kListBoxFont = 6,
  kListBoxMultiSelect = 7,
  kListBoxCurrentSelection = 8,
  kListBoxItems = 9,
  kListBoxItemData = 10,
  kListBoxDataSource = 11,
  kListBoxDataField = 12,
  kListBoxDataBindOption = 13,
};

// Own events of `ListBox` (focus events use the common indices -7 and -8).
enum : int32_t {
  kListBoxSelectionChanged = 0,
  kListBoxDoubleClicked = 1,
};

// The window style of a list box: `given` (WS_DISABLED, WS_TABSTOP) plus the fixed
// list-box styles and those that Sorted, MultiColumn and MultiSelect ask for.
DWORD ListBoxStyle(const ListBoxProperties& props, DWORD given);

// A requested selection clamped to -1..count-1; in multiple-selection mode the first
// item (or -1 for an empty list) whatever was asked.
int32_t ClampListSelection(int32_t requested, int32_t count, bool multi_select);

// The `Items` value as a byte set: a uint16 count (0xFFFF and a uint32 count from 0xFFFF
// items up), then the counted texts. Decoding fails on a malformed or truncated value.
std::vector<uint8_t> EncodeListItems(std::vector<std::string> items);
bool DecodeListItems(ByteView bytes, std::vector<std::string>& items);

class ListBox : public Component {
 public:
  // The create operation of the `ListBox` type; nullptr when the block is rejected or
  // the system window cannot be made.
  static Component* Create(const ComponentCreateParams& params);

  bool SetOwnProperty(int index, const PropertyValue& value) override;
  void GetOwnProperty(int index, PropertyValue& value) override;
  std::vector<uint8_t> PropertyBlock() const override;
  bool HandleReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  ListBox(const ComponentCreateParams& params, ListBoxProperties props);

  void ApplyFont();
  // Sets the row height to the system's height for the font plus RowSpacing.
  void ApplyItemHeight();
  void FillItems(const std::vector<std::string>& items, const std::vector<int32_t>& item_data);
  void ApplySelection(int32_t requested);
  std::vector<std::string> LiveItems() const;
  std::vector<int32_t> LiveItemData() const;

  ListBoxProperties props_;
  UniqueGdiObject brush_;
  UniqueGdiObject font_;  // empty: the stock GUI font
  int32_t system_item_height_ = 0;  // the system's row height for the font
};

}  // namespace quorvane
