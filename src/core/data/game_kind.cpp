/*
 * Tells league games by raw byte, as 'D' and lowercase letters have no enumerator.
 */
#include "core/data/game_kind.hpp"

namespace tolvane {

bool IsLeagueGame(GameKind kind) {
  const auto c = static_cast<unsigned char>(kind);
  return c == 'L' || c == 'l' || c == 'D' || c == 'd';
}

}  // namespace tolvane
