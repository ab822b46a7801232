// The `EditBox` component type: a system edit control with the type's styles, font,
// colours, border and optional up-down buddy. Its content is read from the live control.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "handles/unique_handle.h"
#include "app/live_windows/component.h"
#include "template/edit_box_properties.h"

namespace quorvane {

// Own property indices of `EditBox`.
enum EditBoxProperty : int {
  kEditBoxContent = 0,
  kEditBoxBorder = 1,
  kEditBoxTextColor = 2,
  kEditBoxBackColor = 3,
  kEditBoxFont = 4,
  kEditBoxHideSelection = 5,
  kEditBoxMaxLength = 6,
  kEditBoxMultiline = 7,
  kEditBoxScrollBars = 8,
  kEditBoxAlignment = 9,
  kEditBoxInputMode = 10,
  kEditBoxPasswordChar = 11,
  kEditBoxCaseConversion = 12,
  kEditBoxSpinButton = 13,
  kEditBoxSpinMin = 14,
  kEditBoxSpinMax = 15,
  kEditBoxSelStart = 16,
  kEditBoxSelLength = 17,
  kEditBoxSelText = 18,
  kEditBoxDataSource = 19,
  kEditBoxDataField = 20,
};

// The window style of an edit box: `given` (WS_DISABLED, WS_TABSTOP) plus the styles of
// Multiline, ScrollBars, Alignment, InputMode, CaseConversion and HideSelection.
DWORD EditBoxStyle(const EditBoxProperties& props, DWORD given);

class EditBox : public Component {
 public:
  // The create operation of the `EditBox` type; nullptr when the block is rejected or
  // the system window cannot be made.
  static Component* Create(const ComponentCreateParams& params);

  bool SetOwnProperty(int index, const PropertyValue& value) override;
  void GetOwnProperty(int index, PropertyValue& value) override;
  std::vector<uint8_t> PropertyBlock() const override;
  bool WantsKey(WPARAM key) const override;
  bool HandleReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

  // The up-down control attached with SpinButton, or nullptr.
  HWND spin() const { return spin_.get(); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  EditBox(const ComponentCreateParams& params, EditBoxProperties props);

  void ApplyFont();
  void AttachSpin(HWND parent);
  void ApplySpinRange();
  void ApplySelection();
  std::string LiveText() const;
  // The selection in GBK bytes of the text, as the properties count it (the control counts
  // UTF-16 units).
  std::pair<uint32_t, uint32_t> SelectionBytes() const;

  EditBoxProperties props_;
  UniqueGdiObject brush_;
  UniqueGdiObject font_;  // empty: the stock GUI font
  UniqueWindow spin_;
};

}  // namespace quorvane
