// The league reports written from the league's files without any window: standings,
// records, power rankings, salary cap, directory, injuries, awards and the team comparison
// charts, each held to its layout, its order and the order of its ties.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/reports/awards_report.hpp"
#include "core/reports/league_lists_report.hpp"
#include "core/reports/records_report.hpp"
#include "core/reports/standings_report.hpp"
#include "core/reports/team_compare.hpp"
#include "support/golden.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

// A league folder of the test's own, with every team number free until named.
struct LeagueReportsTest : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();

  LeagueReportsTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    state->rules.LeagueSeasonGames = 16;
    state->rules.RulesYear = 1972;
    state->rules.LeagueName = "Fixture League";
    for (int n = 1; n <= kMaxTeams; ++n) test::WriteCity(dir.path(), n, "");
  }
  // Names team `number` and writes its team and team-extras records.
  void WriteRecords(int number, const std::string& name, const TeamRecord& team, const TeamMiscRecord& misc = {}) {
    test::WriteCity(dir.path(), number, name);
    RecordFile(dir.path() / "TEAMS", kTeamsRecordLength).write(number, team);
    RecordFile(dir.path() / "TEAMMISC", kTeamMiscRecordLength).write(number, misc);
  }
  void WriteWholeTeam(const test::TestTeam& t) {
    test::WriteTeam(dir.path(), t);
    test::WriteCity(dir.path(), t.number, t.team.City);
  }
  void LoadDirectory() { LoadCities(*state); }
};

TeamRecord SeasonRecord(int wins, int losses, int ties, int pointsFor = 0, int pointsAgainst = 0) {
  TeamRecord r;
  r.Wins = static_cast<Byte>(wins);
  r.Losses = static_cast<Byte>(losses);
  r.Ties = static_cast<Byte>(ties);
  r.PointsFor = static_cast<Integer>(pointsFor);
  r.PointsAgainst = static_cast<Integer>(pointsAgainst);
  return r;
}

// ---- standings ---------------------------------------------------------------------------

TEST_F(LeagueReportsTest, StandingsOfAFixtureLeague) {
  struct Row {
    int number;
    const char* name;
    int w, l, t, pf, pa;
    int home[3], division[3], conference[3], internet[3];
  };
  // 10-6 above 8-5-3, two 10-6 teams by number, no games above no wins; a network record of
  // 1-0-0 shows the column, one of 21 wins is not shown; conference wins and ties above the
  // overall ones print 0; divisions 1, 2, 7, 5 (3, 4 and 6 hold only free numbers).
  const Row rows[] = {
      {1, "Alpha", 8, 5, 3, 300, 280, {4, 2, 2}, {3, 2, 1}, {5, 4, 2}, {0, 0, 0}},
      {2, "Bravo", 10, 6, 0, 350, 300, {6, 2, 0}, {4, 2, 0}, {8, 4, 0}, {1, 0, 0}},
      {3, "Charlie", 10, 6, 0, 320, 331, {5, 3, 0}, {3, 3, 0}, {7, 5, 0}, {21, 0, 0}},
      {4, "Delta", 0, 0, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {5, "Echo", 0, 16, 0, 100, 400, {0, 8, 0}, {0, 6, 0}, {0, 12, 0}, {0, 0, 0}},
      {17, "Foxtrot", 10, 2, 2, 280, 190, {5, 1, 1}, {4, 1, 1}, {12, 2, 3}, {0, 0, 0}},
      {25, "Hotel", 1, 1, 0, 30, 31, {1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 0, 0}},
      {49, "Golf", 3, 2, 0, 99, 80, {2, 1, 0}, {1, 1, 0}, {2, 2, 0}, {0, 0, 0}},
  };
  for (const Row& row : rows) {
    TeamMiscRecord m;
    m.HomeWins = static_cast<Byte>(row.home[0]), m.HomeLosses = static_cast<Byte>(row.home[1]);
    m.HomeTies = static_cast<Byte>(row.home[2]);
    m.DivisionWins = static_cast<Byte>(row.division[0]), m.DivisionLosses = static_cast<Byte>(row.division[1]);
    m.DivisionTies = static_cast<Byte>(row.division[2]);
    m.ConferenceWins = static_cast<Byte>(row.conference[0]);
    m.ConferenceLosses = static_cast<Byte>(row.conference[1]);
    m.ConferenceTies = static_cast<Byte>(row.conference[2]);
    m.InternetWins = static_cast<Byte>(row.internet[0]), m.InternetLosses = static_cast<Byte>(row.internet[1]);
    m.InternetTies = static_cast<Byte>(row.internet[2]);
    WriteRecords(row.number, row.name, SeasonRecord(row.w, row.l, row.t, row.pf, row.pa), m);
  }
  auto& names = state->league.DivisionNames;
  names[1] = "East", names[2] = "Central", names[3] = "West", names[4] = "North", names[5] = "South";
  names[7] = "Pacific";
  const std::vector<std::string> lines = BuildStandings(*state);
  test::ExpectGolden("standings_fixture.txt", lines);
  // The network records are shown, not changed.
  EXPECT_EQ(RecordFile(dir.path() / "TEAMMISC", kTeamMiscRecordLength).read<TeamMiscRecord>(3).InternetWins, 21);
}

TEST(StandingsTest, KeysAndTheRulesOfTheYear) {
  struct Case {
    WonLost record;
    long year;
    double key;
  };
  const Case cases[] = {
      {{10, 6, 0}, 1972, 635},   {{8, 5, 3}, 1972, 601.75}, {{0, 0, 0}, 1972, 0.001},
      {{0, 16, 0}, 1972, 0},     {{10, 2, 2}, 1972, 1000.0 * 11 / 14 + 10},
      {{10, 2, 2}, 1971, 1000.0 * 10 / 12 + 10},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(StandingsKey(c.record, c.year), c.key) << c.year;

  // A 10-2-2 team: 12 games and ".833" under the rules of 1971, 14 games and ".786" later.
  for (const auto& [year, pct, average] : {std::tuple{1971L, ".833", "20.0"}, std::tuple{1972L, ".786", "17.1"}}) {
    StandingsInput input;
    input.rulesYear = year;
    input.leagueName = "L";
    input.divisionNames[1] = "East";
    input.teams[1] = {"Tied Town", {10, 2, 2}, 240, 100, {}, {}, {}, {}};
    const std::vector<std::string> lines = StandingsLines(input);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].substr(0, 18), " East             ");
    // Without a network record the heading ends with "Conference".
    EXPECT_TRUE(lines[3].ends_with("Division Conference")) << lines[3];
    EXPECT_EQ(lines[4].substr(26, 6), std::string("  ") + pct) << year;
    EXPECT_EQ(lines[4].substr(38, 6), std::string("  ") + average) << year;
  }
}

// ---- records -----------------------------------------------------------------------------

TEST(RecordsTest, ColumnsAndGroups) {
  Arr<LeagueRecordEntry, 1, kLeagueRecordEntries> book{};
  book[1] = {5, "Smith", "ABC", "10/12/2004"};
  book[101] = {1850, "Jones", "XYZ", "2004"};
  book[2] = {-3, "A Very Long Name", "LONGER", "1/1/2000"};
  const std::vector<std::string> lines = RecordsLines(book);
  EXPECT_EQ(lines[0], std::string(19, ' ') + "League Records");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], std::string(12, ' ') + "Game" + std::string(44, ' ') + "Season" + std::string(15, ' '));
  // Game record 5: four blanks from column 29, the digit in column 33; season record 1850
  // in columns 64-67; the team code 11 characters after column 15 for a short name.
  const std::string& first = lines[3];
  EXPECT_EQ(first, "Rushing Att   Smith      ABC    5 10/12/2004    Jones      XYZ 1850  2004");
  EXPECT_EQ(first.substr(28, 6), "    5 ");
  EXPECT_EQ(first[32], '5');
  EXPECT_EQ(first.substr(63, 4), "1850");
  EXPECT_EQ(first.substr(25, 3), "ABC");
  // A long holder is cut to its field, a negative value has its sign before the digits.
  EXPECT_EQ(lines[4].substr(14, 14), "A Very Lon LON");
  EXPECT_EQ(lines[4].substr(28, 6), "   -3 ");
  // An empty entry: blank names, 0, no date.
  EXPECT_EQ(lines[5].substr(0, 35), "Rushing TDs" + std::string(21, ' ') + "0  ");

  // The empty lines follow categories 6, 9, 13, 22, 31, 36, 40, 47, 51, 59 and 63.
  std::vector<std::string> beforeEmpty;
  for (std::size_t i = 3; i + 1 < lines.size() + 1; ++i)
    if (i + 1 == lines.size() || lines[i + 1].empty()) {
      if (!lines[i].empty()) beforeEmpty.push_back(lines[i].substr(0, 14));
    }
  const std::vector<std::string> expected = {
      "Rushing FDs   ", "Fumble TD     ", "Kicker Pts    ", "Receiving RAC ", "Bad Throws    ", "Punt Ret TD   ",
      "Kick Ret TD   ", "FG 50+        ", "Int TDs       ", "Safeties      ", "Punt Lg       "};
  EXPECT_EQ(beforeEmpty, expected);
  EXPECT_EQ(lines.size(), 3u + 63u + 11u);
  EXPECT_EQ(lines.back(), "");
}

TEST_F(LeagueReportsTest, RecordsAreReadFromTheRecordBook) {
  state->league.LeagueRecords[60] = {88, "Booter", "KIK", "9/9/1999"};
  SaveRecords(*state);
  state->league.LeagueRecords[60] = {};
  const std::vector<std::string> lines = BuildRecords(*state);
  const auto punts = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Punts "); });
  ASSERT_NE(punts, lines.end());
  EXPECT_EQ(punts->substr(14, 34), "Booter     KIK   88 9/9/1999      ");
}

// ---- power rankings, salary cap, directory, injuries -------------------------------------

TEST(PowerRankingsTest, PowerAndRecordTexts) {
  struct Case {
    TeamRecord team;
    const char* record;
    double power;
  };
  auto college = [](int strength) {
    TeamRecord r = SeasonRecord(12, 4, 0, 380, 220);
    r.TeamKind = TeamType::College;
    r.ScheduleStrength = static_cast<Byte>(strength);
    return r;
  };
  const double base = 50 + 160 / 16.25 / 2.5;
  const Case cases[] = {
      {SeasonRecord(12, 4, 0, 380, 220), "12-4  ", base},
      {SeasonRecord(9, 7, 0, 200, 200), " 9-7  ", 50},
      {SeasonRecord(10, 6, 0, 200, 200), "10-6  ", 50},
      {SeasonRecord(9, 6, 1, 200, 200), " 9-6-1", 50},
      {SeasonRecord(0, 0, 0, 0, 0), "", 0},
      {college(5), "12-4  ", base - 6},
      {college(8), "12-4  ", base},
      {college(10), "12-4  ", base + 4},
  };
  for (const Case& c : cases) {
    const PowerEntry e = PowerOf(c.team, "Team");
    EXPECT_EQ(e.record, c.record);
    EXPECT_DOUBLE_EQ(e.power, c.power);
  }
  const std::vector<std::string> lines =
      PowerRankingLines({PowerOf(SeasonRecord(9, 7, 0, 200, 200), "Short"), PowerOf(SeasonRecord(12, 4, 0, 380, 220), "Fifteen Letters"),
                         PowerOf(SeasonRecord(0, 0, 0), "Idle")});
  const std::vector<std::string> expected = {
      "Power Rankings", "",
      // A name of 15 characters ends past column 19: the record goes on at column 20 of the next line.
      "  1 Fifteen Letters ", std::string(19, ' ') + "12-4   " + "  53.9 ",
      "  2 Short          " + std::string(" 9-7   ") + "  50.0 ",
      "  3 Idle           " + std::string(7, ' ') + "   0.0 "};
  EXPECT_EQ(lines, expected);
}

TEST(SalaryCapTest, PayrollsAgainstTheCap) {
  std::vector<Payroll> payrolls(kMaxTeams);
  payrolls[3] = {"At The Cap", 85250};
  payrolls[7] = {"Over By One", 85251};
  payrolls[100] = {"Small Club", 900};
  const std::vector<std::string> lines = SalaryCapLines(payrolls, 85250);
  const std::vector<std::string> expected = {"League Salary Cap Report",
                                             "",
                                             "* Over By One    85,251,000",
                                             "  At The Cap     85,250,000",
                                             "  Small Club        900,000",
                                             "",
                                             "Salary Cap:85,250,000",
                                             "",
                                             "* Over salary cap"};
  EXPECT_EQ(lines, expected);
}

TEST_F(LeagueReportsTest, SalaryCapSumsTheTeamsOwnPlayers) {
  test::TestTeam t = test::SmallTestTeam(2, "Payroll City");
  t.players[0].Player.Salary = 2000;
  t.players[1].Player.TeamNumber = 255;  // released: not the team's any more
  t.players[1].Player.Salary = 90000;
  WriteWholeTeam(t);
  LoadDirectory();
  state->rules.UseSalaryCap = false;
  EXPECT_FALSE(BuildSalaryCapReport(*state).has_value());
  state->rules.UseSalaryCap = true;
  state->rules.SalaryCapAmount = 20000;
  int steps = 0;
  const auto lines = BuildSalaryCapReport(*state, [&](int done, int total) {
    ++steps;
    EXPECT_EQ(total, 1);
    EXPECT_EQ(done, 1);
  });
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(steps, 1);
  EXPECT_EQ((*lines)[2], "  Payroll City   13,500,000");  // 2,000 and 23 players of 500
  EXPECT_EQ((*lines)[4], "Salary Cap:20,000,000");
  // The program's own team slots keep what they hold.
  EXPECT_EQ(state->teamSlots.SlotTeamNumbers[1], 0);
}

TEST(DirectoryTest, EntryLines) {
  TeamRecord full;
  full.CoachName = "Pat Coach";
  full.ContactAddress = "1 Main Street";
  full.ContactCity = "Springfield";
  full.ContactState = "IL";
  full.ContactZip = "62701";
  full.ContactEmail = "pat@example.org";
  full.ContactPhone = "555-1234";
  EXPECT_EQ(DirectoryEntryLines(full),
            (std::vector<std::string>{"Pat Coach           ", "1 Main Street                 ", "Springfield IL 62701",
                                      "Email:pat@example.org" + std::string(15, ' '), "Phone:555-1234    ", ""}));
  // No zip code and a phone text that begins with a letter.
  TeamRecord bare = full;
  bare.ContactZip = "";
  bare.ContactPhone = "Call me";
  const std::vector<std::string> lines = DirectoryEntryLines(bare);
  EXPECT_EQ(lines[2], "Springfield IL ");
  EXPECT_EQ(lines[4], "Phone:");
}

TEST_F(LeagueReportsTest, DirectoryOfEveryNamedTeam) {
  TeamRecord a;
  a.CoachName = "First";
  WriteRecords(3, "Three", a);
  TeamRecord b;
  b.CoachName = "Second";
  WriteRecords(60, "Sixty", b);
  LoadDirectory();
  const std::vector<std::string> lines = BuildDirectory(*state);
  ASSERT_EQ(lines.size(), 3u + 12u);
  EXPECT_EQ(lines[0], "League Directory");
  EXPECT_EQ(lines[3], FixedWidth("First", 20));
  EXPECT_EQ(lines[9], FixedWidth("Second", 20));
}

TEST_F(LeagueReportsTest, InjuryReport) {
  EXPECT_EQ(InjuryLine("Hurt      ", "ABC", 3), "Hurt ABC" + std::string(11, ' ') + " 3  game(s)");
  // A league without injuries: the heading and the empty line only.
  test::TestTeam t = test::SmallTestTeam(9, "Healthy");
  WriteWholeTeam(t);
  LoadDirectory();
  EXPECT_EQ(BuildInjuryReport(*state), (std::vector<std::string>{"Injury Report", ""}));
  t.players[4].Player.InjuryGames = 3;
  t.players[4].Player.ShortName = "Wide";
  t.players[7].Player.InjuryGames = 2;
  t.players[7].Player.TeamNumber = 255;  // released: no longer the team's
  WriteWholeTeam(t);
  const std::vector<std::string> lines = BuildInjuryReport(*state);
  EXPECT_EQ(lines, (std::vector<std::string>{"Injury Report", "", "Wide Hea" + std::string(11, ' ') + " 3  game(s)"}));
}

// ---- awards ------------------------------------------------------------------------------

PlayerRecord AwardPlayerRecord(const std::string& name, const std::string& offense, const std::string& defense = "",
                               const std::string& special = "") {
  PlayerRecord p;
  p.ShortName = name;
  p.OffensePosition = offense;
  p.DefensePosition = defense;
  p.SpecialPosition = special;
  return p;
}

TEST(AwardsTest, ScoresByTheirFormulas) {
  // Coach: 10-5-1, 350 for and 300 against.
  TeamRecord coach = SeasonRecord(10, 5, 1, 350, 300);
  EXPECT_EQ(CoachAwardScore(coach), 1664);

  // A passer with no other figures: 0 of 351 (rating 39.6) weighs 3.25, 0 of 350 2.75.
  const TeamRecord idle = SeasonRecord(0, 0, 0);
  StatLineRecord line;
  line.PassAttempts = 351;
  EXPECT_EQ(OffensiveAwardScore(AwardPlayerRecord("Q", "QB"), line, idle), 1129);  // 1000 + 128.7
  line.PassAttempts = 350;
  EXPECT_EQ(OffensiveAwardScore(AwardPlayerRecord("Q", "QB"), line, idle), 1109);  // 1000 + 108.9

  // Kicker, punter and kicker-punter.
  StatLineRecord kicks;
  kicks.FieldGoalsMade = 20, kicks.FieldGoalAttempts = 25, kicks.ExtraPointsMade = 30;
  kicks.Punts = 70, kicks.PuntYards = 2900;
  EXPECT_EQ(KickerAwardScore(kicks), 1364);  // 1290 + 74.07
  EXPECT_EQ(PunterAwardScore(kicks, 1000), 1698);  // 1290 + 408.45
  EXPECT_EQ(PunterAwardScore(kicks, 1364), 2062);

  // A defender rated 0 of a winless team without figures scores 0 and enters no table.
  AwardTables tables;
  Random random(1);
  ScoreTeamAwards(tables, idle, {{AwardPlayerRecord("Zero", "", "DE"), StatLineRecord{}}}, random);
  EXPECT_EQ(tables.Position(AwardPosition::DefensiveEnd).Label(1), "");
  EXPECT_EQ(tables.defensiveMvp.Label(1), "");
}

TEST(AwardsTest, TablesAndCombinedPositions) {
  TeamRecord team = SeasonRecord(8, 8, 0, 300, 300);
  team.Abbreviation = "TST";
  team.CoachName = "Boss";
  StatLineRecord kicks;
  kicks.FieldGoalsMade = 20, kicks.FieldGoalAttempts = 25, kicks.ExtraPointsMade = 30;
  kicks.Punts = 70, kicks.PuntYards = 2900;
  PlayerRecord guard1 = AwardPlayerRecord("Guard One", "G");
  PlayerRecord guard2 = AwardPlayerRecord("Guard Two", "G");
  PlayerRecord line1 = AwardPlayerRecord("Line One", "", "DL");
  PlayerRecord line2 = AwardPlayerRecord("Line Two", "", "DL");
  for (PlayerRecord* p : {&guard1, &guard2}) p->RunBlock = p->PassBlock = 4;
  for (PlayerRecord* p : {&line1, &line2}) p->RunDefense = p->PassDefense = p->PassRush = 3;
  line2.PassRush = 4;
  const std::vector<AwardPlayer> players = {
      {guard1, {}},
      {guard2, {}},
      {line1, {}},
      {line2, {}},
      {AwardPlayerRecord("Both", "", "", "K-P"), kicks},
  };
  AwardTables tables;
  Random random(7);
  random.ScriptNumber(1, 2);  // the first DL: the second place named, an end
  random.ScriptNumber(2, 2);  // the second: a tackle
  ScoreTeamAwards(tables, team, players, random);
  EXPECT_EQ(random.ScriptedLeft(), 0u);

  // Two equal guards keep roster order.
  EXPECT_EQ(tables.Position(AwardPosition::Guard).Label(1), "Guard One TST");
  EXPECT_EQ(tables.Position(AwardPosition::Guard).Label(2), "Guard Two TST");
  EXPECT_EQ(tables.Position(AwardPosition::Guard).Score(1), tables.Position(AwardPosition::Guard).Score(2));
  // The DLs where the draws put them, and both among the defensive MVPs.
  EXPECT_EQ(tables.Position(AwardPosition::DefensiveEnd).Label(1), "Line One TST");
  EXPECT_EQ(tables.Position(AwardPosition::DefensiveTackle).Label(1), "Line Two TST");
  EXPECT_EQ(tables.defensiveMvp.Label(1), "Line Two TST");
  EXPECT_EQ(tables.defensiveMvp.Label(2), "Line One TST");
  // The kicker-punter in both tables, his punting score on top of his kicking points.
  EXPECT_EQ(tables.Position(AwardPosition::Kicker).Score(1), 1364);
  EXPECT_EQ(tables.Position(AwardPosition::Punter).Score(1), 2062);
  EXPECT_EQ(tables.Position(AwardPosition::Punter).Label(1), "Both TST");

  // The report: the guards' two rows, the coach column ending after its one coach.
  const std::vector<std::string> lines = AwardsLines(tables);
  const auto row = [&](const std::string& start) {
    return *std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
  };
  EXPECT_EQ(row("  G Guard One"), "  G Guard One TST" + std::string(7, ' ') + "  G " + std::string(21, ' ') + "  G " +
                                      std::string(21, ' '));
  EXPECT_EQ(row("  G Guard Two").substr(0, 17), "  G Guard Two TST");
  EXPECT_EQ(row(" DE Line One"), " DE Line One TST" + std::string(8, ' ') + " DE " + std::string(21, ' ') + " DE " +
                                     std::string(21, ' '));
  EXPECT_EQ(row("  1 Guard One"), "  1 Guard One TST" + std::string(7, ' ') + "  1 Line Two TST" + std::string(9, ' ') +
                                      "  1 Boss TST");
  EXPECT_EQ(row("  2 Guard Two"), "  2 Guard Two TST" + std::string(7, ' ') + "  2 Line One TST");
}

TEST_F(LeagueReportsTest, AwardsOfNoChosenTeamShowTheirFrameOnly) {
  WriteWholeTeam(test::SmallTestTeam(1, "Alpha"));
  LoadDirectory();
  state->reportFilter.SelectedTeams.fill(0);
  Random random(3);
  const std::vector<std::string> lines = BuildAwardsReport(*state, random);
  const std::vector<std::string> expected = {
      " League Awards", "",
      " Offense-1st Team       " + std::string(" Offense-2nd Team        ") + " Offense-3rd Team"};
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), expected);
  EXPECT_EQ(lines[3], " RB " + std::string(20, ' ') + " RB " + std::string(21, ' ') + " RB " + std::string(21, ' '));
  // 2 + 1 + 13 offence rows, then the defence, the special teams and the 20 MVP rows.
  EXPECT_EQ(lines.size(), 2u + (1 + 11) + 1 + (1 + 11) + 1 + (1 + 3) + 1 + (1 + 20));
  EXPECT_EQ(lines.back(), " 20 " + std::string(20, ' ') + " 20 ");
  EXPECT_EQ(random.DrawCount(), 0u);

  // The team chosen: its players and its coach are there.
  state->reportFilter.SelectedTeams[1] = 1;
  const std::vector<std::string> chosen = BuildAwardsReport(*state, random);
  EXPECT_EQ(chosen.back(), " 20 " + std::string(20, ' ') + " 20 ");
  const std::string& first = chosen[chosen.size() - 20];
  EXPECT_TRUE(first.starts_with("  1 ")) << first;
  EXPECT_TRUE(first.ends_with("  1 Coach Alp")) << first;
  EXPECT_EQ(state->teamSlots.SlotTeamNumbers[1], 0);
}

// ---- team comparison ---------------------------------------------------------------------

TEST(TeamCompareTest, TeamPassRate) {
  EXPECT_DOUBLE_EQ(TeamPassRate(300, 180, 10, 20, 2400), 93.7);  // 100 / 6 would give 93.8
  EXPECT_DOUBLE_EQ(TeamPassRate(0, 0, 0, 0, 0), 0);
  // 20 of 100: the completion part is 0, not negative.
  EXPECT_DOUBLE_EQ(TeamPassRate(100, 20, 0, 0, 300), 39.6);
}

TEST(TeamCompareTest, OrderOfEachStatistic) {
  for (int s = 0; s < kCompareStatistics; ++s) {
    EXPECT_TRUE(CompareStatisticHighFirst(ChartSide::Offense, s)) << s;
    const bool reversed = s == 14 || s == 19 || s == 21 || s == 22 || s == 25 || s == 27;
    EXPECT_EQ(CompareStatisticHighFirst(ChartSide::Defense, s), reversed) << s;
  }
  EXPECT_STREQ(CompareStatisticCaption(ChartSide::Offense, 21), "Times Sacked");
  EXPECT_STREQ(CompareStatisticCaption(ChartSide::Defense, 21), "Sacks");
}

// A compared team of 10 games gaining `yards` net on 100 plays, allowing `allowed`.
CompareTeam Compared(int number, const std::string& city, int yards, int allowed) {
  CompareTeam t;
  t.number = number;
  t.games = 10;
  t.record = SeasonRecord(5, 5, 0, 200, 200);
  t.record.City = city;
  t.record.RushAttempts = 100;
  t.record.RushYards = static_cast<Integer>(yards);
  t.record.OppRushAttempts = 100;
  t.record.OppRushYards = static_cast<Integer>(allowed);
  return t;
}

TEST(TeamCompareTest, RankingsKeepTheirLastOrderForTies) {
  // Team 2 gained the most and allowed the fewest; teams 1 and 3 are level in both.
  TeamComparison comparison({Compared(1, "One", 400, 500), Compared(2, "Two", 600, 300), Compared(3, "Three", 400, 500)});
  comparison.SelectSide(ChartSide::Defense);
  const std::vector<std::string> byNet = comparison.RankByStatistic(0);
  EXPECT_EQ(byNet[0], "  1 Two            300");
  EXPECT_EQ(byNet[1], "  2 One            500");
  EXPECT_EQ(byNet[2], "  3 Three          500");
  // Offence, most yards first; the level teams keep the order just left.
  comparison.SelectSide(ChartSide::Offense);
  EXPECT_EQ(comparison.Order(), (std::vector<int>{1, 0, 2}));
  // Interceptions thrown: all 0, so the order stays; the offence lists the most first.
  comparison.RankByStatistic(14);
  EXPECT_EQ(comparison.Order(), (std::vector<int>{1, 0, 2}));
  // A rate in its layout.
  EXPECT_EQ(comparison.RankByStatistic(8)[0], "  1 Two             6.0");
}

TEST(TeamCompareTest, ReportLayout) {
  std::vector<CompareTeam> teams;
  for (int n = 1; n <= 30; ++n)
    teams.push_back(Compared(n, "Team " + std::to_string(n), 300 + 10 * n, 700 - 10 * n));
  TeamComparison comparison(teams);
  comparison.SelectSide(ChartSide::Offense);
  ASSERT_EQ(comparison.MainChart().size(), 30u);
  EXPECT_EQ(comparison.MainChart()[0], "  1 Team 30        60.0    0.0   60.0   6.0");

  // M = 48 becomes 30: 15 lines, ranks 1-15 on the left and 16-30 on the right.
  std::vector<std::string> lines = BuildCompareCharts(comparison, "Fixture League", "48", "0");
  EXPECT_EQ(lines[0], "Fixture League TEAM OFFENSE");
  EXPECT_EQ(lines[2], std::string(18, ' ') + kCompareChartHeading + std::string(20, ' ') + kCompareChartHeading);
  ASSERT_EQ(lines.size(), 3u + 15u + 1u);  // S = 0: no secondary section
  EXPECT_EQ(lines[3], comparison.MainChart()[0] + std::string(2, ' ') + comparison.MainChart()[15]);
  EXPECT_EQ(lines[17].substr(45, 3), " 30");

  // M = 5: three lines, ranks 1-3 on the left and 4-6 on the right.
  lines = BuildCompareCharts(comparison, "Fixture League", "5", "");
  ASSERT_EQ(lines.size(), 3u + 3u + 1u);
  EXPECT_EQ(lines[5].substr(45, 3), "  6");

  // A count that is no number is 0: no main ranking.
  lines = BuildCompareCharts(comparison, "Fixture League", "xx", "0");
  EXPECT_EQ(lines.size(), 4u);

  // Six teams compared: S = 10 gives six rows under each of the nine headings, and
  // "Turnovers" is never printed.
  TeamComparison six(std::vector<CompareTeam>(teams.begin(), teams.begin() + 6));
  six.SelectSide(ChartSide::Defense);
  lines = BuildCompareCharts(six, "Fixture League", "6", "10");
  EXPECT_EQ(lines[0], "Fixture League TEAM DEFENSE");
  ASSERT_EQ(lines.size(), 3u + 3u + 1u + 9u * (1u + 6u + 1u));
  EXPECT_EQ(lines[7], "     Net Yards" + std::string(13, ' ') + "     Net Yards/Game" + std::string(10, ' ') +
                          "     Points                   ");
  EXPECT_EQ(lines[8].substr(0, 2), "  ");
  // Defence: the fewest yards allowed first.
  EXPECT_EQ(lines[8].substr(2, 22), "  1 Team 6" + std::string(9, ' ') + "640");
  EXPECT_EQ(lines.back(), "");
  for (const std::string& line : lines) EXPECT_EQ(line.find("Turnovers"), std::string::npos);
  const std::string headingOfLastGroup = lines[lines.size() - 8];
  EXPECT_TRUE(headingOfLastGroup.starts_with("     First Downs")) << headingOfLastGroup;
}

TEST_F(LeagueReportsTest, ComparisonReadsTheFilteredTeamsWithGames) {
  WriteRecords(1, "Played", SeasonRecord(2, 1, 0));
  WriteRecords(2, "Idle", SeasonRecord(0, 0, 0));
  WriteRecords(9, "Other Division", SeasonRecord(1, 1, 0));
  LoadDirectory();
  state->reportFilter.SelectedDivisions[1] = 1;
  MarkTeamsOfChosenDivisions(state->reportFilter);
  const TeamComparison comparison = TeamComparison::Read(*state);
  ASSERT_EQ(comparison.Count(), 1);
  EXPECT_EQ(comparison.Teams()[0].number, 1);
  EXPECT_EQ(comparison.Teams()[0].games, 3);
}

TEST(ReportFilterTest, DivisionsMarkTheirTeams) {
  ReportFilter filter;
  filter.SelectedTeams.fill(1);
  filter.SelectedDivisions[4] = 1;
  MarkTeamsOfChosenDivisions(filter);
  for (int n = 1; n <= kMaxTeams; ++n) EXPECT_EQ(filter.SelectedTeams[n], n >= 9 && n <= 16 ? 1 : 0) << n;
  filter.SelectedDivisions.fill(1);
  MarkTeamsOfChosenDivisions(filter);
  for (int n = 1; n <= kMaxTeams; ++n) EXPECT_EQ(filter.SelectedTeams[n], 1) << n;
}

}  // namespace
}  // namespace tolvane
