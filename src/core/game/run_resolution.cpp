/*
 * Settles how a scrimmage play ends once the call is known. ResolveRun fills in the fumble, yards
 * and tackler of a run; CheckOutOfBounds and MeasureFirstDown then read the finished result of a
 * run or a pass. All of them pass their findings on through LastPlay, so they must run after the
 * play's yards and outcome are set. Results draw from the game's generator, while the narrated
 * measurement uses a separate one.
 */
#include "core/game/run_resolution.hpp"

#include <string>

#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/narration/narrator.hpp"
#include "core/resolution/defender_selection.hpp"
#include "core/resolution/fumbles.hpp"
#include "core/resolution/play_common.hpp"
#include "core/resolution/run_formula.hpp"

namespace tolvane {

namespace rs = resolution;

// The line is looked up in the current offense slot, so the sides must be right and `player` must
// belong to that side.
Fumble CheckOffenseFumble(Game& state, const RulesState& rules, Random& rng, int player) {
  const StatLineRecord& real = rs::RealLine(state, state.situation.OffenseSlot, player);
  return CheckFumble(state, rules, rng, real.Fumbles, real.RushAttempts, real.Receptions, real.PuntReturns, real.KickReturns,
                     real.TimesSacked);
}

void ResolveRun(Game& state, const RulesState& rules, Random& rng) {
  LastPlay& p = state.lastPlay;
  Calls& c = state.calls;
  p.FumbleResult = Fumble::None;
  if (!p.TouchdownFlag && !p.SafetyFlag) p.FumbleResult = CheckOffenseFumble(state, rules, rng, c.BallCarrier);
  // A deliberate safety discards a fumble even though the check above may have run and drawn
  // numbers.
  if (c.PlayCall == OffenseCall::TakeSafety || p.SafetyFlag) p.FumbleResult = Fumble::None;
  const StatLineRecord& real = rs::RealLine(state, state.situation.OffenseSlot, c.BallCarrier);
  // The cast keeps the fraction: 130 yards on 40 attempts gives 3.25, not 3. A carrier without
  // attempts gets 0 instead of a division by zero.
  const double average = real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0.0;
  p.CalcResult = average;
  p.CarrierLongGain = real.RushLong;
  p.PlayYards = ComputeRunYards(state, rules, rng, average, p.CarrierLongGain);
  p.Tackler = FindTackler(state, rng);
}

namespace {

// The runs that head for the sideline; a switch, as every play asks.
bool RunsToTheSideline(OffenseCall call) {
  switch (call) {
    case OffenseCall::Pitch:
    case OffenseCall::Reverse:
    case OffenseCall::DoubleReverse:
    case OffenseCall::Sweep:
    case OffenseCall::Stretch: return true;
    default: return false;
  }
}

}  // namespace

// The first tests can only put the carrier out and the last three can only bring him back in, so
// the later ones win. Draws behind && happen only when the left side holds; reordering conditions
// changes the random sequence of the rest of the game.
void CheckOutOfBounds(Game& state, Random& rng) {
  LastPlay& p = state.lastPlay;
  const Calls& c = state.calls;
  auto draw = [&](long n) { return rng.RandomNumber(n); };
  const bool headOut = c.HeadOutOfBoundsOption;
  // One roll serves both the route and the run tests. Drawn from 1 to 100, "less than 85" means 84
  // chances in 100 and "less than 35" means 34.
  const long R = draw(100);
  if (p.PassOutcome == Pass::Complete && c.PassRoute == Route::Out) {
    if (R < 85) p.OutOfBounds = true;
    if (headOut && draw(2) == 1) p.OutOfBounds = true;
  } else if (p.PassOutcome == Pass::Complete && (c.PassRoute == Route::Fly || c.PassRoute == Route::Flat)) {
    if (R < 35) p.OutOfBounds = true;
    if (headOut && draw(2) == 1) p.OutOfBounds = true;
  }
  if (RunsToTheSideline(c.PlayCall)) {
    if (R < 35) p.OutOfBounds = true;
    if (headOut && draw(2) == 1) p.OutOfBounds = true;
  }
  // The bar lies between 31 and 50, so a gain of 31 cannot pass and a gain of 51 always does; a
  // second draw then lets one in three go out.
  if (p.PlayYards > draw(20) + 30 && draw(3) == 1) p.OutOfBounds = true;
  // Here the bar lies between 11 and 20, and two in three of the gains that pass it go out.
  if (headOut && p.PlayYards > draw(10) + 10 && draw(3) < 3) p.OutOfBounds = true;
  if (c.PlayCall == OffenseCall::Dive) p.OutOfBounds = false;
  // Undoes an earlier out of bounds two times in three, as does the option below; a dive is kept
  // in bounds without a draw.
  if (c.PlayCall == OffenseCall::Trap && draw(3) < 3) p.OutOfBounds = false;
  if (c.StayInBoundsOption && draw(3) < 3) p.OutOfBounds = false;
}

namespace {

// The chains brought out in a shown game, and the narration of what they find (`good`,
// drawn from the game's generator as in a game unshown). The wordings draw from the
// narration's generator. A routine of its own, so the check every play makes does not set
// up the narrator's frame.
[[gnu::noinline]] void NarrateMeasurement(Game& state, const RulesState& rules, const SettingsRecord& settings,
                                          bool good) {
  narration::Narrator r(state, rules, settings, state.narrationRng);
  NarrationState& n = state.narration;
  const long first = r.Draw(10);
  r.AddLine(first <= 2   ? "near the first down "
            : first <= 4 ? "close to a first down"
                         : "close to the first down marker");
  // One time in three the phrase already stored is used again, so it must outlive the play. The
  // result phrase below works the same way.
  if (r.Draw(3) < 3) n.MeasurementPhrase = "here come the sticks";
  r.AddLine(n.MeasurementPhrase);
  if (!good) {
    r.AddLine(TrimRight(n.PlayPhrases[159]));
    return;  // short
  }
  if (r.Draw(3) <= 2) n.MeasurementResultPhrase = r.Draw(2) == 1 ? "first down!" : "he got it";
  r.AddLine(n.MeasurementResultPhrase);
}

}  // namespace

void MeasureFirstDown(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  LastPlay& p = state.lastPlay;
  const Situation& s = state.situation;
  // Reset before the tests, so an early return leaves no measurement from the previous play.
  p.MeasurementResult = Measurement::None;
  const bool exact = p.PlayYards == s.YardsToGo;
  const bool preSnapFoul = p.PenaltyKind == FoulKind::OffensePreSnap || p.PenaltyKind == FoulKind::DefensePreSnap;
  const bool inThePile = p.FumbleInPile && p.FumbleResult != Fumble::None;
  const bool turnedOver = p.FumbleResult == Fumble::Kept || p.FumbleResult == Fumble::Lost;
  const bool thrownAndLost = p.PassOutcome == Pass::Incomplete || p.PassOutcome == Pass::Intercepted;
  // A gain that reaches the goal line needs no chains: with 4 to go from the 4, a gain of 4 leaves
  // here. With 4 to go from the 30 it is measured, unless a foul, a try, a fumble or a failed pass
  // rules it out.
  if (!exact || preSnapFoul || inThePile || s.TryState == Try::TwoPoint || turnedOver || p.TouchdownFlag ||
      p.PlayYards >= s.YardsToGoal || thrownAndLost)
    return;

  // The chains find what they find whether the game is shown or not.
  const bool good = rng.RandomNumber(10) <= 8;
  p.MeasurementResult = good ? Measurement::Good : Measurement::Short;
  if (Shown(state)) NarrateMeasurement(state, rules, settings, good);
}

}  // namespace tolvane
