// Saving the list into a list of players, as the program saves it into a file: the players
// are kept only when the reading completed, as a file is kept only then.
#pragma once

#include <vector>

#include "players/player_operations.h"
#include "players/roster_file.h"

namespace quorvane::players {

struct ShownPlayersRead {
  Outcome outcome;
  std::vector<RosterPlayer> players;
};

inline ShownPlayersRead ReadShownPlayers(PlayerOperations& operations) {
  RosterPlayerCollector collector;
  ShownPlayersRead read{operations.ReadShownPlayers(collector), {}};
  if (read.outcome.Done()) read.players = collector.players();
  return read;
}

}  // namespace quorvane::players
