/*
 * Ranks the whole league once and then prints it division by division. BuildStandings copies the
 * files' counters into a StandingsInput, and StandingsLines works from that alone. Its first loop
 * settles the keys, the division sizes and whether the network column is shown, which the headings
 * depend on. A blank team name marks a free number and keeps it out of the ranking's printed
 * lines.
 */
#include "core/reports/standings_report.hpp"

#include <numeric>

#include "core/data/directory.hpp"
#include "core/data/exchange_sorts.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/reports/league_report_common.hpp"

namespace tolvane {

namespace {

// Division 7 prints between 3 and 4. Teams are printed by the loop over this list, so a division
// missing from it would vanish from the report.
constexpr int kStandingsDivisionOrder[18] = {1, 2, 3, 7, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

bool OldRules(long rulesYear) { return rulesYear <= 1971; }

// A record of 8-4-2 counts as 12 games up to 1971 and as 14 after.
int StandingsGames(const WonLost& r, long rulesYear) {
  return OldRules(rulesYear) ? r.wins + r.losses : r.wins + r.losses + r.ties;
}

// A network record out of all reason (more than 20 wins or losses, more than 10 ties) is
// not shown.
WonLost SaneInternetRecord(const WonLost& r) {
  // One count out of range drops the whole record: 5-21-0 becomes 0-0-0.
  if (r.ties > 10 || r.losses > 20 || r.wins > 20) return {};
  return r;
}

// Each count above the team's overall count of the same kind shows as 0.
WonLost CappedBy(WonLost r, const WonLost& overall) {
  // Against an overall 8-5-1, a part of 9-3-0 becomes 0-3-0: the other counts stay.
  if (r.wins > overall.wins) r.wins = 0;
  if (r.losses > overall.losses) r.losses = 0;
  if (r.ties > overall.ties) r.ties = 0;
  return r;
}

void WriteWonLost(PrintedText& out, const WonLost& r) {
  out.Field(PatternText(r.wins, "#0"), 3).Field(PatternText(r.losses, "#0"), 3).Field(PatternText(r.ties, "0"), 3);
}

}  // namespace

double StandingsKey(const WonLost& r, long rulesYear) {
  const int games = StandingsGames(r, rulesYear);
  // Avoids a division by zero and ranks a team without games just ahead of one at 0-14-0, whose
  // key is 0.
  if (games == 0) return 0.001;
  if (OldRules(rulesYear)) return 1000.0 * r.wins / games + r.wins;
  // 10-4-2 gives 1000 * 11 / 16 + 10 = 697.5; under the old rules it is 1000 * 10 / 14 + 10, about
  // 724.3.
  return 1000.0 * (r.wins + r.ties / 2.0) / games + r.wins;
}

std::vector<std::string> StandingsLines(const StandingsInput& input) {
  const auto blank = [&](int t) { return Trimmed(input.teams[static_cast<std::size_t>(t)].name).empty(); };
  std::vector<WonLost> internet(kMaxTeams + 1);
  Arr<int, 0, 18> teamsInDivision{};
  // Free numbers keep -99, below the key of a team with any record, since wins and ties count from
  // 0 up.
  std::vector<double> key(kMaxTeams + 1, -99);
  bool internetShown = false;
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (blank(t)) continue;
    const StandingsTeam& team = input.teams[static_cast<std::size_t>(t)];
    ++teamsInDivision[DivisionOfTeam(t)];
    key[static_cast<std::size_t>(t)] = StandingsKey(team.overall, input.rulesYear);
    internet[static_cast<std::size_t>(t)] = SaneInternetRecord(team.internet);
    const WonLost& net = internet[static_cast<std::size_t>(t)];
    if (net.wins != 0 || net.losses != 0 || net.ties != 0) internetShown = true;
  }
  // Equal keys keep team-number order.
  std::vector<int> ranking(kMaxTeams);
  std::iota(ranking.begin(), ranking.end(), 1);
  StableInsertionSort(ranking, [&](int t) { return key[static_cast<std::size_t>(t)]; });

  PrintedText out;
  out.Line(input.leagueName + " Standings");
  out.EndLine();
  for (const int d : kStandingsDivisionOrder) {
    if (teamsInDivision[d] == 0) continue;
    out.EndLine();
    out.Text(" ").Text(input.divisionNames[d]).Tab(19);
    out.Text(" W  L  T   Pct   Pts   Ave   Opp   Ave  Diff    Home    Division Conference");
    if (internetShown) out.Text(" Internet");
    out.EndLine();
    // The league-wide order is filtered by division, so teams stay best first inside it.
    for (const int t : ranking) {
      if (blank(t) || DivisionOfTeam(t) != d) continue;
      const StandingsTeam& team = input.teams[static_cast<std::size_t>(t)];
      const WonLost& r = team.overall;
      const int games = StandingsGames(r, input.rulesYear);
      const double pct = games == 0 ? 0.0
                         : OldRules(input.rulesYear) ? static_cast<double>(r.wins) / (r.wins + r.losses)
                                                     : (r.wins + r.ties / 2.0) / games;
      // Averages use the same game count as the percentage: 336 points over 10-4-2 make 21.0 a
      // game, or 24.0 under the old rules, where the ties are not games.
      const double perGame = games == 0 ? 0.0 : 1.0 / games;
      out.Text(team.name).Tab(18);
      WriteWonLost(out, r);
      out.Field(PatternText(pct, "#.000"), 6);
      out.Field(PatternText(team.pointsFor, "##0"), 6);
      out.Field(PatternText(team.pointsFor * perGame, "#0.0"), 6);
      out.Field(PatternText(team.pointsAgainst, "##0"), 6);
      out.Field(PatternText(team.pointsAgainst * perGame, "#0.0"), 6);
      out.Field(PatternText((team.pointsFor - team.pointsAgainst) * perGame, "##0.0"), 6);
      out.Text(" ");
      WriteWonLost(out, team.home);
      out.Text(" ");
      WriteWonLost(out, team.division);
      out.Text(" ");
      // Conference and network counts are capped by the overall record; home and division counts
      // are printed as they are.
      WriteWonLost(out, CappedBy(team.conference, r));
      if (internetShown) {
        out.Text(" ");
        WriteWonLost(out, CappedBy(internet[static_cast<std::size_t>(t)], r));
      }
      out.EndLine();
    }
  }
  return out.TakeLines();
}

std::vector<std::string> BuildStandings(League& league) {
  LoadCities(league);
  StandingsInput input;
  const std::vector<TeamRecord> records = ReadTeamRecords(league);
  const std::vector<TeamMiscRecord> misc = ReadTeamMiscRecords(league);
  // Numbers not in the directory keep an empty name, which StandingsLines treats as free.
  for (const int t : DirectoryTeamNumbers(league)) {
    const TeamRecord& r = records[static_cast<std::size_t>(t)];
    const TeamMiscRecord& m = misc[static_cast<std::size_t>(t)];
    StandingsTeam& team = input.teams[static_cast<std::size_t>(t)];
    team.name = league.league.TeamCities[t];
    team.overall = {r.Wins, r.Losses, r.Ties};
    team.pointsFor = r.PointsFor;
    team.pointsAgainst = r.PointsAgainst;
    team.home = {m.HomeWins, m.HomeLosses, m.HomeTies};
    team.division = {m.DivisionWins, m.DivisionLosses, m.DivisionTies};
    team.conference = {m.ConferenceWins, m.ConferenceLosses, m.ConferenceTies};
    team.internet = {m.InternetWins, m.InternetLosses, m.InternetTies};
  }
  input.divisionNames = league.league.DivisionNames;
  input.rulesYear = league.rules.RulesYear;
  input.leagueName = league.rules.LeagueName;
  return StandingsLines(input);
}

}  // namespace tolvane
