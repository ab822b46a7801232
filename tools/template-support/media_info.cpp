/*
 * Identifies stored media by its leading bytes and reads its main figures from the headers.
 * InspectMedia picks a format from the signature and lets the matching Inspect function fill a
 * MediaInfo; if that function returns false, the result is replaced by an unknown one with only
 * the size. DescribeMedia then turns the struct into one line of text. JPEG is walked by hand with
 * explicit bounds checks, the other formats through ByteReader, whose status is tested on each
 * read.
 */
#include "tools/template-support/media_info.h"

#include <cstdio>

#include "bytes/byte_reader.h"

namespace quorvane {
namespace {

// JPEG stores the high byte first: 0x02 0x89 gives 649. The caller must have checked that two
// bytes are there.
uint16_t BigEndian16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// Walks the segments after the two-byte start marker until a frame header gives the dimensions.
// The loop condition guarantees the marker and length bytes; running out of segments first is a
// failure.
bool InspectJpeg(ByteView bytes, MediaInfo& info) {
  size_t pos = 2;
  while (pos + 4 <= bytes.size) {
    if (bytes.data[pos] != 0xFF) return false;
    const uint8_t marker = bytes.data[pos + 1];
    if (marker == 0xFF) { ++pos; continue; }  // fill byte
    const size_t length = BigEndian16(bytes.data + pos + 2);
    // Frame headers lie in 0xC0 to 0xCF, but 0xC4, 0xC8 and 0xCC in that range are other segments
    // and would give false dimensions.
    const bool is_frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (is_frame) {
      // Eight is the length field (2), precision (1), height (2), width (2) and component count
      // (1), which are the bytes read below.
      if (length < 8 || pos + 2 + length > bytes.size) return false;
      const uint8_t* f = bytes.data + pos + 4;
      info.height = BigEndian16(f + 1);
      info.width = BigEndian16(f + 3);
      info.components = f[5];
      info.baseline = marker == 0xC0;
      return true;
    }
    if (length < 2) return false;
    // The length counts its own two bytes but not the marker's, hence the extra 2: a segment at 2
    // with length 16 is followed by one at 20.
    pos += 2 + length;
  }
  return false;
}

bool InspectBmp(ByteView bytes, MediaInfo& info) {
  ByteReader in(bytes);
  uint32_t header_size = 0, compression = 0;
  int32_t width = 0, height = 0;
  uint16_t planes = 0, bits = 0;
  // The 14 bytes skipped are the file header. Height is kept as stored, so a top-down bitmap,
  // which has a negative height, is shown with the minus sign.
  if (!in.Skip(14).ok() || !in.ReadUInt32(header_size).ok() || !in.ReadInt32(width).ok() ||
      !in.ReadInt32(height).ok() || !in.ReadUInt16(planes).ok() || !in.ReadUInt16(bits).ok() ||
      !in.ReadUInt32(compression).ok())
    return false;
  info.width = width;
  info.height = height;
  info.bits_per_pixel = bits;
  info.compression = compression;
  return true;
}

bool InspectIconOrCursor(ByteView bytes, MediaInfo& info) {
  ByteReader in(bytes);
  uint16_t reserved = 0, type = 0, count = 0;
  if (!in.ReadUInt16(reserved).ok() || !in.ReadUInt16(type).ok() || !in.ReadUInt16(count).ok() || count == 0)
    return false;
  uint8_t w = 0, h = 0, colours = 0, zero = 0;
  uint16_t a = 0, b = 0;
  uint32_t image_bytes = 0, offset = 0;
  if (!in.ReadUInt8(w).ok() || !in.ReadUInt8(h).ok() || !in.ReadUInt8(colours).ok() || !in.ReadUInt8(zero).ok() ||
      !in.ReadUInt16(a).ok() || !in.ReadUInt16(b).ok() || !in.ReadUInt32(image_bytes).ok() ||
      !in.ReadUInt32(offset).ok())
    return false;
  info.image_count = count;
  // The size is held in one byte, where 0 stands for 256.
  info.width = w == 0 ? 256 : w;
  info.height = h == 0 ? 256 : h;
  // The same two words of the entry mean different things: a cursor keeps its hot spot there, an
  // icon its planes and bit depth.
  if (type == 2) {
    info.hotspot_x = a;
    info.hotspot_y = b;
  } else {
    info.bits_per_pixel = b;
  }
  // The image's own header gives the depth of a cursor (and of an icon whose entry leaves it 0).
  ByteReader image(bytes);
  uint16_t bits = 0;
  // In a bitmap header the bit count comes after size, width, height and planes: 4 + 4 + 4 + 2 =
  // 14 bytes. If it can't be read the depth stays as it was and the file is still accepted.
  if (image.Skip(offset).ok() && image.Skip(14).ok() && image.ReadUInt16(bits).ok() && info.bits_per_pixel == 0)
    info.bits_per_pixel = bits;
  return true;
}

bool InspectWave(ByteView bytes, MediaInfo& info) {
  ByteReader in(bytes);
  ByteView tag;
  uint32_t riff_size = 0;
  if (!in.ReadBytes(4, tag).ok() || std::string(tag.begin(), tag.end()) != "RIFF" ||
      !in.ReadUInt32(riff_size).ok() || !in.ReadBytes(4, tag).ok() || std::string(tag.begin(), tag.end()) != "WAVE")
    return false;
  bool have_format = false, have_data = false;
  // Chunks are taken in whatever order they come, and unknown ones are stepped over. One whose
  // stated size runs past the end fails the whole file.
  while (!in.AtEnd()) {
    ByteView id, body;
    uint32_t size = 0;
    if (!in.ReadBytes(4, id).ok() || !in.ReadUInt32(size).ok() || !in.ReadBytes(size, body).ok()) return false;
    const std::string name(id.begin(), id.end());
    if (name == "fmt ") {
      ByteReader fmt(body);
      uint16_t tag16 = 0, channels = 0, align = 0, bits = 0;
      uint32_t rate = 0, byte_rate = 0;
      // These fields take 16 bytes; a longer format chunk is fine, as the outer reader has already
      // moved past its body.
      if (!fmt.ReadUInt16(tag16).ok() || !fmt.ReadUInt16(channels).ok() || !fmt.ReadUInt32(rate).ok() ||
          !fmt.ReadUInt32(byte_rate).ok() || !fmt.ReadUInt16(align).ok() || !fmt.ReadUInt16(bits).ok())
        return false;
      info.wave_format = tag16;
      info.channels = channels;
      info.sample_rate = static_cast<int32_t>(rate);
      info.bits_per_sample = bits;
      info.fmt_chunk_bytes = size;
      have_format = true;
    } else if (name == "data") {
      info.data_bytes = size;
      have_data = true;
    }
    // An odd chunk is followed by one pad byte, so a size of 5 takes 6 bytes; the last chunk may
    // end the file without it.
    if (size % 2 == 1 && !in.AtEnd() && !in.Skip(1).ok()) return false;  // chunks are word aligned
  }
  return have_format && have_data;
}

}  // namespace

MediaInfo InspectMedia(ByteView bytes) {
  MediaInfo info;
  info.total_bytes = bytes.size;
  const uint8_t* d = bytes.data;
  bool known = false;
  if (bytes.size >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
    info.format = MediaFormat::kJpeg;
    known = InspectJpeg(bytes, info);
  } else if (bytes.size >= 2 && d[0] == 'B' && d[1] == 'M') {
    info.format = MediaFormat::kBmp;
    known = InspectBmp(bytes, info);
  } else if (bytes.size >= 6 && d[0] == 0 && d[1] == 0 && (d[2] == 1 || d[2] == 2) && d[3] == 0) {
    info.format = d[2] == 1 ? MediaFormat::kIcon : MediaFormat::kCursor;
    known = InspectIconOrCursor(bytes, info);
  } else if (bytes.size >= 12) {
    info.format = MediaFormat::kWave;
    known = InspectWave(bytes, info);
  }
  if (!known) {
    // A fresh struct drops the format and any fields set before the failure.
    MediaInfo unknown;
    unknown.total_bytes = bytes.size;
    return unknown;
  }
  return info;
}

std::string DescribeMedia(const MediaInfo& m) {
  char line[200];
  const unsigned long total = static_cast<unsigned long>(m.total_bytes);
  switch (m.format) {
    case MediaFormat::kJpeg:
      std::snprintf(line, sizeof line, "JPEG %dx%d, %d components%s, %lu bytes", m.width, m.height, m.components,
                    m.baseline ? ", baseline" : "", total);
      break;
    case MediaFormat::kBmp:
      std::snprintf(line, sizeof line, "BMP %dx%d, %d bpp%s, %lu bytes", m.width, m.height, m.bits_per_pixel,
                    m.compression == 0 ? ", uncompressed" : ", compressed", total);
      break;
    case MediaFormat::kIcon:
      std::snprintf(line, sizeof line, "ICO %d image(s), %dx%d, %d bpp, %lu bytes", m.image_count, m.width,
                    m.height, m.bits_per_pixel, total);
      break;
    case MediaFormat::kCursor:
      std::snprintf(line, sizeof line, "CUR %d image(s), %dx%d, %d bpp, hot spot (%d, %d), %lu bytes",
                    m.image_count, m.width, m.height, m.bits_per_pixel, m.hotspot_x, m.hotspot_y, total);
      break;
    case MediaFormat::kWave:
      std::snprintf(line, sizeof line, "WAVE %s %d ch, %d Hz, %d bit, %u data bytes, %lu bytes",
                    m.wave_format == 1 ? "PCM" : "non-PCM", m.channels, m.sample_rate, m.bits_per_sample,
                    m.data_bytes, total);
      break;
    case MediaFormat::kUnknown:
      std::snprintf(line, sizeof line, "%lu bytes of unknown format", total);
      break;
  }
  return line;
}

}  // namespace quorvane
