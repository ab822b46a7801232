// The roster file: the lines of a saved roster pinned against a hand-written file, a round trip
// of awkward values, names and records, and every refusal with its line and message, each
// read from the file whole and one byte at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "players/roster_file.h"
#include "players/roster_file_messages.h"
#include "players/roster_reader.h"

namespace quorvane::players {
namespace {

// UTF-8 spelled as bytes: narrow literals of the project are GBK.
#define MING "\xE6\x98\x8E"
// The escapes of each literal are read before adjacent literals are joined, so YAO MING gives six
// bytes and no hex escape runs on into the next macro.
#define YAO "\xE5\xA7\x9A"

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Opened as binary so that the line ends arrive as the bytes on disk. A file that cannot be opened
// gives an empty string and no error here; the first test asserts against that and prints the
// path.
std::string SampleFile() {
  std::ifstream in(QUORVANE_ROSTER_FILE_SAMPLE, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds a player from the few elements that matter to a test, as pairs of index and value.
// Elements not listed keep what a new RosterPlayer holds.
RosterPlayer Player(std::uint32_t record, std::string name_a, std::string name_b,
                    std::initializer_list<std::pair<std::size_t, std::int32_t>> values) {
  RosterPlayer player;
  player.record = record;
  player.player.name_a = std::move(name_a);
  player.player.name_b = std::move(name_b);
  for (const auto& [k, value] : values) player.player.values[k] = value;
  return player;
}

// The players tests/host/players/data/roster_sample.qvr holds, lines 2 to 4.
std::vector<RosterPlayer> SamplePlayers() {
  // The records rise from 3 over 17 to 65535, as the writer demands of each player it is given.
  // Between them the three hold both ends of the 32-bit range, an empty name, and quotes and a
  // backslash that need escaping.
  return {
      Player(3, "Yao", MING, {{0, 86507520}, {1, 86507720}, {2, -1}, {3, kMax}, {4, kMin}, {151, 608}}),
      Player(17, "O'Neal \"Shaq\" \\", "", {{0, -1}, {5, 7}, {17, -7}, {151, -1}}),
      Player(65535, YAO MING, "Ming", {{5, kMin}, {17, kMax}, {150, -1}, {151, 1}}),
  };
}

// What one reading of a file came to. `refusal` is empty when the whole file was taken, Finish
// included.
struct Outcome {
  std::vector<RosterPlayer> players;
  std::optional<RosterRefusalAt> refusal;
};

// Reads `file` as the program does, in pieces of `piece` bytes, and checks that the reader's
// answers agree with its refusal.
Outcome ReadInPieces(const std::string& file, std::size_t piece) {
  // A new reader for each call, since it carries state from one piece to the next: a line may
  // begin in one piece and end in a later one.
  RosterReader reader;
  Outcome outcome;
  // Starts as true for the empty file: the loop below then never runs, and the reader has refused
  // nothing yet.
  bool last_read = true;
  // `piece` must be at least 1, or `at` would never move. The last piece may be shorter, as substr
  // stops at the end of the file. Reading goes on after a refusal, so the check below also
  // requires that a reader that has refused keeps answering false.
  for (std::size_t at = 0; at < file.size(); at += piece) {
    last_read = reader.Read(std::string_view(file).substr(at, piece), outcome.players);
  }
  EXPECT_EQ(last_read, !reader.refusal());
  // Called even after a refusal, and it must then answer false too. It can also be the first to
  // refuse: only at the end is it known that too few lines came, or that a last line has no "\n".
  const bool taken = reader.Finish(outcome.players);
  EXPECT_EQ(taken, !reader.refusal());
  outcome.refusal = reader.refusal();
  return outcome;
}

// The sample's lines without their "\n".
std::vector<std::string> SampleLines() {
  std::vector<std::string> lines;
  const std::string sample = SampleFile();
  // Counts on the last line ending in "\n", because the next line is looked for from the position
  // just past the one found.
  for (std::size_t at = 0; at < sample.size();) {
    const std::size_t end = sample.find('\n', at);
    lines.push_back(sample.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// Puts `end` after the last line as well, so joining SampleLines() with the default gives the
// sample back byte for byte.
std::string Joined(const std::vector<std::string>& lines, const char* end = "\n") {
  std::string file;
  for (const std::string& line : lines) file += line + end;
  return file;
}

// The sample with line `number` (1-based) changed: its first `from` becomes `to`.
std::string Changed(std::size_t number, const std::string& from, const std::string& to) {
  std::vector<std::string> lines = SampleLines();
  std::string& line = lines.at(number - 1);
  const std::size_t at = line.find(from);
  // A case whose text is no longer in the sample fails here, instead of quietly testing the
  // unchanged sample. EXPECT_NE does not stop the function, hence the test before the replace.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) line.replace(at, from.size(), to);
  return Joined(lines);
}

// The sample with line `number` (1-based) replaced by the lines `replacement`, none, one or more.
std::string Spliced(std::size_t number, const std::vector<std::string>& replacement) {
  std::vector<std::string> lines = SampleLines();
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(number - 1));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(number - 1), replacement.begin(), replacement.end());
  return Joined(lines);
}

TEST(RosterFile, ASavedRosterIsLineForLineTheHandWrittenSampleAndReadsBackAsTheSamePlayers) {
  const std::string sample = SampleFile();
  ASSERT_FALSE(sample.empty()) << QUORVANE_ROSTER_FILE_SAMPLE;
  // value() throws on a refused header or player, which fails the test at that point.
  std::string written = EncodeRosterHeader(3).value();
  for (const RosterPlayer& player : SamplePlayers()) written += EncodeRosterPlayer(player).value();
  // Comparing with a file written by hand catches a mistake that the encoder and the reader share,
  // which a round trip alone would let through.
  EXPECT_EQ(written, sample);
  // One byte at a time splits every character of several bytes and separates each line from its
  // end, so nothing may depend on where a read stops.
  for (const std::size_t piece : {sample.size(), std::size_t{1}}) {
    const Outcome outcome = ReadInPieces(sample, piece);
    EXPECT_FALSE(outcome.refusal);
    EXPECT_EQ(outcome.players, SamplePlayers());
  }
}

TEST(RosterFile, ARoundTripKeepsEveryRecordValueAndNameExactly) {
  std::vector<RosterPlayer> players;
  // Paired by index with `records` below, so both arrays need the same length. The byte order mark
  // stands in a literal of its own because the "a" after it is a hex digit and would be taken into
  // the escape.
  const std::pair<std::string, std::string> names[] = {
      {"", ""},
      {"tab\tnewline\nreturn\r", "nul-free \x01\x1F \"/\\"},
      {"\xF0\x9F\x98\x80", "\xEF\xBB\xBF" "a BOM inside a name"},  // a character outside the BMP
  };
  const std::uint32_t records[] = {0, 1, 65535};
  for (std::size_t i = 0; i < std::size(records); ++i) {
    RosterPlayer player;
    player.record = records[i];
    player.player.name_a = names[i].first;
    player.player.name_b = names[i].second;
    // The multiplier is odd, so different factors stay different modulo 2^32, and unsigned
    // arithmetic wraps without overflow. Factor 1 gives 0x9E3779B9, which is -1640531527 as a
    // signed value. Adding i moves the row on by one for each player, so no two players hold the
    // same value at one index.
    for (std::size_t k = 0; k < player.player.values.size(); ++k) {
      // Every element different, both signs, and the bit patterns of -1 and 0x80000000.
      player.player.values[k] = static_cast<std::int32_t>(0x9E3779B9u * static_cast<std::uint32_t>(k + 1 + i));
    }
    // Set after the loop, which would otherwise overwrite these three.
    player.player.values[7] = kMin;
    player.player.values[8] = kMax;
    player.player.values[9] = -1;
    players.push_back(player);
  }
  std::string file = EncodeRosterHeader(players.size()).value();
  for (const RosterPlayer& player : players) {
    const std::optional<std::string> line = EncodeRosterPlayer(player);
    ASSERT_TRUE(line);
    // The second player's first name holds a newline. Written raw it would make the count 2 and
    // cut the line in half for the reader, so it has to be escaped.
    EXPECT_EQ(std::count(line->begin(), line->end(), '\n'), 1) << "one line, ended by its \\n";
    file += *line;
  }
  const Outcome outcome = ReadInPieces(file, file.size());
  EXPECT_FALSE(outcome.refusal);
  EXPECT_EQ(outcome.players, players);

  // A header that announces no players is a complete file by itself.
  const Outcome empty = ReadInPieces(EncodeRosterHeader(0).value(), 1);
  EXPECT_FALSE(empty.refusal);
  EXPECT_TRUE(empty.players.empty());

  // What no reader would take is never written.
  EXPECT_TRUE(EncodeRosterHeader(kRosterMaxPlayers));
  // The limit itself is still allowed; one more gives no header. In the same way record 65535 is
  // written above, while 65536 gives no line.
  EXPECT_FALSE(EncodeRosterHeader(kRosterMaxPlayers + 1));
  EXPECT_FALSE(EncodeRosterPlayer(Player(65536, "", "", {})));
  EXPECT_FALSE(EncodeRosterPlayer(Player(0, "\xC3", "", {})));  // cut inside a character
  EXPECT_EQ(ReadRosterHeader(EncodeRosterHeader(kRosterMaxPlayers).value()).players, kRosterMaxPlayers);
}

TEST(RosterFile, ALineAsThisProgramWritesItIsReadDirectlyAndEveryOtherGoesToTheLibraryWithTheSameResult) {
  const std::string plain = SampleLines()[1];  // record 3, a name in Chinese, both ends of the range
  // A text that is not in the line makes find return npos and replace throw, so no case can test
  // the plain line by accident.
  const auto with_values = [&](const std::string& replaced, const std::string& by) {
    std::string line = plain;
    line.replace(line.find(replaced), replaced.size(), by);
    return line;
  };
  struct Case {
    const char* what;
    std::string line;
    // False means only that the direct reader declines the line, not that the line is bad: white
    // space and unknown fields are taken all the same in the refusal test below.
    bool read_directly;
  };
  const Case cases[] = {
      {"as written", plain, true},
      {"another record", with_values("\"record\":3", "\"record\":65535"), true},
      {"a record past the limit", with_values("\"record\":3", "\"record\":65536"), false},
      {"a record below the last", with_values("\"record\":3", "\"record\":1"), false},
      {"a negative record", with_values("\"record\":3", "\"record\":-3"), false},
      {"a space after a colon", with_values("\"record\":3", "\"record\": 3"), false},
      {"a leading zero", with_values("\"record\":3", "\"record\":03"), false},
      {"minus zero", with_values("[86507520,", "[-0,"), false},
      {"a value past the range", with_values("2147483647", "2147483648"), false},
      {"a value of eleven digits", with_values("2147483647", "21474836470"), false},
      {"a fraction", with_values("2147483647", "2147483647.0"), false},
      {"an escape in a name", with_values("\"a\":\"Yao\"", "\"a\":\"Y\\u0061o\""), false},
      {"the names' keys swapped", with_values("\"a\":\"Yao\",\"b\"", "\"b\":\"Yao\",\"a\""), false},
      {"one value short", with_values(",608]", "]"), false},
      {"one value more", with_values(",608]", ",608,1]"), false},
      {"a field after the values", with_values("608]}", "608],\"x\":1}"), false},
      {"cut short", plain.substr(0, plain.size() - 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The 2 given with the line bounds its record from below: 3 passes, while the case with record
    // 1 is declined.
    EXPECT_EQ(ReadPlainRosterPlayer(c.line, 2).has_value(), c.read_directly);
    const RosterPlayerReading read = ReadRosterPlayer(c.line, 2);
    // The library's answer is the measure. Whichever way ReadRosterPlayer goes, it must give the
    // same player, or the same refusal where the library gives no player.
    const RosterPlayerReading library = ReadRosterPlayerThroughLibrary(c.line, 2);
    EXPECT_EQ(read.player, library.player);
    if (!library.player) {
      EXPECT_EQ(read.refusal, library.refusal);
    }
  }
  // The cases above show only that the direct reader took the line; this checks what it read.
  EXPECT_EQ(ReadPlainRosterPlayer(plain, 2), SamplePlayers()[0]);
}

// A sink that keeps the bytes and how many writes brought them, and can refuse from a given
// write on.
class BytesKept : public RosterByteSink {
 public:
  bool Write(std::string_view bytes) override {
    // A refused write is not counted, so `writes_` stays at the limit and every later write is
    // refused too. With `refuse_from_` at 1, the first write passes and the second fails.
    if (writes_ == refuse_from_) return false;
    ++writes_;
    // Appending copies the bytes, so the writer may reuse its buffer once Write returns.
    bytes_ += bytes;
    return true;
  }
  std::string bytes_;
  std::size_t writes_ = 0;
  // The number of writes let through before refusing. The default is the largest size_t, which no
  // test here reaches.
  std::size_t refuse_from_ = static_cast<std::size_t>(-1);
};

TEST(RosterFile, TheWriterWritesTheSampleAndALargeRosterInPiecesAndNothingThatIsNoRoster) {
  {
    BytesKept kept;
    RosterFileWriter writer(kept);
    ASSERT_TRUE(writer.Start(3));
    for (const RosterPlayer& player : SamplePlayers()) ASSERT_TRUE(writer.Add(player));
    ASSERT_TRUE(writer.Finish());
    // Compared while the writer still exists, so Finish itself must have handed on the last bytes;
    // none may wait for the destructor.
    EXPECT_EQ(kept.bytes_, SampleFile());
  }
  // Lines of about 1 KB each: the writer hands its buffer on several times, never a line cut.
  std::vector<RosterPlayer> players;
  for (std::uint32_t record = 0; record < 1200; ++record) {
    RosterPlayer player = Player(record * 3, "A" + std::to_string(record), YAO, {});
    // The offset is at most 151 + 1199 = 1350, so the sum stays close to kMin and cannot overflow.
    // Every value is then eleven characters long, which keeps the lines long.
    for (std::size_t k = 0; k < player.player.values.size(); ++k) player.player.values[k] = kMin + static_cast<std::int32_t>(k + record);
    players.push_back(player);
  }
  {
    BytesKept kept;
    RosterFileWriter writer(kept);
    ASSERT_TRUE(writer.Start(players.size()));
    for (const RosterPlayer& player : players) ASSERT_TRUE(writer.Add(player));
    ASSERT_TRUE(writer.Finish());
    EXPECT_EQ(kept.bytes_, EncodeRoster(players).value());
    // Between 3 and 9 writes for 1200 players: the roster is neither held back whole until Finish
    // nor passed on line by line.
    EXPECT_GT(kept.writes_, 2u);
    EXPECT_LT(kept.writes_, 10u) << "a write per line";
  }
  // A sink that fails stops the writer; so do a record not above the last, one player more than
  // announced, and a finish before every player announced came.
  {
    BytesKept kept;
    kept.refuse_from_ = 1;
    RosterFileWriter writer(kept);
    ASSERT_TRUE(writer.Start(players.size()));
    std::size_t added = 0;
    while (added < players.size() && writer.Add(players[added])) ++added;
    // The sink's refusal has to reach the caller through an Add before the last player, and Finish
    // must not report success afterwards.
    EXPECT_LT(added, players.size());
    EXPECT_FALSE(writer.Finish());
  }
  // True if Start, an Add or Finish answered false. After the first such answer no further call is
  // made, so each case shows that the refusal itself was reported.
  const auto refused = [&](const std::vector<RosterPlayer>& added, std::size_t announced) {
    BytesKept kept;
    RosterFileWriter writer(kept);
    bool taken = writer.Start(announced);
    for (const RosterPlayer& player : added) taken = taken && writer.Add(player);
    return !(taken && writer.Finish());
  };
  // The good roster comes first: without it, a helper that always said true would satisfy the
  // lines below.
  EXPECT_FALSE(refused({players[0], players[1]}, 2));
  EXPECT_TRUE(refused({players[1], players[0]}, 2)) << "records descending";
  EXPECT_TRUE(refused({players[1], players[1]}, 2)) << "a record twice";
  EXPECT_TRUE(refused({players[0], players[1]}, 1)) << "more than announced";
  // Each Add is fine here, so only Finish can notice the missing player.
  EXPECT_TRUE(refused({players[0]}, 2)) << "fewer than announced";
  EXPECT_TRUE(refused({Player(0, "\xC3", "", {})}, 1)) << "a name that is not UTF-8";
}

TEST(RosterFile, EveryRefusalHasItsReasonLineAndMessage) {
  const std::string sample = SampleFile();
  const std::vector<std::string> lines = SampleLines();
  // Line 3 padded with spaces after its object to 64 KB, not counting its "\n".
  const std::string line_at_cap = lines[2] + std::string(kRosterMaxLineBytes - lines[2].size(), ' ');
  struct Case {
    const char* file;
    // A std::string and not a C string, since one case has a NUL byte inside a name.
    std::string bytes;
    std::optional<RosterRefusal> refusal;  // nothing: taken as the sample
    // Counted from 1. For too few lines it is the number of lines the file has: 3 when the last
    // player is missing.
    std::size_t line;
    // Null leaves the text unchecked: the file is taken, or another row with the same refusal has
    // its message.
    const char* message;
  };
  using R = RosterRefusal;
  const Case cases[] = {
      {"line ends of \\r\\n", Joined(lines, "\r\n"), std::nullopt, 0, nullptr},
      {"no \\n after the last line", sample.substr(0, sample.size() - 1), std::nullopt, 0, nullptr},
      {"a byte order mark first", "\xEF\xBB\xBF" + sample, std::nullopt, 0, nullptr},
      {"white space, a field this reader does not know, one key in nested and outer objects",
       Changed(2, "{\"record\":3,", " { \"record\" : 3 , \"extra\": {\"record\": {\"names\": 1}}, "), std::nullopt, 0,
       nullptr},
      {"a line of exactly 64 KB", Spliced(3, {line_at_cap}), std::nullopt, 0, nullptr},

      {"a line of 64 KB and one byte", Spliced(3, {line_at_cap + " "}), R::kLineTooLong, 3,
       "名单文件第 3 行超过 64 KB，没有写入任何球员。"},
      {"a last line past 64 KB and no \\n", sample + std::string(1 << 20, '['), R::kLineTooLong, 5, nullptr},
      {"a byte order mark takes the first line past 64 KB",
       "\xEF\xBB\xBF" + Changed(1, "}", "}" + std::string(kRosterMaxLineBytes - lines[0].size(), ' ')),
       R::kLineTooLong, 1, nullptr},
      {"a name in GBK", Changed(4, "Ming", "\xD2\xA6\xC3\xF7"), R::kNotUtf8, 4,
       "名单文件第 4 行不是 UTF-8 文本，没有写入任何球员。"},
      {"a NUL byte in a name", Changed(2, "Yao", std::string("Y\0o", 3)), R::kNotUtf8, 2, nullptr},

      {"empty", "", R::kNotRosterFile, 1, "这个文件不是名单文件，第 1 行不是名单文件的开头，没有写入任何球员。"},
      {"a player line first", Spliced(1, {}), R::kNotRosterFile, 1, nullptr},
      {"the first line spread over lines", Changed(1, ",\"players\"", ",\n\"players\""), R::kNotRosterFile, 1,
       nullptr},
      {"a key twice in the first line", Changed(1, "\"version\":1,", "\"version\":1,\"version\":1,"),
       R::kNotRosterFile, 1, nullptr},
      {"a record size with an exponent", Changed(1, "608", "6.08e2"), R::kNotRosterFile, 1, nullptr},
      {"no players", Changed(1, ",\"players\":3", ""), R::kNotRosterFile, 1, nullptr},
      {"players -1", Changed(1, "\"players\":3", "\"players\":-1"), R::kNotRosterFile, 1, nullptr},
      {"players 3.0", Changed(1, "\"players\":3", "\"players\":3.0"), R::kNotRosterFile, 1, nullptr},
      {"a player file's format", Changed(1, "quorvane-roster", "quorvane-player"), R::kOtherFormat, 1,
       "这个文件是别的格式（见第 1 行），不是名单文件，没有写入任何球员。"},
      {"version 2", Changed(1, "\"version\":1", "\"version\":2"), R::kNewerVersion, 1,
       "这个名单文件来自更新的版本（见第 1 行），本工具无法读取，没有写入任何球员。"},
      {"records of 612 bytes", Changed(1, "608", "612"), R::kOtherRecordSize, 1,
       "名单文件第 1 行的记录大小不是 608 字节，与本游戏不符，没有写入任何球员。"},
      {"keeps elements 0, 1, 5, 18", Changed(1, "17]", "18]"), R::kOtherKept, 1,
       "名单文件第 1 行保留的数据项不是 0、1、5、17，与本工具不符，没有写入任何球员。"},
      {"players 65537", Changed(1, "\"players\":3", "\"players\":65537"), R::kTooManyPlayers, 1,
       "名单文件第 1 行所说的球员超过 65536 名，没有写入任何球员。"},
      {"players 2^32 + 3", Changed(1, "\"players\":3", "\"players\":4294967299"), R::kTooManyPlayers, 1, nullptr},

      {"a blank line between players", Spliced(3, {"", lines[2]}), R::kNotPlayerLine, 3,
       "名单文件第 3 行不是球员数据，没有写入任何球员。"},
      {"a byte order mark before a player line", Changed(2, "{", "\xEF\xBB\xBF{"), R::kNotPlayerLine, 2, nullptr},
      {"a player line cut short", Spliced(3, {lines[2].substr(0, 100)}), R::kNotPlayerLine, 3, nullptr},
      {"two players on one line", Spliced(3, {lines[2] + lines[3]}), R::kNotPlayerLine, 3, nullptr},
      {"a name given twice, once escaped", Changed(2, "\"a\":\"Yao\"", "\"a\":\"Yao\",\"\\u0061\":\"Shaq\""),
       R::kNotPlayerLine, 2, nullptr},
      {"a key twice deep in a field this reader does not know",
       Changed(4, "{\"record\"", "{\"extra\":[{\"k\":{\"j\":1,\"j\":1}}],\"record\""), R::kNotPlayerLine, 4, nullptr},
      {"no record", Changed(2, "\"record\":3,", ""), R::kNotPlayerLine, 2, nullptr},
      {"record 17.0", Changed(3, "\"record\":17", "\"record\":17.0"), R::kNotPlayerLine, 3, nullptr},
      {"a name that is a number", Changed(2, "\"Yao\"", "7"), R::kNotPlayerLine, 2, nullptr},
      {"no values", Changed(4, "\"values\"", "\"numbers\""), R::kNotPlayerLine, 4, nullptr},
      {"record -1", Changed(2, "\"record\":3", "\"record\":-1"), R::kRecordOutOfRange, 2,
       "名单文件第 2 行的记录号不在 0 到 65535 之间，没有写入任何球员。"},
      {"record 65536", Changed(4, "\"record\":65535", "\"record\":65536"), R::kRecordOutOfRange, 4, nullptr},
      {"record 2^32 + 18", Changed(3, "\"record\":17", "\"record\":4294967314"), R::kRecordOutOfRange, 3, nullptr},
      {"a record given again", Changed(3, "\"record\":17", "\"record\":3"), R::kRecordOutOfOrder, 3,
       "名单文件第 3 行的记录号不大于上一行的记录号，没有写入任何球员。"},
      {"a lower record", Changed(3, "\"record\":17", "\"record\":2"), R::kRecordOutOfOrder, 3, nullptr},
      {"151 values", Changed(4, ",1]", "]"), R::kWrongValueCount, 4,
       "名单文件第 4 行的数值不是 152 个，没有写入任何球员。"},
      {"153 values", Changed(2, ",608]", ",608,0]"), R::kWrongValueCount, 2, nullptr},
      {"2^31", Changed(2, "2147483647", "2147483648"), R::kValueOutOfRange, 2,
       "名单文件第 2 行有不是 32 位有符号整数的数值，没有写入任何球员。"},
      {"-2^31 - 1", Changed(2, "-2147483648", "-2147483649"), R::kValueOutOfRange, 2, nullptr},
      {"a fraction", Changed(3, ",-1]", ",0.5]"), R::kValueOutOfRange, 3, nullptr},
      {"a number as text", Changed(3, ",-1]", ",\"-1\"]"), R::kValueOutOfRange, 3, nullptr},

      {"the last player missing", Spliced(4, {}), R::kTooFewLines, 3,
       "名单文件只有 3 行，球员少于第 1 行所说的数目，没有写入任何球员。"},
      {"the first line alone, without its \\n", lines[0], R::kTooFewLines, 1, nullptr},
      {"a fourth player", sample + lines[3] + "\n", R::kTooManyLines, 5,
       "名单文件第 5 行超出了第 1 行所说的球员数目，没有写入任何球员。"},
      {"a blank line at the end", sample + "\n", R::kTooManyLines, 5, nullptr},
      {"players 0 and a player line", Changed(1, "\"players\":3", "\"players\":0"), R::kTooManyLines, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The empty file would give a piece of 0, so at least 1 is used.
    for (const std::size_t piece : {std::max<std::size_t>(c.bytes.size(), 1), std::size_t{1}}) {
      SCOPED_TRACE(piece);
      const Outcome outcome = ReadInPieces(c.bytes, piece);
      if (!c.refusal) {
        EXPECT_FALSE(outcome.refusal);
        EXPECT_EQ(outcome.players, SamplePlayers());
        continue;
      }
      // Stops the whole test when nothing was refused, because the lines below read the refusal.
      ASSERT_TRUE(outcome.refusal);
      EXPECT_EQ(static_cast<int>(outcome.refusal->refusal), static_cast<int>(*c.refusal));
      EXPECT_EQ(outcome.refusal->line, c.line);
      if (c.message != nullptr) {
        EXPECT_EQ(RosterRefusalMessage(*outcome.refusal), c.message);
      }
    }
  }
  // No row above expects this refusal. Its message names no line, so the 0 does not show in it.
  EXPECT_EQ(RosterRefusalMessage({R::kUnreadable, 0}), "无法读取这个名单文件，没有写入任何球员。");
}

}  // namespace
}  // namespace quorvane::players
