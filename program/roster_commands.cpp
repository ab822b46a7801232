#include "program/roster_commands.h"

#include <windows.h>

#include <optional>
#include <string>

#include "players/player_state.h"
#include "players/roster_file.h"
#include "players/roster_file_messages.h"
#include "players/roster_reader.h"
#include "text/gbk_text.h"
#include "program/file_feedback.h"
#include "program/form_ids.h"
#include "program/game_link_access.h"
#include "program/main_window_keys.h"
#include "program/player_file_dialogs.h"
#include "program/program_operations.h"
#include "program/status_line.h"
#include "program/whole_file.h"

namespace quorvane {

bool ListShownAndGameFound() { return GameWindowFound() && !players::Players.ShownRecords.empty(); }

void SaveRosterFile() {
  if (!GameWindowFound()) {
    ShowStatus(PlayerFileNotSavedText(RefusalReasonText(players::RefusalReason::kNoGame)));
    return;
  }
  const players::PlayerOperations::ShownPlayersReading reading = ProgramOperations()->ReadShownPlayers();
  if (reading.outcome.kind == players::OutcomeKind::kRefused) {
    ShowStatus(PlayerFileNotSavedText(reading.outcome));
    return;
  }
  // Names come from UTF-16 and records from the list, so every line encodes.
  const std::optional<std::string> bytes = players::EncodeRoster(reading.players);
  if (!bytes) {
    ShowStatus(PlayerFileNotSavedText(RefusalReasonText(players::RefusalReason::kValuesUnread)));
    return;
  }
  const std::optional<std::wstring> path = AskRosterSavePath(MainWindowPart(0), WideFromGbk("球员名单"));
  if (!path) {
    ShowStatus(NoFileChosenText(true));
    return;
  }
  if (WriteFileOrSay(*path, *bytes, "保存名单", "名单文件没有保存，原有的文件没有改变。")) {
    ShowStatus(RosterSavedText(FileNameOf(*path), reading.players.size()));
  }
}

void OpenRosterFile() {
  if (!GameWindowFound()) {
    ShowStatus(OutcomeText(StatusOperation::kPaste, players::Outcome::Refused(players::RefusalReason::kNoGame)));
    return;
  }
  const std::optional<std::wstring> path = AskRosterOpenPath(MainWindowPart(0));
  if (!path) {
    ShowStatus(NoFileChosenText(false));
    return;
  }
  // The whole file is read and checked before any player is written: a refused roster writes
  // none.
  players::RosterReader reader;
  std::vector<players::RosterPlayer> roster;
  const DWORD error = ReadFileInPieces(*path, [&](std::string_view piece) { return reader.Read(piece, roster); });
  std::optional<players::RosterRefusalAt> refusal = reader.refusal();
  if (error != 0) {
    refusal = players::RosterRefusalAt{players::RosterRefusal::kUnreadable, 0};
  } else if (!refusal && !reader.Finish(roster)) {
    refusal = reader.refusal();
  }
  if (refusal) {
    ShowStatus(RosterRefusedText(refusal->line));
    std::wstring text = WideFromGbk(players::RosterRefusalMessage(*refusal)) + L"\n\n" + *path;
    if (error != 0) text += L"\n" + SystemErrorText(error);
    TellInBox(text, "打开名单");
    return;
  }
  ShowStatus(RosterOpenedText(FileNameOf(*path), ProgramOperations()->OpenRoster(roster, GameWindowFound())));
}

}  // namespace quorvane
