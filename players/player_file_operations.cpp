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
  PlayerFileRecord file;
  // A file must never hold -1 for a value the game did not give: one failed read, no file.
  for (std::uint32_t element = 0; element < kPlayerClipboardElements; ++element) {
    if (!values[element]) return {Outcome::Refused(RefusalReason::kValuesUnread), std::nullopt};
    file.values[element] = static_cast<std::int32_t>(*values[element]);
  }
  // The names as the game holds them, UTF-16: through GBK a character outside it would be
  // lost. A name that cannot be read is empty, as in the list, which the check above matched.
  file.name_a = Utf8FromUtf16Le(
      session->ReadBytes(static_cast<GameAddress>(file.values[kNameAElement]), kNameReadBytes));
  file.name_b = Utf8FromUtf16Le(
      session->ReadBytes(static_cast<GameAddress>(file.values[kNameBElement]), kNameReadBytes));
  Outcome outcome;
  outcome.player = ShownPlayer(state_.Listed[*index].item_text);
  return {outcome, std::move(file)};
}

}  // namespace quorvane::players
