// The player operation behind saving a player file: the selected record read whole.
#include <memory>
#include <utility>

#include "players/player_file_name.h"
#include "players/player_operations.h"

namespace quorvane::players {

PlayerOperations::SelectedPlayerReading PlayerOperations::ReadSelectedPlayer() {
  const std::optional<std::uint32_t> index = TakeSelectedPlayer();
  if (!index) return {Outcome::Refused(RefusalReason::kNoPlayerSelected), std::nullopt};
  const std::unique_ptr<GameSession> session = game_.OpenSession();
  if (const auto stale = RefillIfStale(*session, *index)) return {Outcome::Refused(*stale), std::nullopt};
  const auto values = ReadRecordValues(*session, *index);
  // The names as the game holds them, UTF-16: through GBK a character outside it would be
  // lost. A name that cannot be read is empty, as in the list, which the check above matched.
  const auto name_place = [&](std::uint32_t element) {
    return static_cast<GameAddress>(values[element].value_or(0xFFFFFFFFu));
  };
  std::optional<PlayerFileRecord> file =
      FileRecordOf(values, session->ReadBytes(name_place(kNameAElement), kNameReadBytes),
                   session->ReadBytes(name_place(kNameBElement), kNameReadBytes));
  if (!file) return {Outcome::Refused(RefusalReason::kValuesUnread), std::nullopt};
  Outcome outcome;
  outcome.player = ShownPlayer(state_.Listed[*index].item_text);
  return {outcome, std::move(file)};
}

}  // namespace quorvane::players
