// The `PicBox` component type: a child window that shows a picture over its back colour,
// at natural size, stretched, fitted inside, or with the window sized to the picture. An
// animated GIF steps through its frames while PlayAnimation is on.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "handles/unique_handle.h"
#include "app/live_windows/component.h"
#include "template/pic_box_properties.h"

namespace quorvane {

class DrawablePicture;

// The window class of picture boxes.
inline constexpr char kPicBoxClass[] = "QuorvanePicBox";

// Own property indices of `PicBox`.
enum PicBoxProperty : int {
  kPicBoxBorder = 0,
  kPicBoxBackColor,
  kPicBoxPicture,
  kPicBoxDisplayMode,
  kPicBoxPlayAnimation,
  kPicBoxDataSource,
  kPicBoxDataField,
};

// Display modes of a picture box.
enum PicBoxDisplayMode : int32_t {
  kPicBoxNaturalSize = 0,
  kPicBoxStretched = 1,
  kPicBoxFitted = 2,
  kPicBoxSizedToPicture = 3,  // only from a stored block; the setter clamps to 0..2
};

class PicBox : public Component {
 public:
  // The create operation of `PicBox`: nullptr when the block cannot be read or the window
  // cannot be created. Bytes that are no picture leave the box without a picture.
  static Component* Create(const ComponentCreateParams& params);
  ~PicBox() override;

  bool SetOwnProperty(int index, const PropertyValue& value) override;
  void GetOwnProperty(int index, PropertyValue& value) override;
  std::vector<uint8_t> PropertyBlock() const override;

  // Paints the box into `dc` for a client area `client`: back colour, then the picture
  // (its current frame) by the display mode. Serves WM_PAINT, WM_PRINTCLIENT and tests.
  void Paint(HDC dc, const RECT& client) const;

  bool has_picture() const { return picture_ != nullptr; }
  size_t current_frame() const { return frame_; }
  bool animating() const { return animating_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  PicBox(const ComponentCreateParams& params, PicBoxProperties props);

  void DecodePicture();
  // Starts the frame stepper when the picture has several frames and PlayAnimation is on;
  // stops it otherwise.
  void UpdateAnimation();
  void StepFrame();
  // Display mode 3: gives the window the size at which its client area holds the picture.
  void SizeWindowToPicture();
  void Repaint(bool at_once);

  PicBoxProperties props_;
  UniqueGdiObject brush_;
  std::unique_ptr<DrawablePicture> picture_;
  size_t frame_ = 0;
  bool animating_ = false;
  bool design_mode_ = false;
};

}  // namespace quorvane
