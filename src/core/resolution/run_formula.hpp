#pragma once
// The yards of a running play, from the carrier's real-life yards per carry and longest run.

#include <string>
#include <string_view>

#include "core/data/defense_looks.hpp"
#include "core/data/offense_words.hpp"
#include "core/data/position_codes.hpp"
#include "core/resolution/home_field.hpp"

namespace tolvane {

struct RulesState;
struct Game;
class Random;

// What the first half of the run formula hands to the draw: the expected gain M, the
// long-run chance K and the stop chance L (percent), the loss depth F (negative), the
// longest possible run B, the gain chance P (percent) and the expected gain e as it
// stood before the bounds.
struct RunExpectation {
  double M = 0, K = 0, L = 0, F = 0, B = 0, P = 0, e = 0;
};

// Everything the expected gain of a run is worked out from, read from the game once
// before the stages run, so each stage can be tried with just the figures it reads.
struct RunInputs {
  OffenseCall Call = OffenseCall::None;
  double Average = 0;  // the carrier's real-life yards per carry (0 without carries)
  double Longest = 0;  // his real-life longest run
  int YardsToGoal = 0;
  int Quarter = 1;
  int DriveSeconds = 0;
  int SpecialFormation = 0;  // 1 I formation, 2 empty backfield
  int OffenseYear = 0, DefenseYear = 0;  // the teams' base years
  bool College = false;
  int ScheduleEdge = 0;  // the offence's schedule strength less the defence's

  // The carrier.
  positions::CodeSet Position = positions::kBlank;  // his offence position code
  bool CarrierIsQuarterback = false;  // the quarterback at place 6
  bool CarrierIsTailback = false;
  bool CarrierIsOtherBack = false;    // the I formation's other back at places 1-2
  int RealRushAttempts = 0, RealRushYards = 0, RealRushLong = 0, RealTimesSacked = 0;
  int RunnerSeason = 0;  // the season of his real-life line
  int GameRushAttempts = 0;
  int Breakaway = 0, ShortYardage = 0, RunBlock = 0;
  bool RunnerHolds = false;  // the holder on kicks, who can run off a fake
  // "I" inside runner, "O" outside runner: a view of his record, which the game keeps for
  // as long as the inputs are read, so the text is not copied on every run.
  std::string_view RushingStyle;
  int Usage = 0;             // over-use penalty (0 none)
  int WideOnCarrier = 0;     // backs split wide who are the carrier
  // The backs at places 1-5 and the carries of their real-life lines, for a keyed carrier.
  int BackfieldRushAttempts = 0;
  bool CarrierInBackfield = false;

  // The offence.
  bool RunSafe = false, HeadOutOfBounds = false, RunCounter = false;
  bool Audible = false;  // an audible called at the line in a displayed game
  FieldSide RunSide = FieldSide::None;
  bool ToStrongSide = false;
  int RunningBacks = 0, TightEnds = 0;
  int BacksSplitWide = 0;
  bool TwoBacksUnled = false;  // two backs and no lead blocker in a modern offence
  int LinemenInBackfield = 0;  // non-backs at places 1-6
  bool DraftOffense = false;
  double OffenseRun = 0;  // the offensive platoon's run rating
  // The offence's run blocking less the defence's run stopping, in the middle and at the
  // sides.
  int MiddleEdge = 0, LeftEdge = 0, RightEdge = 0;

  // The defence.
  DefensivePlay DefenseCall = DefensivePlay::None;
  Aggression DefenseStyle = Aggression::Normal;
  CoverDepth CoverageDepth = CoverDepth::Normal;
  Shade LineShading = Shade::Normal;
  bool Man = false;
  int Platoon = 1;
  double DefenseTotal = 0, DefenseRun = 0;  // the platoon's ratings
  bool Spy = false;
  bool Keyed = false;  // a player keyed on
  bool KeyedCarrier = false, QuarterbackKeyed = false;
  int DoubledReceivers = 0;
  bool WatchFake = false, WatchFieldGoalFakes = false;
  double BlitzUnits = 0;
  bool SafetyBlitz = false, CornerBlitz = false;
  int BlitzingBacks = 0;  // defensive backs among the blitzers

  double FieldCondition = 0;
  double HomeEdge = 0;
};

// The odds record of a run as the play analysis shows it.
struct RunOddsLine {
  double AverageGain = 0;
  int GainChance = 0;
  double Gain10Chance = 0, Gain30Chance = 0;
  int WorstGain = 0;
};

// Reads the inputs of a run from the game, and marks on the play what the narration and
// the later formulas read of it: the blitzing backs, the coverage depth a goal-line or
// prevent call forces, and the blitz units.
RunInputs ReadRunInputs(Game& state, const RulesState& rules, double average, double longest, OffenseVenue venue);

// The stages of the expected gain, in the order they run; each works on what the one
// before left.
// The carrier's average as his era, the field position, the formation and his position
// see it.
RunExpectation BaseRunExpectation(const RunInputs& in);
// The lines against each other, over-use, fakes, eras, blocking at the point of attack
// and the defence's style; an over-used carrier's longest run is cut by a draw from `rng`.
void WeighRunMatchup(const RunInputs& in, RunExpectation& run, Random& rng);
// The long-run chance (left in K) and the stop chance L by the runner, the defence's
// strength, a spy, the coverage depth and the platoon.
void LongRunAndStopChances(const RunInputs& in, RunExpectation& run);
// The call's own shape (loss depth F, long-run and stop chances), the blitz, double
// coverage, the platoon and the defensive call.
void WeighCallAgainstDefence(const RunInputs& in, RunExpectation& run);
// Line shading, a keyed player and the runner's style; the expected gain e as it stands.
// A keyed, over-used carrier's longest run follows his gain unless a draw from `rng`
// spares it.
void WeighShadingAndKeys(const RunInputs& in, RunExpectation& run, Random& rng);
// The chances bounded by the expected gain.
void BoundRunChances(const RunInputs& in, RunExpectation& run);
// The gain chance P; the long-run chance is held under it.
void ChanceOfGain(const RunInputs& in, RunExpectation& run);
// The odds record of the run once its chances are settled.
RunOddsLine RunOdds(const RunInputs& in, const RunExpectation& run);

// Every stage in turn.
RunExpectation ComputeRunExpectation(const RunInputs& in, Random& rng);
// The expected gain and the chances for the call, blocking, defence and situation;
// writes the play's run odds record. `average` is the carrier's real-life yards per
// carry (0 without carries), `longest` his real-life longest run.
RunExpectation ComputeRunExpectation(Game& state, const RulesState& rules, Random& rng, double average, double longest,
                                     OffenseVenue venue);

// Draws the gain from the four bands around M and applies the finishing rules (marker,
// call limits, scoring runs, busted plays, touchdown and safety). Returns the gain and
// leaves it in FormulaYards.
int DrawRunYards(Game& state, Random& rng, RunExpectation run);

// Both halves, for a run of the game.
int ComputeRunYards(Game& state, const RulesState& rules, Random& rng, double average, double longest);

}  // namespace tolvane
