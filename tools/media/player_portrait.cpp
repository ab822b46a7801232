/*
 * Paints the portrait in layers on a 64 x 64 canvas, each fill covering what lies beneath, so the
 * order of the calls decides what is visible. Shapes are distance fields in pixel coordinates with
 * y growing downwards. The body and face go through a local helper that clips them to the badge,
 * while the jersey number and the ball are painted straight onto the canvas.
 */
#include "tools/media/player_portrait.h"

namespace quorvane::media {

namespace {

const Rgba kSkin = Rgb8(150, 96, 62);
const Rgba kSkinShade = Rgb8(112, 68, 42);
const Rgba kJersey = Rgb8(206, 28, 40);
const Rgba kWhite = Rgb8(255, 255, 255);
const Rgba kDark = Rgb8(28, 20, 18);

// Jersey number "23" drawn as rounded strokes inside the box (left, top, digit w, h).
void DrawNumber23(Canvas& canvas, float left, float top, float w, float h) {
  const float r = 0.9f;
  auto stroke = [&](float x0, float y0, float x1, float y1) {
    const Point a{left + x0 * w, top + y0 * h}, b{left + x1 * w, top + y1 * h};
    // The midpoint and w + h bound the stroke generously: with w 4.2 and h 6.5 the longest stroke
    // reaches 3.25 + 0.9 from its middle, well under 10.7.
    canvas.Fill(Capsule(a, b, r), kWhite, {(a.x + b.x) / 2, (a.y + b.y) / 2}, w + h);
  };
  // "2"
  stroke(0, 0, 1, 0);
  stroke(1, 0, 1, 0.5f);
  stroke(1, 0.5f, 0, 0.5f);
  stroke(0, 0.5f, 0, 1);
  stroke(0, 1, 1, 1);
  // "3", one digit width plus a gap to the right
  left += w * 1.7f;
  // The lambda holds left by reference, so these strokes already use the shifted value: 25.5 + 4.2
  // * 1.7 = 32.64.
  stroke(0, 0, 1, 0);
  stroke(1, 0, 1, 1);
  stroke(0.2f, 0.5f, 1, 0.5f);
  stroke(0, 1, 1, 1);
}

// A dark disc 0.8 larger than the ball goes down first, so a thin rim stays visible around the
// orange one.
void DrawBall(Canvas& canvas, Point c, float r) {
  canvas.Fill(Circle(c, r + 0.8f), kDark, c, r + 2);
  canvas.Fill(Circle(c, r),
              [c, r](float x, float y) {
                // Diagonal shading: t is 0 at the leftmost and topmost points, 0.5 at the centre
                // and 1 at the rightmost and bottom points.
                const float t = ((x - c.x) + (y - c.y)) / (2 * r) + 0.5f;
                return Mix(Rgb8(250, 150, 60), Rgb8(196, 84, 20), t);
              },
              c, r + 1);
  // Seams are cut to the ball's own circle, without which the side rings would run far outside it.
  const DistanceField inside = Circle(c, r);
  auto seam = [&](DistanceField line) {
    canvas.Fill(Intersect(line, inside), kDark, c, r + 1);
  };
  seam(Capsule({c.x - r, c.y}, {c.x + r, c.y}, 0.5f));
  seam(Capsule({c.x, c.y - r}, {c.x, c.y + r}, 0.5f));
  // The ring's centre lies outside the ball, so only an arc shows; it crosses the horizontal seam
  // 1.25r - 0.95r = 0.3r left of the centre, and the next ring mirrors it.
  seam(Ring({c.x - r * 1.25f, c.y}, r * 0.95f, 1.0f));
  seam(Ring({c.x + r * 1.25f, c.y}, r * 0.95f, 1.0f));
}

}  // namespace

Canvas DrawPlayerPortrait() {
  Canvas canvas(kPortraitSize, kPortraitSize);
  const Point centre{32, 32};
  const DistanceField badge = Circle(centre, 30.5f);
  // Radius 31.5 against the badge's 30.5 leaves an orange border one pixel wide once the blue is
  // painted over it.
  canvas.Fill(Circle(centre, 31.5f), Rgb8(250, 160, 40), centre, 33);
  canvas.Fill(badge,
              [](float, float y) { return Mix(Rgb8(96, 170, 245), Rgb8(22, 52, 140), y / 64); },
              centre, 33);

  // Everything of the player stays inside the badge.
  auto fill = [&](const DistanceField& shape, const Paint& paint) {
    canvas.Fill(Intersect(shape, badge), paint, centre, 33);
  };
  auto fill_colour = [&](const DistanceField& shape, Rgba colour) {
    fill(shape, [colour](float, float) { return colour; });
  };

  // Shoulders and arms, then the jersey over them.
  fill_colour(RoundedBox(6, 45, 58, 80, 10), kSkin);
  fill_colour(Polygon({{14, 66}, {16, 47}, {25, 42}, {39, 42}, {48, 47}, {50, 66}}),
              kJersey);
  // The collar shares the jersey's neckline points (25, 42) and (39, 42), so it must follow the
  // jersey; the neck painted later covers its middle.
  fill_colour(Polygon({{25, 42}, {32, 51}, {39, 42}, {36, 42}, {32, 47}, {28, 42}}), kWhite);
  fill_colour(Capsule({16.5f, 48}, {15.5f, 64}, 0.9f), kWhite);
  fill_colour(Capsule({47.5f, 48}, {48.5f, 64}, 0.9f), kWhite);
  DrawNumber23(canvas, 25.5f, 53, 4.2f, 6.5f);

  // Neck, ears, head, hair, headband, face.
  fill_colour(RoundedBox(27, 34, 37, 46, 3), kSkinShade);
  fill_colour(Circle({21.5f, 26}, 2.6f), kSkinShade);
  fill_colour(Circle({42.5f, 26}, 2.6f), kSkinShade);
  fill(Ellipse({32, 25}, 10.5f, 12.5f), [](float x, float) {
    return Mix(Rgb8(170, 112, 74), kSkinShade, (x - 22) / 24);
  });
  // The hair ellipse is slightly larger than the head and ends at y = 17, while the headband
  // starts at 16, so the overlap leaves no strip of skin between them.
  fill_colour(Intersect(Ellipse({32, 24}, 11, 12.8f), Polygon({{18, 0}, {46, 0}, {46, 17}, {18, 17}})),
              kDark);
  fill_colour(Intersect(Ellipse({32, 25}, 10.9f, 12.8f),
                        Polygon({{18, 16}, {46, 16}, {46, 19.5f}, {18, 19.5f}})),
              kWhite);
  fill_colour(Capsule({26.5f, 23}, {29.5f, 22.5f}, 0.6f), kDark);
  fill_colour(Capsule({34.5f, 22.5f}, {37.5f, 23}, 0.6f), kDark);
  fill_colour(Circle({28.2f, 25.6f}, 1.2f), kDark);
  fill_colour(Circle({35.8f, 25.6f}, 1.2f), kDark);
  fill_colour(Capsule({31.5f, 26}, {32.5f, 30}, 0.7f), kSkinShade);
  // Removing everything above y = 31 leaves just the bottom arc of the ring as a smile.
  fill_colour(Subtract(Ring({32, 28.5f}, 5, 1.2f), Polygon({{20, 0}, {44, 0}, {44, 31}, {20, 31}})),
              Rgb8(90, 30, 24));

  // Last, so the ball covers the shoulder and jersey. It is not clipped to the badge: its centre
  // is about 25.5 from the middle and its rim adds 9.3, which takes it past the badge's edge at
  // 30.5.
  DrawBall(canvas, {50.5f, 49.5f}, 8.5f);
  return canvas;
}

}  // namespace quorvane::media
