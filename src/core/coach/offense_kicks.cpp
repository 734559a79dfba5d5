/*
 * Settles whether a snap becomes a punt, a field goal or a play from scrimmage, and finishes the
 * call around that choice. DecideKicks measures the kick first, clears PlayCall and lets
 * KickDecision apply ordered rules to it, so the last rule that applies wins. EndKickCall
 * completes a kick, while EndOffenseCall completes a scrimmage play whose word, carrier and
 * options are already chosen, and overrides them for score and clock. SetOffensePace works
 * separately from the score and quarter. Many rules draw from one shared random generator, so
 * adding, dropping or reordering a draw changes the calls that follow.
 */
#include "core/coach/offense_kicks.hpp"

#include <algorithm>

#include "core/coach/call_support.hpp"
#include "core/coach/pass_calls.hpp"

namespace tolvane {

using coach::All;
using coach::Any;
using coach::DrawAbove;
using coach::DrawAtLeast;
using coach::DrawAtMost;
using coach::DrawBelow;
using coach::LineOf;

namespace {

constexpr OffenseCall kPunt = OffenseCall::Punt;
// The provisional word while the rules still argue; EndKickCall replaces it with FieldGoal once
// the kick is settled.
constexpr OffenseCall kFieldGoal = OffenseCall::FieldGoalTry;

// The quantities every kick rule reads, taken once per call.
struct KickView {
  // The times are seconds counting down, and margin is positive when the offence leads.
  int down, toGo, toGoal, quarter, clock, margin, gameLeft, halfLeft, year;
  int timeouts;  // the offence's
  bool college;
  bool twoPointTry;
};

KickView ViewOf(const Game& state, const RulesState& rules, const OffenseCallWork& work) {
  const Situation& sit = state.situation;
  KickView v{};
  v.down = sit.Down;
  v.toGo = sit.YardsToGo;
  v.toGoal = sit.YardsToGoal;
  v.quarter = sit.Quarter;
  v.clock = sit.QuarterClock;
  v.margin = sit.ScoreMargin;
  v.gameLeft = sit.GameSecondsLeft;
  v.halfLeft = state.flow.HalfSecondsLeft;
  v.year = work.seasonYear;
  v.timeouts = sit.TimeoutsLeft[sit.OffenseSlot];
  v.college = rules.LeagueType == LeagueKind::College;
  v.twoPointTry = sit.TryState == Try::TwoPoint;
  return v;
}

// Holds PlayCall by reference, so Punt, Kick and Go write straight into the shared call and later
// rules test what earlier ones left there. The range is a private copy that fourth down may change
// without touching the working values.
class KickDecision {
 public:
  KickDecision(Game& state, const RulesState& rules, Random& rng, const OffenseCallWork& work)
      : state_(state), rng_(rng), call_(state.calls.PlayCall), v_(ViewOf(state, rules, work)),
        d_(work.kickDistance), r_(work.kickerRange), w_(work.kickerAccuracy), work_(work) {}

  void Run();

 private:
  // Gives a whole number from 1 to n: rnd(3) < 3 holds two times in three, and rnd(3) + 2 lies
  // between 3 and 5.
  int rnd(long n) { return static_cast<int>(rng_.RandomNumber(n)); }
  double u() { return rng_.Uniform(); }
  void Punt() { call_ = kPunt; }
  void Kick() { call_ = kFieldGoal; }
  void Go() { call_ = OffenseCall::None; }
  bool Punting() const { return call_ == kPunt; }
  bool Kicking() const { return call_ == kFieldGoal; }

  void ThirdDownQuickKick();
  void FourthDown();
  void InRange();
  void InRangeList();
  void OutOfRange();
  void AnyDown();

  Game& state_;
  Random& rng_;
  OffenseCall& call_;
  const KickView v_;
  const int d_;
  int r_;
  const double w_;
  const OffenseCallWork& work_;
};

// First and second down have no rules of their own and reach AnyDown with the None set by
// DecideKicks. AnyDown runs last on purpose: it can cancel a punt or kick chosen by the earlier
// steps.
void KickDecision::Run() {
  if (v_.down == 3) ThirdDownQuickKick();
  if (v_.down == 4) FourthDown();
  AnyDown();
}

// Teams of the twenties kicked away on third down to play for field position.
void KickDecision::ThirdDownQuickKick() {
  // For 1931 the bar is 3, which three draws in five reach; for 1934 it is 6, out of reach, so
  // later seasons leave here.
  if (!DrawAtLeast(rng_, 5, v_.year - 1928)) return;  // seasons up to one drawn from 1929 to 1933
  if (v_.gameLeft > 120 && DrawBelow(rng_, 10, v_.toGoal - 30) && DrawBelow(rng_, 2, v_.toGo)) Punt();
  if (v_.toGoal > 35 && v_.gameLeft > 200 && DrawBelow(rng_, 2, v_.toGo - 1)) Punt();
  if (v_.toGoal > 35 && v_.gameLeft > 120 && DrawBelow(rng_, 5, v_.toGo - 5)) Punt();
}

void KickDecision::FourthDown() {
  // The default for fourth down. It survives where the branches below leave the call alone, as in
  // the far zone of OutOfRange.
  Punt();
  if (v_.quarter >= 4 && v_.clock < 180)
    r_ = LineOf(state_, StatKind::RealLife, state_.situation.OffenseSlot, work_.kicker).FieldGoalLong + rnd(4);
  // On fourth down this floor also lifts the range of 6 to 20 that MeasureFieldGoal gives a kicker
  // without a field goal. AnyDown then works with the raised value too.
  r_ = std::max(r_, 35);
  if (d_ <= r_)
    InRange();
  else
    OutOfRange();
}

void KickDecision::InRange() {
  const bool proOvertime = v_.quarter >= 5 && !v_.college;
  if (proOvertime) {
    // The limit lies between 46 and 55, so up to 46 yards the kick is certain and at 50 it comes
    // six times in ten. Returning here skips the whole list of regulation rules.
    if (v_.toGoal <= rnd(10) + 45) {
      Kick();
      return;
    }
    // Nine times in ten the punt stands; otherwise the coach thinks it over as in regulation.
    if (rnd(10) <= 8) return;
  }
  InRangeList();
}

// Starts from a kick and lets each numbered rule overwrite the result, so their order is their
// priority. The braces of All evaluate every condition, draws included, even when the first is
// false; replacing them with && would change how many random numbers are used.
void KickDecision::InRangeList() {
  const int m = v_.margin;
  // 1.
  Kick();
  // 2.
  if (All({rnd(3) == 1, v_.quarter < 4, d_ > r_ - rnd(3)})) {
    Punt();
    // With 0 yards to go each draw passes, with 1 two in three, with 2 one in three, and from 3 on
    // none. Rules 18 and 19 repeat this test after their punts.
    if (All({v_.toGoal < rnd(7) + 30, v_.toGo < rnd(3)})) Go();
  }
  // 3.
  if (All({rnd(2) == 1, w_ < 0.2 + 0.2 * u(), d_ > rnd(5) + 48, v_.gameLeft > 300})) Punt();
  // 4.
  if (All({m < -3, v_.toGo < rnd(3) + 2, v_.gameLeft < 210})) Go();
  // 5.
  if (All({v_.toGo == 0, v_.toGoal < rnd(10) + 25, v_.quarter < 4, rnd(10) < 5, v_.clock > 120})) Go();
  // 6.
  if (All({rnd(5) < 4, v_.quarter < 4, d_ + rnd(3) > r_, v_.toGo < 2})) Go();
  // 7.
  if (All({rnd(3) < 3, v_.quarter < 4, v_.toGo < 2, v_.toGoal > rnd(10) + 40, v_.year < 1974})) Go();
  // 8, 9. The old game punted.
  if (All({v_.year <= rnd(10) + 1925, v_.toGoal > 30, v_.toGo > rnd(2) + 2})) Punt();
  // Rule 8 leaves 1927 and 1928 partly to a draw of the season. Here the season is no longer
  // drawn, and from 7 yards to go the punt is certain.
  if (All({v_.year < 1929, v_.toGoal > 30, v_.toGo > rnd(2) + 4})) Punt();
  // 10. On the 1.
  if (v_.toGoal == 1) {
    if (All({v_.quarter < 4, rnd(2) == 1})) Go();
    if (All({v_.quarter == 4, m < -3, rnd(3) < 3})) Go();
    // The limit runs from 301 to 900 seconds, so inside the last 300 this is certain; with 600
    // left it applies half the time.
    if (All({v_.quarter == 4, m < -3, v_.clock < rnd(600) + 300})) Go();
  }
  // 11.
  if (All({v_.toGo <= rnd(3), m < -3, v_.gameLeft < 360})) Go();
  // 12.
  if (All({v_.quarter < 4, v_.toGoal < rnd(10) + 20, rnd(3) == 1, v_.toGo <= rnd(2) - 1})) Go();
  // 13.
  if (All({m < -3, v_.quarter < 4, v_.toGo < 2, rnd(3) < 3})) Go();
  // 14.
  if (v_.gameLeft < 240 && m < -3) Go();
  if (v_.gameLeft < 480 && m < -14) Go();
  // 15. The last seconds of a half.
  if (v_.halfLeft < 25 && w_ > 0.1 && v_.timeouts == 0) Kick();
  // Ignores accuracy and timeouts because no time remains for another play. A side more than three
  // behind at the end of the game can still lose this kick to step 3 of AnyDown.
  if (v_.halfLeft < 10) Kick();
  // 16.
  if (All({v_.quarter == 4, v_.clock < 120, d_ >= rnd(5) + 45, m > 0})) Punt();
  // 17.
  if (v_.twoPointTry) Go();
  // 18.
  if (Kicking() && m > 0 && d_ >= r_) {
    // InRange is entered only when the distance is at most the range, so this rule catches the
    // kick of exactly the limit distance.
    Punt();
    if (All({v_.toGoal < rnd(7) + 30, v_.toGo < rnd(3)})) Go();
  }
  // 19.
  if (All({Kicking(), v_.quarter < 4, m >= -9, rnd(2) == 1, d_ >= r_ - rnd(3)})) {
    Punt();
    if (All({v_.toGoal < rnd(7) + 30, v_.toGo < rnd(3)})) Go();
  }
  // 20. A weak kicker at a long distance.
  if (All({Kicking(), v_.quarter < 4, d_ > rnd(10) + 30, w_ < 0.2 + 0.2 * u()})) {
    if (All({v_.toGo < rnd(3), v_.toGoal < rnd(15) + 30})) Go();
    // Comes after the Go above and wins over it: from 41 yards the punt is certain, while at 36 or
    // less this line never applies.
    if (v_.toGoal > rnd(5) + 35) Punt();
  }
  // 21.
  if (All({call_ == OffenseCall::None, v_.quarter < 4, v_.toGo >= rnd(3) + 3, v_.toGoal >= rnd(10) + 35})) Punt();
}

void KickDecision::OutOfRange() {
  const int m = v_.margin;
  // Up to 35 yards always counts as close and 40 or more never does; between them the draw
  // decides.
  if (v_.toGoal < rnd(5) + 35) {
    // Close to the goal: too far to kick, too close to punt.
    Go();
    if (All({v_.year <= rnd(8) + 1925, v_.toGo > rnd(2) + 1, v_.toGoal > 30})) Punt();
    if (All({v_.year <= rnd(8) + 1925, v_.toGo > rnd(3) + 1, v_.toGoal > 35})) Punt();
    return;
  }
  // From 51 yards this is certain, at 42 it holds one time in ten, and at 41 or less the call
  // falls through to the middle zone.
  if (v_.toGoal > rnd(10) + 40) {
    // Far from the goal: the punt stands unless the score says otherwise.
    if (v_.toGoal > 49) {
      if (v_.gameLeft < 180 && m < 0) Go();
      if (All({v_.gameLeft < 600, m < -10, v_.toGo < 7, v_.toGoal < rnd(10) + 50})) Go();
      if (v_.toGoal > 65 && v_.gameLeft > 300) Punt();
      // Stands last so that it undoes the two late-game gambles above. A 1928 side needs a draw of
      // 3 or more out of 7, so it punts five times in seven.
      if (All({v_.year <= rnd(7) + 1925, v_.toGo > 0, v_.toGoal > rnd(10) + 25})) Punt();
    } else {
      if (All({v_.toGo <= rnd(2), m < 1, rnd(2) == 1})) Go();
      if (All({v_.year < 1930, v_.toGo >= rnd(2) + 2, v_.toGoal > 25})) Punt();
    }
    return;
  }
  // In between.
  Go();
  if (All({v_.toGoal > 30, v_.toGo > rnd(5) + 5})) Punt();
  if (All({v_.toGo >= rnd(4) + 2, v_.toGoal >= rnd(10) + 30})) Punt();
  if (All({v_.year < 1930, v_.toGo > rnd(2) + 1, v_.toGoal > 25})) Punt();
  // The bands follow what the offence needs: the further behind, the longer the distance it will
  // try. A tied score matches no band and keeps the result of the lines above.
  if (v_.gameLeft < 300) {
    if (m < -10) {
      if (v_.toGo < 11) Go();
    } else if (m <= -4) {
      if (v_.toGo < 7) Go();
    } else if (m <= -1) {
      if (v_.clock < 180) Go();
    } else if (m > 0) {
      if (v_.toGo > 0) Punt();
      if (rnd(3) == 1) Punt();
    }
  }
  if (m > 0 && v_.quarter == 4 && v_.clock < 360 && v_.toGo > 0 && v_.toGoal > 35) Punt();
  if (v_.toGoal > 60 && m < -14 && v_.clock > 240) Punt();
}

void KickDecision::AnyDown() {
  const int m = v_.margin;
  // 1. Too close to punt.
  if (Punting()) {
    // Both draws must pass. At 3 yards to go and 36 from the goal they are certain; from 7 to go
    // or 40 out they cannot pass.
    if (DrawAtLeast(rng_, 4, v_.toGo - 2) && DrawAtLeast(rng_, 4, v_.toGoal - 35)) Go();
    if (DrawAtLeast(rng_, 5, v_.toGoal - 29) && DrawAtLeast(rng_, 5, v_.toGo - 5)) Go();
    if (v_.toGoal <= 25) Go();
  }
  // 2. Points before the half runs out.
  if (w_ > 0.25 && v_.halfLeft < 20 && d_ < r_ + 3) Kick();
  // 3. Behind late.
  if (v_.gameLeft < 180 && m < -3 && v_.toGoal < 80 && DrawBelow(rng_, 20, v_.year - 1925)) Go();
  if (v_.gameLeft < 240 && m < -3 && v_.toGoal < 50 && DrawBelow(rng_, 20, v_.year - 1925)) Go();
  // Certain with 180 seconds or less, half the time at 275 and impossible from 370. The season
  // draw is certain from 1946 on and weaker before: 1935 passes nine times in twenty.
  if (m < -10 && DrawAbove(rng_, 190, v_.gameLeft - 180) && DrawBelow(rng_, 20, v_.year - 1925)) Go();
  // 4.
  if (Punting() && DrawAbove(rng_, 5, v_.toGoal - 30)) Go();
  // 5.
  if (v_.twoPointTry) Go();
  // 6. Ahead in the last minute: keep the ball (and kneel).
  if (v_.gameLeft < 60 && m > 0 && v_.down < 4) Go();
  // 7.
  if (v_.gameLeft < 120 && m < 0 && Punting()) Go();
  if (v_.gameLeft < 120 && m == 0 && Punting() && DrawAbove(rng_, 10, v_.toGoal - 40)) Go();
  // 8, 9. The kick for the tie or the win.
  if (v_.gameLeft < 30 && v_.down == 4 && d_ <= r_ + 3) {
    if (m >= -3 && m <= 0 && w_ > 0.25) Kick();
  }
  // Applies on any down: certain with 28 seconds or less, one time in seven at 34, and not at all
  // from 35. Three yards beyond the range are accepted.
  if (m >= -3 && m <= 0 && d_ < r_ + 3 && DrawAbove(rng_, 7, v_.gameLeft - 28)) {
    if (v_.timeouts == 0 && w_ > 0.25) Kick();
    if (v_.gameLeft < 25) Kick();
  }
  // 10. No punts in college overtime.
  if (v_.college && v_.quarter > 4 && Punting()) Go();
  // 11.
  if (!Punting()) {
    if (v_.college && v_.quarter > 4 && (m < -3 || v_.down < 4)) Go();
    // Repeated because steps 8 and 9 can put a kick back after step 5 has cleared it.
    if (v_.twoPointTry) Go();
    if (Kicking()) {
      if (v_.quarter == 4 && v_.clock < 480 && m < -14) Go();
      if (v_.quarter == 4 && m < -21) Go();
    }
  }
}

}  // namespace

// Starts from 0, which stays when no rule applies. Values 3 and 4 go to a leading side and 1 and 2
// to a trailing one; the 2 is kept for more than seven behind late in the fourth quarter.
void SetOffensePace(Game& state) {
  const Situation& sit = state.situation;
  const int m = sit.ScoreMargin;
  const int clock = sit.QuarterClock;
  int pace = 0;
  switch (sit.Quarter) {
    case 1:
    case 2:
      if (m > 20) pace = 4;
      break;
    case 3:
      if (m >= 15)
        pace = 4;
      else if (m >= 8 && clock < 500)
        pace = 3;
      else if (m < -14 || (m < -7 && clock < 360))
        pace = 1;
      break;
    case 4:
      if (clock > 559) {
        if (m >= 14)
          pace = 4;
        else if (m >= 8)
          pace = 3;
        else if (m < -7)
          pace = 1;
      } else {
        if (m >= 9)
          pace = 4;
        else if (m >= 1)
          pace = 3;
        else if (m < -7)
          pace = 2;
        else if (m <= -1)
          pace = 1;
      }
      break;
    default:
      break;
  }
  // Quarters 1 to 4 already give 4 at this margin, so the line matters for overtime, which the
  // switch leaves at 0.
  if (m > 21) pace = 4;
  state.flow.OffensePaces[sit.OffenseSlot] = pace;
}

void MeasureFieldGoal(Game& state, const RulesState& rules, Random& rng, OffenseCallWork& work) {
  const Situation& sit = state.situation;
  const int off = sit.OffenseSlot;
  work.kickDistance = FieldGoalDistance(rules, sit.YardsToGoal);
  work.kicker = state.teamSlots.FieldGoalKickers[off];
  const StatLineRecord& real = LineOf(state, StatKind::RealLife, off, work.kicker);
  // The added attempt prevents a division by zero and discounts small samples: 1 of 1 counts as
  // 0.5, 20 of 25 as about 0.77.
  work.kickerAccuracy = static_cast<double>(real.FieldGoalsMade) / (real.FieldGoalAttempts + 1);
  // One draw of 1 to 3 is added and another taken away, so the range ends within two yards of his
  // longest real kick before the floors apply.
  int range = real.FieldGoalLong + static_cast<int>(rng.RandomNumber(3));
  range -= static_cast<int>(rng.RandomNumber(3));
  range = std::max(range, 25);
  if (real.FieldGoalsMade > 0) range = std::max(range, 35);
  // A kicker who never made one is trusted with a chip shot at most.
  if (work.kickerAccuracy == 0) range = static_cast<int>(rng.RandomNumber(15)) + 5;
  work.kickerRange = range;
}

void DecideKicks(Game& state, const RulesState& rules, Random& rng, OffenseCallWork& work) {
  MeasureFieldGoal(state, rules, rng, work);
  // Must precede the rules: on first and second down they set no default, and a Punt left from an
  // earlier snap would be taken for a fresh decision.
  state.calls.PlayCall = OffenseCall::None;
  KickDecision decision(state, rules, rng, work);
  decision.Run();
}

// Call it only after a kick has been chosen, since anything but a punt is turned into a field
// goal.
void EndKickCall(Game& state) {
  Calls& calls = state.calls;
  if (calls.PlayCall == kPunt) {
    state.situation.PlayCallMode = PlayPhase::PuntReturn;
    if (!state.switches.NoDisplayMode) calls.PlayKind = 3;
    return;
  }
  calls.PlayCall = OffenseCall::FieldGoal;
  state.situation.PlayCallMode = PlayPhase::FieldGoalReturn;
  if (!state.switches.NoDisplayMode) calls.PlayKind = 4;
}

// Expects the play, the carrier or target and the pass options to be set already. The steps
// overwrite one another, so their order decides which rule wins.
void EndOffenseCall(Game& state, Random& rng, OffenseCallWork& work) {
  Situation& sit = state.situation;
  Calls& calls = state.calls;
  GameSwitches& sw = state.switches;
  const int off = sit.OffenseSlot;
  const int def = sit.DefenseSlot;
  const CoachProgramRecord& program = state.teamSlots.CoachPrograms[off];
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };
  const int m = sit.ScoreMargin;
  const int gameLeft = sit.GameSecondsLeft;
  const int halfLeft = state.flow.HalfSecondsLeft;
  const bool timeoutsLeft = sit.TimeoutsLeft[off] > 0;
  const bool defenseHasTimeouts = sit.TimeoutsLeft[def] > 0;
  bool& timeout = state.lastPlay.TimeoutRequests[off];

  // 1.
  if (DrawAtMost(rng, 100, program.MotionPct)) calls.MotionOption = true;
  // 2. No shotgun while running out the clock.
  if (calls.ShotgunOption) sw.RedrawLineups = true;
  if ((m > 0 && gameLeft < 120) || (sit.Quarter == 4 && m > 13) || (sit.Quarter == 4 && sit.QuarterClock < 500 && m > 8))
    calls.ShotgunOption = false;
  // 3, 4. Saving time before the half or the game runs out.
  if (m <= 0) {
    if (halfLeft < 120 && timeoutsLeft) timeout = true;
    if (halfLeft < 180) sw.HurryUpRequested = true;
  }
  if (halfLeft < 110 && sit.YardsToGoal < 80 && timeoutsLeft) timeout = true;
  // 5. Run or pass; a run in the last minute with the lead is a kneel-down.
  if (IsCoachRunCall(calls.PlayCall)) {
    calls.PlayKind = 1;
    // A defence with timeouts could stop the clock between kneel-downs, so the run is then kept.
    if (gameLeft < 60 && m > 0 && !defenseHasTimeouts) {
      calls.PlayCall = OffenseCall::QbKneel;
      calls.BallCarrier = OffensePlayerAt(state, 6);
    }
  } else {
    calls.PlayKind = 2;
  }
  // 6. Behind at the end: throw it deep and keep it.
  if (m < 0 && DrawAbove(rng, 60, gameLeft - 60)) {
    const OffenseCall& call = calls.PlayCall;
    if (call == OffenseCall::Long || call == OffenseCall::Bomb || call == OffenseCall::HailMary) {
      calls.NoDumpOffOption = true;
      if (gameLeft < 60) calls.NoScrambleOption = true;
    } else if (call == OffenseCall::Medium) {
      if (sit.YardsToGoal > 20 && gameLeft < 60 && rnd(2) == 1) {
        calls.NoDumpOffOption = true;
        if (rnd(2) == 1) calls.NoScrambleOption = true;
      }
    }
  }
  // 7. Out of bounds to stop the clock.
  if (halfLeft < 150 && sit.YardsToGoal < 80 && calls.PlayKind == 2 && rnd(3) < 3) {
    calls.PassRoute = Route::Out;
    calls.HeadOutOfBoundsOption = true;
  }
  // A trailing side inside both time limits gets two chances at two in three each, so it misses
  // the sideline route only one time in nine.
  if (gameLeft < 240 && calls.PlayKind == 2 && m < 1 && rnd(3) < 3) {
    calls.PassRoute = Route::Out;
    calls.HeadOutOfBoundsOption = true;
  }
  // 8. Ahead: keep the clock running.
  if (m > 0 && DrawAbove(rng, 120, gameLeft - 120)) calls.StayInBoundsOption = true;
  if (calls.PlayCall == OffenseCall::QbKneel) calls.StayInBoundsOption = false;
  // 9.
  if (m < 1 && gameLeft < 120 && timeoutsLeft) timeout = true;
  // 10. A new drive starts at the huddle.
  if (sit.DrivePlays == 0) sw.HurryUpRequested = false;
  // 11.
  if (sit.OffenseLineupNumber < 1 || sit.OffenseLineupNumber > kLineups) sit.OffenseLineupNumber = 1;
  if (sit.OffenseLineupNumber != work.previousPlatoon) sw.RedrawLineups = true;
  // 12.
  if (sw.ClockWasStopped) sw.HurryUpRequested = false;
  // 13.
  if (calls.BallCarrier == 0) calls.BallCarrier = OffensePlayerAt(state, 1);
  // 14. The computer only calls the play for a human side; the timeouts stay the human's.
  if (sit.CoachTypes[off] != CoachKind::Computer) timeout = false;
  // 15.
  if (program.MotionPct == 0) calls.MotionOption = false;
  if (program.ShotgunPct == 0) calls.ShotgunOption = false;
  if (sit.SpecialFormation == 1) calls.ShotgunOption = false;
  // 16.
  calls.RunCounterOption = false;
  {
    const OffenseCall& call = calls.PlayCall;
    const bool counterRun = call == OffenseCall::Trap || call == OffenseCall::OffTackle || call == OffenseCall::Sweep || call == OffenseCall::Pitch;
    // The draw must stay below the program's figure: 10 gives nine chances in a hundred, and 0 or
    // 1 gives none.
    if (counterRun && DrawAtMost(rng, 100, program.RunCounterPct - 1)) calls.RunCounterOption = true;
  }
  // 17. Running out the first half.
  if (sit.Quarter == 2 && sit.QuarterClock < 20 && sit.YardsToGoal > 70 && sit.Down < 4 && !defenseHasTimeouts) {
    calls.PlayKind = 1;
    // BallCarrier also holds the target of a pass, so a pass replaced here must hand it over to
    // the quarterback.
    calls.BallCarrier = OffensePlayerAt(state, 6);
    calls.PlayCall = OffenseCall::QbKneel;
    calls.HeadOutOfBoundsOption = false;
    calls.StayInBoundsOption = false;
    calls.ShotgunOption = false;
    calls.MotionOption = false;
  }
  // 18. Desperation.
  const bool lastPlayOfGame = sit.Quarter == 4 && m < 0 && sit.QuarterClock < 10 && sit.YardsToGoal > 40;
  const bool lastPlayOfHalf = sit.Quarter == 2 && sit.QuarterClock < 5 && sit.YardsToGoal > 40;
  // Follows step 17 and can undo it: with 4 seconds left and 75 yards to the goal, a kneel-down
  // just called becomes a Hail Mary and passes through the block below.
  if (lastPlayOfGame || lastPlayOfHalf) {
    calls.PlayCall = OffenseCall::HailMary;
    // A run turned into a Hail Mary needs a thrower and a target: the quarterback throws
    // to a receiver chosen as for any pass.
    if (calls.PlayKind != 2) {
      calls.PlayKind = 2;
      // Set before ChoosePassTarget, which gives the passer no weight and so keeps him from
      // becoming his own target.
      calls.Passer = OffensePlayerAt(state, 6);
      calls.RunCounterOption = false;
      ChoosePassTarget(state, rng, work);
    }
  }
  // 19.
  if (sit.SpecialFormation != 0) sw.RedrawLineups = true;
}

}  // namespace tolvane
