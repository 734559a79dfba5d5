#pragma once
// Penalty flags: the flag before the snap and after the whistle, the call of a penalty with
// its offender candidates, the foul tables of each kind, half the distance to the goal, the
// accept-or-decline decision and the booking of the penalty.
//
// `PenaltyKind` names the kind of foul to call (FoulKind); a flag without a kind is called as
// the defence's foul. Everything is read from and written to the shared game state; the decision
// window is reached through `state.decisions` while the game is shown.

#include "core/data/state.hpp"

namespace tolvane {

// Calls the foul of `PenaltyKind`: picks the offender candidates, hands the kind to its foul
// routine (which chooses the foul, applies half the distance, has the penalty accepted or
// declined and books it) and finishes the call.
void CallPenalty(ProgramState& state);

// The foul routines, one per kind; called by CallPenalty after it picked the candidates.
void CallDefensiveFoul(ProgramState& state);         // Defense
void CallOffensiveFoul(ProgramState& state);         // Offense
void CallDefensivePreSnapFoul(ProgramState& state);  // DefensePreSnap, enforced at once
void CallOffensivePreSnapFoul(ProgramState& state);  // OffensePreSnap, enforced at once
void CallKickoffOutOfBounds(ProgramState& state);    // KickoffOutOfBounds
void CallKickReturnFoul(ProgramState& state);        // KickReturn
// Every decision switch "N" and the play standing.
void ResetPenaltyDecision(Game& state);

// Before the snap: a "DELAY" call is always a delay of game; otherwise, outside college
// overtime, a kneel-down and a two-point try, a drawn chance of a pre-snap foul. Returns true
// when a pre-snap foul was called (the play is then not run).
bool CheckPreSnapFlag(ProgramState& state);

// After the play is resolved, before its narration is built: the flag rates of the play,
// whether a flag is thrown, and the first filters; a flag may bring a defence that jumped
// offside or a forced personal foul.
void DecidePostPlayFlag(Game& state, const RulesState& rules, Random& rng);

// After the narration, the injury checks and the measurement: the second filters, offsetting
// fouls, the kind of the foul with the balancing between the teams, the kinds the narration
// forces, and the narration line of the flag. The caller then shows the play and calls
// CallPenalty when `FlagOnPlay` is set.
void FinishPostPlayFlag(Game& state, const RulesState& rules, Random& rng);

// Half the distance to the goal: the yards a defensive foul of `yards` moves the ball (added
// to the play from its end, or piling on after a sack), and the (negative) yards of an
// offensive foul, at the current ball spot.
int DefensiveFoulYards(const Game& state, int yards, bool addedToPlay, bool pilingOn);
int OffensiveFoulYards(const Game& state, int yards);

// The defender charged with covering the target of the play: his man-coverage assignment;
// a blitzing or missing one leaves the deep safety (the other safety when the deep one
// blitzes too). 0 when the defence has no such player.
int PenaltyCoverMan(const Game& state);

}  // namespace tolvane
