// The player operation behind saving the list as a roster file: every shown player read whole
// through one session, each checked against what the list shows.
#include <memory>
#include <utility>

#include "players/game_block_reads.h"
#include "players/player_file_name.h"
#include "players/player_item_text.h"
#include "players/player_operations.h"

namespace quorvane::players {

PlayerOperations::ShownPlayersReading PlayerOperations::ReadShownPlayers() {
  if (state_.ShownRecords.empty()) return {Outcome::Refused(RefusalReason::kNoPlayersListed), {}};
  const std::unique_ptr<GameSession> session = game_.OpenSession();
  if (!TableStillListed(*session)) {
    RefillAsLastMade(*session);
    return {Outcome::Refused(RefusalOfStaleList(*session)), {}};
  }
  // Names are read through pages, each page once: the names of a table lie close together.
  GamePageReader pages(*session);
  std::vector<RosterPlayer> players;
  players.reserve(state_.ShownRecords.size());
  for (const std::uint32_t record : state_.ShownRecords) {
    const auto values = ReadRecordValues(*session, record);
    RosterPlayer player;
    player.record = record;
    // A file must never hold -1 for a value the game did not give.
    for (std::uint32_t element = 0; element < kPlayerClipboardElements; ++element) {
      if (!values[element]) return {Outcome::Refused(RefusalReason::kValuesUnread), {}};
      player.player.values[element] = static_cast<std::int32_t>(*values[element]);
    }
    const auto name_a_pointer = static_cast<GameAddress>(player.player.values[kNameAElement]);
    const auto name_b_pointer = static_cast<GameAddress>(player.player.values[kNameBElement]);
    const ByteBuffer name_a = pages.Read(name_a_pointer, kNameReadBytes);
    const ByteBuffer name_b = pages.Read(name_b_pointer, kNameReadBytes);
    // The list check, from the record just read: the same name pointers and item text as the
    // fill saw, or the list no longer shows what the game holds.
    const ListedPlayer& listed = state_.Listed[record];
    if (name_a_pointer != listed.name_a_pointer || name_b_pointer != listed.name_b_pointer ||
        FormatPlayerItemText(record, session->NameText(name_a), session->NameText(name_b)) != listed.item_text) {
      RefillAsLastMade(*session);
      return {Outcome::Refused(RefusalOfStaleList(*session)), {}};
    }
    player.player.name_a = Utf8FromUtf16Le(name_a);
    player.player.name_b = Utf8FromUtf16Le(name_b);
    players.push_back(std::move(player));
  }
  Outcome outcome;
  outcome.count = players.size();
  return {outcome, std::move(players)};
}

}  // namespace quorvane::players
