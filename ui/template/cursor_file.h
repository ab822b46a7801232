// The first image of an icon or cursor file, as the system's resource loader wants it:
// its size, its hot spot (cursors) and its image bytes (a DIB or PNG), taken from the
// file's directory with every offset and size checked against the file.
#pragma once

#include <cstdint>

#include "ui/template/byte_view.h"
#include "ui/template/read_status.h"

namespace quorvane {

enum class IconFileKind : uint16_t { kIcon = 1, kCursor = 2 };

struct IconFileImage {
  IconFileKind kind = IconFileKind::kIcon;
  int32_t width = 0;   // 0 in the directory means 256
  int32_t height = 0;
  uint16_t hotspot_x = 0;  // cursors only
  uint16_t hotspot_y = 0;
  ByteView image;          // inside the file's bytes
};

// Reads the directory of an icon or cursor file and locates its first image. Fails on
// any other data, a zero image count, or an image that does not lie inside the file.
ReadStatus ReadFirstIconFileImage(ByteView file, IconFileImage& out);

}  // namespace quorvane
