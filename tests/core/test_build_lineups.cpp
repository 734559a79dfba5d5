// Line-up tables from the players' places, and a player's position codes.
#include <gtest/gtest.h>

#include "core/data/lineups.hpp"

namespace tolvane {
namespace {

struct LineupTest : ::testing::Test {
  std::unique_ptr<Game> state = std::make_unique<Game>();
  SlotState& ts = state->teamSlots;
  LineupTest() {
    ts.PlayerCounts[2] = 30;
    for (int p = 1; p <= 30; ++p) ts.Players(2, p).TeamNumber = 7;
  }
  // Player p takes `place` in line-up f (offence).
  void Off(int p, int f, int place) { ts.OffenseLineupSlots(f, 2, p) = static_cast<Byte>(place); }
  void Def(int p, int f, int place) { ts.DefenseLineupSlots(f, 2, p) = static_cast<Byte>(place); }
  int OffAt(int f, int place) { return ts.OffenseLineups(f, place, 2); }
  int DefAt(int f, int place) { return ts.DefenseLineups(f, place, 2); }
};

TEST_F(LineupTest, TheLaterPlayerHoldsAContestedPlace) {
  Off(3, 1, 7);
  Off(9, 1, 7);
  BuildLineups(*state, 2);
  EXPECT_EQ(OffAt(1, 7), 9);
}

TEST_F(LineupTest, OffensiveGapsAreFilledFromBasicOne) {
  Off(4, 1, 3);  // receiver in Basic 1 only
  Off(5, 5, 4);  // another receiver in Pass 2 only
  BuildLineups(*state, 2);
  EXPECT_EQ(OffAt(5, 3), 4);
  EXPECT_EQ(ts.OffenseLineupSlots(5, 2, 4), 3);
  EXPECT_EQ(OffAt(5, 4), 5);
  EXPECT_EQ(OffAt(1, 4), 0);  // an empty place of Basic 1 fills nothing

  // A Basic 1 player who already stands elsewhere in the line-up is not moved.
  Off(4, 6, 4);
  BuildLineups(*state, 2);
  EXPECT_EQ(OffAt(6, 3), 0);
  EXPECT_EQ(OffAt(6, 4), 4);
}

TEST_F(LineupTest, DefensiveGapsAreFilledOnlyOnTheLine) {
  Def(10, 1, 2);   // an end in Basic 1
  Def(11, 1, 10);  // a safety in Basic 1
  BuildLineups(*state, 2);
  EXPECT_EQ(DefAt(4, 2), 10);  // Dime gets the end
  EXPECT_EQ(DefAt(4, 10), 0);  // but not the safety
}

// Every line-up full but for one place, wherever it lies among the seven line-ups' places
// (the last line-up's last place too): the gap is filled from Basic 1, on defence on the
// line only.
TEST_F(LineupTest, ASingleOpenPlaceAnywhereIsFilled) {
  for (int f = 2; f <= kLineups; ++f)
    for (int place = 1; place <= kLineupPlaces; ++place) {
      SCOPED_TRACE(testing::Message() << "line-up " << f << ", place " << place);
      // Player n stands at place n of every offensive line-up, player 11 + n of every defensive one.
      for (int n = 1; n <= kLineupPlaces; ++n)
        for (int g = 1; g <= kLineups; ++g) {
          Off(n, g, n);
          Def(kLineupPlaces + n, g, n);
        }
      Off(place, f, 0);
      Def(kLineupPlaces + place, f, 0);
      BuildLineups(*state, 2);
      EXPECT_EQ(OffAt(f, place), place);
      EXPECT_EQ(ts.OffenseLineupSlots(f, 2, place), place);
      EXPECT_EQ(DefAt(f, place), place <= 4 ? kLineupPlaces + place : 0);
      EXPECT_EQ(ts.DefenseLineupSlots(f, 2, kLineupPlaces + place), place <= 4 ? place : 0);
    }
}

TEST_F(LineupTest, ReleasedInactiveAndInjuredPlayersAreNotPlaced) {
  Off(1, 1, 6);
  Off(2, 1, 1);
  Off(3, 1, 2);
  Off(4, 1, 3);
  ts.Players(2, 1).TeamNumber = 255;
  ts.Players(2, 2).Status = 99;
  ts.Players(2, 3).InjuryGames = 2;
  ts.OutOfGameFlags(2, 4) = 1;
  ts.Players(2, 4).IsPunter = 1;
  ts.Players(2, 3).IsPuntReturner = 1;
  BuildLineups(*state, 2);
  EXPECT_EQ(OffAt(1, 6), 0);
  EXPECT_EQ(OffAt(1, 1), 0);
  EXPECT_EQ(OffAt(1, 2), 3);  // injuries count only during a game
  EXPECT_EQ(OffAt(1, 3), 4);

  state->switches.GameInProgress = true;
  BuildLineups(*state, 2);
  EXPECT_EQ(OffAt(1, 2), 0);
  EXPECT_EQ(OffAt(1, 3), 0);
  EXPECT_EQ(ts.Punters[2], 4);        // out of the game, still the punter
  EXPECT_EQ(ts.PuntReturners[2], 0);  // injured: no role
}

TEST_F(LineupTest, AnOverusedQuarterbackSitsFromHisFirstStartOn) {
  for (int f = 1; f <= 7; ++f) Off(1, f, f < 3 ? 1 : 6);  // a back in 1..2, passer from 3 on
  ts.PassingUsagePenalties(2, 1) = 1;
  state->switches.GameInProgress = true;
  state->switches.GameType = GameKind::League;
  state->situation.CoachTypes[2] = CoachKind::Computer;
  BuildLineups(*state, 2);
  EXPECT_EQ(OffAt(1, 1), 1);
  EXPECT_EQ(OffAt(2, 1), 1);
  for (int f = 3; f <= 7; ++f) EXPECT_EQ(OffAt(f, 6), 0) << f;

  state->situation.CoachTypes[2] = CoachKind::Human;
  BuildLineups(*state, 2);
  for (int f = 3; f <= 7; ++f) EXPECT_EQ(OffAt(f, 6), 1) << f;
}

TEST_F(LineupTest, PlacesBeyondElevenAreDropped) {
  Off(6, 2, 12);
  Def(6, 3, 40);
  BuildLineups(*state, 2);
  EXPECT_EQ(ts.OffenseLineupSlots(2, 2, 6), 0);
  EXPECT_EQ(ts.DefenseLineupSlots(3, 2, 6), 0);
}

// A player with a place in a single line-up, whichever it is, stands there on either side
// (the places not in basic 1 are not filled from it) and the tables of the slot's previous
// build are emptied first.
TEST_F(LineupTest, APlaceInASingleLineupIsTakenWhicheverLineupItIs) {
  for (int f = 2; f <= kLineups; ++f) {
    SCOPED_TRACE(f);
    for (int g = 1; g <= kLineups; ++g) {
      Off(4, g, g == f ? 9 : 0);
      Def(5, g, g == f ? 10 : 0);
    }
    BuildLineups(*state, 2);
    for (int g = 1; g <= kLineups; ++g) {
      EXPECT_EQ(OffAt(g, 9), g == f ? 4 : 0) << g;
      EXPECT_EQ(DefAt(g, 10), g == f ? 5 : 0) << g;
    }
  }
}

TEST_F(LineupTest, RolesFromThePlayersFlags) {
  ts.Players(2, 5).IsFieldGoalKicker = 1;
  ts.Players(2, 6).IsFieldGoalKicker = 1;
  ts.Players(2, 5).IsKickoffKicker = 1;
  ts.Players(2, 7).KickReturnerSlot = 2;
  ts.Players(2, 8).KickReturnerSlot = 4;
  ts.Players(2, 9).GunnerSlot = 2;
  ts.Players(2, 10).IsHolder = 1;
  ts.Players(2, 11).IsLongSnapper = 1;
  ts.Punters[2] = 17;  // rebuilt from scratch
  BuildLineups(*state, 2);
  EXPECT_EQ(ts.FieldGoalKickers[2], 6);
  EXPECT_EQ(ts.KickoffKickers[2], 5);
  EXPECT_EQ(ts.KickReturners(2, 2), 7);
  EXPECT_EQ(ts.KickReturners(1, 2), 0);
  EXPECT_EQ(ts.SpecialTeamers(2, 2), 9);
  EXPECT_EQ(ts.Holders[2], 10);
  EXPECT_EQ(ts.LongSnappers[2], 11);
  EXPECT_EQ(ts.Punters[2], 0);
}

TEST_F(LineupTest, PositionCodesWithoutTheirBlanksAndNoneOutOfRange) {
  ts.Players(2, 4).OffensePosition = " RB-WR ";
  ts.Players(2, 4).DefensePosition = "DE  ";
  EXPECT_EQ(OffensePositionOf(*state, 2, 4), "RB-WR");
  EXPECT_EQ(DefensePositionOf(*state, 2, 4), "DE");
  for (const auto& [slot, player] : {std::pair{0, 4}, {3, 4}, {2, 0}, {2, kMaxPlayers + 1}}) {
    EXPECT_EQ(OffensePositionOf(*state, slot, player), "") << slot << "/" << player;
    EXPECT_EQ(DefensePositionOf(*state, slot, player), "") << slot << "/" << player;
  }
}

}  // namespace
}  // namespace tolvane
