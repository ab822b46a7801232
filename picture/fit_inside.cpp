#include "picture/fit_inside.h"

#include <algorithm>

namespace quorvane {

PictureRect FitInside(int32_t client_width, int32_t client_height, int32_t picture_width, int32_t picture_height) {
  const int32_t W = std::max(client_width, 0), H = std::max(client_height, 0);
  const int32_t w = picture_width, h = picture_height;
  if (w <= 0 || h <= 0) return {};
  int32_t fitted_w = w, fitted_h = h;
  if (w > W || h > H) {
    // Kept in floating point on purpose: a side meant to come out exactly W or H can land
    // just below it and lose a pixel (570 * (336 / 570.0) is 335.99999999999994), and that
    // pixel of border is part of how a fitted picture looks.
    const double s = std::min(static_cast<double>(W) / w, static_cast<double>(H) / h);
    fitted_w = static_cast<int32_t>(w * s);
    fitted_h = static_cast<int32_t>(h * s);
  }
  return {(W - fitted_w) / 2, (H - fitted_h) / 2, fitted_w, fitted_h};
}

}  // namespace quorvane
