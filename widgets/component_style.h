// What the component types share: colours with the system-colour sentinel, the font rule,
// solid brushes and the border style.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "handles/unique_handle.h"
#include "bytes/byte_view.h"

namespace quorvane {

// `colour`, or the system colour `system_index` (COLOR_...) for the sentinel 0xFF000000.
COLORREF ResolveColour(uint32_t colour, int system_index);

// The font of a 60-byte font block: every field as stored except the character set
// (DEFAULT_CHARSET where the system code page is GBK's, GB2312_CHARSET elsewhere), output and clip precision (0), quality (PROOF_QUALITY) and pitch and
// family (0), and the face: the stored one where the system knows it, else the English
// family name of a known Chinese face (FaceToAskFor, EnglishFaceName). Empty for any other
// length: the caller then uses DefaultComponentFont().
UniqueGdiObject MakeComponentFont(ByteView block);

// The English family name of a Chinese font face (华文隶书 → STLiti); empty for a face the
// table does not hold.
std::wstring_view EnglishFaceName(std::wstring_view face);

// True when the system has a font family of this name (in any of the names it matches).
// Each name is looked up once per run.
bool FontFamilyKnown(std::wstring_view face);

// `face` where the system knows it or `english` is empty; otherwise `english`.
std::wstring FaceToAskFor(std::wstring_view face, std::wstring_view english);

// The stock DEFAULT_GUI_FONT (shared, never deleted).
HFONT DefaultComponentFont();

// `font` when it holds one, otherwise the stock font.
inline HFONT FontOrDefault(const UniqueGdiObject& font) {
  return font ? static_cast<HFONT>(font.get()) : DefaultComponentFont();
}

// A solid brush of `colour` (sentinel resolved to `system_index`).
UniqueGdiObject MakeSolidBrush(uint32_t colour, int system_index);

// Registers the window class `name` of a component type in this program, unless it
// exists: DefWindowProcW, NULL_BRUSH background, `class_style` and `cursor` (the arrow when
// null). False when the system refuses.
bool RegisterComponentClass(const char* name, UINT class_style, HCURSOR cursor = nullptr);

// Applies the shared border style: 0 none, 1 client edge, 2 modal frame, 3 static edge,
// 4 client edge and modal frame, 5 WS_BORDER; other values are clamped into 0..5. The
// frame is recomputed at once.
void ApplyBorderStyle(HWND hwnd, int32_t border);

}  // namespace quorvane
