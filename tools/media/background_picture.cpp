/*
 * Paints the backdrop in layers, each blended over the last: the gradient first, which makes every
 * pixel opaque, then dotted waves, bubbles, glowing rings and sparkles. The helpers turn one
 * element into Fill and Glow calls on the canvas. The three random loops share one seeded
 * generator, so adding, removing or reordering a draw changes what is placed after it.
 */
#include "tools/media/background_picture.h"

#include <cmath>

namespace quorvane::media {

namespace {

constexpr float kPi = 3.14159265358979f;
const Rgba kWhite = Rgb8(255, 255, 255);

void DrawBubble(Canvas& canvas, Point centre, float radius) {
  canvas.Fill(Circle(centre, radius), Faded(kWhite, 0.13f), centre, radius + 2);
  canvas.Fill(Ring(centre, radius - 1, 1.6f), Faded(kWhite, 0.45f), centre, radius + 2);
  const Point shine{centre.x - radius * 0.38f, centre.y - radius * 0.42f};
  // Ellipse measures distance on the scale of its shorter radius, so sideways this glow stretches
  // to about 0.42 of the radius, which the reach of 0.45 still takes in.
  canvas.Glow(Ellipse(shine, radius * 0.22f, radius * 0.13f), Faded(kWhite, 0.5f), radius * 0.12f,
              shine, radius * 0.45f);
}

void DrawGlowingRing(Canvas& canvas, Point centre, float radius, Rgba tint) {
  canvas.Glow(Ring(centre, radius, 1.0f), Faded(tint, 0.35f), 12, centre, radius + 14);
  canvas.Fill(Ring(centre, radius, 2.2f), Faded(kWhite, 0.85f), centre, radius + 3);
}

void DrawSparkle(Canvas& canvas, Point c, float size) {
  canvas.Glow(Circle(c, size * 0.12f), Faded(kWhite, 0.55f), size * 0.6f, c, size);
  const float thin = size * 0.12f;
  canvas.Fill(Polygon({{c.x, c.y - size}, {c.x + thin, c.y}, {c.x, c.y + size}, {c.x - thin, c.y}}),
              kWhite, c, size + 1);
  canvas.Fill(Polygon({{c.x - size * 0.7f, c.y}, {c.x, c.y - thin}, {c.x + size * 0.7f, c.y},
                       {c.x, c.y + thin}}),
              kWhite, c, size + 1);
}

void DrawDottedWave(Canvas& canvas, float base_y, float amplitude, float wavelength, float phase,
                    float dot_radius) {
  // Dots every ~13 pixels of arc length so the line reads as evenly dotted.
  float x = -10;
  while (x < kBackgroundWidth + 10) {
    const float y = base_y + amplitude * std::sin(2 * kPi * x / wavelength + phase);
    const Point dot{x, y};
    canvas.Glow(Circle(dot, dot_radius), Faded(kWhite, 0.75f), 2.0f, dot, dot_radius + 3);
    const float slope = amplitude * 2 * kPi / wavelength * std::cos(2 * kPi * x / wavelength + phase);
    // Moving dx along x covers dx * sqrt(1 + slope^2) of curve, so the step shrinks where the wave
    // is steep: with amplitude 34 and wavelength 420 it falls from 13 at a crest to about 11.6 at
    // the midline.
    x += 13.0f / std::sqrt(1 + slope * slope);
  }
}

}  // namespace

Canvas DrawBackgroundPicture() {
  Canvas canvas(kBackgroundWidth, kBackgroundHeight);
  canvas.VerticalGradient({Rgb8(200, 112, 214), Rgb8(236, 124, 178), Rgb8(249, 152, 92),
                           Rgb8(253, 196, 104), Rgb8(255, 243, 190)});
  SeededRandom random(20110104);

  DrawDottedWave(canvas, 150, 34, 420, 0.0f, 2.6f);
  DrawDottedWave(canvas, 330, 46, 560, 1.7f, 2.2f);
  DrawDottedWave(canvas, 500, 28, 360, 3.9f, 2.6f);

  for (int i = 0; i < 46; ++i) {
    // Braced initialisation evaluates left to right, so x takes its random number before y
    // whatever the compiler.
    const Point centre{random.Between(0, kBackgroundWidth), random.Between(0, kBackgroundHeight)};
    DrawBubble(canvas, centre, random.Between(10, 62));
  }
  const Rgba ring_tints[] = {Rgb8(255, 255, 255), Rgb8(255, 230, 120), Rgb8(255, 170, 230)};
  for (int i = 0; i < 9; ++i) {
    const Point centre{random.Between(40, kBackgroundWidth - 40),
                       random.Between(40, kBackgroundHeight - 40)};
    DrawGlowingRing(canvas, centre, random.Between(22, 80), ring_tints[i % 3]);
  }
  for (int i = 0; i < 38; ++i) {
    const Point centre{random.Between(0, kBackgroundWidth), random.Between(0, kBackgroundHeight)};
    DrawSparkle(canvas, centre, random.Between(5, 16));
  }
  return canvas;
}

}  // namespace quorvane::media
