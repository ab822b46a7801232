// What the player operations need of the game link: the attachment as the last attach left
// it (or as an operation renewed it), and one session per operation (game/game_session.h) through which every read and write
// of that operation goes. The program implements it over the game link; host tests use a
// fake game.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/game_memory.h"
#include "game/game_session.h"
#include "players/roster_file.h"

namespace quorvane::players {

using game::ByteBuffer;
using game::GameAddress;
using game::GameSession;

// Which running game a write was made in, and where its table lay: a write made in one game
// must never be taken back in another, even when it lays out its table at the same address.
// The game is its process (GameSession::Game); its window is only how the game is found, so
// a timer tick that misses the window changes nothing here.
struct GameIdentity {
  game::GameProcess process;
  GameAddress table_base = 0;
  bool operator==(const GameIdentity& other) const {
    return process == other.process && table_base == other.table_base;
  }
};

class PlayerGameAccess {
 public:
  virtual ~PlayerGameAccess() = default;
  // Address of player record 0 as the last attach left it.
  virtual GameAddress PlayerTableBase() = 0;
  // Follows the pointer chain to the player table again now, through `session`
  // (game::FollowPlayerTableChain), keeps the result as the attachment's (so PlayerTableBase
  // gives it from then on) and returns it; an unreadable chain gives 0xFFFFFFFF, as an attach
  // does. When the session is open on no game, nothing is read and the last table base is
  // returned.
  virtual GameAddress RenewPlayerTableBase(GameSession& session) = 0;
  // Bytes per player record, converted from the game layout at each call.
  virtual std::uint32_t PlayerRecordSize() = 0;
  // Address of the career player's 16-bit index as the last attach left it.
  virtual GameAddress CareerPlayerSlot() = 0;
  // Opens the game the last attach found, once, for every read and write of one operation;
  // closed when the session is destroyed. Never null: when the game cannot be opened every
  // transfer of the session fails.
  virtual std::unique_ptr<GameSession> OpenSession() = 0;

  // A backup of the table before the first write into a game process, so that nothing is
  // changed without a way back beyond the tool's memory. True when `game` has one already.
  virtual bool BackedUp(const game::GameProcess& game) = 0;
  // A new backup of `game`'s table: the roster file's bytes are written to it in order, and
  // Keep makes it `game`'s backup; null when none can be begun. Destroyed without Keep, it
  // leaves nothing behind.
  class BackupWriting : public RosterByteSink {
   public:
    // Makes the file whole as `game`'s backup; false, keeping nothing, when it could not be.
    virtual bool Keep() = 0;
  };
  virtual std::unique_ptr<BackupWriting> StartBackup(const game::GameProcess& game) = 0;
};

}  // namespace quorvane::players
