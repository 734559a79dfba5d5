// Platoon ratings, the position codes they read, and the computer depth chart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/coach/depth_chart.hpp"
#include "core/coach/lineups.hpp"
#include "core/coach/platoon_ratings.hpp"
#include "core/coach/position_codes.hpp"
#include "support/sample_roster.hpp"

namespace tolvane {
namespace {

struct RatingsTest : ::testing::Test {
  std::unique_ptr<Game> state = std::make_unique<Game>();
  SlotState& ts = state->teamSlots;
  static constexpr int kSlot = 1;
  int next = 0;

  RatingsTest() {
    test::LoadRoster(*state, kSlot, 3, {});
  }
  // Adds a player to the roster and returns his index.
  int Add(const char* offense, const char* defense, int runBlock, int passBlock, int runDefense = 0,
          int passDefense = 0, int passRush = 0) {
    PlayerEntry e = test::SamplePlayer("Test,Player", 1, 25)
                        .Offense(offense)
                        .Defense(defense)
                        .Blocking(runBlock, passBlock)
                        .DefenseRatings(runDefense, passDefense, passRush);
    e.Player.TeamNumber = 3;
    ++next;
    test::PutPlayer(ts, kSlot, next, e);
    ts.PlayerCounts[kSlot] = static_cast<Byte>(next);
    return next;
  }
  void PlaceOffense(int lineup, int place, int p) { ts.OffenseLineups(lineup, place, kSlot) = static_cast<Byte>(p); }
  void PlaceDefense(int lineup, int place, int p) { ts.DefenseLineups(lineup, place, kSlot) = static_cast<Byte>(p); }
};

// Every code of the table reads as its own bit, padded or not; a word that is no code
// (a near miss, another case, too long) reads as none.
TEST(PositionCodes, EachCodeReadsAsItsOwnBitAndNoOtherWordAsACode) {
  for (std::size_t i = 0; i < coach::kCodeWords.size(); ++i) {
    const std::string word(coach::kCodeWords[i]);
    EXPECT_EQ(coach::CodeOf(word), coach::CodeSet{1} << i) << word;
    EXPECT_EQ(coach::CodeOfField("  " + word + "   "), coach::CodeSet{1} << i) << word;
  }
  for (std::string_view word : {"rb", "Rb", "R", "RB-", "TEWR", "QB-TE", "LBS", "KRPR", "DE-LBX", "RETURN",
                                "KR-PR-RET", "ABCDEFGH", "OL\t", "-", " RB"}) {
    EXPECT_EQ(coach::CodeOf(word), 0u) << word;
  }
}

// A player's codes are each text's code without its outer blanks and, for the offence and
// defence, without its trailing blanks only, whatever blanks surround a code, a near miss
// or nothing.
TEST(PositionCodes, APlayersCodesAreThoseOfEachTextReadBothWays) {
  const std::string words[] = {"", "QB", "RB", "TE-WR", "KR-PR", "C-G-T", "X", "ABCDEFGH"};
  const std::string pads[] = {"", " ", "  "};
  std::vector<std::string> texts;
  for (const std::string& w : words)
    for (const std::string& lead : pads)
      for (const std::string& trail : pads) texts.push_back(lead + w + trail);
  auto expectReadBothWays = [](const PlayerRecord& r) {
    const positions::PlayerCodes codes = positions::CodesOf(r);
    EXPECT_EQ(codes.offense, positions::CodeOf(Trimmed(r.OffensePosition))) << '"' << r.OffensePosition << '"';
    EXPECT_EQ(codes.offenseAsWritten, positions::CodeOf(TrimmedRight(r.OffensePosition)))
        << '"' << r.OffensePosition << '"';
    EXPECT_EQ(codes.defense, positions::CodeOf(Trimmed(r.DefensePosition))) << '"' << r.DefensePosition << '"';
    EXPECT_EQ(codes.defenseAsWritten, positions::CodeOf(TrimmedRight(r.DefensePosition)))
        << '"' << r.DefensePosition << '"';
    EXPECT_EQ(codes.special, positions::CodeOf(Trimmed(r.SpecialPosition))) << '"' << r.SpecialPosition << '"';
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    PlayerRecord r;
    r.OffensePosition = texts[i];
    r.DefensePosition = texts[(i * 7 + 3) % texts.size()];
    r.SpecialPosition = texts[(i * 11 + 5) % texts.size()];
    expectReadBothWays(r);
  }
  expectReadBothWays(PlayerRecord{});  // three empty texts: no position
}

TEST_F(RatingsTest, OffensiveLineBlocksByPlaceWithOutOfPositionPlayersCutToSevenTenths) {
  PlaceOffense(1, 7, Add("T", "", 8, 7));
  PlaceOffense(1, 8, Add("T", "", 5, 6));  // a tackle at guard: 5 counts 3, 6 counts 4
  PlaceOffense(1, 9, Add("C", "", 6, 6));
  PlaceOffense(1, 10, Add("G", "", 5, 5));
  // Place 11 empty: nothing.
  PlaceOffense(1, 1, Add("RB", "", 2, 0));
  PlaceOffense(1, 2, Add("RB", "", 0, 0));
  PlaceOffense(1, 3, Add("WR", "", 0, 0));
  PlaceOffense(1, 4, Add("T", "", 9, 9));   // a lineman as a receiver blocks 2 less
  PlaceOffense(1, 5, Add("G", "", 2, 2));   // ... but never less than 1
  PlaceOffense(1, 6, Add("QB", "", 3, 3));  // the quarterback adds nothing
  PlaceOffense(7, 1, 5);

  RatePlatoons(*state, kSlot);

  EXPECT_EQ(ts.OffenseRunRatings(1, kSlot), 8 + 3 + 6 + 5 + 2 + 0 + 0 + 7 + 1);
  EXPECT_EQ(ts.OffensePassRatings(1, kSlot), 7 + 4 + 6 + 5);
  // Each share is added and the sum rounded at once, halves to even:
  // left 8.08 -> 8, +1.5 -> 9.5 -> 10, -1.8 -> 8.2 -> 8, -2.5 -> 5.5 -> 6.
  EXPECT_EQ(ts.RunBlockLeftRatings(1, kSlot), 6);
  // middle -1.68 -> -2, +0 -> -2, +3.6 -> 1.6 -> 2, +0 -> 2.
  EXPECT_EQ(ts.RunBlockMiddleRatings(1, kSlot), 2);
  // right -6.4 -> -6, -1.5 -> -7.5 -> -8, -1.8 -> -9.8 -> -10, +2.5 -> -7.5 -> -8.
  EXPECT_EQ(ts.RunBlockRightRatings(1, kSlot), -8);
  // Counted line-up by line-up; the last one counted is line-up 7.
  EXPECT_EQ(state->flow.RunningBackCount, 1);
  for (int lineup = 2; lineup <= 6; ++lineup) EXPECT_EQ(ts.OffenseRunRatings(lineup, kSlot), 0);
}

TEST_F(RatingsTest, EveryCallRebuildsTheRatingsFromNothing) {
  PlaceOffense(2, 7, Add("T", "", 8, 7));
  RatePlatoons(*state, kSlot);
  RatePlatoons(*state, kSlot);
  EXPECT_EQ(ts.OffenseRunRatings(2, kSlot), 8);
  PlaceOffense(2, 7, 0);
  RatePlatoons(*state, kSlot);
  EXPECT_EQ(ts.OffenseRunRatings(2, kSlot), 0);
  EXPECT_EQ(ts.RunBlockLeftRatings(2, kSlot), 0);
}

// The ratings read the codes their own slot keeps: the other slot's player of the same
// index (here with no position) does not put the tackle out of position, and a text
// changed and read again does.
TEST_F(RatingsTest, RatingsReadTheCodesTheirOwnSlotKeeps) {
  PlaceOffense(1, 7, Add("T", "", 8, 7));
  ASSERT_EQ(ts.PositionCodes(2, 1).offense, coach::kBlank);
  RatePlatoons(*state, kSlot);
  EXPECT_EQ(ts.OffenseRunRatings(1, kSlot), 8);
  EXPECT_EQ(ts.OffensePassRatings(1, kSlot), 7);

  ts.Players(kSlot, 1).OffensePosition = "QB";
  ReadPositionCodes(ts, kSlot, 1);
  RatePlatoons(*state, kSlot);
  EXPECT_EQ(ts.OffenseRunRatings(1, kSlot), 5);
  EXPECT_EQ(ts.OffensePassRatings(1, kSlot), 4);
}

TEST_F(RatingsTest, DefenceInQuarterCoverage) {
  constexpr int kQuarter = 5;
  PlaceDefense(kQuarter, 1, Add("", "DE", 0, 0, 6, 1, 8));
  PlaceDefense(kQuarter, 2, Add("", "DT", 0, 0, 5, 0, 3));  // a tackle at end: seven tenths
  PlaceDefense(kQuarter, 4, Add("", "DL", 0, 0, 4, 0, 2));
  PlaceDefense(kQuarter, 5, Add("", "CB", 0, 0, 3, 8, 0));
  PlaceDefense(kQuarter, 6, Add("", "S", 0, 0, 5, 6, 1));   // a safety at corner
  PlaceDefense(kQuarter, 7, Add("", "DB", 0, 0, 2, 5, 0));  // no zone share for a "DB"
  PlaceDefense(kQuarter, 8, Add("", "LB-S", 0, 0, 4, 5, 1));
  PlaceDefense(kQuarter, 9, Add("", "OLB", 0, 0, 5, 3, 4));  // a linebacker deep

  RatePlatoons(*state, kSlot);

  // run 6, 9.5 -> 10, 14, 17, 20.5 -> 20, 22, 26, 29.5 -> 30
  EXPECT_EQ(ts.DefenseRunRatings(kQuarter, kSlot), 30);
  // pass 1, 1, 1, 9, 13.2 -> 13, 18, 23, 25.1 -> 25
  EXPECT_EQ(ts.DefensePassRatings(kQuarter, kSlot), 25);
  // rush 8, 10.1 -> 10, 12, 12, 12.7 -> 13, 13, 14, 16.8 -> 17
  EXPECT_EQ(ts.DefenseRushRatings(kQuarter, kSlot), 17);
  EXPECT_EQ(ts.DefenseTotalRatings(kQuarter, kSlot), 72);
  // Only places 1..4 stop the run in "Quarter": right edge 6, left edge 3.5, left inside 4.
  EXPECT_EQ(ts.RunStopLeftRatings(kQuarter, kSlot), 1);     // -6, -0.75 -> -1, +2 -> 1
  EXPECT_EQ(ts.RunStopMiddleRatings(kQuarter, kSlot), -1);  // -3, -4.75 -> -5, +4 -> -1
  EXPECT_EQ(ts.RunStopRightRatings(kQuarter, kSlot), 0);    // 9, 5.5 -> 6, -6 -> 0
  // short: CB 0.8 -> 1, S -3 -> -2, LB-S +2 -> 0, OLB +1.2 -> 1
  EXPECT_EQ(ts.ShortZoneRatings(kQuarter, kSlot), 1);
  // medium: CB 2.4 -> 2, LB-S +0.5 -> 2.5 -> 2, OLB +0.3 -> 2
  EXPECT_EQ(ts.MediumZoneRatings(kQuarter, kSlot), 2);
}

TEST_F(RatingsTest, RunStoppingPatternsByPlaceAndLineup) {
  // One fitting defender with run defence 10 alone in the line-up: the direction
  // ratings are ten times the weights of his pattern (halves to even: -2.5 -> -2).
  struct Case {
    int lineup, place;
    const char* position;
    int left, middle, right;
  };
  const Case cases[] = {
      {1, 1, "DE", -10, -5, 15},  {4, 2, "DE", 15, -5, -10},  {6, 3, "DT", -15, 10, 5},
      {1, 4, "DT", 5, 10, -15},   {1, 4, "LB", -15, 10, 5},   {2, 5, "ILB", 5, 10, -15},
      {4, 5, "LB", 5, 10, -15},   {6, 5, "DT", -2, 5, -2},    {5, 5, "CB", 0, 0, 0},
      {1, 6, "OLB", -10, -5, 15}, {6, 6, "ILB", 5, 10, -15},  {7, 6, "DT", -2, 5, -2},
      {3, 6, "OLB", 0, 0, 0},     {2, 7, "OLB", 15, -5, -10}, {6, 7, "OLB", -10, -5, 15},
      {4, 7, "CB", 0, 0, 0},      {6, 8, "OLB", 15, -5, -10}, {7, 8, "OLB", -10, -5, 15},
      {1, 8, "CB", 0, 0, 0},      {7, 9, "OLB", 15, -5, -10}, {6, 9, "CB", 0, 0, 0},
      {1, 10, "S", 0, 0, 0},      {7, 11, "S", 0, 0, 0},
  };
  const int p = Add("", "DE", 0, 0, 10, 0, 0);
  for (const Case& c : cases) {
    ts.Players(kSlot, p).DefensePosition = c.position;
    ReadPositionCodes(ts, kSlot, p);
    ASSERT_TRUE(CheckDefenseSlotFit(c.lineup, c.place, c.position)) << c.lineup << " " << c.place;
    test::ClearLineups(ts, kSlot);
    PlaceDefense(c.lineup, c.place, p);
    RatePlatoons(*state, kSlot);
    EXPECT_EQ(ts.RunStopLeftRatings(c.lineup, kSlot), c.left) << c.lineup << " " << c.place;
    EXPECT_EQ(ts.RunStopMiddleRatings(c.lineup, kSlot), c.middle) << c.lineup << " " << c.place;
    EXPECT_EQ(ts.RunStopRightRatings(c.lineup, kSlot), c.right) << c.lineup << " " << c.place;
    EXPECT_EQ(ts.DefenseRunRatings(c.lineup, kSlot), 10);
  }
}

TEST_F(RatingsTest, ComputerDepthRanksTheSampleRoster) {
  test::LoadSampleTeam(*state, kSlot, 3);
  auto find = [&](const char* name) {
    for (int p = 1; p <= ts.PlayerCounts[kSlot]; ++p)
      if (ts.Players(kSlot, p).ShortName == name) return p;
    return 0;
  };
  ComputerDepth(state->teamSlots, kSlot);
  auto rank = [&](const char* name) { return ts.DepthRanks(kSlot, find(name)); };

  EXPECT_EQ(rank("Hollis").QuarterbackRank, 10);
  EXPECT_EQ(rank("Pruett").QuarterbackRank, 9);
  EXPECT_EQ(rank("Banner").RunningBackRank, 10);  // 290 carries + 41 / 2 catches
  EXPECT_EQ(rank("Okafor").RunningBackRank, 9);
  EXPECT_EQ(rank("Vance").RunningBackRank, 8);
  EXPECT_EQ(rank("Tillman").RunningBackRank, 7);
  EXPECT_EQ(rank("Tillman").BlockingBackRank, 10);  // the best blocker leads, carries or not
  EXPECT_EQ(rank("Okafor").BlockingBackRank, 9);
  EXPECT_EQ(rank("Carrow").WideReceiverRank, 10);
  EXPECT_EQ(rank("Vance").WideReceiverRank, 7);   // an "RB-WR" is on both charts
  EXPECT_EQ(rank("Reyna").WideReceiverRank, 5);   // so is a "TE-WR"
  EXPECT_EQ(rank("Mabry").WideReceiverRank, 4);
  EXPECT_EQ(rank("Stroud").TightEndRank, 10);     // 58 + 20 x 4
  EXPECT_EQ(rank("Pelham").TightEndRank, 9);      // 21 + 20 x 5
  EXPECT_EQ(rank("Reyna").TightEndRank, 8);
  EXPECT_EQ(rank("Kowalski").QuarterbackRank + rank("Kowalski").TightEndRank, 0);

  ClearDepthCharts(state->teamSlots, kSlot);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const DepthRankRecord& r = ts.DepthRanks(kSlot, p);
    EXPECT_EQ(r.QuarterbackRank + r.RunningBackRank + r.BlockingBackRank + r.WideReceiverRank + r.TightEndRank, 0);
  }
}

TEST_F(RatingsTest, ComputerDepthKeepsTenAndItsOwnOrderForEqualValues) {
  // Three receivers with 10, 10 and 20 catches: the 20 is swapped to the top, which
  // leaves the second 10 ahead of the first.
  const int a = Add("WR", "", 0, 0);
  const int b = Add("WR", "", 0, 0);
  const int c = Add("WR", "", 0, 0);
  ts.PlayerStats(StatKind::RealLife, kSlot, a).Receptions = 10;
  ts.PlayerStats(StatKind::RealLife, kSlot, b).Receptions = 10;
  ts.PlayerStats(StatKind::RealLife, kSlot, c).Receptions = 20;
  // Eleven quarterbacks and a running quarterback: the two with the fewest passes are left off.
  int fewest = 0;
  for (int i = 0; i < 11; ++i) {
    const int q = Add("QB", "", 0, 0);
    ts.PlayerStats(StatKind::RealLife, kSlot, q).PassAttempts = static_cast<Integer>(100 + 10 * ((i * 7) % 11));
    if ((i * 7) % 11 == 0) fewest = q;
  }
  const int halfback = Add("HB", "", 3, 0);
  ts.PlayerStats(StatKind::RealLife, kSlot, halfback).Receptions = 5;
  const int runningQuarterback = Add("QB-RB", "", 0, 0);
  ts.PlayerStats(StatKind::RealLife, kSlot, runningQuarterback).PassAttempts = 1000;
  ts.PlayerStats(StatKind::RealLife, kSlot, runningQuarterback).RushAttempts = 500;
  ts.Players(kSlot, runningQuarterback).TeamNumber = 255;  // released, still ranked

  ComputerDepth(state->teamSlots, kSlot);

  EXPECT_EQ(ts.DepthRanks(kSlot, c).WideReceiverRank, 10);
  EXPECT_EQ(ts.DepthRanks(kSlot, b).WideReceiverRank, 9);
  EXPECT_EQ(ts.DepthRanks(kSlot, a).WideReceiverRank, 8);
  EXPECT_EQ(ts.DepthRanks(kSlot, fewest).QuarterbackRank, 0);
  int ranked = 0;
  for (int p = 1; p <= next; ++p) ranked += ts.DepthRanks(kSlot, p).QuarterbackRank != 0;
  EXPECT_EQ(ranked, 10);
  EXPECT_EQ(ts.DepthRanks(kSlot, runningQuarterback).QuarterbackRank, 10);
  EXPECT_EQ(ts.DepthRanks(kSlot, runningQuarterback).RunningBackRank, 0);  // only on the passing chart
  EXPECT_EQ(ts.DepthRanks(kSlot, halfback).RunningBackRank, 10);
  EXPECT_EQ(ts.DepthRanks(kSlot, halfback).BlockingBackRank, 10);
  EXPECT_EQ(ts.DepthRanks(kSlot, halfback).TightEndRank, 10);
  EXPECT_EQ(ts.DepthRanks(kSlot, halfback).WideReceiverRank, 0);
}

}  // namespace
}  // namespace tolvane
