/*
 * Builds the status line's sentences from outcomes, refusal reasons, file names and counts;
 * showing them is left to the caller. OutcomeText settles the cases worded alike for every
 * operation and then chooses by operation, and the texts for opened files fall back on it when
 * refused. RefusalReasonText gives bare clauses, which other functions wrap in an opening and a
 * full stop. ShowStatus takes GBK, so the literals here must compile to GBK bytes.
 */
#include "program/status_texts.h"

namespace quorvane {
namespace {

using players::Outcome;
using players::OutcomeKind;
using players::RefusalReason;

std::string Count(std::size_t n) { return std::to_string(n); }

// In a part-done outcome `count` is the number of values the game refused, not of players. Undo is
// offered because the other values were written.
std::string InPartText(const Outcome& outcome) {
  return "只写入了一部分：游戏拒绝了 " + Count(outcome.count) + " 个值。按 Ctrl+Z 撤销已写入的部分。";
}

// `opening` brings its own colon and the reason has no full stop: "未查找：" with kNoGame gives
// "未查找：没有找到游戏。".
std::string RefusedText(std::string_view opening, RefusalReason reason) {
  std::string text(opening);
  text += RefusalReasonText(reason);
  text += "。";
  return text;
}

// What an undo or a redo stepped over: the write and its player.
std::string SteppedText(const Outcome& outcome) {
  // A roster write covers many players, so it is named by their number; the other writes name
  // their one player.
  if (outcome.stepped == players::SteppedWrite::kRoster) return "打开名单（" + Count(outcome.count) + " 名球员）";
  return (outcome.stepped == players::SteppedWrite::kPlayAs ? "扮演 " : "粘贴到 ") + outcome.player;
}

}  // namespace

// The views point at literals, so they stay valid for the whole run. The clauses carry no closing
// mark because callers set them inside longer sentences. With no default label, a compiler can
// warn when a new reason has no case.
std::string_view RefusalReasonText(RefusalReason reason) {
  switch (reason) {
    case RefusalReason::kNone: return "";
    case RefusalReason::kNoGame: return "没有找到游戏";
    case RefusalReason::kGameNotOpened: return "无法打开游戏进程";
    case RefusalReason::kNoPlayerSelected: return "没有选中球员";
    case RefusalReason::kNothingCopied: return "还没有复制球员";
    case RefusalReason::kListStale: return "游戏的球员名单已改变，列表已刷新";
    case RefusalReason::kTableNotRecognised: return "无法识别游戏的球员表";
    case RefusalReason::kBeyondCareerSlot: return "球员编号超过 65535，生涯球员的位置放不下";
    case RefusalReason::kValuesUnread: return "无法读取这个球员的全部数据";
    case RefusalReason::kBeforeImageUnread: return "无法先读出原来的数据，写入后将无法撤销";
    case RefusalReason::kEveryValueRefused: return "游戏拒绝了所有数值";
    case RefusalReason::kNothingToUndo: return "没有可撤销的操作";
    case RefusalReason::kNothingToRedo: return "没有可重做的操作";
    case RefusalReason::kOtherGame: return "游戏已关闭，或已不是写入时的那个进程";
    case RefusalReason::kChangedSince: return "游戏此后改变了写入的数值或球员";
    case RefusalReason::kNoPlayersListed: return "列表里没有球员";
    case RefusalReason::kBackupNotWritten: return "无法先保存游戏球员表的备份，为了能恢复，没有改动游戏";
    case RefusalReason::kRosterNotWritten: return "名单文件无法写入";
    case RefusalReason::kNoPlayerMatched: return "名单里没有与游戏中同一记录、同一姓名相符的球员";
  }
  return "";
}

std::string NoGameText() { return "未找到游戏：请先启动 NBA 2K11。"; }

std::string GameFoundText(std::int32_t process_id) { return "已连接游戏（进程 " + std::to_string(process_id) + "）。"; }

// The advice about administrator rights follows whatever the error was, not just a denied access.
std::string GameNotOpenedText(std::string_view error_text) {
  std::string text = "无法打开游戏进程：";
  text += error_text;
  text += "。如果游戏以管理员身份运行，请也以管理员身份运行本工具。";
  return text;
}

// Kept apart so that a refused operation and a refused save use the same words.
std::string TableNotRecognisedText() {
  return "无法识别游戏的球员表：可能是本工具不认识的游戏版本，不会列出或写入球员。";
}

std::string OutcomeText(StatusOperation operation, const Outcome& outcome) {
  const bool refused = outcome.kind == OutcomeKind::kRefused;
  // Both checks stand before the switch because their words do not depend on the operation. The
  // second is also needed for truth: a part-done write is not `refused`, so the switch would
  // report it as a full success.
  if (refused && outcome.reason == RefusalReason::kTableNotRecognised) return TableNotRecognisedText();
  if (outcome.kind == OutcomeKind::kDoneInPart) return InPartText(outcome);
  switch (operation) {
    case StatusOperation::kRefresh:
      return refused ? RefusedText("未列出：", outcome.reason) : "已列出 " + Count(outcome.count) + " 名球员。";
    case StatusOperation::kFind:
      // `count` is the matches and `total` the players searched among: 12 and 450 read "找到 12
      // 名球员（共 450 名）。".
      return refused ? RefusedText("未查找：", outcome.reason)
                     : "找到 " + Count(outcome.count) + " 名球员（共 " + Count(outcome.total) + " 名）。";
    case StatusOperation::kCopy:
      return refused ? RefusedText("未复制：", outcome.reason) : "已复制 " + outcome.player + "。";
    case StatusOperation::kPaste:
      // `source` is the player whose data was copied, `player` the one that received it.
      return refused ? RefusedText("未写入：", outcome.reason)
                     : "已把 " + outcome.source + " 的数据粘贴到 " + outcome.player + "。按 Ctrl+Z 撤销。";
    case StatusOperation::kPlayAs:
      return refused ? RefusedText("未写入：", outcome.reason) : "已扮演 " + outcome.player + "。按 Ctrl+Z 撤销。";
    case StatusOperation::kUndo:
      // An empty history gets a plain sentence, since RefusedText would say it twice:
      // "未撤销：没有可撤销的操作。". Redo does the same.
      if (refused && outcome.reason == RefusalReason::kNothingToUndo) return "没有可撤销的操作。";
      return refused ? RefusedText("未撤销：", outcome.reason) : "已撤销：" + SteppedText(outcome) + "。";
    case StatusOperation::kRedo:
      if (refused && outcome.reason == RefusalReason::kNothingToRedo) return "没有可重做的操作。";
      return refused ? RefusedText("未重做：", outcome.reason) : "已重做：" + SteppedText(outcome) + "。";
  }
  return "";
}

// The name is appended with += because a string_view does not join to a std::string with +.
std::string PlayerFileSavedText(std::string_view file_name) {
  std::string text = "已保存到 ";
  text += file_name;
  text += "。";
  return text;
}

std::string RosterSavedText(std::string_view file_name, std::size_t players) {
  std::string text = "已保存到 ";
  text += file_name;
  text += "：" + std::to_string(players) + " 名球员。";
  return text;
}

// Takes a bare clause such as RefusalReasonText gives: kNoPlayersListed becomes "未保存：列表里没有球员。".
std::string PlayerFileNotSavedText(std::string_view reason) {
  std::string text = "未保存：";
  text += reason;
  text += "。";
  return text;
}

// Meant for a refused reading, since it looks at the reason and not at the kind; with kNone
// nothing would follow the colon.
std::string PlayerFileNotSavedText(const Outcome& reading) {
  if (reading.reason == RefusalReason::kTableNotRecognised) return TableNotRecognisedText();
  return PlayerFileNotSavedText(RefusalReasonText(reading.reason));
}

// Opening a file writes onto a player as a paste does, so a refusal borrows the paste's wording,
// "未写入：".
std::string PlayerFileOpenedText(std::string_view file_name, const Outcome& outcome) {
  if (outcome.kind == OutcomeKind::kRefused) return OutcomeText(StatusOperation::kPaste, outcome);
  if (outcome.kind == OutcomeKind::kDoneInPart) return InPartText(outcome);
  std::string text = "已把 ";
  text += file_name;
  text += " 写入 " + outcome.player + "。按 Ctrl+Z 撤销。";
  return text;
}

// The three numbers are separate groups: 3 written, 2 skipped and 5 unchanged read "写入 3 名球员，跳过 2
// 名，5 名未变。".
std::string RosterOpenedText(std::string_view file_name, const Outcome& outcome) {
  if (outcome.kind == OutcomeKind::kRefused) return OutcomeText(StatusOperation::kPaste, outcome);
  if (outcome.kind == OutcomeKind::kDoneInPart) return InPartText(outcome);
  std::string text = "已把 ";
  text += file_name;
  text += " 写入 " + Count(outcome.count) + " 名球员，跳过 " + Count(outcome.skipped) + " 名，" +
          Count(outcome.unchanged) + " 名未变。";
  // Every record already held the roster: nothing was written, so there is nothing to take back.
  if (outcome.count != 0) text += "按 Ctrl+Z 撤销。";
  return text;
}

// `taken` counts players handed over for writing, including any later skipped or found unchanged,
// so the text says processed and not written.
std::string RosterOpeningText(std::size_t taken, std::size_t total) {
  return "正在写入名单：已处理 " + Count(taken) + " / " + Count(total) + " 名球员……";
}

std::string RosterRefusedText(std::size_t line) { return "未写入：名单文件第 " + Count(line) + " 行不对，没有写入任何球员。"; }

std::string PlayerFileRefusedText(players::PlayerFileRefusal refusal) {
  using players::PlayerFileRefusal;
  // The general wording is set first, so a refusal without a case still gives a whole sentence.
  std::string_view reason = "不是球员文件";
  switch (refusal) {
    case PlayerFileRefusal::kUnreadable: reason = "无法读取这个文件"; break;
    case PlayerFileRefusal::kTooLarge: reason = "文件超过 64 KB，不是球员文件"; break;
    case PlayerFileRefusal::kNotUtf8: reason = "文件不是 UTF-8 文本"; break;
    case PlayerFileRefusal::kNotPlayerFile: reason = "不是球员文件"; break;
    case PlayerFileRefusal::kOtherFormat: reason = "文件是别的格式"; break;
    case PlayerFileRefusal::kNewerVersion: reason = "球员文件来自更新的版本"; break;
    // This size and the value count below belong together: 152 values of 32 bits take 152 × 4 =
    // 608 bytes, so a change to one text calls for the other.
    case PlayerFileRefusal::kOtherRecordSize: reason = "球员文件的记录大小不是 608 字节"; break;
    case PlayerFileRefusal::kOtherKept: reason = "球员文件保留的数据项不是 0、1、5、17"; break;
    case PlayerFileRefusal::kValueOutOfRange: reason = "球员文件里有不是 32 位有符号整数的数值"; break;
    case PlayerFileRefusal::kWrongValueCount: reason = "球员文件的数值不是 152 个"; break;
  }
  std::string text = "未写入：";
  text += reason;
  text += "。";
  return text;
}

// `saving` tells the two dialogs apart: true after a cancelled save, false after a cancelled open.
// A dialog that failed reads the same, as both return no path.
std::string NoFileChosenText(bool saving) { return saving ? "未保存：没有选择文件。" : "未写入：没有选择文件。"; }

}  // namespace quorvane
