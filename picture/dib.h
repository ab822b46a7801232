// Device-independent bitmaps as BMP files and icon images carry them: the info
// header (BITMAPINFOHEADER, the longer V4/V5 forms or OS/2 2.x's 64 bytes), bit-field
// masks, colour table and the rows of pixels. Shared by the BMP and the icon decoder.
#pragma once

#include <cstdint>
#include <vector>

#include "bytes/byte_reader.h"
#include "picture/decoded_picture.h"

namespace quorvane {

// The OS/2 2.x info header: the 40 bytes of BITMAPINFOHEADER, then 24 of its own that
// change nothing for uncompressed pixels. Its colour table has 4-byte entries too.
constexpr uint32_t kOs2InfoHeaderSize = 64;

// Where each colour channel sits in a 16- or 32-bit pixel.
struct ChannelMask {
  uint32_t mask = 0;
  int shift = 0;     // position of the mask's lowest bit
  uint32_t max = 0;  // mask >> shift: the channel's full value
};

struct DibHeader {
  uint32_t header_size = 0;
  int32_t width = 0;
  int32_t height = 0;     // as stored: negative means rows top to bottom
  uint16_t bits = 0;      // 1, 4, 8, 16, 24 or 32
  uint32_t compression = 0;
  ChannelMask red, green, blue;  // 16 and 32 bits
  std::vector<Pixel> palette;    // 1, 4 and 8 bits: at most 2^bits entries

  uint32_t Rows() const { return height < 0 ? 0u - static_cast<uint32_t>(height) : static_cast<uint32_t>(height); }
  bool TopDown() const { return height < 0; }
};

// Reads the info header, masks and colour table at the reader's position and leaves the
// reader just after the colour table. Run-length compression, any compression in an
// OS/2 header and unknown depths fail (kMalformed), as do a zero width, a zero height
// and INT32_MIN as height.
ReadStatus ReadDibHeader(ByteReader& in, DibHeader& out);

// Bytes in one row of `bits`-bit pixels: rows are padded to 4 bytes. Exact in 64 bits
// for any 32-bit width.
uint64_t DibRowBytes(uint32_t width, uint32_t bits);

// Converts `rows` rows of pixel data (stored bottom-up unless `top_down`) into `out`,
// top-down, opaque. Fails with kTruncated when `data` is shorter than the rows need and
// with kBadCount when the picture is over kMaxPicturePixels; `out` is then unchanged.
ReadStatus DecodeDibRows(const DibHeader& header, ByteView data, uint32_t rows, bool top_down,
                         std::vector<Pixel>& out);

}  // namespace quorvane
