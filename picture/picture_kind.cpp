/*
 * Tells an image's format from its first bytes alone. A single length check comes first, so each
 * later index from d[0] to d[5] is valid, also in the PCX helper, which gets a bare pointer.
 */
#include "picture/picture_kind.h"

namespace quorvane {
namespace {

constexpr size_t kSignatureBytes = 6;
constexpr uint8_t kPcxManufacturer = 0x0A;
constexpr uint8_t kPcxRunLengthEncoding = 1;

// Little-endian: the bytes 02 01 give 0x0102 on any host.
uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

PictureKind PcxKind(const uint8_t* d) {
  const uint8_t version = d[1], encoding = d[2], bits = d[3];
  if (encoding != kPcxRunLengthEncoding) return PictureKind::kNone;
  // Version 3 matches here with 8 bits and below with 1 bit; version 5 with 1 bit is kNone.
  if (version <= 5 && bits == 8) return PictureKind::kPcx;
  if (version == 3 && bits == 1) return PictureKind::kPcxMonochrome;
  return PictureKind::kNone;
}

}  // namespace

PictureKind DetectPictureKind(ByteView bytes) {
  if (bytes.size < kSignatureBytes) return PictureKind::kNone;
  const uint8_t* d = bytes.data;
  if (d[0] == 0xFF && d[1] == 0xD8) return PictureKind::kJpeg;
  if (d[0] == 'B' && d[1] == 'M') return PictureKind::kBmp;
  if (d[0] == 0 && d[1] == 0 && d[3] == 0 && (d[2] == 1 || d[2] == 2)) {
    if (Word(d + 4) == 0) return PictureKind::kNone;  // a directory without images
    return d[2] == 1 ? PictureKind::kIcon : PictureKind::kCursor;
  }
  if (d[0] == 'G' && d[1] == 'I' && d[2] == 'F' && d[3] == '8' && (d[4] == '7' || d[4] == '9') && d[5] == 'a')
    return PictureKind::kGif;
  if (d[0] == kPcxManufacturer) return PcxKind(d);
  return PictureKind::kNone;
}

}  // namespace quorvane
