#pragma once
// The line-up tables of a loaded team, built from the places its players carry, a player
// of a slot with his statistics lines, and the passer rating of a roster player.

#include "core/data/state.hpp"

namespace tolvane {

// Rebuilds the 7 offensive and 7 defensive line-ups (11 places each) and the kicking and
// return roles of slot state.teamSlots.TeamSlot from the players' places; a gap is
// filled by the holder of that place in "Basic 1" (offence: every place; defence: the
// line only). What stays empty is left to the line-up filler.
void BuildLineups(Game& state);

// The player at `place` (1..11) of the platoon in use of the side with the ball, or of the
// side without it; 0 when the place is empty or out of range. A platoon number that is not
// set reads as "Basic 1", the platoon every game and every change of possession starts in.
int OffensePlayerAt(const Game& state, int place);
int DefensePlayerAt(const Game& state, int place);

// A player of a slot and one of his statistics lines. An empty place (player 0), or a
// slot or player out of range, reads as a player with no figures at all.
const PlayerRecord& PlayerOf(const Game& state, int slot, int player);
const StatLineRecord& LineOf(const Game& state, StatKind kind, int slot, int player);

// A player's offensive and defensive position codes ("QB", "RB-WR", "DE"), without the
// blanks around them; empty for an empty place or a slot or player out of range.
std::string OffensePositionOf(const Game& game, int slot, int player);
std::string DefensePositionOf(const Game& game, int slot, int player);

// The passer rating of professional football from a statistics line, to one decimal.
double PasserRating(const StatLineRecord& line);

// The passer rating of player `playerIndex` of slot `teamSlot` from his `statKind` line.
double ComputeRosterPasserRating(const Game& state, StatKind statKind, int teamSlot, int playerIndex);

}  // namespace tolvane
