// Mouse pointers from the template: a CursorBlock, or the bytes of a cursor file.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "bytes/byte_view.h"

namespace quorvane {

// The resource of the frame's own hand pointer (kind 14).
constexpr int kHandPointerResource = 1032;

// A cursor from the bytes of a cursor (or icon) file; nullptr when they make none.
HCURSOR CursorFromFileBytes(ByteView file);

// The system pointer of a StandardCursorTable kind 1..14; nullptr for other kinds.
HCURSOR StandardCursor(int32_t kind);

// The pointer of a CursorBlock (its M bytes). Pointers from file bytes are owned by the
// caller (DestroyCursor); standard ones are shared and must not be destroyed.
struct MadePointer {
  HCURSOR cursor = nullptr;
  bool owned = false;
};
MadePointer PointerFromCursorBlock(const std::vector<uint8_t>& block);

}  // namespace quorvane
