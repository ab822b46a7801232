// gamelink-probe: attaches to the running game the way the tool's timer does (every
// 500 ms, up to `wait_seconds`, default 10), then prints the attachment state and the
// first players' names as UTF-8. Usage: gamelink-probe [players] [wait_seconds]
// Exit code 0 when the game was found, 1 otherwise.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/game_attach.h"
#include "game/game_layout.h"
#include "game/opened_game.h"
#include "game/hex_text.h"
#include "game/wide_text.h"

namespace {

using namespace quorvane::game;

// GBK text of the game link -> UTF-8 for the terminal.
std::string GbkToUtf8(const std::string& gbk) {
  if (gbk.empty()) return gbk;
  const int units = ::MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  ::MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), wide.data(), units);
  const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

std::string ReadName(GameSession& session, GameAddress name_address_place) {
  const auto name_address = static_cast<GameAddress>(session.ReadDword(name_address_place).value_or(-1));
  return GbkToUtf8(WideBytesToText(session.ReadBytes(name_address, 200)));
}

}  // namespace

int main(int argc, char** argv) {
  const long players = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10;
  const long wait_seconds = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 10;
  for (long tick = 0; tick <= wait_seconds * 2; ++tick) {
    AttachToGame();
    if (Attachment.GameWindow > 0) break;
    ::Sleep(500);
  }
  std::printf("GameWindow       %d\nGameProcessId    %d\nRosterPointer    0x%08X\n"
              "PlayerTableBase  0x%08X\nCareerPlayerSlot 0x%08X\n",
              Attachment.GameWindow, Attachment.GameProcessId,
              static_cast<unsigned>(Attachment.RosterPointer),
              static_cast<unsigned>(Attachment.PlayerTableBase),
              static_cast<unsigned>(Attachment.CareerPlayerSlot));
  if (Attachment.GameWindow <= 0) {
    std::printf("game not found\n");
    return 1;
  }
  const auto record_size = static_cast<GameAddress>(HexTextToInt(kPlayerRecordSizeText));
  const auto session = OpenGameSession(Attachment.GameProcessId);
  for (long index = 0; index < players; ++index) {
    const GameAddress record = static_cast<GameAddress>(Attachment.PlayerTableBase) +
                               record_size * static_cast<GameAddress>(index);
    const std::string name_a = ReadName(*session, record);
    const std::string name_b = ReadName(*session, record + 4);
    if (name_a.empty() && name_b.empty()) break;  // the end of the game's table
    std::printf("%5ld  %s | %s\n", index, name_b.c_str(), name_a.c_str());
  }
  return 0;
}
