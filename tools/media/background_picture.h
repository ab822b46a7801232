#pragma once
// The windows' background picture.

#include "tools/media/canvas.h"

namespace quorvane::media {

constexpr int kBackgroundWidth = 1024;
constexpr int kBackgroundHeight = 649;

// Soft violet-pink to orange to pale-yellow gradient with translucent bubbles, glowing rings,
// sparkles and dotted wavy lines; opaque.
Canvas DrawBackgroundPicture();

}  // namespace quorvane::media
