// The computer's defensive coach, and both play callers over many random situations:
// every call completes, every word and option lies in its set, and the calls are ones
// the platoon on the field can play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "core/coach/defense_options.hpp"
#include "core/coach/player_codes.hpp"
#include "support/coach_game.hpp"
#include "support/formula_fixture.hpp"
#include "support/defense_words.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

using CoachGame = test::CoachCallGame;

// Googletest builds a new fixture object for each test, so a program or roster changed in one test
// does not carry into the next. The game state s and the helpers Ball, CallDefense and
// ClearOffense come in through CoachGame.
class DefenseCalls : public ::testing::Test, public CoachGame {
 protected:
  void SetUp() override { Load(test::SampleRoster(1), test::SampleRoster(2)); }

  // Returns a reference, so a write through it changes the program held in the game state. The
  // slot is looked up at each call and follows DefenseSlot if that changes.
  CoachProgramRecord& DefenseProgram() { return s.teamSlots.CoachPrograms[s.situation.DefenseSlot]; }
  // The offence called in a plain way: the back at place 1 runs.
  void OffenseRuns() {
    // Clearing comes first, because the fields set below would otherwise be wiped and those left
    // alone would keep values from an earlier call.
    ClearOffense();
    s.calls.PlayCall = OffenseCall::Dive;
    s.calls.PlayKind = 1;
    // BallCarrier holds the player found at a place, not the place itself, so the place goes
    // through OffensePlayer.
    s.calls.BallCarrier = OffensePlayer(1);
    s.calls.RunSide = FieldSide::Left;
  }
};

TEST_F(DefenseCalls, NoWeightsAndNoAdjustmentGiveTheBasicDefence) {
  CoachProgramRecord& program = DefenseProgram();
  program.DefensePlayWeights.fill(0);
  program.DefenseSpecialPlays.fill(0);
  for (int seed = 1; seed <= 100; ++seed) {
    // Seeding by the loop counter lets a failing call be repeated from the seed in the message.
    s.rng.Seed(static_cast<std::uint64_t>(seed));
    // The arguments are quarter, seconds left, down, yards to go, yards to the goal and the
    // offence's lead, negative when it trails.
    Ball(1, 900, 1, 10, 50, 0);
    OffenseRuns();
    CallDefense();
    EXPECT_EQ(s.calls.DefenseCall, DefensivePlay::Basic) << "seed " << seed;
    EXPECT_EQ(s.calls.KeyedPlayer, 0);
    EXPECT_EQ(s.calls.DoubledReceivers[1], 0);
  }
}

// The defence counts the receivers among the offence's places 1 to 5 by position, padded
// or not; a word that is no position is no receiver.
TEST_F(DefenseCalls, ReceiversCountedByPosition) {
  Ball(1, 900, 1, 10, 50, 0);
  OffenseRuns();
  // Places 1 and 2 count once their blanks are ignored. Lower-case "wr" matches no position, and
  // TE and RB are not receivers, so the five places give 2.
  const char* positions[] = {"WR ", " TE-WR", "wr", "TE", "RB"};
  for (int place = 1; place <= 5; ++place)
    s.teamSlots.Players(s.situation.OffenseSlot, OffensePlayer(place)).OffensePosition = positions[place - 1];
  // The positions were changed after the rosters were loaded, so their codes have to be read again
  // before the call.
  ReadPositionCodes(s.teamSlots, s.situation.OffenseSlot);
  CallDefense();
  EXPECT_EQ(s.flow.WideReceiverCount, 2);
}

// The receivers are counted at places 1 to 5 of the offence's platoon in use as
// OffensePlayerAt reads them: a platoon number out of range reads as Basic 1, and an empty
// place or a number beyond the roster is nobody.
TEST_F(DefenseCalls, ReceiversCountedAtThePlacesOfThePlatoonInUse) {
  Ball(1, 900, 1, 10, 50, 0);
  OffenseRuns();
  const int off = s.situation.OffenseSlot;
  // The test has its own generator with a fixed seed, which leaves the draws of s.rng untouched by
  // the way lineups are filled.
  std::mt19937 gen(7);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
  for (int trial = 0; trial < 300; ++trial) {
    for (int lineup = 1; lineup <= kLineups; ++lineup)
      for (int place = 1; place <= kLineupPlaces; ++place)
        s.teamSlots.OffenseLineups(lineup, place, off) = static_cast<Byte>(pick(0, 90));
    // The range runs past both ends: -1 and 0 lie below the first platoon, and kLineups + 1 and +
    // 2 lie above the last.
    s.situation.OffenseLineupNumber = pick(-1, kLineups + 2);
    // The expected count goes through OffensePlayerAt and OffenseCode, so the test shows that the
    // defence agrees with those helpers. It does not check the helpers themselves.
    int expected = 0;
    for (int place = 1; place <= 5; ++place)
      if (coach::In(OffenseCode(s, off, OffensePlayerAt(s, place)), coach::Codes({"WR", "TE-WR"}))) ++expected;
    CallDefense();
    EXPECT_EQ(s.flow.WideReceiverCount, expected) << "trial " << trial;
  }
}

TEST_F(DefenseCalls, ManCoverageOnlyAboveASettingOfOne) {
  // Settings 0 and 1 must both give zone in all 200 calls, so a setting of 1 means none and not
  // one call in a hundred.
  for (int pct : {0, 1}) {
    // Every entry is filled, so the test does not depend on which one the situation selects.
    DefenseProgram().ManCoveragePct.fill(static_cast<Byte>(pct));
    for (int seed = 1; seed <= 200; ++seed) {
      s.rng.Seed(static_cast<std::uint64_t>(seed));
      Ball(1, 900, 1, 10, 50, 0);
      OffenseRuns();
      CallDefense();
      EXPECT_EQ(s.calls.CoverageType, Coverage::Zone) << "setting " << pct;
    }
  }
  DefenseProgram().ManCoveragePct.fill(100);
  int man = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    s.rng.Seed(static_cast<std::uint64_t>(seed));
    Ball(1, 900, 1, 10, 50, 0);
    OffenseRuns();
    CallDefense();
    if (s.calls.CoverageType == Coverage::Man) ++man;
  }
  // At 99 in 100, 200 calls give about 198 in man coverage. The bound asks for at least 181 and so
  // leaves room for about 17 prevent calls.
  EXPECT_GT(man, 180);  // 99 in 100, less the prevent calls that play zone
}

TEST_F(DefenseCalls, TheHurryUpKeepsThePlatoon) {
  for (int seed = 1; seed <= 100; ++seed) {
    s.rng.Seed(static_cast<std::uint64_t>(seed));
    Ball(2, 100, 2, 6, 50, 0);
    OffenseRuns();
    // The platoon and the request are set after Ball and OffenseRuns, so neither helper can
    // overwrite them before the call.
    s.situation.DefenseLineupNumber = 2;
    s.switches.HurryUpRequested = true;
    CallDefense();
    EXPECT_EQ(s.situation.DefenseLineupNumber, 2) << "seed " << seed;
  }
}

TEST_F(DefenseCalls, TimeoutsOnlyForAComputerDefenceTrailingLate) {
  for (const char* coach : {"C", "H"}) {
    // CoachTypes and TimeoutRequests are both indexed by team slot, and slot 2 is the defence
    // here.
    s.situation.CoachTypes[2] = ParseCoachKind(coach);
    for (int seed = 1; seed <= 30; ++seed) {
      s.rng.Seed(static_cast<std::uint64_t>(seed));
      Ball(4, 100, 2, 6, 50, 7);  // the defence trails by 7
      OffenseRuns();
      CallDefense();
      // The expected answer is the same for all 30 seeds, true for "C" and false for "H", so the
      // request must not hang on a draw.
      EXPECT_EQ(s.lastPlay.TimeoutRequests[2], std::string(coach) == "C") << coach;
    }
  }
}

TEST_F(DefenseCalls, LastSecondPreventWhenLeading) {
  for (int seed = 1; seed <= 50; ++seed) {
    s.rng.Seed(static_cast<std::uint64_t>(seed));
    // Eight seconds are left in the fourth quarter and the offence trails by 5. At 60 yards from
    // the goal, VeryDeep is well outside the range where PullDepthNearGoal shortens it.
    Ball(4, 8, 1, 10, 60, -5);
    // The program asks for a blitz at the full setting, so a blitzer count of 0 shows that the
    // prevent call overrides it.
    DefenseProgram().Blitz1Pct.fill(100);
    ClearOffense();
    s.calls.PlayCall = OffenseCall::Bomb;
    s.calls.PlayKind = 2;
    s.calls.BallCarrier = OffensePlayer(3);
    CallDefense();
    EXPECT_EQ(s.calls.DefenseCall, DefensivePlay::Prevent);
    EXPECT_EQ(s.calls.CoverageDepth, CoverDepth::VeryDeep);
    EXPECT_EQ(s.calls.BlitzerCount, 0);
    // A run platoon cannot play Prevent, as CheckDefense also demands, so the platoon has to suit
    // the call.
    EXPECT_FALSE(IsRunPlatoon(s.situation.DefenseLineupNumber));
  }
}

TEST_F(DefenseCalls, KeyedRunnerOfAnOffenceWithoutFigures) {
  Load(test::RosterWithoutFigures(1), test::SampleRoster(2));
  // ChooseKeyedRunner is called directly here instead of through CallDefense, so the test prepares
  // the personnel counts and the work record itself.
  CountPersonnel();
  DefenseCallWork work;
  work.situationIndex = 9;
  DefenseProgram().KeyRunnerPct.fill(0);
  for (int seed = 1; seed <= 50; ++seed) {
    s.rng.Seed(static_cast<std::uint64_t>(seed));
    OffenseRuns();
    ClearDefense();
    // The step starts from a call that is already Key. When it finds nobody to key, it must
    // replace that call, because Key with player 0 would name no one.
    s.calls.DefenseCall = DefensivePlay::Key;
    ChooseKeyedRunner(s, s.rng, work);
    EXPECT_EQ(s.calls.KeyedPlayer, 0);
    EXPECT_TRUE(s.calls.DefenseCall == DefensivePlay::Basic || s.calls.DefenseCall == DefensivePlay::RunStuff)
        << DefensivePlayWord(s.calls.DefenseCall);
  }
}

TEST_F(DefenseCalls, DoubleCoverage) {
  CountPersonnel();
  DefenseCallWork work;
  work.situationIndex = 9;
  OffenseRuns();
  // Zone: the call stays, nobody is doubled.
  ClearDefense();
  // The same Double call is tried under zone first and under man below. Only man coverage sends
  // the step looking for a receiver.
  s.calls.CoverageType = Coverage::Zone;
  s.calls.DefenseCall = DefensivePlay::Double;
  ChooseDoubledReceiver(s, s.rng, work);
  EXPECT_EQ(s.calls.DefenseCall, DefensivePlay::Double);
  EXPECT_EQ(s.calls.DoubledReceivers[1], 0);
  // Four receivers spread the man coverage too thin.
  for (int seed = 1; seed <= 30; ++seed) {
    s.rng.Seed(static_cast<std::uint64_t>(seed));
    ClearDefense();
    s.calls.CoverageType = Coverage::Man;
    s.calls.DefenseCall = DefensivePlay::Double;
    // The count is set by hand because this step reads it from s.flow. CallDefense, which would
    // count the receivers from the lineup, is not run here.
    s.flow.WideReceiverCount = 4;
    ChooseDoubledReceiver(s, s.rng, work);
    EXPECT_EQ(s.calls.DefenseCall, DefensivePlay::Basic);
    EXPECT_EQ(s.calls.DoubledReceivers[1], 0);
  }
}

// Draws that never give up on an offence without figures: both looks at the offence stop
// on their own, well before the scripted draws run out, and key or double nobody.
TEST_F(DefenseCalls, KeyAndDoubleLooksEndWhenTheDrawsNeverGiveUp) {
  Load(test::RosterWithoutFigures(1), test::SampleRoster(2));
  CountPersonnel();
  DefenseCallWork work;
  work.situationIndex = 9;
  DefenseProgram().KeyRunnerPct.fill(0);
  constexpr std::size_t kScripted = 400000;
  // Clearing first drops what the previous look left over, so ScriptedLeft measures one look only.
  // The script therefore has to be laid immediately before each look.
  auto ScriptHighest = [&] {
    s.rng.ClearScript();
    for (std::size_t i = 0; i < kScripted; ++i) s.rng.ScriptValue(0.9999999);
  };

  OffenseRuns();
  ClearDefense();
  s.calls.DefenseCall = DefensivePlay::Key;
  ScriptHighest();
  ChooseKeyedRunner(s, s.rng, work);
  // Values left in the script prove that the look stopped by its own limit. If they had run out,
  // the end could have come from other draws.
  EXPECT_GT(s.rng.ScriptedLeft(), 0u);
  EXPECT_EQ(s.calls.KeyedPlayer, 0);
  // The seeded test above also accepts RunStuff. With each draw near 1, the fallback is fixed, so
  // only Basic will do.
  EXPECT_EQ(s.calls.DefenseCall, DefensivePlay::Basic);

  OffenseRuns();
  ClearDefense();
  // Man coverage is needed for this look to run at all, since under zone the Double call simply
  // stays.
  s.calls.CoverageType = Coverage::Man;
  s.calls.DefenseCall = DefensivePlay::Double;
  ScriptHighest();
  ChooseDoubledReceiver(s, s.rng, work);
  EXPECT_GT(s.rng.ScriptedLeft(), 0u);
  EXPECT_EQ(s.calls.DoubledReceivers[1], 0);
  EXPECT_EQ(s.calls.DoubledReceivers[2], 0);
  EXPECT_EQ(s.calls.DefenseCall, DefensivePlay::Basic);
  s.rng.ClearScript();
}

TEST(DefenseDepth, PulledInNearTheGoal) {
  auto state = std::make_unique<ProgramState>();
  // The rows sit on both sides of each limit: DEEP changes at 10 but not at 11, and VERYDEEP at 20
  // but not at 21. One call shortens by one step, so VERYDEEP at 5 gives DEEP and not NORMAL.
  const struct {
    const char* depth;
    int toGoal;
    const char* result;
  } cases[] = {{"DEEP", 10, "NORMAL"}, {"DEEP", 11, "DEEP"},     {"VERYDEEP", 20, "DEEP"},
               {"VERYDEEP", 21, "VERYDEEP"}, {"VERYDEEP", 5, "DEEP"}, {"SHORT", 5, "SHORT"}};
  for (const auto& c : cases) {
    state->calls.CoverageDepth = test::DepthOf(c.depth);
    state->situation.YardsToGoal = c.toGoal;
    PullDepthNearGoal(*state);
    EXPECT_EQ(state->calls.CoverageDepth, test::DepthOf(c.result)) << c.depth << " at " << c.toGoal;
  }
}

// --- Both callers over random situations ---------------------------------------------

class RandomSituations : public ::testing::Test, public CoachGame {
 protected:
  // This generator runs on from round to round, so the situation in a round depends on all the
  // draws before it. To repeat round 50, play from round 1. Adding or moving a Pick changes every
  // later situation.
  std::mt19937 pick_{20240611};
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(pick_); }

  void Scatter() {
    static const int kYears[] = {1925, 1933, 1938, 1945, 1955, 1965, 1972, 1978, 1985, 1995, 2004, 2010};
    Situation& sit = s.situation;
    const int off = Pick(1, 2);
    sit.OffenseSlot = off;
    // With slots 1 and 2, 3 - off gives the other one: 1 gives 2 and 2 gives 1.
    sit.DefenseSlot = 3 - off;
    // The distance to the goal is drawn first because it caps the yards to go. A draw of 25 with 8
    // yards to the goal becomes 8.
    const int toGoal = Pick(1, 99);
    Ball(Pick(1, 6), Pick(0, 900), Pick(1, 4), std::min(Pick(0, 25), toGoal), toGoal, Pick(-45, 45));
    // About one round in twenty is a two-point try. It must follow Ball, whose down and distances
    // it replaces.
    if (Pick(1, 20) == 1) {
      sit.TryState = Try::TwoPoint;
      sit.Down = 1;
      sit.YardsToGo = sit.YardsToGoal = 2;
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
      sit.TimeoutsLeft[slot] = Pick(0, 3);
      sit.CoachTypes[slot] = Pick(1, 4) == 1 ? CoachKind::Human : CoachKind::Computer;
      // The upper bound 11 is the last index of the twelve years, so the two must change together.
      s.teamSlots.SlotTeams[slot].BaseYear = static_cast<Integer>(kYears[Pick(0, 11)]);
      s.teamSlots.SlotGamesPlayed[slot] = Pick(0, 16);
      TeamMiscRecord& misc = s.teamSlots.TeamMiscs[slot];
      misc.RunPlays[StatKind::Game] = static_cast<Integer>(Pick(0, 40));
      misc.PassPlays[StatKind::Game] = static_cast<Integer>(Pick(0, 40));
      for (int depth = 1; depth <= 5; ++depth)
        misc.PassesByDepth(depth, StatKind::Game) = static_cast<Integer>(Pick(0, 10));
      for (int platoon = 1; platoon <= kLineups; ++platoon)
        misc.DefensiveFormationUse(platoon, StatKind::Game) = static_cast<Integer>(Pick(0, 8));
    }
    s.rules.LeagueType = Pick(1, 3) == 1 ? LeagueKind::College : LeagueKind::Pro;
    s.rules.GoalPostRule = Pick(1, 3) == 1 ? GoalPostLine::GoalLine : GoalPostLine::EndLine;
    s.switches.GameType = Pick(1, 5) == 1 ? GameKind::Exhibition : GameKind::League;
    s.switches.HurryUpRequested = Pick(1, 4) == 1;
    s.switches.ClockWasStopped = Pick(1, 2) == 1;
    sit.DrivePlays = Pick(0, 8);
    sit.OffenseLineupNumber = Pick(1, 7);
    sit.DefenseLineupNumber = Pick(1, 7);
    s.calls.StrongSide = Pick(1, 2) == 1 ? FieldSide::Left : FieldSide::Right;
    // This game's figures and usage so far.
    for (int p = 1; p <= s.teamSlots.PlayerCounts[off]; ++p) {
      StatLineRecord& game = s.teamSlots.PlayerStats(StatKind::Game, off, p);
      // About one player in four gets carries and the rest get 0, which mixes used and unused
      // players in each game.
      game.RushAttempts = static_cast<Integer>(Pick(0, 3) == 0 ? Pick(0, 30) : 0);
      // Yards are a multiple of the carries, so a player without carries has no yards, and 30
      // carries at 8 give at most 240.
      game.RushYards = static_cast<Integer>(game.RushAttempts * Pick(0, 8));
      game.Receptions = static_cast<Byte>(Pick(0, 3) == 0 ? Pick(0, 12) : 0);
      game.ReceivingYards = static_cast<Integer>(game.Receptions * Pick(0, 20));
      game.PassAttempts = static_cast<Integer>(Pick(0, 50));
      s.teamSlots.RushingUsagePenalties(off, p) = static_cast<Byte>(Pick(1, 8) == 1 ? Pick(1, 3) : 0);
      s.teamSlots.ReceivingUsagePenalties(off, p) = static_cast<Byte>(Pick(1, 8) == 1 ? Pick(1, 3) : 0);
      s.teamSlots.PassingUsagePenalties(off, p) = static_cast<Byte>(Pick(1, 12) == 1 ? Pick(1, 3) : 0);
    }
  }

  bool AtPlaces(int player, int first, int last) const {
    // Zero means nobody. Without this line, an empty place that reads as 0 would match it and pass
    // for a player on the field.
    if (player == 0) return false;
    for (int place = first; place <= last; ++place)
      if (OffensePlayer(place) == player) return true;
    return false;
  }

  void CheckOffense(int round) {
    const Calls& k = s.calls;
    const Situation& sit = s.situation;
    // The trace adds the round and the call to any failure below, which is what is needed to find
    // the situation again.
    SCOPED_TRACE("round " + std::to_string(round) + ": " + std::string(OffenseCallWord(k.PlayCall)) + " " + std::string(RouteWord(k.PassRoute)));
    EXPECT_TRUE(k.RunSide == FieldSide::Left || k.RunSide == FieldSide::Right);
    EXPECT_TRUE(k.StrongSide == FieldSide::Left || k.StrongSide == FieldSide::Right);
    EXPECT_GE(s.flow.OffensePaces[sit.OffenseSlot], 0);
    EXPECT_LE(s.flow.OffensePaces[sit.OffenseSlot], 4);
    for (int look = 1; look <= 8; ++look) {
      EXPECT_GE(s.flow.AudiblesByLook(sit.OffenseSlot, look), 0);
      EXPECT_LE(s.flow.AudiblesByLook(sit.OffenseSlot, look), 8);
    }
    // Kicks return early, because the rules on carrier, passer and platoon further down hold only
    // for runs and passes.
    if (k.PlayCall == OffenseCall::Punt) {
      EXPECT_EQ(sit.PlayCallMode, PlayPhase::PuntReturn);
      EXPECT_FALSE(sit.TryState == Try::TwoPoint);
      EXPECT_FALSE(s.rules.LeagueType == LeagueKind::College && sit.Quarter > 4);
      return;
    }
    if (k.PlayCall == OffenseCall::FieldGoal) {
      EXPECT_EQ(sit.PlayCallMode, PlayPhase::FieldGoalReturn);
      EXPECT_FALSE(sit.TryState == Try::TwoPoint);
      return;
    }
    const bool run = test::kOffenseRunCalls.count(k.PlayCall) == 1;
    const bool pass = test::kOffensePassCalls.count(k.PlayCall) == 1;
    EXPECT_TRUE(run || pass);
    EXPECT_EQ(test::kPassRoutes.count(k.PassRoute), 1u);
    // PlayKind is 1 for a run and 2 for a pass. A call in neither set is caught by the check on
    // run or pass above.
    EXPECT_EQ(k.PlayKind, run ? 1 : 2);
    EXPECT_GE(sit.OffenseLineupNumber, 1);
    EXPECT_LE(sit.OffenseLineupNumber, 7);
    EXPECT_GE(sit.SpecialFormation, 0);
    EXPECT_LE(sit.SpecialFormation, 5);
    EXPECT_TRUE(AtPlaces(k.BallCarrier, 1, 6)) << "carrier " << k.BallCarrier;
    if (pass) {
      EXPECT_TRUE(AtPlaces(k.Passer, 1, 6)) << "passer " << k.Passer;
      // On a pass, BallCarrier is the receiver, so he must be someone other than the passer.
      EXPECT_NE(k.BallCarrier, k.Passer);
    }
    if (k.PlayCall == OffenseCall::QbKneel) {
      EXPECT_EQ(k.BallCarrier, OffensePlayer(6));
    }
  }

  void CheckDefense(int round) {
    const Calls& k = s.calls;
    const Situation& sit = s.situation;
    SCOPED_TRACE("round " + std::to_string(round) + ": " + std::string(DefensivePlayWord(k.DefenseCall)));
    const int platoon = sit.DefenseLineupNumber;
    EXPECT_EQ(test::kDefenseCalls.count(k.DefenseCall), 1u);
    EXPECT_GE(platoon, 1);
    EXPECT_LE(platoon, 7);
    EXPECT_GE(k.BlitzerCount, 0);
    EXPECT_LE(k.BlitzerCount, 3);
    int blitzers = 0;
    for (int p = 1; p <= kMaxPlayers; ++p) {
      if (k.BlitzingPlayers[p] == 0) continue;
      ++blitzers;
      const std::string position = Trim(s.teamSlots.Players(sit.DefenseSlot, p).DefensePosition);
      EXPECT_TRUE(position != "DE" && position != "DT" && position != "DL") << "lineman " << p << " blitzes";
    }
    // The marked players may be fewer than the count, since a requested blitzer may not be found,
    // but never more. A count of 2 with one player marked passes; a count of 1 with two marked
    // fails.
    EXPECT_LE(blitzers, k.BlitzerCount);
    if (k.DefenseCall == DefensivePlay::Prevent || k.DefenseCall == DefensivePlay::GoalLine) {
      EXPECT_EQ(blitzers, 0);
      EXPECT_EQ(k.BlitzerCount, 0);
    }
    // Zero is allowed in both fields and means that nobody is keyed or doubled.
    EXPECT_TRUE(k.KeyedPlayer >= 0 && k.KeyedPlayer <= kMaxPlayers) << k.KeyedPlayer;
    EXPECT_TRUE(k.DoubledReceivers[1] >= 0 && k.DoubledReceivers[1] <= kMaxPlayers) << k.DoubledReceivers[1];
    // What the platoon on the field can play.
    if (IsPassPlatoon(platoon)) {
      EXPECT_TRUE(k.DefenseCall != DefensivePlay::Run && k.DefenseCall != DefensivePlay::RunStuff &&
                  k.DefenseCall != DefensivePlay::GoalLine);
    }
    if (IsRunPlatoon(platoon)) {
      EXPECT_TRUE(k.DefenseCall != DefensivePlay::Pass && k.DefenseCall != DefensivePlay::Prevent);
    }
    // Deep zones are pulled in near the goal.
    if (sit.YardsToGoal < 11) {
      EXPECT_NE(k.CoverageDepth, CoverDepth::Deep);
    }
    if (sit.YardsToGoal < 21) {
      EXPECT_NE(k.CoverageDepth, CoverDepth::VeryDeep);
    }
  }

  void Play(int rounds) {
    // The loop ends at the first failing round, so one fault does not fill the log with thousands
    // of repeats.
    for (int round = 1; round <= rounds && !HasFailure(); ++round) {
      // The callers' draws restart from the round number, apart from pick_, so draws used up in
      // one round do not shift the next.
      s.rng.Seed(static_cast<std::uint64_t>(round));
      Scatter();
      CallOffense();
      CheckOffense(round);
      // A kick has no defensive call to check. The offence's call has already moved the play to
      // its return phase.
      if (s.calls.PlayCall == OffenseCall::Punt || s.calls.PlayCall == OffenseCall::FieldGoal) continue;
      CallDefense();
      CheckDefense(round);
    }
  }
};

TEST_F(RandomSituations, SampleTeams) {
  Load(test::SampleRoster(1), test::SampleRoster(2), 2004, 1950);
  Play(4000);
}

TEST_F(RandomSituations, TeamsWithoutFigures) {
  Load(test::RosterWithoutFigures(1), test::RosterWithoutFigures(2), 1935, 2004);
  Play(3000);
}

// Every defender a lineman: nobody can blitz, whatever the program asks for.
TEST_F(RandomSituations, DefencesOfLinemenOnly) {
  std::vector<PlayerEntry> linemen[2] = {test::SampleRoster(1), test::SampleRoster(2)};
  for (auto& roster : linemen)
    for (std::size_t i = 0; i < roster.size(); ++i) roster[i].Player.DefensePosition = i % 2 ? "DT" : "DE";
  Load(linemen[0], linemen[1]);
  // Both slots get the full blitz settings, because Scatter lets either team defend.
  for (int slot = 1; slot <= kSlots; ++slot) {
    CoachProgramRecord& program = s.teamSlots.CoachPrograms[slot];
    program.Blitz1Pct.fill(100);
    program.Blitz2Pct.fill(100);
    program.Blitz3Pct.fill(100);
  }
  // CheckDefense rejects any DE or DT who blitzes, so with these rosters each round passes only if
  // no player is marked.
  Play(2000);
}

}  // namespace
}  // namespace tolvane

// The keyed runner is drawn test by test, each test stopping the look once it names the
// candidate; who is keyed must be as likely as when every test of every look was drawn.
// The counts below are those of that full draw over 30000 calls; 30000 calls may stray
// from them by 5 standard errors of both samples at most.
namespace tolvane {
namespace {

struct KeyedRunnerShares : ::testing::Test, test::FormulaFixture {};

TEST_F(KeyedRunnerShares, AreThoseOfTheFullDraw) {
  struct Kind {
    int quarter;
    int playKind;
    int offenseYear;
    int gameCarries, realCarries, leagueCarries;  // the ball carrier's; everyone else has none
    // The key is the player number, a space and the call word, as built in the loop below. "0
    // BASIC" is a call where nobody was keyed.
    std::map<std::string, int> fullDraw;          // keyed player and call
  };
  // The second row's counts add up to 30000, but the first row's add up to 29998. Two calls fell
  // outside the listed outcomes, which is why the last check allows a few strays.
  const Kind kinds[] = {
      {3, 2, 2004, 10, 210, 140, {{"0 BASIC", 3615}, {"7 KEY", 26383}}},
      {2, 1, 1935, 19, 300, 200, {{"0 BASIC", 1672}, {"3 KEY", 148}, {"5 KEY", 133}, {"7 KEY", 28047}}},
  };
  const int calls = 30000;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(testing::Message() << "year " << kind.offenseYear);
    s.situation.Quarter = kind.quarter;
    s.calls.PlayKind = kind.playKind;
    s.calls.BallCarrier = Off(3);
    s.teamSlots.CoachPrograms[2].KeyRunnerPct.fill(100);
    for (int place = 1; place <= 6; ++place) {
      const bool carrier = Off(place) == s.calls.BallCarrier;
      // The zeros for the other places are written each time, so the second kind does not inherit
      // figures from the first.
      s.teamSlots.PlayerStats(StatKind::Game, 1, Off(place)).RushAttempts = carrier ? kind.gameCarries : 0;
      s.teamSlots.PlayerStats(StatKind::RealLife, 1, Off(place)).RushAttempts = carrier ? kind.realCarries : 0;
      s.teamSlots.PlayerStats(StatKind::Season, 1, Off(place)).RushAttempts = carrier ? kind.leagueCarries : 0;
    }
    DefenseCallWork work;
    work.situationIndex = 9;
    work.offenseYear = kind.offenseYear;
    std::map<std::string, int> seen;
    for (int call = 1; call <= calls; ++call) {
      s.rng.Seed(static_cast<std::uint64_t>(call));
      // Both fields are results of the previous call, which may have turned Key into Basic, so
      // they are put back before each draw.
      s.calls.DefenseCall = DefensivePlay::Key;
      s.calls.KeyedPlayer = 0;
      ChooseKeyedRunner(s, s.rng, work);
      ++seen[std::to_string(s.calls.KeyedPlayer) + " " + std::string(DefensivePlayWord(s.calls.DefenseCall))];
    }
    int expectedTotal = 0;
    for (const auto& [outcome, count] : kind.fullDraw) {
      const double expected = count / 30000.0;
      // For 3615 of 30000 the share is 0.1205 and the error about 0.00266, so five errors allow
      // about 399 calls either way. The floor of 1e-4 keeps the margin from shrinking to nothing
      // for shares close to 0 or 1.
      const double error = std::sqrt(std::max(expected * (1 - expected), 1e-4) * (1.0 / calls + 1.0 / 30000));
      // An outcome that never came up is created by the lookup with a count of 0, so it is
      // compared as a share of 0.
      EXPECT_NEAR(seen[outcome] / static_cast<double>(calls), expected, 5 * error) << outcome;
      expectedTotal += seen[outcome];
    }
    // The comparison above looks only at listed outcomes. This sum catches calls that ended in
    // some other way and allows at most 10 of them.
    EXPECT_GE(expectedTotal, calls - 10);  // nothing else but a stray call or two
  }
}

}  // namespace
}  // namespace tolvane
