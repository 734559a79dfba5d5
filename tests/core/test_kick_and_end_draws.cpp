// The computer coach's kick decision and the end of its call draw a rule's number only
// while the situation leaves the rule open. The earlier way of drawing both is kept here
// as the reference: on situations that reach their rules, both are drawn many times and
// every call, with its options, comes out equally often.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/coach/call_support.hpp"
#include "core/coach/offense_kicks.hpp"
#include "core/coach/pass_calls.hpp"
#include "support/coach_game.hpp"
#include "support/draw_comparison.hpp"

namespace tolvane {
namespace {

using coach::All;
using coach::Any;
using coach::LineOf;

// The kick decision and the end of the call as they were drawn before: every rule's
// number drawn whatever the situation.




constexpr OffenseCall kEarlierPunt = OffenseCall::Punt;
constexpr OffenseCall kEarlierFieldGoal = OffenseCall::FieldGoalTry;

// The quantities every kick rule reads, taken once per call.
struct EarlierKickView {
  int down, toGo, toGoal, quarter, clock, margin, gameLeft, halfLeft, year;
  int timeouts;  // the offence's
  bool college;
  bool twoPointTry;
};

EarlierKickView EarlierViewOf(const Game& state, const RulesState& rules, const OffenseCallWork& work) {
  const Situation& sit = state.situation;
  EarlierKickView v{};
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

class EarlierKickDecision {
 public:
  EarlierKickDecision(Game& state, const RulesState& rules, Random& rng, const OffenseCallWork& work)
      : state_(state), rng_(rng), call_(state.calls.PlayCall), v_(EarlierViewOf(state, rules, work)),
        d_(work.kickDistance), r_(work.kickerRange), w_(work.kickerAccuracy), work_(work) {}

  void Run();

 private:
  int rnd(long n) { return static_cast<int>(rng_.RandomNumber(n)); }
  double u() { return rng_.Uniform(); }
  void Punt() { call_ = kEarlierPunt; }
  void Kick() { call_ = kEarlierFieldGoal; }
  void Go() { call_ = OffenseCall::None; }
  bool Punting() const { return call_ == kEarlierPunt; }
  bool Kicking() const { return call_ == kEarlierFieldGoal; }

  void ThirdDownQuickKick();
  void FourthDown();
  void InRange();
  void InRangeList();
  void OutOfRange();
  void AnyDown();

  Game& state_;
  Random& rng_;
  OffenseCall& call_;
  const EarlierKickView v_;
  const int d_;
  int r_;
  const double w_;
  const OffenseCallWork& work_;
};

void EarlierKickDecision::Run() {
  if (v_.down == 3) ThirdDownQuickKick();
  if (v_.down == 4) FourthDown();
  AnyDown();
}

// Teams of the twenties kicked away on third down to play for field position.
void EarlierKickDecision::ThirdDownQuickKick() {
  if (!(v_.year <= rnd(5) + 1928)) return;
  if (All({v_.toGoal > rnd(10) + 30, v_.gameLeft > 120, v_.toGo > rnd(2)})) Punt();
  if (All({v_.toGoal > 35, v_.gameLeft > 200, v_.toGo > rnd(2) + 1})) Punt();
  if (All({v_.toGoal > 35, v_.toGo > rnd(5) + 5, v_.gameLeft > 120})) Punt();
}

void EarlierKickDecision::FourthDown() {
  Punt();
  if (v_.quarter >= 4 && v_.clock < 180)
    r_ = LineOf(state_, StatKind::RealLife, state_.situation.OffenseSlot, work_.kicker).FieldGoalLong + rnd(4);
  r_ = std::max(r_, 35);
  if (d_ <= r_)
    InRange();
  else
    OutOfRange();
}

void EarlierKickDecision::InRange() {
  const bool proOvertime = v_.quarter >= 5 && !v_.college;
  if (proOvertime) {
    if (v_.toGoal <= rnd(10) + 45) {
      Kick();
      return;
    }
    // Nine times in ten the punt stands; otherwise the coach thinks it over as in regulation.
    if (rnd(10) <= 8) return;
  }
  InRangeList();
}

void EarlierKickDecision::InRangeList() {
  const int m = v_.margin;
  // 1.
  Kick();
  // 2.
  if (All({rnd(3) == 1, v_.quarter < 4, d_ > r_ - rnd(3)})) {
    Punt();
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
  if (All({v_.year < 1929, v_.toGoal > 30, v_.toGo > rnd(2) + 4})) Punt();
  // 10. On the 1.
  if (v_.toGoal == 1) {
    if (All({v_.quarter < 4, rnd(2) == 1})) Go();
    if (All({v_.quarter == 4, m < -3, rnd(3) < 3})) Go();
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
  if (v_.halfLeft < 10) Kick();
  // 16.
  if (All({v_.quarter == 4, v_.clock < 120, d_ >= rnd(5) + 45, m > 0})) Punt();
  // 17.
  if (v_.twoPointTry) Go();
  // 18.
  if (Kicking() && m > 0 && d_ >= r_) {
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
    if (v_.toGoal > rnd(5) + 35) Punt();
  }
  // 21.
  if (All({call_ == OffenseCall::None, v_.quarter < 4, v_.toGo >= rnd(3) + 3, v_.toGoal >= rnd(10) + 35})) Punt();
}

void EarlierKickDecision::OutOfRange() {
  const int m = v_.margin;
  if (v_.toGoal < rnd(5) + 35) {
    // Close to the goal: too far to kick, too close to punt.
    Go();
    if (All({v_.year <= rnd(8) + 1925, v_.toGo > rnd(2) + 1, v_.toGoal > 30})) Punt();
    if (All({v_.year <= rnd(8) + 1925, v_.toGo > rnd(3) + 1, v_.toGoal > 35})) Punt();
    return;
  }
  if (v_.toGoal > rnd(10) + 40) {
    // Far from the goal: the punt stands unless the score says otherwise.
    if (v_.toGoal > 49) {
      if (v_.gameLeft < 180 && m < 0) Go();
      if (All({v_.gameLeft < 600, m < -10, v_.toGo < 7, v_.toGoal < rnd(10) + 50})) Go();
      if (v_.toGoal > 65 && v_.gameLeft > 300) Punt();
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

void EarlierKickDecision::AnyDown() {
  const int m = v_.margin;
  // 1. Too close to punt.
  if (Punting()) {
    if (All({v_.toGo <= rnd(4) + 2, v_.toGoal <= rnd(4) + 35})) Go();
    if (All({v_.toGoal <= rnd(5) + 29, v_.toGo <= rnd(5) + 5})) Go();
    if (v_.toGoal <= 25) Go();
  }
  // 2. Points before the half runs out.
  if (w_ > 0.25 && v_.halfLeft < 20 && d_ < r_ + 3) Kick();
  // 3. Behind late.
  if (All({v_.gameLeft < 180, m < -3, v_.toGoal < 80, v_.year > rnd(20) + 1925})) Go();
  if (All({v_.gameLeft < 240, m < -3, v_.toGoal < 50, v_.year > rnd(20) + 1925})) Go();
  if (All({m < -10, v_.gameLeft < rnd(190) + 180, v_.year > rnd(20) + 1925})) Go();
  // 4.
  if (All({Punting(), v_.toGoal < rnd(5) + 30})) Go();
  // 5.
  if (v_.twoPointTry) Go();
  // 6. Ahead in the last minute: keep the ball (and kneel).
  if (v_.gameLeft < 60 && m > 0 && v_.down < 4) Go();
  // 7.
  if (v_.gameLeft < 120 && m < 0 && Punting()) Go();
  if (All({v_.gameLeft < 120, m == 0, Punting(), v_.toGoal < rnd(10) + 40})) Go();
  // 8, 9. The kick for the tie or the win.
  if (v_.gameLeft < 30 && v_.down == 4 && d_ <= r_ + 3) {
    if (m >= -3 && m <= 0 && w_ > 0.25) Kick();
  }
  if (All({v_.gameLeft < rnd(7) + 28, m >= -3, m <= 0, d_ < r_ + 3})) {
    if (v_.timeouts == 0 && w_ > 0.25) Kick();
    if (v_.gameLeft < 25) Kick();
  }
  // 10. No punts in college overtime.
  if (v_.college && v_.quarter > 4 && Punting()) Go();
  // 11.
  if (!Punting()) {
    if (v_.college && v_.quarter > 4 && (m < -3 || v_.down < 4)) Go();
    if (v_.twoPointTry) Go();
    if (Kicking()) {
      if (v_.quarter == 4 && v_.clock < 480 && m < -14) Go();
      if (v_.quarter == 4 && m < -21) Go();
    }
  }
}

void EarlierMeasureFieldGoal(Game& state, const RulesState& rules, Random& rng, OffenseCallWork& work) {
  const Situation& sit = state.situation;
  const int off = sit.OffenseSlot;
  work.kickDistance = FieldGoalDistance(rules, sit.YardsToGoal);
  work.kicker = state.teamSlots.FieldGoalKickers[off];
  const StatLineRecord& real = LineOf(state, StatKind::RealLife, off, work.kicker);
  work.kickerAccuracy = static_cast<double>(real.FieldGoalsMade) / (real.FieldGoalAttempts + 1);
  int range = real.FieldGoalLong + static_cast<int>(rng.RandomNumber(3));
  range -= static_cast<int>(rng.RandomNumber(3));
  range = std::max(range, 25);
  if (real.FieldGoalsMade > 0) range = std::max(range, 35);
  // A kicker who never made one is trusted with a chip shot at most.
  if (work.kickerAccuracy == 0) range = static_cast<int>(rng.RandomNumber(15)) + 5;
  work.kickerRange = range;
}

void EarlierDecideKicks(Game& state, const RulesState& rules, Random& rng, OffenseCallWork& work) {
  EarlierMeasureFieldGoal(state, rules, rng, work);
  state.calls.PlayCall = OffenseCall::None;
  EarlierKickDecision decision(state, rules, rng, work);
  decision.Run();
}

void EarlierEndOffenseCall(Game& state, Random& rng, OffenseCallWork& work) {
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
  if (program.MotionPct >= rnd(100)) calls.MotionOption = true;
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
    if (gameLeft < 60 && m > 0 && !defenseHasTimeouts) {
      calls.PlayCall = OffenseCall::QbKneel;
      calls.BallCarrier = OffensePlayerAt(state, 6);
    }
  } else {
    calls.PlayKind = 2;
  }
  // 6. Behind at the end: throw it deep and keep it.
  if (All({gameLeft < rnd(60) + 60, m < 0})) {
    const OffenseCall& call = calls.PlayCall;
    if (call == OffenseCall::Long || call == OffenseCall::Bomb || call == OffenseCall::HailMary) {
      calls.NoDumpOffOption = true;
      if (gameLeft < 60) calls.NoScrambleOption = true;
    } else if (call == OffenseCall::Medium) {
      if (All({sit.YardsToGoal > 20, rnd(2) == 1, gameLeft < 60})) {
        calls.NoDumpOffOption = true;
        if (rnd(2) == 1) calls.NoScrambleOption = true;
      }
    }
  }
  // 7. Out of bounds to stop the clock.
  if (All({halfLeft < 150, sit.YardsToGoal < 80, calls.PlayKind == 2, rnd(3) < 3})) {
    calls.PassRoute = Route::Out;
    calls.HeadOutOfBoundsOption = true;
  }
  if (All({gameLeft < 240, calls.PlayKind == 2, m < 1, rnd(3) < 3})) {
    calls.PassRoute = Route::Out;
    calls.HeadOutOfBoundsOption = true;
  }
  // 8. Ahead: keep the clock running.
  if (All({gameLeft < rnd(120) + 120, m > 0})) calls.StayInBoundsOption = true;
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
    if (All({counterRun, rnd(100) < program.RunCounterPct})) calls.RunCounterOption = true;
  }
  // 17. Running out the first half.
  if (sit.Quarter == 2 && sit.QuarterClock < 20 && sit.YardsToGoal > 70 && sit.Down < 4 && !defenseHasTimeouts) {
    calls.PlayKind = 1;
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
  if (lastPlayOfGame || lastPlayOfHalf) {
    calls.PlayCall = OffenseCall::HailMary;
    // A run turned into a Hail Mary needs a thrower and a target: the quarterback throws
    // to a receiver chosen as for any pass.
    if (calls.PlayKind != 2) {
      calls.PlayKind = 2;
      calls.Passer = OffensePlayerAt(state, 6);
      calls.RunCounterOption = false;
      ChoosePassTarget(state, rng, work);
    }
  }
  // 19.
  if (sit.SpecialFormation != 0) sw.RedrawLineups = true;
}


struct EndCase {
  const char* what;
  int year;
  int quarter, clock, down, toGo, toGoal, margin;
  OffenseCall call;  // the play called before the call ends, when no kick is
};

class KickAndEndDraws : public ::testing::Test, public test::CoachCallGame {
 protected:
  void SetUp() override {
    Load(test::SampleRoster(1), test::SampleRoster(2));
    CoachProgramRecord& program = s.teamSlots.CoachPrograms[1];
    program.MotionPct = 3;
    program.RunCounterPct = 4;
    program.ShotgunPct = 20;
  }

  void Situation(const EndCase& c) {
    s.teamSlots.SlotTeams[1].BaseYear = static_cast<Integer>(c.year);
    Ball(c.quarter, c.clock, c.down, c.toGo, c.toGoal, c.margin);
    s.situation.ScoreMargin = c.margin;
    s.situation.GameSecondsLeft = c.quarter >= 4 ? c.clock : 901;
    s.flow.HalfSecondsLeft = c.quarter == 2 ? c.clock : 901;
    s.situation.TimeoutsLeft[1] = 1;
  }

  // The kick decision, then the end of the call when no kick was called, as one number.
  long long Call(void (*decide)(Game&, const RulesState&, Random&, OffenseCallWork&),
                 void (*end)(Game&, Random&, OffenseCallWork&), const EndCase& c, Random& rng) {
    ClearOffense();
    s.calls.HeadOutOfBoundsOption = false;
    s.calls.RunCounterOption = false;
    s.switches.HurryUpRequested = false;
    OffenseCallWork work;
    work.seasonYear = coach::SeasonYear(s, 1);
    work.previousPlatoon = 1;
    SetOffenseSituationClasses(s, work);
    decide(s, s.rules, rng, work);
    Calls& k = s.calls;
    const bool kick = k.PlayCall == OffenseCall::Punt || k.PlayCall == OffenseCall::FieldGoalTry;
    if (!kick) {
      k.PlayCall = c.call;
      k.PassRoute = Route::Slant;
      k.Passer = OffensePlayer(6);
      k.BallCarrier = OffensePlayer(2);
      end(s, rng, work);
    }
    long long key = static_cast<long long>(k.PlayCall);
    key = key * 16 + static_cast<long long>(k.PassRoute);
    key = key * 8 + k.PlayKind;
    key = key * 128 + k.BallCarrier;
    for (bool option : {k.MotionOption, k.ShotgunOption, k.NoDumpOffOption, k.NoScrambleOption,
                        k.HeadOutOfBoundsOption, k.StayInBoundsOption, k.RunCounterOption,
                        s.lastPlay.TimeoutRequests[1], s.switches.HurryUpRequested})
      key = key * 2 + (option ? 1 : 0);
    return key;
  }
};

TEST_F(KickAndEndDraws, EveryCallComesAsOftenAsTheEarlierWayOfDrawingGaveIt) {
  const EndCase cases[] = {
      {"first and ten, a sweep", 2004, 1, 800, 1, 10, 70, 0, OffenseCall::Sweep},
      {"third and two in 1927", 1927, 2, 500, 3, 2, 40, 0, OffenseCall::Medium},
      {"third and short in 1931", 1931, 3, 500, 3, 2, 45, 0, OffenseCall::OffTackle},
      {"fourth and short near the goal", 2004, 3, 500, 4, 2, 33, 0, OffenseCall::Dive},
      {"fourth down, behind late", 1950, 4, 170, 4, 4, 45, -11, OffenseCall::Long},
      {"fourth and three at the 38", 2004, 3, 600, 4, 3, 38, 0, OffenseCall::Dive},
      {"behind in the last minute", 2004, 4, 50, 2, 10, 60, -5, OffenseCall::Medium},
      {"ahead late", 2004, 4, 170, 2, 6, 50, 7, OffenseCall::Trap},
      {"the end of the half", 2004, 2, 100, 1, 10, 50, 0, OffenseCall::Short},
  };
  const int trials = 40000;
  for (const EndCase& c : cases) {
    Situation(c);
    std::uint64_t earlierNumbers = 0, newNumbers = 0;
    const auto earlier = test::DrawnOutcomes(
        [&](Random& rng) { return Call(EarlierDecideKicks, EarlierEndOffenseCall, c, rng); }, 11, trials,
        earlierNumbers);
    const auto now =
        test::DrawnOutcomes([&](Random& rng) { return Call(DecideKicks, EndOffenseCall, c, rng); }, 29, trials,
                            newNumbers);
    EXPECT_GT(earlier.size(), 1u) << c.what << ": the case should leave the call to chance";
    test::ExpectSameDistribution(earlier, now, trials, c.what);
    // Each option alone, where a small change of one rule's chance shows best.
    for (long long below = 1; below < 512; below *= 2)
      test::ExpectSameDistribution(test::PartOf(earlier, below, 2), test::PartOf(now, below, 2), trials,
                                   std::string(c.what) + ", option " + std::to_string(below));
    test::ExpectSameDistribution(test::PartOf(earlier, 512LL * 128 * 8 * 16, 256),
                                 test::PartOf(now, 512LL * 128 * 8 * 16, 256), trials, std::string(c.what) + ", play");
    EXPECT_LT(newNumbers, earlierNumbers) << c.what;
  }
}

}  // namespace
}  // namespace tolvane
