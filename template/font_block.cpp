/*
 * Converts a font between its struct and its fixed stored bytes. Encoding and decoding visit the
 * fields in the same order, which must stay in step: five int32 values, eight single bytes and 32
 * face bytes, 20 + 8 + 32 = 60.
 */
#include "template/font_block.h"

#include <cstring>

#include "bytes/byte_reader.h"
#include "bytes/byte_writer.h"

namespace quorvane {

std::string FontBlock::Face() const {
  const void* zero = std::memchr(FaceName.data(), 0, FaceName.size());
  // A face that fills all 32 bytes has no zero, so the length falls back to the array size.
  const size_t n = zero ? static_cast<size_t>(static_cast<const char*>(zero) - FaceName.data()) : FaceName.size();
  return std::string(FaceName.data(), n);
}

std::vector<uint8_t> EncodeFontBlock(const FontBlock& f) {
  ByteWriter out;
  out.WriteInt32(f.Height);
  out.WriteInt32(f.Width);
  out.WriteInt32(f.Escapement);
  out.WriteInt32(f.Orientation);
  out.WriteInt32(f.Weight);
  for (uint8_t b : {f.Italic, f.Underline, f.StrikeOut, f.CharSet, f.OutPrecision, f.ClipPrecision, f.Quality,
                    f.PitchAndFamily})
    out.WriteUInt8(b);
  for (char c : f.FaceName) out.WriteUInt8(static_cast<uint8_t>(c));
  return out.Take();
}

bool DecodeFontBlock(ByteView bytes, FontBlock& out) {
  if (bytes.size != kFontBlockSize) return false;
  // Decoding goes into a local so that a failure leaves the caller's font as it was.
  FontBlock f;
  ByteReader in(bytes);
  // Exactly 60 bytes are there, so none of these reads can fail.
  bool ok = in.ReadInt32(f.Height).ok() && in.ReadInt32(f.Width).ok() && in.ReadInt32(f.Escapement).ok() &&
            in.ReadInt32(f.Orientation).ok() && in.ReadInt32(f.Weight).ok();
  for (uint8_t* b : {&f.Italic, &f.Underline, &f.StrikeOut, &f.CharSet, &f.OutPrecision, &f.ClipPrecision,
                     &f.Quality, &f.PitchAndFamily})
    ok = ok && in.ReadUInt8(*b).ok();
  // Bytes after the first zero are kept too, so re-encoding gives back the same block.
  for (char& c : f.FaceName) {
    uint8_t b = 0;
    ok = ok && in.ReadUInt8(b).ok();
    c = static_cast<char>(b);
  }
  if (ok) out = f;
  return ok;
}

}  // namespace quorvane
