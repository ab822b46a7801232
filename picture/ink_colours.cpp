#include "picture/ink_colours.h"

#include <cstdint>
#include <cstring>

namespace quorvane {
namespace {

// a * b / 255, rounded: a and b as fractions of full brightness.
uint8_t Times(uint32_t a, uint32_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace

void ConvertInksToColours(Pixel* pixels, size_t count, InkStorage storage) {
  for (size_t i = 0; i < count; ++i) {
    uint8_t ink[4];
    std::memcpy(ink, &pixels[i], sizeof ink);  // C, M, Y, K in memory order, whatever the byte order
    // What each ink leaves: the stored value itself when inverted, its complement when plain.
    if (storage == InkStorage::kPlain)
      for (uint8_t& sample : ink) sample = static_cast<uint8_t>(0xFF - sample);
    pixels[i] = MakePixel(Times(ink[0], ink[3]), Times(ink[1], ink[3]), Times(ink[2], ink[3]));
  }
}

}  // namespace quorvane
