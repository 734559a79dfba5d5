// The run branch of the scrimmage play, out of bounds and the first-down measurement.

#include <gtest/gtest.h>

#include <string>

#include "core/game/play_options.hpp"
#include "core/game/run_resolution.hpp"
#include "support/coach_game.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

// Runs ResolveRun, CheckOutOfBounds and MeasureFirstDown on a loaded sample game whose calls,
// situation and last play the tests set by hand. Each test starts from the same off-tackle run to
// the left and changes just the fields it is about. Exact rules are pinned by scripting numbers in
// the order the code draws them; rules that rest on chance are checked by repeating the play and
// testing a bound or a share. Since the game carries its state from one call to the next, loops
// must restore what a play may have changed.
class RunResolutionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Load(test::SampleRoster(1), test::SampleRoster(2));
    // The fixed seed makes the unscripted loops give the same plays on each run, so a bound that
    // holds once keeps holding until the order or number of draws changes.
    game.s.rng.Seed(77);
    Calls& c = game.s.calls;
    c.PlayKind = 1;
    c.PlayCall = OffenseCall::OffTackle;
    c.RunSide = FieldSide::Left;
    c.DefenseCall = DefensivePlay::Basic;
    c.CoverageType = Coverage::Zone;
    c.CoverageDepth = CoverDepth::Normal;
    c.BallCarrier = game.OffensePlayer(1);
    AssignPassCoverage(game.s);
  }
  // A fresh play, as the driver starts one.
  void Snap() {
    // Clears results only. The calls are left alone, so a loop whose play may rewrite the call or
    // the carrier has to set those again itself.
    LastPlay& p = game.s.lastPlay;
    p.PlayYards = 0;
    p.TouchdownFlag = p.SafetyFlag = p.OutOfBounds = false;
    p.FumbleResult = Fumble::None;
    p.PassOutcome = Pass::None;
  }
  // The pair is the number to hand out and the range it is asked from, so scripted pairs must
  // follow the order in which the tested code draws.
  void Script(long k, long n) { game.s.rng.ScriptNumber(k, n); }

  test::CoachGame game;
};

TEST_F(RunResolutionTest, ACarrierWithoutCarriesRunsFromAnAverageOfNothing) {
  const int carrier = game.OffensePlayer(3);  // a receiver
  // With no attempts a plain yards-per-carry division would divide by zero; the run must still end
  // in a legal gain.
  game.s.teamSlots.PlayerStats(StatKind::RealLife, 1, carrier).RushAttempts = 0;
  game.s.teamSlots.PlayerStats(StatKind::RealLife, 1, carrier).RushYards = 0;
  game.s.teamSlots.PlayerStats(StatKind::RealLife, 1, carrier).RushLong = 0;
  for (int n = 0; n < 200; ++n) {
    Snap();
    game.s.calls.PlayCall = OffenseCall::OffTackle;
    game.s.calls.BallCarrier = carrier;  // a busted play gives the ball to the quarterback
    ResolveRun(game.s, game.s.rules, game.s.rng);
    ASSERT_EQ(game.s.lastPlay.CarrierLongGain, 0);
    // The two bounds are the goal lines: from 70 yards out a gain lies between -30, a safety, and
    // 70, a touchdown.
    ASSERT_LE(game.s.lastPlay.PlayYards, game.s.situation.YardsToGoal);
    ASSERT_GE(game.s.lastPlay.PlayYards, game.s.situation.YardsToGoal - 100);
  }
}

TEST_F(RunResolutionTest, TheCarriersLineFeedsTheFormula) {
  const int carrier = game.OffensePlayer(1);
  const StatLineRecord& real = game.s.teamSlots.PlayerStats(StatKind::RealLife, 1, carrier);
  Snap();
  // One play is enough because the seed fixes it; a change in the draws made before it changes
  // which play is being checked.
  ResolveRun(game.s, game.s.rules, game.s.rng);
  EXPECT_EQ(game.s.lastPlay.CarrierLongGain, real.RushLong);
  EXPECT_NE(game.s.lastPlay.Tackler, 0);
}

TEST_F(RunResolutionTest, GivingUpASafetyNeverFumbles) {
  Calls& c = game.s.calls;
  // The ball is on the offence's own 5, so giving up the safety means a loss of 5 yards.
  game.s.situation.YardsToGoal = 95;
  c.BallCarrier = game.OffensePlayer(6);
  game.s.teamSlots.PlayerStats(StatKind::RealLife, 1, c.BallCarrier).Fumbles = 60;  // butterfingers
  int safeties = 0;
  for (int n = 0; n < 300; ++n) {
    Snap();
    // A busted play writes its own call over this one, so it is set again before each run.
    c.PlayCall = OffenseCall::TakeSafety;
    ResolveRun(game.s, game.s.rules, game.s.rng);
    ASSERT_EQ(game.s.lastPlay.FumbleResult, Fumble::None);
    if (game.s.lastPlay.SafetyFlag) ++safeties;
  }
  EXPECT_GT(safeties, 280);  // a busted snap now and then aside
}

TEST_F(RunResolutionTest, OutOfBoundsOnRoutesAndCalls) {
  LastPlay& p = game.s.lastPlay;
  Calls& c = game.s.calls;
  c.PlayKind = 2;
  c.PlayCall = OffenseCall::Short;
  c.PassRoute = Route::Out;
  p.PassOutcome = Pass::Complete;
  p.PlayYards = 5;

  // 84 and 85 out of 100 sit on either side of the limit for an out route: the first puts the
  // receiver out, the second leaves him in.
  Script(84, 100);
  Script(1, 20);  // 5 yards never beat a draw of 20 + 30
  CheckOutOfBounds(game.s, game.s.rng);
  EXPECT_TRUE(p.OutOfBounds);

  p.OutOfBounds = false;
  Script(85, 100);
  Script(1, 20);
  CheckOutOfBounds(game.s, game.s.rng);
  EXPECT_FALSE(p.OutOfBounds);

  // The head-out-of-bounds option wins its coin flip.
  c.HeadOutOfBoundsOption = true;
  Script(85, 100);
  // The option is asked after the route has failed: a 1 out of 2 decides for out of bounds, and
  // the numbers for the long gain are still drawn afterwards.
  Script(1, 2);
  Script(1, 20);
  Script(10, 10);  // 5 yards do not beat 20 either
  CheckOutOfBounds(game.s, game.s.rng);
  EXPECT_TRUE(p.OutOfBounds);
  // An empty script shows that the three calls together used up just the numbers queued for them,
  // so neither a skipped nor a changed draw goes unnoticed.
  EXPECT_EQ(game.s.rng.ScriptedLeft(), 0u);
}

TEST_F(RunResolutionTest, LongGainsAndTheCallsThatKeepTheRunnerIn) {
  LastPlay& p = game.s.lastPlay;
  Calls& c = game.s.calls;
  p.PlayYards = 45;
  Script(50, 100);
  Script(14, 20);  // 45 beats 44
  // Beating 30 plus the draw of 20 is not enough by itself; this 1 out of 3 then sends the runner
  // out.
  Script(1, 3);
  CheckOutOfBounds(game.s, game.s.rng);
  EXPECT_TRUE(p.OutOfBounds);

  p.OutOfBounds = false;
  Script(50, 100);
  // The comparison is strict, 45 against 30 + 15, so the rule fails here and no draw out of 3 is
  // scripted for it.
  Script(15, 20);  // 45 does not beat 45
  CheckOutOfBounds(game.s, game.s.rng);
  EXPECT_FALSE(p.OutOfBounds);

  // A dive never ends out of bounds.
  c.PlayCall = OffenseCall::Dive;
  // The gain is still 45 and the option is on, so both rules that could put another runner out are
  // open while the dive is tried.
  c.HeadOutOfBoundsOption = true;
  for (int n = 0; n < 300; ++n) {
    p.OutOfBounds = false;
    CheckOutOfBounds(game.s, game.s.rng);
    ASSERT_FALSE(p.OutOfBounds);
  }
  // A sweep goes out about a third of the time, and more with the option.
  c.PlayCall = OffenseCall::Sweep;
  c.HeadOutOfBoundsOption = false;
  // Three yards cannot beat 30 plus a draw, which leaves the sweep's own chance as the thing
  // measured.
  p.PlayYards = 3;
  int out = 0;
  for (int n = 0; n < 2000; ++n) {
    p.OutOfBounds = false;
    CheckOutOfBounds(game.s, game.s.rng);
    if (p.OutOfBounds) ++out;
  }
  // At a share of 0.34 over 2000 plays the standard deviation is about 0.011, so 0.05 leaves more
  // than four of them on each side.
  EXPECT_NEAR(out / 2000.0, 0.34, 0.05);
}

TEST_F(RunResolutionTest, MeasurementWithoutDisplay) {
  LastPlay& p = game.s.lastPlay;
  game.s.situation.YardsToGo = 4;
  p.PlayYards = 4;
  // A gain equal to the distance is what brings out the chains; 8 of 10 still counts as good and 9
  // is the first short result.
  Script(8, 10);
  MeasureFirstDown(game.s, game.s.rules, game.s.setup.Settings, game.s.rng);
  EXPECT_EQ(p.MeasurementResult, Measurement::Good);
  Script(9, 10);
  MeasureFirstDown(game.s, game.s.rules, game.s.setup.Settings, game.s.rng);
  EXPECT_EQ(p.MeasurementResult, Measurement::Short);
  // No line is added without display, while the result is drawn all the same.
  EXPECT_EQ(game.s.narration.PbpLineCount, 0);
}

TEST_F(RunResolutionTest, WhatIsNeverMeasured) {
  LastPlay& p = game.s.lastPlay;
  struct Case {
    const char* name;
    void (*set)(ProgramState&);
  };
  const Case cases[] = {
      {"a gain one short", [](ProgramState& s) { s.lastPlay.PlayYards = 3; }},
      {"an incompletion", [](ProgramState& s) { s.lastPlay.PassOutcome = Pass::Incomplete; }},
      {"an interception", [](ProgramState& s) { s.lastPlay.PassOutcome = Pass::Intercepted; }},
      {"a touchdown", [](ProgramState& s) { s.lastPlay.TouchdownFlag = true; }},
      {"the goal line", [](ProgramState& s) { s.situation.YardsToGoal = 4; }},
      {"a fumble lost", [](ProgramState& s) { s.lastPlay.FumbleResult = Fumble::Lost; }},
      {"a fumble kept", [](ProgramState& s) { s.lastPlay.FumbleResult = Fumble::Kept; }},
      {"in the pile",
       [](ProgramState& s) {
         // Both fields are needed for this case, and the loop clears the flag while Snap clears
         // the result.
         s.lastPlay.FumbleInPile = true;
         s.lastPlay.FumbleResult = Fumble::Loose;
       }},
      {"a pre-snap foul", [](ProgramState& s) { s.lastPlay.PenaltyKind = FoulKind::DefensePreSnap; }},
      {"a two-point try", [](ProgramState& s) { s.situation.TryState = Try::TwoPoint; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Snap();
    // What a case changes must be restored here or in Snap, or it would block the measurement in
    // the cases after it and hide their own reason.
    game.s.situation.YardsToGo = 4;
    game.s.situation.YardsToGoal = 40;
    game.s.situation.TryState = Try::None;
    p.PlayYards = 4;
    p.FumbleInPile = false;
    p.PenaltyKind = FoulKind::None;
    k.set(game.s);
    const auto before = game.s.rng.DrawCount();
    // Starting from Short proves that the function writes None itself instead of leaving the field
    // as it was.
    p.MeasurementResult = Measurement::Short;
    MeasureFirstDown(game.s, game.s.rules, game.s.setup.Settings, game.s.rng);
    EXPECT_EQ(p.MeasurementResult, Measurement::None);
    // An unused draw would shift the numbers of the plays that follow, so the count must stand
    // still too.
    EXPECT_EQ(game.s.rng.DrawCount(), before);
  }
}

TEST_F(RunResolutionTest, MeasurementNarratedWhenShown) {
  LastPlay& p = game.s.lastPlay;
  NarrationState& n = game.s.narration;
  game.s.switches.NoDisplayMode = false;
  game.s.situation.YardsToGo = 2;
  p.PlayYards = 2;
  n.MeasurementPhrase = "the chains are coming";
  n.MeasurementResultPhrase = "that's a first";
  n.PlayPhrases[159] = "he's short   ";

  // The result is drawn from the game's generator, as in a game unshown; the wordings from
  // the narration's.
  Random& words = game.s.narrationRng;
  Script(9, 10);  // short
  words.ScriptNumber(5, 10);
  words.ScriptNumber(3, 3);  // the narration's own wording stays
  MeasureFirstDown(game.s, game.s.rules, game.s.setup.Settings, game.s.rng);
  ASSERT_EQ(n.PbpLineCount, 3);
  EXPECT_EQ(n.PlayTextLines[1], "close to the first down marker");
  EXPECT_EQ(n.PlayTextLines[2], "the chains are coming");
  // The stored phrase is padded with blanks, and the line shows it without them.
  EXPECT_EQ(n.PlayTextLines[3], "he's short");
  EXPECT_EQ(p.MeasurementResult, Measurement::Short);

  n.PbpLineCount = 0;
  Script(4, 10);  // good
  words.ScriptNumber(1, 10);
  words.ScriptNumber(1, 3);
  words.ScriptNumber(2, 3);  // the result is told in our own words,
  words.ScriptNumber(1, 2);  // "first down!"
  MeasureFirstDown(game.s, game.s.rules, game.s.setup.Settings, game.s.rng);
  ASSERT_EQ(n.PbpLineCount, 3);
  EXPECT_EQ(n.PlayTextLines[1], "near the first down ");
  EXPECT_EQ(n.PlayTextLines[2], "here come the sticks");
  EXPECT_EQ(n.PlayTextLines[3], "first down!");
  EXPECT_EQ(p.MeasurementResult, Measurement::Good);

  n.PbpLineCount = 0;
  // The measurement before replaced the result wording with its own, so it is put back for the
  // draw that keeps the stored one.
  n.MeasurementResultPhrase = "that's a first";
  Script(8, 10);  // good
  words.ScriptNumber(3, 10);
  words.ScriptNumber(3, 3);
  words.ScriptNumber(3, 3);  // the narration's wording of the result
  MeasureFirstDown(game.s, game.s.rules, game.s.setup.Settings, game.s.rng);
  EXPECT_EQ(n.PlayTextLines[1], "close to a first down");
  // A 3 out of 3 keeps the stored phrase, which by now is the one the second measurement wrote
  // over "the chains are coming".
  EXPECT_EQ(n.PlayTextLines[2], "here come the sticks");
  EXPECT_EQ(n.PlayTextLines[3], "that's a first");
  EXPECT_EQ(p.MeasurementResult, Measurement::Good);
  EXPECT_EQ(words.ScriptedLeft(), 0u);
}

}  // namespace
}  // namespace tolvane
