/*
 * Turns template bytes or a kind number into a cursor handle and tells the caller whether it has
 * to destroy it. PointerFromCursorBlock picks the source; file bytes give owned handles, and
 * StandardCursor gives shared ones.
 */
#include "app/live_windows/pointer_maker.h"

#include <optional>

#include "template/unit_record.h"
#include "picture/icon_file.h"

namespace quorvane {

HCURSOR CursorFromFileBytes(ByteView file) {
  const std::optional<IconImageChoice> choice = ChooseIconImage(file);
  if (!choice) return nullptr;
  std::vector<uint8_t> resource = IconResourceBytes(*choice);
  return reinterpret_cast<HCURSOR>(::CreateIconFromResourceEx(resource.data(), static_cast<DWORD>(resource.size()),
                                                              choice->cursor ? FALSE : TRUE, 0x00030000,
                                                              choice->width, choice->height, 0));
}

HCURSOR StandardCursor(int32_t kind) {
  static const LPCSTR kTable[] = {IDC_ARROW,  IDC_CROSS,  IDC_IBEAM,  IDC_WAIT,    IDC_HELP,
                                  IDC_APPSTARTING, IDC_NO, IDC_SIZEALL, IDC_SIZENESW, IDC_SIZENS,
                                  IDC_SIZENWSE, IDC_SIZEWE, IDC_UPARROW};
  // Kinds count from 1: kind 3 takes kTable[2], the I-beam.
  if (kind >= 1 && kind <= 13) return ::LoadCursorA(nullptr, kTable[kind - 1]);
  if (kind == 14) {
    // The program's own hand resource comes first; the system's hand is used when it has none.
    HCURSOR own = ::LoadCursorA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kHandPointerResource));
    return own != nullptr ? own : ::LoadCursorA(nullptr, IDC_HAND);
  }
  return nullptr;
}

MadePointer PointerFromCursorBlock(const std::vector<uint8_t>& block) {
  const int32_t kind = CursorKind(block);
  if (kind == kCursorKindFile) {
    // The kind takes up the first four bytes; the file follows them.
    if (block.size() < 4) return {};
    HCURSOR cursor = CursorFromFileBytes(ByteView(block.data() + 4, block.size() - 4));
    return {cursor, cursor != nullptr};
  }
  if (kind == kCursorKindNone) return {};
  // A longer block may hold a whole file despite its kind; if no cursor comes of it, the kind
  // decides.
  if (block.size() > 10) {
    if (HCURSOR cursor = CursorFromFileBytes(ByteView(block))) return {cursor, true};
  }
  return {StandardCursor(kind), false};
}

}  // namespace quorvane
