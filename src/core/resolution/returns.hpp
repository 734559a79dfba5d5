#pragma once
// Yards of kickoff, punt, interception and fumble returns. The callers move the ball,
// count the statistics and write the narration.

namespace tolvane {

struct RulesState;
struct Game;
class Random;

// A kickoff return by BallCarrier of the receiving team (OffenseSlot): `average` is his
// real-life average as the kickoff play adjusted it, `returns`, `touchdowns` and
// `longest` his real-life kickoff-return count, touchdowns and longest return. Returns
// 0..YardsToGoal (YardsToGoal is the receiving team's distance to the goal from the catch).
int ComputeKickoffReturn(Game& state, const RulesState& rules, Random& rng, double average, double returns, double touchdowns, double longest);

// A punt return by the receiving team's punt returner (also made BallCarrier), after
// PuntDistance is set. Returns -5 up to the distance to the goal; 0 on a punt shorter
// than 20 yards. `average` is left as the formula adjusted it.
int ComputePuntReturn(Game& state, const RulesState& rules, Random& rng, double& average, double returns, double touchdowns, double longest);

// The return of the Interceptor, once InterceptionSpot is set; `average` is his
// real-life interception-return average. Only for players with real-life interceptions.
int ComputeInterceptionReturn(Game& state, Random& rng, double& average);

// Yards the recoverer of a fumble (FumbleRecoveredBy of FumbleRecoverySlot) runs back.
int ComputeFumbleReturn(Game& state, const RulesState& rules, Random& rng);

}  // namespace tolvane
