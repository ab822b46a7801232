#include "players/roster_reader.h"

#include <utility>

namespace quorvane::players {

bool RosterReader::Read(std::string_view piece, std::vector<RosterPlayer>& players) {
  while (!refusal_ && !piece.empty()) {
    const std::size_t end = piece.find('\n');
    const std::string_view part = piece.substr(0, end);
    // Refused before it is held: the memory a reader takes stays near one line's worth.
    if (partial_line_.size() + part.size() > kRosterMaxLineBytes) {
      return Refuse(RosterRefusal::kLineTooLong, lines_ + 1);
    }
    if (end == std::string_view::npos) {
      partial_line_.append(part);
      break;
    }
    if (partial_line_.empty()) {
      ReadLine(part, players);
    } else {
      partial_line_.append(part);
      ReadLine(partial_line_, players);
      partial_line_.clear();
    }
    piece.remove_prefix(end + 1);
  }
  return !refusal_;
}

bool RosterReader::Finish(std::vector<RosterPlayer>& players) {
  if (refusal_) return false;
  // A file cut at the end of a line reads as whole here; one cut inside a line is no JSON.
  if (!partial_line_.empty() || lines_ == 0) {
    ReadLine(partial_line_, players);
    partial_line_.clear();
    if (refusal_) return false;
  }
  if (players_read_ < *announced_) return Refuse(RosterRefusal::kTooFewLines, lines_);
  return true;
}

void RosterReader::ReadLine(std::string_view line, std::vector<RosterPlayer>& players) {
  ++lines_;
  if (!announced_) {
    const RosterHeaderReading header = ReadRosterHeader(line);
    if (!header.players) {
      Refuse(header.refusal, lines_);
      return;
    }
    announced_ = header.players;
    return;
  }
  if (players_read_ == *announced_) {
    Refuse(RosterRefusal::kTooManyLines, lines_);
    return;
  }
  RosterPlayerReading reading = ReadRosterPlayer(line, lowest_record_);
  if (!reading.player) {
    Refuse(reading.refusal, lines_);
    return;
  }
  ++players_read_;
  // Below kRosterMaxPlayers, so one above it still fits; a line after record 65535 is then out
  // of order, as it must be.
  lowest_record_ = reading.player->record + 1;
  players.push_back(std::move(*reading.player));
}

bool RosterReader::Refuse(RosterRefusal refusal, std::size_t line) {
  refusal_ = RosterRefusalAt{refusal, line};
  return false;
}

}  // namespace quorvane::players
