#include "players/roster_file.h"

#include <utility>

#include "players/file_fields.h"
#include "players/strict_json.h"

namespace quorvane::players {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

RosterHeaderReading HeaderRefused(RosterRefusal refusal) { return {std::nullopt, refusal}; }
RosterPlayerReading PlayerRefused(RosterRefusal refusal) { return {std::nullopt, refusal}; }

}  // namespace

std::optional<std::string> EncodeRosterHeader(std::size_t players) {
  if (players > kRosterMaxPlayers) return std::nullopt;
  StrictJson header = StrictJson::object();
  AddFormatFields(header, kRosterFileFormat, kRosterFileVersion);
  header["players"] = players;
  return header.dump() + "\n";
}

std::optional<std::string> EncodeRosterPlayer(const RosterPlayer& player) {
  if (player.record >= kRosterMaxPlayers) return std::nullopt;
  StrictJson line = StrictJson::object();
  line["record"] = player.record;
  if (!AddPlayerFields(line, player.player)) return std::nullopt;
  return line.dump() + "\n";
}

RosterHeaderReading ReadRosterHeader(std::string_view line) {
  if (line.size() > kRosterMaxLineBytes) return HeaderRefused(RosterRefusal::kLineTooLong);
  if (!IsTextWithoutNul(line)) return HeaderRefused(RosterRefusal::kNotUtf8);
  const std::optional<StrictJson> header = ParseObjectWithUniqueKeys(line);
  if (!header) return HeaderRefused(RosterRefusal::kNotRosterFile);

  switch (CheckFormatFields(*header, kRosterFileFormat, kRosterFileVersion)) {
    case FormatFieldsCheck::kTaken:
      break;
    case FormatFieldsCheck::kMalformed:
      return HeaderRefused(RosterRefusal::kNotRosterFile);
    case FormatFieldsCheck::kOtherFormat:
      return HeaderRefused(RosterRefusal::kOtherFormat);
    case FormatFieldsCheck::kNewerVersion:
      return HeaderRefused(RosterRefusal::kNewerVersion);
    case FormatFieldsCheck::kOtherRecordSize:
      return HeaderRefused(RosterRefusal::kOtherRecordSize);
    case FormatFieldsCheck::kOtherKept:
      return HeaderRefused(RosterRefusal::kOtherKept);
  }

  // The parser holds every integer from 0 up as unsigned: a signed one is negative.
  const StrictJson* players = Member(*header, "players");
  if (players == nullptr || !players->is_number_unsigned()) return HeaderRefused(RosterRefusal::kNotRosterFile);
  if (players->get<std::uint64_t>() > kRosterMaxPlayers) return HeaderRefused(RosterRefusal::kTooManyPlayers);
  return {static_cast<std::uint32_t>(players->get<std::uint64_t>()), RosterRefusal::kNotRosterFile};
}

RosterPlayerReading ReadRosterPlayer(std::string_view line, std::uint32_t lowest_record) {
  if (line.size() > kRosterMaxLineBytes) return PlayerRefused(RosterRefusal::kLineTooLong);
  if (!IsTextWithoutNul(line)) return PlayerRefused(RosterRefusal::kNotUtf8);
  // The parser skips a byte order mark at the start of any text it is given; in a roster only
  // the file's start may hold one.
  if (line.substr(0, kByteOrderMark.size()) == kByteOrderMark) return PlayerRefused(RosterRefusal::kNotPlayerLine);
  const std::optional<StrictJson> object = ParseObjectWithUniqueKeys(line);
  if (!object) return PlayerRefused(RosterRefusal::kNotPlayerLine);

  // An integer past the signed range is still one, just too large.
  const StrictJson* record = Member(*object, "record");
  if (record == nullptr || !record->is_number_integer()) return PlayerRefused(RosterRefusal::kNotPlayerLine);
  if (!record->is_number_unsigned() || record->get<std::uint64_t>() >= kRosterMaxPlayers) {
    return PlayerRefused(RosterRefusal::kRecordOutOfRange);
  }
  RosterPlayer player;
  player.record = static_cast<std::uint32_t>(record->get<std::uint64_t>());
  if (player.record < lowest_record) return PlayerRefused(RosterRefusal::kRecordOutOfOrder);

  switch (ReadPlayerFields(*object, player.player)) {
    case PlayerFieldsCheck::kTaken:
      return {std::move(player), RosterRefusal::kNotPlayerLine};
    case PlayerFieldsCheck::kMalformed:
      return PlayerRefused(RosterRefusal::kNotPlayerLine);
    case PlayerFieldsCheck::kWrongValueCount:
      return PlayerRefused(RosterRefusal::kWrongValueCount);
    case PlayerFieldsCheck::kValueOutOfRange:
      return PlayerRefused(RosterRefusal::kValueOutOfRange);
  }
  return PlayerRefused(RosterRefusal::kNotPlayerLine);
}

std::optional<std::string> EncodeRoster(const std::vector<RosterPlayer>& players) {
  std::optional<std::string> bytes = EncodeRosterHeader(players.size());
  if (!bytes) return std::nullopt;
  for (const RosterPlayer& player : players) {
    const std::optional<std::string> line = EncodeRosterPlayer(player);
    if (!line) return std::nullopt;
    *bytes += *line;
  }
  return bytes;
}

}  // namespace quorvane::players
