/*
 * Makes a cursor from a unit's cursor block. The block's kind selects between image bytes, which
 * become a new cursor, and a numbered system cursor. The flag returned beside the handle tells the
 * two apart: true marks a cursor created here, false a shared one or none.
 */
#include "ui/template/pointer_maker.h"

#include <cstring>

#include "ui/template/cursor_file.h"
#include "ui/template/unit_record.h"

namespace quorvane {

HCURSOR CursorFromFileBytes(ByteView file) {
  IconFileImage image;
  if (!ReadFirstIconFileImage(file, image).ok()) return nullptr;
  if (image.kind == IconFileKind::kCursor) {
    // A cursor resource is the hot spot followed by the image.
    std::vector<uint8_t> resource(4 + image.image.size);
    // The hot spot goes in as two 16-bit words, x then y, so the image starts at byte 4.
    std::memcpy(resource.data(), &image.hotspot_x, 2);
    std::memcpy(resource.data() + 2, &image.hotspot_y, 2);
    std::memcpy(resource.data() + 4, image.image.data, image.image.size);
    return reinterpret_cast<HCURSOR>(::CreateIconFromResourceEx(resource.data(), static_cast<DWORD>(resource.size()),
                                                                FALSE, 0x00030000, image.width, image.height, 0));
  }
  // An icon resource has no hot spot in front, so the image bytes are passed alone.
  std::vector<uint8_t> resource = image.image.ToVector();
  return reinterpret_cast<HCURSOR>(::CreateIconFromResourceEx(resource.data(), static_cast<DWORD>(resource.size()),
                                                              FALSE, 0x00030000, image.width, image.height, 0));
}

// Kinds 1 to 13 index the table from zero, so 1 is the arrow and 13 the up arrow; an unknown kind
// gives null.
HCURSOR StandardCursor(int32_t kind) {
  static const LPCSTR kTable[] = {IDC_ARROW,  IDC_CROSS,  IDC_IBEAM,  IDC_WAIT,    IDC_HELP,
                                  IDC_APPSTARTING, IDC_NO, IDC_SIZEALL, IDC_SIZENESW, IDC_SIZENS,
                                  IDC_SIZENWSE, IDC_SIZEWE, IDC_UPARROW};
  if (kind >= 1 && kind <= 13) return ::LoadCursorA(nullptr, kTable[kind - 1]);
  if (kind == 14) {
    HCURSOR own = ::LoadCursorA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kHandPointerResource));
    // The system's hand stands in when the program's own resource cannot be loaded.
    return own != nullptr ? own : ::LoadCursorA(nullptr, IDC_HAND);
  }
  return nullptr;
}

MadePointer PointerFromCursorBlock(const std::vector<uint8_t>& block) {
  const int32_t kind = CursorKind(block);
  if (kind == kCursorKindFile) {
    if (block.size() < 4) return {};
    // The first four bytes are skipped; the file follows them.
    HCURSOR cursor = CursorFromFileBytes(ByteView(block.data() + 4, block.size() - 4));
    return {cursor, cursor != nullptr};
  }
  if (kind == kCursorKindNone) return {};
  if (block.size() > 10) {
    // Here the whole block is tried as a file. If that fails, the kind still chooses a standard
    // cursor.
    if (HCURSOR cursor = CursorFromFileBytes(ByteView(block))) return {cursor, true};
  }
  return {StandardCursor(kind), false};
}

}  // namespace quorvane
