// Audibles at the line: the plan for the defence's look, the quarterback's own change,
// the audible that repeats the call, and the new runner or receiver.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/audibles.hpp"
#include "support/game_doubles.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

class AudibleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state->playRoutines = &routines;
    Situation& s = state->situation;
    s.Down = 1;
    s.YardsToGo = 10;
    s.YardsToGoal = 50;
    s.Quarter = 2;
    s.QuarterClock = 600;
    s.CoachTypes[1] = CoachKind::Human;
    s.DefenseLineupNumber = 1;
    state->rules.LeagueRules.AllowAudibles = 1;
    state->calls.PlayCall = OffenseCall::Dive;
    state->calls.PlayKind = 1;
    state->calls.BallCarrier = 1;
    state->calls.CoverageDepth = CoverDepth::Normal;
    Quarterback().Audible = 5;
    Quarterback().Age = 30;
    for (int p = 1; p <= 5; ++p) {
      Real(p).RushAttempts = 200;
      Real(p).Receptions = 60;
      Real(p).ReceivingYards = 700;
    }
  }

  PlayerRecord& Quarterback() { return state->teamSlots.Players(1, 6); }
  StatLineRecord& Real(int p) { return state->teamSlots.PlayerStats(StatKind::RealLife, 1, p); }
  int& Look(int look) { return state->flow.AudiblesByLook(1, look); }
  void Script(long k, long n) { state->rng.ScriptNumber(k, n); }
  // A fresh snap: the driver clears the audible marks before every play.
  void Snap(const std::string& call) {
    state->calls.PlayCall = test::CallOf(call);
    state->lastPlay.QuarterbackAudible = false;
    state->lastPlay.AudibleCalled = false;
  }

  std::unique_ptr<ProgramState> state = test::TwoTeamState();
  test::StandInRoutines routines;
};

TEST_F(AudibleTest, TheLaterLookWins) {
  state->situation.DefenseLineupNumber = 4;  // dime
  state->calls.CoverageDepth = CoverDepth::VeryDeep;
  Look(2) = 1;  // draw against the dime
  Look(8) = 8;  // bomb against very deep coverage
  Script(5, 9);  // a rating of 5 carries it out
  Script(2, 3000);
  Script(2, 1500);
  CheckAudibles(*state);
  EXPECT_TRUE(state->lastPlay.AudibleCalled);
  EXPECT_FALSE(state->lastPlay.QuarterbackAudible);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Bomb);
  EXPECT_EQ(state->calls.PlayKind, 2);
  EXPECT_TRUE(state->calls.PassRoute == Route::Post || state->calls.PassRoute == Route::Fly);
  EXPECT_GE(state->calls.BallCarrier, 1);
  EXPECT_LE(state->calls.BallCarrier, 5);
  EXPECT_EQ(state->flow.PlayKindByPlay[1], 2);
}

TEST_F(AudibleTest, BlitzLookAndItsCoinFlip) {
  Look(6) = 4;  // screen against the blitz
  state->calls.BlitzerCount = 1;
  Script(5, 9);
  Script(1, 2);  // one blitzer: one time in two
  Script(2, 3000);
  Script(2, 1500);
  CheckAudibles(*state);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Screen);
  EXPECT_EQ(state->calls.PassRoute, Route::Screen);

  Snap("DIVE");
  Script(5, 9);
  Script(2, 2);
  Script(2, 3000);
  Script(2, 1500);
  CheckAudibles(*state);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Dive);
  EXPECT_FALSE(state->lastPlay.AudibleCalled);
}

TEST_F(AudibleTest, NoPlannedAudibleInTheseSituations) {
  struct Case {
    const char* name;
    void (*set)(ProgramState&);
  };
  const Case cases[] = {
      {"inside the 21", [](ProgramState& s) { s.situation.YardsToGoal = 20; }},
      {"last five minutes", [](ProgramState& s) { s.situation.Quarter = 4; s.situation.QuarterClock = 299; }},
      {"overtime", [](ProgramState& s) { s.situation.Quarter = 5; s.situation.QuarterClock = 200; }},
      {"two computers", [](ProgramState& s) { s.situation.CoachTypes[1] = CoachKind::Computer; }},
      {"rule off", [](ProgramState& s) { s.rules.LeagueRules.AllowAudibles = 0; }},
      {"no rating", [](ProgramState& s) { s.teamSlots.Players(1, 6).Audible = 0; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    state = test::TwoTeamState();
    SetUp();
    state->situation.DefenseLineupNumber = 3;
    Look(1) = 6;  // medium pass against the nickel
    k.set(*state);
    for (int n = 0; n < 500; ++n) {
      Snap("DIVE");
      CheckAudibles(*state);
      // Only the quarterback's own audible may change the play.
      ASSERT_EQ(state->lastPlay.AudibleCalled, state->lastPlay.QuarterbackAudible
                && state->calls.PlayCall != OffenseCall::Dive);
    }
  }
}

TEST_F(AudibleTest, QuarterbacksOwnAudibleByDownAndDistance) {
  state->rules.LeagueRules.AllowAudibles = 0;
  state->situation.Down = 3;
  state->situation.YardsToGo = 1;
  Script(1, 3000);
  Script(4, 5);  // 3rd and 1: D = 3 is below 4
  Script(3, 3);  // kind 4, the screen
  CheckAudibles(*state);
  EXPECT_TRUE(state->lastPlay.QuarterbackAudible);
  EXPECT_TRUE(state->lastPlay.AudibleCalled);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Screen);
  EXPECT_EQ(state->calls.PlayKind, 2);

  // A young passer gets a second chance at it.
  Snap("DIVE");
  Quarterback().Age = 22;
  state->situation.Down = 1;
  state->situation.YardsToGo = 10;
  Script(2, 3000);
  Script(1, 1500);
  Script(10, 20);  // 22 is below 30
  Script(5, 5);    // 1st and 10: D = 10 is never below a draw of 5,
  Script(7, 8);    // so any kind may come, here the long pass
  CheckAudibles(*state);
  EXPECT_TRUE(state->lastPlay.QuarterbackAudible);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Long);

  // Never on a kneel: nothing is even drawn.
  Snap("QBKNEEL");
  state->calls.PlayKind = 1;
  const auto before = state->rng.DrawCount();
  CheckAudibles(*state);
  EXPECT_EQ(state->rng.DrawCount(), before);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::QbKneel);
  EXPECT_FALSE(state->lastPlay.AudibleCalled);
}

TEST_F(AudibleTest, AnAudibleThatRepeatsTheCallIsDropped) {
  state->situation.DefenseLineupNumber = 3;
  Look(1) = 1;  // draw against the nickel
  Snap("DRAW");
  Script(1, 9);
  Script(2, 3000);
  Script(2, 1500);
  CheckAudibles(*state);
  EXPECT_FALSE(state->lastPlay.AudibleCalled);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Draw);
  EXPECT_EQ(state->calls.BallCarrier, 1);
}

TEST_F(AudibleTest, RunAudibleWithoutARunnerEndsWithTheQuarterbackOnADraw) {
  for (int p = 1; p <= 5; ++p) Real(p).RushAttempts = 26;  // never above a draw of 25 + 25
  const auto before = state->rng.DrawCount();
  ApplyAudible(*state, 3);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Draw);
  EXPECT_EQ(state->calls.BallCarrier, 6);
  EXPECT_EQ(state->calls.PlayKind, 1);
  // The call and the side, then 101 tries of a place and a carry count each.
  EXPECT_EQ(state->rng.DrawCount() - before, 2u + 101u * 2u);
}

TEST_F(AudibleTest, PassAudibleOnAnEmptyPlatoonStillEnds) {
  for (int lineup = 1; lineup <= kLineups; ++lineup)
    for (int place = 1; place <= 5; ++place) state->teamSlots.OffenseLineups(lineup, place, 1) = 0;
  state->calls.BallCarrier = 4;
  ApplyAudible(*state, 6);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Medium);
  EXPECT_EQ(state->calls.BallCarrier, 4);  // nobody else to throw to
}

TEST_F(AudibleTest, NewPlaysOfEachKind) {
  struct Case {
    int kind;
    const char* calls;  // the calls the kind may give
    int playKind;
  };
  const Case cases[] = {{1, "DRAW", 1},        {2, "DRAW TRAP DIVE", 1}, {3, "SWEEP PITCH", 1},
                        {4, "SCREEN", 2},      {5, "SHORT", 2},          {6, "MEDIUM", 2},
                        {7, "LONG", 2},        {8, "BOMB", 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    for (int n = 0; n < 30; ++n) {
      state->calls.PlayCall = OffenseCall::OverTop;
      ApplyAudible(*state, k.kind);
      EXPECT_NE(std::string(k.calls).find(OffenseCallWord(state->calls.PlayCall)), std::string::npos);
      EXPECT_EQ(state->calls.PlayKind, k.playKind);
      EXPECT_GE(state->calls.BallCarrier, 1);
      EXPECT_LE(state->calls.BallCarrier, 6);
    }
  }
}

}  // namespace
}  // namespace tolvane
