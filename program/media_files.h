// The complete bytes of every picture, icon, pointer and sound the tool's windows
// carry, as produced by the media tool (one file each).
#pragma once

#include <cstdint>
#include <vector>

namespace quorvane {

struct MediaFiles {
  std::vector<uint8_t> w1_background;  // JPEG 1024 x 649
  std::vector<uint8_t> i1_icon;        // icon 64 x 64
  std::vector<uint8_t> p_photo;        // BMP 310 x 269
  std::vector<uint8_t> b_in, b_disabled, b_yellow, b_red, b_sky, b_violet, b_green, b_pink;  // button bars
  std::vector<uint8_t> s_over, s_click;  // WAVE
  std::vector<uint8_t> c1_arrow, c2_hand, c3_ibeam, c4_no, c5_pointer;  // cursors 32 x 32
};

}  // namespace quorvane
