#pragma once
// Fumbles: whether the player with the ball loses it, and who comes up with a loose ball.

#include "core/data/game_state.hpp"

namespace tolvane {

struct ProgramState;
struct Game;
class Random;
struct RulesState;
struct PhraseTable;

// Whether the player who has the ball fumbles on this play, from his real-life fumbles
// per touch (the six real-life figures: fumbles, rushing attempts, receptions, punt
// returns, kickoff returns, times sacked) and the play: a loose ball or none. Records the
// play's fumble chance for the analysis grid.
Fumble CheckFumble(Game& state, const RulesState& rules, Random& rng, double fumbles, double rushes, double receptions, double puntReturns,
                   double kickReturns, double sacked);

// A loose ball (or a blocked kick): which side and which player recover it, the return,
// a touchdown or safety, the fumble narration lines and the next calling phase.
void ResolveFumble(Game& state, const RulesState& rules, const PhraseTable& phrases, Random& rng);

}  // namespace tolvane
