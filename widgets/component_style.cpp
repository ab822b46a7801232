/*
 * Turns stored style values into GDI objects and window styles for the component types. Fonts take
 * the longest path: the block is decoded, its GBK face name is widened, and an English family name
 * replaces it where the system does not know the Chinese one. Answers about font families are kept
 * for the whole run. New fonts and brushes are returned in owning handles, while the default font
 * is a shared stock object.
 */
#include "widgets/component_style.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "handles/gdi_scope.h"
#include "text/gbk_text.h"
#include "template/font_block.h"
#include "template/property_block.h"

namespace quorvane {

// Only the exact sentinel means a system colour. Any other value loses its top byte, so 0x01123456
// becomes 0x00123456, a plain RGB COLORREF.
COLORREF ResolveColour(uint32_t colour, int system_index) {
  return colour == kSystemDefaultColor ? ::GetSysColor(system_index) : static_cast<COLORREF>(colour & 0x00FFFFFFu);
}

namespace {

// Chinese font faces by the family names that every system knows them by. GDI matches a
// face's Chinese name only where the system's language is Chinese.
struct FaceNames {
  const wchar_t* chinese;
  const wchar_t* english;
};
constexpr FaceNames kChineseFaces[] = {
    {L"华文隶书", L"STLiti"},    {L"华文行楷", L"STXingkai"},   {L"华文楷体", L"STKaiti"},
    {L"华文宋体", L"STSong"},    {L"华文中宋", L"STZhongsong"}, {L"华文仿宋", L"STFangsong"},
    {L"华文细黑", L"STXihei"},   {L"华文新魏", L"STXinwei"},    {L"华文彩云", L"STCaiyun"},
    {L"华文琥珀", L"STHupo"},    {L"楷体", L"KaiTi"},           {L"楷体_GB2312", L"KaiTi_GB2312"},
    {L"宋体", L"SimSun"},        {L"新宋体", L"NSimSun"},       {L"黑体", L"SimHei"},
    {L"仿宋", L"FangSong"},      {L"仿宋_GB2312", L"FangSong_GB2312"}, {L"隶书", L"LiSu"},
    {L"幼圆", L"YouYuan"},       {L"微软雅黑", L"Microsoft YaHei"},
};

// GDI calls this for a matching family, with the address of the caller's bool in the last
// parameter. With no match it is not called and the bool stays false.
int CALLBACK NoteFamilyFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one is enough
}

}  // namespace

std::wstring_view EnglishFaceName(std::wstring_view face) {
  for (const FaceNames& names : kChineseFaces) {
    // The whole name must match, so 楷体 and 楷体_GB2312 are separate entries. The view returned
    // points at a literal and stays valid.
    if (face == names.chinese) return names.english;
  }
  return {};
}

bool FontFamilyKnown(std::wstring_view face) {
  // LF_FACESIZE counts the terminator, so at most 31 characters fit. This bound also keeps the
  // copy below inside lfFaceName, whose last character stays zero.
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  // Asked at every paint of a label or link: each name is looked up once per run.
  static std::map<std::wstring, bool, std::less<>> known;
  if (const auto seen = known.find(face); seen != known.end()) return seen->second;
  LOGFONTW wanted{};
  // With this character set and a face name, GDI looks for the name in all character sets.
  wanted.lfCharSet = DEFAULT_CHARSET;
  std::copy(face.begin(), face.end(), wanted.lfFaceName);
  bool found = false;
  WindowDc screen(nullptr);
  if (screen.get() != nullptr) {
    ::EnumFontFamiliesExW(screen.get(), &wanted, &NoteFamilyFound, reinterpret_cast<LPARAM>(&found), 0);
  }
  // A negative answer is kept too, so a font installed during the run is not noticed until the
  // next one.
  known.emplace(face, found);
  return found;
}

std::wstring FaceToAskFor(std::wstring_view face, std::wstring_view english) {
  // The English name is tested first, so a face outside the table costs no font lookup.
  if (english.empty() || FontFamilyKnown(face)) return std::wstring(face);
  return std::wstring(english);
}

UniqueGdiObject MakeComponentFont(ByteView block) {
  FontBlock font;
  // The empty handle makes FontOrDefault fall back to the stock font.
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
  const std::wstring stored = WideFromGbk(font.Face().substr(0, std::size(log.lfFaceName) - 1));
  // For example, 隶书 on a system that does not know that name becomes LiSu; where it is known it
  // stays as stored.
  const std::wstring face = FaceToAskFor(stored, EnglishFaceName(stored));
  // Leaves room for the terminator, which the zeroed structure already holds.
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
  // An existing class is kept as it is, so a later call with another style or cursor for the same
  // name changes nothing.
  if (::GetClassInfoW(instance, wide_name.c_str(), &existing)) return true;
  WNDCLASSW wc = {};
  wc.style = class_style;
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = instance;
  wc.hCursor = cursor != nullptr ? cursor : ::LoadCursorA(nullptr, IDC_ARROW);
  // With the null brush the default background erase paints nothing.
  wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  wc.lpszClassName = wide_name.c_str();
  return ::RegisterClassW(&wc) != 0;
}

// Changing the style bits alone does not redraw the frame, which is why the function ends with
// SWP_FRAMECHANGED; the other flags keep position, size, order and activation.
void ApplyBorderStyle(HWND hwnd, int32_t border) {
  static const DWORD kExtended[] = {0, WS_EX_CLIENTEDGE, WS_EX_DLGMODALFRAME, WS_EX_STATICEDGE,
                                    WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME, 0};
  const int32_t choice = std::clamp(border, 0, 5);
  const DWORD edge_bits = WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE;
  // Old edges are cleared before the new one is added; otherwise going from 4 to 1 would keep the
  // modal frame.
  DWORD ex = static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_EXSTYLE)) & ~edge_bits;
  DWORD style = static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_STYLE)) & ~static_cast<DWORD>(WS_BORDER);
  ex |= kExtended[choice];
  // Choice 5 is the one border held in the ordinary style. A value of 7 is clamped to 5 and ends
  // here, with no extended edge.
  if (choice == 5) style |= WS_BORDER;
  ::SetWindowLongW(hwnd, GWL_EXSTYLE, static_cast<LONG>(ex));
  ::SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(style));
  ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace quorvane
