/*
 * Reads the header and the first directory entry field by field in file order, then points the
 * result at the image's bytes without copying them. The result is filled in only after the checks.
 */
#include "ui/template/cursor_file.h"

#include "ui/template/byte_reader.h"

namespace quorvane {

ReadStatus ReadFirstIconFileImage(ByteView file, IconFileImage& out) {
  ByteReader in(file);
  uint16_t reserved = 0, kind = 0, count = 0;
  QV_TRY(in.ReadUInt16(reserved));
  QV_TRY(in.ReadUInt16(kind));
  QV_TRY(in.ReadUInt16(count));
  if (reserved != 0 || (kind != 1 && kind != 2) || count == 0) return ReadError::kMalformed;
  uint8_t width = 0, height = 0, colours = 0, reserved_byte = 0;
  uint16_t first = 0, second = 0;
  uint32_t size = 0, offset = 0;
  QV_TRY(in.ReadUInt8(width));
  QV_TRY(in.ReadUInt8(height));
  QV_TRY(in.ReadUInt8(colours));
  QV_TRY(in.ReadUInt8(reserved_byte));
  QV_TRY(in.ReadUInt16(first));
  QV_TRY(in.ReadUInt16(second));
  QV_TRY(in.ReadUInt32(size));
  QV_TRY(in.ReadUInt32(offset));
  // Subtracting avoids a sum that could wrap: in a 100-byte file, offset 90 leaves 10, so size 11
  // fails.
  if (size == 0 || offset > file.size || size > file.size - offset) return ReadError::kMalformed;
  out.kind = static_cast<IconFileKind>(kind);
  out.width = width == 0 ? 256 : width;
  out.height = height == 0 ? 256 : height;
  // In an icon's entry these two words hold planes and bit depth, not a hot spot.
  out.hotspot_x = kind == 2 ? first : 0;
  out.hotspot_y = kind == 2 ? second : 0;
  out.image = ByteView(file.data + offset, size);
  return {};
}

}  // namespace quorvane
