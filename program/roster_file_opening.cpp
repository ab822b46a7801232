#include "program/roster_file_opening.h"

#include <string_view>
#include <utility>

namespace quorvane {
namespace {

// Another source's players, telling `progress` how many it has handed out after each batch.
class CountedSource final : public players::RosterPlayerSource {
 public:
  CountedSource(players::RosterPlayerSource& source, std::function<void(std::size_t)> progress)
      : source_(source), progress_(std::move(progress)) {}
  bool Next(std::vector<players::RosterPlayer>& players) override {
    const bool more = source_.Next(players);
    handed_out_ += players.size();
    if (more && progress_) progress_(handed_out_);
    return more;
  }

 private:
  players::RosterPlayerSource& source_;
  std::function<void(std::size_t)> progress_;
  std::size_t handed_out_ = 0;
};

}  // namespace

RosterFileSource::RosterFileSource(HeldFileReader& file) : file_(file) {
  error_ = file_.Rewind();
  if (error_ != 0) ended_ = cut_short_ = true;
}

bool RosterFileSource::Next(std::vector<players::RosterPlayer>& players) {
  players.clear();
  while (!ended_ && players.size() < kBatchPlayers) {
    std::string_view piece;
    error_ = file_.NextPiece(piece);
    bool taken = error_ == 0;
    if (taken && piece.empty()) {
      ended_ = true;
      taken = reader_.Finish(players);
    } else if (taken) {
      taken = reader_.Read(piece, players);
    }
    // The file was checked whole and nobody could write it since: a refusal now means it could
    // not be read as before, and none of the batch is given.
    if (!taken) {
      players.clear();
      ended_ = cut_short_ = true;
    }
  }
  return !players.empty();
}

RosterFileOpening OpenRosterFromFile(const std::wstring& path, players::PlayerOperations& operations,
                                     bool game_window_found,
                                     const std::function<void(std::size_t, std::size_t)>& progress) {
  RosterFileOpening opening;
  HeldFileReader file(path);
  // The whole file is read and checked before any player is written: a refused roster writes
  // none. A roster of up to kHeldPlayers players is kept as it is checked (a few MB at most),
  // so the usual one is read once; a longer one is let go piece by piece and read again.
  players::RosterReader checker;
  std::vector<players::RosterPlayer> held;
  bool too_many_to_hold = false;
  opening.error = file.ReadAll([&](std::string_view piece) {
    const bool taken = checker.Read(piece, held);
    if (held.size() > kHeldPlayers) too_many_to_hold = true;
    if (too_many_to_hold) held.clear();
    return taken;
  });
  opening.refusal = checker.refusal();
  if (opening.error != 0) {
    opening.refusal = players::RosterRefusalAt{players::RosterRefusal::kUnreadable, 0};
  } else if (!opening.refusal && !checker.Finish(held)) {
    opening.refusal = checker.refusal();
  }
  if (opening.refusal) return opening;
  const std::size_t total = checker.announced().value_or(0);
  const auto heard = [&](std::size_t taken) {
    if (progress) progress(taken, total);
  };
  if (!too_many_to_hold) {
    players::RosterPlayerList list(held, RosterFileSource::kBatchPlayers);
    CountedSource source(list, heard);
    opening.outcome = operations.OpenRoster(source, game_window_found);
    return opening;
  }
  held = {};
  RosterFileSource file_source(file);
  CountedSource source(file_source, heard);
  opening.outcome = operations.OpenRoster(source, game_window_found);
  opening.cut_short = file_source.cut_short();
  opening.error = file_source.error();
  return opening;
}

}  // namespace quorvane
