#include "picture/bmp_decoder.h"

#include "picture/dib.h"

namespace quorvane {

std::optional<DecodedPicture> DecodeBmp(ByteView bytes) {
  constexpr size_t kFileHeaderSize = 14;
  ByteReader in(bytes);
  ByteView magic;
  uint32_t file_size = 0, reserved = 0, pixel_offset = 0;
  DibHeader header;
  // bfSize is not checked: files in the wild (the tool's own button bars among them)
  // count bytes after the pixels or get it wrong, and the reader bounds every read anyway.
  if (!in.ReadBytes(2, magic).ok() || magic.data[0] != 'B' || magic.data[1] != 'M' || !in.ReadUInt32(file_size).ok() ||
      !in.ReadUInt32(reserved).ok() || !in.ReadUInt32(pixel_offset).ok() || !ReadDibHeader(in, header).ok())
    return std::nullopt;
  // A zero offset means the pixels follow the colour table, as the system's loader reads it.
  const size_t start = pixel_offset == 0 ? in.position() : pixel_offset;
  if (start < kFileHeaderSize || start > bytes.size) return std::nullopt;

  DecodedPicture picture;
  picture.kind = PictureKind::kBmp;
  picture.width = header.width;
  picture.height = static_cast<int32_t>(header.Rows());
  picture.frames.emplace_back();
  const ByteView pixels(bytes.data + start, bytes.size - start);
  if (!DecodeDibRows(header, pixels, header.Rows(), header.TopDown(), picture.frames[0].pixels).ok())
    return std::nullopt;
  return picture;
}

}  // namespace quorvane
