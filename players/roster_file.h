// The roster file: many players of the game's table kept on disk as UTF-8 JSON Lines, so that
// a user can keep a whole roster and another program can read or write one. A first line
// names the file,
//   {"format":"quorvane-roster","version":1,"record_size":608,"kept":[0,1,5,17],"players":N}
// and N lines follow, one per player in ascending record order,
//   {"record":R,"names":{"a":...,"b":...},"values":[...]}
// with the fields of a player file (player_file.h). Every line ends in "\n" and is read on its
// own, so neither side ever holds more than one line of a roster of any size: the writer
// makes one line at a time, and RosterReader (roster_reader.h) takes the file in pieces.
// Needs no Windows headers; the program reads and writes the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/player_file.h"

namespace quorvane::players {

inline constexpr std::string_view kRosterFileFormat = "quorvane-roster";
inline constexpr std::int64_t kRosterFileVersion = 1;
// Records are numbered below this, so no roster holds more players; the game's table is far
// smaller.
inline constexpr std::uint32_t kRosterMaxPlayers = 65536;
// A line of 152 values and two names never comes near this; a longer one is refused before it
// is parsed, which bounds what a reader holds. Counted without the "\n" that ends the line,
// with a "\r" before it and the first line's byte order mark.
inline constexpr std::size_t kRosterMaxLineBytes = 64 * 1024;

// One player line: the record's number in the game's table, and the record as a player file
// holds it.
struct RosterPlayer {
  std::uint32_t record = 0;
  PlayerFileRecord player;
  bool operator==(const RosterPlayer& other) const { return record == other.record && player == other.player; }
};

// Why a roster file was not taken. Each has its own message (RosterRefusalMessage).
enum class RosterRefusal {
  kUnreadable,         // the program could not read the file (never from the readers here)
  kLineTooLong,        // a line of more than kRosterMaxLineBytes
  kNotUtf8,            // a line that is not UTF-8 text or holds a NUL byte
  kNotRosterFile,      // the first line: not JSON, a key twice in one object, not one object, a
                       // field missing or of the wrong kind, "players" not an integer from 0
  kOtherFormat,        // "format" names another kind of file
  kNewerVersion,       // "version" is later than this program reads
  kOtherRecordSize,    // "record_size" is an integer other than 608
  kOtherKept,          // "kept" lists other integers than 0, 1, 5 and 17
  kTooManyPlayers,     // "players" is above kRosterMaxPlayers
  kNotPlayerLine,      // a player line: as kNotRosterFile, "record" not an integer, or a byte
                       // order mark at its start
  kRecordOutOfRange,   // "record" is negative or not below kRosterMaxPlayers
  kRecordOutOfOrder,   // "record" is not above the record of the line before
  kWrongValueCount,    // "values" does not hold exactly 152 elements
  kValueOutOfRange,    // a value is not an integer in the signed 32-bit range
  kTooFewLines,        // the file ends before the players the first line announces
  kTooManyLines,       // a line after the players the first line announces
};

// A refusal and the 1-based line where it was found: for kTooFewLines the file's line count,
// for kUnreadable 0.
struct RosterRefusalAt {
  RosterRefusal refusal = RosterRefusal::kNotRosterFile;
  std::size_t line = 0;
};

// The first line for a roster of `players` players, compact, "\n" at its end; nothing for more
// than kRosterMaxPlayers.
std::optional<std::string> EncodeRosterHeader(std::size_t players);

// The line for `player`, compact, "\n" at its end; nothing when a name is not UTF-8 or the
// record is not below kRosterMaxPlayers. The writer writes the lines in ascending record order.
std::optional<std::string> EncodeRosterPlayer(const RosterPlayer& player);

// Where the players of a roster go as they are read from the game, in ascending records: a
// file being written (RosterFileWriter), or a list.
class RosterPlayerSink {
 public:
  virtual ~RosterPlayerSink() = default;
  // Once, before the first player: how many players follow.
  virtual bool Start(std::size_t players) = 0;
  // The next player. False stops the reading: the sink can take no more.
  virtual bool Add(const RosterPlayer& player) = 0;
};

// Where the players of a roster come from when it is written into the game: a file read a
// piece at a time, or a list.
class RosterPlayerSource {
 public:
  virtual ~RosterPlayerSource() = default;
  // Replaces `players` with the roster's next players, in ascending records; false, with
  // `players` empty, once there are no more.
  virtual bool Next(std::vector<RosterPlayer>& players) = 0;
};

// The players of a list as a source, in batches of up to `batch` players.
class RosterPlayerList final : public RosterPlayerSource {
 public:
  explicit RosterPlayerList(const std::vector<RosterPlayer>& players, std::size_t batch = 256)
      : players_(players), batch_(batch == 0 ? 1 : batch) {}
  bool Next(std::vector<RosterPlayer>& players) override;

 private:
  const std::vector<RosterPlayer>& players_;
  std::size_t batch_;
  std::size_t next_ = 0;
};

// The players handed to a sink, kept in a list.
class RosterPlayerCollector final : public RosterPlayerSink {
 public:
  bool Start(std::size_t players) override {
    players_.clear();
    players_.reserve(players);
    return true;
  }
  bool Add(const RosterPlayer& player) override {
    players_.push_back(player);
    return true;
  }
  const std::vector<RosterPlayer>& players() const { return players_; }

 private:
  std::vector<RosterPlayer> players_;
};

// Where a roster file's bytes go, in order.
class RosterByteSink {
 public:
  virtual ~RosterByteSink() = default;
  // False when the bytes could not be written; nothing more is written then.
  virtual bool Write(std::string_view bytes) = 0;
};

// Writes a roster file one player at a time: each line is encoded as it comes into one buffer,
// handed on whenever it holds a few hundred KB and then used again, so that a roster of any size
// costs the same memory and no block the size of the whole file is ever made.
class RosterFileWriter final : public RosterPlayerSink {
 public:
  explicit RosterFileWriter(RosterByteSink& out) : out_(out) {}

  // The first line; false for more than kRosterMaxPlayers players or a second start.
  bool Start(std::size_t players) override;
  // The player's line; false, and nothing more taken, when it cannot be encoded
  // (EncodeRosterPlayer), its record is not above the last one's, it is one more than
  // announced, or the bytes could not be written.
  bool Add(const RosterPlayer& player) override;
  // Hands on what is buffered. True only when every player announced was added and every byte
  // was written: anything less is not a roster file.
  bool Finish();

 private:
  bool Flush();

  RosterByteSink& out_;
  std::string buffer_;
  bool started_ = false;
  bool failed_ = false;
  std::size_t announced_ = 0;
  std::size_t added_ = 0;
  std::uint32_t next_record_ = 0;
};

// The whole file for `players` (ascending records): the first line, then one line per player;
// nothing when a line cannot be encoded.
std::optional<std::string> EncodeRoster(const std::vector<RosterPlayer>& players);

// What reading the first line gave: the players it announces, or why it was refused.
struct RosterHeaderReading {
  std::optional<std::uint32_t> players;
  RosterRefusal refusal = RosterRefusal::kNotRosterFile;  // meaningful without players
};

// Reads the first line, without its "\n". The first problem found is the reason, in this
// order: the length (kLineTooLong), the text (kNotUtf8), the JSON (kNotRosterFile), then
// "format", "version", "record_size" and "kept" as a player file's (kNotRosterFile for their
// shape), and last "players" (kNotRosterFile, then kTooManyPlayers).
RosterHeaderReading ReadRosterHeader(std::string_view line);

// What reading a player line gave: the player, or why it was refused.
struct RosterPlayerReading {
  std::optional<RosterPlayer> player;
  RosterRefusal refusal = RosterRefusal::kNotPlayerLine;  // meaningful without a player
};

// The two ways ReadRosterPlayer reads a line, apart for tests. A line exactly as this program
// writes one (the fields in order, no white space, names without escapes or control characters,
// every number in its shortest form and in range) is read directly, without the JSON library,
// with the same result the library gives; nothing for any other line. It takes the length and
// the text as ReadRosterPlayer checked them first (UTF-8 without NUL). Any line, checked as
// ReadRosterPlayer checks it but never read directly, through the library.
std::optional<RosterPlayer> ReadPlainRosterPlayer(std::string_view line, std::uint32_t lowest_record);
RosterPlayerReading ReadRosterPlayerThroughLibrary(std::string_view line, std::uint32_t lowest_record);

// Reads a player line, without its "\n", whose record must be `lowest_record` or above. The
// first problem found is the reason, in this order: the length (kLineTooLong), the text
// (kNotUtf8), a byte order mark and the JSON (kNotPlayerLine), "record" (kNotPlayerLine,
// kRecordOutOfRange, kRecordOutOfOrder), then "names" and "values" as a player file's
// (kNotPlayerLine for their shape, kWrongValueCount, kValueOutOfRange).
RosterPlayerReading ReadRosterPlayer(std::string_view line, std::uint32_t lowest_record);

}  // namespace quorvane::players
