/*
 * Makes two dependent dword reads through the caller's session, the second at an address computed
 * from the first.
 */
#include "game/player_table_chain.h"

#include "game/game_session.h"

namespace quorvane::game {

PlayerTableChain FollowPlayerTableChain(GameSession& session, PlayerTableChainPlaces places) {
  PlayerTableChain chain;
  chain.roster_pointer = session.ReadDword(places.roster_pointer_address).value_or(-1);
  // The unsigned sum wraps: -1 plus an offset of 0x10 reads at 0xF.
  chain.table_base =
      session.ReadDword(static_cast<GameAddress>(chain.roster_pointer) + places.table_offset).value_or(-1);
  return chain;
}

}  // namespace quorvane::game
