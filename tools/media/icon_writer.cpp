#include "tools/media/icon_writer.h"

#include "tools/media/byte_writer.h"

namespace quorvane::media {

namespace {

constexpr uint16_t kIconType = 1;
constexpr uint16_t kCursorType = 2;
constexpr uint32_t kDirectorySize = 6 + 16;
constexpr uint32_t kInfoHeaderSize = 40;

uint32_t MaskStride(int width) { return ((static_cast<uint32_t>(width) + 31) / 32) * 4; }

// ICONDIR with one entry. For icons the two words are planes and bit count; for cursors
// they carry the hot spot.
void WriteDirectory(ByteWriter& out, uint16_t type, int width, int height, uint16_t word1,
                    uint16_t word2, uint32_t image_bytes) {
  out.U16(0);
  out.U16(type);
  out.U16(1);
  out.U8(static_cast<uint8_t>(width & 0xFF));  // 0 stands for 256
  out.U8(static_cast<uint8_t>(height & 0xFF));
  out.U8(0);  // no palette in the entry
  out.U8(0);
  out.U16(word1);
  out.U16(word2);
  out.U32(image_bytes);
  out.U32(kDirectorySize);
}

// BITMAPINFOHEADER of an icon image: the height counts the colour rows and the mask rows.
void WriteImageHeader(ByteWriter& out, int width, int height, uint16_t bits,
                      uint32_t colour_and_mask_bytes) {
  out.U32(kInfoHeaderSize);
  out.I32(width);
  out.I32(height * 2);
  out.U16(1);
  out.U16(bits);
  out.U32(0);  // BI_RGB
  out.U32(colour_and_mask_bytes);
  out.I32(0);
  out.I32(0);
  out.U32(0);
  out.U32(0);
}

// Writes a one-bit plane (the AND mask or a monochrome colour plane), rows bottom-up,
// MSB first. In the AND mask a set bit lets the screen show through.
template <typename IsSet>
void WriteBitPlane(ByteWriter& out, int width, int height, IsSet is_set) {
  const uint32_t stride = MaskStride(width);
  for (int y = height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < width; ++x) {
      if (is_set(x, y)) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    out.Bytes(row);
  }
}

std::vector<uint8_t> WriteImage32(const Canvas& canvas, uint16_t type, uint16_t word1,
                                  uint16_t word2) {
  const int w = canvas.Width(), h = canvas.Height();
  const uint32_t colour_bytes = static_cast<uint32_t>(w) * static_cast<uint32_t>(h) * 4;
  const uint32_t mask_bytes = MaskStride(w) * static_cast<uint32_t>(h);
  ByteWriter out;
  WriteDirectory(out, type, w, h, word1, word2, kInfoHeaderSize + colour_bytes + mask_bytes);
  WriteImageHeader(out, w, h, 32, colour_bytes + mask_bytes);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const Rgba& p = canvas.At(x, y);
      out.U8(Channel8(p.b));
      out.U8(Channel8(p.g));
      out.U8(Channel8(p.r));
      out.U8(Channel8(p.a));
    }
  }
  WriteBitPlane(out, w, h, [&](int x, int y) { return Channel8(canvas.At(x, y).a) == 0; });
  return out.Take();
}

}  // namespace

std::vector<uint8_t> WriteIcon32(const Canvas& canvas) {
  return WriteImage32(canvas, kIconType, 1, 32);
}

std::vector<uint8_t> WriteCursor32(const Canvas& canvas, int hot_x, int hot_y) {
  return WriteImage32(canvas, kCursorType, static_cast<uint16_t>(hot_x),
                      static_cast<uint16_t>(hot_y));
}

std::vector<uint8_t> WriteMonochromeCursor(const std::vector<MonoPixel>& pixels, int size,
                                           int hot_x, int hot_y) {
  const uint32_t stride = MaskStride(size);
  const uint32_t plane_bytes = stride * static_cast<uint32_t>(size);
  const uint32_t palette_bytes = 2 * 4;
  auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * size + x]; };

  ByteWriter out;
  WriteDirectory(out, kCursorType, size, size, static_cast<uint16_t>(hot_x),
                 static_cast<uint16_t>(hot_y), kInfoHeaderSize + palette_bytes + 2 * plane_bytes);
  WriteImageHeader(out, size, size, 1, 2 * plane_bytes);
  out.U32(0x00000000);  // palette entry 0: black
  out.U32(0x00FFFFFF);  // palette entry 1: white
  // XOR plane: white pixels set; clear pixels stay 0 so AND=1, XOR=0 leaves the screen.
  WriteBitPlane(out, size, size, [&](int x, int y) { return at(x, y) == MonoPixel::kWhite; });
  WriteBitPlane(out, size, size, [&](int x, int y) { return at(x, y) == MonoPixel::kClear; });
  return out.Take();
}

}  // namespace quorvane::media
