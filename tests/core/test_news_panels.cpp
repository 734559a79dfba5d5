// The main menu's news panels from the team files: the standings key and order, the
// printed standings and rankings, and how the panels lay the lines out.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/season/news_panels.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

struct Season {
  int wins = 0, losses = 0, ties = 0, pointsFor = 0, pointsAgainst = 0;
};

struct NewsPanelsTest : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<League> state = std::make_unique<League>();
  NewsPanelsTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    state->rules.RulesYear = 2004;
    // A full directory: a short CITY file is reset by the loader.
    for (int n = 1; n <= kMaxTeams; ++n) test::WriteCity(dir.path(), n, "");
  }
  // Names the team in CITY and writes its team record; returns the record for more figures.
  TeamRecord Team(int number, const std::string& name, Season s) {
    TeamRecord r;
    r.City = name;
    r.Wins = static_cast<Byte>(s.wins);
    r.Losses = static_cast<Byte>(s.losses);
    r.Ties = static_cast<Byte>(s.ties);
    r.PointsFor = static_cast<Integer>(s.pointsFor);
    r.PointsAgainst = static_cast<Integer>(s.pointsAgainst);
    Write(number, r);
    return r;
  }
  void Write(int number, const TeamRecord& r) {
    test::WriteCity(dir.path(), number, r.City);
    RecordFile(dir.path() / "TEAMS", kTeamsRecordLength).write(number, r);
  }
};

TEST(StandingsKeyTest, WinsTiesAndTheOldRules) {
  struct Case {
    int w, l, t;
    long year;
    double key;
  };
  const Case cases[] = {
      {10, 5, 1, 2004, 666.25},                // ties count half
      {10, 6, 0, 2004, 635.0},
      {9, 4, 1, 1971, 9000.0 / 13 + 9},        // up to 1971 ties do not count
      {9, 5, 0, 1971, 9000.0 / 14 + 9},
      {9, 4, 1, 1972, 9500.0 / 14 + 9},
      {0, 0, 0, 2004, 0.001},                  // no games: above a team that only lost
      {0, 3, 0, 2004, 0.0},
      {0, 0, 2, 1971, 0.001},                  // only ties under the old rules: no games
      {0, 0, 2, 2004, 500.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(StandingsKey(c.w, c.l, c.t, c.year), c.key) << c.w << "-" << c.l << "-" << c.t << " " << c.year;
  EXPECT_GT(StandingsKey(10, 5, 1, 2004), StandingsKey(10, 6, 0, 2004));
  EXPECT_GT(StandingsKey(9, 4, 1, 1971), StandingsKey(9, 5, 0, 1971));
}

TEST_F(NewsPanelsTest, StandingsByDivisionBestFirst) {
  state->league.DivisionNames[1] = "Eastern Division";
  state->league.DivisionNames[2] = "Central";
  state->league.DivisionNames[4] = "North";
  state->league.DivisionNames[7] = "Extra";
  Team(1, "Alphaville", {10, 6, 0, 300, 250});
  Team(2, "Bravo City", {10, 5, 1, 320, 200});
  Team(3, "Charlie", {0, 0, 0, 0, 0});
  Team(4, "Delta Town", {0, 3, 0, 20, 90});
  Team(5, "Echo", {10, 6, 0, 280, 260});     // the same record as team 1: stays behind it
  Team(9, "Foxtrot Harbour", {3, 2, 0, 99, 88});
  Team(17, "Golf", {1, 0, 0, 7, 3});
  Team(49, "Hotel", {2, 2, 0, 40, 40});
  // A team record whose directory entry is blank is not listed.
  TeamRecord ghost;
  ghost.City = "Ghost";
  ghost.Wins = 16;
  RecordFile(dir.path() / "TEAMS", kTeamsRecordLength).write(25, ghost);

  const std::vector<std::string> expected = {
      "",
      " Eastern Di   W  L  T Pts Opp",
      "Bravo City   10  5  1 320 200",
      "Alphaville   10  6  0 300 250",
      "Echo         10  6  0 280 260",
      "Charlie       0  0  0   0   0",
      "Delta Town    0  3  0  20  90",
      "",
      " Central      W  L  T Pts Opp",
      "Golf          1  0  0   7   3",
      "",
      " Extra        W  L  T Pts Opp",
      "Hotel         2  2  0  40  40",
      "",
      " North        W  L  T Pts Opp",
      "Foxtrot Harb  3  2  0  99  88",
  };
  EXPECT_EQ(StandingsNewsLines(*state), expected);
  EXPECT_EQ(state->league.TeamCities[49], "Hotel");  // the directory was reloaded
}

TEST_F(NewsPanelsTest, OldRulesIgnoreTiesInTheOrder) {
  state->league.DivisionNames[1] = "East";
  Team(1, "Eleven", {11, 5, 0, 0, 0});  // 698.5 under either rules
  Team(2, "Tied", {9, 4, 1, 0, 0});     // 701.3 up to 1971, 687.6 from 1972
  for (long year : {1971L, 1972L}) {
    state->rules.RulesYear = year;
    const std::vector<std::string> lines = StandingsNewsLines(*state);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].substr(0, 6), year == 1971 ? "Tied  " : "Eleven") << year;
  }
}

TEST_F(NewsPanelsTest, TeamFilesMissingOrShortShowZeros) {
  state->league.DivisionNames[1] = "East";
  test::WriteCity(dir.path(), 2, "Nowhere");  // no TEAMS file at all
  const std::vector<std::string> lines = StandingsNewsLines(*state);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "Nowhere       0  0  0   0   0");
  const std::vector<std::string> ranks = RankingNewsLines(*state);  // no games: nobody ranked
  ASSERT_EQ(ranks.size(), 23u);
  for (std::size_t i : {1u, 10u, 13u, 22u}) EXPECT_EQ(ranks[i], "") << i;
}

// Four teams with games (one without yards) and one without games.
struct RankingsTest : NewsPanelsTest {
  RankingsTest() {
    TeamRecord a = Team(1, "Alphaville", {3, 1, 0, 100, 60});
    a.RushAttempts = 100, a.RushYards = 400, a.PassAttempts = 120, a.PassYards = 1000;
    a.TimesSacked = 8, a.SackYardsLost = 60, a.Turnovers = 5;
    a.OppRushAttempts = 50, a.OppRushYards = 200, a.OppPassAttempts = 60, a.OppPassYards = 400;
    a.OppTimesSacked = 4, a.OppSackYardsLost = 20, a.OppTurnovers = 7;
    Write(1, a);
    TeamRecord b = Team(2, "Bravo City", {1, 1, 0, 60, 40});
    b.RushAttempts = 40, b.RushYards = 150, b.PassAttempts = 50, b.PassYards = 300;
    b.OppRushAttempts = 60, b.OppRushYards = 300, b.OppPassAttempts = 30, b.OppPassYards = 200;
    Write(2, b);
    TeamRecord c = Team(3, "Charlie", {0, 0, 1, 10, 7});
    c.RushAttempts = 10, c.RushYards = 50;
    c.OppRushAttempts = 20, c.OppRushYards = 100;
    Write(3, c);
    TeamRecord d = Team(4, "Delta Town", {});  // yards but no games: never ranked
    d.RushYards = 500, d.RushAttempts = 50;
    Write(4, d);
    Team(5, "Echo", {0, 1, 0, 0, 0});  // a game without a yard either way
  }
  std::vector<std::string> Ranks(int sort) {
    LoadCities(*state);
    state->setup.Settings.NewsLeadersSort = static_cast<Byte>(sort);
    return RankingNewsLines(*state);
  }
};

TEST_F(RankingsTest, LinesAsPrinted) {
  const std::vector<std::string> lines = Ranks(1);
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], "    Offense          Pts    Run   Pass  Total   To  Play");
  EXPECT_EQ(lines[1], "  1 Alphaville      25.0  100.0  235.0  335.0    5   5.9");
  EXPECT_EQ(lines[2], "  2 Bravo City      30.0   75.0  150.0  225.0    0   5.0");
  EXPECT_EQ(lines[3], "  3 Charlie         10.0   50.0    0.0   50.0    0   5.0");
  for (int i = 4; i <= 10; ++i) EXPECT_EQ(lines[i], "") << i;  // Echo gained nothing: an empty rank
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[12], "    Defense          Pts    Run   Pass  Total   To  Play");
  // Lowest first: Echo's no yards come first and leave rank 1 empty.
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14], "  2 Charlie          7.0  100.0    0.0  100.0    0   5.0");
  EXPECT_EQ(lines[15], "  3 Alphaville      15.0   50.0   95.0  145.0    7   5.1");
  EXPECT_EQ(lines[16], "  4 Bravo City      20.0  150.0  100.0  250.0    0   5.6");
  for (int i = 17; i <= 22; ++i) EXPECT_EQ(lines[i], "") << i;
}

TEST_F(RankingsTest, OrderFollowsTheSortPreference) {
  struct Case {
    int sort;
    std::vector<std::string> offence;  // the names of ranks 1..3
    std::vector<std::string> defence;  // ranks 2..4 (rank 1 is Echo's empty line, or Alphaville's)
  };
  const Case cases[] = {
      {0, {"Alphaville", "Bravo City", "Charlie"}, {"Charlie", "Alphaville", "Bravo City"}},
      {1, {"Alphaville", "Bravo City", "Charlie"}, {"Charlie", "Alphaville", "Bravo City"}},
      {2, {"Bravo City", "Alphaville", "Charlie"}, {"Charlie", "Alphaville", "Bravo City"}},
      {7, {"Alphaville", "Bravo City", "Charlie"}, {"Bravo City", "Charlie", ""}},  // team-number order
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = Ranks(c.sort);
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(lines[1 + r].substr(4, c.offence[r].size()), c.offence[r]) << "sort " << c.sort << " rank " << r + 1;
      const std::string& line = lines[14 + r];
      EXPECT_EQ(line.empty() ? "" : line.substr(4, c.defence[r].size()), c.defence[r])
          << "sort " << c.sort << " defence rank " << r + 2;
    }
  }
}

TEST(NewsPanelLayoutTest, StandingsGoToASecondColumnAtABlankPastLine20) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) lines.push_back(i == 1 || i == 12 || i == 22 || i == 27 ? "" : "L" + std::to_string(i));
  const StandingsColumns panel = StandingsPanelColumns(lines);
  ASSERT_EQ(panel.first.size(), 22u);  // the first line, then lines 1..21
  EXPECT_EQ(panel.first[0], " ");
  EXPECT_EQ(panel.first[1], " ");
  EXPECT_EQ(panel.first[2], " L2");
  EXPECT_EQ(panel.first[21], " L21");
  ASSERT_EQ(panel.second.size(), 10u);  // an empty line, then lines 22..30
  EXPECT_EQ(panel.second[0], "");
  EXPECT_EQ(panel.second[1], " ");
  EXPECT_EQ(panel.second[2], " L23");
  EXPECT_EQ(panel.second[6], " ");  // later blank lines stay in the second column
  EXPECT_EQ(panel.second[9], " L30");

  const std::vector<std::string> shortList(lines.begin(), lines.begin() + 21);
  EXPECT_TRUE(StandingsPanelColumns(shortList).second.empty());

  const std::vector<std::string> ranks = RankingPanelLines({"a", "b"});
  EXPECT_EQ(ranks, (std::vector<std::string>{" ", " ", "a", "b"}));
}

}  // namespace
}  // namespace tolvane
