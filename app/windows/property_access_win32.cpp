/*
 * Reads and writes the properties of loaded windows and their components. Both entry points
 * resolve the ids through Find and then split on the index: 0 to 7 work on the stored record and
 * the live window, while other indices go through the component's own getter or setter and need a
 * live window. Texts, byte sets and fonts travel as block pointers in a 32-bit word, and blocks
 * returned by a read are new ones. Writing an own property of a component may rebuild it before
 * the call returns.
 */
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "app/values/byte_set_value.h"
#include "app/events/event_lookup.h"
#include "app/windows/frame_services.h"
#include "app/values/memory_services.h"
#include "app/windows/property_access.h"
#include "app/errors/runtime_error.h"
#include "app/errors/runtime_error_text.h"
#include "app/values/text_value.h"
#include "text/gbk_text.h"
#include "app/live_windows/component.h"
#include "template/font_fields.h"
#include "app/live_windows/window_builder.h"

namespace quorvane {
namespace {

// What one property access works on. The live pointer is tested once, in Find, so code that may
// destroy or replace the window has to fetch the object from the unit again.
struct Target {
  LoadedWindow* window = nullptr;
  LoadedUnit* unit = nullptr;
  Component* live = nullptr;  // nullptr when the unit has no live window
  bool is_window = false;
};

Target Find(UnitId window_id, UnitId component_id) {
  Target target;
  target.window = Application().windows.Find(window_id);
  if (target.window == nullptr || target.window->units.empty()) ReportError(kPropertyWindowNotLoadedMessage, 0);
  target.unit = component_id == 0 ? &target.window->window_unit() : target.window->FindUnit(component_id);
  // Every id the program passes is one of its template; an unknown one is treated
  // like a component that is not there.
  if (target.unit == nullptr) ReportError(kComponentMissingMessage, 0);
  // Compared by unit, not by id, so whichever id resolves to the window's own unit counts as the
  // window.
  target.is_window = target.unit == &target.window->window_unit();
  auto* component = static_cast<Component*>(target.unit->live_object);
  // An object whose window is already destroyed counts as not live, so the common properties are
  // then read from the record.
  if (component != nullptr && ::IsWindow(component->hwnd())) target.live = component;
  return target;
}

// The style is tested because GetParent alone would not do: for a popup window it returns the
// owner, whose client coordinates do not apply.
bool HasParentWindow(HWND hwnd) { return (::GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) != 0; }

// The live rectangle, in the parent's client coordinates for a child window.
RECT LiveRect(HWND hwnd) {
  RECT rect{};
  ::GetWindowRect(hwnd, &rect);
  // The rectangle is mapped as two points, its top left and bottom right corners. MoveWindow
  // expects a child's position in these same parent coordinates.
  if (HasParentWindow(hwnd)) ::MapWindowPoints(nullptr, ::GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

int32_t ScreenPixelsPerInch() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  // Falls back to 96, the standard Windows density, when the device gives no usable value.
  return dpi > 0 ? dpi : 96;
}

uint64_t Word(uint32_t value) { return value; }
// Relies on 32-bit pointers: the address has to fit in the low word.
uint64_t Pointer(const void* block) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(block)); }

uint64_t ReadCommon(const Target& t, int32_t index) {
  const UnitRecord& record = t.unit->record;
  // Indices 0 to 3 pick straight from the arrays below, so 2 gives the width. The arrays must keep
  // the order of CommonProperty.
  if (index <= kPropertyHeight) {
    if (t.live == nullptr) {
      const int32_t stored[] = {record.left, record.top, record.width, record.height};
      return Word(static_cast<uint32_t>(stored[index]));
    }
    // The live rectangle can differ from the record, since a window moved or resized by the user
    // does not pass through WriteCommon.
    const RECT r = LiveRect(t.live->hwnd());
    const int32_t live[] = {r.left, r.top, r.right - r.left, r.bottom - r.top};
    return Word(static_cast<uint32_t>(live[index]));
  }
  switch (index) {
    case kPropertyTag: return Pointer(MakeTextBlock(record.tag));
    case kPropertyVisible:
      // IsWindowVisible also looks at the parents, so a component shown inside a hidden window
      // reads as 0 when live, whatever its own flag says.
      return t.live != nullptr ? (::IsWindowVisible(t.live->hwnd()) ? 1 : 0) : (record.flags & kUnitVisible ? 1 : 0);
    case kPropertyDisable:
      return t.live != nullptr ? (::IsWindowEnabled(t.live->hwnd()) ? 0 : 1) : (record.flags & kUnitDisabled ? 1 : 0);
    // Only index 7 gets here, as the caller admits just 0 to 7. An empty cursor gives null.
    default: return Pointer(MakeByteSetBlock(record.cursor.data(), record.cursor.size()));
  }
}

// The record is changed first, with or without a live window, so a value written while there is no
// window is what the next read returns.
void WriteCommon(const Target& t, int32_t index, uint32_t value) {
  UnitRecord& record = t.unit->record;
  const auto signed_value = static_cast<int32_t>(value);
  HWND hwnd = t.live != nullptr ? t.live->hwnd() : nullptr;
  switch (index) {
    case kPropertyLeft:
    case kPropertyTop: {
      (index == kPropertyLeft ? record.left : record.top) = ClampPosition(signed_value);
      if (hwnd != nullptr) {
        const RECT r = LiveRect(hwnd);
        // The coordinate not being written comes from the live rectangle, so a window the user has
        // moved keeps it.
        const int left = index == kPropertyLeft ? record.left : r.left;
        const int top = index == kPropertyTop ? record.top : r.top;
        ::MoveWindow(hwnd, left, top, r.right - r.left, r.bottom - r.top, TRUE);
      }
      return;
    }
    case kPropertyWidth:
    case kPropertyHeight: {
      (index == kPropertyWidth ? record.width : record.height) = ClampSize(signed_value);
      if (hwnd != nullptr) {
        const RECT r = LiveRect(hwnd);
        const int width = index == kPropertyWidth ? record.width : r.right - r.left;
        const int height = index == kPropertyHeight ? record.height : r.bottom - r.top;
        ::SetWindowPos(hwnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return;
    }
    // The bytes are copied into the record, so the caller keeps its text block. A null value gives
    // an empty tag.
    case kPropertyTag: record.tag = std::string(TextBytes(reinterpret_cast<const char*>(value))); return;
    case kPropertyVisible:
      record.flags = value != 0 ? (record.flags | kUnitVisible) : (record.flags & ~kUnitVisible);
      if (hwnd == nullptr) return;
      if (value == 0) {
        ::ShowWindow(hwnd, SW_HIDE);
      } else if (t.is_window) {
        ShowFormWindow(*t.window);
      } else {
        ::ShowWindow(hwnd, SW_SHOW);
      }
      return;
    case kPropertyDisable:
      record.flags = value != 0 ? (record.flags | kUnitDisabled) : (record.flags & ~kUnitDisabled);
      if (hwnd != nullptr) ::EnableWindow(hwnd, value != 0 ? FALSE : TRUE);
      return;
    default: {
      const void* block = reinterpret_cast<const void*>(static_cast<uintptr_t>(value));
      const uint8_t* data = block != nullptr ? ByteSetData(block) : nullptr;
      const uint32_t length = block != nullptr ? ByteSetLength(block) : 0;
      // For a null block both ends of the range are null, which clears the stored cursor.
      record.cursor.assign(data, data + length);
      MakeUnitPointer(*t.unit);
      if (hwnd != nullptr) {
        POINT at;
        // Setting the pointer to where it already is moves nothing, but makes the window under it
        // choose its cursor again, so the change shows without a mouse move.
        if (::GetCursorPos(&at)) ::SetCursorPos(at.x, at.y);
      }
      return;
    }
  }
}

PropertyDataType DataTypeOf(const LoadedUnit& unit, int32_t index) {
  const ComponentTypeDescriptor* type = FindTypeDescriptor(Application(), unit.record.type);
  // The cast turns a negative index into a huge one (-1 becomes 4294967295), so one comparison
  // rejects both ends.
  if (type == nullptr || type->properties == nullptr || static_cast<uint32_t>(index) >= type->property_count) {
    return static_cast<PropertyDataType>(0);
  }
  return type->properties[index].data_type;
}

// Types whose value is passed on unchanged in a single word. Boolean is left out because it is
// reduced to 0 or 1 on the way.
bool IsWordType(PropertyDataType type) {
  switch (type) {
    case kDataWord:
    case kDataInteger:
    case kDataChoice:
    case kDataColour:
    case kDataBackColour:
    case kDataList: return true;
    default: return false;
  }
}

// Types that travel as byte-set blocks. Font is not among them: its bytes are decoded into fields
// first.
bool IsByteSetType(PropertyDataType type) {
  switch (type) {
    case kDataPicture:
    case kDataIcon:
    case kDataCursor:
    case kDataSound:
    case kDataItemBytes:
    case kDataItemData: return true;
    default: return false;
  }
}

// The component's font, or the system GUI font when it keeps none.
FontBlock CurrentFont(Component& component, int own_index) {
  PropertyValue value;
  component.GetOwnProperty(own_index, value);
  FontBlock font;
  if (DecodeFontBlock(ByteView(value.data, value.length), font)) return font;
  LOGFONTW system{};
  if (::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(system), &system) == 0) return font;
  font.Height = system.lfHeight;
  font.Width = system.lfWidth;
  font.Escapement = system.lfEscapement;
  font.Orientation = system.lfOrientation;
  font.Weight = system.lfWeight;
  font.Italic = system.lfItalic;
  font.Underline = system.lfUnderline;
  font.StrikeOut = system.lfStrikeOut;
  font.CharSet = system.lfCharSet;
  font.OutPrecision = system.lfOutPrecision;
  font.ClipPrecision = system.lfClipPrecision;
  font.Quality = system.lfQuality;
  font.PitchAndFamily = system.lfPitchAndFamily;
  // The face name as GBK, as the stored fonts keep theirs.
  const std::string face = GbkFromWide(system.lfFaceName);
  // At most one byte less than the array holds is copied, which keeps its last byte free for the
  // terminator.
  std::copy_n(face.begin(), std::min(face.size(), font.FaceName.size() - 1), font.FaceName.begin());
  return font;
}

// The whole font as the program's 28-byte record: six words and the face name text.
void* FontRecord(const FontBlock& font, int32_t dpi) {
  // The field constants serve as word indices. Word 6, at offset 24, points to a separate text
  // block, so the record and the face name are two blocks to free.
  auto* words = static_cast<uint32_t*>(AllocateBlock(28));
  for (int32_t field = kFontAngle; field <= kFontPointSize; ++field) {
    words[field] = static_cast<uint32_t>(ReadFontField(font, field, dpi));
  }
  words[6] = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(MakeTextBlock(font.Face())));
  return words;
}

// What the caller receives depends on the field: a record block for the whole font, a text block
// for the face name, and a plain number otherwise.
uint64_t ReadFont(Component& component, int own_index, int32_t field) {
  const FontBlock font = CurrentFont(component, own_index);
  const int32_t dpi = ScreenPixelsPerInch();
  if (field == kFontWhole) return Pointer(FontRecord(font, dpi));
  if (field == kFontFaceName) return Pointer(MakeTextBlock(font.Face()));
  return Word(static_cast<uint32_t>(ReadFontField(font, field, dpi)));
}

FontBlock WrittenFont(Component& component, int own_index, int32_t field, uint32_t value) {
  // Starting from the current font keeps the fields that are not written.
  FontBlock font = CurrentFont(component, own_index);
  const int32_t dpi = ScreenPixelsPerInch();
  if (field == kFontWhole) {
    const auto* words = reinterpret_cast<const uint32_t*>(static_cast<uintptr_t>(value));
    // A null record changes nothing: the current font is written back.
    if (words == nullptr) return font;
    for (int32_t f = kFontAngle; f <= kFontPointSize; ++f) WriteFontField(font, f, static_cast<int32_t>(words[f]), dpi);
    WriteFontFace(font, std::string(TextBytes(reinterpret_cast<const char*>(static_cast<uintptr_t>(words[6])))));
  } else if (field == kFontFaceName) {
    WriteFontFace(font, std::string(TextBytes(reinterpret_cast<const char*>(static_cast<uintptr_t>(value)))));
  } else {
    WriteFontField(font, field, static_cast<int32_t>(value), dpi);
  }
  return font;
}

uint64_t ReadOwn(const Target& t, int32_t index, int32_t field) {
  // Own properties are kept by the live component, so there is no stored value to fall back on.
  if (t.live == nullptr) ReportError(kWindowNotYetLoadedMessage, 0);
  // The getter counts from the first own property, so index 10 is own number 2, while DataTypeOf
  // takes the full index.
  const int own = index - kFirstOwnProperty;
  const PropertyDataType type = DataTypeOf(*t.unit, index);
  if (type == kDataFont) return ReadFont(*t.live, own, field);
  PropertyValue value;
  t.live->GetOwnProperty(own, value);
  if (IsWordType(type)) return Word(value.word);
  // The second word is the high half: word 1 with second 2 gives 0x200000001. The cast must come
  // before the shift, as a 32-bit value cannot be shifted by 32.
  if (type == kDataDoubleWord || type == kDataLongWord) return (static_cast<uint64_t>(value.second) << 32) | value.word;
  // Only 1 reads as true here, while WriteOwn stores 1 for any nonzero word.
  if (type == kDataBoolean) return value.word == 1 ? 1 : 0;
  if (IsByteSetType(type)) return Pointer(MakeByteSetBlock(value.data, value.length));
  // Every type not matched above is read as text, including the 0 that DataTypeOf gives for an
  // unknown property.
  return Pointer(MakeTextBlock(value.Text()));
}

void WriteOwn(const Target& t, int32_t index, int32_t field, uint32_t word, uint32_t second) {
  if (t.live == nullptr) ReportError(kWindowNotYetLoadedMessage, 0);
  const int own = index - kFirstOwnProperty;
  const PropertyDataType type = DataTypeOf(*t.unit, index);
  PropertyValue value;
  if (type == kDataFont) {
    value.SetBytes(EncodeFontBlock(WrittenFont(*t.live, own, field, word)));
  } else if (IsWordType(type)) {
    value.word = word;
  } else if (type == kDataDoubleWord || type == kDataLongWord) {
    value.word = word;
    value.second = second;
  } else if (type == kDataBoolean) {
    value.word = word != 0 ? 1 : 0;
  } else if (IsByteSetType(type)) {
    const void* block = reinterpret_cast<const void*>(static_cast<uintptr_t>(word));
    if (block != nullptr) {
      // The value points into the caller's block without copying it, so the block must stay alive
      // until the setter returns.
      value.data = ByteSetData(block);
      value.length = ByteSetLength(block);
    }
  } else {
    const std::string_view text = TextBytes(reinterpret_cast<const char*>(static_cast<uintptr_t>(word)));
    value.SetText(std::string(text));
  }
  const bool recreate = t.live->SetOwnProperty(own, value);
  // A window is not rebuilt here, even when its setter asks for it.
  if (!recreate || t.is_window) return;
  // Fetched again from the unit, because the setter may have destroyed or replaced the object that
  // Find saw.
  Component* live = static_cast<Component*>(t.unit->live_object);
  if (live == nullptr || !::IsWindow(live->hwnd())) return;
  ApplicationState& state = Application();
  // Messages already waiting are handled before the block count goes up. The rebuild and the
  // messages it leaves behind then run with the count raised.
  ProcessPendingMessages();
  ++state.event_block_count;
  RecreateComponent(*t.window, *t.unit);
  ProcessPendingMessages();
  // Tested first so that a count reset while messages were handled does not drop below zero.
  if (state.event_block_count > 0) --state.event_block_count;
}

}  // namespace

uint64_t ReadComponentProperty(UnitId window_id, UnitId component_id, int32_t index, int32_t field) {
  const Target target = Find(window_id, component_id);
  // The lower bound matters too, since ReadCommon uses the index on its arrays without a check of
  // its own.
  if (index >= 0 && index < kFirstOwnProperty) return ReadCommon(target, index);
  return ReadOwn(target, index, field);
}

void WriteComponentProperty(UnitId window_id, UnitId component_id, int32_t index, int32_t field, uint32_t value,
                            uint32_t second) {
  const Target target = Find(window_id, component_id);
  if (index >= 0 && index < kFirstOwnProperty) {
    WriteCommon(target, index, value);
    return;
  }
  // The field counts only for fonts, and the second word only for the two-word types.
  WriteOwn(target, index, field, value, second);
}

}  // namespace quorvane
