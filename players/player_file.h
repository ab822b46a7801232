// The player file: one player record kept on disk as UTF-8 JSON, so that a user can read it
// and another program can write it. One object:
//   "format": "quorvane-player", "version": 1, "record_size": 608,
//   "kept": [0, 1, 5, 17]          the elements a write onto a player leaves alone,
//   "names": {"a": ..., "b": ...}  the record's two names as text,
//   "values": [...]                the record's 152 dwords as signed 32-bit numbers,
//                                  element k at offset 4 * k.
// Needs no Windows headers; the program reads and writes the bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "players/player_clipboard.h"

namespace quorvane::players {

inline constexpr std::string_view kPlayerFileFormat = "quorvane-player";
inline constexpr std::int64_t kPlayerFileVersion = 1;
inline constexpr std::int64_t kPlayerFileRecordSize = kPlayerClipboardElements * 4;
// A file of 152 values and two names never comes near this; anything larger is refused
// before it is parsed.
inline constexpr std::size_t kPlayerFileMaxBytes = 64 * 1024;

// One player as a file holds it. The names are UTF-8.
struct PlayerFileRecord {
  std::array<std::int32_t, kPlayerClipboardElements> values{};
  std::string name_a;
  std::string name_b;
  bool operator==(const PlayerFileRecord& other) const {
    return values == other.values && name_a == other.name_a && name_b == other.name_b;
  }
};

// Why a file was not taken. Each has its own message (PlayerFileRefusalMessage).
enum class PlayerFileRefusal {
  kUnreadable,        // the file could not be opened or read whole
  kTooLarge,          // more than kPlayerFileMaxBytes
  kNotUtf8,           // the bytes are not UTF-8 text, or hold a NUL byte (no text does)
  kNotPlayerFile,     // not JSON, a key twice in one object, not one object, or a field missing
                      // or of the wrong kind
  kOtherFormat,       // "format" names another kind of file
  kNewerVersion,      // "version" is later than this program reads
  kOtherRecordSize,   // "record_size" is an integer other than 608
  kOtherKept,         // "kept" lists other integers than 0, 1, 5 and 17
  kValueOutOfRange,   // a value is not an integer (a fraction, an exponent, a string) in the
                      // signed 32-bit range
  kWrongValueCount,   // "values" does not hold exactly 152 elements
};

// The file's bytes for `record`: the object as above, indented by two spaces, ending in a
// newline. Nothing when a name is not valid UTF-8.
std::optional<std::string> EncodePlayerFile(const PlayerFileRecord& record);

// What reading a file gave: the record, or why it was refused.
struct PlayerFileReading {
  std::optional<PlayerFileRecord> record;
  PlayerFileRefusal refusal = PlayerFileRefusal::kNotPlayerFile;  // meaningful without a record
};

// Reads a player file's bytes. Any bytes are safe to pass; the first problem found is the
// reason, in this order: the size (kTooLarge, a byte order mark counted), the text (kNotUtf8),
// the JSON (kNotPlayerFile: not JSON, a key twice in one object, not an object), then
// "format", "version", "record_size", "kept" and "names" in turn, each first for its shape
// (kNotPlayerFile: missing, another JSON type, a number with a fraction or an exponent, a
// version below 1) and then for its value (kOtherFormat, kNewerVersion, kOtherRecordSize,
// kOtherKept), and last "values": its shape (kNotPlayerFile), its count (kWrongValueCount),
// then each element from the first (kValueOutOfRange).
PlayerFileReading DecodePlayerFile(std::string_view bytes);

}  // namespace quorvane::players
