// The record book after a league game: who becomes a holder, what a line must look like
// to reach the single-game records, and how entries are filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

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

// The book as the plain rule makes it: each category in turn, every line in order against
// the entry as it stands, a figure kept in the book's 16 bits.
void TakeInTurn(LeagueTables& tables, int offset, const std::vector<std::pair<std::string, StatLineRecord>>& lines) {
  for (int n = 1; n <= kRecordCategories; ++n) {
    LeagueRecordEntry& e = tables.LeagueRecords[offset + n];
    for (const auto& [name, line] : lines) {
      const long long figure = RecordFigure(n, line);
      if (figure > e.Value || (figure == e.Value && EqualFigureReplaces(n))) {
        e.Value = static_cast<Integer>(std::clamp<long long>(figure, -32768, 32767));
        e.Holder = name;
      }
    }
  }
}

TEST_F(RecordBookTest, EveryLineTakesWhatThePlainRuleGivesIt) {
  // Lines of a few figures each (now and then in the bytes between the fields), in books
  // whose entries lie at, just below and just above figures of the lines, and at the
  // extremes: a line that takes an entry by one figure alone, a sum among them, must be
  // found as surely as a line full of figures.
  std::mt19937 rng(20051023);
  auto draw = [&](int below) { return static_cast<int>(rng() % static_cast<unsigned>(below)); };
  constexpr int kPlayers = 12;
  for (int trial = 0; trial < 1500; ++trial) {
    auto state = std::make_unique<ProgramState>();
    ProgramState& st = *state;
    SlotState& ts = st.teamSlots;
    std::vector<std::pair<std::string, StatLineRecord>> games, seasons;
    const bool full = trial % 10 == 0;  // every byte drawn
    for (int slot = 1; slot <= 2; ++slot) {
      ts.SlotTeamNumbers[slot] = slot;
      ts.SlotTeams[slot].Abbreviation = slot == 1 ? "RIV" : "LAK";
      ts.PlayerCounts[slot] = kPlayers;
      for (int p = 1; p <= kPlayers; ++p) {
        PlayerRecord& player = ts.Players(slot, p);
        player.TeamNumber = static_cast<Byte>(slot);
        player.ShortName = "P" + std::to_string(slot) + "-" + std::to_string(p);
        for (const StatKind kind : {StatKind::Game, StatKind::Season}) {
          unsigned char bytes[sizeof(StatLineRecord)] = {};
          auto value = [&] {
            const int pick = draw(6);
            return static_cast<unsigned char>(pick == 0 ? 0xff : pick == 1 ? 0x7f : pick == 2 ? 1 : draw(256));
          };
          if (full) {
            for (unsigned char& b : bytes) b = draw(2) == 0 ? 0 : value();
          } else {
            for (int k = draw(5); k > 0; --k) bytes[draw(sizeof bytes)] = value();
          }
          StatLineRecord& line = ts.PlayerStats(kind, slot, p);
          std::memcpy(&line, bytes, sizeof line);
          if (kind == StatKind::Game) {
            // A line the game records take at all, and whose kick-return yards stay as they are.
            for (Integer* f : {&line.RushLong, &line.ReceivingLong, &line.PassLong, &line.RushAttempts,
                               &line.PassAttempts})
              *f = static_cast<Integer>(*f % 100);
            line.Receptions %= 100;
            line.ExtraPointAttempts %= 20;
            line.FieldGoalAttempts %= 20;
            line.KickReturns %= 20;
            line.KickReturnYards = static_cast<Integer>(line.KickReturnYards % 501);
            games.emplace_back(player.ShortName, line);
          } else {
            line.KickReturnYards = static_cast<Integer>(line.KickReturnYards % 2501);
            seasons.emplace_back(player.ShortName, line);
          }
        }
      }
    }
    for (const auto& [offset, lines] : {std::pair{0, &games}, std::pair{kSeasonRecordOffset, &seasons}}) {
      for (int n = 1; n <= kRecordCategories; ++n) {
        std::vector<long long> figures;
        for (const auto& entry : *lines)
          if (const long long f = RecordFigure(n, entry.second); f != 0) figures.push_back(f);
        const int pick = draw(20);
        const long long value = pick == 0   ? -32768
                                : pick == 1 ? 32767
                                : pick == 2 ? 0
                                : figures.empty()
                                    ? draw(50) + 1
                                    : figures[static_cast<std::size_t>(draw(static_cast<int>(figures.size())))] +
                                          draw(3) - 1;
        st.league.LeagueRecords[offset + n].Value = static_cast<Integer>(std::clamp<long long>(value, -32768, 32767));
      }
    }
    LeagueTables expected = st.league;
    TakeInTurn(expected, 0, games);
    TakeInTurn(expected, kSeasonRecordOffset, seasons);

    UpdateRecordBook(st, st.league, kDay);
    for (const int offset : {0, kSeasonRecordOffset})
      for (int n = 1; n <= kRecordCategories; ++n) {
        const LeagueRecordEntry& got = st.league.LeagueRecords[offset + n];
        const LeagueRecordEntry& want = expected.LeagueRecords[offset + n];
        ASSERT_EQ(got.Value, want.Value) << "trial " << trial << ", entry " << offset + n;
        ASSERT_EQ(got.Holder, want.Holder) << "trial " << trial << ", entry " << offset + n;
      }
  }
}

TEST_F(RecordBookTest, AnyOneOrTwoFiguresOfALineTakeWhatThePlainRuleGivesThem) {
  // A season line of one or two figures (any byte of it, the bytes between the fields
  // too), in a book held out of reach but for the entries those figures reach: once every
  // entry, once only the sums, which two figures each below the record may still reach.
  auto owned = std::make_unique<ProgramState>();
  ProgramState& st = *owned;
  SlotState& ts = st.teamSlots;
  ts.SlotTeamNumbers[1] = 7;
  ts.PlayerCounts[1] = 1;
  ts.Players(1, 1).TeamNumber = 7;
  ts.Players(1, 1).ShortName = "Only";
  bool sums[kRecordCategories + 1] = {};
  for (const int n : {10, 11, 12, 13, 23}) sums[n] = true;
  constexpr std::size_t kBytes = sizeof(StatLineRecord);
  for (std::size_t i = 0; i < kBytes; ++i) {
    for (std::size_t j = i; j < kBytes; ++j) {
      unsigned char bytes[kBytes] = {};
      bytes[i] = 3;
      bytes[j] = 3;
      StatLineRecord line;
      std::memcpy(&line, bytes, sizeof line);
      for (const bool sumsOnly : {false, true}) {
        for (int n = 1; n <= kRecordCategories; ++n) {
          const long long figure = RecordFigure(n, line);
          const bool reachable = figure != 0 && (!sumsOnly || sums[n]);
          st.league.LeagueRecords[kSeasonRecordOffset + n].Value =
              static_cast<Integer>(reachable ? figure - 1 : 32767);
          st.league.LeagueRecords[kSeasonRecordOffset + n].Holder = "Legend";
        }
        ts.PlayerStats(StatKind::Season, 1, 1) = line;
        LeagueTables expected = st.league;
        TakeInTurn(expected, kSeasonRecordOffset, {{"Only", line}});
        UpdateRecordBook(st, st.league, kDay);
        for (int n = 1; n <= kRecordCategories; ++n) {
          const LeagueRecordEntry& got = st.league.LeagueRecords[kSeasonRecordOffset + n];
          const LeagueRecordEntry& want = expected.LeagueRecords[kSeasonRecordOffset + n];
          ASSERT_EQ(got.Value, want.Value) << "bytes " << i << " and " << j << ", category " << n;
          ASSERT_EQ(got.Holder, want.Holder) << "bytes " << i << " and " << j << ", category " << n;
        }
      }
    }
  }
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
