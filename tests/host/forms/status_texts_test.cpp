// The status line's words: each outcome begins with the words that tell it (the end-to-end
// cases look for them), carries the player, counts and file it is about, and every refusal
// has words of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "program/status_texts.h"

namespace quorvane {
namespace {

using players::Outcome;
using players::OutcomeKind;
using players::RefusalReason;
using players::SteppedWrite;

// Leaves kind at its default, which the texts treat as fully done. Numbers not passed stay 0, and
// only some operations print them: refresh shows count, find shows count and total.
Outcome Done(std::string player = "", std::size_t count = 0, std::size_t total = 0) {
  Outcome outcome;
  outcome.player = std::move(player);
  outcome.count = count;
  outcome.total = total;
  return outcome;
}

Outcome InPart(std::size_t refused) {
  Outcome outcome = Done("7. Bo Adams7");
  outcome.kind = OutcomeKind::kDoneInPart;
  // For a partial write, count holds the values the game refused, not those written: InPart(2)
  // reads as 2 refused.
  outcome.count = refused;
  return outcome;
}

Outcome Stepped(SteppedWrite write, std::string player) {
  Outcome outcome = Done(std::move(player));
  // Undo and redo take their wording from the write they stepped over, so the same kUndo says
  // "粘贴到" for a paste and "打开名单" for a roster.
  outcome.stepped = write;
  return outcome;
}

TEST(StatusTexts, EachOutcomeSaysWhatHappenedInItsOwnWords) {
  using Op = StatusOperation;
  Outcome pasted = Done("7. Bo Adams7");
  // A paste names two players, the source it was copied from and the player written to, and Done
  // sets only the latter.
  pasted.source = "3. Bo Adams3";
  struct Case {
    Op operation;
    Outcome outcome;
    const char* text;
  };
  // A partial write reads the same for paste and redo. Most refusals open with the operation that
  // did not happen, such as 未写入 for paste and 未复制 for copy, but an unrecognised table and an empty
  // undo or redo history have whole sentences of their own.
  const Case cases[] = {
      {Op::kRefresh, Done("", 1500), "已列出 1500 名球员。"},
      {Op::kFind, Done("", 3, 1500), "找到 3 名球员（共 1500 名）。"},
      {Op::kCopy, Done("3. Bo Adams3"), "已复制 3. Bo Adams3。"},
      {Op::kPaste, pasted, "已把 3. Bo Adams3 的数据粘贴到 7. Bo Adams7。按 Ctrl+Z 撤销。"},
      {Op::kPlayAs, Done("9. 明 姚"), "已扮演 9. 明 姚。按 Ctrl+Z 撤销。"},
      {Op::kPaste, InPart(2), "只写入了一部分：游戏拒绝了 2 个值。按 Ctrl+Z 撤销已写入的部分。"},
      {Op::kRedo, InPart(1), "只写入了一部分：游戏拒绝了 1 个值。按 Ctrl+Z 撤销已写入的部分。"},
      {Op::kUndo, Stepped(SteppedWrite::kPaste, "7. Bo Adams7"), "已撤销：粘贴到 7. Bo Adams7。"},
      {Op::kRedo, Stepped(SteppedWrite::kPlayAs, "9. Bo Adams9"), "已重做：扮演 9. Bo Adams9。"},
      {Op::kUndo, Outcome::Refused(RefusalReason::kNothingToUndo), "没有可撤销的操作。"},
      {Op::kRedo, Outcome::Refused(RefusalReason::kNothingToRedo), "没有可重做的操作。"},
      {Op::kPaste, Outcome::Refused(RefusalReason::kNoPlayerSelected), "未写入：没有选中球员。"},
      {Op::kPaste, Outcome::Refused(RefusalReason::kNothingCopied), "未写入：还没有复制球员。"},
      {Op::kPlayAs, Outcome::Refused(RefusalReason::kListStale), "未写入：游戏的球员名单已改变，列表已刷新。"},
      {Op::kCopy, Outcome::Refused(RefusalReason::kValuesUnread), "未复制：无法读取这个球员的全部数据。"},
      {Op::kUndo, Outcome::Refused(RefusalReason::kChangedSince), "未撤销：游戏此后改变了写入的数值或球员。"},
      {Op::kRedo, Outcome::Refused(RefusalReason::kOtherGame), "未重做：游戏已关闭，或已不是写入时的那个进程。"},
      {Op::kRefresh, Outcome::Refused(RefusalReason::kTableNotRecognised),
       "无法识别游戏的球员表：可能是本工具不认识的游戏版本，不会列出或写入球员。"},
      {Op::kPaste, Outcome::Refused(RefusalReason::kTableNotRecognised),
       "无法识别游戏的球员表：可能是本工具不认识的游戏版本，不会列出或写入球员。"},
  };
  for (const Case& c : cases) EXPECT_EQ(OutcomeText(c.operation, c.outcome), c.text);
}

TEST(StatusTexts, TheGameLinkAndPlayerFilesSayWhatHappened) {
  EXPECT_EQ(NoGameText(), "未找到游戏：请先启动 NBA 2K11。");
  EXPECT_EQ(GameFoundText(1234), "已连接游戏（进程 1234）。");
  // The reason is passed without closing punctuation; the text adds the full stop itself.
  EXPECT_EQ(GameNotOpenedText("拒绝访问"),
            "无法打开游戏进程：拒绝访问。如果游戏以管理员身份运行，请也以管理员身份运行本工具。");
  EXPECT_EQ(PlayerFileSavedText("明 姚.qvp"), "已保存到 明 姚.qvp。");
  EXPECT_EQ(PlayerFileNotSavedText("磁盘已满"), "未保存：磁盘已满。");
  EXPECT_EQ(RosterSavedText("球员名单.qvr", 40), "已保存到 球员名单.qvr：40 名球员。");
  Outcome opened = Done("", 9);
  // Written, skipped and unchanged are separate counts: 9, 4 and 27 account for 40 players.
  opened.skipped = 4;
  opened.unchanged = 27;
  EXPECT_EQ(RosterOpenedText("球员名单.qvr", opened), "已把 球员名单.qvr 写入 9 名球员，跳过 4 名，27 名未变。按 Ctrl+Z 撤销。");
  Outcome unchanged;
  unchanged.unchanged = 40;
  // Nothing was written, so the hint to press Ctrl+Z is left out.
  EXPECT_EQ(RosterOpenedText("球员名单.qvr", unchanged), "已把 球员名单.qvr 写入 0 名球员，跳过 0 名，40 名未变。");
  EXPECT_EQ(RosterRefusedText(12), "未写入：名单文件第 12 行不对，没有写入任何球员。");
  EXPECT_EQ(RosterOpeningText(512, 20000), "正在写入名单：已处理 512 / 20000 名球员……");
  // A roster has no single player to name, so the text gives the count instead, which Stepped
  // leaves at 0.
  EXPECT_EQ(OutcomeText(StatusOperation::kUndo, Stepped(SteppedWrite::kRoster, "")), "已撤销：打开名单（0 名球员）。");
  // Given an outcome instead of a reason, the text keeps the refusal's cause but opens with 未保存,
  // where a refused copy opens with 未复制.
  EXPECT_EQ(PlayerFileNotSavedText(Outcome::Refused(RefusalReason::kValuesUnread)), "未保存：无法读取这个球员的全部数据。");
  EXPECT_EQ(PlayerFileOpenedText("record 3.qvp", Done("11. Bo Adams11")), "已把 record 3.qvp 写入 11. Bo Adams11。按 Ctrl+Z 撤销。");
  // A refused outcome drops the file name and gives the same words as a refused paste.
  EXPECT_EQ(PlayerFileOpenedText("record 3.qvp", Outcome::Refused(RefusalReason::kListStale)),
            "未写入：游戏的球员名单已改变，列表已刷新。");
  EXPECT_EQ(PlayerFileRefusedText(players::PlayerFileRefusal::kNewerVersion), "未写入：球员文件来自更新的版本。");
  EXPECT_EQ(NoFileChosenText(true), "未保存：没有选择文件。");
}

TEST(StatusTexts, EveryRefusalHasWordsOfItsOwn) {
  std::set<std::string> seen;
  // The loop relies on the reasons being numbered without gaps, with kRosterNotWritten last. A
  // reason added after it is checked only once this bound moves too.
  for (int reason = static_cast<int>(RefusalReason::kNoGame); reason <= static_cast<int>(RefusalReason::kRosterNotWritten);
       ++reason) {
    const std::string text(RefusalReasonText(static_cast<RefusalReason>(reason)));
    EXPECT_FALSE(text.empty()) << reason;
    // insert reports false in second when the text is already in the set, which is how a repeated
    // wording shows up.
    EXPECT_TRUE(seen.insert(text).second) << "two refusals say the same: " << reason;
  }
  std::set<std::string> files;
  // File refusals are compared only with each other, in a set of their own, and kWrongValueCount
  // has to remain the last of them.
  for (int refusal = 0; refusal <= static_cast<int>(players::PlayerFileRefusal::kWrongValueCount); ++refusal) {
    EXPECT_TRUE(files.insert(PlayerFileRefusedText(static_cast<players::PlayerFileRefusal>(refusal))).second) << refusal;
  }
}

}  // namespace
}  // namespace quorvane
