#pragma once
// A player's position codes as the slot keeps them (the texts OffensePositionOf and
// DefensePositionOf read, without padding; blank for no player). The formulas and the
// coach look at them on every play, so they are compared as numbers, not texts.

#include "core/coach/position_codes.hpp"
#include "core/data/lineups.hpp"

namespace tolvane {

inline const positions::PlayerCodes& CodesOf(const Game& state, int slot, int player) {
  static const positions::PlayerCodes kNobody{};
  return lineup_detail::ValidSlotPlayer(slot, player) ? state.teamSlots.PositionCodes(slot, player) : kNobody;
}

inline coach::CodeSet OffenseCode(const Game& state, int slot, int player) {
  return CodesOf(state, slot, player).offense;
}

inline coach::CodeSet DefenseCode(const Game& state, int slot, int player) {
  return CodesOf(state, slot, player).defense;
}

inline coach::CodeSet SpecialCode(const Game& state, int slot, int player) {
  return CodesOf(state, slot, player).special;
}

}  // namespace tolvane
