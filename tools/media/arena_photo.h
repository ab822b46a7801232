#pragma once
// The photograph shown in both windows' picture boxes.

#include "tools/media/canvas.h"

namespace quorvane::media {

constexpr int kPhotoWidth = 310;
constexpr int kPhotoHeight = 269;

// Photograph-like arena scene: crowd and lights above, a wooden court, a basket on the
// right and players jumping to shoot at it; opaque.
Canvas DrawArenaPhoto();

}  // namespace quorvane::media
