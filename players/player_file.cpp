/*
 * Turns a player record into the bytes of a JSON file and back. Both directions pass the same
 * format name and version to shared field helpers, so this code mainly settles the order of the
 * checks and which refusal each failure becomes. Decoding stops at the first failure.
 */
#include "players/player_file.h"

#include <utility>

#include "players/file_fields.h"
#include "players/strict_json.h"

namespace quorvane::players {
namespace {

PlayerFileReading Refused(PlayerFileRefusal refusal) { return {std::nullopt, refusal}; }

}  // namespace

std::optional<std::string> EncodePlayerFile(const PlayerFileRecord& record) {
  StrictJson file = StrictJson::object();
  AddFormatFields(file, kPlayerFileFormat, kPlayerFileVersion);
  if (!AddPlayerFields(file, record)) return std::nullopt;
  return file.dump(2) + "\n";
}

PlayerFileReading DecodePlayerFile(std::string_view bytes) {
  // Exactly 65536 bytes still pass; 65537 are refused.
  if (bytes.size() > kPlayerFileMaxBytes) return Refused(PlayerFileRefusal::kTooLarge);
  if (!IsTextWithoutNul(bytes)) return Refused(PlayerFileRefusal::kNotUtf8);
  const std::optional<StrictJson> file = ParseObjectWithUniqueKeys(bytes);
  if (!file) return Refused(PlayerFileRefusal::kNotPlayerFile);

  switch (CheckFormatFields(*file, kPlayerFileFormat, kPlayerFileVersion)) {
    case FormatFieldsCheck::kTaken:
      break;
    case FormatFieldsCheck::kMalformed:
      return Refused(PlayerFileRefusal::kNotPlayerFile);
    case FormatFieldsCheck::kOtherFormat:
      return Refused(PlayerFileRefusal::kOtherFormat);
    case FormatFieldsCheck::kNewerVersion:
      return Refused(PlayerFileRefusal::kNewerVersion);
    case FormatFieldsCheck::kOtherRecordSize:
      return Refused(PlayerFileRefusal::kOtherRecordSize);
    case FormatFieldsCheck::kOtherKept:
      return Refused(PlayerFileRefusal::kOtherKept);
  }

  // ReadPlayerFields fills this in place; on a refusal it is dropped, so a partly filled record
  // never reaches the caller.
  PlayerFileRecord record;
  switch (ReadPlayerFields(*file, record)) {
    case PlayerFieldsCheck::kTaken:
      // The refusal beside a record is only a filler, so callers must test `record` first.
      return {std::move(record), PlayerFileRefusal::kNotPlayerFile};
    case PlayerFieldsCheck::kMalformed:
      return Refused(PlayerFileRefusal::kNotPlayerFile);
    case PlayerFieldsCheck::kWrongValueCount:
      return Refused(PlayerFileRefusal::kWrongValueCount);
    case PlayerFieldsCheck::kValueOutOfRange:
      return Refused(PlayerFileRefusal::kValueOutOfRange);
  }
  // Reached only if a check returns a value that has no case above.
  return Refused(PlayerFileRefusal::kNotPlayerFile);
}

}  // namespace quorvane::players
