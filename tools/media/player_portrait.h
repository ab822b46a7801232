#pragma once
// The windows' icon picture.

#include "tools/media/canvas.h"

namespace quorvane::media {

constexpr int kPortraitSize = 64;

// Head-and-shoulders portrait of a basketball player in a round badge, holding a ball;
// transparent outside the badge.
Canvas DrawPlayerPortrait();

}  // namespace quorvane::media
