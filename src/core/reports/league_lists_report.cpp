/*
 * Gathers league data and turns it into printed lines for four lists, with the gathering kept
 * apart from the layout. The Build functions take their teams from DirectoryTeamNumbers. The
 * rankings and the directory need only the team records, read in one go, while the cap and injury
 * lists need players and so load team after team through ForEachLoadedTeam. The ranking and cap
 * layouts sort their own copy of the entries before they print.
 */
#include "core/reports/league_lists_report.hpp"

#include <memory>

#include "core/data/exchange_sorts.hpp"
#include "core/data/files.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/state.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Every directory team loaded in turn into slot 1 of a game of the report's own (the
// program's team slots keep what they hold), handed to `use` with its number.
template <class Use>
void ForEachLoadedTeam(League& league, const ReportProgress& progress, Use use) {
  const std::vector<int> teams = DirectoryTeamNumbers(league);
  // One game serves all the loads, so `use` has to copy what it wants to keep before the next team
  // replaces it.
  auto scratch = std::make_unique<Game>();
  TeamRecordFiles files;
  int done = 0;
  for (const int t : teams) {
    LoadTeam(league, *scratch, 1, t, files);
    use(t, scratch->teamSlots);
    // An empty progress function is allowed; calling one untested would throw
    // std::bad_function_call.
    if (progress) progress(++done, static_cast<int>(teams.size()));
  }
}

}  // namespace

// A 9-7 team with 320 points for and 280 against has a margin of 40: 40 / 16.25 / 2.5 is about
// 0.98, so its power is 50.98 and prints as 51.0. For a college team a schedule strength of 8
// changes nothing, and each point above or below it moves the power by 2.
PowerEntry PowerOf(const TeamRecord& team, std::string_view name) {
  PowerEntry e;
  e.name = std::string(name);
  const int games = team.Wins + team.Losses + team.Ties;
  // A team without games keeps power 0 and an empty record, not the 50 that an even margin would
  // give it.
  if (games == 0) return e;
  const int margin = team.PointsFor - team.PointsAgainst;
  e.power = 50 + margin / (games + 0.25) / 2.5;
  if (team.TeamKind == TeamType::College) e.power += 2 * team.ScheduleStrength - 16;
  e.record = std::to_string(team.Wins) + "-" + std::to_string(team.Losses);
  // Two blanks stand in for a missing "-1", and the blank put before a single-digit win count does
  // the same on the left, so the records line up.
  e.record += team.Ties != 0 ? "-" + std::to_string(team.Ties) : "  ";
  if (team.Wins < 10) e.record = " " + e.record;
  return e;
}

std::vector<std::string> PowerRankingLines(std::vector<PowerEntry> entries) {
  ExchangeSortForward(entries, [](const PowerEntry& e) { return e.power; });
  PrintedText out;
  out.Line("Power Rankings");
  out.EndLine();
  int rank = 0;
  for (const PowerEntry& e : entries) {
    // The rank is a plain count, so teams of equal power still get different numbers.
    out.Field(PatternText(++rank, "#0"), 3).Text(" ").Text(e.name).Text(" ").Tab(20).Text(e.record);
    out.Tab(27).Field(PatternText(e.power, "##0.0"), 6).Text(" ").EndLine();
  }
  return out.TakeLines();
}

std::vector<std::string> BuildPowerRankings(League& league) {
  const std::vector<TeamRecord> records = ReadTeamRecords(league);
  std::vector<PowerEntry> entries;
  // The records are indexed by team number with index 0 unused, so t needs no shift here.
  for (const int t : DirectoryTeamNumbers(league))
    entries.push_back(PowerOf(records[static_cast<std::size_t>(t)], league.league.TeamCities[t]));
  return PowerRankingLines(std::move(entries));
}

std::vector<std::string> SalaryCapLines(std::vector<Payroll> payrolls, long long cap) {
  ExchangeSortForward(payrolls, [](const Payroll& p) { return p.payroll; });
  PrintedText out;
  out.Line("League Salary Cap Report");
  out.EndLine();
  for (const Payroll& p : payrolls) {
    // Positions without a team take part in the sort and are dropped only here.
    if (Trimmed(p.name).empty()) continue;
    // A payroll exactly at the cap gets no star.
    out.Text(p.payroll > cap ? "* " : "  ").Text(TrimRight(p.name)).Tab(18);
    // Amounts are held in thousands and the last three zeros are added as text: 52500 prints as
    // 52,500,000.
    out.Field(PatternText(static_cast<double>(p.payroll), "#,###,##0"), 6).Text(",000").EndLine();
  }
  out.EndLine();
  out.Line("Salary Cap:" + PatternText(static_cast<double>(cap), "#,###,##0") + ",000");
  out.EndLine();
  out.Line("* Over salary cap");
  return out.TakeLines();
}

std::optional<std::vector<std::string>> BuildSalaryCapReport(League& league, const ReportProgress& progress) {
  // Without a cap the function returns before a team is loaded or progress is reported.
  if (!league.rules.UseSalaryCap) return std::nullopt;
  // Each team at the position of its number, as the list is sorted over all 192.
  std::vector<Payroll> payrolls(kMaxTeams);
  ForEachLoadedTeam(league, progress, [&](int t, const SlotState& ts) {
    // The vector counts from 0 and the teams from 1, so team 1 fills position 0.
    Payroll& p = payrolls[static_cast<std::size_t>(t - 1)];
    p.name = league.league.TeamCities[t];
    // Only entries that still carry this team's number count, the same test as in the injury
    // report.
    for (int i = 1; i <= ts.PlayerCounts[1]; ++i)
      if (ts.Players(1, i).TeamNumber == t) p.payroll += ts.Players(1, i).Salary;
  });
  return SalaryCapLines(std::move(payrolls), league.rules.SalaryCapAmount);
}

std::vector<std::string> DirectoryEntryLines(const TeamRecord& team) {
  std::vector<std::string> lines;
  lines.push_back(FixedWidth(team.CoachName, 20));
  lines.push_back(FixedWidth(team.ContactAddress, 30));
  std::string city = TrimRight(team.ContactCity) + " " + FixedWidth(team.ContactState, 2) + " ";
  // A blank zip code adds nothing, so the line then ends with the blank after the state.
  if (!Trimmed(team.ContactZip).empty()) city += FixedWidth(team.ContactZip, 5);
  lines.push_back(std::move(city));
  lines.push_back("Email:" + FixedWidth(team.ContactEmail, 30));
  // The number is printed only when its text starts with a positive number; otherwise the caption
  // stands alone.
  lines.push_back(LeadingNumber(team.ContactPhone) > 0 ? "Phone:" + FixedWidth(team.ContactPhone, 12) : "Phone:");
  lines.emplace_back();
  return lines;
}

std::vector<std::string> BuildDirectory(League& league) {
  const std::vector<TeamRecord> records = ReadTeamRecords(league);
  std::vector<std::string> lines = {"League Directory", "", ""};
  // The temporary list of each entry lives until its inner loop ends, so its strings can be moved
  // out.
  for (const int t : DirectoryTeamNumbers(league))
    for (std::string& line : DirectoryEntryLines(records[static_cast<std::size_t>(t)])) lines.push_back(std::move(line));
  return lines;
}

std::string InjuryLine(std::string_view shortName, std::string_view abbreviation, int games) {
  PrintedText out;
  out.Text(TrimRight(shortName)).Text(" ").Text(FixedWidth(abbreviation, 3)).Tab(20).NumberItem(games).Text(" game(s)");
  // The line is not closed with EndLine, so this relies on TakeLines returning the open line too;
  // front() needs at least one.
  return out.TakeLines().front();
}

std::vector<std::string> BuildInjuryReport(League& league, const ReportProgress& progress) {
  std::vector<std::string> lines = {"Injury Report", ""};
  ForEachLoadedTeam(league, progress, [&](int t, const SlotState& ts) {
    for (int i = 1; i <= ts.PlayerCounts[1]; ++i) {
      const PlayerRecord& p = ts.Players(1, i);
      // Released and erased entries stay in the roster file but are no longer the team's.
      if (p.TeamNumber != t || p.InjuryGames == 0) continue;
      lines.push_back(InjuryLine(p.ShortName, ts.SlotTeams[1].Abbreviation, p.InjuryGames));
    }
  });
  return lines;
}

}  // namespace tolvane
