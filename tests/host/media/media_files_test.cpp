// Runs quorvane-media and checks every file it writes: exact size, and format, dimensions
// and depth as real decoders see them (libjpeg, ImageMagick, plus a bounds-checked header
// reader for RIFF, BMP, ICO and CUR), the key-coloured bar corners, the pointers' hot spots,
// and that two runs give the same bytes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Little-endian reads that fail (nullopt) instead of running past the end.
class View {
 public:
  explicit View(const Bytes& bytes) : bytes_(bytes) {}
  // The reads return an optional, and an empty optional compares unequal to every number, so
  // EXPECT_EQ on a field past the end fails without a separate length check.
  std::optional<uint32_t> U8(uint64_t at) const { return Read(at, 1); }
  std::optional<uint32_t> U16(uint64_t at) const { return Read(at, 2); }
  std::optional<uint32_t> U32(uint64_t at) const { return Read(at, 4); }
  // The same four bytes taken as signed, for header fields that may be negative: FF FF FF FF gives
  // -1.
  std::optional<int32_t> I32(uint64_t at) const {
    auto v = Read(at, 4);
    if (!v) return std::nullopt;
    return static_cast<int32_t>(*v);
  }
  std::string Tag(uint64_t at) const {
    // A tag that would cross the end comes back empty, which matches none of the expected tags.
    if (at + 4 > bytes_.size()) return "";
    return std::string(bytes_.begin() + at, bytes_.begin() + at + 4);
  }

 private:
  std::optional<uint32_t> Read(uint64_t at, int width) const {
    if (at + width > bytes_.size()) return std::nullopt;
    uint32_t value = 0;
    // Starts at the highest address because the last byte is the most significant: bytes 34 12
    // give 0x12 first, then 0x1234.
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes_[at + i];
    return value;
  }
  // A reference and not a copy, so the Bytes passed in must outlive the View.
  const Bytes& bytes_;
};

enum class Kind { kJpeg, kBmp, kIcon, kCursor, kWave };

// What one output file must look like. Fields that do not apply to a kind keep their defaults, and
// the builders below fill in the rest.
struct Expected {
  std::string name;
  uint64_t size = 0;
  Kind kind = Kind::kJpeg;
  int width = 0, height = 0, bits = 0;
  int hot_x = -1, hot_y = -1;      // cursors
  // Signed and wider than a COLORREF, so that -1 can mean no key while every 32-bit colour, black
  // included, stays usable.
  int64_t corner_key = -1;         // bars: COLORREF at the top-left pixel
  int channels = 0, rate = 0;      // sounds (bits above is bits per sample)
  // format_chunk is the length of the "fmt " chunk, 16 or 18 bytes here, not a format code.
  uint32_t data_bytes = 0, format_chunk = 0;
  std::string identify;            // ImageMagick's "%m %wx%h %z"; empty for sounds
};

Expected Picture(std::string name, uint64_t size, Kind kind, int w, int h, int bits,
                 std::string identify) {
  Expected e;
  e.name = std::move(name);
  e.size = size;
  e.kind = kind;
  e.width = w;
  e.height = h;
  e.bits = bits;
  e.identify = std::move(identify);
  return e;
}

// Bars have 32 bits per pixel, yet the identify string ends in 8 because %z reports the depth of
// one channel.
Expected Bar(std::string name, int w, int h, uint64_t size, uint32_t key) {
  Expected e = Picture(std::move(name), size, Kind::kBmp, w, h, 32,
                       "BMP3 " + std::to_string(w) + "x" + std::to_string(h) + " 8");
  e.corner_key = key;
  return e;
}

// The total size follows from the layout. At 32 bits it is 22 bytes of directory, 40 of header,
// 4096 of colour and 128 of mask, so 4286. At 1 bit it is 22 + 40 + 8 of palette + 128 + 128, so
// 326.
Expected Pointer(std::string name, uint64_t size, int bits, int hot_x, int hot_y) {
  Expected e = Picture(std::move(name), size, Kind::kCursor, 32, 32, bits,
                       "CUR 32x32 " + std::string(bits == 1 ? "1" : "8"));
  e.hot_x = hot_x;
  e.hot_y = hot_y;
  return e;
}

// Leaves identify empty, which makes CheckFile skip ImageMagick for sounds.
Expected Sound(std::string name, uint64_t size, int channels, int rate, uint32_t data_bytes,
               uint32_t format_chunk) {
  Expected e;
  e.name = std::move(name);
  e.size = size;
  e.kind = Kind::kWave;
  e.channels = channels;
  e.rate = rate;
  e.bits = 16;
  e.data_bytes = data_bytes;
  e.format_chunk = format_chunk;
  return e;
}

// Built on the first call and shared by the fixture's tests. A file the tool gains or loses must
// be changed here too, or WritesExactlyTheListedFiles fails.
const std::vector<Expected>& AllFiles() {
  static const std::vector<Expected> files = {
      Picture("w1_background.jpg", 61131, Kind::kJpeg, 1024, 649, 24, "JPEG 1024x649 8"),
      Picture("i1_icon.ico", 16958, Kind::kIcon, 64, 64, 32, "ICO 64x64 8"),
      Picture("p_photo.bmp", 250762, Kind::kBmp, 310, 269, 24, "BMP3 310x269 8"),
      Bar("b_in.bmp", 204, 40, 32696, 0x000000FF),
      Bar("b_disabled.bmp", 204, 40, 32696, 0x0000FFFF),
      Bar("b_yellow.bmp", 204, 40, 32696, 0x00E03058),
      Bar("b_red.bmp", 204, 40, 32696, 0x00E03058),
      Bar("b_sky.bmp", 204, 40, 32696, 0x00E03058),
      Bar("b_violet.bmp", 204, 40, 32696, 0x00E03058),
      Bar("b_green.bmp", 204, 40, 32696, 0x00E03058),
      Bar("b_pink.bmp", 203, 43, 34972, 0x00E03058),
      Sound("s_over.wav", 5234, 1, 11025, 5187, 18),
      Sound("s_click.wav", 115480, 2, 22050, 115436, 16),
      Pointer("c1_arrow.cur", 4286, 32, 9, 5),
      Pointer("c2_hand.cur", 4286, 32, 12, 4),
      Pointer("c3_ibeam.cur", 4286, 32, 15, 14),
      Pointer("c4_no.cur", 4286, 32, 9, 8),
      Pointer("c5_pointer.cur", 4286, 32, 11, 7),
      Sound("button_click_builtin.wav", 5148, 2, 22050, 5104, 16),
      Pointer("hand_mono.cur", 326, 1, 6, 1),
  };
  return files;
}

// A file that cannot be opened gives an empty vector, so it shows up as a size mismatch in
// CheckFile.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The process id and the label keep parallel test processes and the two runs apart. The directory
// is removed first, so leftovers cannot pass for output, and the tool has to create it. EXPECT is
// used because ASSERT cannot return from a function with a result.
fs::path RunTool(const std::string& label) {
  const fs::path dir = fs::path(::testing::TempDir()) /
                       ("quorvane-media-" + std::to_string(getpid()) + "-" + label);
  fs::remove_all(dir);
  const std::string command = std::string(QUORVANE_MEDIA_TOOL) + " '" + dir.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return dir;
}

// Standard error is merged into the result, so a complaint from the program appears in the failed
// comparison. If the pipe cannot be opened the result is empty, which also fails.
std::string Identify(const fs::path& path) {
  const std::string command =
      std::string(QUORVANE_IDENTIFY) + " -format '%m %wx%h %z\\n' '" + path.string() + "' 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

// --- JPEG: segment walk up to the scan, then a full libjpeg decode. ---

struct JpegTrap {
  // Must stay the first member: JpegJump casts the jpeg_error_mgr pointer it gets from libjpeg
  // back to a JpegTrap pointer.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg's own error_exit ends the process, and a replacement must not return to the library. The
// jump makes setjmp in DecodeJpeg return 1.
void JpegJump(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegTrap*>(info->err)->jump, 1); }

// The defaults are failing values, so a decode that is abandoned early cannot satisfy CheckJpeg.
struct JpegFacts {
  bool decoded = false;
  int width = 0, height = 0, components = 0;
  bool progressive = true;
  long warnings = -1;
};

JpegFacts DecodeJpeg(const Bytes& bytes) {
  JpegFacts facts;
  jpeg_decompress_struct info{};
  JpegTrap trap{};
  // Constructed before setjmp, because a longjmp past the destructor of a later vector would be
  // undefined behaviour. It holds 6144 bytes, twice a row of 1024 RGB pixels.
  std::vector<JSAMPLE> row(1024 * 3 * 2);
  // jpeg_std_error fills in the whole manager, so the custom error_exit has to be set after it.
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = JpegJump;
  // Returns 0 on the direct call and 1 when a libjpeg error jumps back, which then frees the
  // decoder and reports failure.
  if (setjmp(trap.jump)) {
    jpeg_destroy_decompress(&info);
    facts.decoded = false;
    return facts;
  }
  jpeg_create_decompress(&info);
  // libjpeg reads straight from this buffer without copying, so bytes has to stay alive until the
  // decoder is destroyed.
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  jpeg_start_decompress(&info);
  // A row wider than the buffer would be written past its end. Such a picture is left unread, and
  // decoded stays false.
  if (info.output_width * info.output_components <= row.size()) {
    JSAMPROW rows[1] = {row.data()};
    while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, rows, 1);
    jpeg_finish_decompress(&info);
    facts.decoded = true;
  }
  facts.width = static_cast<int>(info.image_width);
  facts.height = static_cast<int>(info.image_height);
  facts.components = info.num_components;
  facts.progressive = info.progressive_mode;
  // libjpeg repairs some damaged data and merely counts a warning, so a finished decode alone does
  // not prove the stream is intact.
  facts.warnings = trap.manager.num_warnings;
  jpeg_destroy_decompress(&info);
  return facts;
}

// The frame marker (SOF0 = 0xC0 for baseline) found before the scan; 0 when none.
uint32_t JpegFrameMarker(const Bytes& bytes) {
  const View view(bytes);
  // Starts behind the two-byte start-of-image marker, which has no length field.
  uint64_t at = 2;
  while (true) {
    auto ff = view.U8(at), marker = view.U8(at + 1), hi = view.U8(at + 2), lo = view.U8(at + 3);
    if (!ff || !marker || !hi || !lo || *ff != 0xFF) return 0;
    // C4, C8 and CC lie inside the range of frame markers but stand for Huffman tables, a reserved
    // code and arithmetic conditioning.
    if (*marker >= 0xC0 && *marker <= 0xCF && *marker != 0xC4 && *marker != 0xC8 &&
        *marker != 0xCC) {
      return *marker;
    }
    // Behind the start-of-scan header comes entropy-coded data, which cannot be walked by segment
    // lengths.
    if (*marker == 0xDA) return 0;
    // The length is big-endian and counts its own two bytes but not the marker: 00 10 at offset 2
    // leads to 2 + 2 + 16 = 20. Each step moves forward by at least 2, so the walk ends.
    at += 2 + ((*hi << 8) | *lo);
  }
}

void CheckJpeg(const Expected& e, const Bytes& bytes) {
  // The checks of the last two bytes index from the end, so a shorter file has to stop here.
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xD8);
  EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
  EXPECT_EQ(bytes[bytes.size() - 1], 0xD9);
  EXPECT_EQ(JpegFrameMarker(bytes), 0xC0u) << "not a baseline frame";
  const JpegFacts facts = DecodeJpeg(bytes);
  EXPECT_TRUE(facts.decoded);
  EXPECT_EQ(facts.warnings, 0);
  EXPECT_EQ(facts.width, e.width);
  EXPECT_EQ(facts.height, e.height);
  EXPECT_EQ(facts.components, 3);
  EXPECT_FALSE(facts.progressive);
}

// --- BMP ---

void CheckBmp(const Expected& e, const Bytes& bytes) {
  const View v(bytes);
  EXPECT_EQ(v.Tag(0).substr(0, 2), "BM");
  EXPECT_EQ(v.U32(2), bytes.size());
  // 14 bytes of file header and 40 of info header, with no colour table between them and the
  // pixels.
  EXPECT_EQ(v.U32(10), 54u);
  EXPECT_EQ(v.U32(14), 40u);
  EXPECT_EQ(v.I32(18), e.width);
  EXPECT_EQ(v.I32(22), e.height);  // bottom-up
  EXPECT_EQ(v.U16(26), 1u);
  EXPECT_EQ(v.U16(28), static_cast<uint32_t>(e.bits));
  EXPECT_EQ(v.U32(30), 0u);  // BI_RGB
  // Rows are padded to four bytes: 310 pixels at 24 bits take 930 bytes and are stored as 932.
  const uint64_t stride = (static_cast<uint64_t>(e.width) * e.bits / 8 + 3) & ~3ull;
  // Not an equality, because the bars carry two bytes more than their rows need: 54 + 816 * 40 =
  // 32694 of 32696. It also keeps the unchecked reads below inside the file.
  ASSERT_LE(54 + stride * e.height, bytes.size());
  if (e.corner_key < 0) return;
  // Top-left pixel is the first pixel of the last stored row; the centre is bar colour.
  auto colour_ref = [&](int x, int y) -> uint32_t {
    // y counts from the top while rows are stored from the bottom, so y = 0 is the last row. The
    // factor 4 holds because files with a corner key have 32 bits per pixel.
    const uint64_t at = 54 + stride * (e.height - 1 - y) + x * 4ull;
    // Pixels are stored blue, green, red, while a COLORREF has red in its low byte: E0 30 58
    // becomes 0x00E03058. The fourth byte is ignored.
    return *v.U8(at + 2) | (*v.U8(at + 1) << 8) | (*v.U8(at) << 16);
  };
  const uint32_t key = static_cast<uint32_t>(e.corner_key);
  for (auto [x, y] : {std::pair{0, 0}, {e.width - 1, 0}, {0, e.height - 1}, {e.width - 1, e.height - 1}}) {
    EXPECT_EQ(colour_ref(x, y), key) << "corner " << x << "," << y;
  }
  EXPECT_NE(colour_ref(e.width / 2, e.height / 2), key);
  EXPECT_NE(colour_ref(e.width / 2, 1), key) << "the bar reaches the top edge";
}

// --- ICO / CUR ---

void CheckIconOrCursor(const Expected& e, const Bytes& bytes) {
  const View v(bytes);
  const bool cursor = e.kind == Kind::kCursor;
  EXPECT_EQ(v.U16(0), 0u);
  EXPECT_EQ(v.U16(2), cursor ? 2u : 1u);
  // The fixed offsets below belong to the first directory entry, so the file must hold a single
  // image.
  ASSERT_EQ(v.U16(4), 1u);
  EXPECT_EQ(v.U8(6), static_cast<uint32_t>(e.width));
  EXPECT_EQ(v.U8(7), static_cast<uint32_t>(e.height));
  // In a cursor's directory entry these two words are the hot spot. An icon keeps its planes and
  // bit count there.
  if (cursor) {
    EXPECT_EQ(v.U16(10), static_cast<uint32_t>(e.hot_x));
    EXPECT_EQ(v.U16(12), static_cast<uint32_t>(e.hot_y));
  }
  const auto image_bytes = v.U32(14), offset = v.U32(18);
  ASSERT_TRUE(image_bytes && offset);
  EXPECT_EQ(uint64_t{*offset} + *image_bytes, bytes.size());
  EXPECT_EQ(v.U32(*offset), 40u);
  EXPECT_EQ(v.I32(*offset + 4), e.width);
  EXPECT_EQ(v.I32(*offset + 8), e.height * 2);  // colour rows and mask rows
  EXPECT_EQ(v.U16(*offset + 14), static_cast<uint32_t>(e.bits));

  const uint64_t palette = e.bits == 1 ? 8 : 0;
  // At 32 bits a pixel takes four bytes. At 1 bit a row is rounded up to whole 32-bit words, as
  // the mask rows are: 32 pixels take 4 bytes and 64 take 8.
  const uint64_t colour_stride = e.bits == 32 ? e.width * 4ull : ((e.width + 31) / 32) * 4ull;
  const uint64_t mask_stride = ((e.width + 31) / 32) * 4ull;
  const uint64_t colour_at = *offset + 40 + palette;
  const uint64_t mask_at = colour_at + colour_stride * e.height;
  // The image must fill the file to its last byte. This also bounds the two hot spot reads below.
  ASSERT_EQ(mask_at + mask_stride * e.height, bytes.size());
  if (!cursor) return;
  // The hot spot lies on the drawn pointer: opaque in the alpha channel, or a pixel the
  // AND mask does not clear.
  const uint64_t row = e.height - 1 - e.hot_y;
  if (e.bits == 32) {
    // The alpha is the fourth byte of the pixel. Hot spot 9,5 of c1_arrow.cur is byte 9 * 4 + 3 =
    // 39 of stored row 26.
    EXPECT_GT(*v.U8(colour_at + row * colour_stride + e.hot_x * 4ull + 3), 128u);
  } else {
    const uint32_t mask_byte = *v.U8(mask_at + row * mask_stride + e.hot_x / 8);
    // The leftmost pixel is the high bit, so column 6 is bit 0x02 of byte 0. A set AND-mask bit
    // would let the screen through.
    EXPECT_EQ(mask_byte & (0x80u >> (e.hot_x % 8)), 0u);
  }
}

// --- RIFF WAVE ---

void CheckWave(const Expected& e, const Bytes& bytes) {
  const View v(bytes);
  EXPECT_EQ(v.Tag(0), "RIFF");
  // The RIFF size leaves out the tag and the size field themselves.
  EXPECT_EQ(v.U32(4), bytes.size() - 8);
  EXPECT_EQ(v.Tag(8), "WAVE");
  bool seen_format = false, seen_data = false;
  uint64_t at = 12;
  while (at < bytes.size()) {
    const std::string tag = v.Tag(at);
    const auto size = v.U32(at + 4);
    ASSERT_TRUE(size) << "chunk header cut off at " << at;
    // Keeps the sample reads below within the file.
    ASSERT_LE(at + 8 + *size, bytes.size()) << tag << " runs past the end";
    if (tag == "fmt ") {
      seen_format = true;
      EXPECT_EQ(*size, e.format_chunk);
      EXPECT_EQ(v.U16(at + 8), 1u);  // PCM
      EXPECT_EQ(v.U16(at + 10), static_cast<uint32_t>(e.channels));
      EXPECT_EQ(v.U32(at + 12), static_cast<uint32_t>(e.rate));
      // Bytes per second: 22050 * 2 * 16 / 8 = 88200 for the stereo sounds.
      EXPECT_EQ(v.U32(at + 16), static_cast<uint32_t>(e.rate * e.channels * e.bits / 8));
      EXPECT_EQ(v.U16(at + 20), static_cast<uint32_t>(e.channels * e.bits / 8));
      EXPECT_EQ(v.U16(at + 22), static_cast<uint32_t>(e.bits));
      if (*size == 18) {
        EXPECT_EQ(v.U16(at + 24), 0u);  // cbSize
      }
    } else if (tag == "data") {
      seen_data = true;
      EXPECT_EQ(*size, e.data_bytes);
      // Not silence: some sample in the first quarter is loud.
      uint32_t loudest = 0;
      for (uint64_t i = 0; i + 1 < *size / 4; i += 2) {
        // The cast restores the sign before the magnitude is taken: 0xC000 is -16384 and counts as
        // 16384.
        const auto s = static_cast<int16_t>(*v.U16(at + 8 + i));
        loudest = std::max<uint32_t>(loudest, static_cast<uint32_t>(std::abs(s)));
      }
      EXPECT_GT(loudest, 8000u);
    }
    at += 8 + *size + (*size & 1);  // RIFF pads odd chunks
  }
  // A missing pad byte after an odd chunk would leave the position one past the end. For
  // s_over.wav, 38 + 8 + 5187 + 1 = 5234.
  EXPECT_EQ(at, bytes.size());
  EXPECT_TRUE(seen_format && seen_data);
}

// The tool runs twice for the whole suite, not once per test, so the tests share both directories
// and must leave them unchanged.
class MediaFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    first_run_ = new fs::path(RunTool("first"));
    second_run_ = new fs::path(RunTool("second"));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*first_run_);
    fs::remove_all(*second_run_);
    delete first_run_;
    delete second_run_;
  }
  static fs::path* first_run_;
  static fs::path* second_run_;
};

fs::path* MediaFiles::first_run_ = nullptr;
fs::path* MediaFiles::second_run_ = nullptr;

// Every check of one file; a failed ASSERT ends only this file's checks.
void CheckFile(const fs::path& dir, const Expected& e) {
  const fs::path path = dir / e.name;
  const Bytes bytes = ReadFile(path);
  // Comes first, so a missing or truncated file stops here before a format check reads it.
  ASSERT_EQ(bytes.size(), e.size);
  switch (e.kind) {
    case Kind::kJpeg: CheckJpeg(e, bytes); break;
    case Kind::kBmp: CheckBmp(e, bytes); break;
    case Kind::kIcon:
    case Kind::kCursor: CheckIconOrCursor(e, bytes); break;
    case Kind::kWave: CheckWave(e, bytes); break;
  }
  if (!e.identify.empty()) {
    EXPECT_EQ(Identify(path), e.identify);
  }
}

TEST_F(MediaFiles, EveryFileHasItsFormatSizeAndShape) {
  for (const Expected& e : AllFiles()) {
    // Adds the file name to each failure reported from inside the helpers.
    SCOPED_TRACE(e.name);
    CheckFile(*first_run_, e);
  }
}

TEST_F(MediaFiles, WritesExactlyTheListedFiles) {
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(*first_run_)) {
    written.push_back(entry.path().filename().string());
  }
  std::vector<std::string> listed;
  for (const Expected& e : AllFiles()) listed.push_back(e.name);
  // Directory iteration has no defined order, so both lists are sorted before they are compared.
  std::sort(written.begin(), written.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(written, listed);
}

TEST_F(MediaFiles, TwoRunsWriteIdenticalBytes) {
  for (const Expected& e : AllFiles()) {
    // Comparing inside EXPECT_TRUE keeps a failure to the file name instead of printing file
    // contents.
    EXPECT_TRUE(ReadFile(*first_run_ / e.name) == ReadFile(*second_run_ / e.name)) << e.name;
  }
}

TEST(MediaTool, FailsWithoutAnOutputDirectory) {
  // The macro has to expand to a string literal, since the redirection is joined to it by literal
  // concatenation.
  EXPECT_NE(std::system(QUORVANE_MEDIA_TOOL " 2>/dev/null"), 0);
}

}  // namespace
