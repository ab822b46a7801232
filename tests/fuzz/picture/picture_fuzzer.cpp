// libFuzzer entry: the picture decoder over any bytes (JPEG, BMP, icon and cursor
// directories, GIF, PCX), the icon directory choice and the fitting rule. Traps when a
// result breaks its contract; the sanitizers catch every read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "picture/fit_inside.h"
#include "picture/icon_file.h"
#include "picture/picture_decoder.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckPicture(quorvane::ByteView bytes) {
  using namespace quorvane;
  const std::optional<DecodedPicture> picture = DecodePicture(bytes);
  if (!picture) return;
  Require(picture->kind == DetectPictureKind(bytes) && picture->kind != PictureKind::kNone);
  Require(FrameFitsBudget(picture->width, picture->height));
  if (picture->kind == PictureKind::kIcon || picture->kind == PictureKind::kCursor) {
    Require(picture->frames.empty() && !picture->icon_resource.empty());
    return;
  }
  Require(!picture->frames.empty() && picture->icon_resource.empty());
  uint64_t total = 0;
  for (const PictureFrame& frame : picture->frames) {
    Require(frame.pixels.size() == static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height));
    total += frame.pixels.size();
  }
  Require(total <= kMaxPicturePixels);
}

void CheckIconChoice(quorvane::ByteView bytes) {
  using namespace quorvane;
  const std::optional<IconImageChoice> choice = ChooseIconImage(bytes);
  if (!choice) return;
  Require(choice->image.data >= bytes.data && choice->image.data + choice->image.size <= bytes.data + bytes.size);
  Require(choice->width > 0 && choice->height > 0);
  Require(IconResourceBytes(*choice).size() == choice->image.size + (choice->cursor ? 4 : 0));
}

// The first 16 bytes as client and picture sizes.
void CheckFit(quorvane::ByteView bytes) {
  if (bytes.size < 16) return;
  int32_t v[4];
  std::memcpy(v, bytes.data, sizeof v);
  const quorvane::PictureRect r = quorvane::FitInside(v[0], v[1], v[2], v[3]);
  if (v[2] <= 0 || v[3] <= 0) return;
  Require(r.left >= 0 && r.top >= 0 && r.width >= 0 && r.height >= 0 && r.width <= v[2] && r.height <= v[3]);
  Require(int64_t{r.left} * 2 + r.width <= (v[0] > 0 ? v[0] : 0));
  Require(int64_t{r.top} * 2 + r.height <= (v[1] > 0 ? v[1] : 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const quorvane::ByteView bytes(data, size);
  CheckPicture(bytes);
  CheckIconChoice(bytes);
  CheckFit(bytes);
  return 0;
}
