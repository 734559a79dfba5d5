#pragma once
// What the box score of a head-to-head game needs beyond the messages: both machines end
// the game with the same routines, so that the client's box score is the host's line for
// line.

#include <string>

#include "core/data/state.hpp"

namespace tolvane {

// "<last name>(<team>-<games left>)" for every player hurt in this game, the visitor's
// first, each team's in roster order, from the game's statistics lines.
std::string HeadToHeadInjuryList(const Game& game);

// The client's end of the game, after the host's last totals: the period the game ended
// in, the teams' records after a league game, the player of the game and the injuries.
void FinishClientGame(Game& game);

// A coach's challenge whose result the host sent: counted for the challenger, won unless
// the ruling stood.
void CountClientChallenge(Game& game, const std::string& resultText);

}  // namespace tolvane
