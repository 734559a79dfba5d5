// The game leaders and star line of a schedule entry, and the player of the game.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/data/state.hpp"
#include "core/results/game_leaders.hpp"

namespace tolvane {
namespace {

// Two sides of 20 players, team numbers 7 and 12, and a schedule entry with old lines.
struct LeadersGame {
  // Must stay declared before s: members are initialised in declaration order, and s binds to the
  // object owned points to.
  std::unique_ptr<Game> owned = std::make_unique<Game>();
  Game& s = *owned;
  ScheduleGameRecord entry;

  LeadersGame() {
    for (int slot = 1; slot <= 2; ++slot) {
      s.teamSlots.SlotTeamNumbers[slot] = slot == 1 ? 7 : 12;
      s.teamSlots.PlayerCounts[slot] = 20;
    }
    // Marker texts: a line that still reads "old ..." after the call was not rewritten.
    entry.RushingLeaderLine = "old rushing";
    entry.ReceivingLeaderLine = "old receiving";
    entry.PassingLeaderLine = "old passing";
    entry.StarLine = "old star";
  }

  // Puts player p on the slot's team and returns his game stat line to fill in. The last name gets
  // "son" added, so the expected texts show which name is used: leader lines say "Runnerson", star
  // lines "Runner".
  StatLineRecord& Player(int slot, int p, const char* name) {
    PlayerRecord& r = s.teamSlots.Players(slot, p);
    r.TeamNumber = static_cast<Byte>(s.teamSlots.SlotTeamNumbers[slot]);
    r.ShortName = name;
    s.teamSlots.PlayerLastNames(slot, p) = std::string(name) + "son";
    return s.teamSlots.PlayerStats(StatKind::Game, slot, p);
  }
};

// Tests reach s, entry and Player directly; LeadersGame stays usable alone where a test needs a
// second, fresh game.
struct LeadersTest : ::testing::Test, LeadersGame {};

TEST_F(LeadersTest, LeaderLinesShowAttemptsFirstThenYardsAndTheScoringMarks) {
  StatLineRecord& qb = Player(1, 1, "Thrower");
  qb.PassAttempts = 31;
  qb.PassCompletions = 19;
  qb.PassYards = 254;
  qb.PassTouchdowns = 2;
  qb.InterceptionsThrown = 1;
  StatLineRecord& rb = Player(2, 4, "Runner");
  rb.RushAttempts = 22;
  rb.RushYards = 131;
  StatLineRecord& wr = Player(2, 9, "Catcher");
  wr.Receptions = 7;
  wr.ReceivingYards = 88;
  wr.ReceivingTouchdowns = 2;
  GameLeaders2005(s, entry);
  EXPECT_EQ(entry.PassingLeaderLine, "Throwerson 31-19-254 2 Td 1 Int");
  EXPECT_EQ(entry.RushingLeaderLine, "Runnerson 22-131");
  EXPECT_EQ(entry.ReceivingLeaderLine, "Catcherson 7-88 2 Td");
  EXPECT_EQ(entry.StarLine, "old star");  // nothing outstanding
}

TEST_F(LeadersTest, FirstOfEqualsLeadsAndCategoriesNobodyEarnedKeepTheirLine) {
  // All three have 60 yards. Slot 1 comes before slot 2 and the lower index before the higher, so
  // player 3 of slot 1 leads although he is filled in last. No receptions are set, hence "0-60".
  Player(2, 1, "Late").ReceivingYards = 60;
  Player(1, 5, "Early").ReceivingYards = 60;
  Player(1, 3, "Lower").ReceivingYards = 60;
  // A loss does not lead, even with no other rusher, so the old rushing line stays.
  Player(1, 6, "Lost").RushYards = -4;
  // Players off their slot's team are not counted at all.
  StatLineRecord& gone = Player(1, 8, "Gone");
  gone.PassYards = 400;
  // Has to follow Player, which writes the slot's team number 7 here.
  s.teamSlots.Players(1, 8).TeamNumber = 255;
  GameLeaders2005(s, entry);
  EXPECT_EQ(entry.ReceivingLeaderLine, "Lowerson 0-60");
  EXPECT_EQ(entry.RushingLeaderLine, "old rushing");
  EXPECT_EQ(entry.PassingLeaderLine, "old passing");
}

TEST_F(LeadersTest, LongNamesAreCutAtForty) {
  Player(1, 1, "X").RushYards = 12;
  // Replaces the "Xson" that Player stored. The name alone fills the 40 characters, so the figures
  // after it are cut off as well.
  s.teamSlots.PlayerLastNames(1, 1) = std::string(45, 'L');
  GameLeaders2005(s, entry);
  EXPECT_EQ(entry.RushingLeaderLine, std::string(40, 'L'));
}

TEST_F(LeadersTest, StarLineTakesTheStrictlyLargestValue) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*fill)(LeadersGame&);
    const char* star;
  };
  const Case cases[] = {
      {"12 tackles (11) beat 2 fumbles (10) and 4 touchdown passes (9)",
       [](LeadersGame& t) {
         t.Player(1, 1, "Fumbler").Fumbles = 2;
         t.Player(1, 2, "Passer").PassTouchdowns = 4;
         t.Player(2, 3, "Backer").Tackles = 12;
       },
       "Backer 12 tackles"},
      {"a capped 99-yard kick return (12) keeps it against 13 tackles (12)",
       [](LeadersGame& t) {
         t.Player(1, 1, "Returner").KickReturnLong = 99;
         t.Player(2, 1, "Backer").Tackles = 13;
       },
       "Returner 99 yd KR"},
      {"14 tackles (13) take it from the capped kick return",
       [](LeadersGame& t) {
         t.Player(1, 1, "Returner").KickReturnLong = 99;
         t.Player(2, 1, "Backer").Tackles = 14;
       },
       "Backer 14 tackles"},
      {"a later candidate of the same player must beat his earlier one",
       [](LeadersGame& t) {
         StatLineRecord& l = t.Player(1, 1, "Both");
         l.Interceptions = 2;  // 14
         l.InterceptionLong = 90;  // 11
       },
       "Both 2 ints"},
      {"sacks count four and a half each",
       [](LeadersGame& t) {
         t.Player(1, 1, "Rusher").Sacks = 3;  // 13.5
         t.Player(1, 2, "Catcher").Receptions = 16;  // 13
       },
       "Rusher 3 sacks"},
      {"the short name is trimmed",
       [](LeadersGame& t) { t.Player(1, 1, " Runner  ").RushLong = 85; },
       "Runner 85 yd run"},
      {"thresholds not reached give no star",
       [](LeadersGame& t) {
         // One fumble and three touchdown passes are each one short of the counts valued in the
         // first case. All the figures sit on one player, so small feats must not add up to a star
         // either.
         StatLineRecord& l = t.Player(1, 1, "Nobody");
         l.Fumbles = 1;
         l.Tackles = 9;
         l.RushLong = 79;
         l.KickReturnLong = 84;
         l.PuntReturnLong = 49;
         l.Receptions = 9;
         l.PassTouchdowns = 3;
       },
       "old star"},
  };
  for (const Case& c : cases) {
    // A new game for each case, so no stats carry over and the star line starts as "old star".
    LeadersGame t;
    c.fill(t);
    GameLeaders2005(t.s, t.entry);
    EXPECT_EQ(t.entry.StarLine, c.star) << c.what;
  }
}

TEST_F(LeadersTest, PlayerOfTheGameScoresTheWinningSide) {
  s.situation.ScoreBySlot[1] = 20;
  s.situation.ScoreBySlot[2] = 24;
  StatLineRecord& qb = Player(2, 1, "Passer");
  qb.PassYards = 300;
  qb.PassTouchdowns = 3;
  qb.InterceptionsThrown = 1;
  StatLineRecord& rb = Player(2, 2, "Runner");
  rb.RushYards = 120;
  rb.RushTouchdowns = 1;
  // 250 yards would be worth 20 points, more than anyone on the winning side.
  Player(1, 1, "Loser").RushYards = 250;  // the losing side names nobody
  // 300 passing yards give 7 whole steps of 40; the touchdowns less the interception add 4.
  EXPECT_EQ(PlayerOfGameScore(s, 2, 1), 11);
  // 120 rushing yards give 10 steps of 12, and the touchdown adds 3.
  EXPECT_EQ(PlayerOfGameScore(s, 2, 2), 13);
  ChoosePlayerOfGame(s);
  EXPECT_EQ(s.stats.PlayerOfGameName, "Runner");
}

TEST_F(LeadersTest, PlayerOfTheGameTiesAndNegativeScores) {
  // A tie goes to the visitor; -5 rushing yards are -1; the later of equal scores wins.
  StatLineRecord& a = Player(1, 1, "Early");
  a.RushYards = -5;
  a.Tackles = 2;  // -1 + 1 = 0
  Player(1, 2, "Later");  // 0
  Player(1, 3, "Fumbler").Fumbles = 1;  // -3
  // Worth 16 points, so he would be named if the tie went to slot 2.
  Player(2, 1, "Home").RushYards = 200;
  EXPECT_EQ(PlayerOfGameScore(s, 1, 1), 0);
  ChoosePlayerOfGame(s);
  EXPECT_EQ(s.stats.PlayerOfGameName, "Later");

  // With only negative scores nobody is named: the earlier name is replaced by a single space, not
  // kept.
  LeadersGame all;
  all.Player(1, 1, "Fumbler").Fumbles = 1;
  all.Player(1, 2, "Picked").InterceptionsThrown = 1;
  all.s.teamSlots.PlayerCounts[1] = 2;
  all.s.stats.PlayerOfGameName = "previous";
  ChoosePlayerOfGame(all.s);
  EXPECT_EQ(all.s.stats.PlayerOfGameName, " ");
}

TEST_F(LeadersTest, PlayerOfTheGameYardsCountInWholeStepsTowardsMinusInfinity) {
  // Every yard figure from a big loss to a big gain, each alone on the line: the score is
  // the whole number of its steps at or below the yards, losses and gains alike.
  struct Figure {
    const char* what;
    Integer StatLineRecord::*yards;
    int step;
  } figures[] = {
      {"passing", &StatLineRecord::PassYards, 40},          {"receiving", &StatLineRecord::ReceivingYards, 12},
      {"rushing", &StatLineRecord::RushYards, 12},          {"punt returns", &StatLineRecord::PuntReturnYards, 12},
      {"kick returns", &StatLineRecord::KickReturnYards, 12},
  };
  StatLineRecord& line = Player(1, 1, "Any");
  for (const Figure& f : figures) {
    for (int yards = -2000; yards <= 2000; ++yards) {
      // Clears the figure tried before, so one field alone makes the score. The reference stays
      // valid because the record is overwritten in place.
      line = StatLineRecord{};
      line.*f.yards = static_cast<Integer>(yards);
      // Integer division would round towards zero: -5 / 12 is 0, while the score must be -1. Hence
      // the floor of a double.
      ASSERT_EQ(PlayerOfGameScore(s, 1, 1), static_cast<int>(std::floor(static_cast<double>(yards) / f.step)))
          << f.what << " " << yards;
    }
  }
  for (int tackles = 0; tackles <= 255; ++tackles) {
    line = StatLineRecord{};
    line.Tackles = static_cast<Byte>(tackles);
    // Two tackles make a point and an odd one is dropped: 3 tackles give 1.
    ASSERT_EQ(PlayerOfGameScore(s, 1, 1), tackles / 2) << tackles << " tackles";
  }
}

TEST_F(LeadersTest, PlayerOfTheGameCountsOnlyTheRosterInUse) {
  s.situation.ScoreBySlot[1] = 10;
  Player(1, 3, "Star").RushYards = 100;
  Player(1, 25, "Beyond").RushYards = 200;  // past PlayerCounts
  // Makes index 25 the first one past the roster. His 16 points, like the 12 of the traded player,
  // would beat the 8 of "Star" if counted.
  s.teamSlots.PlayerCounts[1] = 24;
  StatLineRecord& traded = Player(1, 4, "Traded");
  traded.RushYards = 150;
  s.teamSlots.Players(1, 4).TeamNumber = 0;
  ChoosePlayerOfGame(s);
  EXPECT_EQ(s.stats.PlayerOfGameName, "Star");
}

}  // namespace
}  // namespace tolvane
