// The league tools over every named team: weeks off (the career rollover's "99" heals
// every injury, 1955 defenders get their floor ratings), real usage, active flags,
// auto-fill and default coaches (teams under 30 players left alone), depth charts,
// salaries (free agents at their own season's level), the record-book reset, releasing
// every player and erasing every team, and the halted games the statistics command
// deletes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/gamescreen/team_analyses.hpp"
#include "core/league/league_tools.hpp"
#include "core/season/season_projection.hpp"
#include "core/season/starter_list.hpp"
#include "core/season/statistics_check.hpp"
#include "support/sample_league.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

// Two sample teams (1 and 2, 45 players or more) and a small hand-made team 3 of 25.
struct ToolsTest : ::testing::Test {
  test::SampleLeague league{2, 4};
  ProgramState& s = *league.state;
  fs::path folder = s.setup.LeagueFolder;
  SilentProgress progress;

  ToolsTest() {
    test::WriteTeam(folder, test::SmallTestTeam(3, "Smallton"));
    test::WriteCity(folder, 3, "Smallton");
    LoadCities(s);
  }
  // Loads a team into slot 1, lets `change` alter it and saves it.
  template <class F>
  void Change(int team, F change) {
    LoadTeam(s, s, 1, team);
    change(s.teamSlots);
    SaveTeam(s, s, 1, team);
  }
  std::vector<PlayerEntry> Roster(int team) { return test::ReadRoster(folder, team); }
  Bytes File(const std::string& name) { return ReadWholeFile(s.LeagueFile(name)); }
  CoachProgramRecord Coach(int team) {
    return RecordFile(s.LeagueFile("COACHES"), kCoachesRecordLength).read<CoachProgramRecord>(team);
  }
};

TEST(WeeksOffValue, TheWeeksBoxAsANumber) {
  const std::pair<const char*, long> cases[] = {{"0", 0},   {"99", 99}, {"300", 255}, {"255", 255}, {"abc", 0},
                                                {"-5", 0},  {"2.5", 2}, {"3.5", 4},   {" 7 weeks", 7}, {"", 0}};
  for (const auto& [text, weeks] : cases) EXPECT_EQ(WeeksOffValue(text), weeks) << text;
}

TEST_F(ToolsTest, WeeksOffRestEveryPlayerAndNinetyNineHealsEveryInjury) {
  // Injuries as the loader keeps them (up to 16 games), after three weeks off and after 99.
  const Byte injuries[] = {0, 1, 3, 5, 16};
  const Byte afterThree[] = {0, 0, 0, 2, 13};
  auto injure = [&](SlotState& ts) {
    for (int i = 0; i < 5; ++i) ts.Players(1, i + 1).InjuryGames = injuries[i];
  };
  Change(1, injure);
  Change(3, injure);
  EXPECT_TRUE(RunStatisticsTasks(s, s, StatisticsTasks{false, false, "3"}, progress).ok());
  for (int team : {1, 3}) {
    const auto roster = Roster(team);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(roster[i].Player.InjuryGames, afterThree[i]) << team << "/" << i;
  }
  Change(1, injure);
  EXPECT_TRUE(RunStatisticsTasks(s, s, StatisticsTasks{false, false, "99"}, progress).ok());
  for (int team : {1, 2, 3})
    for (const PlayerEntry& e : Roster(team)) EXPECT_EQ(e.Player.InjuryGames, 0) << team;
  EXPECT_TRUE(s.switches.RefreshNews);
}

TEST_F(ToolsTest, The1955TeamsGetTheirDefendersFloorRatingsWhateverTheWeeks) {
  test::TestTeam old = test::SmallTestTeam(4, "Oldtown", 1955);
  old.players[11].Player.RunDefense = 1;  // "DE"
  old.players[11].Player.PassRush = 0;
  old.players[15].Player.RunDefense = 0;  // "LB"
  old.players[15].Player.PassDefense = 0;
  old.players[18].Player.PassDefense = 1;  // "CB"
  old.players[0].Player.InjuryGames = 3;   // the quarterback
  test::WriteTeam(folder, old);
  test::WriteCity(folder, 4, "Oldtown");
  LoadCities(s);
  EXPECT_TRUE(WeeksOff(s, 1, progress).ok());
  const auto roster = Roster(4);
  EXPECT_EQ(roster[11].Player.RunDefense, 2);
  EXPECT_EQ(roster[11].Player.PassRush, 1);
  EXPECT_EQ(roster[15].Player.RunDefense, 2);
  EXPECT_EQ(roster[15].Player.PassDefense, 1);
  EXPECT_EQ(roster[18].Player.PassDefense, 3);
  EXPECT_EQ(roster[0].Player.InjuryGames, 2);
  // A team of another season keeps its ratings.
  EXPECT_EQ(Roster(3)[11].Player.RunDefense, 3);
}

TEST_F(ToolsTest, UsageActiveAndDepthChartsForEveryTeam) {
  Change(2, [](SlotState& ts) {
    ts.Players(1, 1).RushingUsage = 1;
    ts.Players(1, 2).PassingUsage = 5;
    ts.Players(1, 3).Status = 99;
    for (int p = 1; p <= ts.PlayerCounts[1]; ++p) ts.DepthRanks(1, p) = DepthRankRecord{};
  });
  RosterTasks tasks;
  tasks.usage = tasks.active = tasks.depthCharts = true;
  EXPECT_TRUE(RunRosterTasks(s, s, tasks, progress).ok());
  int ranked = 0;
  for (int team : {1, 2, 3})
    for (const PlayerEntry& e : Roster(team)) {
      EXPECT_EQ(e.Player.RushingUsage, 3);
      EXPECT_EQ(e.Player.ReceivingUsage, 3);
      EXPECT_EQ(e.Player.PassingUsage, 3);
      EXPECT_EQ(e.Player.Status, 0);
      if (team == 2) ranked += e.DepthRanks.QuarterbackRank == 10;
    }
  EXPECT_EQ(ranked, 1);
}

TEST_F(ToolsTest, AutofillAndCoachesSkipTeamsOfFewerThanThirtyPlayers) {
  // Team 1 loses its line-up places and its coach program; the small team keeps what it has.
  Change(1, [](SlotState& ts) {
    for (int p = 1; p <= kMaxPlayers; ++p)
      for (int f = 1; f <= kLineups; ++f) ts.OffenseLineupSlots(f, 1, p) = ts.DefenseLineupSlots(f, 1, p) = 0;
    ts.Punters[1] = 0;
    ts.CoachPrograms[1] = CoachProgramRecord{};
    ts.CoachPrograms[1].ValidMark = kCoachValidMark;
    ts.CoachPrograms[1].TeamNumber = 1;
  });
  const Bytes smallRoster = File("FB3.3");
  const CoachProgramRecord smallCoach = Coach(3);
  const CoachProgramRecord emptied = Coach(1);

  RosterTasks tasks;
  tasks.autofill = tasks.coaches = true;
  EXPECT_TRUE(RunRosterTasks(s, s, tasks, progress).ok());

  EXPECT_EQ(File("FB3.3"), smallRoster);
  EXPECT_EQ(Coach(3), smallCoach);
  EXPECT_NE(Coach(1), emptied);
  EXPECT_EQ(Coach(1).ValidMark, kCoachValidMark);
  // Every place of every line-up of team 1 is held again, and a punter is named.
  std::vector<int> offense(kLineups * kLineupPlaces, 0), defense(kLineups * kLineupPlaces, 0);
  int punters = 0;
  for (const PlayerEntry& e : Roster(1)) {
    for (int f = 1; f <= kLineups; ++f) {
      if (e.Player.OffenseSlots[f]) ++offense[(f - 1) * kLineupPlaces + e.Player.OffenseSlots[f] - 1];
      if (e.Player.DefenseSlots[f]) ++defense[(f - 1) * kLineupPlaces + e.Player.DefenseSlots[f] - 1];
    }
    punters += e.Player.IsPunter;
  }
  for (int i = 0; i < kLineups * kLineupPlaces; ++i) {
    EXPECT_EQ(offense[i], 1) << "offence place " << i;
    EXPECT_EQ(defense[i], 1) << "defence place " << i;
  }
  EXPECT_EQ(punters, 1);
}

TEST_F(ToolsTest, SalariesForRosterAndForFreeAgentsAtTheirOwnSeasonsLevel) {
  Change(1, [](SlotState& ts) { ts.Players(1, 1).Salary = 1; });
  // Two free agents: one of 1960 without a salary, one who has a salary.
  test::TestTeam pool = test::MakeTestTeam(9, "Pool", 1960);
  pool.AddPlayer("Free,Fred", "QB");
  pool.AddPlayer("Paid,Pete", "RB");
  Bytes agents;
  for (PlayerEntry e : pool.players) {
    e.Player.TeamNumber = 255;
    e.Player.Salary = e.Player.FullName == "Paid,Pete" ? 777 : 0;
    AppendEntry(agents, e);
  }
  WriteWholeFile(folder / "AGENTS", agents);

  EXPECT_TRUE(ResetSalary(s, progress).ok());
  EXPECT_GT(Roster(1)[0].Player.Salary, 1);
  const Bytes after = File("AGENTS");
  ASSERT_EQ(after.size(), agents.size());
  const PlayerEntry fred = EntryAt(after, 1);
  // His salary is at the level of 1960, not that of the 2004 team loaded last.
  EXPECT_EQ(fred.Player.Salary, DefaultSalary(pool.players[0].Player, pool.players[0].RealLine, 1960));
  EXPECT_LT(fred.Player.Salary, DefaultSalary(pool.players[0].Player, pool.players[0].RealLine, 2004));
  EXPECT_EQ(EntryAt(after, 2).Player.Salary, 777);
  // Only the player records were written.
  EXPECT_EQ(fred.RealLine, pool.players[0].RealLine);
}

TEST_F(ToolsTest, SalariesWithoutFreeAgentsSaySo) {
  EXPECT_TRUE(ResetSalary(s, progress).ok());
  ASSERT_EQ(s.silentMessages.shown.size(), 1u);
  EXPECT_EQ(s.silentMessages.shown[0].text, "There are no free agents!");
  EXPECT_EQ(s.silentMessages.shown[0].title, "No Free Agents!");
}

TEST_F(ToolsTest, ReleasingMovesEveryPlayerToTheFreeAgentsThenErasingKeepsThem) {
  std::vector<PlayerEntry> all;
  for (int team : {1, 2, 3})
    for (const PlayerEntry& e : Roster(team)) all.push_back(e);
  const Bytes teamsFile = File("TEAMS");
  const CoachProgramRecord coach1 = Coach(1);
  WriteWholeFile(folder / "DRAFT.TXT", "order");

  DraftTasks release;
  release.releasePlayers = true;
  EXPECT_TRUE(RunDraftTasks(s, s, release, progress).ok());

  // Every player, in team order, now a free agent with real-life usage and no places.
  const Bytes agents = File("AGENTS");
  ASSERT_EQ(agents.size(), all.size() * kEntryBytes);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const PlayerEntry e = EntryAt(agents, static_cast<int>(i + 1));
    EXPECT_EQ(e.Player.FullName, all[i].Player.FullName);
    EXPECT_EQ(e.Player.TeamNumber, 255);
    EXPECT_EQ(e.Player.RushingUsage, 3);
    EXPECT_EQ(e.Player.OffenseSlots, (Arr<Byte, 1, 7>{}));
    EXPECT_EQ(e.Player.DefenseSlots, (Arr<Byte, 1, 7>{}));
    EXPECT_EQ(e.Player.IsPunter + e.Player.IsFieldGoalKicker + e.Player.IsPuntReturner + e.Player.KickReturnerSlot, 0);
    EXPECT_EQ(e.RealLine, all[i].RealLine);
  }
  // The teams stay, named, with their coach programs and empty rosters.
  for (int team : {1, 2, 3}) EXPECT_EQ(FileLength(s.LeagueFile("FB3." + std::to_string(team))), 0u);
  EXPECT_EQ(NamedTeams(s), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Coach(1), coach1);
  EXPECT_EQ(File("TEAMS").size(), teamsFile.size());
  EXPECT_FALSE(fs::exists(s.LeagueFile("DRAFT.TXT")));
  EXPECT_EQ(s.teamSlots.PlayerCounts[1], 0);

  DraftTasks erase;
  erase.eraseTeams = true;
  EXPECT_TRUE(RunDraftTasks(s, s, erase, progress).ok());
  EXPECT_EQ(File("AGENTS"), agents);
  EXPECT_TRUE(NamedTeams(s).empty());
  LoadCities(s);
  EXPECT_TRUE(NamedTeams(s).empty());
  for (const char* name : {"FB3.1", "FB3.3", "TEAMS", "COACHES", "TEAMMISC", "SKED"})
    EXPECT_FALSE(fs::exists(s.LeagueFile(name))) << name;
  EXPECT_TRUE(fs::exists(s.LeagueFile("RULES")));
}

TEST_F(ToolsTest, RecordsResetAndHaltedGamesGoWithTheStatisticsCommand) {
  LoadRecords(s);
  s.league.LeagueRecords[5] = LeagueRecordEntry{212, "Runner", "ABC", "09-12-2004"};
  s.league.LeagueRecords[150] = LeagueRecordEntry{99, "Kicker", "XYZ", "10-01-2004"};
  SaveRecords(s);
  for (const char* name : {"ABC @ XYZ.HAL", "Previous Play.hal", "Quarter 4.HAL", "keep.txt"})
    WriteWholeFile(folder / name, "x");

  StatisticsTasks tasks;
  tasks.resetRecords = true;
  EXPECT_TRUE(RunStatisticsTasks(s, s, tasks, progress).ok());
  LoadRecords(s);
  for (const LeagueRecordEntry& e : s.league.LeagueRecords) EXPECT_EQ(e, LeagueRecordEntry{});
  EXPECT_FALSE(fs::exists(folder / "ABC @ XYZ.HAL"));
  EXPECT_FALSE(fs::exists(folder / "Previous Play.hal"));
  EXPECT_FALSE(fs::exists(folder / "Quarter 4.HAL"));
  EXPECT_TRUE(fs::exists(folder / "keep.txt"));

  // Nothing checked: the halted games still go.
  WriteWholeFile(folder / "ABC @ XYZ.HAL", "x");
  EXPECT_TRUE(RunStatisticsTasks(s, s, StatisticsTasks{}, progress).ok());
  EXPECT_FALSE(fs::exists(folder / "ABC @ XYZ.HAL"));
}

// Two teams of the older layout converted by one tool: the second keeps no split lines of
// the first, and both are written in the current layout.
TEST_F(ToolsTest, TeamsConvertedOneAfterAnotherKeepTheirOwnSplitLines) {
  for (int n : {4, 5}) {
    test::TestTeam team = test::SmallTestTeam(n, n == 4 ? "Oldfield" : "Oldham", 1998);
    team.team.FormatVersion = 0;
    team.team.Wins = 1;
    test::WriteOlderTeam(folder, team);
    test::WriteCity(folder, n, team.team.City);
  }
  CombinedSplitsRecord splits;
  splits.TeamSlot = 1;
  splits.PlayerIndex = 3;
  splits.RushAttempts[1] = 40;
  RecordFile(folder / "STAT2000", kCombinedSplitsRecordLength).write(3 * kLegacySplitsPerTeam + 1, splits);
  LoadCities(s);

  EXPECT_TRUE(ResetUsage(s, progress).ok());
  EXPECT_EQ(Roster(4)[2].RushReceiveSplits.RushAttempts[1], 40);
  EXPECT_EQ(Roster(5)[2].RushReceiveSplits.RushAttempts[1], 0);
  EXPECT_EQ(FileLength(s.LeagueFile("FB3.5")), 25 * kEntryBytes);
}

TEST_F(ToolsTest, TheQuestionsNameTheLeagueFolder) {
  const std::string f = folder.string();
  EXPECT_EQ(StatisticsTasksQuestion(s), "Reset " + f + " league file?");
  EXPECT_EQ(RosterTasksQuestion(s), "Reset " + f + " roster files?");
  EXPECT_EQ(DraftTasksQuestion(s), "Reset " + f + " league files for drafting?");
}

// Progress is told once per team, for each job.
TEST_F(ToolsTest, LongJobsReportProgressTeamByTeam) {
  struct Counting : ToolProgress {
    void Step(std::string_view task, int done, int total) override { steps.push_back({std::string(task), done, total}); }
    struct Seen {
      std::string task;
      int done, total;
      bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> steps;
  } counting;
  ResetUsage(s, counting);
  EXPECT_EQ(counting.steps, (std::vector<Counting::Seen>{{"Real usage", 1, 3}, {"Real usage", 2, 3}, {"Real usage", 3, 3}}));
}

TEST_F(ToolsTest, TheRosterToolsLeaveTheTeamsInTheGameSlotsAlone) {
  // Team 2 sits in slot 1 with a change not saved; every roster tool walks all teams and
  // must neither replace it nor write the change.
  LoadTeam(s, s, 1, 2);
  s.teamSlots.SlotTeamNumbers[1] = 2;
  s.teamSlots.Players(1, 1).RushingUsage = 7;
  const int players = s.teamSlots.PlayerCounts[1];
  struct Case {
    const char* name;
    RosterTasks tasks;
  };
  for (const Case& c : {Case{"salaries", {.salaries = true}}, Case{"active", {.active = true}},
                        Case{"usage", {.usage = true}}, Case{"autofill", {.autofill = true}},
                        Case{"coaches", {.coaches = true}}, Case{"depth charts", {.depthCharts = true}}}) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(RunRosterTasks(s, s, c.tasks, progress).ok());
    EXPECT_EQ(s.teamSlots.SlotTeamNumbers[1], 2);
    EXPECT_EQ(s.teamSlots.PlayerCounts[1], players);
    EXPECT_EQ(s.teamSlots.Players(1, 1).RushingUsage, 7);
    EXPECT_NE(Roster(2).front().Player.RushingUsage, 7);
  }
  const ToolReport weeks = WeeksOff(s, 1, progress);
  EXPECT_TRUE(weeks.ok());
  EXPECT_EQ(s.teamSlots.Players(1, 1).RushingUsage, 7);
  // The statistics command resets every team through a game of its own as well.
  StatisticsTasks reset;
  reset.resetStats = true;
  EXPECT_TRUE(RunStatisticsTasks(s, s, reset, progress).ok());
  EXPECT_EQ(s.teamSlots.SlotTeamNumbers[1], 2);
  EXPECT_EQ(s.teamSlots.PlayerCounts[1], players);
  EXPECT_EQ(s.teamSlots.Players(1, 1).RushingUsage, 7);
  EXPECT_NE(Roster(2).front().Player.RushingUsage, 7);
}

// The reports and the projection load the teams with a copy of the league into a game of
// their own: the team in the program's slot stays, unsaved, and the league's season length
// (which loading a team raises to 10) stays as it was.
TEST_F(ToolsTest, TheReportsAndTheProjectionLeaveTheGameSlotsAndTheLeagueAlone) {
  LoadTeam(s, s, 1, 2);
  s.teamSlots.Players(1, 1).RushingUsage = 7;
  const int players = s.teamSlots.PlayerCounts[1];
  s.rules.LeagueSeasonGames = 5;
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"starter lists", [&] { EXPECT_EQ(StarterLists(s).size(), 3u); }},
      {"team analyses", [&] { EXPECT_EQ(GatherTeamAnalyses(s, {1, 2, 3}).size(), 3u); }},
      {"statistics check", [&] { EXPECT_FALSE(StatisticsCheckReport(s).empty()); }},
      {"projection", [&] { EXPECT_EQ(ProjectSeason(s).teams, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.run();
    EXPECT_EQ(s.teamSlots.PlayerCounts[1], players);
    EXPECT_EQ(s.teamSlots.Players(1, 1).RushingUsage, 7);
    EXPECT_EQ(s.rules.LeagueSeasonGames, 5);
  }
  EXPECT_NE(Roster(2).front().Player.RushingUsage, 7);
}

}  // namespace
}  // namespace tolvane
