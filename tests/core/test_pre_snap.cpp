// Decisions before the snap: fake-kick carriers, a computer offence dodging a human
// defence, the wrong-way run and the tipped pass, forced timeouts and the bad snap.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/pre_snap.hpp"
#include "support/game_doubles.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

class PreSnapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state->playRoutines = &routines;
    Situation& s = state->situation;
    s.OffenseSlot = 1;
    s.DefenseSlot = 2;
    s.Down = 1;
    s.YardsToGo = 10;
    s.YardsToGoal = 60;
    s.Quarter = 1;
    s.QuarterClock = 600;
    s.TimeoutsLeft.fill(3);
    state->calls.PlayCall = OffenseCall::Dive;
    state->calls.PlayKind = 1;
    state->calls.BallCarrier = 1;
    state->switches.NoDisplayMode = false;
    state->teamSlots.Holders[1] = 12;
  }

  StatLineRecord& Real(int p) { return state->teamSlots.PlayerStats(StatKind::RealLife, 1, p); }
  StatLineRecord& Game(int p) { return state->teamSlots.PlayerStats(StatKind::Game, 1, p); }
  void Script(long k, long n) { state->rng.ScriptNumber(k, n); }

  std::unique_ptr<ProgramState> state = test::TwoTeamState();
  test::StandInRoutines routines;
};

TEST_F(PreSnapTest, FakeFieldGoalsHaveTheirCarriers) {
  Calls& c = state->calls;
  c.PlayCall = OffenseCall::FakeRunKicker;
  c.PlayKind = 2;
  SetFakeKickCarrier(*state, state->rng);
  EXPECT_EQ(c.PlayKind, 1);
  EXPECT_EQ(c.BallCarrier, 11);

  c.PlayCall = OffenseCall::FakeRunHolder;
  SetFakeKickCarrier(*state, state->rng);
  EXPECT_EQ(c.BallCarrier, 12);

  // The holder's pass: roster entries are drawn until one has more catches than a draw of 10.
  Real(3).Receptions = 30;
  c.PlayCall = OffenseCall::FakePassHolder;
  c.PlayKind = 1;
  Script(40, 60);  // nobody there
  Script(1, 10);
  Script(3, 60);
  Script(10, 10);
  SetFakeKickCarrier(*state, state->rng);
  EXPECT_EQ(c.PlayKind, 2);
  EXPECT_EQ(c.BallCarrier, 3);
  EXPECT_EQ(state->rng.ScriptedLeft(), 0u);

  c.PlayCall = OffenseCall::Dive;
  c.BallCarrier = 2;
  SetFakeKickCarrier(*state, state->rng);
  EXPECT_EQ(c.BallCarrier, 2);
}

TEST_F(PreSnapTest, FakePassOnARosterWithoutReceiversStillEnds) {
  // One catch never beats a draw of 10: the draws give up and take the best receiver.
  Real(5).Receptions = 1;
  state->calls.PlayCall = OffenseCall::FakePassHolder;
  SetFakeKickCarrier(*state, state->rng);
  EXPECT_EQ(state->calls.BallCarrier, 5);
}

TEST_F(PreSnapTest, ComputerOffencePassesAwayFromTheCoverage) {
  Calls& c = state->calls;
  c.PlayKind = 2;
  c.PlayCall = OffenseCall::Short;
  c.PassRoute = Route::Flat;
  c.CoverageDepth = CoverDepth::Tight;
  Script(3, 3);  // one time in three the call stands, but the flat route never does
  AdjustComputerOffense(*state, state->rng);
  EXPECT_EQ(c.PlayCall, OffenseCall::Short);
  EXPECT_EQ(c.PassRoute, Route::Hitch);

  c.PassRoute = Route::Shovel;
  Script(2, 3);
  AdjustComputerOffense(*state, state->rng);
  EXPECT_EQ(c.PlayCall, OffenseCall::Medium);
  EXPECT_EQ(c.PassRoute, Route::Hitch);

  c.PlayCall = OffenseCall::Long;
  c.CoverageDepth = CoverDepth::VeryDeep;
  Script(1, 3);
  AdjustComputerOffense(*state, state->rng);
  EXPECT_EQ(c.PlayCall, OffenseCall::Medium);
}

TEST_F(PreSnapTest, DoubledReceiverIsReplacedOnlyWhenHotToday) {
  Calls& c = state->calls;
  c.PlayKind = 2;
  c.PlayCall = OffenseCall::Medium;
  c.BallCarrier = 3;
  c.DoubledReceivers[1] = 3;
  Real(3).Receptions = 90;
  Real(4).Receptions = 50;
  // Without a catch today he is never replaced, whatever the draws.
  for (int n = 0; n < 300; ++n) {
    AdjustComputerOffense(*state, state->rng);
    ASSERT_EQ(c.BallCarrier, 3);
  }

  Game(3).Receptions = 5;
  Script(1, 3);   // 5 catches today beat it
  Script(1, 30);  // 90 real-life catches beat 11
  Script(4, 5);   // place 4
  Script(1, 80);  // his 50 catches pass
  Script(2, 7);   // and the call is not kept
  AdjustComputerOffense(*state, state->rng);
  EXPECT_EQ(c.BallCarrier, 4);

  c.BallCarrier = 3;
  Script(1, 3);
  Script(1, 30);
  Script(4, 5);
  Script(1, 80);
  Script(1, 7);  // one draw in seven keeps the target as called
  AdjustComputerOffense(*state, state->rng);
  EXPECT_EQ(c.BallCarrier, 3);
}

TEST_F(PreSnapTest, KeyedWorkhorseGivesWayToAnotherBack) {
  Calls& c = state->calls;
  c.PlayKind = 1;
  c.PlayCall = OffenseCall::OffTackle;
  c.BallCarrier = 1;
  c.KeyedPlayer = 1;
  Real(1).RushAttempts = 300;
  Real(2).RushAttempts = 120;
  Game(1).RushAttempts = 20;
  Script(1, 5);   // 20 carries today beat 6
  Script(1, 50);  // 300 real-life carries beat 51
  Script(2, 5);   // place 2: the other back
  Script(1, 50);  // 120 carries beat 11
  Script(3, 7);
  AdjustComputerOffense(*state, state->rng);
  EXPECT_EQ(c.BallCarrier, 2);

  // A platoon without another back keeps the runner after the bounded draws.
  state->teamSlots.Players(1, 2).OffensePosition = "WR";
  ReadPositionCodes(state->teamSlots, 1, 2);
  c.BallCarrier = 1;
  for (int n = 0; n < 50; ++n) {
    AdjustComputerOffense(*state, state->rng);
    ASSERT_EQ(c.BallCarrier, 1);
  }
}

TEST_F(PreSnapTest, WrongWayRunOnlyFromDeepInOwnTerritory) {
  Calls& c = state->calls;
  LastPlay& p = state->lastPlay;
  state->situation.YardsToGoal = 65;
  Script(1, 1000);
  Script(1, 250);
  CheckTrickOutcomes(*state, state->rng);
  EXPECT_EQ(c.PlayCall, OffenseCall::WrongWay);
  EXPECT_EQ(p.PlayYards, -35);

  c.PlayCall = OffenseCall::Trap;
  p.PlayYards = 0;
  state->situation.YardsToGoal = 60;
  Script(1, 1000);
  Script(1, 250);
  CheckTrickOutcomes(*state, state->rng);
  EXPECT_EQ(c.PlayCall, OffenseCall::Trap);
  EXPECT_EQ(p.PlayYards, 0);
}

TEST_F(PreSnapTest, PassTippedAtTheLine) {
  Calls& c = state->calls;
  c.PlayKind = 2;
  c.PlayCall = OffenseCall::Short;
  Script(5, 1000);
  Script(5, 250);
  Script(1, 1100);
  Script(1, 5);
  CheckTrickOutcomes(*state, state->rng);
  EXPECT_TRUE(state->lastPlay.PassTippedAtLine);
  EXPECT_EQ(c.PlayCall, OffenseCall::TippedToPasser);
  EXPECT_EQ(c.BallCarrier, 6);

  c.PlayCall = OffenseCall::Short;
  Script(5, 1000);
  Script(5, 250);
  Script(1, 1100);
  Script(2, 5);
  Script(3, 5);  // place 9
  CheckTrickOutcomes(*state, state->rng);
  EXPECT_EQ(c.PlayCall, OffenseCall::TippedToLineman);
  EXPECT_EQ(c.BallCarrier, 9);
}

TEST_F(PreSnapTest, ForcedTimeoutOfTheOffence) {
  routines.AddPlayLogRow(*state);
  routines.SetPlayLogText(*state, 1, PlayLogColumn::OffensiveCall, "Dive  ");
  state->lastPlay.TimeoutRequests[1] = true;
  state->switches.HurryUpRequested = true;
  Script(1, 100);
  Script(700, 700);  // the first quarter lets it happen when the draw beats the clock
  Script(2, 10);
  EXPECT_TRUE(ChargeForcedTimeout(*state));
  EXPECT_EQ(state->situation.TimeoutsLeft[1], 2);
  EXPECT_EQ(state->situation.TimeoutsLeft[2], 3);
  EXPECT_EQ(state->flow.GameMessageText, "Last6 is forced to call time!");
  ASSERT_EQ(state->silentDecisions.messages.size(), 1u);
  EXPECT_EQ(state->silentDecisions.messages[0], "Last6 is forced to call time!");
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Offense);
  EXPECT_FALSE(state->switches.HurryUpRequested);
  // The play has no row yet: the mark is on the previous play's.
  EXPECT_EQ(routines.PlayLogCount(*state), 1);
  EXPECT_EQ(routines.PlayLogText(*state, 1, PlayLogColumn::OffensiveCall), "Dive/to");
}

TEST_F(PreSnapTest, ForcedTimeoutOfTheDefence) {
  state->situation.Quarter = 3;
  Script(2, 100);
  Script(1, 200);
  Script(4, 4);  // the second half lets one in four through
  Script(3, 10);
  EXPECT_TRUE(ChargeForcedTimeout(*state));
  EXPECT_EQ(state->situation.TimeoutsLeft[2], 2);
  EXPECT_EQ(state->flow.GameMessageText, "The defense will have to call a timeout!");
}

TEST_F(PreSnapTest, ForcedTimeoutsNeverInTheseSituations) {
  struct Case {
    const char* name;
    void (*set)(ProgramState&);
    bool defenceMayStillBeCharged;
  };
  const Case cases[] = {
      {"no display", [](ProgramState& s) { s.switches.NoDisplayMode = true; }, false},
      {"no timeouts", [](ProgramState& s) { s.situation.TimeoutsLeft.fill(0); }, false},
      {"fourth down", [](ProgramState& s) { s.situation.Down = 4; }, false},
      {"end of the half", [](ProgramState& s) { s.situation.Quarter = 2; s.situation.QuarterClock = 179; }, false},
      {"end of the game", [](ProgramState& s) { s.situation.Quarter = 4; s.situation.QuarterClock = 179; }, false},
      {"end of overtime", [](ProgramState& s) { s.situation.Quarter = 5; s.situation.QuarterClock = 100; }, false},
      {"network host", [](ProgramState& s) { s.switches.InternetHost = true; }, false},
      {"network slot", [](ProgramState& s) { s.switches.HostSlot = 1; }, false},
      {"kneel", [](ProgramState& s) { s.calls.PlayCall = OffenseCall::QbKneel; }, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    state = test::TwoTeamState();
    SetUp();
    state->situation.QuarterClock = 0;  // the first quarter's own draw never stops it
    k.set(*state);
    int charged = 0;
    for (int n = 0; n < 3000; ++n)
      if (ChargeForcedTimeout(*state)) ++charged;
    EXPECT_EQ(state->situation.TimeoutsLeft[1], k.name == std::string("no timeouts") ? 0 : 3);
    if (k.defenceMayStillBeCharged) {
      EXPECT_GT(charged, 0);
    } else {
      EXPECT_EQ(charged, 0);
    }
  }
}

TEST_F(PreSnapTest, BadSnapOddsByFieldCentreAndCall) {
  PlayerRecord& centre = state->teamSlots.Players(1, 9);
  Calls& c = state->calls;
  centre.RunBlock = 6;
  EXPECT_EQ(BadSnapChance(*state), 650);  // dry field, a good centre
  state->weather.FieldConditionFactor = -0.5;
  EXPECT_EQ(BadSnapChance(*state), 200);
  state->weather.FieldConditionFactor = -0.1;
  EXPECT_EQ(BadSnapChance(*state), 350);
  state->weather.FieldConditionFactor = 0;
  c.PlayCall = OffenseCall::DirectSnap;
  EXPECT_EQ(BadSnapChance(*state), 325);
  c.PlayCall = OffenseCall::Dive;
  state->lastPlay.AudibleCalled = true;
  EXPECT_EQ(BadSnapChance(*state), 162);  // 650 / 4 with the half to the even neighbour
  centre.RunBlock = 0;
  EXPECT_EQ(BadSnapChance(*state), 125);
  state->weather.FieldConditionFactor = -0.8;
  EXPECT_EQ(BadSnapChance(*state), 25);  // never below 25 after an audible
  state->lastPlay.AudibleCalled = false;
  state->switches.HurryUpRequested = true;
  EXPECT_EQ(BadSnapChance(*state), 10);  // Int(100 x 0.5) - 150, raised to 10

  // The single wing with a runner at place 1 who hardly throws.
  state->weather.FieldConditionFactor = 0;
  state->switches.HurryUpRequested = false;
  centre.RunBlock = 6;
  state->situation.SpecialFormation = 5;
  EXPECT_EQ(BadSnapChance(*state), 325);
  Real(1).PassAttempts = 10;
  EXPECT_EQ(BadSnapChance(*state), 650);
}

TEST_F(PreSnapTest, ShotgunSnapOddsStandAlone) {
  state->teamSlots.Players(1, 9).RunBlock = 6;
  state->calls.ShotgunOption = true;
  state->lastPlay.AudibleCalled = true;
  Script(2, 200);
  CheckBadSnap(*state, state->rng);
  EXPECT_EQ(state->calls.BadSnapOdds, 200);
  state->weather.FieldConditionFactor = -0.2;
  Script(2, 190);
  CheckBadSnap(*state, state->rng);
  EXPECT_EQ(state->calls.BadSnapOdds, 190);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Dive);
}

TEST_F(PreSnapTest, BadSnapTurnsThePlayIntoTheQuarterbacksFumbledSnap) {
  Calls& c = state->calls;
  c.PlayKind = 2;
  c.PlayCall = OffenseCall::Short;
  c.BallCarrier = 3;
  Script(1, BadSnapChance(*state));
  CheckBadSnap(*state, state->rng);
  EXPECT_EQ(c.PlayCall, OffenseCall::BadSnap);
  EXPECT_EQ(c.PlayKind, 1);
  EXPECT_EQ(c.BallCarrier, 6);

  c.PlayCall = OffenseCall::DirectSnap;
  c.BallCarrier = 1;
  Script(1, BadSnapChance(*state));
  CheckBadSnap(*state, state->rng);
  EXPECT_EQ(c.PlayCall, OffenseCall::BadSnap);
  EXPECT_EQ(c.BallCarrier, 1);  // the direct-snap back keeps it
}

}  // namespace
}  // namespace tolvane
