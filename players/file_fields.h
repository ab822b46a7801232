// The fields that a player file and a roster file spell alike: those that name the kind of
// file ("format", "version", "record_size", "kept") and those that hold one player ("names",
// "values"). Both readers check them here, so that the two formats cannot drift apart.
#pragma once

#include <cstdint>
#include <string_view>

#include "players/player_file.h"
#include "players/strict_json.h"

namespace quorvane::players {

// What the fields naming a file's kind say.
enum class FormatFieldsCheck {
  kTaken,
  kMalformed,        // a field missing, of another JSON type, a number that is no integer, a
                     // version below 1
  kOtherFormat,      // "format" names another kind of file
  kNewerVersion,     // "version" is later than `version`
  kOtherRecordSize,  // "record_size" is an integer other than 608
  kOtherKept,        // "kept" lists other integers than 0, 1, 5 and 17
};

// Checks "format", "version", "record_size" and "kept" of `object` in turn, each first for its
// shape and then for its value; the first problem is the answer.
FormatFieldsCheck CheckFormatFields(const StrictJson& object, std::string_view format, std::int64_t version);

// Adds the four fields, in the order above, to `object`.
void AddFormatFields(StrictJson& object, std::string_view format, std::int64_t version);

// What the fields holding one player say.
enum class PlayerFieldsCheck {
  kTaken,
  kMalformed,         // "names" or "values" missing or of another JSON type, a name not a string
  kWrongValueCount,   // "values" does not hold exactly 152 elements
  kValueOutOfRange,   // a value is not an integer in the signed 32-bit range
};

// Reads "names" and then "values" of `object` into `record`: "values" first for its shape,
// then its count, then each element from the first. `record` is whole only when taken.
PlayerFieldsCheck ReadPlayerFields(const StrictJson& object, PlayerFileRecord& record);

// Adds "names" and "values", in that order, to `object`; false, adding nothing, when a name is
// not UTF-8 (the library refuses to write such text by throwing).
bool AddPlayerFields(StrictJson& object, const PlayerFileRecord& record);

}  // namespace quorvane::players
