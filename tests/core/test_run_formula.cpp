// Run yards: the expected gain and its odds record, and the finishing rules of the draw:
// kneels, plunges, the limits of the calls, the goal lines at both ends and busted plays.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>

#include "core/resolution/play_common.hpp"
#include "core/resolution/run_formula.hpp"
#include "support/formula_fixture.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

struct RunFormulaTest : ::testing::Test, test::FormulaFixture {
  int runner = 0;

  RunFormulaTest() {
    MakeAverageDefence(2);
    CountPersonnel();
    runner = Off(1);
    s.calls.BallCarrier = runner;
  }

  int Run(const std::string& call, const std::string& side = "") {
    s.calls.PlayCall = test::CallOf(call);
    s.calls.RunSide = test::SideOf(side);
    s.calls.BallCarrier = runner;
    s.lastPlay.TouchdownFlag = false;
    s.lastPlay.SafetyFlag = false;
    const StatLineRecord& real = Real(1, runner);
    return ComputeRunYards(s, s.rules, s.rng, static_cast<double>(real.RushYards) / real.RushAttempts, real.RushLong);
  }

  void ScriptConstant(double u) {
    for (int i = 0; i < 2000; ++i) s.rng.ScriptValue(u);
  }
};

// The inputs counted from positions: backs' carries among places 1 to 5, players of the
// line or without a skill position in the backfield, and blitzing backs. Padding on
// either side of a position does not change it; a word that is no position is none.
TEST_F(RunFormulaTest, InputsCountedFromPositions) {
  const char* offence[] = {"RB   ", "  QB", "T", "WR", "rb", "QB"};
  for (int place = 1; place <= 6; ++place) {
    Player(1, Off(place)).OffensePosition = offence[place - 1];
    Real(1, Off(place)).RushAttempts = static_cast<Integer>(10 * place);
  }
  for (int place = 4; place <= kLineupPlaces; ++place) s.calls.BlitzingPlayers[Def(place)] = 1;
  Player(2, Def(4)).DefensePosition = "LB";
  Player(2, Def(5)).DefensePosition = " S ";
  Player(2, Def(6)).DefensePosition = "CB";
  for (int place = 7; place <= kLineupPlaces; ++place) Player(2, Def(place)).DefensePosition = "DE";
  ReadCodes();

  const RunInputs in = ReadRunInputs(s, s.rules, 4.0, 40, OffenseVenue::FromGame);
  EXPECT_EQ(in.BackfieldRushAttempts, 10 + 20);
  EXPECT_EQ(in.LinemenInBackfield, 2);  // the tackle and the unknown word
  EXPECT_EQ(in.BlitzingBacks, 2);
}

// The backfield and the quarterback are the players at places 1 to 6 of the platoon in use,
// as OffensePlayerAt gives them: an empty place or an index past the roster is nobody (no
// back, no lineman and no quarterback).
TEST_F(RunFormulaTest, BackfieldIsReadAsThePlacesOfThePlatoonInUse) {
  for (int p = 1; p <= kMaxPlayers; ++p) {
    Player(1, p).OffensePosition = "RB";
    Real(1, p).RushAttempts = static_cast<Integer>(p);
  }
  ReadCodes();
  for (const int platoon : {1, 3, 7})
    for (const int place : {2, 6})
      for (const int odd : {0, kMaxPlayers + 1}) {
        SCOPED_TRACE(testing::Message() << "platoon " << platoon << ", place " << place << ", player " << odd);
        s.situation.OffenseLineupNumber = platoon;
        Byte& seat = s.teamSlots.OffenseLineups(platoon, place, 1);
        const Byte kept = seat;
        seat = static_cast<Byte>(odd);
        s.calls.BallCarrier = OffensePlayerAt(s, 6);
        s.calls.KeyedPlayer = 0;

        int backs = 0;
        for (int at = 1; at <= 5; ++at) backs += OffensePlayerAt(s, at);  // each back carried his index
        const RunInputs in = ReadRunInputs(s, s.rules, 4.0, 40, OffenseVenue::FromGame);
        EXPECT_EQ(in.BackfieldRushAttempts, backs);
        EXPECT_EQ(in.LinemenInBackfield, 0);
        EXPECT_EQ(in.CarrierIsQuarterback, true);
        EXPECT_EQ(in.QuarterbackKeyed, OffensePlayerAt(s, 6) == 0);
        seat = kept;
      }
}

// The run reads the blitzers at places 4 to 11 in one walk for the safety and corner marks
// and for its count of blitzing backs: the marks are the ones MarkBlitzingBacks makes alone
// and the count the backs among the blitzers, whatever the positions, the blitzers, the
// platoon in use and the empty places.
TEST_F(RunFormulaTest, BlitzMarksOfARunAreThoseOfTheBlitzWalk) {
  const char* positions[] = {"S", "CB", "DB", "LB", "DE", "LB-S", " S ", "cb", ""};
  const int def = s.situation.DefenseSlot;
  const auto lineups = s.teamSlots.DefenseLineups;
  std::mt19937 gen(11);
  for (int trial = 0; trial < 300; ++trial) {
    s.teamSlots.DefenseLineups = lineups;
    s.situation.DefenseLineupNumber = 1 + static_cast<int>(gen() % kLineups);
    s.calls.BlitzingPlayers.fill(0);
    for (int place = 4; place <= kLineupPlaces; ++place) {
      Byte& at = s.teamSlots.DefenseLineups(s.situation.DefenseLineupNumber, place, def);
      if (gen() % 8 == 0) at = 0;
      if (at == 0) continue;
      Player(def, at).DefensePosition = positions[gen() % std::size(positions)];
      if (gen() % 3 == 0) s.calls.BlitzingPlayers[at] = 1;
    }
    ReadCodes();
    int backs = 0;
    for (int place = 4; place <= kLineupPlaces; ++place) {
      const int p = Def(place);
      const std::string position = p > 0 ? Trim(Player(def, p).DefensePosition) : "";
      if (p > 0 && s.calls.BlitzingPlayers[p] == 1 && (position == "DB" || position == "S" || position == "CB")) ++backs;
    }
    s.lastPlay.SafetyBlitzing = s.lastPlay.CornerBlitzing = true;
    const RunInputs in = ReadRunInputs(s, s.rules, 4.0, 40, OffenseVenue::FromGame);
    const bool safety = s.lastPlay.SafetyBlitzing, corner = s.lastPlay.CornerBlitzing;
    s.lastPlay.SafetyBlitzing = s.lastPlay.CornerBlitzing = !safety;
    resolution::MarkBlitzingBacks(s);
    EXPECT_EQ(safety, s.lastPlay.SafetyBlitzing) << "trial " << trial;
    EXPECT_EQ(corner, s.lastPlay.CornerBlitzing) << "trial " << trial;
    EXPECT_EQ(in.SafetyBlitz, safety) << "trial " << trial;
    EXPECT_EQ(in.CornerBlitz, corner) << "trial " << trial;
    EXPECT_EQ(in.BlitzingBacks, backs) << "trial " << trial;
  }
}

// The home-field edge by where the offence stands: a game's home team is slot 2 and the
// rules may turn the edge off; the analysis board's mark counts whatever the slots and the
// rules say. The league's fixed advantage replaces the park's.
TEST_F(RunFormulaTest, HomeEdgeFollowsTheVenue) {
  struct Case {
    OffenseVenue venue;
    bool rulesOn;
    int offenseSlot;
    int fixed;
    double edge;
  };
  const Case cases[] = {
      {OffenseVenue::FromGame, true, 2, 0, 2},  {OffenseVenue::FromGame, true, 1, 0, -2},
      {OffenseVenue::FromGame, false, 2, 0, 0}, {OffenseVenue::Home, false, 1, 0, 2},
      {OffenseVenue::Away, false, 2, 0, -2},    {OffenseVenue::Home, true, 1, 4, 4},
      {OffenseVenue::FromGame, true, 1, 4, -4},
  };
  s.weather.GamePark.HomeAdvantage = 2;
  for (const Case& c : cases) {
    s.rules.HomeFieldOption = c.rulesOn;
    s.rules.LeagueRules.HomeFieldOverride = static_cast<Byte>(c.fixed);
    s.situation.OffenseSlot = c.offenseSlot;
    EXPECT_DOUBLE_EQ(resolution::HomeFieldEdge(s, s.rules, c.venue), c.edge)
        << static_cast<int>(c.venue) << " rules " << c.rulesOn << " slot " << c.offenseSlot << " fixed " << c.fixed;
  }
  // The edge reaches the run's inputs from the caller.
  s.situation.OffenseSlot = 1;
  s.rules.LeagueRules.HomeFieldOverride = 0;
  EXPECT_DOUBLE_EQ(ReadRunInputs(s, s.rules, 4.0, 40, OffenseVenue::Home).HomeEdge, 2);
  EXPECT_DOUBLE_EQ(ReadRunInputs(s, s.rules, 4.0, 40, OffenseVenue::Away).HomeEdge, -2);
}

TEST_F(RunFormulaTest, KneelEndsAtNothingOrALossOfOne) {
  ScriptConstant(0.6);  // RandomNumber(5) gives 4: the usual yard lost
  EXPECT_EQ(Run("QBKNEEL"), -1);
  s.rng.ClearScript();
  ScriptConstant(0.9);  // RandomNumber(5) gives 5: the ball stays where it was
  EXPECT_EQ(Run("QBKNEEL"), 0);
  s.rng.ClearScript();

  std::map<int, int> seen;
  for (int seed = 1; seed <= 3000; ++seed) {
    s.rng.Seed(seed);
    const int gain = Run("QBKNEEL");
    if (s.calls.PlayCall != OffenseCall::QbKneel) continue;  // a busted play
    ++seen[gain];
  }
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_GT(seen[-1], 3 * seen[0]);  // four times in five
  EXPECT_GT(seen[0], 0);
  // Its odds record: -1 yard, no gain, no long run, worst -3.
  EXPECT_DOUBLE_EQ(s.odds.RunAverageGainByPlay[1], -1);
  EXPECT_EQ(s.odds.RunGainChanceByPlay[1], 0);
  EXPECT_DOUBLE_EQ(s.odds.RunGain10ChanceByPlay[1], 0);
  EXPECT_DOUBLE_EQ(s.odds.RunGain30ChanceByPlay[1], 0);
  EXPECT_EQ(s.odds.RunWorstGainByPlay[1], -3);
}

TEST_F(RunFormulaTest, CallLimits) {
  struct Limit {
    const char* call;
    const char* side;
    int low;
    int high;
  };
  const Limit limits[] = {{"OVERTOP", "", -1, 2}, {"SCRAMBLE", "", 1, 70}, {"DIVE", "", -1, 70},
                          {"TRAP", "L", -2, 70},  {"DRAW", "", -5, 70},    {"PITCH", "R", -8, 70}};
  for (const Limit& l : limits) {
    SCOPED_TRACE(l.call);
    std::set<int> gains;
    for (int seed = 1; seed <= 3000; ++seed) {
      s.rng.Seed(seed);
      const int gain = Run(l.call, l.side);
      if (s.calls.PlayCall != test::CallOf(l.call)) continue;  // busted
      EXPECT_GE(gain, l.low);
      EXPECT_LE(gain, l.high);
      gains.insert(gain);
    }
    EXPECT_GT(gains.size(), 2u);
  }
}

TEST_F(RunFormulaTest, OverTheTopRecordsItsPlungeAverage) {
  Run("OVERTOP");
  // The average is 1.1 x (100 - L) / 100, so it lies between 0.011 and 1.089.
  EXPECT_GT(s.odds.RunAverageGainByPlay[1], 0.0);
  EXPECT_LT(s.odds.RunAverageGainByPlay[1], 1.1);
}

TEST_F(RunFormulaTest, ScoringRunStopsAtTheGoalLine) {
  s.situation.YardsToGoal = 3;
  s.situation.YardsToGo = 3;
  int scores = 0;
  for (int seed = 1; seed <= 2000; ++seed) {
    s.rng.Seed(seed);
    const int gain = Run("OFFTACKLE", "R");
    EXPECT_LE(gain, 3);
    EXPECT_EQ(s.lastPlay.TouchdownFlag, gain == 3);
    scores += gain == 3;
  }
  EXPECT_GT(scores, 100);
  s.lastPlay.SuppressTouchdown = true;
  for (int seed = 1; seed <= 200; ++seed) {
    s.rng.Seed(seed);
    s.lastPlay.TouchdownFlag = false;
    Run("OFFTACKLE", "R");
    EXPECT_FALSE(s.lastPlay.TouchdownFlag);
  }
}

TEST_F(RunFormulaTest, LossIntoTheOwnEndZoneStopsAtTheOneNineTimesInTen) {
  // A bad snap from the own 1: the loss is brought back to the 1 unless RandomNumber(10)
  // gives 10, which leaves it in the end zone for a safety.
  s.situation.YardsToGoal = 99;
  ScriptConstant(0.5);
  EXPECT_EQ(Run("BADSNAP"), 0);
  EXPECT_FALSE(s.lastPlay.SafetyFlag);
  s.rng.ClearScript();
  ScriptConstant(0.95);
  EXPECT_EQ(Run("BADSNAP"), -1);  // the ball on the goal line: YardsToGoal - 100
  EXPECT_TRUE(s.lastPlay.SafetyFlag);
  s.rng.ClearScript();

  int losses = 0, safeties = 0;
  for (int seed = 1; seed <= 4000; ++seed) {
    s.rng.Seed(seed);
    const int gain = Run("BADSNAP");
    EXPECT_GE(gain, -1);
    if (s.calls.PlayCall != OffenseCall::BadSnap) continue;
    if (gain <= 0) ++losses;
    if (s.lastPlay.SafetyFlag) {
      ++safeties;
      EXPECT_EQ(gain, -1);
    }
  }
  EXPECT_GT(safeties, losses / 20);
  EXPECT_LT(safeties, losses / 5);
}

TEST_F(RunFormulaTest, TakingASafetyAlwaysEndsInTheEndZone) {
  for (const char* call : {"TAKESAFETY", "WRONGWAY"}) {
    SCOPED_TRACE(call);
    for (int seed = 1; seed <= 300; ++seed) {
      s.rng.Seed(seed);
      s.situation.YardsToGoal = 80 + seed % 19;
      const int gain = Run(call);
      if (s.calls.PlayCall != test::CallOf(call)) continue;
      EXPECT_EQ(gain, s.situation.YardsToGoal - 100);
      EXPECT_TRUE(s.lastPlay.SafetyFlag);
    }
  }
}

TEST_F(RunFormulaTest, BustedPlayGivesTheBallToTheQuarterback) {
  // With every draw at its lowest the busted play happens (the quarterback of 29 counts as
  // a veteran against an age line of 1 + 27: one chance in 500): the quarterback carries,
  // and RandomNumber(100) giving 1 makes it RandomNumber(50) = 1 yard.
  ScriptConstant(0.001);
  EXPECT_EQ(Run("DIVE"), 1);
  s.rng.ClearScript();
  EXPECT_EQ(s.calls.PlayCall, OffenseCall::Busted);
  EXPECT_EQ(s.calls.BallCarrier, Off(6));
  EXPECT_EQ(s.lastPlay.BustedPlayOdds, 500);
}

TEST_F(RunFormulaTest, BustedPlayOddsByTheQuarterbacksAgeAndAudibles) {
  const int qb = Off(6);
  struct Case {
    int age;
    bool audible;
    double u;  // every draw
    int odds;
  };
  // u = 0.5: the age line t = 4 + 27 = 31 and the young line 3 + 20 = 23.
  const Case cases[] = {{22, false, 0.5, 200}, {29, false, 0.5, 300}, {33, false, 0.5, 500},
                        {22, true, 0.5, 70},   {29, true, 0.5, 105},  {33, true, 0.5, 175},
                        {1, false, 0.5, 300},  {60, false, 0.5, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.age) + (c.audible ? " audible" : ""));
    Player(1, qb).Age = static_cast<Byte>(c.age);
    s.lastPlay.AudibleCalled = c.audible;
    ScriptConstant(c.u);
    Run("DIVE");
    s.rng.ClearScript();
    EXPECT_EQ(s.lastPlay.BustedPlayOdds, c.odds);
  }
}

TEST_F(RunFormulaTest, OneRunInFiveThousandEndsWithALineman) {
  int found = 0;
  for (int seed = 1; seed <= 30000 && found < 3; ++seed) {
    s.rng.Seed(seed);
    Run("DIVE");
    if (s.calls.PlayCall != OffenseCall::BustedLateral) continue;
    ++found;
    EXPECT_EQ(s.lastPlay.OriginalPlayCall, OffenseCall::BustedLateral);
    EXPECT_GE(s.lastPlay.LineupSlotIndex, 7);
    EXPECT_LE(s.lastPlay.LineupSlotIndex, 11);
    EXPECT_EQ(s.calls.BallCarrier, Off(s.lastPlay.LineupSlotIndex));
  }
  EXPECT_GT(found, 0);
}

TEST_F(RunFormulaTest, GainNeverBelowTheRecordedWorstGain) {
  for (int seed = 1; seed <= 2000; ++seed) {
    s.rng.Seed(seed);
    s.situation.PlayCount = seed % 5;
    const int gain = Run("SWEEP", seed % 2 ? "L" : "R");
    if (s.calls.PlayCall != OffenseCall::Sweep) continue;
    EXPECT_GE(gain, s.odds.RunWorstGainByPlay[s.situation.PlayCount + 1] - 1);  // random rounding of the last yard
    EXPECT_GE(gain, -5);
  }
}

TEST_F(RunFormulaTest, OddsRecordOfARun) {
  Run("SWEEP", "R");
  const PlayOdds& o = s.odds;
  EXPECT_GT(o.RunAverageGainByPlay[1], 2.0);
  EXPECT_GE(o.RunGainChanceByPlay[1], 0);
  EXPECT_LE(o.RunGainChanceByPlay[1], 99);
  EXPECT_LE(o.RunGain10ChanceByPlay[1], 0.3 * o.RunGainChanceByPlay[1] + 0.5);
  EXPECT_DOUBLE_EQ(o.RunGain30ChanceByPlay[1], 0.3 * o.RunGain10ChanceByPlay[1]);
  // A carrier whose real-life longest run is below 27 is never given a 30-yard chance.
  Real(1, runner).RushLong = 26;
  Run("SWEEP", "R");
  EXPECT_DOUBLE_EQ(o.RunGain30ChanceByPlay[1], 0);
}

TEST_F(RunFormulaTest, EarlyEraOffenceRunsBetter) {
  const StatLineRecord& real = Real(1, runner);
  const double average = static_cast<double>(real.RushYards) / real.RushAttempts;
  s.calls.PlayCall = OffenseCall::Dive;
  s.teamSlots.SlotTeams[1].BaseYear = 1929;
  const double base = ComputeRunExpectation(s, s.rules, s.rng, average, real.RushLong, OffenseVenue::FromGame).M;
  s.teamSlots.SlotTeams[1].BaseYear = 1923;
  const double bonus = ComputeRunExpectation(s, s.rules, s.rng, average, real.RushLong, OffenseVenue::FromGame).M;
  EXPECT_NEAR(bonus - base, 2.2, 1e-9);
}

}  // namespace
}  // namespace tolvane
