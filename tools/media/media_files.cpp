/*
 * Draws or synthesises each asset, hands the result straight to the encoder for its format and
 * collects file names and encoded bytes in one list. Nothing here touches the disk: the caller
 * writes the entries and treats empty bytes as a failed encoding, so an encoder's empty result is
 * passed on unchecked.
 */
#include "tools/media/media_files.h"

#include "tools/media/arena_photo.h"
#include "tools/media/background_picture.h"
#include "tools/media/bmp_writer.h"
#include "tools/media/button_bars.h"
#include "tools/media/icon_writer.h"
#include "tools/media/jpeg_writer.h"
#include "tools/media/player_portrait.h"
#include "tools/media/pointers.h"
#include "tools/media/sounds.h"

namespace quorvane::media {

namespace {

// WriteJpegOfExactSize lowers the quality from 100 towards 30 until the picture fits in this size,
// then pads with comment segments. A more detailed background therefore costs quality, and one
// that does not fit even at 30 gives empty bytes.
constexpr size_t kBackgroundFileSize = 61131;
// The button bitmaps end with two zero bytes after the pixels, counted by bfSize.
constexpr size_t kBarTrailingBytes = 2;

// Fits only bars of the common kBarWidth x kBarHeight size; the pink bar has its own dimensions
// and so calls WriteBmp32 directly, with the same trailing bytes.
std::vector<uint8_t> Bar(BarLook look, uint32_t key) {
  return WriteBmp32(DrawButtonBar(look, kBarWidth, kBarHeight, key), kBarTrailingBytes);
}

std::vector<uint8_t> Pointer(const Canvas& canvas, HotSpot hot) {
  return WriteCursor32(canvas, hot.x, hot.y);
}

}  // namespace

std::vector<MediaFile> RenderMediaFiles() {
  return {
      {"w1_background.jpg", WriteJpegOfExactSize(DrawBackgroundPicture(), kBackgroundFileSize)},
      {"i1_icon.ico", WriteIcon32(DrawPlayerPortrait())},
      {"p_photo.bmp", WriteBmp24(DrawArenaPhoto())},
      {"b_in.bmp", Bar(BarLook::kPressedBlue, kKeyIn)},
      {"b_disabled.bmp", Bar(BarLook::kDisabled, kKeyDisabled)},
      {"b_yellow.bmp", Bar(BarLook::kYellow, kKeyOut)},
      {"b_red.bmp", Bar(BarLook::kRed, kKeyOut)},
      {"b_sky.bmp", Bar(BarLook::kSky, kKeyOut)},
      {"b_violet.bmp", Bar(BarLook::kViolet, kKeyOut)},
      {"b_green.bmp", Bar(BarLook::kGreen, kKeyOut)},
      {"b_pink.bmp",
       WriteBmp32(DrawButtonBar(BarLook::kPink, kPinkBarWidth, kPinkBarHeight, kKeyOut),
                  kBarTrailingBytes)},
      {"s_over.wav", MakeOverSound()},
      {"s_click.wav", MakeClickSound()},
      {"c1_arrow.cur", Pointer(DrawArrowPointer(), kArrowHotSpot)},
      {"c2_hand.cur", Pointer(DrawHandPointer(), kHandHotSpot)},
      {"c3_ibeam.cur", Pointer(DrawIBeamPointer(), kIBeamHotSpot)},
      {"c4_no.cur", Pointer(DrawNoPointer(), kNoHotSpot)},
      {"c5_pointer.cur", Pointer(DrawTrianglePointer(), kTriangleHotSpot)},
      {"button_click_builtin.wav", MakeBuiltinClickSound()},
      {"hand_mono.cur", WriteMonochromeCursor(DrawMonochromeHand(), kPointerSize,
                                              kMonochromeHandHotSpot.x, kMonochromeHandHotSpot.y)},
  };
}

}  // namespace quorvane::media
