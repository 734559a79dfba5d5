#pragma once
// A player's position codes as OffensePositionOf and DefensePositionOf read the texts, without
// padding (blank for no player). The formulas and the coach look at them on every play, so
// they are compared as numbers, not texts.

#include "core/coach/position_codes.hpp"
#include "core/data/lineups.hpp"

namespace tolvane {

inline coach::CodeSet OffenseCode(const Game& state, int slot, int player) {
  return coach::CodeOfField(PlayerOf(state, slot, player).OffensePosition);
}

inline coach::CodeSet DefenseCode(const Game& state, int slot, int player) {
  return coach::CodeOfField(PlayerOf(state, slot, player).DefensePosition);
}

}  // namespace tolvane
