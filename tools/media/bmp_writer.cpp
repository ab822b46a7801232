/*
 * Serialises a canvas into a bitmap file in memory. Both writers work out their sizes first,
 * because the headers come before the pixels and must state them, then emit rows from the last to
 * the first with channels in blue, green, red order.
 */
#include "tools/media/bmp_writer.h"

#include "tools/media/byte_writer.h"

namespace quorvane::media {

namespace {

// These sizes must match the fields WriteHeaders emits, since their sum, 54, is also the offset at
// which readers look for the pixels.
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

void WriteHeaders(ByteWriter& out, const Canvas& canvas, uint16_t bits, uint32_t pixel_bytes,
                  uint32_t file_size) {
  out.U8('B');
  out.U8('M');
  out.U32(file_size);
  out.U16(0);
  out.U16(0);
  out.U32(kFileHeaderSize + kInfoHeaderSize);
  out.U32(kInfoHeaderSize);
  out.I32(canvas.Width());
  out.I32(canvas.Height());  // positive: bottom-up
  out.U16(1);
  out.U16(bits);
  out.U32(0);  // BI_RGB
  out.U32(pixel_bytes);
  out.I32(2835);  // 72 dpi
  out.I32(2835);
  out.U32(0);
  out.U32(0);
}

}  // namespace

std::vector<uint8_t> WriteBmp24(const Canvas& canvas) {
  // Rounds the row up to a multiple of 4: a width of 310 gives 930 colour bytes and 933 & ~3 =
  // 932, so each row ends with 2 zeros.
  const uint32_t stride = (static_cast<uint32_t>(canvas.Width()) * 3 + 3) & ~3u;
  const uint32_t pixel_bytes = stride * static_cast<uint32_t>(canvas.Height());
  ByteWriter out;
  WriteHeaders(out, canvas, 24, pixel_bytes, kFileHeaderSize + kInfoHeaderSize + pixel_bytes);
  for (int y = canvas.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const Rgba& p = canvas.At(x, y);
      out.U8(Channel8(p.b));
      out.U8(Channel8(p.g));
      out.U8(Channel8(p.r));
    }
    out.Zeros(stride - static_cast<uint32_t>(canvas.Width()) * 3);
  }
  return out.Take();
}

std::vector<uint8_t> WriteBmp32(const Canvas& canvas, size_t trailing_zeros) {
  const uint32_t pixel_bytes =
      static_cast<uint32_t>(canvas.Width()) * static_cast<uint32_t>(canvas.Height()) * 4;
  const uint32_t file_size =
      kFileHeaderSize + kInfoHeaderSize + pixel_bytes + static_cast<uint32_t>(trailing_zeros);
  ByteWriter out;
  WriteHeaders(out, canvas, 32, pixel_bytes, file_size);
  // Four bytes per pixel keep each row a multiple of 4, so no padding is needed.
  for (int y = canvas.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const Rgba& p = canvas.At(x, y);
      out.U8(Channel8(p.b));
      out.U8(Channel8(p.g));
      out.U8(Channel8(p.r));
      out.U8(0xFF);
    }
  }
  out.Zeros(trailing_zeros);
  return out.Take();
}

}  // namespace quorvane::media
