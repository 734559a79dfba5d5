#pragma once
// Kick distances, kick results and the yards of a sack. The formulas only compute; the
// kicking plays and the play driver move the ball and count the statistics.

#include <string>

#include "core/data/offense_words.hpp"

#include "core/data/kick_results.hpp"

namespace tolvane {

struct RulesState;
struct Game;
class Random;
struct StatLineRecord;

// Statistics a special-teams usage penalty can be measured on.
using StatCount = int (*)(const StatLineRecord&);

// The special-teams usage penalty of player `player` of slot `slot` on one statistic:
// 0 none, else 1..3 by the highest of the league's three thresholds his game plus season
// count exceeds against his real-life count (m is 15 for punts and returns, 20 for field
// goals). Always 0 while the league plays without special-teams usage penalties.
int SpecialTeamsUsagePenalty(const Game& state, const RulesState& rules, int slot, int player, StatCount statistic, double m);

// The risk of a bad snap or hold of the kicking team (OffenseSlot), 1..15: 1 with a true
// holder and a true long snapper. `snapperOnly` leaves the holder out (the punt).
int SnapAndHoldRisk(const Game& state, bool snapperOnly = false);

// Yards a kickoff travels from `base` (the kicker's distance as the kickoff play adjusted
// it). Records the base in the odds and reseeds the generator in a period's first seconds.
int ComputeKickoffDistance(Game& state, Random& rng, double base);

// Yards a punt travels from the punter's average (PlayCall PuntDeep or PuntSideline);
// 0..YardsToGoal, also left in FormulaYards.
int ComputePuntDistance(Game& state, const RulesState& rules, Random& rng, double average);

// A field-goal try: good, missed, blocked, or a fumbled snap or hold, from the kicker's
// success rate (0..1) and his longest field goal.
FieldGoal KickFieldGoal(Game& state, const RulesState& rules, Random& rng, double rate, double range);

// A kicked try after a touchdown: good, missed, blocked, or a fumbled snap or hold.
FieldGoal KickExtraPoint(Game& state, Random& rng, double rate);

// Yards lost on a sack (negative); a sack in the end zone sets SafetyFlag.
int ComputeSackLoss(Game& state, Random& rng, OffenseCall call);

}  // namespace tolvane
