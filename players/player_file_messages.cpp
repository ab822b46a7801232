/*
 * Maps each refusal to a fixed message; the returned views point at string literals, so they stay
 * valid after the call.
 */
#include "players/player_file_messages.h"

namespace quorvane::players {

std::string_view PlayerFileRefusalMessage(PlayerFileRefusal refusal) {
  switch (refusal) {
    case PlayerFileRefusal::kUnreadable:
      return "无法读取这个文件，球员没有改变。";
    // The limits in these texts (64 KB, 608, 152, the kept elements) are typed by hand and must
    // follow the constants.
    case PlayerFileRefusal::kTooLarge:
      return "这个文件超过 64 KB，不是球员文件，球员没有改变。";
    case PlayerFileRefusal::kNotUtf8:
      return "这个文件不是 UTF-8 文本，不是球员文件，球员没有改变。";
    case PlayerFileRefusal::kNotPlayerFile:
      return "这个文件不是球员文件，球员没有改变。";
    case PlayerFileRefusal::kOtherFormat:
      return "这个文件是别的格式，不是球员文件，球员没有改变。";
    case PlayerFileRefusal::kNewerVersion:
      return "这个球员文件来自更新的版本，本工具无法读取，球员没有改变。";
    case PlayerFileRefusal::kOtherRecordSize:
      return "这个球员文件的记录大小不是 608 字节，与本游戏不符，球员没有改变。";
    case PlayerFileRefusal::kOtherKept:
      return "这个球员文件保留的数据项不是 0、1、5、17，与本工具不符，球员没有改变。";
    case PlayerFileRefusal::kValueOutOfRange:
      return "这个球员文件里有不是 32 位有符号整数的数值，球员没有改变。";
    case PlayerFileRefusal::kWrongValueCount:
      return "这个球员文件的数值不是 152 个，球员没有改变。";
  }
  // Catches a value outside the enum, with the same words as kNotPlayerFile.
  return "这个文件不是球员文件，球员没有改变。";
}

}  // namespace quorvane::players
