#include "tools/media/jpeg_writer.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace quorvane::media {

namespace {

constexpr size_t kCommentOverhead = 4;          // FF FE and the 16-bit length
constexpr size_t kLargestCommentSegment = 65537;  // length field 0xFFFF plus the marker
constexpr int kBestQuality = 100;
constexpr int kWorstQuality = 30;

struct ErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

// Sizes of the comment segments (marker included) that add up to `padding`, each
// between 4 and 65537 bytes; empty when padding is too small for one segment.
std::vector<size_t> CommentSegments(size_t padding) {
  std::vector<size_t> segments;
  if (padding < kCommentOverhead) return segments;
  const size_t count = (padding + kLargestCommentSegment - 1) / kLargestCommentSegment;
  for (size_t i = 0; i < count; ++i) {
    segments.push_back(padding / count + (i < padding % count ? 1 : 0));
  }
  return segments;
}

// One encoding pass. Every C++ object is made before setjmp and nothing with a destructor
// is made after it, since a libjpeg error longjmps back here. Returns false on a libjpeg error.
bool Encode(const std::vector<uint8_t>& rgb, int width, int height, int quality,
            const std::vector<size_t>& comments, std::vector<uint8_t>& result) {
  static const char kText[] = "Quorvane window background";
  std::vector<JOCTET> payload(kLargestCommentSegment - kCommentOverhead, ' ');
  std::copy(kText, kText + sizeof kText - 1, payload.begin());
  jpeg_compress_struct info{};
  ErrorTrap trap{};
  unsigned char* buffer = nullptr;
  unsigned long buffer_size = 0;
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = JumpOnError;
  if (setjmp(trap.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &buffer_size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);  // baseline quantisation tables
  info.dct_method = JDCT_ISLOW;            // the exact integer DCT: same bytes everywhere
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);
  for (size_t segment : comments) {
    // A short text, then spaces; shorter segments take the head of the same buffer.
    jpeg_write_marker(&info, JPEG_COM, payload.data(),
                      static_cast<unsigned>(segment - kCommentOverhead));
  }
  const size_t stride = static_cast<size_t>(width) * 3;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  result.assign(buffer, buffer + buffer_size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return true;
}

}  // namespace

std::vector<uint8_t> WriteJpegOfExactSize(const Canvas& canvas, size_t exact_size) {
  std::vector<uint8_t> rgb;
  rgb.reserve(static_cast<size_t>(canvas.Width()) * canvas.Height() * 3);
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const Rgba& p = canvas.At(x, y);
      rgb.push_back(Channel8(p.r));
      rgb.push_back(Channel8(p.g));
      rgb.push_back(Channel8(p.b));
    }
  }
  for (int quality = kBestQuality; quality >= kWorstQuality; --quality) {
    std::vector<uint8_t> plain;
    if (!Encode(rgb, canvas.Width(), canvas.Height(), quality, {}, plain)) return {};
    if (plain.size() + kCommentOverhead > exact_size) continue;
    std::vector<uint8_t> padded;
    if (!Encode(rgb, canvas.Width(), canvas.Height(), quality,
                CommentSegments(exact_size - plain.size()), padded)) {
      return {};
    }
    return padded.size() == exact_size ? padded : std::vector<uint8_t>{};
  }
  return {};
}

}  // namespace quorvane::media
