#include "program/player_file_commands.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "players/player_file.h"
#include "players/player_file_messages.h"
#include "players/player_file_name.h"
#include "text/gbk_text.h"
#include "text/utf8_text.h"
#include "program/game_link_access.h"
#include "program/file_feedback.h"
#include "program/form_ids.h"
#include "program/main_window_keys.h"
#include "program/player_file_dialogs.h"
#include "program/program_operations.h"
#include "program/status_line.h"
#include "program/whole_file.h"

namespace quorvane {
namespace {

constexpr const char* kSaveTitle = "导出球员";
constexpr const char* kOpenTitle = "导入球员";

bool PlayerSelected() {
  HWND list = MainWindowPart(kPlayerListUnitId);
  return list != nullptr && ::SendMessageW(list, LB_GETCURSEL, 0, 0) >= 0;
}

}  // namespace

// Whether there is a player to act on at all: as for paste, nothing happens without one.
bool PlayerChosenAndGameFound() { return PlayerSelected() && GameWindowFound(); }

namespace {

// Why neither command can act, in the status line's words; nothing when both can.
std::optional<players::RefusalReason> WhyNoPlayerToActOn() {
  if (!PlayerSelected()) return players::RefusalReason::kNoPlayerSelected;
  if (!GameWindowFound()) return players::RefusalReason::kNoGame;
  return std::nullopt;
}

}  // namespace

void SavePlayerFile() {
  if (const auto why = WhyNoPlayerToActOn()) {
    ShowStatus(PlayerFileNotSavedText(RefusalReasonText(*why)));
    return;
  }
  const players::PlayerOperations::SelectedPlayerReading reading = ProgramOperations()->ReadSelectedPlayer();
  if (!reading.record) {
    ShowStatus(PlayerFileNotSavedText(reading.outcome));
    // A stale list has been refilled with nothing selected: the user chooses again, as after
    // a copy. A value that could not be read is told in a box too: a file must never hold a guess.
    if (reading.outcome.reason == players::RefusalReason::kValuesUnread) {
      TellInBox(WideFromGbk("无法读取这个球员的全部数据，没有保存文件。"), kSaveTitle);
    }
    return;
  }
  const std::optional<std::string> bytes = players::EncodePlayerFile(*reading.record);
  // Names come from UTF-16, so they are always UTF-8; a name that is not would be refused here.
  if (!bytes) {
    ShowStatus(PlayerFileNotSavedText(RefusalReasonText(players::RefusalReason::kValuesUnread)));
    return;
  }
  const std::wstring proposed =
      WideFromUtf8(players::ProposedPlayerFileName(reading.record->name_a, reading.record->name_b));
  const std::optional<std::wstring> path = AskPlayerFileSavePath(MainWindowPart(0), proposed);
  if (!path) {
    ShowStatus(NoFileChosenText(true));
    return;
  }
  if (WriteFileOrSay(*path, *bytes, kSaveTitle, "球员文件没有保存，原有的文件没有改变。")) {
    ShowStatus(PlayerFileSavedText(FileNameOf(*path)));
  }
}

void OpenPlayerFile() {
  if (const auto why = WhyNoPlayerToActOn()) {
    ShowStatus(OutcomeText(StatusOperation::kPaste, players::Outcome::Refused(*why)));
    return;
  }
  const std::optional<std::wstring> path = AskPlayerFileOpenPath(MainWindowPart(0));
  if (!path) {
    ShowStatus(NoFileChosenText(false));
    return;
  }
  const SmallFileReading file = ReadSmallFile(*path, players::kPlayerFileMaxBytes);
  players::PlayerFileReading reading;
  if (file.too_large) {
    reading.refusal = players::PlayerFileRefusal::kTooLarge;
  } else if (!file.bytes) {
    reading.refusal = players::PlayerFileRefusal::kUnreadable;
  } else {
    reading = players::DecodePlayerFile(*file.bytes);
  }
  if (!reading.record) {
    ShowStatus(PlayerFileRefusedText(reading.refusal));
    std::wstring text = WideFromGbk(players::PlayerFileRefusalMessage(reading.refusal)) + L"\n\n" + *path;
    if (!file.bytes && !file.too_large) text += L"\n" + SystemErrorText(file.error);
    TellInBox(text, kOpenTitle);
    return;
  }
  // The list and search box are looked up now: the dialog ran the message loop meanwhile.
  ShowStatus(PlayerFileOpenedText(FileNameOf(*path),
                                  ProgramOperations()->PasteValues(reading.record->values, GameWindowFound())));
}

}  // namespace quorvane
