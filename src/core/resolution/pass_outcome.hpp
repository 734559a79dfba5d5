#pragma once
// What happens when the ball is snapped on a pass call: a completion, an incompletion, an
// interception, a sack, the passer running or a dump-off.

#include <array>
#include <string>
#include <vector>

#include "core/data/game_state.hpp"
#include "core/data/position_codes.hpp"
#include "core/resolution/home_field.hpp"

namespace tolvane {

struct RulesState;
struct Game;
class Random;

// The outcome weights of a pass play: attempts A, completion C, interception I, sack K,
// quarterback run R, dump-off S and the total W; the incompletion weight X is what the
// others leave of W. c0 and i0 are the completion and interception rates the completion
// and interception weights are rebuilt from, K0 the sack weight the bounds keep K near.
struct PassWeights {
  double A = 0, C = 0, I = 0, K = 0, R = 0, S = 0, W = 0, X = 0;
  double c0 = 0, i0 = 0, K0 = 0;
};

// The passer's line as the play driver adjusted it: attempts, completions, interceptions,
// his rushing attempts and the sack weight.
struct PasserLine {
  double attempts = 0, completions = 0, interceptions = 0, runs = 0, sacks = 0;
};

// Everything the pass weights are worked out from, read from the game once before the
// stages run, so each stage can be tried with just the figures it reads.
struct PassWeightInputs {
  OffenseCall Call = OffenseCall::None;  // the pass call; Secondary for a throw to the outlet receiver
  tolvane::Route Route = tolvane::Route::None;  // the route of the target
  Spread PassSpread = Spread::Normal;           // where the pass coverage leans
  int YardsToGoal = 0;
  int Down = 1, Quarter = 1;
  int SpecialFormation = 0;  // 1 I formation, 2 empty backfield, 3-4 trips, 5 single wing
  int OffenseYear = 0, DefenseYear = 0;  // the teams' base years
  bool College = false;
  int ScheduleEdge = 0;  // the offence's schedule strength less the defence's

  // The passer: whether he is the quarterback at place 6, his position and lines.
  bool PasserIsQuarterback = true;
  positions::CodeSet PasserPosition = positions::Codes({"QB"});
  int PasserPassAttempts = 0, PasserRushAttempts = 0, PasserTimesSacked = 0;  // real life
  int PasserGameAttempts = 0;
  int PasserPressure = 0;
  bool PasserHolds = false;  // the holder on kicks, who can throw off a fake
  int PassingUsage = 0;      // over-use penalty of the passer (0 none)
  // The quarterback at place 6: a quarterback with too short a line to rate him by, and
  // the season of his real-life line.
  bool QuarterbackUnrated = false;
  int QuarterbackYear = 0;

  // The target.
  bool TargetChosen = false;
  positions::CodeSet TargetPosition = positions::kBlank;
  int TargetReceptions = 0, TargetReceivingYards = 0;  // real life
  int ReceivingUsage = 0;
  bool TargetSplitWide = false;     // in the slot: an empty backfield or a back split wide on him
  bool TargetAtFirstPlace = false;  // the player at place 1 of the backfield
  bool TargetIsQuarterback = false;
  double BaselineReceptions = 40;  // the era's baseline of a receiver's season catches

  // The offence's options and personnel.
  bool Shotgun = false, Rollout = false, MaxProtect = false, NoDumpOff = false, NoScramble = false;
  bool PlayFake = false;
  bool Audible = false;  // an audible called at the line in a displayed game
  int Receivers = 0;     // wide receivers and tight ends on the field
  int RunningBacks = 0;
  int BacksSplitWide = 0;
  // Whether the offensive line's pass rating is weighed against the rush (on the analysis
  // board and between draft teams), and that rating.
  bool RateProtection = false;
  int OffensePassRating = 0;

  // The coverage.
  bool Man = false;
  bool CoverAssigned = false;  // a defender covers the target man to man
  int CoverRating = 0;         // his pass defence
  bool CoverBlitzes = false;
  int PassRating = 0, ShortZoneRating = 0, MediumZoneRating = 0;  // the platoon's ratings
  int Platoon = 1;
  CoverDepth CoverageDepth = CoverDepth::Normal;  // after the goal-line and prevent calls fixed it
  DefensivePlay DefenseCall = DefensivePlay::None;
  Aggression DefenseStyle = Aggression::Normal;
  bool TargetDoubled = false;
  int FirstDouble = 0, SecondDouble = 0;  // the doubled receivers (0 none)
  bool SecondDoubleChosen = false;
  bool TargetTripled = false, AnyTripled = false;
  bool Spy = false, SpyCoversTarget = false;
  bool Keyed = false, TargetKeyed = false;
  bool WatchFake = false, WatchFieldGoalFakes = false;

  // The blitz.
  int BlitzerCount = 0;
  double BlitzUnits = 0;
  int BlitzStrength = 0;  // the blitzers' pass rush
  bool SafetyBlitz = false, CornerBlitz = false, DeepSafetyBlitzes = false;
  // Among the blitz candidates: inside and outside linebackers, and plain linebackers
  // whose side is left to a coin. Counted only when someone blitzes (0 otherwise).
  int InsideBlitzers = 0, OutsideBlitzers = 0, EitherSideBlitzers = 0;
  // The pass rush of the front men who are neither linemen nor blitzing, in line-up order.
  std::vector<int> RushersInCoverage;

  // The surroundings.
  bool WindAtBack = false;
  int WindSpeed = 0;
  double FieldCondition = 0;
  double HomeEdge = 0;
  bool HurryUp = false;
};

// Reads the inputs of a pass play from the game, and marks on the play what the
// narration and the later formulas read of it: the blitzing backs, the coverage depth a
// goal-line or prevent call forces, the depth level of the pass, the blitz units and
// strength, the wind side and whether both receivers are doubled.
PassWeightInputs ReadPassWeightInputs(Game& state, const RulesState& rules, OffenseCall call, OffenseVenue venue);

// The stages of the pass weights, in the order they run; each works on the weights the
// one before left.
// The passer's line as the era, the field position and the coverage see it.
PassWeights StartFromPasserLine(const PassWeightInputs& in, const PasserLine& line);
// How much a blitz gets home against this protection.
double RushFactor(const PassWeightInputs& in);
// Too few receivers or too many backs crowd the pass (modern offences only).
void WeighPersonnel(const PassWeightInputs& in, PassWeights& w);
// The weights go to a common scale with first bounds; the completion and interception
// rates the later stages rebuild from are kept.
void ScaleAndBound(const PassWeightInputs& in, PassWeights& w);
// The dump-off and scramble weights split off the attempts by the call, the coverage
// and the blitz.
void SplitOffDumpOffsAndScrambles(const PassWeightInputs& in, PassWeights& w);
// The sack weight by the protection, the formation and the rushers who drop into coverage.
void SettleSackWeight(const PassWeightInputs& in, PassWeights& w);
// Completions and interceptions rebuilt from the kept rates for the call, fakes and
// options; from here the dump-off weight stands outside the total.
void RebuildCompletionsAndInterceptions(const PassWeightInputs& in, PassWeights& w);
// The target's position and alignment, a passer who is not a quarterback, the formation.
void WeighTargetAndFormation(const PassWeightInputs& in, PassWeights& w);
// A spy, the depth against a passer who is not the quarterback, the shovel, fakes,
// pressure late in the game and a screen thrown to anyone but a back.
void WeighSpyFakesAndPressure(const PassWeightInputs& in, PassWeights& w);
// The route against the coverage and the spread, and the defence's style.
void WeighRouteAgainstCoverage(const PassWeightInputs& in, PassWeights& w);
// Wind, eras, college schedules, hurry-up, over-use, field and home field.
void WeighErasAndSurroundings(const PassWeightInputs& in, PassWeights& w);
// A fade, and the blitz against the call and route; a plain linebacker's side is a coin
// from `rng`.
void WeighFadeAndBlitz(const PassWeightInputs& in, PassWeights& w, Random& rng);
// Doubled and triple-covered receivers.
void WeighExtraCoverage(const PassWeightInputs& in, PassWeights& w);
// The platoon, a keyed player, the coverage depth and the defensive call.
void WeighDefensiveCall(const PassWeightInputs& in, PassWeights& w);
// The last bounds: the sack weight near its value at the rebuild, floors of the
// completion and interception weights by the call.
void BoundFinalWeights(const PassWeightInputs& in, PassWeights& w);

// The passer's line worked into the six outcome weights, every stage in turn.
PassWeights BuildPassWeights(const PassWeightInputs& in, const PasserLine& line, Random& rng);
// The same, reading the inputs from the game.
PassWeights BuildPassWeights(Game& state, const RulesState& rules, Random& rng, double attempts, double completions, double interceptions,
                             double runs, double sacks, OffenseCall call, OffenseVenue venue);

// One of the six tries of a cycle of the outcome draw: the outcome it gives when it passes,
// the chance that it passes, and whether trying it clears the play's yards.
struct PassTry {
  Pass outcome = Pass::None;
  double passes = 0;
  bool clearsYards = false;
};

// The try that passes first when cycles of one try each, all six as likely, are made until
// one passes or kMaxDrawCycles have failed; the first cycle makes the tries of `first`,
// the later ones those of `later` (the same outcomes). `tried` is its place 1..6, or 0
// when none passed; `yardsCleared` whether a try that clears the yards was made (always
// so when none passed). Drawn with one number, and a second only when there are yards to
// clear and only earlier failed tries could have cleared them.
struct PassTryDraw {
  int tried = 0;
  bool yardsCleared = false;
};
PassTryDraw DrawPassTry(Random& rng, const std::array<PassTry, 6>& first, const std::array<PassTry, 6>& later,
                        bool yardsToClear);

// Records the play's pass odds (in a displayed game), adjusts the weights for the season,
// the passer's game and the league, and draws the outcome. A dump-off turns `call`
// into Secondary. Sets AirYards; an interception by a defender far ahead of his pace
// may come back as an incompletion.
Pass DrawPassOutcome(Game& state, Random& rng, PassWeights& weights, OffenseCall& call);

// Both halves: the outcome of the pass play. Callers pass state.calls.PlayCall as `call`.
Pass ResolvePassPlay(Game& state, const RulesState& rules, Random& rng, double attempts, double completions, double interceptions, double runs,
                     double sacks, OffenseCall& call, OffenseVenue venue);

}  // namespace tolvane
