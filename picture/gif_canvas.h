// Composes the images of a GIF into whole frames: each image is drawn over what the
// previous one left (after its disposal), so every frame can be shown on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/decoded_picture.h"

namespace quorvane {

// From the graphic control extension that precedes an image.
struct GifGraphicControl {
  int disposal = 0;           // 2: back to the background, 3: back to the previous state; others keep
  int transparent_index = -1; // -1: none
  int32_t delay_ms = 0;
};

// Where an image lies on the logical screen; it may reach past the screen's edges.
struct GifImagePlacement {
  uint32_t left = 0, top = 0, width = 0, height = 0;
  bool interlaced = false;
};

class GifCanvas {
 public:
  // A screen of width x height (the caller has checked the pixel budget), cleared to
  // `background`.
  GifCanvas(uint32_t width, uint32_t height, Pixel background);

  // Undoes what the previous image asked for, draws the first `count` colour indices of an
  // image (in stored order, so a partly decoded image draws its first rows) and records
  // the frame. Indices equal to the transparent one or past the palette leave the screen
  // as it was. Returns false, recording nothing, once the frames would exceed
  // kMaxPicturePixels.
  bool AddFrame(const GifImagePlacement& placement, const uint16_t* indices, size_t count,
                const std::vector<Pixel>& palette, const GifGraphicControl& control);

  uint32_t width() const { return width_; }
  uint32_t height() const { return height_; }
  // The recorded frames; the canvas keeps nothing afterwards.
  std::vector<PictureFrame> TakeFrames() { return std::move(frames_); }

 private:
  void Dispose();

  uint32_t width_, height_;
  Pixel background_;
  std::vector<Pixel> screen_;
  std::vector<Pixel> before_last_;  // the screen before the last image, for disposal 3
  GifImagePlacement last_{};
  int last_disposal_ = 0;
  std::vector<PictureFrame> frames_;
  uint64_t pixels_ = 0;
};

// The screen row of the n-th stored row of an interlaced image `height` rows high
// (passes: every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1).
uint32_t InterlacedRow(uint32_t n, uint32_t height);

}  // namespace quorvane
