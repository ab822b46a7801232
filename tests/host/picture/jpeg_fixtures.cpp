/*
 * Builds small JPEG files in memory with libjpeg's own compressor. Both public encoders prepare
 * one row of samples and pass it to a shared helper, which writes that row on every line, so a
 * picture varies only from left to right. What differs between grey and ink files is the number of
 * components, the input colour space and a callback that adjusts the compressor before it starts.
 */
#include "tests/host/picture/jpeg_fixtures.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <jpeglib.h>

namespace quorvane::test {
namespace {

// Encodes `height` copies of `row` (`width` pixels of `components` samples) at quality 100;
// `configure` sets the colour spaces and markers after libjpeg's defaults.
Bytes Compress(int width, int height, int components, J_COLOR_SPACE in_space, const std::vector<JSAMPLE>& row,
               const std::function<void(jpeg_compress_struct&)>& configure) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = in_space;
  jpeg_set_defaults(&info);
  // Has to come before jpeg_start_compress, which fixes the colour space and the markers for the
  // file.
  configure(info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {const_cast<JSAMPLE*>(row.data())};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // Copied out first, because jpeg_mem_dest allocates the buffer with malloc and leaves freeing it
  // to the caller; jpeg_destroy_compress does not release it.
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

}  // namespace

Bytes EncodeGreyJpeg(int width, int height) {
  std::vector<JSAMPLE> row(static_cast<size_t>(width));
  // A sample holds 8 bits, so the ramp runs 0, 16 ... 240 over 16 pixels and starts again at 0
  // from x = 16.
  for (int x = 0; x < width; ++x) row[static_cast<size_t>(x)] = static_cast<JSAMPLE>(x * 16);
  return Compress(width, height, 1, JCS_GRAYSCALE, row, [](jpeg_compress_struct&) {});
}

Bytes EncodeInkJpeg(const std::vector<StoredInks>& blocks, InkLayout layout, bool adobe_marker) {
  constexpr int kBlockSide = 16;  // a whole YCCK unit (Y and K sampled twice as densely as Cb, Cr)
  std::vector<JSAMPLE> row;
  for (const StoredInks& ink : blocks)
    for (int x = 0; x < kBlockSide; ++x) row.insert(row.end(), {ink.c, ink.m, ink.y, ink.k});
  return Compress(kBlockSide * static_cast<int>(blocks.size()), kBlockSide, 4, JCS_CMYK, row,
                  [&](jpeg_compress_struct& info) {
                    jpeg_set_colorspace(&info, layout == InkLayout::kYcck ? JCS_YCCK : JCS_CMYK);
                    // Set after jpeg_set_colorspace, which turns the marker on for CMYK and would
                    // undo an earlier choice.
                    if (layout == InkLayout::kCmyk) info.write_Adobe_marker = adobe_marker ? TRUE : FALSE;
                  });
}

}  // namespace quorvane::test
