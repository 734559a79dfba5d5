// A new season for the same league: a played season of the sample league is reset (season
// lines, splits, standings and team counters zero, real-life lines kept, the finished
// season's files gone, every game unplayed, erased games dropped), and the next season
// plays to its end. A reset of a league that never played needs no file to exist.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/data/text.hpp"
#include "core/game/engine_routines.hpp"
#include "core/league/stats_reset.hpp"
#include "core/season/unattended_play.hpp"
#include "support/sample_league.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

// Plays every unplayed game of the schedule with the engine's own plays; returns the
// number of games played.
int PlaySeason(ProgramState& s) {
  EngineRoutines routines;
  s.playRoutines = &routines;
  s.setup.ComputerGameSpeed = GameSpeed::Instant;
  AutoplayChain chain(s);
  chain.Activate();
  chain.SelectAll();
  int games = 0;
  const AutoplayStep last = RunAutoplayChain(chain, s, [&](const AutoplayStep& step) {
    if (step.outcome == AutoplayOutcome::GamePlayed) ++games;
  });
  EXPECT_EQ(last.outcome, AutoplayOutcome::AllPlayed);
  s.playRoutines = nullptr;
  return games;
}

struct RosterSnapshot {
  std::map<int, std::vector<PlayerEntry>> rosters;
};

RosterSnapshot Rosters(const fs::path& league, const std::vector<int>& teams) {
  RosterSnapshot snap;
  for (int n : teams) snap.rosters[n] = test::ReadRoster(league, n);
  return snap;
}

TEST(StatsReset, APlayedSeasonStartsAgainAndTheNextSeasonPlaysThrough) {
  test::SampleLeague league(4, 5);
  ProgramState& s = *league.state;
  s.leagueRng.Seed(11);
  s.leagueRng.SetFixedSeed(true);
  const fs::path folder = s.setup.LeagueFolder;
  const std::vector<int> teams = NamedTeams(s);
  ASSERT_EQ(teams.size(), 4u);
  ASSERT_EQ(PlaySeason(s), 12);

  // What a played season leaves behind, plus the files of a bracket, ticker and legacy
  // splits, a halted game and a stray box file too small to be a game's.
  ASSERT_GT(FileLength(s.LeagueFile("SCORES")), 0u);
  ASSERT_GT(FileLength(s.LeagueFile("BOX12.BOX")), 10u);
  for (const char* name : {"PLAYOFFS", "TICKER", "STAT2000", "Leaders", "BIGGAME"}) WriteWholeFile(folder / name, "x");
  WriteWholeFile(folder / "BOX13.BOX", "tiny");
  WriteWholeFile(folder / "A @ B.HAL", "halted");
  const Bytes records = ReadWholeFile(s.LeagueFile("RECORDS"));
  // A game of a team number no longer in the directory reads back as erased.
  LoadSchedule(s);
  ScheduleGameRecord stray = s.league.Schedule[1];
  stray.VisitorTeam = 150;
  stray.Status = ScheduleStatus::Unplayed;
  Bytes sked = ReadWholeFile(s.LeagueFile("SKED"));
  const Bytes strayRecord = EncodeRecord(stray, kScheduleRecordLength);
  sked.insert(sked.end(), strayRecord.begin(), strayRecord.end());
  WriteWholeFile(s.LeagueFile("SKED"), sked);
  LoadSchedule(s);
  ASSERT_EQ(s.league.Schedule.size(), 13);
  ASSERT_EQ(s.league.Schedule[13].Status, ScheduleStatus::Erased);

  const RosterSnapshot before = Rosters(folder, teams);
  int seasonLines = 0;
  for (const auto& [n, roster] : before.rosters)
    for (const PlayerEntry& e : roster) seasonLines += e.SeasonLine.Games > 0;
  ASSERT_GT(seasonLines, 100);

  SilentProgress progress;
  const ToolReport report = ResetStats(s, progress);
  EXPECT_TRUE(report.ok()) << report.failures.front();

  // Players: season lines and splits zero, everything else as it was.
  const RosterSnapshot after = Rosters(folder, teams);
  for (int n : teams) {
    const auto& was = before.rosters.at(n);
    const auto& now = after.rosters.at(n);
    ASSERT_EQ(was.size(), now.size()) << "team " << n;
    for (std::size_t i = 0; i < now.size(); ++i) {
      EXPECT_EQ(now[i].SeasonLine, StatLineRecord{}) << n << "/" << i;
      EXPECT_EQ(now[i].PassSplits, PassSplitsRecord{});
      EXPECT_EQ(now[i].RushReceiveSplits, RushReceiveSplitsRecord{});
      EXPECT_EQ(now[i].RealLine, was[i].RealLine);
      EXPECT_EQ(now[i].Player, was[i].Player);
      EXPECT_EQ(now[i].DepthRanks, was[i].DepthRanks);
    }
  }
  // Teams: standings and season totals zero, identity kept; counters of both scopes zero.
  for (int n : teams) {
    const TeamRecord t = RecordFile(s.LeagueFile("TEAMS"), kTeamsRecordLength).read<TeamRecord>(n);
    EXPECT_EQ(t.Wins + t.Losses + t.Ties, 0);
    EXPECT_EQ(t.PointsFor, 0);
    EXPECT_EQ(t.OppPuntYards, 0);
    EXPECT_EQ(t.RushYards, 0);
    EXPECT_EQ(TrimRight(t.City), TrimRight(s.league.TeamCities[n]));
    EXPECT_EQ(t.BaseYear, 2004);
    const TeamMiscRecord m = RecordFile(s.LeagueFile("TEAMMISC"), kTeamMiscRecordLength).read<TeamMiscRecord>(n);
    EXPECT_EQ(m.RunPlays[StatKind::Season], 0);
    EXPECT_EQ(m.PassPlays[StatKind::Season], 0);
    EXPECT_EQ(m.PointsByPeriod(1, StatKind::Season), 0);
    EXPECT_EQ(m.PossessionSeconds[StatKind::Season], 0);
    EXPECT_EQ(m.HomeWins + m.HomeLosses + m.DivisionWins + m.DivisionLosses + m.ConferenceWins, 0);
    EXPECT_EQ(m.LogoFile, "Tolvane.jpg");
  }
  // Files of the finished season gone; the record book, halted games and the stray box stay.
  for (const char* name : {"SCORES", "PLAYOFFS", "TICKER", "STAT2000", "Leaders", "BIGGAME", "BOX1.BOX", "BOX12.BOX"})
    EXPECT_FALSE(fs::exists(s.LeagueFile(name))) << name;
  EXPECT_TRUE(fs::exists(folder / "BOX13.BOX"));
  EXPECT_TRUE(fs::exists(folder / "A @ B.HAL"));
  EXPECT_EQ(ReadWholeFile(s.LeagueFile("RECORDS")), records);
  // The schedule: every game unplayed and blank, the erased one dropped.
  LoadSchedule(s);
  ASSERT_EQ(s.league.Schedule.size(), 12);
  for (const ScheduleGameRecord& g : s.league.Schedule) {
    EXPECT_EQ(g.Status, ScheduleStatus::Unplayed);
    EXPECT_EQ(g.Score, "");
    EXPECT_EQ(g.RushingLeaderLine, "");
    EXPECT_EQ(g.StarLine, "");
  }

  // The second season plays to its end.
  EXPECT_EQ(PlaySeason(s), 12);
  for (int n : teams) {
    const TeamRecord t = RecordFile(s.LeagueFile("TEAMS"), kTeamsRecordLength).read<TeamRecord>(n);
    EXPECT_EQ(t.Wins + t.Losses + t.Ties, 6) << "team " << n;
  }
}

TEST(StatsReset, ALeagueThatNeverPlayedNeedsNoFileToExist) {
  test::SampleLeague league(2, 1);
  ProgramState& s = *league.state;
  SilentProgress progress;
  const ToolReport report = ResetStats(s, progress);
  EXPECT_TRUE(report.ok());
  for (const char* name : {"SCORES", "PLAYOFFS", "TICKER", "STAT2000", "Leaders", "BIGGAME", "BOX1.BOX"})
    EXPECT_FALSE(fs::exists(s.LeagueFile(name))) << name;
  EXPECT_TRUE(s.silentMessages.shown.empty());
}

TEST(StatsReset, AFolderThatCannotBeOpenedChangesNothing) {
  test::TempFolder dir;
  ProgramState s;
  s.setup.ProgramFolder = dir.path();
  s.setup.LeagueFolder = dir.path() / "gone";
  s.league.TeamCities[1] = "Somewhere";
  SilentProgress progress;
  EXPECT_THROW(ResetStats(s, progress), FileError);
  EXPECT_FALSE(fs::exists(dir.path() / "gone"));
}

// The reset is one unit: a file that cannot be written (a folder where a team's roster
// should be) is reported, naming it, and nothing of the reset is saved: the league is as it
// was, never reset in some files and not in others.
TEST(StatsReset, AFileThatCannotBeWrittenIsReportedAndTheLeagueStaysAsItWas) {
  test::SampleLeague league(2, 1);
  ProgramState& s = *league.state;
  s.league.TeamCities[7] = "Ghost Town";
  // A folder where the roster file should be cannot be written as one.
  fs::create_directories(s.setup.LeagueFolder / "FB3.7");
  WriteWholeFile(s.LeagueFile("SCORES"), std::string(160, 'S'));
  WriteWholeFile(s.LeagueFile("BOX1.BOX"), std::string(100, 'B'));
  std::map<std::string, Bytes> before;
  for (const auto& e : fs::directory_iterator(s.setup.LeagueFolder))
    if (e.is_regular_file()) before[e.path().filename().string()] = ReadWholeFile(e.path());
  SilentProgress progress;
  const ToolReport report = ResetStats(s, progress);
  ASSERT_FALSE(report.ok());
  EXPECT_NE(report.failures.back().find((s.setup.LeagueFolder / "FB3.7").string()), std::string::npos)
      << ::testing::PrintToString(report.failures);
  std::map<std::string, Bytes> after;
  for (const auto& e : fs::directory_iterator(s.setup.LeagueFolder))
    if (e.is_regular_file()) after[e.path().filename().string()] = ReadWholeFile(e.path());
  EXPECT_EQ(after, before);
  LoadSchedule(s);
  EXPECT_GT(s.league.Schedule.size(), 0);
}

}  // namespace
}  // namespace tolvane
