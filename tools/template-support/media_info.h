// What a picture, icon, cursor or sound stored in the template is: format and
// size read from the file's own headers, for the dump tool and the tests.
// The headers are untrusted bytes; anything unreadable is kUnknown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "bytes/byte_view.h"

namespace quorvane {

enum class MediaFormat { kUnknown, kJpeg, kBmp, kIcon, kCursor, kWave };

struct MediaInfo {
  MediaFormat format = MediaFormat::kUnknown;
  size_t total_bytes = 0;
  // Pictures, icons, cursors (the first image of an icon or cursor file).
  int32_t width = 0, height = 0, bits_per_pixel = 0;
  int32_t components = 0;        // JPEG
  bool baseline = false;         // JPEG
  uint32_t compression = 0;      // BMP
  int32_t image_count = 0;       // icon, cursor
  int32_t hotspot_x = 0, hotspot_y = 0;  // cursor
  // Sounds.
  uint16_t wave_format = 0;      // 1: PCM
  int32_t channels = 0, sample_rate = 0, bits_per_sample = 0;
  uint32_t fmt_chunk_bytes = 0, data_bytes = 0;
};

// Reads the headers of a media file. Never reads outside `bytes`.
MediaInfo InspectMedia(ByteView bytes);

// One line such as "JPEG 1024x649, 61131 bytes".
std::string DescribeMedia(const MediaInfo& info);

}  // namespace quorvane
