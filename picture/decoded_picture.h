// What the picture decoder produces: one or more frames of 32-bit pixels that the
// Win32 side can hand to a top-down 32-bit DIB as they are, or for icons and cursors
// the chosen image's bytes, from which the Win32 side makes the icon handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/picture_kind.h"

namespace quorvane {

// A pixel as 0xAARRGGBB; in memory (little-endian) that is B, G, R, A, the byte order
// of a 32-bit DIB. Alpha is 0xFF except where the file itself says "see-through"
// (GIF transparency and the screen a GIF starts from).
using Pixel = uint32_t;

constexpr Pixel MakePixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0xFF) {
  return (static_cast<Pixel>(a) << 24) | (static_cast<Pixel>(r) << 16) | (static_cast<Pixel>(g) << 8) | b;
}

// Caps on what one decoded picture may hold, checked before anything is allocated, so a
// hostile header cannot ask for more. A side longer than 32767 is no picture a window
// shows. All frames together hold at most 16 Mpixels (64 MB): the tool's own pictures
// are under 1 Mpixel, and a 32-bit process cannot be counted on for much more in one piece.
constexpr int64_t kMaxPictureSide = 32767;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
// Fuzz builds only: a header may claim the whole budget (a GIF screen of 4000 x 4000 takes
// 1.4 s to clear under the address sanitizer), which slows the fuzzer to a crawl. 256 Kpixels
// still takes every seed but the 1024 x 649 window background, and every check against the
// cap runs just the same.
constexpr uint64_t kMaxPicturePixels = uint64_t{1} << 18;
#else
constexpr uint64_t kMaxPicturePixels = uint64_t{1} << 24;
#endif

struct PictureFrame {
  std::vector<Pixel> pixels;  // width * height, rows top to bottom
  int32_t delay_ms = 0;       // GIF: how long the frame stays; 0 elsewhere
};

struct DecodedPicture {
  PictureKind kind = PictureKind::kNone;
  int32_t width = 0, height = 0;  // both positive in a decoded picture
  // One frame, or one per GIF image, already composed. Empty for icons and cursors.
  std::vector<PictureFrame> frames;
  // Icons and cursors only: the bytes CreateIconFromResourceEx takes (IconResourceBytes).
  std::vector<uint8_t> icon_resource;

  // Pixel (x, y) of a frame; the caller keeps x, y and frame in range.
  Pixel At(int32_t x, int32_t y, size_t frame = 0) const {
    return frames[frame].pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

// Whether a frame of width x height stays within kMaxPictureSide and, beside
// `pixels_so_far`, within kMaxPicturePixels; false for non-positive sizes too.
bool FrameFitsBudget(int64_t width, int64_t height, uint64_t pixels_so_far = 0);

}  // namespace quorvane
