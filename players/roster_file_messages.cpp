/*
 * Turns a roster refusal and its line number into the one sentence the user sees, through a switch
 * that returns a finished string for each reason.
 */
#include "players/roster_file_messages.h"

namespace quorvane::players {
namespace {

// "第 12 行": the digits are the same bytes in GBK.
std::string Line(std::size_t line) { return "第 " + std::to_string(line) + " 行"; }

}  // namespace

std::string RosterRefusalMessage(const RosterRefusalAt& at) {
  // Built before the switch because most reasons quote it; kUnreadable, whose line is 0, leaves it
  // out.
  const std::string line = Line(at.line);
  switch (at.refusal) {
    case RosterRefusal::kUnreadable:
      return "无法读取这个名单文件，没有写入任何球员。";
    case RosterRefusal::kLineTooLong:
      // The limits in these texts are typed by hand, so a change to kRosterMaxLineBytes or
      // kRosterMaxPlayers must be repeated here.
      return "名单文件" + line + "超过 64 KB，没有写入任何球员。";
    case RosterRefusal::kNotUtf8:
      return "名单文件" + line + "不是 UTF-8 文本，没有写入任何球员。";
    case RosterRefusal::kNotRosterFile:
      return "这个文件不是名单文件，" + line + "不是名单文件的开头，没有写入任何球员。";
    case RosterRefusal::kOtherFormat:
      return "这个文件是别的格式（见" + line + "），不是名单文件，没有写入任何球员。";
    case RosterRefusal::kNewerVersion:
      return "这个名单文件来自更新的版本（见" + line + "），本工具无法读取，没有写入任何球员。";
    case RosterRefusal::kOtherRecordSize:
      return "名单文件" + line + "的记录大小不是 608 字节，与本游戏不符，没有写入任何球员。";
    case RosterRefusal::kOtherKept:
      return "名单文件" + line + "保留的数据项不是 0、1、5、17，与本工具不符，没有写入任何球员。";
    case RosterRefusal::kTooManyPlayers:
      return "名单文件" + line + "所说的球员超过 65536 名，没有写入任何球员。";
    case RosterRefusal::kNotPlayerLine:
      return "名单文件" + line + "不是球员数据，没有写入任何球员。";
    case RosterRefusal::kRecordOutOfRange:
      // The highest record is kRosterMaxPlayers - 1, hence 65535 here but 65536 in the player
      // count message.
      return "名单文件" + line + "的记录号不在 0 到 65535 之间，没有写入任何球员。";
    case RosterRefusal::kRecordOutOfOrder:
      return "名单文件" + line + "的记录号不大于上一行的记录号，没有写入任何球员。";
    case RosterRefusal::kWrongValueCount:
      return "名单文件" + line + "的数值不是 152 个，没有写入任何球员。";
    case RosterRefusal::kValueOutOfRange:
      return "名单文件" + line + "有不是 32 位有符号整数的数值，没有写入任何球员。";
    case RosterRefusal::kTooFewLines:
      // Here at.line is a count, not a position: a file announcing 5 players that ends after 4
      // lines gives 4, the first line included.
      return "名单文件只有 " + std::to_string(at.line) + " 行，球员少于第 1 行所说的数目，没有写入任何球员。";
    case RosterRefusal::kTooManyLines:
      return "名单文件" + line + "超出了第 1 行所说的球员数目，没有写入任何球员。";
  }
  // Reached only by a value outside the enumerators, since each has its own case above.
  return "这个文件不是名单文件，没有写入任何球员。";
}

}  // namespace quorvane::players
