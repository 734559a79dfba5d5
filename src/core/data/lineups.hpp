#pragma once
// The line-up tables of a loaded team, built from the places its players carry, a player
// of a slot with his statistics lines, and the passer rating of a roster player.

#include "core/data/state.hpp"

namespace tolvane {

// Rebuilds the 7 offensive and 7 defensive line-ups (11 places each) and the kicking and
// return roles of slot `slot` from the players' places; a gap is
// filled by the holder of that place in "Basic 1" (offence: every place; defence: the
// line only). What stays empty is left to the line-up filler.
void BuildLineups(Game& state, int slot);

// The player at `place` (1..11) of the platoon in use of the side with the ball, or of the
// side without it; 0 when the place is empty or out of range. A platoon number that is not
// set reads as "Basic 1", the platoon every game and every change of possession starts in.
// Every play reads many places, so these are inline.
int OffensePlayerAt(const Game& state, int place);
int DefensePlayerAt(const Game& state, int place);

// A player of a slot and one of his statistics lines. An empty place (player 0), or a
// slot or player out of range, reads as a player with no figures at all.
const PlayerRecord& PlayerOf(const Game& state, int slot, int player);
const StatLineRecord& LineOf(const Game& state, StatKind kind, int slot, int player);

namespace lineup_detail {

inline bool ValidSlotPlayer(int slot, int player) {
  return slot >= 1 && slot <= kSlots && player >= 1 && player <= kMaxPlayers;
}

// The player at a place of a platoon of a slot; 0 for anything out of range. Always inline:
// the engine files are compiled in batches, and in a large batch the compiler would otherwise
// leave this and the two readers below as calls, each costing more than the reading.
[[gnu::always_inline]] inline int PlayerAt(const PerLineupPlaceSlot<Byte>& lineups, int platoon, int place, int slot) {
  if (platoon < 1 || platoon > kLineups) platoon = 1;
  if (place < 1 || place > kLineupPlaces || slot < 1 || slot > kSlots) return 0;
  const int player = lineups(platoon, place, slot);
  return player >= 1 && player <= kMaxPlayers ? player : 0;
}

}  // namespace lineup_detail

inline const PlayerRecord& PlayerOf(const Game& state, int slot, int player) {
  static const PlayerRecord kNobody{};
  return lineup_detail::ValidSlotPlayer(slot, player) ? state.teamSlots.Players(slot, player) : kNobody;
}

inline const StatLineRecord& LineOf(const Game& state, StatKind kind, int slot, int player) {
  static const StatLineRecord kNoFigures{};
  if (!lineup_detail::ValidSlotPlayer(slot, player)) return kNoFigures;
  return state.teamSlots.PlayerStats(kind, slot, player);
}

[[gnu::always_inline]] inline int OffensePlayerAt(const Game& state, int place) {
  const Situation& s = state.situation;
  return lineup_detail::PlayerAt(state.teamSlots.OffenseLineups, s.OffenseLineupNumber, place, s.OffenseSlot);
}

[[gnu::always_inline]] inline int DefensePlayerAt(const Game& state, int place) {
  const Situation& s = state.situation;
  return lineup_detail::PlayerAt(state.teamSlots.DefenseLineups, s.DefenseLineupNumber, place, s.DefenseSlot);
}

// A player's offensive and defensive position codes ("QB", "RB-WR", "DE"), without the
// blanks around them; empty for an empty place or a slot or player out of range.
std::string OffensePositionOf(const Game& game, int slot, int player);
std::string DefensePositionOf(const Game& game, int slot, int player);

// The passer rating of a statistics line (core/data/passer_rating.hpp, scale 100 / 6).
double PasserRating(const StatLineRecord& line);

// The passer rating of player `playerIndex` of slot `teamSlot` from his `statKind` line.
double ComputeRosterPasserRating(const Game& state, StatKind statKind, int teamSlot, int playerIndex);

}  // namespace tolvane
