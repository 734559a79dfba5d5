// The replay of a play as a frame plan: goldens of run, pass and kick plans with every
// draw scripted to 1, the 30-frame cut, a sweep of random outcomes that must stay inside
// the tables, and the player's arithmetic (sub-steps, the ball's flight, closing sounds,
// pauses).

#include <gtest/gtest.h>

#include <memory>

#include "core/display/field_views.hpp"
#include "core/display/play_animation.hpp"
#include "support/field_fixture.hpp"
#include "support/pass_letters.hpp"
#include "support/kick_words.hpp"
#include "support/offense_words.hpp"

namespace tolvane::display {
namespace {

// The visitor (slot 1) on offence from its own 35; players 1..11 in places 1..11.
struct PlayFixture {
  // The state lives on the heap and owned must stay declared before s: members are initialised in
  // declaration order, and s is bound to what owned points to.
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  ProgramState& s = *owned;

  PlayFixture() {
    test::PutElevenASide(s);
    for (int slot = 1; slot <= 2; ++slot)
      for (int place = 1; place <= 11; ++place) {
        // Players returns a reference, so these writes land in the state itself. All 22 players
        // get the same two ratings, which leaves no edge to either team.
        PlayerRecord& p = s.teamSlots.Players(slot, place);
        p.RunBlock = 5;
        p.PassRush = 5;
      }
    s.situation.YardsToGo = 10;
    s.lastPlay.FumbleResult = Fumble::None;
  }

  // Fills in the call and its outcome only. Anything else a case needs, such as RunSide or
  // Tackler, must be set before PlanWithOnes, which reads the state as it stands at that moment.
  void Run(const char* call, int carrier, int yards) {
    s.calls.PlayKind = 1;
    s.calls.PlayCall = test::CallOf(call);
    s.calls.BallCarrier = carrier;
    s.lastPlay.PlayYards = yards;
  }
  // The depth, route and target are stored twice, as the current call and as the original one in
  // lastPlay, so the planner sees a play that was run as called. The sweep at the end is where the
  // two are allowed to differ.
  void Pass(const char* depth, const char* route, const char* outcome, int target, int air, int yards) {
    s.calls.PlayKind = 2;
    s.calls.PlayCall = test::CallOf(depth);
    s.calls.PassRoute = test::RouteOf(route);
    s.calls.BallCarrier = target;
    s.lastPlay.OriginalPlayCall = test::CallOf(depth);
    s.lastPlay.OriginalPassRoute = test::RouteOf(route);
    s.lastPlay.OriginalBallCarrier = target;
    s.lastPlay.PassOutcome = test::PassOf(outcome);
    s.lastPlay.AirYards = air;
    s.lastPlay.PlayYards = yards;
  }
  // Every draw gives 1.
  FramePlan PlanWithOnes() {
    // The generator is created anew for each plan, so a second plan from the same fixture starts
    // again with a full script. The 20000 values are queued before planning because the goldens
    // below count on each draw being 1.
    Random rng(1);
    for (int i = 0; i < 20000; ++i) rng.ScriptValue(0.0);
    return PlanPlay(s, s.rules, BuildFormationFrame(s, s.rules, s.setup.Settings), rng);
  }
};

// Both ends are included, so frames 2..6 give five numbers; from greater than to gives an empty
// list.
std::vector<int> Depths(const FramePlan& plan, int slot, int from, int to) {
  std::vector<int> out;
  for (int f = from; f <= to; ++f) out.push_back(plan.offenseDepth(f, slot));
  return out;
}

using V = std::vector<int>;

// ---- Runs ----

TEST(RunPlan, CarrierPathsByCall) {
  struct Case {
    const char* name;
    const char* call;
    int carrier, yards;
    int frames;
    V depths;  // the carrier's, frames 2..last
  };
  // Played frames start at 2, so each list has one entry fewer than frames, and its last entry is
  // the gain itself. The off tackle shows the cap as well: 6 - 3 = 3 holds in frames 4 and 5
  // before the last frame goes to 6. For the loss of 7 the cap is -10, so the carrier comes
  // forward to -7 at the end.
  const Case cases[] = {
      // A dive for no gain: 5 and 10 yards are capped at the gain less 3.
      {"dive for 0", "DIVE", 1, 0, 4, {-3, -3, 0}},
      {"6-yard off tackle", "OFFTACKLE", 2, 6, 6, {-5, 0, 3, 3, 6}},
      {"7-yard loss on a draw", "DRAW", 1, -7, 4, {-6, -10, -7}},
      {"35-yard run", "OVERTOP", 1, 30, 9, {-3, 0, 5, 10, 15, 20, 25, 30}},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps the fields set by one call from leaking into the next.
    PlayFixture fx;
    fx.Run(c.call, c.carrier, c.yards);
    const FramePlan plan = fx.PlanWithOnes();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plan.animationFrameCount, c.frames);
    EXPECT_EQ(plan.carrierSlot, c.carrier);
    EXPECT_EQ(Depths(plan, c.carrier, 2, c.frames), c.depths);
    // The quarterback has the ball until the handoff.
    EXPECT_EQ(plan.ballHolderSlot[2], 6);
    // Frame 3 is the handoff: the holder changes from place 6 to the carrier, whichever call was
    // made.
    EXPECT_EQ(plan.ballHolderSlot[3], c.carrier);
  }
}

TEST(RunPlan, OffTackleLeansToItsSideAndTheTacklerEndsOnTheCarrier) {
  PlayFixture fx;
  fx.Run("OFFTACKLE", 2, 6);
  // Left makes the aim negative; the sweep to the right further down ends on a positive lateral.
  fx.s.calls.RunSide = FieldSide::Left;
  fx.s.lastPlay.Tackler = 5;
  const FramePlan plan = fx.PlanWithOnes();
  // Aim -4: frames 2..4 at Int(0.2 L), Int(0.6 L), L; later frames keep the last.
  V laterals;
  for (int f = 2; f <= 6; ++f) laterals.push_back(plan.offenseLateral(f, 2));
  // The rounding goes down, not toward zero: 0.2 * -4 = -0.8 gives -1 and 0.6 * -4 = -2.4 gives
  // -3. Truncation would give 0 and -2 and fail here.
  EXPECT_EQ(laterals, (V{-1, -3, -4, -4, -4}));
  EXPECT_EQ(plan.tacklerSlot, 5);
  // In the last frame the tackler must share both coordinates with the carrier, depth 6 and
  // lateral -4.
  EXPECT_EQ(plan.defenseDepth(6, 5), 6);
  EXPECT_EQ(plan.defenseLateral(6, 5), -4);
}

TEST(RunPlan, TouchdownRunEndsInTheEndZone) {
  PlayFixture fx;
  // The gain equals the distance to the goal, which is what makes this a score; TouchdownFlag is
  // not set here.
  fx.s.situation.YardsToGoal = 35;
  fx.Run("OVERTOP", 1, 35);
  const FramePlan plan = fx.PlanWithOnes();
  // One frame more than the 30-yard run with the same call, for the extra five yards.
  EXPECT_EQ(plan.animationFrameCount, 10);
  EXPECT_EQ(plan.offenseDepth(10, 1), 36);  // the goal line plus rnd(4)
}

TEST(RunPlan, KneelPlaysOneFrame) {
  PlayFixture fx;
  // The carrier is place 6, the quarterback himself, so there is no handoff to wait for.
  fx.Run("QBKNEEL", 6, -1);
  const FramePlan plan = fx.PlanWithOnes();
  // Frame 1 is the formation, so a count of 2 means one played frame.
  EXPECT_EQ(plan.animationFrameCount, 2);
  EXPECT_EQ(plan.offenseDepth(2, 6), -1);
}

TEST(RunPlan, SweepOutOfBoundsBendsToTheSideline) {
  PlayFixture fx;
  fx.Run("SWEEP", 1, 8);
  fx.s.calls.RunSide = FieldSide::Right;
  fx.s.lastPlay.OutOfBounds = true;
  const FramePlan plan = fx.PlanWithOnes();
  const int last = plan.animationFrameCount;
  EXPECT_EQ(last, 7);
  // The bend is checked backwards from the end: 22 in the last frame, then at least 22 - 3 = 19
  // and 22 - 6 = 16 in the two before it. The earlier two are lower bounds because the sweep may
  // already have carried him wider.
  EXPECT_EQ(plan.offenseLateral(last, 1), 22);
  EXPECT_GE(plan.offenseLateral(last - 1, 1), 19);
  EXPECT_GE(plan.offenseLateral(last - 2, 1), 16);
  // The pitch flies in frame 3.
  EXPECT_EQ(plan.ballInAirFrames[3], 1);
}

// ---- Passes ----

TEST(PassPlan, RoutesThrowsAndRunsAfterTheCatch) {
  struct Case {
    const char* name;
    const char* depth;
    const char* route;
    int air, yards;
    int frames, throwFrame;
    V depths;  // the target's, frames 2..last
  };
  const Case cases[] = {
      // D = 5, two route frames, the throw in frame 3; one extra frame of 7 capped at 11.
      {"12-yard hitch", "SHORT", "HITCH", 5, 12, 4, 3, {2, 5, 11}},
      // D = 34 (the gain less one): six route frames, the throw in frame 7.
      {"35-yard bomb", "BOMB", "FLY", 35, 35, 7, 7, {5, 11, 17, 22, 28, 34}},
      // D = 9 (a completion is caught short of the gain): four route frames.
      {"medium cross", "MEDIUM", "CROSS", 10, 10, 5, 5, {4, 9, 9, 9}},
  };
  for (const Case& c : cases) {
    PlayFixture fx;
    // The target is place 3 in all cases, so the differences between the plans come from depth,
    // route and yards alone.
    fx.Pass(c.depth, c.route, "C", 3, c.air, c.yards);
    const FramePlan plan = fx.PlanWithOnes();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plan.animationFrameCount, c.frames);
    EXPECT_EQ(plan.ballInAirFrames[c.throwFrame], 1);
    // While the pass is in the air the holder is already the man who will catch it, not the
    // passer. Code that draws the ball has to look at ballInAirFrames before it trusts the
    // holder's position.
    EXPECT_EQ(plan.ballHolderSlot[c.throwFrame], 3);
    EXPECT_EQ(plan.ballHolderSlot[c.frames], 3);
    EXPECT_EQ(Depths(plan, 3, 2, c.frames), c.depths);
    EXPECT_EQ(plan.offenseLateral(2, 3), 14);  // his own lane
  }
}

TEST(PassPlan, SackEndsOnTheQuarterbackWithoutAThrow) {
  PlayFixture fx;
  // K is the sack. A target and a route are still given, to show that the planner ignores them and
  // makes the quarterback the carrier.
  fx.Pass("SHORT", "HITCH", "K", 3, 0, -9);
  fx.s.lastPlay.Sacker = 1;
  const FramePlan plan = fx.PlanWithOnes();
  const int last = plan.animationFrameCount;
  EXPECT_EQ(last, 3);
  // The whole table is checked, not just the played frames, so a throw left behind after the last
  // frame fails too.
  for (int f = 1; f <= kLastAnimationFrame; ++f) EXPECT_EQ(plan.ballInAirFrames[f], 0) << f;
  EXPECT_EQ(plan.carrierSlot, 6);
  EXPECT_EQ(plan.offenseDepth(last, 6), -9);
  EXPECT_EQ(plan.tacklerSlot, 1);
  // The sacker becomes the tackler and finishes at the quarterback's depth, 9 yards behind the
  // line.
  EXPECT_EQ(plan.defenseDepth(last, 1), -9);
}

TEST(PassPlan, InterceptionIsReturnedSevenYardsAFrame) {
  PlayFixture fx;
  // The play's own yards are 0; the depths come from the spot of the interception and the return
  // yards, set next.
  fx.Pass("MEDIUM", "HITCH", "I", 3, 15, 0);
  fx.s.lastPlay.Interceptor = 8;
  fx.s.lastPlay.InterceptionSpot = 15;
  fx.s.lastPlay.InterceptionReturnYards = 20;
  const FramePlan plan = fx.PlanWithOnes();
  EXPECT_EQ(plan.interceptorSlot, 8);
  // The catch is in frame 4, and 20 yards at 7 a frame take three more, which gives 7.
  EXPECT_EQ(plan.animationFrameCount, 7);
  EXPECT_EQ(plan.ballInAirFrames[4], 1);
  // The interception frame is the one after the throw, where the return begins, although the
  // interceptor is already the holder in frame 4.
  EXPECT_EQ(plan.interceptionFrame, 5);
  V depths;
  for (int f = 4; f <= 7; ++f) depths.push_back(plan.defenseDepth(f, 8));
  // 15 at the catch, then 7, 7 and 6 yards back, ending 3 yards short when tackled.
  EXPECT_EQ(depths, (V{15, 8, 1, -2}));
  for (int f = 4; f <= 7; ++f) EXPECT_EQ(plan.ballHolderSlot[f], 8) << f;
  // The target started wide left (a <= -10): the interceptor cuts to 10 and 12.
  EXPECT_EQ(plan.defenseLateral(3, 8), 10);
  EXPECT_EQ(plan.defenseLateral(4, 8), 12);
}

// ---- Kicks ----

TEST(KickPlan, PuntReturn) {
  PlayFixture fx;
  // A punt needs both the phase and PlayKind 3; the sweep sets them together as well.
  fx.s.situation.PlayCallMode = PlayPhase::Punt;
  fx.s.calls.PlayKind = 3;
  fx.s.calls.PlayCall = OffenseCall::PuntDeep;
  fx.s.lastPlay.PuntResult = Punt::Returned;
  fx.s.lastPlay.PuntDistance = 40;
  fx.s.lastPlay.PuntReturnYards = 12;
  const FramePlan plan = fx.PlanWithOnes();
  EXPECT_EQ(plan.animationFrameCount, 6);
  EXPECT_EQ(plan.ballInAirFrames[3], 1);
  // Place 1 of the defence is the returner, and he is at the landing depth in the same frame in
  // which the ball flies.
  EXPECT_EQ(plan.defenseDepth(3, 1), 40);
  // 40 - 12 = 28, and the 2 added make 30.
  EXPECT_EQ(plan.defenseDepth(6, 1), 30);  // the punt less the return, plus 2
  for (int f = 4; f <= 6; ++f) EXPECT_EQ(plan.ballHolderSlot[f], 1) << f;
  // The return team stays 3 yards in front of the men covering.
  for (int d = 2; d <= 11; ++d)
    if (d != 6) { EXPECT_EQ(plan.defenseDepth(3, d), plan.offenseDepth(3, d) - 3) << d; }
  // The punting team's second man tackles the returner where he stops.
  EXPECT_EQ(plan.offenseDepth(6, 2), 30);
}

TEST(KickPlan, KickoffOutOfBoundsAndOnside) {
  PlayFixture fx;
  fx.s.situation.PlayCallMode = PlayPhase::Kickoff;
  fx.s.calls.PlayKind = 5;
  fx.s.calls.PlayCall = OffenseCall::Kickoff;
  fx.s.lastPlay.KickoffOutOfBounds = true;
  fx.s.lastPlay.KickoffDistance = 65;
  // 0 says that no returner was recorded; the plan must then fall back to place 1, as
  // kickReturnerUsed and carrierSlot show below.
  fx.s.lastPlay.KickReturnerUsed = 0;
  const FramePlan out = fx.PlanWithOnes();
  // With both draws at 1 this is 65 - 1 - 1 = 63. The plan carries its own distance, so the player
  // has to read it there and not in lastPlay.
  EXPECT_EQ(out.kickoffDistance, 63);  // 65 less rnd(10) and rnd(5)
  // Only the distance from the middle is fixed; either sideline is accepted.
  EXPECT_EQ(std::abs(out.kickLandingLateral), 22);
  EXPECT_EQ(out.kickReturnerUsed, 1);
  EXPECT_EQ(out.carrierSlot, 1);
  EXPECT_EQ(out.ballInAirFrames[3], 1);
  EXPECT_EQ(out.ballHolderSlot[3], 6);

  // The same fixture goes on to the onside kick, so the out-of-bounds flag has to be cleared or it
  // would still steer the second plan.
  fx.s.lastPlay.KickoffOutOfBounds = false;
  fx.s.calls.PlayCall = OffenseCall::KickOnside;
  fx.s.lastPlay.KickoffDistance = 11;
  fx.s.lastPlay.PlayYards = 0;
  const FramePlan onside = fx.PlanWithOnes();
  // Slot 0 stands for nobody: an onside kick has no pursuers, only a tackler.
  EXPECT_EQ(onside.pursuerOneSlot, 0);
  EXPECT_EQ(onside.pursuerTwoSlot, 0);
  EXPECT_EQ(onside.tacklerSlot, 1);
}

TEST(KickPlan, FieldGoalHolderKeepsTheBall) {
  PlayFixture fx;
  fx.s.situation.PlayCallMode = PlayPhase::FieldGoal;
  fx.s.calls.PlayKind = 4;
  fx.s.calls.PlayCall = OffenseCall::FieldGoal;
  fx.s.lastPlay.FieldGoalResult = FieldGoal::Good;
  FramePlan plan = fx.PlanWithOnes();
  EXPECT_EQ(plan.animationFrameCount, 5);
  EXPECT_EQ(plan.ballInAirFrames[3], 1);
  // Unlike a pass, the flight in frame 3 does not change the holder: place 1 has the ball from
  // there to the end.
  for (int f = 3; f <= 5; ++f) EXPECT_EQ(plan.ballHolderSlot[f], 1);
  EXPECT_EQ(plan.offenseDepth(2, 6), -5);
  // The flight leaves the picture beyond the goal attacked, within the posts.
  Random rng(3);
  for (int i = 0; i < 200; ++i) {
    // These draws are not scripted, so 200 repeats sample the spread of the flight. The 3.0 passed
    // in is the half-width the result is measured against: a good kick stays within 0.95 * 3.0 =
    // 2.85 of the middle.
    const BallFlight to = BallFlightTarget(fx.s, plan, MappingOf(fx.s), 3, 45, 45.6, 3.0, rng);
    EXPECT_GT(to.x, 120);
    EXPECT_LE(std::abs(to.y), 0.95 * 3.0 + 0.01);
  }
  // Both slots are swapped, as offence and defence must differ. The mapping has to be built again
  // from the changed state, and the kick then leaves at the other end, below 0.
  fx.s.situation.OffenseSlot = 2;
  fx.s.situation.DefenseSlot = 1;
  EXPECT_LT(BallFlightTarget(fx.s, plan, MappingOf(fx.s), 3, 45, 45.6, 3.0, rng).x, 0);
}

// A kicked try flies by the try's own result, whatever the last field goal did.
TEST(KickPlan, KickedTryFliesByTheTrysResult) {
  PlayFixture fx;
  fx.s.situation.PlayCallMode = PlayPhase::ExtraPoint;
  fx.s.situation.YardsToGoal = 2;
  fx.s.calls.PlayKind = 6;
  // Set against the try on purpose: if the flight were taken from the field goal's result, the
  // good tries below would land outside the posts and fail.
  fx.s.lastPlay.FieldGoalResult = FieldGoal::Missed;
  FramePlan plan = fx.PlanWithOnes();
  // One mapping serves the whole test, since only TryState changes from here on.
  const FieldMapping map = MappingOf(fx.s);
  Random rng(5);
  for (int i = 0; i < 100; ++i) {
    fx.s.situation.TryState = Try::KickGood;
    BallFlight to = BallFlightTarget(fx.s, plan, map, 3, 45, 45.6, 3.0, rng);
    EXPECT_GT(to.x, 120);
    EXPECT_LE(std::abs(to.y), 0.95 * 3.0 + 0.01);
    fx.s.situation.TryState = Try::KickMissed;
    to = BallFlightTarget(fx.s, plan, map, 3, 45, 45.6, 3.0, rng);
    EXPECT_GT(to.x, 120);
    // A miss still goes beyond the end line; it differs from a good kick only in passing outside
    // the 3.0 that marks the posts.
    EXPECT_GT(std::abs(to.y), 3.0);
  }
  fx.s.situation.TryState = Try::KickBlocked;
  const BallFlight blocked = BallFlightTarget(fx.s, plan, map, 3, 45, 45.6, 3.0, rng);
  // A blocked kick ends 7 yards behind the line of scrimmage. Multiplying by map.s makes "behind"
  // hold for either direction of play.
  EXPECT_DOUBLE_EQ(blocked.x, map.lineX - map.s * 7.0);
  EXPECT_EQ(blocked.y, 0);
}

TEST(FumblePlan, DefenceReturnsItSevenYardsAFrame) {
  PlayFixture fx;
  fx.Run("OVERTOP", 1, 4);
  fx.s.lastPlay.FumbleResult = Fumble::Lost;
  fx.s.lastPlay.FumbleRecoveredBy = 10;
  fx.s.lastPlay.FumbleReturnYards = 15;
  const FramePlan plan = fx.PlanWithOnes();
  // The run's 4 frames, then 7, 7 and 1 yards back toward the offence's goal.
  EXPECT_EQ(plan.animationFrameCount, 7);
  EXPECT_EQ(plan.fumbleFrame, 4);
  EXPECT_EQ(plan.recovererSlot, 10);
  V depths;
  for (int f = 4; f <= 7; ++f) depths.push_back(plan.defenseDepth(f, 10));
  // Step by step: 4 - 7 = -3, -3 - 7 = -10, and the last yard gives -11, to which the tackle adds
  // 3. The final depth therefore lies in front of the one before it, and a check that the return
  // only moves one way would be wrong.
  EXPECT_EQ(depths, (V{4, -3, -10, -8}));  // the last one 3 yards short when tackled
  for (int f = 4; f <= 7; ++f) EXPECT_EQ(plan.ballHolderSlot[f], 10);
}

// A long catch and run fumbled and returned the length of the field would need more
// frames than the tables hold: the plan keeps 30 and still ends where the play ended.
TEST(FumblePlan, LongPlanIsCutToThirtyFrames) {
  PlayFixture fx;
  // From 99 yards out the gain of 95 is not a touchdown, so the fumble and its return still count.
  fx.s.situation.YardsToGoal = 99;
  fx.Pass("SHORT", "HITCH", "C", 3, 5, 95);
  fx.s.lastPlay.FumbleResult = Fumble::Lost;
  fx.s.lastPlay.FumbleRecoveredBy = 10;
  fx.s.lastPlay.FumbleReturnYards = 90;
  const FramePlan plan = fx.PlanWithOnes();
  EXPECT_EQ(plan.animationFrameCount, kLastAnimationFrame);
  // The cut may drop frames on the way but not the ending: fumbled at 95, returned 90, and 3 added
  // for the tackle gives 8.
  EXPECT_EQ(plan.defenseDepth(30, 10), 95 - 90 + 3);
  EXPECT_EQ(plan.ballHolderSlot[30], 10);
  // The fumble's frame number has to follow the cut, or it would point past the last frame.
  EXPECT_LE(plan.fumbleFrame, 30);
}

// Thousands of random outcomes of every kind: the plan fits the tables, its slots are
// places of the field, and the offence's backs, receivers and passer have a spot in every
// played frame while they own the ball.
TEST(FramePlanSweep, RandomOutcomesStayInsideTheTables) {
  // Names are drawn as text and turned into calls by the helpers from the support headers.
  const char* runCalls[] = {"DIVE", "OFFTACKLE", "SWEEP", "PITCH", "TRAP", "DRAW", "DELAYDRAW", "REVERSE",
                            "ENDAROUND", "BOOTLEG", "SCRAMBLE", "QBKNEEL", "OVERTOP", "FAKERUN"};
  const char* passCalls[] = {"SHORT", "MEDIUM", "LONG", "BOMB", "SCREEN", "RBPASS", "WRPASS", "FLEAFLKR"};
  const char* routes[] = {"HITCH", "SLANT", "OUT", "CROSS", "FLAT", "FADE", "FLY", "POST", "STRAIGHT", "SEAM", "SHOVEL", "ISOLATE"};
  const char* outcomes[] = {"C", "X", "I", "K"};
  const char* punts[] = {"RET", "FC", "TB", "OB", "BK"};
  const Fumble fumbles[] = {Fumble::None, Fumble::None, Fumble::None, Fumble::Kept, Fumble::Lost};
  // A fixed seed makes the 4000 trials the same on each run. It is kept apart from the planner's
  // generator, so a change in how many draws the planner makes does not alter the plays tested.
  Random dice(20261214);
  // RandomNumber(n) gives 1..n, hence the 1 taken off for the index. The list is taken by
  // reference so that it stays an array and std::size works on it.
  auto pick = [&](auto& list) { return list[dice.RandomNumber(std::size(list)) - 1]; };
  for (int trial = 0; trial < 4000; ++trial) {
    PlayFixture fx;
    ProgramState& s = fx.s;
    // Kinds 0 to 6, so plays that are neither run, pass nor kick from scrimmage go through the
    // planner too.
    const int kind = static_cast<int>(dice.RandomNumber(7)) - 1;
    s.calls.PlayKind = kind;
    s.situation.YardsToGoal = static_cast<int>(dice.RandomNumber(99));
    s.situation.OffenseSlot = static_cast<int>(dice.RandomNumber(2));
    s.situation.DefenseSlot = 3 - s.situation.OffenseSlot;
    s.situation.SpecialFormation = dice.RandomNumber(6) == 1 ? 5 : 0;
    s.calls.ShotgunOption = dice.RandomNumber(2) == 1;
    s.calls.RolloutOption = dice.RandomNumber(3) == 1;
    s.calls.PlayFakeOption = dice.RandomNumber(3) == 1;
    s.calls.RunSide = dice.RandomNumber(2) == 1 ? FieldSide::Left : FieldSide::Right;
    // 0 to 11: a play without a carrier is among the inputs. Interceptor, tackler and the other
    // defenders are drawn from 1 to 11.
    s.calls.BallCarrier = static_cast<int>(dice.RandomNumber(12)) - 1;
    s.calls.Passer = static_cast<int>(dice.RandomNumber(6));
    LastPlay& p = s.lastPlay;
    // From -19 to 100, independent of YardsToGoal, so gains beyond the goal line occur; the
    // touchdown flag is then derived from the two so that it agrees with them.
    p.PlayYards = static_cast<int>(dice.RandomNumber(120)) - 20;
    p.AirYards = static_cast<int>(dice.RandomNumber(60)) - 5;
    p.TouchdownFlag = p.PlayYards >= s.situation.YardsToGoal;
    p.OutOfBounds = dice.RandomNumber(4) == 1;
    p.FumbleResult = pick(fumbles);
    p.FumbleRecoveredBy = static_cast<int>(dice.RandomNumber(11));
    // Returns of 0 to 99 yards, long enough to push plans toward the 30-frame limit.
    p.FumbleReturnYards = static_cast<int>(dice.RandomNumber(100)) - 1;
    p.Tackler = static_cast<int>(dice.RandomNumber(11));
    p.Sacker = static_cast<int>(dice.RandomNumber(11));
    p.Interceptor = static_cast<int>(dice.RandomNumber(11));
    p.HurryingRusher = static_cast<int>(dice.RandomNumber(11));
    p.InterceptionSpot = static_cast<int>(dice.RandomNumber(50)) - 5;
    p.InterceptionReturnYards = static_cast<int>(dice.RandomNumber(100)) - 1;
    p.PuntDistance = static_cast<int>(dice.RandomNumber(60));
    p.PuntReturnYards = static_cast<int>(dice.RandomNumber(100)) - 5;
    p.KickoffDistance = static_cast<int>(dice.RandomNumber(75));
    p.KickoffOutOfBounds = dice.RandomNumber(8) == 1;
    p.KickReturnerUsed = static_cast<int>(dice.RandomNumber(4)) - 1;
    p.OriginalBallCarrier = static_cast<int>(dice.RandomNumber(11));
    if (kind == 1) s.calls.PlayCall = test::CallOf(pick(runCalls));
    if (kind == 2) {
      s.calls.PlayCall = test::CallOf(pick(passCalls));
      s.calls.PassRoute = test::RouteOf(pick(routes));
      p.PassOutcome = test::PassOf(pick(outcomes));
      // In about one pass of four the original depth is drawn afresh, as after a play that was
      // changed; the original route is always drawn on its own.
      p.OriginalPlayCall = dice.RandomNumber(4) == 1 ? test::CallOf(pick(passCalls)) : s.calls.PlayCall;
      p.OriginalPassRoute = test::RouteOf(pick(routes));
    }
    if (kind == 3) {
      s.situation.PlayCallMode = PlayPhase::Punt;
      p.PuntResult = test::PuntOf(pick(punts));
    }
    if (kind == 5) {
      s.situation.PlayCallMode = PlayPhase::Kickoff;
      s.calls.PlayCall = test::CallOf(dice.RandomNumber(5) == 1 ? "KICKONSIDE" : "KICKOFF");
    }
    const int seed = trial;
    // The planner's seed is the trial number, which the trace prints. The inputs still depend on
    // all earlier dice, so repeating one trial means running the loop from 0.
    Random rng(static_cast<std::uint64_t>(seed));
    FramePlan plan = PlanPlay(s, s.rules, BuildFormationFrame(s, s.rules, s.setup.Settings), rng);
    SCOPED_TRACE(testing::Message() << "trial " << trial << " kind " << kind << " call " << s.calls.PlayCall);
    const int last = plan.animationFrameCount;
    // ASSERT and not EXPECT: the loops below use last as an index, so a count outside the tables
    // has to stop the test first. A plan of 0 frames is allowed.
    ASSERT_GE(last, 0);
    ASSERT_LE(last, kLastAnimationFrame);
    for (int slot : {plan.carrierSlot, plan.passerSlot, plan.interceptorSlot, plan.tacklerSlot, plan.pursuerOneSlot,
                     plan.pursuerTwoSlot, plan.recovererSlot})
      ASSERT_TRUE(slot >= 0 && slot <= 11) << slot;
    // All 30 entries must be valid, also those after the last played frame; 0 is no holder.
    for (int f = 1; f <= kLastAnimationFrame; ++f) ASSERT_TRUE(plan.ballHolderSlot[f] >= 0 && plan.ballHolderSlot[f] <= 11);
    ASSERT_LE(plan.fumbleFrame, last);
    ASSERT_LE(plan.interceptionFrame, last);
    // Broader than its name: a fumble the offence keeps counts too, since after any fumble the
    // offence's spots are no longer guaranteed.
    const bool turnover = p.FumbleResult != Fumble::None || p.PassOutcome == Pass::Intercepted;
    if ((kind == 1 || kind == 2) && !turnover) {
      for (int f = 2; f <= last; ++f)
        for (int slot = 1; slot <= 6; ++slot) {
          // kNoTarget marks a man without a spot in a frame. Only places 1 to 6 are held to this,
          // not the rest of the offence.
          ASSERT_NE(plan.offenseDepth(f, slot), kNoTarget) << "frame " << f << " place " << slot;
          ASSERT_NE(plan.offenseLateral(f, slot), kNoTarget) << "frame " << f << " place " << slot;
        }
    }
    // The player's arithmetic on the same plan.
    const FieldMapping map = MappingOf(s);
    for (int f = 2; f <= last; ++f) {
      ASSERT_GE(SubSteps(s, plan, f), 1);
      if (plan.ballInAirFrames[f] == 1) {
        const BallFlight to = BallFlightTarget(s, plan, map, f, 60, 60.6, 3.0, rng);
        // Random plays give odd distances; an infinity or a NaN in the flight would show up here.
        ASSERT_TRUE(std::isfinite(to.x) && std::isfinite(to.y));
      }
    }
  }
}

// ---- The player's arithmetic ----

TEST(AnimationPlayer, SubStepsByFrame) {
  struct Case {
    const char* name;
    int kind;
    const char* call;
    const char* route;
    const char* punt;
    int kickoff;
    bool flies;
    int n;
  };
  // The flight flag alone does not decide: a blocked punt flies and keeps the plain 10, while an
  // out route and the short onside kick get 15 without it. The field goal grows with its distance,
  // 47 for a ball 30 yards out.
  const Case cases[] = {
      {"a plain frame", 1, "DIVE", "", "", 0, false, 10},
      {"a short pass in the air", 2, "SHORT", "HITCH", "", 0, true, 15},
      {"a long pass in the air", 2, "LONG", "HITCH", "", 0, true, 20},
      {"a bomb in the air", 2, "BOMB", "FLY", "", 0, true, 30},
      {"an out route, every frame", 2, "SHORT", "OUT", "", 0, false, 15},
      {"an out route in the air", 2, "MEDIUM", "OUT", "", 0, true, 20},
      {"a punt in the air", 3, "PUNTDEEP", "", "RET", 0, true, 40},
      {"a blocked punt", 3, "PUNTDEEP", "", "BK", 0, true, 10},
      {"a field goal from the 30", 4, "FIELDGOAL", "", "", 0, true, 47},
      {"a kickoff in the air", 5, "KICKOFF", "", "", 60, true, 40},
      {"a short onside kick", 5, "KICKONSIDE", "", "", 12, false, 15},
  };
  for (const Case& c : cases) {
    PlayFixture fx;
    fx.s.situation.YardsToGoal = 30;
    fx.s.calls.PlayKind = c.kind;
    fx.s.calls.PlayCall = test::CallOf(c.call);
    fx.s.calls.PassRoute = test::RouteOf(c.route);
    fx.s.lastPlay.PuntResult = test::PuntOf(c.punt);
    FramePlan plan;
    // The kickoff's length is read from the plan, which may hold a shorter one than lastPlay.
    plan.kickoffDistance = c.kickoff;
    plan.ballInAirFrames[3] = c.flies ? 1 : 0;
    EXPECT_EQ(SubSteps(fx.s, plan, 3), c.n) << c.name;
  }
}

TEST(AnimationPlayer, ClosingSounds) {
  struct Case {
    const char* name;
    int kind;
    int offenseSlot;
    int yards;
    bool touchdown;
    bool whistle;
    bool sounds;
    std::vector<int> expected;
  };
  // Slot 2 is the home team. Its touchdown from scrimmage brings a cheer in place of the whistle,
  // louder for 60 yards than for 8, whereas a kickoff return for a score and a try kick get only
  // the whistle. A visitor's loss of 5 counts as a home success.
  const Case cases[] = {
      {"a long home touchdown run", 1, 2, 60, true, true, true, {kSoundBigCheer}},
      {"a short home touchdown run", 1, 2, 8, true, true, true, {kSoundCheer}},
      {"a visitor touchdown with the whistle", 1, 1, 60, true, true, true, {kSoundWhistle}},
      {"a visitor touchdown without it", 1, 1, 60, true, false, true, {}},
      {"the home defence stops a run for a loss", 1, 1, -5, false, true, true, {kSoundCheer}},
      {"sounds off", 1, 2, 60, true, true, false, {}},
      {"a kickoff returned for a home touchdown", 5, 2, 95, true, true, true, {kSoundWhistle}},
      {"a try kick by the home team", 6, 2, 0, false, true, true, {kSoundWhistle}},
  };
  for (const Case& c : cases) {
    PlayFixture fx;
    fx.s.calls.PlayKind = c.kind;
    fx.s.situation.OffenseSlot = c.offenseSlot;
    fx.s.situation.DefenseSlot = 3 - c.offenseSlot;
    fx.s.lastPlay.PlayYards = c.yards;
    fx.s.lastPlay.TouchdownFlag = c.touchdown;
    fx.s.setup.Settings.WhistleSound = c.whistle ? 1 : 0;
    fx.s.setup.Settings.SoundEffects = c.sounds ? 1 : 0;
    Random rng(7);
    // Whole lists are compared, so an extra sound fails just as a missing one does.
    EXPECT_EQ(ClosingSounds(fx.s, fx.s.setup.Settings, rng), c.expected) << c.name;
  }
}

TEST(AnimationPlayer, Pauses) {
  EXPECT_EQ(FramePauseMs(0), 0);
  // Five milliseconds a step: 4 gives 20 and 10 gives 50, while 15 is treated as 3 and gives 15.
  EXPECT_EQ(FramePauseMs(4), 20);
  EXPECT_EQ(FramePauseMs(10), 50);
  EXPECT_EQ(FramePauseMs(15), 15);  // above 10 stands for 3
  EXPECT_EQ(ClosingPauseMs(0), 15);
  // Both values fit 15 plus 3 a step: 15 + 3 * 4 = 27. Unlike the frame pause, the closing one
  // does not vanish at 0.
  EXPECT_EQ(ClosingPauseMs(4), 27);
}

}  // namespace
}  // namespace tolvane::display
