#include "picture/gif_decoder.h"

#include <cstring>
#include <vector>

#include "bytes/byte_reader.h"
#include "picture/gif_canvas.h"
#include "picture/gif_lzw.h"

namespace quorvane {
namespace {

constexpr uint8_t kImageSeparator = 0x2C;
constexpr uint8_t kExtensionIntroducer = 0x21;
constexpr uint8_t kTrailer = 0x3B;
constexpr uint8_t kGraphicControlLabel = 0xF9;
constexpr uint8_t kPlainTextLabel = 0x01;
constexpr uint8_t kHasColourTable = 0x80;
constexpr uint8_t kInterlaced = 0x40;

// 2^(n+1) entries of R, G, B.
ReadStatus ReadColourTable(ByteReader& in, uint8_t size_bits, std::vector<Pixel>& out) {
  const size_t entries = size_t{2} << (size_bits & 7);
  ByteView rgb;
  QV_TRY(in.ReadBytes(entries * 3, rgb));
  out.resize(entries);
  for (size_t i = 0; i < entries; ++i) out[i] = MakePixel(rgb.data[3 * i], rgb.data[3 * i + 1], rgb.data[3 * i + 2]);
  return {};
}

// The colours of an image that comes with neither a global nor a local table, which GIF
// leaves to the decoder: black and white first, as GIF89a recommends so that two-colour
// images show, and every other index the grey of its own number. 256 entries, so no
// byte-sized index lies past it.
const std::vector<Pixel>& DefaultColourTable() {
  static const std::vector<Pixel> table = [] {
    std::vector<Pixel> colours(256);
    for (size_t i = 0; i < colours.size(); ++i) {
      const uint8_t grey = static_cast<uint8_t>(i);
      colours[i] = MakePixel(grey, grey, grey);
    }
    colours[1] = MakePixel(0xFF, 0xFF, 0xFF);
    return colours;
  }();
  return table;
}

// A chain of sub-blocks (length byte, bytes) up to the empty one; appended to `out`
// when given.
ReadStatus ReadSubBlocks(ByteReader& in, std::vector<uint8_t>* out) {
  for (;;) {
    uint8_t length = 0;
    ByteView block;
    QV_TRY(in.ReadUInt8(length));
    if (length == 0) return {};
    QV_TRY(in.ReadBytes(length, block));
    if (out) out->insert(out->end(), block.begin(), block.end());
  }
}

ReadStatus ReadGraphicControl(ByteReader& in, GifGraphicControl& out) {
  std::vector<uint8_t> body;
  QV_TRY(ReadSubBlocks(in, &body));
  GifGraphicControl control;
  if (body.size() >= 4) {
    const uint8_t packed = body[0];
    control.disposal = (packed >> 2) & 7;
    control.delay_ms = 10 * (body[1] | (body[2] << 8));  // stored in hundredths of a second
    if (packed & 1) control.transparent_index = body[3];
  }
  out = control;
  return {};
}

struct ImageDescriptor {
  GifImagePlacement placement;
  std::vector<Pixel> local_palette;
  bool has_local_palette = false;
  uint8_t min_code_size = 0;
  std::vector<uint8_t> data;
};

ReadStatus ReadImage(ByteReader& in, ImageDescriptor& image) {
  uint16_t left = 0, top = 0, width = 0, height = 0;
  uint8_t packed = 0;
  QV_TRY(in.ReadUInt16(left));
  QV_TRY(in.ReadUInt16(top));
  QV_TRY(in.ReadUInt16(width));
  QV_TRY(in.ReadUInt16(height));
  QV_TRY(in.ReadUInt8(packed));
  image.placement = {left, top, width, height, (packed & kInterlaced) != 0};
  image.has_local_palette = (packed & kHasColourTable) != 0;
  if (image.has_local_palette) QV_TRY(ReadColourTable(in, packed & 7, image.local_palette));
  QV_TRY(in.ReadUInt8(image.min_code_size));
  return ReadSubBlocks(in, &image.data);
}

bool HasSignature(ByteView bytes) {
  return bytes.size >= 6 && (std::memcmp(bytes.data, "GIF87a", 6) == 0 || std::memcmp(bytes.data, "GIF89a", 6) == 0);
}

}  // namespace

std::optional<DecodedPicture> DecodeGif(ByteView bytes) {
  if (!HasSignature(bytes)) return std::nullopt;
  ByteReader in(ByteView(bytes.data + 6, bytes.size - 6));
  uint16_t width = 0, height = 0;
  uint8_t packed = 0, background_index = 0, aspect = 0;
  if (!in.ReadUInt16(width).ok() || !in.ReadUInt16(height).ok() || !in.ReadUInt8(packed).ok() ||
      !in.ReadUInt8(background_index).ok() || !in.ReadUInt8(aspect).ok())
    return std::nullopt;
  if (!FrameFitsBudget(width, height)) return std::nullopt;
  std::vector<Pixel> global_palette;
  if ((packed & kHasColourTable) && !ReadColourTable(in, packed & 7, global_palette).ok()) return std::nullopt;
  // See-through, so a drawing that honours alpha shows what lies beneath; the colour is
  // the file's background for one that does not.
  const Pixel background =
      background_index < global_palette.size() ? global_palette[background_index] & 0x00FFFFFFu : 0;

  GifCanvas canvas(width, height, background);
  GifGraphicControl control;
  // Wider than a byte: an image whose minimum code size is over 8 has indices past 255,
  // which must stay past the colour table rather than wrap onto one of its entries.
  std::vector<uint16_t> indices;
  // Images are decoded whole even where they reach past the screen, so their areas share
  // the pixel cap too: many huge images over a tiny screen cost no more than one picture.
  uint64_t decoded = 0;
  // Any damage ends the file: the images before it are kept.
  for (;;) {
    uint8_t introducer = 0;
    if (!in.ReadUInt8(introducer).ok() || introducer == kTrailer) break;
    if (introducer == kExtensionIntroducer) {
      uint8_t label = 0;
      if (!in.ReadUInt8(label).ok()) break;
      if (label == kGraphicControlLabel) {
        if (!ReadGraphicControl(in, control).ok()) break;
        continue;
      }
      if (label == kPlainTextLabel) control = {};  // text is not drawn, but it takes the control
      if (!ReadSubBlocks(in, nullptr).ok()) break;
      continue;
    }
    if (introducer != kImageSeparator) break;

    ImageDescriptor image;
    if (!ReadImage(in, image).ok()) break;
    const std::vector<Pixel>& palette = image.has_local_palette    ? image.local_palette
                                        : !global_palette.empty() ? global_palette
                                                                  : DefaultColourTable();
    if (image.min_code_size < 2 || image.min_code_size > kMaxLzwMinCodeSize) break;
    const GifImagePlacement& at = image.placement;
    size_t count = 0;
    if (at.width > 0 && at.height > 0) {
      if (!FrameFitsBudget(at.width, at.height, decoded)) break;
      decoded += uint64_t{at.width} * at.height;
      indices.assign(static_cast<size_t>(at.width) * at.height, 0);
      count = DecodeGifLzw(image.data, image.min_code_size, indices.data(), indices.size()).written;
    }
    if (!canvas.AddFrame(at, indices.data(), count, palette, control)) break;
    control = {};
  }

  DecodedPicture picture;
  picture.frames = canvas.TakeFrames();
  if (picture.frames.empty()) return std::nullopt;
  picture.kind = PictureKind::kGif;
  picture.width = width;
  picture.height = height;
  return picture;
}

}  // namespace quorvane
