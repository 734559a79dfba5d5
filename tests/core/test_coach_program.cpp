// The coach program: situation classes and indexes, the validity rule, and the default
// programs by era.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <span>
#include <vector>

#include "core/coach/situation_tables.hpp"
#include "core/data/coach_program.hpp"
#include "core/data/default_programs.hpp"

namespace tolvane {
namespace {

TEST(CoachSituations, ClassesAndIndex) {
  struct Case {
    int down, toGo, toGoal, index;
  };
  const Case cases[] = {
      {4, 2, 25, 20},              // fourth and 2 at the opponent's 25: 2 + 3 + 15
      {1, 10, 80, 9},              // first and 10 at the own 20
      {1, 13, 80, 12}, {1, 12, 80, 9}, {1, 0, 80, 0}, {1, 1, 80, 0}, {2, 4, 50, 4}, {3, 5, 50, 8},
      {1, 10, 30, 24}, {1, 10, 31, 9}, {1, 10, 10, 24}, {1, 9, 9, 39}, {3, 25, 0, 44},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SituationIndex(c.down, c.toGo, c.toGoal), c.index) << c.down << "&" << c.toGo << " at " << c.toGoal;
}

TEST(CoachSituations, SpecialClassesAndIndex) {
  EXPECT_EQ(TimeClass(2, 180), 1);
  EXPECT_EQ(TimeClass(2, 181), 0);
  EXPECT_EQ(TimeClass(1, 100), 0);
  EXPECT_EQ(TimeClass(3, 10), 2);
  EXPECT_EQ(TimeClass(4, 360), 4);
  EXPECT_EQ(TimeClass(4, 361), 3);
  EXPECT_EQ(TimeClass(4, 181), 4);
  EXPECT_EQ(TimeClass(4, 180), 5);
  EXPECT_EQ(TimeClass(4, 61), 5);
  EXPECT_EQ(TimeClass(4, 60), 6);
  EXPECT_EQ(TimeClass(5, 600), -1);  // overtime belongs to the play callers

  const int margins[] = {0, -1, -3, -4, -7, -8, -14, -15, -99, 1, 3, 4, 7, 8, 14, 15, 99};
  const int classes[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8};
  for (std::size_t i = 0; i < std::size(margins); ++i) EXPECT_EQ(ScoreClass(margins[i]), classes[i]) << margins[i];
  EXPECT_EQ(ScoreClass(100), -1);

  EXPECT_EQ(SpecialIndex(4, 120, -4), 19);  // 2:00 left, trailing by 4: 5 + 7 x 2
  EXPECT_EQ(SpecialIndex(1, 900, 0), 0);
  EXPECT_EQ(SpecialIndex(4, 30, 20), 62);
  EXPECT_EQ(SpecialIndex(5, 30, 20), -1);
}

// The play callers look the classes up in tables that stop at the values beyond which a
// class no longer changes: every value, in range or far outside it, gets the class the
// plain rules give.
TEST(CoachSituations, TheCallersTablesGiveThePlainClasses) {
  const int extremes[] = {INT_MIN, INT_MIN + 1, -1000000, 1000000, INT_MAX - 1, INT_MAX};
  std::vector<int> values;
  for (int v = -130; v <= 130; ++v) values.push_back(v);
  values.insert(values.end(), std::begin(extremes), std::end(extremes));
  for (int down : {INT_MIN, -1, 0, 1, 2, 3, 4, 5, INT_MAX})
    for (int toGo : values)
      for (int toGoal : values) {
        const int plain = SituationIndexOf(DownClass(down), ToGoClass(toGo), FieldZone(toGoal));
        ASSERT_EQ(coach::SituationIndexAt(down, toGo, toGoal), plain) << down << "&" << toGo << " at " << toGoal;
      }
  for (int margin : values) ASSERT_EQ(coach::ScoreClassOf(margin), ScoreClass(margin)) << margin;
}

TEST(CoachProgramValidity, WhatTheEditorsStoreIsValid) {
  CoachProgramRecord c;
  c.ValidMark = 56;
  EXPECT_TRUE(CoachProgramIsValid(c));
  c.ValidMark = 55;
  EXPECT_FALSE(CoachProgramIsValid(c));
  c.ValidMark = 56;

  // The highest values the editors offer.
  c.OffensePlayWeights.fill(100);
  c.OffensePlatoons.fill(12);
  c.DefensePlayWeights.fill(100);
  c.DefensePlatoons.fill(14);
  c.OffenseSpecialPlatoons.fill(13);
  c.DefenseSpecialPlatoons.fill(15);
  c.OffenseSpecialPlays.fill(12);
  c.DefenseSpecialPlays.fill(12);
  c.MotionPct = 255;  // options are not checked
  c.KeyRunnerPct.fill(200);
  EXPECT_TRUE(CoachProgramIsValid(c));

  auto damaged = [&](auto change) {
    CoachProgramRecord d = c;
    change(d);
    return !CoachProgramIsValid(d);
  };
  EXPECT_TRUE(damaged([](CoachProgramRecord& d) { d.OffensePlayWeights[359] = 101; }));
  EXPECT_TRUE(damaged([](CoachProgramRecord& d) { d.OffensePlatoons[44] = 101; }));
  EXPECT_TRUE(damaged([](CoachProgramRecord& d) { d.DefensePlayWeights[0] = 101; }));
  EXPECT_TRUE(damaged([](CoachProgramRecord& d) { d.SpareSituationBlock[3] = 101; }));
  EXPECT_TRUE(damaged([](CoachProgramRecord& d) { d.DefensePlatoons[10] = 200; }));
  EXPECT_TRUE(damaged([](CoachProgramRecord& d) { d.OffenseSpecialPlays[62] = 16; }));
  EXPECT_TRUE(damaged([](CoachProgramRecord& d) { d.DefenseSpecialPlatoons[5] = 16; }));
  EXPECT_FALSE(damaged([](CoachProgramRecord& d) { d.Password = "zz"; d.TeamNumber = 250; }));
}

// Every byte of every checked block counts, wherever it lies in the block, and every value
// above the block's limit damns the program, the highest byte values too.
TEST(CoachProgramValidity, EveryByteOfEveryBlockIsChecked) {
  struct Block {
    const char* name;
    std::span<Byte> (*bytes)(CoachProgramRecord&);
    int limit;
  };
  const Block blocks[] = {
      {"offence weights", [](CoachProgramRecord& c) { return std::span<Byte>(c.OffensePlayWeights.items); }, 100},
      {"offence platoons", [](CoachProgramRecord& c) { return std::span<Byte>(c.OffensePlatoons.items); }, 100},
      {"defence weights", [](CoachProgramRecord& c) { return std::span<Byte>(c.DefensePlayWeights.items); }, 100},
      {"spare block", [](CoachProgramRecord& c) { return std::span<Byte>(c.SpareSituationBlock.items); }, 100},
      {"defence platoons", [](CoachProgramRecord& c) { return std::span<Byte>(c.DefensePlatoons.items); }, 100},
      {"offence special platoons", [](CoachProgramRecord& c) { return std::span<Byte>(c.OffenseSpecialPlatoons.items); }, 15},
      {"offence special plays", [](CoachProgramRecord& c) { return std::span<Byte>(c.OffenseSpecialPlays.items); }, 15},
      {"defence special platoons", [](CoachProgramRecord& c) { return std::span<Byte>(c.DefenseSpecialPlatoons.items); }, 15},
      {"defence special plays", [](CoachProgramRecord& c) { return std::span<Byte>(c.DefenseSpecialPlays.items); }, 15},
  };
  CoachProgramRecord valid;
  valid.ValidMark = 56;
  // Every block full to its limit.
  for (const Block& b : blocks)
    for (Byte& v : b.bytes(valid)) v = static_cast<Byte>(b.limit);
  ASSERT_TRUE(CoachProgramIsValid(valid));
  for (const Block& b : blocks) {
    const std::size_t size = b.bytes(valid).size();
    for (std::size_t i = 0; i < size; ++i) {
      for (int value : {b.limit + 1, 127, 128, 255}) {
        CoachProgramRecord c = valid;
        b.bytes(c)[i] = static_cast<Byte>(value);
        EXPECT_FALSE(CoachProgramIsValid(c)) << b.name << " byte " << i << " = " << value;
      }
    }
  }
}

// A slot-1 roster of a runner and a receiver, and a pass rusher outside the line.
struct DefaultProgramTest : ::testing::Test {
  std::unique_ptr<Game> state = std::make_unique<Game>();
  SlotState& ts = state->teamSlots;
  CoachProgramRecord& c = ts.CoachPrograms[1];

  void Roster(int baseYear, int rushes = 400, int catches = 200, int sacks = 12) {
    ts.SlotTeams[1].BaseYear = static_cast<Integer>(baseYear);
    ts.PlayerCounts[1] = 4;
    ts.PlayerStats(StatKind::RealLife, 1, 1).RushAttempts = static_cast<Integer>(rushes);
    ts.PlayerStats(StatKind::RealLife, 1, 2).Receptions = static_cast<Byte>(catches);
    ts.Players(1, 3).DefensePosition = "LB";
    ts.PlayerStats(StatKind::RealLife, 1, 3).Sacks = static_cast<Byte>(sacks);
    ts.Players(1, 4).DefensePosition = "DE";
    ts.PlayerStats(StatKind::RealLife, 1, 4).Sacks = 15;  // a lineman's sacks do not count
    ReadPositionCodes(ts, 1);
  }
  void Build() {
    BuildDefaultOffenseProgram(state->teamSlots, 1);
    BuildDefaultDefenseProgram(state->teamSlots, 1);
  }
  int OffWeight(int play, int s) { return c.OffensePlayWeights[45 * play + s]; }
  int DefWeight(int play, int s) { return c.DefensePlayWeights[45 * play + s]; }
};

TEST_F(DefaultProgramTest, OffenceOfOneSituationWorkedByHand) {
  Roster(2000);
  Build();
  // First and 10 at the own 20 (index 9), after three blocks of drift.
  const int expected[8] = {5, 13, 15, 3, 7, 13, 7, 4};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(OffWeight(k, 9), expected[k]) << k;
  EXPECT_EQ(c.OffensePlatoons[9], 0);  // run share 50.9 %: Basic 1
  EXPECT_EQ(c.MotionPct, 5);
  EXPECT_EQ(c.RunWeakPct, 25);
  EXPECT_TRUE(CoachProgramIsValid([&] { auto d = c; d.ValidMark = 56; return d; }()));
}

TEST_F(DefaultProgramTest, ShorterFieldsDropTheBombAndTheScreen) {
  Roster(2000);
  Build();
  for (int d = 0; d <= 2; ++d)
    for (int t = 0; t <= 4; ++t) {
      EXPECT_EQ(OffWeight(7, SituationIndexOf(d, t, 1)), 0);  // red zone: no bomb
      EXPECT_EQ(OffWeight(7, SituationIndexOf(d, t, 2)), 0);  // inside the 10: no bomb
      EXPECT_EQ(OffWeight(3, SituationIndexOf(d, t, 2)), 0);  // nor screen
    }
}

TEST_F(DefaultProgramTest, ATeamWithoutReceptionsOnlyRuns) {
  Roster(2000, 300, 0);
  Build();
  for (int s = 0; s < 45; ++s)
    for (int k = 3; k < 8; ++k) EXPECT_EQ(OffWeight(k, s), 0) << s << "/" << k;
  // First and short at the own 20: r = 1.2 x 60.9.
  EXPECT_EQ(OffWeight(0, 0), 11);
  EXPECT_EQ(OffWeight(1, 0), 29);
  EXPECT_EQ(OffWeight(2, 0), 33);
  EXPECT_EQ(c.OffensePlatoons[0], 8);  // Run 1 or Run 2
}

TEST_F(DefaultProgramTest, RebuildingGivesTheSameProgram) {
  Roster(1988);
  Build();
  const CoachProgramRecord first = c;
  Build();
  EXPECT_EQ(c, first);
}

TEST_F(DefaultProgramTest, BuildersLeaveMarkPasswordAndTeamNumberButClearTheSpareBlock) {
  Roster(2000);
  c.ValidMark = 3;
  c.Password = "secret";
  c.PasswordSet = 1;
  c.TeamNumber = 17;
  c.SpareSituationBlock.fill(180);
  Build();
  EXPECT_EQ(c.ValidMark, 3);
  EXPECT_EQ(c.Password, "secret");
  EXPECT_EQ(c.PasswordSet, 1);
  EXPECT_EQ(c.TeamNumber, 17);
  for (Byte b : c.SpareSituationBlock) EXPECT_EQ(b, 0);
}

TEST_F(DefaultProgramTest, ATeamOf1965UsesBasicOneThroughout) {
  Roster(1965);
  Build();
  for (int s = 0; s < 45; ++s) {
    EXPECT_EQ(c.OffensePlatoons[s], 0) << s;
    EXPECT_EQ(c.DefensePlatoons[s], 0) << s;
  }
  for (int time = 0; time <= 6; ++time)
    for (int score = 0; score <= 8; ++score) {
      const int i = SpecialIndexOf(time, score);
      const bool farBehindLate = time >= 4 && score == 4;
      EXPECT_EQ(c.DefenseSpecialPlatoons[i], farBehindLate ? 10 : 0) << time << "/" << score;
      EXPECT_EQ(c.DefenseSpecialPlays[i], DefaultSpecialPlay(time, score));
      EXPECT_EQ(c.OffenseSpecialPlays[i], DefaultSpecialPlay(time, score));
    }
  // The offence's special platoons follow the play codes in every era.
  EXPECT_EQ(c.OffenseSpecialPlatoons[SpecialIndexOf(1, 0)], 10);  // play 5: Basic 1 or Pass 1
  EXPECT_EQ(c.OffenseSpecialPlatoons[SpecialIndexOf(5, 3)], 8);   // play 11: Pass 1 or Pass 2
  EXPECT_EQ(c.OffenseSpecialPlatoons[SpecialIndexOf(6, 8)], 3);   // far ahead late: Basic 3
  EXPECT_EQ(c.OffenseSpecialPlatoons[SpecialIndexOf(3, 8)], 0);   // play 1: no change
  // An older defence guesses the run more.
  EXPECT_EQ(DefWeight(1, SituationIndexOf(0, 3, 0)), 7);  // guess 30 + 5: (15 + 5) x 35 / 100
}

TEST_F(DefaultProgramTest, ATeamOf1974) {
  Roster(1974, 400, 30);
  Build();
  bool someOffencePlatoon = false;
  for (int s = 0; s < 45; ++s) {
    someOffencePlatoon = someOffencePlatoon || c.OffensePlatoons[s] != 0;
    EXPECT_EQ(c.DefensePlatoons[s], 0) << s;
  }
  EXPECT_TRUE(someOffencePlatoon);
  EXPECT_EQ(c.DefenseSpecialPlatoons[SpecialIndexOf(1, 0)], 12);  // play 5: Basic 1 or Nickel
  EXPECT_EQ(c.DefenseSpecialPlatoons[SpecialIndexOf(4, 4)], 10);
  EXPECT_EQ(c.DefenseSpecialPlatoons[SpecialIndexOf(5, 7)], 14);  // play 8: Basic 1 or Run 1
}

TEST_F(DefaultProgramTest, DefenceByDownDistanceAndZone) {
  Roster(2000);
  Build();
  // Third and 1 inside the 10.
  const int s = SituationIndexOf(2, 0, 2);
  EXPECT_EQ(DefWeight(4, s), 80);  // Goal Line
  EXPECT_EQ(DefWeight(3, s), 0);   // Prevent
  EXPECT_EQ(DefWeight(2, s), 0);   // Pass
  EXPECT_EQ(DefWeight(1, s), 15);  // Run: guess 90 + 15, held at 100
  EXPECT_EQ(DefWeight(0, s), 14);  // Basic: 50 x 0.7 x 0.4
  EXPECT_EQ(c.DefensePlatoons[s], 13);

  // Third and long at midfield: prevent, Dime/Nickel/Quarter, blitz and doubles up.
  const int longThird = SituationIndexOf(2, 4, 0);
  EXPECT_EQ(DefWeight(2, longThird), 30);
  EXPECT_EQ(DefWeight(3, longThird), 18);  // 30 x 0.3 = 9, doubled
  EXPECT_EQ(DefWeight(1, longThird), 0);
  EXPECT_EQ(c.DefensePlatoons[longThird], 8);
  EXPECT_EQ(c.Blitz1Pct[longThird], 24);  // 12 sacks outside the line, doubled
  EXPECT_EQ(c.Blitz2Pct[longThird], 10);  // 5 doubled
  EXPECT_EQ(c.Blitz3Pct[longThird], 2);
  EXPECT_EQ(c.KeyRunnerPct[longThird], 7);      // 35 x 0.2
  EXPECT_EQ(c.DoubleReceiverPct[longThird], 70);
  EXPECT_EQ(c.VaryDepthPct[longThird], 25);
  EXPECT_EQ(c.ManCoveragePct[longThird], 50);

  // Goal to go on first down inside the 10: Run 1 or Run 2.
  EXPECT_EQ(c.DefensePlatoons[SituationIndexOf(0, 0, 2)], 10);
}

TEST_F(DefaultProgramTest, DefensiveOptionsStayPercentages) {
  Roster(1930, 400, 200, 250);  // far too many sacks for a byte once doubled
  Build();
  for (int s = 0; s < 45; ++s) {
    EXPECT_LE(c.Blitz1Pct[s], 100);
    EXPECT_LE(c.KeyRunnerPct[s], 100);
  }
  EXPECT_EQ(c.Blitz1Pct[SituationIndexOf(2, 4, 0)], 100);
}

}  // namespace
}  // namespace tolvane
