/*
 * Runs league-wide jobs on the league's files, such as resting injuries, rebuilding line-ups,
 * pricing players and erasing teams. The per-team jobs give ForEachNamedTeam a callback that
 * changes the team in slot 1 and returns true to have it saved, or false to leave it as it is.
 * Failures gather in a ToolReport instead of ending the job. The Run functions chain the ticked
 * jobs in a fixed order and join their reports; a later job builds on what an earlier one saved.
 */
#include "core/league/league_tools.hpp"

#include "core/career/loop_draft_log.hpp"
#include "core/data/default_programs.hpp"
#include "core/coach/depth_chart.hpp"
#include "core/coach/lineups.hpp"
#include "core/coach/usage.hpp"
#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/season_files.hpp"
#include "core/data/team_save.hpp"
#include "core/career/free_agent_pool.hpp"
#include "core/data/text.hpp"
#include "core/league/stats_reset.hpp"

namespace tolvane {

namespace {

constexpr Byte kReleased = 255;

// The 1955 teams' defenders carry floor ratings.
void Apply1955DefenseFloors(PlayerRecord& r) {
  // The floors only raise a rating: an LB rated 0 against run and pass ends with 2 and 1, while
  // one rated 4 and 3 keeps both. The first matching group decides, and other positions pass
  // through unchanged.
  const positions::CodeSet pos = positions::CodeOfField(r.DefensePosition);
  if (positions::In(pos, positions::Codes({"DL", "DT", "DE"}))) {
    if (r.RunDefense < 2) r.RunDefense = 2;
    if (r.PassRush == 0) r.PassRush = 1;
  } else if (positions::In(pos, positions::Codes({"LB", "OLB", "ILB"}))) {
    if (r.RunDefense < 2) r.RunDefense = 2;
    if (r.PassDefense == 0) r.PassDefense = 1;
  } else if (positions::In(pos, positions::Codes({"S", "CB", "DB"}))) {
    if (r.PassDefense < 3) r.PassDefense = 3;
  }
}

// Every player of slot 1 with nothing placed: no line-up place, no kicking or return job.
void ClearLineupsAndJobs(SlotState& ts) {
  const int slot = 1;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    for (int f = 1; f <= kLineups; ++f) {
      ts.OffenseLineupSlots(f, slot, p) = 0;
      ts.DefenseLineupSlots(f, slot, p) = 0;
    }
    PlayerRecord& r = ts.Players(slot, p);
    r.OffenseSlots.fill(0);
    r.DefenseSlots.fill(0);
    r.IsPuntReturner = 0;
    r.KickReturnerSlot = 0;
    r.IsFieldGoalKicker = 0;
    r.IsKickoffKicker = 0;
    r.IsPunter = 0;
  }
  // Line-ups are stored from both sides: above, the place of each player, and here, the player in
  // each place. Both must be zeroed together or they would contradict each other. The slot index
  // comes last in these tables but second in the ones above.
  for (int f = 1; f <= kLineups; ++f)
    for (int place = 1; place <= kLineupPlaces; ++place) {
      ts.OffenseLineups(f, place, slot) = 0;
      ts.DefenseLineups(f, place, slot) = 0;
    }
  ts.KickoffKickers[slot] = 0;
  ts.FieldGoalKickers[slot] = 0;
  ts.Punters[slot] = 0;
  ts.PuntReturners[slot] = 0;
  for (int k = 1; k <= 3; ++k) ts.KickReturners(k, slot) = 0;
}

// Number of free agents in an AGENTS file of `length` bytes, a half entry or more
// counting as one.
std::size_t AgentsBefore(std::size_t length) { return (length + kEntryBytes / 2) / kEntryBytes; }

}  // namespace

// A failed load skips both the blanking and the save, so an unreadable record book is not
// overwritten with an empty one.
ToolReport ResetRecords(League& state) {
  ToolReport report;
  try {
    LoadRecords(state);
    for (LeagueRecordEntry& e : state.league.LeagueRecords) e = LeagueRecordEntry{};
    SaveRecords(state);
  } catch (const std::exception& e) {
    report.failures.push_back(std::string("Reset records: ") + e.what());
  }
  return report;
}

long WeeksOffValue(const std::string& text) {
  const long long w = TypedWholeNumber(text);
  // The result has to fit the byte arithmetic in WeeksOff: 300 becomes 255, and -3 becomes 0,
  // which RunStatisticsTasks takes as no job to do.
  if (w < 0) return 0;
  return w > 255 ? 255 : static_cast<long>(w);
}

ToolReport WeeksOff(League& state, long weeks, ToolProgress& progress) {
  const long w = weeks < 0 ? 0 : (weeks > 255 ? 255 : weeks);
  ToolReport report;
  ForEachNamedTeam(state, "Weeks off", progress, report, [w](League&, Game& s, int) {
    SlotState& ts = s.teamSlots;
    const bool season1955 = ts.SlotTeams[1].BaseYear == 1955;
    for (int p = 1; p <= ts.PlayerCounts[1]; ++p) {
      PlayerRecord& r = ts.Players(1, p);
      // Compared before subtracting because InjuryGames is an unsigned byte: 5 games less 3 leaves
      // 2, but 5 less 8 would wrap to 253 instead of ending at 0.
      r.InjuryGames = r.InjuryGames >= w ? static_cast<Byte>(r.InjuryGames - w) : 0;
      if (season1955) Apply1955DefenseFloors(r);
    }
    return true;
  });
  return report;
}

ToolReport ResetUsage(League& state, ToolProgress& progress) {
  ToolReport report;
  ForEachNamedTeam(state, "Real usage", progress, report, [](League&, Game& s, int) {
    for (int p = 1; p <= s.teamSlots.PlayerCounts[1]; ++p) SetRealLifeUsage(s.teamSlots.Players(1, p));
    return true;
  });
  return report;
}

ToolReport ResetActive(League& state, ToolProgress& progress) {
  ToolReport report;
  ForEachNamedTeam(state, "All active", progress, report, [](League&, Game& s, int) {
    for (int p = 1; p <= kMaxPlayers; ++p) s.teamSlots.Players(1, p).Status = 0;
    return true;
  });
  return report;
}

ToolReport ResetAutofill(League& state, ToolProgress& progress) {
  ToolReport report;
  ForEachNamedTeam(state, "Autofill line-ups", progress, report, [](League& league, Game& s, int) {
    // Tested before anything is cleared, so a team too small for auto-fill keeps the line-ups it
    // has.
    if (s.teamSlots.PlayerCounts[1] < kMinTeamForDefaults) return false;
    ClearLineupsAndJobs(s.teamSlots);
    FillLineups(s, league.rules, league.leagueRng, 1);
    return true;
  });
  return report;
}

ToolReport ResetCoaches(League& state, ToolProgress& progress) {
  ToolReport report;
  ForEachNamedTeam(state, "Default coaches", progress, report, [](League&, Game& s, int) {
    if (s.teamSlots.PlayerCounts[1] < kMinTeamForDefaults) return false;
    BuildDefaultOffenseProgram(s.teamSlots, 1);
    BuildDefaultDefenseProgram(s.teamSlots, 1);
    return true;
  });
  return report;
}

ToolReport ResetDepthCharts(League& state, ToolProgress& progress) {
  ToolReport report;
  ForEachNamedTeam(state, "Default depth charts", progress, report, [](League&, Game& s, int) {
    ComputerDepth(s.teamSlots, 1);
    return true;
  });
  return report;
}

Long AgentSalary(const PlayerRecord& agent, const StatLineRecord& realLine) {
  // SeasonYear counts from 1850, so 105 gives 1955, on the same scale as a team's BaseYear. A 0
  // would price him as of 1850, which is why ResetSalary sends agents without a season to
  // DefaultSalary itself.
  return DefaultSalary(agent, realLine, realLine.SeasonYear + 1850);
}

ToolReport ResetSalary(League& state, ToolProgress& progress) {
  ToolReport report;
  // 1. The era of the last team handled serves free agents without a season of their own
  // (none before the first team).
  int lastEra = 0;
  // lastEra is captured by reference and must be filled before the free agents are priced, so the
  // teams come first. It ends as the BaseYear of the last team the callback ran on, even if saving
  // that team then fails.
  ForEachNamedTeam(state, "Calculate salaries", progress, report, [&lastEra](League&, Game& s, int) {
    lastEra = s.teamSlots.SlotTeams[1].BaseYear;
    for (int p = 1; p <= s.teamSlots.PlayerCounts[1]; ++p) CalculateSalary(s, 1, p);
    return true;
  });

  // 2 - 4. Free agents without a salary get one; only their player records are written.
  try {
    RecordFile agents(state.LeagueFile(kAgentsFile), kEntrySlot);
    const Bytes data = ReadWholeFile(agents.path());
    const int count = AgentEntryCount(data.size());
    if (count == 0) {
      state.messages->MessageBox("There are no free agents!", "No Free Agents!", MessageIcon::Exclamation);
      return report;
    }
    for (int i = 1; i <= count; ++i) {
      PlayerEntry e = EntryAt(data, i);
      // An agent who already has a salary keeps it, so running the job again does not reprice him.
      if (e.Player.Salary != 0) continue;
      // An agent without a real-life season takes the era of the last team handled.
      e.Player.Salary = e.RealLine.SeasonYear != 0 ? AgentSalary(e.Player, e.RealLine)
                                                   : DefaultSalary(e.Player, e.RealLine, lastEra);
      // An entry takes seven record slots with the player record first, and slots count from 1:
      // agent 1 is at 1, agent 2 at 8, agent 3 at 15.
      agents.write(7L * i - 6, e.Player);
    }
  } catch (const std::exception& e) {
    report.failures.push_back(std::string("Calculate salaries, free agents: ") + e.what());
  }
  // Makes the pool in memory count as not loaded, as its salaries may be out of date. This also
  // runs after a caught error, when some agents may already have been written.
  state.agents.AgentsLoaded = false;
  return report;
}

ToolReport ReleasePlayers(League& state, ToolProgress& progress) {
  ToolReport report;
  // 2.
  RemoveLeagueFile(state, "DRAFTLOG", report);
  RemoveLeagueFile(state, "DRAFT.TXT", report);
  RemoveLeagueFile(state, kLoopDraftLogFile, report);
  // 3.
  LoadCities(state);
  // 4. Each team's players are appended to AGENTS before the team is saved without them,
  // so a failure never loses a player.
  ForEachNamedTeam(state, "Release players", progress, report, [](League& league, Game& s, int team) {
    SlotState& ts = s.teamSlots;
    const fs::path agentsFile = league.LeagueFile(kAgentsFile);
    Bytes agents = ReadWholeFile(agentsFile);
    // Brings the file to a whole number of entries, so that appended ones start on an entry
    // boundary. A tail of less than half an entry is cut off, a longer one filled up with zeros:
    // 2.4 entries become 2, and 2.6 become 3.
    agents.resize(AgentsBefore(agents.size()) * kEntryBytes, 0);
    for (int p = 1; p <= ts.PlayerCounts[1]; ++p) {
      PlayerRecord& r = ts.Players(1, p);
      if (r.TeamNumber != team) continue;  // released before
      r.TeamNumber = kReleased;
      r.OffenseSlots.fill(0);
      r.DefenseSlots.fill(0);
      r.KickReturnerSlot = 0;
      r.IsPuntReturner = 0;
      r.IsFieldGoalKicker = 0;
      r.IsPunter = 0;
      SetRealLifeUsage(r);
      PlayerEntry e;
      e.Player = r;
      e.RealLine = ts.PlayerStats(StatKind::RealLife, 1, p);
      e.SeasonLine = ts.PlayerStats(StatKind::Season, 1, p);
      e.PassSplits = ts.PassSplits(StatKind::Season, 1, p);
      e.RushReceiveSplits = ts.RushReceiveSplits(StatKind::Season, 1, p);
      e.Extra = ts.PlayerExtras(1, p);
      e.DepthRanks = ts.DepthRanks(1, p);
      AppendEntry(agents, e);
    }
    WriteWholeFile(agentsFile, agents);
    // Zeroed only after the loop, which uses it as its bound.
    ts.PlayerCounts[1] = 0;
    return true;
  });
  // 5.
  state.agents = FreeAgentPool{};
  return report;
}

ToolReport EraseTeams(League& state, ToolProgress& progress) {
  ToolReport report;
  // 1.
  LoadCities(state);
  // 2.
  const std::vector<int> teams = NamedTeams(state);
  int done = 0;
  for (int n : teams) {
    const std::size_t failures = report.failures.size();
    RemoveLeagueFile(state, "FB3." + std::to_string(n), report);
    // RemoveLeagueFile adds to the report when it fails, so an unchanged count means no failure. A
    // team whose file could not be deleted keeps its name in the directory saved below, and a
    // later run can try it again.
    if (report.failures.size() == failures) state.league.TeamCities[n].clear();
    progress.Step("Erase teams", ++done, static_cast<int>(teams.size()));
  }
  // 3.
  for (const char* name : {"TEAMS", "SCORES", "COACHES", "TEAMMISC", "SKED", "BIGGAME", "DRAFTLOG", "DRAFT.TXT"})
    RemoveLeagueFile(state, name, report);
  RemoveLeagueFile(state, kLoopDraftLogFile, report);
  // 4.
  try {
    SaveCities(state);
  } catch (const std::exception& e) {
    report.failures.push_back(e.what());
  }
  state.agents = FreeAgentPool{};
  return report;
}

ToolReport DeleteHaltedGames(League& state) {
  ToolReport report;
  std::error_code ec;
  // Paths are collected first and deleted afterwards, because it is unspecified whether a running
  // directory_iterator notices a deletion. The match ignores case and takes .hal anywhere in the
  // name, so GAME.HAL2 counts.
  std::vector<fs::path> halted;
  for (fs::directory_iterator it(state.setup.LeagueFolder, ec), end; !ec && it != end; it.increment(ec))
    if (LowerCase(it->path().filename().string()).find(".hal") != std::string::npos) halted.push_back(it->path());
  if (ec) report.failures.push_back("Cannot list the league folder " + state.setup.LeagueFolder.string());
  for (const fs::path& file : halted) {
    try {
      RemoveFile(file);
    } catch (const std::exception& e) {
      report.failures.push_back(e.what());
    }
  }
  return report;
}

std::string StatisticsTasksQuestion(const League& state) {
  return "Reset " + state.setup.LeagueFolder.string() + " league file?";
}
std::string RosterTasksQuestion(const League& state) {
  return "Reset " + state.setup.LeagueFolder.string() + " roster files?";
}
std::string DraftTasksQuestion(const League& state) {
  return "Reset " + state.setup.LeagueFolder.string() + " league files for drafting?";
}

ToolReport RunStatisticsTasks(League& league, Game& game, const StatisticsTasks& tasks, ToolProgress& progress) {
  ToolReport report;
  if (tasks.resetStats) {
    report.Add(ResetStats(league, progress));
    // The split lines the slots read from the statistics file went with it.
    game.teamSlots.PlayerGameLogTable.fill(CombinedSplitsRecord{});
  }
  if (tasks.resetRecords) report.Add(ResetRecords(league));
  const long weeks = WeeksOffValue(tasks.weeksOff);
  // With 0 weeks no team is loaded for this job, so the 1955 floors are not applied from here
  // either.
  if (weeks > 0) report.Add(WeeksOff(league, weeks, progress));
  report.Add(DeleteHaltedGames(league));
  game.switches.RefreshNews = true;
  return report;
}

ToolReport RunRosterTasks(League& league, Game& game, const RosterTasks& tasks, ToolProgress& progress) {
  ToolReport report;
  if (tasks.salaries) report.Add(ResetSalary(league, progress));
  if (tasks.active) report.Add(ResetActive(league, progress));
  if (tasks.usage) report.Add(ResetUsage(league, progress));
  // Each job is a pass of its own that loads and saves the teams, so the line-ups made here are
  // already on file when the coach programs and depth charts are built.
  if (tasks.autofill) report.Add(ResetAutofill(league, progress));
  if (tasks.coaches) report.Add(ResetCoaches(league, progress));
  if (tasks.depthCharts) report.Add(ResetDepthCharts(league, progress));
  game.switches.RefreshNews = true;
  return report;
}

ToolReport RunDraftTasks(League& league, Game& game, const DraftTasks& tasks, ToolProgress& progress) {
  ToolReport report;
  // Releasing must come before erasing: the players are then in AGENTS, which EraseTeams leaves
  // alone, before the team files are deleted. The other way round, the erased teams would no
  // longer be there to release.
  if (tasks.releasePlayers) report.Add(ReleasePlayers(league, progress));
  if (tasks.eraseTeams) report.Add(EraseTeams(league, progress));
  // The teams the slots held have left their rosters or the league.
  if (tasks.releasePlayers || tasks.eraseTeams) MakeSlotsNew(game.teamSlots);
  game.switches.RefreshNews = true;
  return report;
}

}  // namespace tolvane
