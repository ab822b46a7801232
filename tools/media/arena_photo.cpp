/*
 * Paints an arena scene from computed shapes onto one canvas. DrawArenaPhoto works from back to
 * front: stands, floor, basket, shadows, players, ball, and last the grain and vignette, which
 * read back the finished pixels. Later shapes cover earlier ones, so the order of calls decides
 * what is in front. Coordinates are canvas pixels with y growing downwards. One random generator
 * serves both the crowd and the grain, so a changed number of draws in the stands also changes the
 * grain.
 */
#include "tools/media/arena_photo.h"

#include <cmath>

namespace quorvane::media {

namespace {

// The stands fill the rows above this one and the floor starts on it, so the two backgrounds meet
// without a gap. It is a float so that y / kFloorTop keeps its fraction.
constexpr float kFloorTop = 150;
const Rgba kWhite = Rgb8(255, 255, 255);

struct Kit {
  Rgba jersey;
  Rgba trim;
  Rgba skin;
};

// One player: positions are the joints of a stick figure, limbs are capsules.
struct Pose {
  // DrawArenaPhoto fills these by position, so their order is part of its data: swapping two
  // fields would swap joints without an error. DrawPlayer's scale changes thickness, not the
  // distance between joints.
  Point head, neck, hip;
  Point left_hand, right_hand, left_elbow, right_elbow;
  Point left_knee, right_knee, left_foot, right_foot;
};

void DrawPlayer(Canvas& canvas, const Pose& p, const Kit& kit, float scale) {
  const float limb = 1.45f * scale;
  // The circle handed to Fill after the colour encloses the capsule: its centre is the midpoint
  // and its radius half the length plus r, with 2 pixels to spare.
  auto capsule = [&](Point a, Point b, float r, Rgba colour) {
    canvas.Fill(Capsule(a, b, r), colour, {(a.x + b.x) / 2, (a.y + b.y) / 2},
                std::hypot(a.x - b.x, a.y - b.y) / 2 + r + 2);
  };
  // Legs and shoes.
  capsule(p.hip, p.left_knee, limb * 1.1f, kit.skin);
  capsule(p.left_knee, p.left_foot, limb, kit.skin);
  capsule(p.hip, p.right_knee, limb * 1.1f, kit.skin);
  capsule(p.right_knee, p.right_foot, limb, kit.skin);
  capsule({p.left_foot.x - 1.0f * scale, p.left_foot.y}, {p.left_foot.x + 2.2f * scale, p.left_foot.y},
          limb * 0.8f, Rgb8(240, 240, 240));
  capsule({p.right_foot.x - 1.0f * scale, p.right_foot.y},
          {p.right_foot.x + 2.2f * scale, p.right_foot.y}, limb * 0.8f, Rgb8(240, 240, 240));
  // Shorts, torso.
  const float half = 4.6f * scale;
  // The shorts start a little above the hip and the torso, painted next, ends at it; the overlap
  // leaves no gap at the waist.
  const Point shorts_top{p.hip.x, p.hip.y - 2 * scale};
  canvas.Fill(Polygon({{shorts_top.x - half, shorts_top.y}, {shorts_top.x + half, shorts_top.y},
                       {p.hip.x + half * 1.3f, p.hip.y + 8 * scale},
                       {p.hip.x - half * 1.3f, p.hip.y + 8 * scale}}),
              kit.jersey, p.hip, 14 * scale);
  canvas.Fill(Polygon({{p.neck.x - half, p.neck.y}, {p.neck.x + half, p.neck.y},
                       {p.hip.x + half * 0.95f, p.hip.y}, {p.hip.x - half * 0.95f, p.hip.y}}),
              [&](float x, float) {
                return Mix(kit.jersey, Mix(kit.jersey, Rgb8(0, 0, 0), 0.35f),
                           (x - p.neck.x + half) / (2 * half));
              },
              {(p.neck.x + p.hip.x) / 2, (p.neck.y + p.hip.y) / 2}, 22 * scale);
  canvas.Fill(Capsule({p.neck.x - half * 0.5f, p.neck.y + 0.5f},
                      {p.neck.x + half * 0.5f, p.neck.y + 0.5f}, 0.9f * scale),
              kit.trim, p.neck, 8 * scale);
  // Arms.
  const Point left_shoulder{p.neck.x - half - limb * 0.2f, p.neck.y + 1.8f * scale};
  const Point right_shoulder{p.neck.x + half + limb * 0.2f, p.neck.y + 1.8f * scale};
  capsule(left_shoulder, p.left_elbow, limb, kit.skin);
  capsule(p.left_elbow, p.left_hand, limb * 0.9f, kit.skin);
  capsule(right_shoulder, p.right_elbow, limb, kit.skin);
  capsule(p.right_elbow, p.right_hand, limb * 0.9f, kit.skin);
  // Head.
  canvas.Fill(Circle(p.head, 3.3f * scale), kit.skin, p.head, 6 * scale);
  // The hair is a circle slightly larger than the head, cut off 1.2 units above the head's centre;
  // at a scale of 2.1 it covers from 7.1 down to 2.5 pixels above that centre.
  canvas.Fill(Intersect(Circle(p.head, 3.4f * scale),
                        Polygon({{p.head.x - 6 * scale, p.head.y - 6 * scale},
                                 {p.head.x + 6 * scale, p.head.y - 6 * scale},
                                 {p.head.x + 6 * scale, p.head.y - 1.2f * scale},
                                 {p.head.x - 6 * scale, p.head.y - 1.2f * scale}})),
              Rgb8(25, 18, 14), p.head, 6 * scale);
}

void DrawStands(Canvas& canvas, SeededRandom& random) {
  for (int y = 0; y < static_cast<int>(kFloorTop); ++y) {
    const Rgba row = Mix(Rgb8(14, 16, 40), Rgb8(52, 40, 70), y / kFloorTop);
    for (int x = 0; x < kPhotoWidth; ++x) canvas.Set(x, y, row);
  }
  // Rows of spectators: dim heads and shirts with a little jitter, lighter nearer the court.
  for (float y = 28; y < kFloorTop - 18; y += 6.5f) {
    // About 0.35 in the first row, at y = 28, and 0.71 in the last, at y = 125.5.
    const float light = 0.25f + 0.55f * (y / kFloorTop);
    for (float x = random.Between(-4, 2); x < kPhotoWidth + 4; x += random.Between(5, 8)) {
      const Rgba shirts[] = {Rgb8(200, 40, 50), Rgb8(240, 240, 240), Rgb8(40, 90, 200),
                             Rgb8(250, 200, 40), Rgb8(30, 30, 30), Rgb8(120, 60, 160)};
      const Rgba shirt = Mix(Rgb8(0, 0, 0), shirts[static_cast<int>(random.Next() * 6) % 6], light);
      const Point head{x, y + random.Between(-1, 1)};
      canvas.Fill(Ellipse({head.x, head.y + 4}, 2.8f, 2.2f), shirt, head, 8);
      canvas.Fill(Circle(head, 1.8f), Mix(Rgb8(0, 0, 0), Rgb8(200, 150, 110), light), head, 4);
    }
  }
  // Lights along the roof.
  for (float x = 20; x < kPhotoWidth; x += 55) {
    const Point lamp{x, 10};
    canvas.Glow(Ellipse(lamp, 5, 2.5f), Faded(Rgb8(255, 250, 220), 0.8f), 16, lamp, 26);
    canvas.Fill(Ellipse(lamp, 4, 1.8f), kWhite, lamp, 6);
  }
  // Advertising boards between the stands and the floor.
  canvas.Fill(Polygon({{0, kFloorTop - 12}, {kPhotoWidth, kFloorTop - 12}, {kPhotoWidth, kFloorTop},
                       {0, kFloorTop}}),
              [](float x, float) {
                // Panels are 62 pixels wide: x = 61 is in panel 0 and red, x = 70 in panel 1 and
                // blue. The bars below step by the same 62, which puts each one 10 pixels into its
                // panel, so the two numbers must change together.
                return static_cast<int>(x / 62) % 2 ? Rgb8(20, 60, 170) : Rgb8(190, 30, 40);
              },
              {kPhotoWidth / 2.0f, kFloorTop - 6}, kPhotoWidth);
  for (float x = 10; x < kPhotoWidth; x += 62) {
    canvas.Fill(RoundedBox(x, kFloorTop - 9, x + 40, kFloorTop - 4, 2), Faded(kWhite, 0.85f),
                {x + 20, kFloorTop - 6}, 24);
  }
}

void DrawFloor(Canvas& canvas) {
  for (int y = static_cast<int>(kFloorTop); y < kPhotoHeight; ++y) {
    const float depth = (y - kFloorTop) / (kPhotoHeight - kFloorTop);
    for (int x = 0; x < kPhotoWidth; ++x) {
      // Planks: faint seams that widen towards the viewer, plus a sheen under the lights.
      const float plank = std::fmod(x + (y - kFloorTop) * 0.35f, 9.0f + depth * 9.0f);
      const float seam = plank < 0.9f ? 0.08f : 0.0f;
      // A bell curve around x = 150: 0.25 at its peak on the first floor row, about 0.09 at x =
      // 240, and fading out towards the viewer.
      const float sheen = std::exp(-std::pow((x - 150.0f) / 90.0f, 2.0f)) * (1 - depth) * 0.25f;
      Rgba wood = Mix(Rgb8(196, 132, 72), Rgb8(226, 170, 104), depth);
      wood = Mix(wood, Rgb8(90, 50, 20), seam);
      wood = Mix(wood, Rgb8(255, 236, 200), sheen);
      canvas.Set(x, y, wood);
    }
  }
  // The painted key under the basket and the three-point arc, in perspective.
  canvas.Fill(Polygon({{196, 168}, {300, 168}, {310, 232}, {172, 232}}), Faded(Rgb8(30, 70, 170), 0.75f),
              {240, 200}, 80);
  // The arc's ellipses are centred at y = 168 and reach up to 106, into the stands; this mask
  // keeps only the part from y = 169 down.
  const DistanceField on_floor = Polygon({{0, 169}, {kPhotoWidth, 169}, {kPhotoWidth, kPhotoHeight},
                                          {0, kPhotoHeight}});
  canvas.Fill(Intersect(Subtract(Ellipse({252, 168}, 150, 62), Ellipse({252, 168}, 147.5f, 60)), on_floor),
              Faded(kWhite, 0.9f), {252, 200}, 160);
  canvas.Fill(Capsule({0, 168}, {kPhotoWidth, 168}, 0.9f), Faded(kWhite, 0.9f), {155, 168}, 160);
  canvas.Fill(Subtract(Ellipse({184, 232}, 22, 8), Ellipse({184, 232}, 20, 6.5f)),
              Faded(kWhite, 0.85f), {184, 232}, 26);
}

// Needs the floor painted first, because the post runs down to y = 178, below the floor's first
// row.
void DrawBasket(Canvas& canvas) {
  // Stanchion, arm, backboard, rim and net.
  canvas.Fill(RoundedBox(292, 60, 300, 178, 2), Rgb8(70, 72, 80), {296, 120}, 64);
  canvas.Fill(Capsule({296, 74}, {282, 74}, 2.5f), Rgb8(70, 72, 80), {289, 74}, 12);
  canvas.Fill(RoundedBox(240, 44, 284, 86, 2), Faded(Rgb8(235, 245, 255), 0.8f), {262, 65}, 30);
  canvas.Fill(Subtract(RoundedBox(240, 44, 284, 86, 2), RoundedBox(242, 46, 282, 84, 1)),
              Rgb8(30, 30, 36), {262, 65}, 30);
  canvas.Fill(Subtract(RoundedBox(252, 62, 272, 80, 0.5f), RoundedBox(254, 64, 270, 78, 0.5f)),
              Rgb8(210, 40, 40), {262, 71}, 14);
  // Five strands, evenly spread about x = 262: they run from 249 to 275 at the top, 6.5 pixels
  // apart, and from 253 to 271 at the bottom, 4.5 apart, which narrows the net.
  for (float i = 0; i <= 4; ++i) {
    const float top_x = 249 + i * 6.5f, bottom_x = 253 + i * 4.5f;
    canvas.Fill(Capsule({top_x, 84}, {bottom_x, 101}, 0.5f), Faded(kWhite, 0.9f), {251, 92}, 20);
  }
  canvas.Fill(Capsule({251, 90}, {273, 90}, 0.45f), Faded(kWhite, 0.8f), {262, 90}, 14);
  canvas.Fill(Capsule({252, 96}, {272, 96}, 0.45f), Faded(kWhite, 0.8f), {262, 96}, 14);
  canvas.Fill(Subtract(Ellipse({262, 83.5f}, 14, 3.6f), Ellipse({262, 83.5f}, 11.5f, 2)),
              Rgb8(235, 90, 20), {262, 84}, 16);
}

void DrawBall(Canvas& canvas, Point c, float r) {
  canvas.Fill(Circle(c, r), [c, r](float x, float y) {
    // The factor is 0 at the ball's leftmost point, 0.5 at its centre and 1 at its rightmost;
    // height counts the same way, so the shade runs diagonally.
    return Mix(Rgb8(248, 150, 60), Rgb8(170, 70, 18), ((x - c.x) + (y - c.y)) / (2 * r) + 0.5f);
  }, c, r + 1);
  const DistanceField inside = Circle(c, r);
  canvas.Fill(Intersect(Capsule({c.x - r, c.y + 1}, {c.x + r, c.y - 1}, 0.4f), inside),
              Rgb8(40, 20, 10), c, r + 1);
  canvas.Fill(Intersect(Ring({c.x - r * 1.2f, c.y}, r * 0.95f, 0.8f), inside), Rgb8(40, 20, 10), c,
              r + 1);
}

void AddGrainAndVignette(Canvas& canvas, SeededRandom& random) {
  for (int y = 0; y < kPhotoHeight; ++y) {
    for (int x = 0; x < kPhotoWidth; ++x) {
      const float dx = (x - kPhotoWidth / 2.0f) / kPhotoWidth, dy = (y - kPhotoHeight / 2.0f) / kPhotoHeight;
      // dx and dy are about a half in size at the corners, where dark comes to about 0.225; at the
      // centre it is 0.
      const float dark = 0.45f * (dx * dx + dy * dy);
      // One draw serves all three channels, so the grain changes brightness and not hue.
      const float grain = random.Between(-0.025f, 0.025f);
      Rgba p = canvas.At(x, y);
      p.r = p.r * (1 - dark) + grain;
      p.g = p.g * (1 - dark) + grain;
      p.b = p.b * (1 - dark) + grain;
      canvas.Set(x, y, p);
    }
  }
}

}  // namespace

Canvas DrawArenaPhoto() {
  Canvas canvas(kPhotoWidth, kPhotoHeight);
  SeededRandom random(2011);
  DrawStands(canvas, random);
  DrawFloor(canvas);
  DrawBasket(canvas);

  const Kit home{Rgb8(238, 238, 242), Rgb8(200, 30, 40), Rgb8(132, 84, 54)};
  const Kit home_light{Rgb8(238, 238, 242), Rgb8(200, 30, 40), Rgb8(222, 168, 128)};
  const Kit away{Rgb8(30, 60, 170), Rgb8(250, 200, 40), Rgb8(104, 66, 42)};
  const Kit away_light{Rgb8(30, 60, 170), Rgb8(250, 200, 40), Rgb8(214, 160, 120)};
  const float s = 2.1f;

  // Shadows on the floor under the players; the two in the air cast theirs lower down.
  for (Point shadow : {Point{64, 226}, Point{108, 208}, Point{152, 214}, Point{204, 206}}) {
    // Painted before the figures so that their feet cover it. The gap shows the height of a jump:
    // the shooter's feet are at y = 160 and 162 with the shadow at 214, while the waiting player's
    // are at 224 with the shadow at 226.
    canvas.Fill(Ellipse(shadow, 15, 3), Faded(Rgb8(40, 20, 0), 0.3f), shadow, 18);
  }
  // A player waiting on the left, a teammate cutting in, a defender jumping with both arms
  // up, and the shooter in the air who has just released the ball.
  DrawPlayer(canvas,
             {{64, 140}, {64, 148}, {64, 180}, {48, 192}, {80, 190}, {51, 168}, {78, 168},
              {58, 202}, {70, 202}, {56, 224}, {71, 224}},
             away, s);
  DrawPlayer(canvas,
             {{108, 124}, {109, 132}, {108, 164}, {92, 150}, {127, 160}, {94, 142}, {124, 147},
              {100, 184}, {119, 182}, {94, 205}, {124, 204}},
             home, s);
  DrawPlayer(canvas,
             {{204, 98}, {204, 106}, {204, 138}, {196, 66}, {214, 66}, {194, 84}, {214, 84},
              {199, 157}, {210, 156}, {196, 178}, {212, 177}},
             away_light, s);
  DrawPlayer(canvas,
             {{152, 84}, {152, 92}, {151, 124}, {160, 56}, {168, 60}, {143, 72}, {164, 76},
              {145, 142}, {160, 140}, {142, 162}, {160, 160}},
             home_light, s);

  // The ball on its way from the shooter's hands to the rim, with a faint trail.
  for (int i = 0; i < 7; ++i) {
    // t stops at 6/7, so the trail ends near x = 206, short of the ball drawn next at 218, and its
    // dots strengthen from 0.15 to 0.51 on the way.
    const float t = i / 7.0f;
    const Point trail{168 + t * 44, 52 - 16 * std::sin(t * 2.0f)};
    canvas.Fill(Circle(trail, 1.8f), Faded(kWhite, 0.15f + 0.06f * i), trail, 4);
  }
  DrawBall(canvas, {218, 36}, 6.5f);

  AddGrainAndVignette(canvas, random);
  return canvas;
}

}  // namespace quorvane::media
