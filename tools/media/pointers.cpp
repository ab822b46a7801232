/*
 * Builds each pointer as one distance field, negative inside the shape, placed relative to its hot
 * spot constant so that moving the constant moves the drawing too. The colour pointers share one
 * routine that adds glow, outline and white body. Both hands come from the same part builder; the
 * colour one gets its creases painted on afterwards, while the monochrome one classifies each
 * pixel by its distance.
 */
#include "tools/media/pointers.h"

#include <cmath>

namespace quorvane::media {

namespace {

const Rgba kGlow = Rgb8(40, 130, 255);
const Rgba kOutline = Rgb8(16, 60, 190);
const Rgba kCrease = Rgb8(90, 150, 235);

// Pointing hand (index finger up) as separate parts, so finger creases can be drawn.
// Coordinates are relative to the index fingertip and multiplied by `scale`.
struct Hand {
  // Union of every part, including the index finger, thumb and cuff that are not kept separately.
  DistanceField outline;
  // Middle, ring and little finger; the index finger is left out because it gets no crease.
  std::vector<DistanceField> folded_fingers;
  // Kept so that creases can stop where the fingers meet the palm.
  DistanceField palm;
};

Hand MakeHand(Point tip, float scale) {
  auto at = [&](float x, float y) { return Point{tip.x + x * scale, tip.y + y * scale}; };
  const float r = 1.8f * scale;
  // The capsule starts 1.8 below the tip and has radius 1.8, so its top edge lies exactly on
  // `tip`.
  const DistanceField index = Capsule(at(0, 1.8f), at(0, 12), r);
  // Fingers stand 3.6 apart, twice the radius, so neighbours just touch; the thinner little finger
  // moves in to 3.3 to stay joined.
  const DistanceField middle = Capsule(at(3.6f, 10.2f), at(3.6f, 13), r);
  const DistanceField ring = Capsule(at(7.2f, 11.2f), at(7.2f, 14), r);
  const DistanceField little = Capsule(at(10.5f, 12.6f), at(10.5f, 15), r * 0.9f);
  const Point palm_top_left = at(-1.8f, 12), palm_bottom_right = at(12.2f, 22);
  const DistanceField palm = RoundedBox(palm_top_left.x, palm_top_left.y, palm_bottom_right.x,
                                        palm_bottom_right.y, 3 * scale);
  const DistanceField thumb = Capsule(at(-1.2f, 17.5f), at(-4.4f, 13.2f), r * 0.95f);
  const Point cuff_top_left = at(-0.2f, 22), cuff_bottom_right = at(10.8f, 26.5f);
  const DistanceField cuff = RoundedBox(cuff_top_left.x, cuff_top_left.y, cuff_bottom_right.x,
                                        cuff_bottom_right.y, 1 * scale);
  DistanceField all = Union(Union(Union(index, middle), Union(ring, little)),
                            Union(Union(palm, thumb), cuff));
  return {all, {middle, ring, little}, palm};
}

// White shape with a dark blue outline inside a soft blue glow.
Canvas GlowingPointer(const DistanceField& shape) {
  Canvas canvas(kPointerSize, kPointerSize);
  const Point centre{kPointerSize / 2.0f, kPointerSize / 2.0f};
  const float reach = kPointerSize;
  // Widest layer first: the outline covers the inner glow, then the body covers all of the outline
  // but its outer pixel. The reach of 32 from the centre takes in the corners, about 22.6 away.
  canvas.Glow(shape, Faded(kGlow, 0.75f), 3.2f, centre, reach);
  canvas.Fill(Grown(shape, 1.0f), kOutline, centre, reach);
  canvas.Fill(shape, [](float, float y) { return Mix(Rgb8(255, 255, 255), Rgb8(214, 234, 255), y / 32); },
              centre, reach);
  return canvas;
}

}  // namespace

Canvas DrawArrowPointer() {
  // The 0.3 offset puts the tip inside the hot spot's pixel, at (9.3, 5.3), rather than on its
  // corner.
  const float x = kArrowHotSpot.x + 0.3f, y = kArrowHotSpot.y + 0.3f;
  return GlowingPointer(Polygon({{x, y}, {x, y + 16}, {x + 3.8f, y + 12.4f}, {x + 6.6f, y + 18.6f},
                                 {x + 9.0f, y + 17.5f}, {x + 6.3f, y + 11.6f}, {x + 11.3f, y + 11.6f}}));
}

Canvas DrawHandPointer() {
  const Hand hand = MakeHand({kHandHotSpot.x + 0.5f, kHandHotSpot.y + 0.2f}, 0.95f);
  Canvas canvas = GlowingPointer(hand.outline);
  const DistanceField palm = hand.palm;
  // Negative, and so inside, where the palm is more than 0.3 away.
  const DistanceField above_palm = [palm](float x, float y) { return 0.3f - palm(x, y); };
  for (const DistanceField& finger : hand.folded_fingers) {
    // The crease along a folded finger's edge, above the palm and inside the hand.
    const DistanceField edge = [finger](float x, float y) { return std::abs(finger(x, y)) - 0.45f; };
    // Has to follow GlowingPointer, whose white body would otherwise hide the creases.
    canvas.Fill(Intersect(Intersect(edge, above_palm), hand.outline), kCrease, {16, 16}, 16);
  }
  return canvas;
}

Canvas DrawIBeamPointer() {
  // Half a pixel added gives the centre of the hot spot's pixel, (15.5, 14.5); the end bars lie
  // 10.5 above and below it, at y = 4 and y = 25.
  const float cx = kIBeamHotSpot.x + 0.5f, cy = kIBeamHotSpot.y + 0.5f;
  return GlowingPointer(Union(Capsule({cx, cy - 9.5f}, {cx, cy + 9.5f}, 1.1f),
                              Union(Capsule({cx - 3.5f, cy - 10.5f}, {cx + 3.5f, cy - 10.5f}, 1.1f),
                                    Capsule({cx - 3.5f, cy + 10.5f}, {cx + 3.5f, cy + 10.5f}, 1.1f))));
}

Canvas DrawNoPointer() {
  // The bar runs from the upper left to the lower right through the hot spot.
  const Point centre{kNoHotSpot.x + 4.0f, kNoHotSpot.y + 4.5f};
  const float radius = 8.5f;
  // 0.7 approximates the cosine of 45 degrees, so the bar's ends lie on the ring: 5.95 from the
  // centre (13, 12.5) on each axis, from (7.05, 6.55) to (18.95, 18.45).
  return GlowingPointer(Union(Ring(centre, radius, 3.0f),
                              Capsule({centre.x - radius * 0.7f, centre.y - radius * 0.7f},
                                      {centre.x + radius * 0.7f, centre.y + radius * 0.7f}, 1.5f)));
}

Canvas DrawTrianglePointer() {
  // The other two corners swap their x and y offsets, which makes the triangle symmetric about the
  // diagonal through its tip.
  const float x = kTriangleHotSpot.x + 0.3f, y = kTriangleHotSpot.y + 0.3f;
  return GlowingPointer(Polygon({{x, y}, {x + 3.5f, y + 12.0f}, {x + 12.0f, y + 3.5f}}));
}

std::vector<MonoPixel> DrawMonochromeHand() {
  const Hand hand =
      MakeHand({kMonochromeHandHotSpot.x + 0.5f, kMonochromeHandHotSpot.y + 0.1f}, 1.0f);
  std::vector<MonoPixel> pixels(kPointerSize * kPointerSize, MonoPixel::kClear);
  for (int y = 0; y < kPointerSize; ++y) {
    for (int x = 0; x < kPointerSize; ++x) {
      // Sampled once at the pixel's centre, since a monochrome pixel cannot hold partial coverage.
      const float px = x + 0.5f, py = y + 0.5f;
      const float d = hand.outline(px, py);
      // Row by row from the top, as WriteMonochromeCursor expects: the hot spot (6, 1) is index 1
      // * 32 + 6 = 38.
      MonoPixel& pixel = pixels[static_cast<size_t>(y) * kPointerSize + x];
      if (d <= 0) {
        pixel = MonoPixel::kWhite;
        for (const DistanceField& finger : hand.folded_fingers) {
          // The same crease rule as the colour hand, with a band of 0.5 instead of 0.45 to each
          // side.
          if (hand.palm(px, py) > 0.3f && std::abs(finger(px, py)) < 0.5f) pixel = MonoPixel::kBlack;
        }
      } else if (d <= 1.0f) {
        // Outside the hand by at most one pixel is outline; anything farther keeps the initial
        // kClear.
        pixel = MonoPixel::kBlack;
      }
    }
  }
  return pixels;
}

}  // namespace quorvane::media
