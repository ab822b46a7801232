#include "picture/icon_file.h"

#include "picture/dib.h"

namespace quorvane {
namespace {

constexpr uint16_t kIconType = 1;
constexpr uint16_t kCursorType = 2;
constexpr uint64_t kEntrySize = 16;

bool IsPng(ByteView image) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (image.size < sizeof kSignature) return false;
  for (size_t i = 0; i < sizeof kSignature; ++i)
    if (image.data[i] != kSignature[i]) return false;
  return true;
}

// An icon image's header counts the colour rows and the mask rows together; top-down
// icon images do not exist. The colour rows and the mask must follow in full, or the
// system would refuse the image later, when it is too late to pick another one. For the
// same reason an image with the OS/2 2.x header, which BMP files may have but icon
// resources never do, is passed over.
ReadStatus ReadIconImage(ByteView image, DibHeader& header) {
  ByteReader in(image);
  QV_TRY(ReadDibHeader(in, header));
  if (header.header_size == kOs2InfoHeaderSize) return ReadError::kMalformed;
  if (header.TopDown() || header.Rows() < 2) return ReadError::kMalformed;
  const uint32_t width = static_cast<uint32_t>(header.width), rows = header.Rows() / 2;
  if (!FrameFitsBudget(width, rows)) return ReadError::kBadCount;
  const uint64_t needed = (DibRowBytes(width, header.bits) + DibRowBytes(width, 1)) * rows;
  if (needed > in.remaining()) return ReadError::kTruncated;
  return {};
}

bool Better(const IconImageChoice& a, const IconImageChoice& b) {
  const int64_t area_a = int64_t{a.width} * a.height, area_b = int64_t{b.width} * b.height;
  if (area_a != area_b) return area_a > area_b;
  return a.bits > b.bits;
}

}  // namespace

std::optional<IconImageChoice> ChooseIconImage(ByteView file) {
  ByteReader in(file);
  uint16_t reserved = 0, type = 0, count = 0;
  if (!in.ReadUInt16(reserved).ok() || !in.ReadUInt16(type).ok() || !in.ReadUInt16(count).ok()) return std::nullopt;
  if (reserved != 0 || (type != kIconType && type != kCursorType) || count == 0) return std::nullopt;
  if (!in.CheckCount(count, kEntrySize).ok()) return std::nullopt;

  std::optional<IconImageChoice> best;
  for (size_t i = 0; i < count; ++i) {
    uint8_t w = 0, h = 0, colours = 0, zero = 0;
    uint16_t word1 = 0, word2 = 0;
    uint32_t size = 0, offset = 0;
    if (!in.ReadUInt8(w).ok() || !in.ReadUInt8(h).ok() || !in.ReadUInt8(colours).ok() || !in.ReadUInt8(zero).ok() ||
        !in.ReadUInt16(word1).ok() || !in.ReadUInt16(word2).ok() || !in.ReadUInt32(size).ok() ||
        !in.ReadUInt32(offset).ok())
      return std::nullopt;
    // Widened: offset + size of two 32-bit values could wrap in 32 bits and pass.
    if (uint64_t{offset} + size > file.size) continue;
    IconImageChoice c;
    c.image = ByteView(file.data + offset, size);
    if (IsPng(c.image)) continue;
    DibHeader header;
    if (!ReadIconImage(c.image, header).ok()) continue;
    c.entry_index = i;
    c.width = header.width;
    c.height = static_cast<int32_t>(header.Rows() / 2);
    c.bits = header.bits;
    c.cursor = type == kCursorType;
    if (c.cursor) {
      c.hotspot_x = word1;
      c.hotspot_y = word2;
    }
    if (!best || Better(c, *best)) best = c;
  }
  return best;
}

std::vector<uint8_t> IconResourceBytes(const IconImageChoice& choice) {
  std::vector<uint8_t> bytes;
  bytes.reserve(choice.image.size + 4);
  if (choice.cursor) {
    bytes.push_back(static_cast<uint8_t>(choice.hotspot_x & 0xFF));
    bytes.push_back(static_cast<uint8_t>(choice.hotspot_x >> 8));
    bytes.push_back(static_cast<uint8_t>(choice.hotspot_y & 0xFF));
    bytes.push_back(static_cast<uint8_t>(choice.hotspot_y >> 8));
  }
  bytes.insert(bytes.end(), choice.image.begin(), choice.image.end());
  return bytes;
}

std::optional<DecodedPicture> DecodeIconOrCursor(ByteView file) {
  const std::optional<IconImageChoice> choice = ChooseIconImage(file);
  if (!choice) return std::nullopt;
  DecodedPicture picture;
  picture.kind = choice->cursor ? PictureKind::kCursor : PictureKind::kIcon;
  picture.width = choice->width;
  picture.height = choice->height;
  picture.icon_resource = IconResourceBytes(*choice);
  return picture;
}

}  // namespace quorvane
