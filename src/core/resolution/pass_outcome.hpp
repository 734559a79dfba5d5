#pragma once
// What happens when the ball is snapped on a pass call: completion "C", incompletion "X",
// interception "I", sack "K", the passer running "R" or a dump-off "S".

#include <string>

namespace tolvane {

struct ProgramState;

// The outcome weights of a pass play: attempts A, completion C, interception I, sack K,
// quarterback run R, dump-off S and the total W; the incompletion weight X is what the
// others leave of W. c0 and i0 are the completion and interception rates the completion
// and interception weights are rebuilt from, K0 the sack weight the bounds keep K near.
struct PassWeights {
  double A = 0, C = 0, I = 0, K = 0, R = 0, S = 0, W = 0, X = 0;
  double c0 = 0, i0 = 0, K0 = 0;
};

// The passer's line (attempts, completions and interceptions as the play driver adjusted
// them, his rushing attempts and the sack weight) worked into the six outcome weights by
// the call, route, coverage, blitz, personnel, eras, usage, wind, field and home field.
PassWeights BuildPassWeights(ProgramState& state, double attempts, double completions, double interceptions,
                             double runs, double sacks, const std::string& call);

// Records the play's pass odds (in a displayed game), adjusts the weights for the season,
// the passer's game and the league, and draws the outcome letter. A dump-off turns `call`
// into "SECONDARY". Sets AirYards; an interception by a defender far ahead of his pace
// may come back as an incompletion.
std::string DrawPassOutcome(ProgramState& state, PassWeights& weights, std::string& call);

// Both halves: the outcome letter of the pass play. Callers pass state.calls.PlayCall as
// `call`.
std::string ResolvePassPlay(ProgramState& state, double attempts, double completions, double interceptions,
                            double runs, double sacks, std::string& call);

}  // namespace tolvane
