#include "program/roster_commands.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "players/player_state.h"
#include "players/roster_file.h"
#include "players/roster_file_messages.h"
#include "text/gbk_text.h"
#include "program/file_feedback.h"
#include "program/form_ids.h"
#include "program/game_link_access.h"
#include "program/main_window_keys.h"
#include "program/player_file_dialogs.h"
#include "program/program_operations.h"
#include "program/roster_file_opening.h"
#include "program/status_line.h"
#include "program/whole_file.h"

namespace quorvane {
namespace {

constexpr char kSaveTitle[] = "保存名单";
constexpr char kNotSaved[] = "名单文件没有保存，原有的文件没有改变。";

// A roster file's bytes into a file being written whole.
class FileBytes : public players::RosterByteSink {
 public:
  explicit FileBytes(WholeFileWriter& file) : file_(file) {}
  bool Write(std::string_view bytes) override { return file_.Write(bytes); }

 private:
  WholeFileWriter& file_;
};

// The status line during a long open, at most a few times a second.
class OpenProgress {
 public:
  void operator()(std::size_t taken, std::size_t total) {
    const DWORD now = ::GetTickCount();
    if (now - last_ < 250) return;
    last_ = now;
    ShowStatusNow(RosterOpeningText(taken, total));
  }

 private:
  DWORD last_ = ::GetTickCount();
};

}  // namespace

bool ListShownAndGameFound() { return GameWindowFound() && !players::Players.ShownRecords.empty(); }

void SaveRosterFile() {
  if (!GameWindowFound()) {
    ShowStatus(PlayerFileNotSavedText(RefusalReasonText(players::RefusalReason::kNoGame)));
    return;
  }
  if (players::Players.ShownRecords.empty()) {
    ShowStatus(PlayerFileNotSavedText(RefusalReasonText(players::RefusalReason::kNoPlayersListed)));
    return;
  }
  const std::optional<std::wstring> path = AskRosterSavePath(MainWindowPart(0), WideFromGbk("球员名单"));
  if (!path) {
    ShowStatus(NoFileChosenText(true));
    return;
  }
  // The players are read from the game as the file is written, after the dialog: the file
  // holds the game as it is when saved. A reading that stops leaves no file.
  WholeFileWriter file(*path);
  FileBytes bytes(file);
  players::RosterFileWriter roster(bytes);
  const players::Outcome reading = ProgramOperations()->ReadShownPlayers(roster);
  if (reading.kind == players::OutcomeKind::kRefused && reading.reason != players::RefusalReason::kRosterNotWritten) {
    ShowStatus(PlayerFileNotSavedText(reading));
    return;
  }
  DWORD error = file.error();
  if (error == 0 && !roster.Finish()) error = file.error() != 0 ? file.error() : ERROR_WRITE_FAULT;
  if (error == 0) error = file.Commit();
  if (error != 0) {
    SayFileNotWritten(*path, error, kSaveTitle, kNotSaved);
    return;
  }
  ShowStatus(RosterSavedText(FileNameOf(*path), reading.count));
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
  OpenProgress progress;
  ProgramOperations operations;
  const RosterFileOpening opening = OpenRosterFromFile(*path, operations.operations(), GameWindowFound(), progress);
  if (opening.refusal) {
    ShowStatus(RosterRefusedText(opening.refusal->line));
    std::wstring text = WideFromGbk(players::RosterRefusalMessage(*opening.refusal)) + L"\n\n" + *path;
    if (opening.error != 0) text += L"\n" + SystemErrorText(opening.error);
    TellInBox(text, "打开名单");
    return;
  }
  ShowStatus(RosterOpenedText(FileNameOf(*path), opening.outcome));
  if (opening.cut_short) {
    // What was written stays one entry to take back; the box says the rest was not.
    std::wstring text = WideFromGbk("名单文件没有读完，后面的球员没有写入。已写入的可以按 Ctrl+Z 撤销。") + L"\n\n" + *path;
    if (opening.error != 0) text += L"\n" + SystemErrorText(opening.error);
    TellInBox(text, "打开名单");
  }
}

}  // namespace quorvane
