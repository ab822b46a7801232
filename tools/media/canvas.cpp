/*
 * Paints shapes described by signed distance functions onto a float raster. A shape builder
 * returns a closure holding its own copies of the parameters. Fill and Glow choose how distance
 * becomes coverage; Cover then walks the pixels near the shape, asks the closure for the distance
 * at each pixel centre and passes the paint's colour to Blend. Combined shapes are closures
 * calling other closures, so the cost per pixel grows with nesting.
 */
#include "tools/media/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvane::media {

namespace {

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

float SegmentDistance(Point p, Point a, Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length2 = dx * dx + dy * dy;
  float t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0f;
  t = Clamp01(t);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

uint8_t Channel8(float value) {
  return static_cast<uint8_t>(std::lround(Clamp01(value) * 255.0f));
}

Rgba Rgb8(int r, int g, int b, float alpha) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, alpha};
}

Rgba Mix(const Rgba& from, const Rgba& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
          from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Rgba Faded(Rgba colour, float factor) {
  colour.a *= factor;
  return colour;
}

DistanceField Circle(Point centre, float radius) {
  return [=](float x, float y) { return std::hypot(x - centre.x, y - centre.y) - radius; };
}

DistanceField Ellipse(Point centre, float radius_x, float radius_y) {
  // Scaled-circle approximation: exact enough for the one-pixel edges drawn here.
  const float scale = std::min(radius_x, radius_y);
  return [=](float x, float y) {
    const float nx = (x - centre.x) / radius_x, ny = (y - centre.y) / radius_y;
    return (std::hypot(nx, ny) - 1.0f) * scale;
  };
}

DistanceField Ring(Point centre, float radius, float thickness) {
  return [=](float x, float y) {
    return std::fabs(std::hypot(x - centre.x, y - centre.y) - radius) - thickness / 2;
  };
}

DistanceField Capsule(Point from, Point to, float radius) {
  return [=](float x, float y) { return SegmentDistance({x, y}, from, to) - radius; };
}

DistanceField RoundedBox(float left, float top, float right, float bottom, float corner) {
  const float cx = (left + right) / 2, cy = (top + bottom) / 2;
  // Half-sizes of the inner box left once the corner radius is taken off; corner must be at most
  // half the shorter side to keep them from going negative.
  const float hx = (right - left) / 2 - corner, hy = (bottom - top) / 2 - corner;
  return [=](float x, float y) {
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    // Beyond the inner box this measures to its nearest point; within it the term is 0 and the
    // negative maximum below takes over.
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - corner;
  };
}

DistanceField Polygon(std::vector<Point> corners) {
  return [corners = std::move(corners)](float x, float y) {
    float nearest = 1e9f;
    bool inside = false;
    const size_t n = corners.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Point a = corners[i], b = corners[j];
      nearest = std::min(nearest, SegmentDistance({x, y}, a, b));
      // Each edge crossed by a ray towards larger x flips the flag, so an odd count means inside.
      // The first test also rules out horizontal edges, for which the division would be by zero.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
        inside = !inside;
      }
    }
    return inside ? -nearest : nearest;
  };
}

DistanceField Union(DistanceField a, DistanceField b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

DistanceField Intersect(DistanceField a, DistanceField b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

DistanceField Grown(DistanceField shape, float amount) {
  return [=](float x, float y) { return shape(x, y) - amount; };
}

DistanceField Subtract(DistanceField a, DistanceField b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Canvas::Canvas(int width, int height, Rgba background)
    : width_(width), height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), background) {}

void Canvas::Set(int x, int y, Rgba colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

void Canvas::Blend(int x, int y, Rgba colour, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float src = Clamp01(colour.a * coverage);
  if (src <= 0) return;
  Rgba& dst = pixels_[static_cast<size_t>(y) * width_ + x];
  const float out_a = src + dst.a * (1 - src);
  if (out_a <= 0) return;
  // Straight colours are weighted by alpha and divided by the resulting alpha: over a fully
  // transparent pixel keep is 0 and the new colour arrives undarkened, while white at coverage 0.5
  // over opaque black gives 0.5.
  const float keep = dst.a * (1 - src);
  dst.r = (colour.r * src + dst.r * keep) / out_a;
  dst.g = (colour.g * src + dst.g * keep) / out_a;
  dst.b = (colour.b * src + dst.b * keep) / out_a;
  dst.a = out_a;
}

void Canvas::VerticalGradient(const std::vector<Rgba>& stops) {
  for (int y = 0; y < height_; ++y) {
    const float t = height_ > 1 ? static_cast<float>(y) / (height_ - 1) : 0.0f;
    const float scaled = t * (stops.size() - 1);
    // The cap gives the last row a next stop: with 5 stops scaled ends at 4, i stays 3 and the mix
    // fraction is 1. At least two stops are needed, as the subtraction is unsigned.
    const size_t i = std::min(static_cast<size_t>(scaled), stops.size() - 2);
    const Rgba colour = Mix(stops[i], stops[i + 1], scaled - i);
    for (int x = 0; x < width_; ++x) Set(x, y, colour);
  }
}

void Canvas::Cover(const std::function<float(float)>& coverage_of_distance,
                   const DistanceField& shape, const Paint& paint, Point centre, float reach) {
  // Only this square, clipped to the canvas, is visited, so a reach shorter than the shape plus
  // its soft edge cuts it off.
  const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - reach)));
  const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - reach)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(centre.x + reach)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(centre.y + reach)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float coverage = coverage_of_distance(shape(px, py));
      if (coverage > 0) Blend(x, y, paint(px, py), coverage);
    }
  }
}

void Canvas::Fill(const DistanceField& shape, const Paint& paint, Point centre, float reach) {
  // Coverage is 1 half a pixel inside, 0.5 on the edge and 0 half a pixel outside.
  Cover([](float d) { return Clamp01(0.5f - d); }, shape, paint, centre, reach);
}

void Canvas::Fill(const DistanceField& shape, Rgba colour, Point centre, float reach) {
  Fill(shape, [colour](float, float) { return colour; }, centre, reach);
}

void Canvas::Glow(const DistanceField& shape, Rgba colour, float radius, Point centre,
                  float reach) {
  Cover(
      [radius](float d) {
        if (d <= 0) return 1.0f;
        const float fade = Clamp01(1 - d / radius);
        return fade * fade;
      },
      shape, [colour](float, float) { return colour; }, centre, reach);
}

float SeededRandom::Next() {
  // These shifts never turn a nonzero state into zero, a value the generator could not leave, so a
  // nonzero seed is enough.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const uint64_t mixed = state_ * 0x2545F4914F6CDD1DULL;
  // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(mixed >> 40) / static_cast<float>(1u << 24);
}

}  // namespace quorvane::media
