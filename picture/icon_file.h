// Icon (.ico) and cursor (.cur) files: a directory of images, each a DIB followed by
// its AND mask. Only the directory and the chosen image's header are read here; the
// Win32 side makes the live icon or cursor from the chosen image's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "bytes/byte_view.h"
#include "picture/decoded_picture.h"

namespace quorvane {

struct IconImageChoice {
  ByteView image;                // the entry's bytes inside the file: a DIB and its mask
  size_t entry_index = 0;        // position in the directory
  int32_t width = 0, height = 0; // from the image's own header (the mask rows excluded)
  uint16_t bits = 0;
  bool cursor = false;
  uint16_t hotspot_x = 0, hotspot_y = 0;  // cursors: from the directory entry
};

// The image shown at natural size: the largest by area, then the deepest, then the first
// in the directory. Entries whose byte range leaves the file, PNG images, images whose
// header cannot be read, images over the picture caps and images too short for their
// colour rows and mask are passed over. Nothing when the directory is damaged or no entry
// is usable. The view borrows `file`.
std::optional<IconImageChoice> ChooseIconImage(ByteView file);

// The bytes CreateIconFromResourceEx takes for a choice: the image, preceded for a cursor
// by its hot spot as two 16-bit words. The caller owns the copy.
std::vector<uint8_t> IconResourceBytes(const IconImageChoice& choice);

// An icon or cursor picture: kind, the chosen image's size and its resource bytes, no
// frames. Nothing when ChooseIconImage finds no usable image.
std::optional<DecodedPicture> DecodeIconOrCursor(ByteView file);

}  // namespace quorvane
