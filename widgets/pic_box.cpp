/*
 * Shows a decoded picture in a child window and steps through its frames with a window timer.
 * Create reads the stored block, makes the window and attaches the box to it before the border,
 * sizing and timer steps, which need the window handle. The setters change props_ and rebuild what
 * derives from it: the brush, the picture and its frame number, the window size or the timer.
 * Painting only reads this state. animating_ records whether the timer runs, so code that starts
 * or stops the timer must keep the two in step.
 */
#include "widgets/pic_box.h"

#include <algorithm>

#include "handles/gdi_scope.h"
#include "text/gbk_text.h"
#include "widgets/component_style.h"
#include "picture/fit_inside.h"
#include "picture/picture_drawing.h"

namespace quorvane {
namespace {

// The frame stepper of animated pictures: a system timer of the box's own window.
constexpr UINT_PTR kAnimationTimer = 1;
// GIF files often store delays of 0 or 1 hundredth of a second and mean "as fast as is
// sensible"; such frames stay for 100 ms, as viewers commonly show them.
constexpr int32_t kShortestFrameDelay = 20;
constexpr int32_t kDelayForShortFrames = 100;

}  // namespace

PicBox::PicBox(const ComponentCreateParams& params, PicBoxProperties props)
    : Component(kPicBoxType, params), props_(std::move(props)), design_mode_(params.design_mode) {}

// The header only forward-declares DrawablePicture, and unique_ptr needs the complete type to
// delete it, so the destructor is defined here.
PicBox::~PicBox() = default;

Component* PicBox::Create(const ComponentCreateParams& params) {
  PicBoxProperties props;
  // The block is read before a window exists, so a rejected one leaves nothing to undo.
  if (!ReadPicBoxProperties(params.property_block, props).ok()) return nullptr;
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  if (!RegisterComponentClass(kPicBoxClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW)) return nullptr;
  HWND hwnd = ::CreateWindowExW(0, WideFromGbk(kPicBoxClass).c_str(), L"", params.style | WS_CHILD | WS_CLIPSIBLINGS, params.left,
                                params.top, params.width, params.height, params.parent,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(params.control_id)), instance, nullptr);
  if (hwnd == nullptr) return nullptr;
  auto* box = new PicBox(params, std::move(props));
  box->Attach(hwnd);
  box->brush_ = MakeSolidBrush(box->props_.BackColor, COLOR_BTNFACE);
  box->DecodePicture();
  ApplyBorderStyle(hwnd, box->props_.Border);
  box->props_.Border = std::clamp(box->props_.Border, 0, 5);
  // Sizing measures the window's frame and the picture, so it comes after the border and the
  // decoding.
  if (box->props_.DisplayMode == kPicBoxSizedToPicture) box->SizeWindowToPicture();
  box->UpdateAnimation();
  return box;
}

void PicBox::DecodePicture() {
  picture_ = props_.Picture.empty() ? nullptr : DrawablePicture::FromBytes(ByteView(props_.Picture));
  // The new picture may have fewer frames than the old one, so the old number must not survive.
  frame_ = 0;
}

// Acts only on a change of state: while the timer already runs and is still wanted, its period
// stays as it is. In design mode the timer is never started.
void PicBox::UpdateAnimation() {
  const bool wanted =
      picture_ != nullptr && picture_->frame_count() > 1 && props_.PlayAnimation != 0 && !design_mode_;
  if (wanted && !animating_) {
    int32_t delay = picture_->frame_delay(frame_);
    // A delay of 10 becomes 100, while 20 is kept.
    if (delay < kShortestFrameDelay) delay = kDelayForShortFrames;
    // SetTimer returns 0 on failure; animating_ then stays false and a later call tries again.
    animating_ = ::SetTimer(hwnd(), kAnimationTimer, static_cast<UINT>(delay), nullptr) != 0;
  } else if (!wanted && animating_) {
    ::KillTimer(hwnd(), kAnimationTimer);
    animating_ = false;
  }
}

void PicBox::StepFrame() {
  if (picture_ == nullptr || picture_->frame_count() < 2) return;
  // Wraps after the last frame: three frames run 0, 1, 2, 0. Frames carry their own delays, so the
  // timer is set again at each step.
  frame_ = (frame_ + 1) % picture_->frame_count();
  int32_t delay = picture_->frame_delay(frame_);
  if (delay < kShortestFrameDelay) delay = kDelayForShortFrames;
  // The same timer id: the system replaces the period.
  ::SetTimer(hwnd(), kAnimationTimer, static_cast<UINT>(delay), nullptr);
  ::InvalidateRect(hwnd(), nullptr, FALSE);
}

void PicBox::SizeWindowToPicture() {
  if (picture_ == nullptr) return;
  RECT outer{}, client{};
  ::GetWindowRect(hwnd(), &outer);
  ::GetClientRect(hwnd(), &client);
  // A client rectangle starts at 0, so its right and bottom are its size and the difference is the
  // frame. An outer width of 204 around a client width of 200 leaves 4, and a picture 320 wide
  // then gets a window 324 wide.
  const int frame_width = (outer.right - outer.left) - client.right;
  const int frame_height = (outer.bottom - outer.top) - client.bottom;
  ::SetWindowPos(hwnd(), nullptr, 0, 0, picture_->width() + frame_width, picture_->height() + frame_height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PicBox::Repaint(bool at_once) {
  ::InvalidateRect(hwnd(), nullptr, TRUE);
  // Sends WM_PAINT now; otherwise the repaint waits until the message loop gets to it.
  if (at_once) ::UpdateWindow(hwnd());
}

void PicBox::Paint(HDC dc, const RECT& client) const {
  if (brush_) ::FillRect(dc, &client, static_cast<HBRUSH>(brush_.get()));
  if (picture_ == nullptr) return;
  const int width = client.right - client.left, height = client.bottom - client.top;
  switch (props_.DisplayMode) {
    case kPicBoxNaturalSize:
      picture_->Draw(dc, client.left, client.top, picture_->width(), picture_->height(), frame_);
      break;
    case kPicBoxFitted: {
      // The fitted rectangle is relative to the box, so the client origin is added when drawing.
      const PictureRect fitted = FitInside(width, height, picture_->width(), picture_->height());
      picture_->Draw(dc, client.left + fitted.left, client.top + fitted.top, fitted.width, fitted.height, frame_);
      break;
    }
    case kPicBoxStretched:
    case kPicBoxSizedToPicture:  // the window was sized to the picture: it fills the box
      picture_->Draw(dc, client.left, client.top, width, height, frame_);
      break;
    // A mode outside 0..3 leaves just the back colour.
    default: break;
  }
}

bool PicBox::SetOwnProperty(int index, const PropertyValue& value) {
  const int32_t word = static_cast<int32_t>(value.word);
  switch (index) {
    case kPicBoxBorder:
      props_.Border = std::clamp(word, 0, 5);
      ApplyBorderStyle(hwnd(), props_.Border);
      // A new border can change the frame's thickness, so the window is sized again to keep the
      // client area equal to the picture.
      if (props_.DisplayMode == kPicBoxSizedToPicture) SizeWindowToPicture();
      break;
    case kPicBoxBackColor:
      props_.BackColor = value.word;
      brush_ = MakeSolidBrush(props_.BackColor, COLOR_BTNFACE);
      Repaint(false);
      break;
    case kPicBoxPicture:
      props_.Picture = value.Bytes();
      // UpdateAnimation would leave a running timer alone, and the new picture's first frame would
      // then get the old picture's delay. Stopping here makes it start afresh.
      if (animating_) {
        ::KillTimer(hwnd(), kAnimationTimer);
        animating_ = false;
      }
      DecodePicture();
      if (props_.DisplayMode == kPicBoxSizedToPicture) SizeWindowToPicture();
      UpdateAnimation();
      Repaint(false);
      break;
    case kPicBoxDisplayMode: {
      // A write of 3 becomes 2 and -1 becomes 0, so a box stored in mode 3 leaves that mode on any
      // write.
      const int32_t mode = std::clamp(word, 0, 2);
      if (mode != props_.DisplayMode) {
        props_.DisplayMode = mode;
        Repaint(true);
      }
      break;
    }
    case kPicBoxPlayAnimation:
      props_.PlayAnimation = word != 0 ? 1 : 0;
      // Switching off keeps frame_, so the picture halts at the current frame and later goes on
      // from there.
      UpdateAnimation();
      break;
    case kPicBoxDataSource: props_.DataSource = value.Text(); break;
    case kPicBoxDataField: props_.DataField = value.Text(); break;
    default: break;
  }
  return false;
}

void PicBox::GetOwnProperty(int index, PropertyValue& value) {
  switch (index) {
    case kPicBoxBorder: value.word = static_cast<uint32_t>(props_.Border); break;
    case kPicBoxBackColor: value.word = props_.BackColor; break;
    case kPicBoxPicture: value.SetBytes(props_.Picture); break;
    case kPicBoxDisplayMode: value.word = static_cast<uint32_t>(props_.DisplayMode); break;
    case kPicBoxPlayAnimation: value.word = static_cast<uint32_t>(props_.PlayAnimation); break;
    case kPicBoxDataSource: value.SetText(props_.DataSource); break;
    case kPicBoxDataField: value.SetText(props_.DataField); break;
    default: break;
  }
}

std::vector<uint8_t> PicBox::PropertyBlock() const { return WritePicBoxProperties(props_); }

LRESULT PicBox::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;  // the paint fills the whole box
    case WM_PAINT: {
      PaintScope paint(hwnd());
      RECT client{};
      ::GetClientRect(hwnd(), &client);
      Paint(paint.dc(), client);
      return 0;
    }
    case WM_PRINTCLIENT: {
      RECT client{};
      ::GetClientRect(hwnd(), &client);
      // WM_PRINTCLIENT brings the caller's DC in wparam, so no paint scope is opened.
      Paint(reinterpret_cast<HDC>(wparam), client);
      return 0;
    }
    case WM_TIMER:
      // A WM_TIMER already queued when the timer was killed still arrives; the animating_ test
      // keeps it from stepping the frame and restarting the timer.
      if (wparam == kAnimationTimer && animating_) {
        StepFrame();
        return 0;
      }
      break;
    case WM_DESTROY:
      if (animating_) {
        ::KillTimer(hwnd(), kAnimationTimer);
        animating_ = false;
      }
      break;
    default: break;
  }
  return Component::HandleMessage(message, wparam, lparam);
}

}  // namespace quorvane
