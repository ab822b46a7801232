#include "picture/picture_decoder.h"

#include <new>

#include "picture/bmp_decoder.h"
#include "picture/gif_decoder.h"
#include "picture/icon_file.h"
#include "picture/jpeg_decoder.h"
#include "picture/pcx_decoder.h"

namespace quorvane {
namespace {

std::optional<DecodedPicture> DecodeKind(PictureKind kind, ByteView bytes) {
  switch (kind) {
    case PictureKind::kJpeg: return DecodeJpeg(bytes);
    case PictureKind::kBmp: return DecodeBmp(bytes);
    case PictureKind::kIcon:
    case PictureKind::kCursor: return DecodeIconOrCursor(bytes);
    case PictureKind::kGif: return DecodeGif(bytes);
    case PictureKind::kPcx:
    case PictureKind::kPcxMonochrome: return DecodePcx(bytes);
    case PictureKind::kNone: break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<DecodedPicture> DecodePicture(ByteView bytes) {
  try {
    return DecodeKind(DetectPictureKind(bytes), bytes);
  } catch (const std::bad_alloc&) {
    // Within the pixel cap an allocation can still fail in a crowded 32-bit process;
    // that is one more picture that cannot be shown, not a reason to end.
    return std::nullopt;
  }
}

}  // namespace quorvane
