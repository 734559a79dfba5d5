#pragma once
// The next-step driver: after every answer and every play it works out the derived
// values of the situation, runs the end of the game once, and then either builds the
// numbered menu of the phase for a human coach and returns, or lets the computer coach
// answer, runs the play and starts again. A game between two computer coaches therefore
// runs to its end inside one call; the loop is iterative, and a call made while a play is
// running (a play routine asking for the next step itself) is left to the running loop.

#include "core/data/state.hpp"

namespace tolvane {

// It runs the installed play routines and the end of the game, which work on the league,
// the game and the ports together, so it takes the whole program state.
void SetPlaybox(ProgramState& state);

// Computer answers, exposed for their tables.
OffenseCall ComputerKickoffCall(Game& state, Random& rng);  // KICKDEEP / KICKONSIDE / KICKSQUIB
int ComputerTryChoice(Game& state, const RulesState& rules, Random& rng);            // 1 kick, 2 try for two
OffenseCall ComputerPuntCall(Game& state, Random& rng);     // PUNTDEEP / PUNTSIDELINE
ReturnCall ComputerPuntReturnCall(Game& state, Random& rng);  // Return, LetRoll or Block

// The answer of the phase comes from the computer coach.
bool ComputerAnswers(const Game& state);

// Computer answers one call may take before the driver gives the window back; a game
// needs a few hundred, so reaching it means a routine is not moving the game on.
inline constexpr int kMaxComputerAnswers = 100000;

}  // namespace tolvane
