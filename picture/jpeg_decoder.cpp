#include "picture/jpeg_decoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <limits>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "picture/ink_colours.h"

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

// libjpeg-turbo writes the rows straight into the picture's pixels in their memory
// order (B, G, R, then an opaque alpha), for colour and grey files alike. Four-component
// files come out as C, M, Y, K, four bytes as well, and are turned into colours in place.
#if !defined(JCS_ALPHA_EXTENSIONS)
#error "the JPEG decoder needs libjpeg-turbo's extended colour spaces"
#endif
constexpr J_COLOR_SPACE kPixelOrder = JCS_EXT_BGRA;
static_assert(sizeof(Pixel) == 4, "one pixel is four samples");

// Rows handed to libjpeg per call: it produces up to rec_outbuf_height (at most 4) rows
// at once, and fewer calls cost less.
constexpr JDIMENSION kRowsPerCall = 16;

// Runs libjpeg from the header to the last row. Everything it changes lives in the
// caller's frame: after a longjmp, locals of the function that called setjmp may not
// hold what they held, and this function keeps none that matter. False on any error.
bool DecodeRows(Decompressor& d, ByteView bytes, DecodedPicture& picture) {
  if (setjmp(d.trap.jump)) return false;
  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, bytes.data, static_cast<unsigned long>(bytes.size));
  jpeg_read_header(&d.info, TRUE);
  const int components = d.info.num_components;
  if (components != 1 && components != 3 && components != 4) return false;  // no layout a picture has
  // libjpeg gives four components as CMYK, YCCK included; the colours are made below.
  const bool inks = components == 4;
  d.info.out_color_space = inks ? JCS_CMYK : kPixelOrder;
  // Checked before libjpeg allocates its buffers for the picture.
  if (!FrameFitsBudget(d.info.image_width, d.info.image_height)) return false;
  jpeg_start_decompress(&d.info);
  const JDIMENSION width = d.info.output_width, height = d.info.output_height;
  if (!FrameFitsBudget(width, height) || d.info.output_components != static_cast<int>(sizeof(Pixel))) return false;

  picture.kind = PictureKind::kJpeg;
  picture.width = static_cast<int32_t>(width);
  picture.height = static_cast<int32_t>(height);
  picture.frames.resize(1);
  std::vector<Pixel>& pixels = picture.frames[0].pixels;
  pixels.resize(static_cast<size_t>(width) * height);
  JSAMPROW rows[kRowsPerCall];
  while (d.info.output_scanline < height) {
    const JDIMENSION first = d.info.output_scanline;
    const JDIMENSION count = std::min(kRowsPerCall, height - first);
    for (JDIMENSION i = 0; i < count; ++i) {
      rows[i] = reinterpret_cast<JSAMPROW>(pixels.data() + static_cast<size_t>(first + i) * width);
    }
    if (jpeg_read_scanlines(&d.info, rows, count) == 0) return false;
  }
  if (inks) {
    const InkStorage storage = d.info.saw_Adobe_marker ? InkStorage::kInverted : InkStorage::kPlain;
    ConvertInksToColours(pixels.data(), pixels.size(), storage);
  }
  // jpeg_finish_decompress is not needed: the picture is whole once its last row is out.
  return true;
}

}  // namespace

std::optional<DecodedPicture> DecodeJpeg(ByteView bytes) {
  if (bytes.size == 0 || bytes.size > std::numeric_limits<unsigned long>::max()) return std::nullopt;
  DecodedPicture picture;
  Decompressor d;
  if (!DecodeRows(d, bytes, picture)) return std::nullopt;
  return picture;
}

}  // namespace quorvane
