// The form's own properties, by index, as the frame's property services reach them.
#include "app/live_windows/form_window.h"

#include "picture/picture_drawing.h"
#include "text/window_text.h"

namespace quorvane {
namespace {

// The enumerators are the property indexes themselves, counted from 0, so their order is fixed:
// kBorder is 1, kBackPicture 3 and kClassName 23. A name put in the middle would shift the later
// ones.
enum FormProperty : int {
  kCaption = 0, kBorder, kBackColor, kBackPicture, kBackPictureMode, kBackMusic, kMusicPlayCount,
  kControlBox, kMaxButton, kMinButton, kStartPosition, kMovable, kIcon, kEnterMovesFocus, kEscCloses,
  kF1OpensHelp, kHelpFile, kHelpContext, kShowInTaskbar, kDragAnywhere, kShape, kAlwaysOnTop,
  kKeepTitleActive, kClassName,
};

// Gives a pointer into `p`, so the setter and the getter share one mapping from index to field;
// nullptr means the index is of another kind. kBackColor is not here: both callers test for it
// first.
int32_t* WordField(WindowProperties& p, int index) {
  switch (index) {
    case kBorder: return &p.Border;
    case kBackPictureMode: return &p.BackPictureMode;
    case kMusicPlayCount: return &p.MusicPlayCount;
    case kControlBox: return &p.ControlBox;
    case kMaxButton: return &p.MaxButton;
    case kMinButton: return &p.MinButton;
    case kStartPosition: return &p.StartPosition;
    case kMovable: return &p.Movable;
    case kEnterMovesFocus: return &p.EnterMovesFocus;
    case kEscCloses: return &p.EscCloses;
    case kF1OpensHelp: return &p.F1OpensHelp;
    case kHelpContext: return &p.HelpContext;
    case kShowInTaskbar: return &p.ShowInTaskbar;
    case kDragAnywhere: return &p.DragAnywhere;
    case kShape: return &p.Shape;
    case kAlwaysOnTop: return &p.AlwaysOnTop;
    case kKeepTitleActive: return &p.KeepTitleActive;
    default: return nullptr;
  }
}

// The same lookup for text. No index appears in two of the three lookups, so the order in which
// callers try them does not matter.
std::string* TextField(WindowProperties& p, int index) {
  switch (index) {
    case kCaption: return &p.Caption;
    case kHelpFile: return &p.HelpFile;
    case kClassName: return &p.ClassName;
    default: return nullptr;
  }
}

std::vector<uint8_t>* BytesField(WindowProperties& p, int index) {
  switch (index) {
    case kBackPicture: return &p.BackPicture;
    case kBackMusic: return &p.BackMusic;
    case kIcon: return &p.Icon;
    default: return nullptr;
  }
}

}  // namespace

// Stores the value in props_ first and then brings the live window into line, because the steps
// below read props_ and not `value`.
bool FormWindow::SetOwnProperty(int index, const PropertyValue& value) {
  if (index == kBackColor) {
    props_.BackColor = value.word;
  } else if (int32_t* word = WordField(props_, index)) {
    *word = static_cast<int32_t>(value.word);
  } else if (std::string* text = TextField(props_, index)) {
    *text = value.Text();
  } else if (std::vector<uint8_t>* bytes = BytesField(props_, index)) {
    *bytes = value.Bytes();
  } else {
    // An index that no lookup knows leaves props_ and the window as they were.
    return false;
  }
  // Indexes without a case here only change the stored value; nothing is done to the window for
  // them at this point.
  switch (index) {
    case kCaption:
      SetWindowGbkText(hwnd(), props_.Caption);
      ApplyTitle();
      break;
    case kBorder:
    case kControlBox:
    case kMaxButton:
    case kMinButton: ApplyTitle(); break;
    case kIcon: ApplyIcons(); break;
    case kAlwaysOnTop:
      ::SetWindowPos(hwnd(), props_.AlwaysOnTop != 0 ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      break;
    case kBackPicture:
      // The new bytes are decoded by the next paint.
      background_.reset();
      // PaintBackground decodes once per picture, so without this reset it would go on without the
      // new one.
      background_decoded_ = false;
      ::InvalidateRect(hwnd(), nullptr, TRUE);
      break;
    case kBackColor:
    case kBackPictureMode: ::InvalidateRect(hwnd(), nullptr, TRUE); break;
    default: break;
  }
  return false;
}

// An unknown index leaves `value` as the caller passed it.
void FormWindow::GetOwnProperty(int index, PropertyValue& value) {
  if (index == kBackColor) {
    value.word = props_.BackColor;
  } else if (int32_t* word = WordField(props_, index)) {
    // The bits are kept: a stored -1 reads back as 0xFFFFFFFF.
    value.word = static_cast<uint32_t>(*word);
  } else if (std::string* text = TextField(props_, index)) {
    value.SetText(*text);
  } else if (std::vector<uint8_t>* bytes = BytesField(props_, index)) {
    value.SetBytes(*bytes);
  }
}

// Built from props_ at the time of the call, so values set at run time are in it.
std::vector<uint8_t> FormWindow::PropertyBlock() const { return WriteWindowProperties(props_); }

}  // namespace quorvane
