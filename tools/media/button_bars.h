#pragma once
// The image buttons' state pictures: glossy rounded bars on a key colour.

#include <cstdint>

#include "tools/media/canvas.h"

namespace quorvane::media {

constexpr int kBarWidth = 204;
constexpr int kBarHeight = 40;
constexpr int kPinkBarWidth = 203;
constexpr int kPinkBarHeight = 43;

// Key colours (COLORREF 0x00BBGGRR) that the buttons make see-through.
constexpr uint32_t kKeyOut = 0x00E03058;       // every "out" picture
constexpr uint32_t kKeyIn = 0x000000FF;        // the "in" picture: red
constexpr uint32_t kKeyDisabled = 0x0000FFFF;  // the "disabled" picture: yellow

enum class BarLook { kPressedBlue, kDisabled, kYellow, kRed, kSky, kViolet, kGreen, kPink };

// Glossy bar of the given size; the pixels outside its rounded corners hold exactly `key`
// so the button's colour keying cuts the corners away.
Canvas DrawButtonBar(BarLook look, int width, int height, uint32_t key);

}  // namespace quorvane::media
