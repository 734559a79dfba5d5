// The record book after a league game: who becomes a holder, what a line must look like
// to reach the single-game records, and how entries are filled.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/state.hpp"
#include "core/results/record_book.hpp"

namespace tolvane {
namespace {

constexpr const char* kDay = "10-23-2005";

struct RecordBookTest : ::testing::Test {
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  ProgramState& s = *owned;
  SlotState& t = s.teamSlots;

  RecordBookTest() {
    const char* codes[] = {"RIV", "LAK"};
    for (int slot = 1; slot <= 2; ++slot) {
      t.SlotTeamNumbers[slot] = slot == 1 ? 7 : 12;
      t.SlotTeams[slot].Abbreviation = codes[slot - 1];
      t.SlotTeams[slot].BaseYear = static_cast<Integer>(slot == 1 ? 1985 : 1999);
      t.PlayerCounts[slot] = 3;
      for (int p = 1; p <= 3; ++p) {
        t.Players(slot, p).TeamNumber = static_cast<Byte>(t.SlotTeamNumbers[slot]);
        t.Players(slot, p).ShortName = std::string(codes[slot - 1]) + "-" + std::to_string(p);
      }
    }
  }
  StatLineRecord& Game(int slot, int p) { return t.PlayerStats(StatKind::Game, slot, p); }
  StatLineRecord& Season(int slot, int p) { return t.PlayerStats(StatKind::Season, slot, p); }
  LeagueRecordEntry& Entry(int k) { return s.league.LeagueRecords[k]; }
  void Held(int k, int value, const char* holder) {
    Entry(k).Value = static_cast<Integer>(value);
    Entry(k).Holder = holder;
    Entry(k).TeamCode = "OLD";
    Entry(k).When = "01-01-1990";
  }
};

TEST_F(RecordBookTest, FreshBookYieldingCategoriesEndWithTheLastPlayerAtZero) {
  UpdateRecordBook(s, s.league, kDay);
  // Category 1 yields to an equal figure: everyone met 0, the last one taken holds it.
  EXPECT_EQ(Entry(1).Value, 0);
  EXPECT_EQ(Entry(1).Holder, "LAK-3");
  EXPECT_EQ(Entry(1).TeamCode, "LAK");
  EXPECT_EQ(Entry(1).When, kDay);
  EXPECT_EQ(Entry(101).Holder, "LAK-3");
  EXPECT_EQ(Entry(101).When, " 1999");
  // Category 32 (punt returns) does not: nobody beat 0.
  EXPECT_EQ(Entry(32).Holder, "");
  EXPECT_EQ(Entry(132).Holder, "");
  EXPECT_EQ(t.ReportStatKind, StatKind::Season);
}

TEST_F(RecordBookTest, EqualFiguresFollowTheCategoryRule) {
  Held(52, 10, "Oldtackler");  // tackles: an equal figure takes it
  Held(62, 3, "Oldpunter");    // punts blocked: only a greater one
  Game(1, 2).Tackles = 10;
  Game(1, 3).PuntsBlocked = 3;
  Game(2, 1).PuntsBlocked = 2;
  UpdateRecordBook(s, s.league, kDay);
  EXPECT_EQ(Entry(52).Holder, "RIV-2");
  EXPECT_EQ(Entry(52).Value, 10);
  EXPECT_EQ(Entry(62).Holder, "Oldpunter");
  EXPECT_EQ(Entry(62).TeamCode, "OLD");
  EXPECT_EQ(Entry(62).When, "01-01-1990");

  // In a category that keeps its holder, the first to the highest figure keeps it.
  Held(33, 0, "");
  Game(1, 1).PuntReturnYards = 40;
  Game(2, 2).PuntReturnYards = 40;
  UpdateRecordBook(s, s.league, kDay);
  EXPECT_EQ(Entry(33).Holder, "RIV-1");
  EXPECT_EQ(Entry(33).Value, 40);
}

TEST_F(RecordBookTest, AnEntryTakenTwiceInOneGameEndsWithTheLastTaker) {
  for (int k = 1; k <= 200; ++k) Held(k, 30000, "Legend");
  Entry(2).Value = 150;
  Game(1, 1).RushYards = 200;
  Game(2, 1).RushYards = 190;  // below the new record of 200: takes nothing
  Game(2, 3).RushYards = 220;
  // A figure beyond what the book holds is kept at its largest; an equal one still takes a
  // category that yields to it.
  Entry(110).Value = 100;
  Season(1, 2).RushYards = 30000;
  Season(1, 2).ReceivingYards = 30000;
  Season(2, 2).RushYards = 32767;
  UpdateRecordBook(s, s.league, kDay);
  EXPECT_EQ(Entry(2).Value, 220);
  EXPECT_EQ(Entry(2).Holder, "LAK-3");
  EXPECT_EQ(Entry(2).TeamCode, "LAK");
  EXPECT_EQ(Entry(2).When, kDay);
  EXPECT_EQ(Entry(110).Value, 32767);
  EXPECT_EQ(Entry(110).Holder, "LAK-2");
  EXPECT_EQ(Entry(110).When, " 1999");
  EXPECT_EQ(Entry(1).Holder, "Legend");
}

TEST_F(RecordBookTest, SeasonRecordsAreDatedWithTheTeamsSeason) {
  for (int k = 1; k <= 200; ++k) Held(k, 30000, "Legend");
  Season(1, 1).RushYards = 1700;
  Entry(102).Value = 1650;
  Game(1, 1).RushYards = 200;
  Entry(2).Value = 150;
  UpdateRecordBook(s, s.league, kDay);
  EXPECT_EQ(Entry(102).Holder, "RIV-1");
  EXPECT_EQ(Entry(102).Value, 1700);
  EXPECT_EQ(Entry(102).When, " 1985");
  EXPECT_EQ(Entry(2).When, kDay);
  EXPECT_EQ(Entry(2).Value, 200);
  EXPECT_EQ(Entry(3).Holder, "Legend");
}

TEST_F(RecordBookTest, ImplausibleGameLinesReachOnlyTheSeasonRecords) {
  struct Case {
    const char* what;
    void (*damage)(StatLineRecord&);
  };
  const Case cases[] = {
      {"100 carries", [](StatLineRecord& l) { l.RushAttempts = 100; }},
      {"a 100-yard run", [](StatLineRecord& l) { l.RushLong = 100; }},
      {"a 100-yard catch", [](StatLineRecord& l) { l.ReceivingLong = 100; }},
      {"a 100-yard completion", [](StatLineRecord& l) { l.PassLong = 100; }},
      {"100 catches", [](StatLineRecord& l) { l.Receptions = 100; }},
      {"100 passes", [](StatLineRecord& l) { l.PassAttempts = 100; }},
      {"20 extra-point tries", [](StatLineRecord& l) { l.ExtraPointAttempts = 20; }},
      {"20 field-goal tries", [](StatLineRecord& l) { l.FieldGoalAttempts = 20; }},
      {"20 kick returns", [](StatLineRecord& l) { l.KickReturns = 20; }},
  };
  for (const Case& c : cases) {
    auto state = std::make_unique<ProgramState>();
    ProgramState& st = *state;
    st.teamSlots.SlotTeamNumbers[1] = 7;
    st.teamSlots.PlayerCounts[1] = 1;
    st.teamSlots.Players(1, 1).TeamNumber = 7;
    st.teamSlots.Players(1, 1).ShortName = "Odd";
    for (int k = 1; k <= 200; ++k) st.league.LeagueRecords[k].Value = 30000;
    StatLineRecord& game = st.teamSlots.PlayerStats(StatKind::Game, 1, 1);
    game.Tackles = 40;
    game.KickReturnYards = 640;
    c.damage(game);
    st.teamSlots.PlayerStats(StatKind::Season, 1, 1).Tackles = 200;
    st.teamSlots.PlayerStats(StatKind::Season, 1, 1).KickReturnYards = 2600;
    st.league.LeagueRecords[52].Value = 30;
    st.league.LeagueRecords[152].Value = 150;
    UpdateRecordBook(st, st.league, kDay);
    EXPECT_EQ(st.league.LeagueRecords[52].Value, 30) << c.what;
    EXPECT_EQ(st.league.LeagueRecords[152].Holder, "Odd") << c.what;
    // Lines left out of the game records keep their kick-return yards.
    EXPECT_EQ(game.KickReturnYards, 640) << c.what;
    EXPECT_EQ(st.teamSlots.PlayerStats(StatKind::Season, 1, 1).KickReturnYards, 2600) << c.what;
  }
}

TEST_F(RecordBookTest, KickReturnYardsAreCappedForPlayersTakenForGameRecords) {
  Game(1, 1).KickReturnYards = 640;
  Season(1, 1).KickReturnYards = 2600;
  Season(1, 2).KickReturnYards = 2700;
  Game(1, 2).KickReturns = 20;  // left out of the game records: nothing capped
  UpdateRecordBook(s, s.league, kDay);
  EXPECT_EQ(Game(1, 1).KickReturnYards, 500);
  EXPECT_EQ(Season(1, 1).KickReturnYards, 2500);
  EXPECT_EQ(Season(1, 2).KickReturnYards, 2700);
  EXPECT_EQ(Entry(38).Value, 500);
  EXPECT_EQ(Entry(138).Value, 2700);
  EXPECT_EQ(Entry(138).Holder, "RIV-2");
}

TEST_F(RecordBookTest, PlayersNoLongerOnTheirTeamAreSkipped) {
  for (int k = 1; k <= 200; ++k) Held(k, 30000, "Legend");
  Entry(52).Value = 5;
  Entry(152).Value = 5;
  Game(2, 2).Tackles = 14;
  Season(2, 2).Tackles = 90;
  t.Players(2, 2).TeamNumber = 255;
  UpdateRecordBook(s, s.league, kDay);
  EXPECT_EQ(Entry(52).Holder, "Legend");
  EXPECT_EQ(Entry(152).Holder, "Legend");
}

TEST_F(RecordBookTest, FiguresOfTheSumCategories) {
  StatLineRecord l;
  l.RushYards = 80;
  l.ReceivingYards = 45;
  l.KickReturnYards = 70;
  l.PuntReturnYards = 12;
  l.RushTouchdowns = 1;
  l.ReceivingTouchdowns = 1;
  l.FumbleTouchdowns = 1;
  l.KickReturnTouchdowns = 1;
  l.InterceptionTouchdowns = 1;
  l.PuntReturnTouchdowns = 1;
  l.ExtraPointsMade = 4;
  l.FieldGoalsMade = 3;
  l.Fumbles = 2;
  l.InterceptionsThrown = 3;
  EXPECT_EQ(RecordFigure(10, l), 125);
  EXPECT_EQ(RecordFigure(11, l), 82);
  EXPECT_EQ(RecordFigure(12, l), 6);
  EXPECT_EQ(RecordFigure(13, l), 13);
  EXPECT_EQ(RecordFigure(23, l), 5);
  for (int n : {1, 31, 48, 59}) EXPECT_TRUE(EqualFigureReplaces(n)) << n;
  for (int n : {32, 47, 60, 63}) EXPECT_FALSE(EqualFigureReplaces(n)) << n;

  // A sum beyond the book's 16-bit figures is kept at the largest it can hold.
  Season(1, 1).RushYards = 30000;
  Season(1, 1).ReceivingYards = 20000;
  UpdateRecordBook(s, s.league, kDay);
  EXPECT_EQ(Entry(110).Value, 32767);
  EXPECT_EQ(Entry(110).Holder, "RIV-1");
}

}  // namespace
}  // namespace tolvane
