/*
 * Paints a button in layers, each over the last, asking the look functions what to draw and the
 * layout functions where. Frame, background and border use a rectangle that shrinks when a 3D
 * button has a black outer frame, while picture and caption are laid out in the full item. The
 * picture step hands the caption step the rectangle that is left for text. Brushes, pens and
 * selections live in scoped objects within each helper.
 */
#include "widgets/super_btn_paint.h"

#include "handles/gdi_scope.h"
#include "handles/unique_handle.h"
#include "text/window_text.h"

namespace quorvane {
namespace {

constexpr int kCornerEllipse = 8;
constexpr int kFocusInset = 3;

BoxRect ToBox(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
RECT ToRect(const BoxRect& b) { return {b.left, b.top, b.right, b.bottom}; }

void FillSolid(HDC dc, int x, int y, int w, int h, COLORREF colour) {
  UniqueGdiObject brush(::CreateSolidBrush(colour));
  RECT r{x, y, x + w, y + h};
  ::FillRect(dc, &r, static_cast<HBRUSH>(brush.get()));
}

// A one-pixel rectangle: top and left in `top_left`, right and bottom in `bottom_right`.
void Draw3dRect(HDC dc, const RECT& r, COLORREF top_left, COLORREF bottom_right) {
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  // Each corner belongs to one strip only. In a 10 by 5 rectangle the top covers x 0 to 8 and the
  // left y 0 to 3; the right column and bottom row run full length and take the other two corners.
  FillSolid(dc, r.left, r.top, w - 1, 1, top_left);
  FillSolid(dc, r.left, r.top, 1, h - 1, top_left);
  FillSolid(dc, r.right - 1, r.top, 1, h, bottom_right);
  FillSolid(dc, r.left, r.bottom - 1, w, 1, bottom_right);
}

void Polyline3(HDC dc, int colour_index, POINT a, POINT b, POINT c) {
  UniqueGdiObject pen(::CreatePen(PS_SOLID, 1, ::GetSysColor(colour_index)));
  // Declared after the pen and so destroyed before it: a GDI pen must not be deleted while it is
  // selected into a DC.
  SelectedObject selected(dc, pen.get());
  const POINT points[3] = {a, b, c};
  ::Polyline(dc, points, 3);
}

void DrawRaisedEdge(HDC dc, const RECT& r) {
  const LONG l = r.left, t = r.top, rt = r.right, b = r.bottom;
  // The order matters, since the dark lines overwrite the ends of the light ones. Polyline leaves
  // out its last point, so end points lie one pixel further on: in a 10 by 10 rectangle the
  // COLOR_3DDKSHADOW line ends at y -1 in order to colour (9, 0).
  Polyline3(dc, COLOR_BTNHIGHLIGHT, {l, b - 1}, {l, t}, {rt, t});
  Polyline3(dc, COLOR_3DLIGHT, {l + 1, b - 1}, {l + 1, t + 1}, {rt, t + 1});
  Polyline3(dc, COLOR_3DDKSHADOW, {l, b - 1}, {rt - 1, b - 1}, {rt - 1, t - 1});
  Polyline3(dc, COLOR_BTNSHADOW, {l + 1, b - 2}, {rt - 2, b - 2}, {rt - 2, t});
}

void PaintBackground(HDC dc, const RECT& r, const SuperBtnPaint& button) {
  const BackgroundChoice background = ChooseBackground(button.state, button.colours, button.btn_style);
  UniqueGdiObject brush(::CreateSolidBrush(background.colour));
  // RoundRect outlines with the selected pen and fills with the selected brush, so this shape
  // brings its own black frame. ChooseBorder adds none for XP style.
  if (background.shape == BackgroundShape::kRoundedRectangle) {
    UniqueGdiObject pen(::CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
    SelectedObject selected_brush(dc, brush.get());
    SelectedObject selected_pen(dc, pen.get());
    ::RoundRect(dc, r.left, r.top, r.right, r.bottom, kCornerEllipse, kCornerEllipse);
  } else {
    ::FillRect(dc, &r, static_cast<HBRUSH>(brush.get()));
  }
}

void PaintBorder(HDC dc, const RECT& r, const SuperBtnPaint& button) {
  switch (ChooseBorder(button.state, button.btn_style, button.draw_border)) {
    // The system owns this brush, so it is not wrapped in an owner that would delete it.
    case BorderKind::kShadowFrame: ::FrameRect(dc, &r, ::GetSysColorBrush(COLOR_BTNSHADOW)); break;
    case BorderKind::kRaisedEdge: DrawRaisedEdge(dc, r); break;
    case BorderKind::kThinRaised:
      Draw3dRect(dc, r, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
      break;
    case BorderKind::kThinSunken:
      Draw3dRect(dc, r, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
      break;
    case BorderKind::kNone: break;
  }
}

// In check-box mode pressed means checked, which lasts, so the contents stay in place; otherwise
// picture and caption shift together while the button is down.
bool PressMoves(const ButtonState& state) { return state.pressed && !state.check_box; }

// Draws the state picture and returns the rectangle left for the caption.
BoxRect PaintPicture(HDC dc, const RECT& item, const SuperBtnPaint& button) {
  const BoxRect full = ToBox(item);
  const auto& slots = button.pictures;
  const SlotsPresent present{slots[0] != nullptr, slots[1] != nullptr, slots[2] != nullptr};
  const PictureChoice choice = ChoosePicture(button.state, present);
  if (!choice.slot) return full;
  // ChoosePicture names only slots reported as present, so the pointer is not null. The array
  // order has to match the StateSlot values.
  const KeyedPicture& picture = *slots[static_cast<size_t>(*choice.slot)];
  PicturePlacement place = PlaceButtonPicture(button.align_style, full, button.client_width, picture.width(),
                                              picture.height(), !button.caption.empty());
  // Only the picture moves here. PaintCaption adds the offset to the text rectangle itself, so
  // moving place.text as well would shift the caption twice.
  if (PressMoves(button.state)) {
    place.x += button.press_offset.dx;
    place.y += button.press_offset.dy;
  }
  if (choice.embossed) {
    picture.DrawEmbossed(dc, place.x, place.y);
  } else {
    picture.Draw(dc, place.x, place.y);
  }
  return place.text;
}

void PaintCaption(HDC dc, BoxRect text, const SuperBtnPaint& button) {
  if (PressMoves(button.state)) text = Moved(text, button.press_offset);
  SelectedObject font(dc, button.font != nullptr ? button.font : ::GetStockObject(DEFAULT_GUI_FONT));
  RECT measured = ToRect(text);
  // DT_CALCRECT measures the wrapped text without drawing it. The measured box is then centred by
  // hand because DrawText centres vertically only for single lines.
  DrawGbkText(dc, button.caption, &measured, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
  RECT place = ToRect(CentreMeasuredCaption(ToBox(measured), text));
  const UINT format = DT_WORDBREAK | DT_CENTER;
  if (button.state.disabled) {
    // A disabled caption looks engraved: a highlight copy one pixel right and down, then the
    // shadow-coloured text over it. The button's own caption colours are not used.
    RECT raised = ToRect(Moved(ToBox(place), {1, 1}));
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawGbkText(dc, button.caption, &raised, format);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNSHADOW));
  } else {
    ::SetTextColor(dc, ChooseCaptionColour(button.state, button.colours));
  }
  DrawGbkText(dc, button.caption, &place, format);
}

}  // namespace

void PaintSuperBtn(HDC dc, const RECT& item, const SuperBtnPaint& button) {
  RECT r = item;
  ::SetBkMode(dc, TRANSPARENT);
  const bool three_d = button.btn_style == kBtnStyle3D;
  // The frame takes the outermost pixel and the rest is drawn inside it: a 75 by 23 item leaves 73
  // by 21 for background and border.
  if (three_d && (button.state.focused || button.default_button)) {
    ::FrameRect(dc, &r, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::InflateRect(&r, -1, -1);
  }
  PaintBackground(dc, r, button);
  PaintBorder(dc, r, button);
  // Starts from the item and not from the shrunken r, so the contents do not jump when the black
  // frame comes or goes.
  BoxRect text = ToBox(item);
  if (button.pictures[0] != nullptr || button.pictures[1] != nullptr) {
    ::SetBkColor(dc, RGB(255, 255, 255));
    text = PaintPicture(dc, item, button);
  }
  if (!button.caption.empty()) PaintCaption(dc, text, button);
  // Drawn last because DrawFocusRect inverts pixels (XOR): anything painted later would cover it,
  // and a second call would remove it.
  if (button.state.focused && (three_d || button.draw_focus)) {
    RECT focus = r;
    ::InflateRect(&focus, -kFocusInset, -kFocusInset);
    ::DrawFocusRect(dc, &focus);
  }
}

}  // namespace quorvane
