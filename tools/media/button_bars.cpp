/*
 * Draws a glossy bar pixel by pixel onto a canvas already filled with the key colour. Each look
 * supplies four colours; a rounded-box distance field decides whether a pixel is bar, rim or
 * untouched background, and the shading under the rim depends only on the row. Pixels are
 * overwritten, not blended, so no mixture with the key colour arises.
 */
#include "tools/media/button_bars.h"

#include <cmath>

namespace quorvane::media {

namespace {

struct BarColours {
  Rgba top;
  Rgba middle;
  Rgba bottom;
  Rgba edge;
};

BarColours ColoursOf(BarLook look) {
  switch (look) {
    case BarLook::kPressedBlue:
      return {Rgb8(120, 170, 255), Rgb8(30, 84, 220), Rgb8(16, 46, 150), Rgb8(10, 30, 110)};
    case BarLook::kDisabled:
      return {Rgb8(236, 238, 240), Rgb8(178, 190, 192), Rgb8(104, 140, 138), Rgb8(80, 100, 100)};
    case BarLook::kYellow:
      return {Rgb8(255, 240, 150), Rgb8(250, 200, 20), Rgb8(206, 140, 0), Rgb8(150, 100, 0)};
    case BarLook::kRed:
      return {Rgb8(255, 150, 140), Rgb8(222, 36, 36), Rgb8(150, 14, 14), Rgb8(110, 10, 10)};
    case BarLook::kSky:
      return {Rgb8(190, 236, 255), Rgb8(70, 180, 240), Rgb8(24, 120, 200), Rgb8(16, 84, 150)};
    case BarLook::kViolet:
      return {Rgb8(214, 176, 255), Rgb8(146, 74, 226), Rgb8(92, 34, 160), Rgb8(66, 20, 120)};
    case BarLook::kGreen:
      return {Rgb8(176, 250, 160), Rgb8(56, 190, 60), Rgb8(20, 120, 30), Rgb8(12, 86, 20)};
    case BarLook::kPink:
      return {Rgb8(255, 176, 230), Rgb8(236, 56, 170), Rgb8(160, 20, 110), Rgb8(120, 12, 80)};
  }
  // Reached just for a value outside the enumeration; gives four opaque blacks.
  return {};
}

// Red sits in the lowest byte: 0x00E03058 gives red 88, green 48, blue 224. Channel8 recovers
// these bytes exactly, because it multiplies by the same 255 and rounds.
Rgba ColourRefToRgba(uint32_t colour_ref) {
  return Rgb8(colour_ref & 0xFF, (colour_ref >> 8) & 0xFF, (colour_ref >> 16) & 0xFF);
}

}  // namespace

Canvas DrawButtonBar(BarLook look, int width, int height, uint32_t key) {
  Canvas canvas(width, height, ColourRefToRgba(key));
  const BarColours colours = ColoursOf(look);
  const float corner = height * 0.32f;
  const DistanceField bar = RoundedBox(0.5f, 0.5f, width - 0.5f, height - 0.5f, corner);
  const bool middle_highlight = look == BarLook::kPressedBlue;

  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float d = bar(x + 0.5f, y + 0.5f);
      // A hard edge: blending into the key colour would leave a keyed-colour fringe.
      if (d > 0) continue;
      const float t = (y + 0.5f) / height;
      Rgba colour = t < 0.5f ? Mix(colours.top, colours.middle, t * 2)
                             : Mix(colours.middle, colours.bottom, (t - 0.5f) * 2);
      if (middle_highlight) {
        // Bell curve around mid-height: 1 at t = 0.5 and about 0.37 at 0.11 to either side, so the
        // highlight's weight falls from 0.85 to about 0.31.
        const float band = std::exp(-std::pow((t - 0.5f) / 0.11f, 2.0f));
        colour = Mix(colour, Rgb8(235, 248, 255), band * 0.85f);
      } else {
        // Gloss: a white sheen over the upper half, strongest near the top.
        if (t < 0.48f) colour = Mix(colour, Rgb8(255, 255, 255), 0.38f * (1 - t / 0.48f) + 0.12f);
        // A soft reflected light along the bottom.
        colour = Mix(colour, colours.top, 0.25f * std::exp(-std::pow((1 - t) / 0.12f, 2.0f)));
      }
      // Distances inside are negative, so this tints a rim 1.5 pixels deep; it comes after the
      // shading so that the gloss does not wash it out.
      if (d > -1.5f) colour = Mix(colour, colours.edge, 0.7f);
      canvas.Set(x, y, colour);
    }
  }
  return canvas;
}

}  // namespace quorvane::media
