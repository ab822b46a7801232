#include "widgets/picture/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <limits>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace quorvane {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return; this one
// jumps back to the setjmp in DecodeRows.
struct ErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

// Warnings are ignored except the one for data that ends early, after which libjpeg
// would fill the rest of the picture with grey. The entropy decoder reads ahead to the
// end marker, so even a file that lacks only its last two bytes ends here.
void JumpOnTruncation(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) JumpOnError(info);
}

void StaySilent(j_common_ptr) {}

// The decompressor, destroyed however DecodeJpeg leaves.
struct Decompressor {
  jpeg_decompress_struct info{};
  ErrorTrap trap{};
  Decompressor() {
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JumpOnError;
    trap.manager.emit_message = JumpOnTruncation;
    trap.manager.output_message = StaySilent;
  }
  ~Decompressor() { jpeg_destroy_decompress(&info); }  // safe before create: info.mem is null
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;
};

// Runs libjpeg from the header to the last row. Everything it changes lives in the
// caller's frame: after a longjmp, locals of the function that called setjmp may not
// hold what they held, and this function keeps none that matter. False on any error.
bool DecodeRows(Decompressor& d, ByteView bytes, std::vector<JSAMPLE>& row, DecodedPicture& picture) {
  if (setjmp(d.trap.jump)) return false;
  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, bytes.data, static_cast<unsigned long>(bytes.size));
  jpeg_read_header(&d.info, TRUE);
  if (d.info.num_components == 1) {
    d.info.out_color_space = JCS_GRAYSCALE;
  } else if (d.info.num_components == 3) {
    d.info.out_color_space = JCS_RGB;
  } else {
    return false;  // CMYK and other layouts are not pictures the components show
  }
  // Checked before libjpeg allocates its buffers for the picture.
  if (!FrameFitsBudget(d.info.image_width, d.info.image_height)) return false;
  jpeg_start_decompress(&d.info);
  const JDIMENSION width = d.info.output_width, height = d.info.output_height;
  const int channels = d.info.output_components;
  if (!FrameFitsBudget(width, height) || (channels != 1 && channels != 3)) return false;

  picture.kind = PictureKind::kJpeg;
  picture.width = static_cast<int32_t>(width);
  picture.height = static_cast<int32_t>(height);
  picture.frames.resize(1);
  std::vector<Pixel>& pixels = picture.frames[0].pixels;
  pixels.resize(static_cast<size_t>(width) * height);
  row.resize(static_cast<size_t>(width) * channels);
  while (d.info.output_scanline < height) {
    JSAMPROW rows[1] = {row.data()};
    const JDIMENSION y = d.info.output_scanline;
    if (jpeg_read_scanlines(&d.info, rows, 1) != 1) return false;
    Pixel* dest = pixels.data() + static_cast<size_t>(y) * width;
    for (JDIMENSION x = 0; x < width; ++x) {
      const JSAMPLE* s = row.data() + static_cast<size_t>(x) * channels;
      dest[x] = channels == 3 ? MakePixel(s[0], s[1], s[2]) : MakePixel(s[0], s[0], s[0]);
    }
  }
  // jpeg_finish_decompress is not needed: the picture is whole once its last row is out.
  return true;
}

}  // namespace

std::optional<DecodedPicture> DecodeJpeg(ByteView bytes) {
  if (bytes.size == 0 || bytes.size > std::numeric_limits<unsigned long>::max()) return std::nullopt;
  DecodedPicture picture;
  std::vector<JSAMPLE> row;
  Decompressor d;
  if (!DecodeRows(d, bytes, row, picture)) return std::nullopt;
  return picture;
}

}  // namespace quorvane
