// The player file: the bytes of a saved player pinned against a hand-written file, a round
// trip of awkward values and names, every refusal with its message, and the names and file
// name made from the game's UTF-16 names.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "players/player_file.h"
#include "players/player_file_messages.h"
#include "players/player_file_name.h"
#include "text/utf8.h"

namespace quorvane::players {
namespace {

// UTF-8 spelled as bytes: narrow literals of the project are GBK.
#define MING "\xE6\x98\x8E"
// The three macros are string literals, so they join with neighbouring literals at compile time,
// as in MING " " YAO.
#define ER "\xE4\xBA\x8C"
#define YAO "\xE5\xA7\x9A"

std::string SampleFile() {
  // Binary mode keeps line ends as stored. A text-mode read on Windows would turn CR LF into LF
  // and hide a difference the byte comparison has to catch.
  std::ifstream in(QUORVANE_PLAYER_FILE_SAMPLE, std::ios::binary);
  // The stream buffer iterators take raw bytes, white space included. If the file can't be opened
  // the result is an empty string, not an error, so the first test checks for that before it
  // compares.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The record tests/host/players/data/player_file_sample.qvp holds.
PlayerFileRecord SampleRecord() {
  PlayerFileRecord record;
  record.values[0] = 86507520;
  record.values[1] = 86507720;
  record.values[2] = -1;
  record.values[3] = std::numeric_limits<std::int32_t>::max();
  record.values[4] = std::numeric_limits<std::int32_t>::min();
  // Element 151 is the last of the 152. Its value equals the record size in bytes, 152 * 4 = 608,
  // so the number stands twice in the sample text.
  record.values[151] = 608;
  record.name_a = "Yao";
  // Quotes, a backslash and multi-byte characters in one name make the encoder escape some
  // characters and pass others through.
  record.name_b = MING " \"Big\" \\ " ER;
  return record;
}

// `text` with its first `from` replaced by `to` (which must be there).
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // EXPECT is used because ASSERT can't return from a function that gives back a value. The text
  // then comes back unchanged, but the test has already failed, so a changed sample can't turn a
  // refusal case into a plain read of the sample unnoticed.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(PlayerFile, ASavedPlayerIsByteForByteTheHandWrittenSampleAndReadsBackAsTheSameRecord) {
  const std::string sample = SampleFile();
  ASSERT_FALSE(sample.empty()) << QUORVANE_PLAYER_FILE_SAMPLE;
  // The encoder returns an optional. An empty one compares unequal to the sample, so a refusal to
  // encode fails here too.
  EXPECT_EQ(EncodePlayerFile(SampleRecord()), sample);
  const PlayerFileReading reading = DecodePlayerFile(sample);
  ASSERT_TRUE(reading.record);
  EXPECT_EQ(*reading.record, SampleRecord());
}

TEST(PlayerFile, ARoundTripKeepsEveryValueAndBothNamesExactly) {
  PlayerFileRecord record;
  // Multiplying by an odd constant modulo 2^32 never maps two indexes to one value. Element 0
  // becomes 0x9E3779B9, which is negative as a signed number, and element 1 wraps to 0x3C6EF372,
  // which is positive.
  for (std::size_t k = 0; k < record.values.size(); ++k) {
    // Every element different, both signs, the range's ends and the bit patterns of -1 and 0x80000000.
    record.values[k] = static_cast<std::int32_t>(0x9E3779B9u * static_cast<std::uint32_t>(k + 1));
  }
  // These four replace computed products, so the edge values are in the record whatever the
  // multiplication gives.
  record.values[7] = std::numeric_limits<std::int32_t>::min();
  record.values[8] = std::numeric_limits<std::int32_t>::max();
  record.values[9] = -1;
  record.values[10] = 0;
  // The byte order mark is a literal of its own because a hex escape runs on as long as hex digits
  // follow, and the "a" of "after" is one.
  const std::pair<std::string, std::string> names[] = {
      {"", ""},
      {YAO MING, "Yao"},
      {"O'Neal \"Shaq\" \\ /", "tab\tnewline\nnul-free \x01\x1F"},
      {"\xF0\x9F\x98\x80", "\xEF\xBB\xBF" "after a BOM"},  // a character outside the BMP; a BOM inside a name
  };
  for (const auto& [name_a, name_b] : names) {
    SCOPED_TRACE(name_a);
    record.name_a = name_a;
    record.name_b = name_b;
    const std::optional<std::string> file = EncodePlayerFile(record);
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(file);
    const PlayerFileReading reading = DecodePlayerFile(*file);
    ASSERT_TRUE(reading.record);
    EXPECT_EQ(*reading.record, record);
  }
  // 0xC3 announces a two-byte character and nothing follows it. The encoder must return nothing
  // for such a name, since the decoder refuses text that isn't UTF-8.
  record.name_a = "\xC3";  // cut inside a character: never written
  EXPECT_FALSE(EncodePlayerFile(record));
}

TEST(PlayerFile, EveryRefusalHasItsReasonAndMessage) {
  const std::string sample = SampleFile();
  // Spaces after the closing brace are JSON white space, so the padded text still holds the
  // sample's record while its size is exactly the cap.
  const std::string padded_to_cap = sample + std::string(kPlayerFileMaxBytes - sample.size(), ' ');
  struct Case {
    // A label for the failure trace, not a path.
    const char* file;
    std::string bytes;
    std::optional<PlayerFileRefusal> refusal;  // nothing: taken
    // Null means only the refusal is compared, because another row already pins the message of
    // that refusal. For accepted rows the text isn't looked at.
    const char* message;
  };
  using R = PlayerFileRefusal;
  // The replaced texts depend on the sample's layout: "608," hits the record size and "608\n" the
  // last value, while "17\n" ends the list of kept elements. The rows also fix which refusal
  // applies: the three bytes of a byte order mark count towards the size, a version too big for 64
  // signed bits is still a newer version, and a repeated key is refused at any depth, though
  // separate objects may share one.
  const Case cases[] = {
      {"exactly 64 KB", padded_to_cap, std::nullopt, ""},
      {"64 KB and one byte", padded_to_cap + " ", R::kTooLarge, "这个文件超过 64 KB，不是球员文件，球员没有改变。"},
      {"a name in GBK", Replaced(sample, "Yao", "\xD2\xA6\xC3\xF7"), R::kNotUtf8,
       "这个文件不是 UTF-8 文本，不是球员文件，球员没有改变。"},
      {"an overlong slash", Replaced(sample, "Yao", "\xC0\xAF"), R::kNotUtf8, nullptr},
      {"a surrogate spelled in UTF-8", Replaced(sample, "Yao", "\xED\xA0\x80"), R::kNotUtf8, nullptr},
      {"a byte order mark first", "\xEF\xBB\xBF" + sample, std::nullopt, ""},
      {"a byte order mark first takes the file past 64 KB", "\xEF\xBB\xBF" + padded_to_cap, R::kTooLarge, nullptr},
      {"a NUL byte after the object, then more", sample + std::string(1, '\0') + "{\"values\": 7}", R::kNotUtf8,
       nullptr},
      {"a NUL byte inside a name", Replaced(sample, "Yao", std::string("Y\0o", 3)), R::kNotUtf8, nullptr},
      {"plain text", "a player", R::kNotPlayerFile, "这个文件不是球员文件，球员没有改变。"},
      {"cut in half", sample.substr(0, sample.size() / 2), R::kNotPlayerFile, nullptr},
      {"empty", "", R::kNotPlayerFile, nullptr},
      {"an array", "[" + sample + "]", R::kNotPlayerFile, nullptr},
      {"no format", Replaced(sample, "\"format\"", "\"kind\""), R::kNotPlayerFile, nullptr},
      {"no names", Replaced(sample, "\"names\"", "\"people\""), R::kNotPlayerFile, nullptr},
      {"a high surrogate escaped alone", Replaced(sample, "Yao", "\\ud800"), R::kNotPlayerFile, nullptr},
      {"a low surrogate escaped alone", Replaced(sample, "Yao", "Y\\udc00o"), R::kNotPlayerFile, nullptr},
      {"a name that is a number", Replaced(sample, "\"Yao\"", "7"), R::kNotPlayerFile, nullptr},
      {"version 0", Replaced(sample, "\"version\": 1", "\"version\": 0"), R::kNotPlayerFile, nullptr},
      {"version as text", Replaced(sample, "\"version\": 1", "\"version\": \"1\""), R::kNotPlayerFile, nullptr},
      {"version 1.0", Replaced(sample, "\"version\": 1", "\"version\": 1.0"), R::kNotPlayerFile, nullptr},
      {"a record size with a fraction", Replaced(sample, "608,", "608.0,"), R::kNotPlayerFile, nullptr},
      {"a record size with an exponent", Replaced(sample, "608,", "6.08e2,"), R::kNotPlayerFile, nullptr},
      {"a kept element with a fraction", Replaced(sample, "17\n", "17.0\n"), R::kNotPlayerFile, nullptr},
      {"a kept element with an exponent", Replaced(sample, "17\n", "1.7e1\n"), R::kNotPlayerFile, nullptr},
      {"a kept element as text", Replaced(sample, "17\n", "\"17\"\n"), R::kNotPlayerFile, nullptr},
      {"values given twice", Replaced(sample, "\"values\": [", "\"values\": 7,\n  \"values\": ["), R::kNotPlayerFile,
       nullptr},
      {"a name given twice", Replaced(sample, "\"a\": \"Yao\",", "\"a\": \"Yao\",\n    \"a\": \"Shaq\","),
       R::kNotPlayerFile, nullptr},
      {"a name given twice, once escaped",
       Replaced(sample, "\"a\": \"Yao\",", "\"\\u0061\": \"Shaq\",\n    \"a\": \"Yao\","), R::kNotPlayerFile, nullptr},
      {"a key twice deep in a field this reader does not know",
       Replaced(sample, "\"version\": 1,", "\"version\": 1,\n  \"extra\": [{\"k\": {\"j\": 1, \"j\": 1}}],"),
       R::kNotPlayerFile, nullptr},
      {"one key in nested, sibling and outer objects",
       Replaced(sample, "\"version\": 1,",
                "\"version\": 1,\n  \"extra\": {\"k\": {\"j\": 1}, \"j\": [{\"a\": 1}, {\"a\": 2}], \"format\": 0},"),
       std::nullopt, ""},
      {"another format", Replaced(sample, "quorvane-player", "quorvane-team"), R::kOtherFormat,
       "这个文件是别的格式，不是球员文件，球员没有改变。"},
      {"version 2", Replaced(sample, "\"version\": 1", "\"version\": 2"), R::kNewerVersion,
       "这个球员文件来自更新的版本，本工具无法读取，球员没有改变。"},
      {"version 2^63", Replaced(sample, "\"version\": 1", "\"version\": 9223372036854775808"), R::kNewerVersion,
       nullptr},
      {"records of 612 bytes", Replaced(sample, "608,", "612,"), R::kOtherRecordSize,
       "这个球员文件的记录大小不是 608 字节，与本游戏不符，球员没有改变。"},
      {"keeps element 18 too", Replaced(sample, "17\n", "17,\n    18\n"), R::kOtherKept,
       "这个球员文件保留的数据项不是 0、1、5、17，与本工具不符，球员没有改变。"},
      {"keeps elements 0, 1, 5, 18", Replaced(sample, "17\n", "18\n"), R::kOtherKept, nullptr},
      {"2^31", Replaced(sample, "2147483647", "2147483648"), R::kValueOutOfRange,
       "这个球员文件里有不是 32 位有符号整数的数值，球员没有改变。"},
      {"-2^31 - 1", Replaced(sample, "-2147483648", "-2147483649"), R::kValueOutOfRange, nullptr},
      {"2^64", Replaced(sample, "2147483647", "18446744073709551616"), R::kValueOutOfRange, nullptr},
      {"a fraction", Replaced(sample, "608\n", "0.5\n"), R::kValueOutOfRange, nullptr},
      {"an exponent", Replaced(sample, "608\n", "1e3\n"), R::kValueOutOfRange, nullptr},
      {"a number as text", Replaced(sample, "608\n", "\"608\"\n"), R::kValueOutOfRange, nullptr},
      {"151 values", Replaced(sample, ",\n    608\n", "\n"), R::kWrongValueCount,
       "这个球员文件的数值不是 152 个，球员没有改变。"},
      {"153 values", Replaced(sample, "608\n", "608,\n    0\n"), R::kWrongValueCount, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const PlayerFileReading reading = DecodePlayerFile(c.bytes);
    if (!c.refusal) {
      ASSERT_TRUE(reading.record);
      // The padding, the byte order mark and the unknown fields must leave no trace in the record.
      EXPECT_EQ(*reading.record, SampleRecord());
      continue;
    }
    EXPECT_FALSE(reading.record);
    // The casts let a failure print both refusals as numbers.
    EXPECT_EQ(static_cast<int>(reading.refusal), static_cast<int>(*c.refusal));
    if (c.message != nullptr) {
      EXPECT_EQ(PlayerFileRefusalMessage(reading.refusal), c.message);
    }
  }
  // Checked apart from the table, whose rows hand the decoder bytes that have already been read.
  EXPECT_EQ(PlayerFileRefusalMessage(R::kUnreadable), "无法读取这个文件，球员没有改变。");
}

TEST(PlayerFileName, GameNamesBecomeUtf8AndASafeFileNameNameBFirst) {
  // 姚明 as the game keeps it (UTF-16LE, NUL-terminated, more bytes after).
  EXPECT_EQ(Utf8FromUtf16Le({0xDA, 0x59, 0x0E, 0x66, 0, 0, 'x', 0}), YAO MING);
  // The units are 0xD83D and 0xDE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, four bytes in
  // UTF-8.
  EXPECT_EQ(Utf8FromUtf16Le({0x3D, 0xD8, 0x00, 0xDE}), "\xF0\x9F\x98\x80");
  // The lone half becomes U+FFFD and the "A" after it is kept. The expected text is split because
  // "A" would otherwise extend the hex escape.
  EXPECT_EQ(Utf8FromUtf16Le({0x3D, 0xD8, 'A', 0}), "\xEF\xBF\xBD" "A");  // a lone high surrogate
  EXPECT_EQ(Utf8FromUtf16Le({'A', 0, 'B'}), "A");                        // an odd last byte
  EXPECT_EQ(Utf8FromUtf16Le({}), "");

  struct Case {
    const char* name_a;
    const char* name_b;
    const char* file_name;
  };
  // In the third row the nine characters after "q", from ">" to the control byte, become nine
  // underscores. Spaces and dots at the ends go, and if nothing is left a fixed word stands in.
  // Windows device names get a leading underscore in either case and with an extension too, but
  // COM10 isn't such a name.
  const Case cases[] = {
      {"Yao", "Ming", "Ming Yao"},
      {YAO, MING, MING " " YAO},
      {"O'Neal", "Sha<q>:\"/\\|?*\x01", "Sha_q_________ O'Neal"},
      {"Jr.", " Tim", "Tim Jr"},
      {"", "", "\xE7\x90\x83\xE5\x91\x98"},  // 球员
      {"..", "", "\xE7\x90\x83\xE5\x91\x98"},
      {"", "con", "_con"},
      {"", "Com7.x", "_Com7.x"},
      {"", "COM10", "COM10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file_name);
    EXPECT_EQ(ProposedPlayerFileName(c.name_a, c.name_b), c.file_name);
  }
  // At most 100 characters, never a character cut in two.
  std::string long_name;
  // Each character takes three bytes, so 120 of them make 360 bytes and the cut at 100 characters
  // leaves 300.
  for (int i = 0; i < 120; ++i) long_name += YAO;
  const std::string cut = ProposedPlayerFileName("", long_name);
  EXPECT_EQ(cut.size(), 100u * 3);
  EXPECT_TRUE(text::IsUtf8(cut));
}

}  // namespace
}  // namespace quorvane::players
