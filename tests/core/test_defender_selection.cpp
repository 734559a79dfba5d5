// The sacker draw among the defence's line-up in use.
#include <gtest/gtest.h>

#include "core/resolution/defender_selection.hpp"
#include "support/play_fixture.hpp"

namespace tolvane {
namespace {

struct FindSackerTest : ::testing::Test, test::PlayFixture {
  FindSackerTest() {
    s.rng.Seed(20240611);
    s.situation.Quarter = 2;
  }
};

TEST_F(FindSackerTest, SacksLeftOnTheRealSeasonWeighTheDraw) {
  // Place 3 is drawn first but has no sacks left; place 1 is drawn next and is taken.
  s.teamSlots.PlayerStats(1, 2, 3).Sacks = 4;
  s.teamSlots.PlayerStats(2, 2, 3).Sacks = 4;
  s.teamSlots.PlayerStats(1, 2, 1).Sacks = 10;
  s.rng.ScriptNumber(3, 11);
  s.rng.ScriptNumber(1, 3);
  s.rng.ScriptNumber(4, 500);  // weight (0 x 25 + 1) x 3 = 3 falls short of 4
  s.rng.ScriptNumber(1, 4);
  s.rng.ScriptNumber(500, 1000);
  s.rng.ScriptNumber(1, 11);
  s.rng.ScriptNumber(1, 3);
  s.rng.ScriptNumber(500, 500);  // (10 x 25 + 1) x 3 = 753
  s.rng.ScriptNumber(1, 4);
  s.rng.ScriptNumber(500, 1000);
  FindSacker(s);
  EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  EXPECT_EQ(s.lastPlay.Sacker, 1);
  EXPECT_EQ(s.lastPlay.DeflectingRusher, 1);
  EXPECT_EQ(s.lastPlay.SackerName, "Rusher");
  EXPECT_EQ(s.lastPlay.DeflectingRusherName, "Rusher");
}

TEST_F(FindSackerTest, SecondaryWithoutBlitzGetsTheSackOnlyByTheRareSwitch) {
  for (int place = 1; place <= kLineupPlaces; ++place) s.teamSlots.Players(2, place).DefensePosition = "CB";
  FindSacker(s);
  EXPECT_GE(s.lastPlay.Sacker, 1);
  EXPECT_LE(s.lastPlay.Sacker, 4);
}

TEST_F(FindSackerTest, EmptyLineupNamesNobody) {
  for (int place = 1; place <= kLineupPlaces; ++place) s.teamSlots.DefenseLineups(1, place, 2) = 0;
  s.lastPlay.Sacker = 5;
  FindSacker(s);
  EXPECT_EQ(s.lastPlay.Sacker, 0);
  EXPECT_EQ(s.lastPlay.SackerName, "");
}

}  // namespace
}  // namespace tolvane
