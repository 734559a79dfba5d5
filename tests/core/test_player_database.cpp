// The player database: the fourteen reports' cells, the selection of the rows (position
// group, report, team, minimum), the optional columns, the heading sort and the listing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/archive/player_database_grid.hpp"
#include "core/reports/database_columns.hpp"

using namespace tolvane;

namespace {

// Team 255 marks a free agent, who gets the " * " abbreviation; any other number shows as "RIV".
// The number is narrowed to a byte, so it must lie between 0 and 255.
DatabaseEntry Entry(const std::string& name, const std::string& off = "", const std::string& def = "",
                    const std::string& spe = "", int team = 1) {
  DatabaseEntry e;
  e.Player.FullName = name;
  e.Player.OffensePosition = off;
  e.Player.DefensePosition = def;
  e.Player.SpecialPosition = spe;
  e.Player.TeamNumber = static_cast<Byte>(team);
  e.TeamAbbrev = team == 255 ? " * " : "RIV";
  return e;
}

// Picks the nth column of that title, counting from 0, as a report may repeat a title. The title
// must match with its blanks, and nth goes down only on a match because the comparison of titles
// comes first. A missing column throws, which fails the test with the title in the message.
const DatabaseColumn& Column(const char* report, const char* title, int nth = 0) {
  const DatabaseReport* r = FindPlayerDatabaseReport(report);
  for (const DatabaseColumn& c : r->columns)
    if (std::string(c.title) == title && nth-- == 0) return c;
  throw std::runtime_error(std::string("no column ") + title);
}

std::string Cell(const char* report, const char* title, const PlayerRecord& p, const StatLineRecord& s) {
  return Column(report, title).cell(p, s);
}

// Row 0 holds the headings, so the players start at row 1. Column 1 is the name, whose trailing
// blanks are cut for comparison.
std::vector<std::string> Names(const DatabaseGrid& g) {
  std::vector<std::string> names;
  for (int r = 1; r < g.RowCount(); ++r) names.push_back(TrimRight(g.Cell(r, 1)));
  return names;
}

std::vector<std::string> Titles(const DatabaseGrid& g) { return g.rows.front(); }

}  // namespace

// ---- The columns --------------------------------------------------------------------------

TEST(DatabaseColumns, CellsOfTheReports) {
  PlayerRecord p;
  StatLineRecord perfect;
  // Each part of the passer rating reaches its cap here, which gives the highest rating there is,
  // 158.3.
  perfect.PassAttempts = 10;
  perfect.PassCompletions = 10;
  perfect.PassYards = 400;
  perfect.PassTouchdowns = 5;
  EXPECT_EQ(Cell("Passing", "Rate", p, perfect), "158.3");

  // No completions, so yards per completion would divide by zero; the cell shows "0.0" instead.
  // The other two divide 0 by the 7 attempts.
  StatLineRecord misses;
  misses.PassAttempts = 7;
  misses.PassYards = 0;
  for (const char* t : {"  C%", "Yd/A", "Yd/C"}) EXPECT_EQ(Cell("Passing", t, p, misses), "0.0") << t;

  StatLineRecord punts;
  // The average is 200 / 5 = 40.0. The net takes off the 60 return yards and 20 for the touchback:
  // (200 - 60 - 20) / 5 = 24.0.
  punts.Punts = 5;
  punts.PuntYards = 200;
  punts.PuntReturnYardsAllowed = 60;
  punts.PuntTouchbacks = 1;
  EXPECT_EQ(Cell("Punting", " Ave", p, punts), "40.0");
  EXPECT_EQ(Cell("Punting", " Net", p, punts), "24.0");

  // A tackle's total is the mean of both ratings, (7 + 8) / 2 = 7.5. The tight end's is 4, his run
  // blocking rating, and not the mean of 2.5.
  PlayerRecord tackle;
  tackle.OffensePosition = "T";
  tackle.RunBlock = 7;
  tackle.PassBlock = 8;
  PlayerRecord end;
  end.OffensePosition = "TE";
  end.RunBlock = 4;
  end.PassBlock = 1;
  EXPECT_EQ(Cell("Blocking Rating", " Tot", tackle, {}), "7.5");
  EXPECT_EQ(Cell("Blocking Rating", " Tot", end, {}), "4");
  EXPECT_EQ(Cell("Roster Info", "Blk", tackle, {}), "7.5");

  PlayerRecord snapper;
  snapper.LongSnapSpecialist = 1;
  snapper.HoldSpecialist = 1;
  // The marks stand in a column without a title. Each brings its own leading blank, so they join
  // without a separator, and a player with neither mark gets an empty cell.
  EXPECT_EQ(Column("Roster Info", "").cell(snapper, {}), " LS HLD");
  EXPECT_EQ(Column("Roster Info", "").cell(PlayerRecord{}, {}), "");
}

TEST(DatabaseColumns, TheFourteenReportsAndTheirDistinctTitles) {
  ASSERT_EQ(PlayerDatabaseReports().size(), 14u);
  EXPECT_STREQ(PlayerDatabaseReports().back().name, "Roster Info");
  std::vector<std::string> kicking;
  // The report is found without regard to case. The titles are compared with their blanks, which
  // are part of them.
  for (const DatabaseColumn& c : FindPlayerDatabaseReport("kicking")->columns) kicking.emplace_back(c.title);
  EXPECT_EQ(kicking, (std::vector<std::string>{" Pts", " FGA", " FGM", " FG%", " XPA", " XPM", " XP%", " Long", "Att40",
                                               "  40", " 40%", "Att50", "  50", "  50%"}));
  // The encyclopedia keeps its own titles and its blocking mean for everyone.
  EXPECT_STREQ(FindDatabaseReport("Kicking")->columns[8].title, " 40A");
  // Roster Info belongs to the player database alone; the encyclopedia's lookup answers with null.
  EXPECT_EQ(FindDatabaseReport("Roster Info"), nullptr);
  EXPECT_EQ(FindPlayerDatabaseReport("Roster Info")->columns.size(), 13u);
}

// ---- The selection ------------------------------------------------------------------------

TEST(DatabaseGridSelection, ReportTeamAndMinimumTests) {
  struct Case {
    const char* what;
    DatabaseEntry entry;
    const char* report;
    // A place in the list and not the minimum itself: entry 1 of Kicking stands for 10 tries.
    int minimumEntry;  // in the report's minimum list
    bool listed;
  };
  // Takes the entry by value, so each case changes its own copy and the shared runner stays blank.
  // The change gets the real-life line first and the player second.
  auto with = [](DatabaseEntry e, auto change) {
    change(e.RealLifeLine, e.Player);
    return e;
  };
  const DatabaseEntry runner = Entry("Back,Big", "RB");
  // The cases stand on both sides of each limit. Rushing lists 999 carries but not 1,000. A back's
  // two blocking ratings are added, 3 + 2 = 5, which meets a minimum of 5, while a guard's are
  // averaged, (4 + 5) / 2 = 4.5, which does not.
  const std::vector<Case> cases{
      {"1,000 carries leave Rushing", with(runner, [](auto& s, auto&) { s.RushAttempts = 1000; }), "Rushing", 0, false},
      {"but not Rushing & Receiving", with(runner, [](auto& s, auto&) { s.RushAttempts = 1000; }),
       "Rushing & Receiving", 0, true},
      {"999 carries stay", with(runner, [](auto& s, auto&) { s.RushAttempts = 999; }), "Rushing", 0, true},
      {"9 field goal tries miss the 10", with(runner, [](auto& s, auto&) { s.FieldGoalAttempts = 9; }), "Kicking", 1,
       false},
      {"10 tries make it", with(runner, [](auto& s, auto&) { s.FieldGoalAttempts = 10; }), "Kicking", 1, true},
      {"extra points alone without a minimum",
       with(runner, [](auto& s, auto&) { s.ExtraPointAttempts = 4; }), "Kicking", 0, true},
      {"8 points and a safety make 10",
       with(runner, [](auto& s, auto&) { s.FieldGoalsMade = 2; s.ExtraPointsMade = 2; s.Safeties = 1; }), "Scoring", 1,
       true},
      {"a back blocking 3 and 2 passes 5",
       with(runner, [](auto&, auto& p) { p.RunBlock = 3; p.PassBlock = 2; }), "Blocking Rating", 5, true},
      {"a guard blocking 4 and 5 fails 5",
       with(Entry("Guard,Big", "G"), [](auto&, auto& p) { p.RunBlock = 4; p.PassBlock = 5; }), "Blocking Rating", 5,
       false},
      {"ratings 7, 7 and 6 pass the minimum of 10 points", with(runner, [](auto&, auto& p) {
         // Defensive ratings are added as well: 7 + 7 + 6 = 20 against a minimum of 10.
         p.RunDefense = 7; p.PassDefense = 7; p.PassRush = 6; }), "Defensive Rating", 10, true},
      {"no defensive figures", runner, "Defensive Statistics", 0, false},
      {"Roster Info lists everyone", runner, "Roster Info", 0, true},
      {"a typed text that is no report lists everyone", runner, "Nothing", 0, true},
  };
  for (const Case& c : cases) {
    // Finds the report's place by its name without regard to case. A text that is no report ends
    // the search at 14, one past the last, before the names are read out of range.
    int report = 0;
    while (report < 14 && UpperCase(DatabaseReportNames()[report]) != UpperCase(c.report)) ++report;
    DatabaseChoices choices;
    choices.report = c.report;
    choices.position = "All Players";
    choices.minimum = DatabaseMinimumNumber(report, c.minimumEntry);
    const DatabaseGrid g = PlayerDatabaseGrid(PlayerDatabase{{c.entry}}, choices);
    // Two rows are the heading and the one player; a player left out leaves the heading alone.
    EXPECT_EQ(g.RowCount() == 2, c.listed) << c.what;
  }
  // The scoring column leaves the safety out.
  DatabaseEntry scorer = Entry("Scorer,One");
  // Two field goals and two extra points make 8. The safety's 2 points lift him over the minimum
  // of 10, yet the cell still shows 8. Column 3 is the report's first, after the number, the name
  // and the team.
  scorer.RealLifeLine.FieldGoalsMade = 2;
  scorer.RealLifeLine.ExtraPointsMade = 2;
  scorer.RealLifeLine.Safeties = 1;
  DatabaseChoices scoring;
  scoring.report = "Scoring";
  scoring.minimum = 10;
  EXPECT_EQ(PlayerDatabaseGrid(PlayerDatabase{{scorer}}, scoring).Cell(1, 3), "8");
}

TEST(DatabaseGridSelection, MinimumLists) {
  // "No Minimum" and ten steps, entries 0 to 10.
  EXPECT_EQ(DatabaseMinimumEntries(0).size(), 11u);
  EXPECT_EQ(DatabaseMinimumEntries(0)[1], "50 Attempts");
  EXPECT_EQ(DatabaseMinimumEntries(7)[2], "15 Attempts");
  EXPECT_EQ(DatabaseMinimumEntries(8)[1], "1 Interceptions");
  EXPECT_EQ(DatabaseMinimumEntries(13), std::vector<std::string>{"No Minimum"});
  EXPECT_EQ(DatabaseMinimumNumber(1, 3), 30);
  EXPECT_EQ(DatabaseMinimumNumber(1, 0), 0);
  // Entry 11 lies past the end of the list and counts as no minimum.
  EXPECT_EQ(DatabaseMinimumNumber(1, 11), 0);
}

TEST(DatabaseGridSelection, PositionGroupsAndTeams) {
  const PlayerDatabase list{{Entry("Passer,A", "QB", "", "", 1), Entry("Mixed,B", "QB-WR", "", "", 2),
                             Entry("Corner,C", "", "CB", "KR", 1), Entry("Agent,D", "qb", "", "", 255),
                             Entry("Kicker,E", "", "", "K-P", 2), Entry("Snap,F", "C", "", "", 255)}};
  // Entry 0 means all teams, and the entry after the last team means free agents only. Position
  // groups are tested here through Roster Info because that report lists everyone, so no player
  // drops out for lack of statistics.
  auto rows = [&](const char* group, int teamEntry = 0, bool freeAgents = false) {
    DatabaseChoices c;
    c.report = "Roster Info";
    c.position = group;
    c.teamEntry = teamEntry;
    c.teamNumbers = {2, 1};  // entry 1 team 2, entry 2 team 1; entry 3 "Free Agents Only"
    c.freeAgents = freeAgents;
    return Names(PlayerDatabaseGrid(list, c));
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(rows("QB"), (V{"Passer,A", "Mixed,B"}));  // "qb" of the agent is no code
  EXPECT_EQ(rows("qb"), rows("QB"));
  EXPECT_EQ(rows("WR"), (V{"Mixed,B"}));
  EXPECT_EQ(rows("Offensive Players"), (V{"Passer,A", "Mixed,B"}));
  EXPECT_EQ(rows("Defensive Players"), (V{"Corner,C"}));
  EXPECT_EQ(rows("KR"), (V{"Corner,C"}));
  EXPECT_EQ(rows("P"), (V{"Kicker,E"}));
  // Under all teams the flag decides about the two free agents: six rows with it and four without.
  EXPECT_EQ(rows("All Players", 0, true).size(), 6u);
  EXPECT_EQ(rows("All Players").size(), 4u);
  // A group name that is not in the list selects like "All Players".
  EXPECT_EQ(rows("Nobody's group").size(), 4u);
  // Entry 3 is one past the two teams, so it lists the free agents even with the flag off.
  EXPECT_EQ(rows("All Players", 3), (V{"Agent,D", "Snap,F"}));
  // With a team chosen the flag adds nobody. Entry 2 leads to team 1 through teamNumbers, so the
  // entry is not itself a team number.
  EXPECT_EQ(rows("All Players", 2, true), (V{"Passer,A", "Corner,C"}));
  EXPECT_EQ(rows("All Players", 1, true), (V{"Mixed,B", "Kicker,E"}));
  EXPECT_EQ(rows("All Players", -1), rows("All Players", 0));
}

// Each group takes the codes of its position and the combined codes that include it, on its
// own side only; the specialists' groups go by their marks.
TEST(DatabaseGridSelection, EachGroupTakesTheCodesOfItsPosition) {
  struct Case {
    const char* off;
    const char* def;
    const char* spe;
    // In the order of DatabasePositionGroups, since the lists are compared in order.
    std::vector<std::string> groups;  // the groups of the list that pass the player, but "All Players"
  };
  // A general code reaches each position it covers: "OL" passes for G, T and C, and "DB" for CB
  // and S. "HB" passes for TE as well as RB. Blanks after a code are ignored, but one before it
  // hides the position, and the player then passes only as an offensive player. "ALL" on the
  // special side passes no group.
  const std::vector<Case> cases = {
      {"OL", "", "", {"Offensive Players", "Offensive Linemen", "G", "T", "C"}},
      {"HB", "", "", {"Offensive Players", "RB", "TE"}},
      {"QB-WR", "", "", {"Offensive Players", "Skill Players", "QB", "WR"}},
      {"C-T   ", "", "", {"Offensive Players", "Offensive Linemen", "T", "C"}},
      {"", "DE-LB", "", {"Defensive Players", "Defensive Linemen", "Linebackers", "DE", "OLB"}},
      {"", "LB-S", "", {"Defensive Players", "Linebackers", "Defensive Backs", "S"}},
      {"", "DB", "", {"Defensive Players", "Defensive Backs", "CB", "S"}},
      {"", "", "RET", {"KR", "PR"}},
      {"", "", "K-P", {"K", "P"}},
      {" QB", "", "", {"Offensive Players"}},  // a code with a blank before it is none
      {"", "", "ALL", {}},
  };
  for (const Case& c : cases) {
    const PlayerRecord p = Entry("A", c.off, c.def, c.spe).Player;
    std::vector<std::string> passed;
    for (const char* group : DatabasePositionGroups()) {
      // Skipped because it would stand in every expected list.
      if (std::string(group) == "All Players") continue;
      if (PassesPositionGroup(p, DatabasePositionGroupNamed(group))) passed.emplace_back(group);
    }
    EXPECT_EQ(passed, c.groups) << "'" << c.off << "' '" << c.def << "' '" << c.spe << "'";
  }
  PlayerRecord snapper;
  // No position codes at all, so the group can pass him only by his mark. The group's name is
  // found without regard to case.
  snapper.LongSnapSpecialist = 1;
  EXPECT_TRUE(PassesPositionGroup(snapper, DatabasePositionGroupNamed("long snappers")));
  EXPECT_FALSE(PassesPositionGroup(snapper, DatabasePositionGroupNamed("Holders")));
  EXPECT_FALSE(PassesPositionGroup(snapper, DatabasePositionGroupNamed("Gunners")));
}

TEST(DatabaseGridSelection, OptionalColumns) {
  DatabaseEntry e = Entry("Runner,A", "RB");
  e.Player.Age = 27;
  e.Player.Salary = 1250;
  e.RealLifeLine.RushAttempts = 10;
  e.RealLifeLine.Fumbles = 3;
  DatabaseEntry cheap = Entry("Runner,B", "RB");
  cheap.RealLifeLine.RushAttempts = 5;
  DatabaseChoices c;
  c.report = "Rushing";
  // The four options add columns in fixed places: Pos and Age before the report's own, Fmb and
  // Value after them.
  c.positions = c.age = c.fumbles = c.value = true;
  const DatabaseGrid g = PlayerDatabaseGrid(PlayerDatabase{{e, cheap}}, c);
  EXPECT_EQ(Titles(g), (std::vector<std::string>{"", "Rushing", "", "Pos", "Age", " Att", "Yds", " Ave", "Long", "  TD",
                                                 " Fmb", "         Value"}));
  EXPECT_EQ(g.rows[1][3], "RB");
  EXPECT_EQ(g.rows[1][4], "27");
  EXPECT_EQ(g.rows[1][10], "3");
  // Salaries are held in thousands, and the cell adds ",000" to them: 1250 becomes 1,250,000.
  EXPECT_EQ(g.rows[1][11], "1,250,000");
  EXPECT_EQ(g.rows[2][11], ",000");
  // Number, name and team take 500, 1500 and 500 twips, Pos and Age 400 each, the statistics 500
  // each and the value 1000.
  EXPECT_EQ(PlayerDatabaseColumnTwips(g, c), (std::vector<int>{500, 1500, 500, 400, 400, 500, 500, 500, 500, 500, 500, 1000}));

  // The positions and fumbles options are still on but add nothing to this report. That leaves 3
  // leading columns, the age, 13 of its own and the value, 18 in all.
  c.report = "Roster Info";
  const DatabaseGrid roster = PlayerDatabaseGrid(PlayerDatabase{{e}}, c);
  EXPECT_EQ(Titles(roster)[3], "Age");  // no "Pos" and no " Fmb"
  EXPECT_EQ(Titles(roster).size(), 3u + 1 + 13 + 1);
  const DatabaseGrid empty = PlayerDatabaseGrid(PlayerDatabase{}, c);
  EXPECT_EQ(empty.RowCount(), 1);
  // Without any player rows, column 3 is 500 wide and not the narrower 400 that the filled Rushing
  // grid gives its first optional column.
  EXPECT_EQ(PlayerDatabaseColumnTwips(empty, c)[3], 500);
}

TEST(DatabaseGridSelection, LeagueLineAndTheCurrentGame) {
  DatabaseEntry e = Entry("Runner,A", "RB");
  // Only the league season line has carries. The real-life line is empty, so Rushing leaves the
  // player out until the season's statistics are chosen.
  e.LeagueSeasonLine.RushAttempts = 4;
  DatabaseChoices c;
  c.report = "Rushing";
  c.statKind = StatKind::RealLife;
  EXPECT_EQ(PlayerDatabaseGrid(PlayerDatabase{{e}}, c).RowCount(), 1);
  c.statKind = StatKind::Game;  // read as the real-life line
  EXPECT_EQ(PlayerDatabaseGrid(PlayerDatabase{{e}}, c).RowCount(), 1);
  c.statKind = StatKind::Season;
  EXPECT_EQ(PlayerDatabaseGrid(PlayerDatabase{{e}}, c).Cell(1, 3), "4");
}

// ---- Sorting and the listing ------------------------------------------------------------

TEST(DatabaseGridSort, AscendingFirstThenEachWayInTurn) {
  PlayerDatabase list;
  // Chosen to tell a sort by number from one by text, which would put "120" before "30" and "7".
  for (int yards : {30, -5, 120, 7}) {
    DatabaseEntry e = Entry("Runner," + std::to_string(yards), "RB");
    e.RealLifeLine.RushAttempts = 1;
    e.RealLifeLine.RushYards = yards;
    list.Entries.push_back(e);
  }
  DatabaseChoices c;
  c.report = "Rushing";
  DatabaseGrid g = PlayerDatabaseGrid(list, c);
  // The sort's memory, kept by the caller and updated at each call. A last column of -1 means that
  // nothing has been sorted yet.
  int lastColumn = -1, lastOrder = 0;
  // Holds the grid by reference, so each call reads the rows in their present order.
  auto yards = [&g] {
    std::vector<std::string> v;
    for (int r = 1; r < g.RowCount(); ++r) v.push_back(g.Cell(r, 4));
    return v;
  };
  using V = std::vector<std::string>;
  SortPlayerDatabaseGrid(g, 4, lastColumn, lastOrder);
  EXPECT_EQ(yards(), (V{"-5", "7", "30", "120"}));
  SortPlayerDatabaseGrid(g, 4, lastColumn, lastOrder);
  EXPECT_EQ(yards(), (V{"120", "30", "7", "-5"}));
  SortPlayerDatabaseGrid(g, 4, lastColumn, lastOrder);
  EXPECT_EQ(yards(), (V{"-5", "7", "30", "120"}));
  // Column 0 is numbered anew after a sort: it gives the place in the list and does not travel
  // with the player.
  for (int r = 1; r < g.RowCount(); ++r) EXPECT_EQ(g.Cell(r, 0), std::to_string(r));
  // A fourth sort of the yards would have run downwards, so an ascending result shows that a new
  // column starts afresh. "Runner,-5" comes first because the minus sign precedes the digits.
  SortPlayerDatabaseGrid(g, 1, lastColumn, lastOrder);  // another column: ascending
  EXPECT_EQ(TrimRight(g.Cell(1, 1)), "Runner,-5");
}

TEST(DatabaseListing, HeadingRowsAndLimits) {
  DatabaseChoices c;
  c.report = "Defensive Statistics";
  const DatabaseGrid empty = PlayerDatabaseGrid(PlayerDatabase{}, c);
  // -1 sets no limit on the rows, and the last argument says whether the value column is printed.
  // An empty grid still gives its heading.
  const auto heading = PlayerDatabaseListingLines(empty, -1, false);
  ASSERT_EQ(heading.size(), 1u);
  // The name column has room for 17 characters and keeps the start of a longer text, so "Defensive
  // Statistics" loses its last three.
  EXPECT_EQ(heading[0], "    Defensive Statist       Tkl Sack  Yds  Stf  Yds Defl  Hry   FF Frec");

  PlayerDatabase list;
  for (int i = 1; i <= 30; ++i) {
    // Every second player is a free agent, so the flag set below is needed for all 30 to be
    // listed.
    DatabaseEntry e = Entry("Runner,Number" + std::to_string(i), "RB", "", "", i % 2 == 0 ? 255 : 1);
    e.RealLifeLine.RushAttempts = 1;
    e.RealLifeLine.RushYards = i * 10;
    e.Player.Salary = 1250;
    list.Entries.push_back(e);
  }
  c.report = "Rushing";
  c.freeAgents = true;
  c.value = true;
  DatabaseGrid g = PlayerDatabaseGrid(list, c);
  // A limit above the number of players does no harm: 30 rows and the heading.
  EXPECT_EQ(PlayerDatabaseListingLines(g, 100, true).size(), 31u);
  const auto all = PlayerDatabaseListingLines(g, -1, true);
  EXPECT_EQ(all[0], "    Rushing                 Att  Yds  Ave Long   TD       Value");
  // Three places for the number, a blank, the name, the team up to place 25, then five places for
  // each statistic and twelve for the value.
  EXPECT_EQ(all[1], "  1 Runner,Number1     RIV    1   10 10.0    0    0   1,250,000");
  EXPECT_EQ(all[2].substr(0, 26), "  2 Runner,Number2       *");

  int lastColumn = -1, lastOrder = 0;
  // Sorted twice on the same heading to get the yards from high to low, as the first sort is
  // ascending.
  SortPlayerDatabaseGrid(g, 4, lastColumn, lastOrder);
  SortPlayerDatabaseGrid(g, 4, lastColumn, lastOrder);
  // Print choice 1 stands for ten rows, and the heading comes on top of the limit.
  const auto top = PlayerDatabaseListingLines(g, DatabasePrintMaxRows(1), true);
  ASSERT_EQ(top.size(), 11u);
  for (int r = 1; r <= 10; ++r) {
    EXPECT_EQ(top[r].substr(0, 3), (r < 10 ? "  " : " ") + std::to_string(r));
    // The yards fill places 31 to 35. They run from 300 in row 1 to 210 in row 10, three digits
    // throughout, so two blanks always stand before them.
    EXPECT_EQ(top[r].substr(31, 5), "  " + std::to_string(310 - 10 * r)) << top[r];
  }
}

TEST(DatabaseListing, LongCellsKeepTheirEnd) {
  DatabaseEntry e = Entry("Snapper,Long", "C");
  e.Player.LongSnapSpecialist = 1;
  e.Player.HoldSpecialist = 1;
  DatabaseChoices c;
  c.report = "Roster Info";
  const auto lines = PlayerDatabaseListingLines(PlayerDatabaseGrid(PlayerDatabase{{e}}, c), -1, false);
  ASSERT_EQ(lines.size(), 2u);
  // "Off", "Def", "Spe", then the marks " LS HLD" keep their last five characters.
  EXPECT_EQ(lines[1].substr(26, 20), "    C          S HLD");
}

TEST(DatabaseTeamListOrder, ByCharacterCode) {
  auto owned = std::make_unique<League>();
  League& league = *owned;
  // The index is the team's number. The cities stand out of order so that the list has to sort
  // them, and slots left without a city do not appear in it.
  league.league.TeamCities[3] = "lakeport";
  league.league.TeamCities[1] = "Rivertown";
  league.league.TeamCities[7] = "River";
  league.league.TeamCities[9] = "Ashford   ";
  const DatabaseTeamList list = BuildDatabaseTeamList(league);
  // Trailing blanks are cut. "River" comes before "Rivertown" as its beginning, and "lakeport"
  // comes last because small letters have higher codes than capitals.
  EXPECT_EQ(list.names, (std::vector<std::string>{"All Teams", "Ashford", "River", "Rivertown", "lakeport",
                                                  "Free Agents Only"}));
  // Runs beside the names without the first and last fixed entries, so names[i] belongs to
  // numbers[i - 1]: "River" is names[2] and its team numbers[1], 7.
  EXPECT_EQ(list.numbers, (std::vector<int>{9, 7, 1, 3}));
}
