#include "widgets/component_style.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "text/gbk_text.h"
#include "ui/template/font_block.h"
#include "ui/template/property_block.h"

namespace quorvane {

COLORREF ResolveColour(uint32_t colour, int system_index) {
  return colour == kSystemDefaultColor ? ::GetSysColor(system_index) : static_cast<COLORREF>(colour & 0x00FFFFFFu);
}

UniqueGdiObject MakeComponentFont(ByteView block) {
  FontBlock font;
  if (!DecodeFontBlock(block, font)) return UniqueGdiObject();
  LOGFONTW log{};
  log.lfHeight = font.Height;
  log.lfWidth = font.Width;
  log.lfEscapement = font.Escapement;
  log.lfOrientation = font.Orientation;
  log.lfWeight = font.Weight;
  log.lfItalic = font.Italic;
  log.lfUnderline = font.Underline;
  log.lfStrikeOut = font.StrikeOut;
  // The stored face names are GBK. Where the system's code page is another, ask for the
  // Chinese character set, so that font mapping picks the named font or another Chinese one.
  log.lfCharSet = SystemCodePageIsGbk() ? DEFAULT_CHARSET : GB2312_CHARSET;
  log.lfOutPrecision = 0;
  log.lfClipPrecision = 0;
  log.lfQuality = PROOF_QUALITY;
  log.lfPitchAndFamily = 0;
  // At most 31 bytes, as LOGFONTA keeps them.
  const std::wstring face = WideFromGbk(font.Face().substr(0, std::size(log.lfFaceName) - 1));
  const size_t kept = std::min(face.size(), std::size(log.lfFaceName) - 1);
  std::copy_n(face.begin(), kept, log.lfFaceName);
  return UniqueGdiObject(::CreateFontIndirectW(&log));
}

HFONT DefaultComponentFont() { return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)); }

UniqueGdiObject MakeSolidBrush(uint32_t colour, int system_index) {
  return UniqueGdiObject(::CreateSolidBrush(ResolveColour(colour, system_index)));
}

bool RegisterComponentClass(const char* name, UINT class_style, HCURSOR cursor) {
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  const std::wstring wide_name = WideFromGbk(name);
  WNDCLASSW existing;
  if (::GetClassInfoW(instance, wide_name.c_str(), &existing)) return true;
  WNDCLASSW wc = {};
  wc.style = class_style;
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = instance;
  wc.hCursor = cursor != nullptr ? cursor : ::LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  wc.lpszClassName = wide_name.c_str();
  return ::RegisterClassW(&wc) != 0;
}

void ApplyBorderStyle(HWND hwnd, int32_t border) {
  static const DWORD kExtended[] = {0, WS_EX_CLIENTEDGE, WS_EX_DLGMODALFRAME, WS_EX_STATICEDGE,
                                    WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME, 0};
  const int32_t choice = std::clamp(border, 0, 5);
  const DWORD edge_bits = WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE;
  DWORD ex = static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_EXSTYLE)) & ~edge_bits;
  DWORD style = static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_STYLE)) & ~static_cast<DWORD>(WS_BORDER);
  ex |= kExtended[choice];
  if (choice == 5) style |= WS_BORDER;
  ::SetWindowLongW(hwnd, GWL_EXSTYLE, static_cast<LONG>(ex));
  ::SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(style));
  ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace quorvane
