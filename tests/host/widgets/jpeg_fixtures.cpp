/*
 * Encodes solid ink colours as an in-memory JPEG with four channels: each entry fills a 16 by 16
 * square, and the squares stand side by side in one strip.
 */
#include "tests/host/widgets/jpeg_fixtures.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace quorvane::test {

Bytes EncodeInkJpeg(const std::vector<StoredInks>& blocks, InkLayout layout, bool adobe_marker) {
  constexpr int kBlockSide = 16;  // a whole YCCK unit (Y and K sampled twice as densely as Cb, Cr)
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(kBlockSide * blocks.size());
  info.image_height = kBlockSide;
  info.input_components = 4;
  info.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_colorspace(&info, layout == InkLayout::kYcck ? JCS_YCCK : JCS_CMYK);
  // jpeg_set_colorspace switches the Adobe marker on for both layouts, so this override must
  // follow it; a YCCK image keeps its marker whatever adobe_marker says.
  if (layout == InkLayout::kCmyk) info.write_Adobe_marker = adobe_marker ? TRUE : FALSE;
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row;
  // One pixel row serves all 16 scanlines: two blocks give 32 pixels, or 128 bytes.
  for (const StoredInks& ink : blocks)
    for (int x = 0; x < kBlockSide; ++x) row.insert(row.end(), {ink.c, ink.m, ink.y, ink.k});
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // Copied only after jpeg_finish_compress, which settles the final buffer and size; the library
  // leaves that buffer for the caller to free.
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

}  // namespace quorvane::test
