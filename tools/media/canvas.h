#pragma once
// A small floating-point RGBA raster with anti-aliased shape painting. Every picture of the
// tool's windows is drawn on one of these and then handed to a file writer.

#include <cstdint>
#include <functional>
#include <vector>

namespace quorvane::media {

// Straight (not premultiplied) colour, each channel 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

// 0..1 channel value as a byte, rounded and clamped.
uint8_t Channel8(float value);
// Colour from 8-bit channels.
Rgba Rgb8(int r, int g, int b, float alpha = 1.0f);
// Linear mix of two colours, t = 0 gives `from`.
Rgba Mix(const Rgba& from, const Rgba& to, float t);
// Same colour with its alpha multiplied by `factor`.
Rgba Faded(Rgba colour, float factor);

struct Point {
  float x = 0, y = 0;
};

// Signed distance from a point to a shape's edge: negative inside, positive outside.
using DistanceField = std::function<float(float x, float y)>;
// Colour of a shape at a point (lets a shape carry its own gradient).
using Paint = std::function<Rgba(float x, float y)>;

// Distance fields of the shapes the pictures are made of.
DistanceField Circle(Point centre, float radius);
DistanceField Ellipse(Point centre, float radius_x, float radius_y);
DistanceField Ring(Point centre, float radius, float thickness);
DistanceField Capsule(Point from, Point to, float radius);
DistanceField RoundedBox(float left, float top, float right, float bottom, float corner);
DistanceField Polygon(std::vector<Point> corners);
// Union of two shapes.
DistanceField Union(DistanceField a, DistanceField b);
// Part of `a` inside `b`.
DistanceField Intersect(DistanceField a, DistanceField b);
// Shape grown outwards by `amount` pixels.
DistanceField Grown(DistanceField shape, float amount);
// Part of `a` outside `b`.
DistanceField Subtract(DistanceField a, DistanceField b);

class Canvas {
 public:
  // A canvas filled with `background`.
  Canvas(int width, int height, Rgba background = {0, 0, 0, 0});

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixel at (x, y); coordinates must lie inside the canvas.
  const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  // Overwrites a pixel, no blending; out-of-range coordinates are ignored.
  void Set(int x, int y, Rgba colour);
  // Draws `colour` over a pixel with the given coverage (source-over); out of range is ignored.
  void Blend(int x, int y, Rgba colour, float coverage);

  // Fills every pixel by a top-to-bottom colour ramp through `stops` (evenly spaced).
  void VerticalGradient(const std::vector<Rgba>& stops);
  // Fills a shape with one-pixel anti-aliasing; `reach` bounds the shape around `centre`.
  void Fill(const DistanceField& shape, const Paint& paint, Point centre, float reach);
  void Fill(const DistanceField& shape, Rgba colour, Point centre, float reach);
  // Soft glow around a shape: full inside, fading to nothing `radius` pixels outside.
  void Glow(const DistanceField& shape, Rgba colour, float radius, Point centre, float reach);

 private:
  void Cover(const std::function<float(float)>& coverage_of_distance, const DistanceField& shape,
             const Paint& paint, Point centre, float reach);

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

// Deterministic pseudo-random numbers (xorshift64*) so every run draws the same picture.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed ? seed : 1) {}
  // Uniform value in [0, 1).
  float Next();
  // Uniform value in [low, high).
  float Between(float low, float high) { return low + (high - low) * Next(); }

 private:
  uint64_t state_;
};

}  // namespace quorvane::media
