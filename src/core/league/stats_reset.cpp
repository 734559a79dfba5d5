#include "core/league/stats_reset.hpp"

#include <cstring>

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/season_files.hpp"
#include "core/data/team_load.hpp"
#include "core/results/box_file.hpp"

namespace tolvane {

namespace {

constexpr const char* kTask = "Reset statistics";

void ZeroSeasonCounters(TeamMiscRecord& m) {
  for (StatKind scope : {StatKind::Season, StatKind::Game}) {
    ZeroTeamCounters(m, scope);
    m.SpareCounter[scope] = 0;
  }
  for (Byte* b : {&m.HomeWins, &m.HomeLosses, &m.HomeTies, &m.DivisionWins, &m.DivisionLosses, &m.DivisionTies,
                  &m.ConferenceWins, &m.ConferenceLosses, &m.ConferenceTies, &m.InternetWins, &m.InternetLosses,
                  &m.InternetTies})
    *b = 0;
}

// The standings and every season statistic of a team record, zeroed in its stored bytes:
// the fields from the wins to the opponents' punt yards follow one another in the
// record, and the spare integer stands apart.
void ZeroSeasonTotals(Bytes& record) {
  const auto first = FieldPlace<TeamRecord>("Wins");
  const auto last = FieldPlace<TeamRecord>("OppPuntYards");
  const auto spare = FieldPlace<TeamRecord>("SpareInteger");
  std::memset(record.data() + first.first, 0, last.first + last.second - first.first);
  std::memset(record.data() + spare.first, 0, spare.second);
}

}  // namespace

ToolReport ResetStats(League& state, ToolProgress& progress) {
  ToolReport report;
  std::error_code ec;
  if (!fs::is_directory(state.setup.LeagueFolder, ec))
    throw FileError("Cannot open the league folder " + state.setup.LeagueFolder.string());
  // Every change below, the deletions too, reaches the disk in one commit: a run cut short
  // leaves the league reset or as it was, never its team lines reset and its games not.
  FileTransaction resetting;

  // 1.
  RemoveLeagueFile(state, "PLAYOFFS", report);

  // 2. The players' league-season lines and splits; the real-life lines stay.
  ForEachNamedTeam(state, kTask, progress, report, [](League&, Game& s, int) {
    SlotState& ts = s.teamSlots;
    for (int p = 1; p <= ts.PlayerCounts[1]; ++p) {
      ts.PlayerStats(StatKind::Season, 1, p) = StatLineRecord{};
      ts.PassSplits(StatKind::Season, 1, p) = PassSplitsRecord{};
      ts.RushReceiveSplits(StatKind::Season, 1, p) = RushReceiveSplitsRecord{};
    }
    return true;
  });
  const std::vector<int> teams = NamedTeams(state);

  // 3. Team counters of the season and of the last game, and the standings splits.
  try {
    RecordFile misc(state.LeagueFile("TEAMMISC"), kTeamMiscRecordLength);
    for (int n : teams) {
      TeamMiscRecord m = misc.read<TeamMiscRecord>(n);
      ZeroSeasonCounters(m);
      misc.write(n, m);
    }
  } catch (const std::exception& e) {
    report.failures.push_back(e.what());
  }

  // 4. Standings and season totals.
  try {
    RecordFile teamFile(state.LeagueFile("TEAMS"), kTeamsRecordLength);
    for (int n : teams) {
      Bytes record = teamFile.readRaw(n);
      ZeroSeasonTotals(record);
      teamFile.writeRaw(n, record);
    }
  } catch (const std::exception& e) {
    report.failures.push_back(e.what());
  }

  // 5. The box files of the finished games (two 40-byte score records a game). A box file
  // of 10 bytes or less is no game's and stays.
  const long games = static_cast<long>(RoundHalfEven(FileLength(state.LeagueFile("SCORES")) / 80.0));
  for (long n = 1; n <= games; ++n) {
    const fs::path box = state.LeagueFile(BoxFileName(static_cast<int>(n)));
    if (FileLength(box) > 10) {
      try {
        RemoveFileWithTransaction(box);
      } catch (const std::exception& e) {
        report.failures.push_back(e.what());
      }
    }
  }

  // 6.
  for (const char* name : {"Leaders", "SCORES", "BIGGAME", "TICKER", "STAT2000"}) RemoveLeagueFile(state, name, report);

  // 7. Every game unplayed again; erased games keep their mark and drop out of SKED.
  try {
    LoadSchedule(state);
    for (ScheduleGameRecord& game : state.league.Schedule) {
      if (game.Status != ScheduleStatus::Erased) game.Status = ScheduleStatus::Unplayed;
      // Its box file is gone: a game still naming its number would keep the number from
      // being given again.
      game.BoxNumber = 0;
      game.Score.clear();
      game.RushingLeaderLine.clear();
      game.ReceivingLeaderLine.clear();
      game.PassingLeaderLine.clear();
      game.StarLine.clear();
    }
    SaveSchedule(state);
  } catch (const std::exception& e) {
    report.failures.push_back(e.what());
  }
  try {
    resetting.Commit();
  } catch (const FileError& e) {
    report.failures.push_back(std::string("The reset could not be saved: ") + e.what());
    try {
      LoadSchedule(state);  // the schedule in memory as the disk holds it
    } catch (const FileError& again) {
      report.failures.push_back(again.what());
    }
  }
  return report;
}

}  // namespace tolvane
