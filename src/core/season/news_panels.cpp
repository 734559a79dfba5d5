/*
 * Builds the standings and team rankings as text lines from the TEAMS file, then lays those lines
 * out for their panels. Each builder reads the file afresh, picks the occupied teams, computes a
 * key or per-game figures, sorts and prints. The panel functions work only on finished lines and
 * need no league state. Only the standings reload the team directory; the rankings use the one
 * already in memory.
 */
#include "core/season/news_panels.hpp"

#include <algorithm>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/text.hpp"
#include "core/season/league_teams.hpp"

namespace tolvane {

namespace {

constexpr int kRankedTeams = 10;
constexpr int kSecondColumnAfter = 20;

// The whole TEAMS file; a league without one, or one that cannot be read, shows zeros.
Bytes ReadTeamsFile(League& state) {
  // A failed read is recorded as a start-up problem and gives an empty buffer, so the panels are
  // still built.
  try {
    return ReadWholeFile(state.LeagueFile("TEAMS"));
  } catch (const std::exception& e) {
    RecordStartupProblem(state, state.LeagueFile("TEAMS"), std::string(e.what()) + "; the news shows no figures");
    return {};
  }
}

TeamRecord TeamAt(const Bytes& teams, int number) {
  return RecordAt<TeamRecord>(teams, kTeamsRecordLength, number);
}

// One side of a team's season, per game.
struct SideFigures {
  int team = 0;
  std::string name;
  double points = 0;
  double run = 0;
  double pass = 0;
  double total = 0;
  long long turnovers = 0;
  double perPlay = 0;
};

// The number of games must be above zero, which RankingNewsLines ensures by skipping teams without
// any. Sack yards come off the passing and total yards, and sacks count as plays. With 16 games,
// 2000 rushing, 3200 passing and 200 sack yards, the total is 5000 or 312.5 per game; 450 runs,
// 500 passes and 50 sacks make 1000 plays, so 5.0 per play.
SideFigures Figures(int team, const std::string& name, int games, int points, int rushAttempts, int rushYards,
                    int passAttempts, int passYards, int sacks, int sackYards, int turnovers) {
  SideFigures f;
  f.team = team;
  f.name = name;
  const double g = games;
  const double yards = static_cast<double>(rushYards) + passYards - sackYards;
  f.points = points / g;
  f.run = rushYards / g;
  f.pass = (static_cast<double>(passYards) - sackYards) / g;
  f.total = yards / g;
  f.turnovers = turnovers;
  const double plays = static_cast<double>(rushAttempts) + passAttempts + sacks;
  f.perPlay = plays == 0 ? 0.0 : yards / plays;
  return f;
}

double SortValue(const SideFigures& f, int sort) {
  switch (sort) {
    case 0: return f.perPlay;
    case 1: return f.total;
    default: return f.points;
  }
}

// Best offences first, stingiest defences first; equal values keep team-number order.
void OrderBy(std::vector<SideFigures>& teams, int sort, bool highestFirst) {
  // A preference outside 0 to 2 leaves the teams in team-number order; without this check
  // SortValue would treat it as points.
  if (sort < 0 || sort > 2) return;
  std::stable_sort(teams.begin(), teams.end(), [&](const SideFigures& a, const SideFigures& b) {
    // Strict comparisons in both directions: the sort needs equal teams to compare as neither
    // before the other.
    return highestFirst ? SortValue(a, sort) > SortValue(b, sort) : SortValue(a, sort) < SortValue(b, sort);
  });
}

void AddRankingBlock(std::vector<std::string>& out, const char* title, const std::vector<SideFigures>& teams) {
  out.push_back(std::string("    ") + title + "          " + "Pts    Run   Pass  Total   To  Play");
  for (int rank = 1; rank <= kRankedTeams; ++rank) {
    const std::size_t i = static_cast<std::size_t>(rank - 1);
    // Missing ranks still take a line, so a block is always a heading and ten lines. A team
    // without positive total yards uses up its rank and leaves the line empty.
    if (i >= teams.size() || teams[i].total <= 0) {
      out.emplace_back();
      continue;
    }
    const SideFigures& f = teams[i];
    PrintedText line;
    line.Field(WholeText(rank), 3).Text(" ").Text(f.name).Tab(20);
    line.Field(TenthsText(f.points), 5).Field(TenthsText(f.run), 7).Field(TenthsText(f.pass), 7);
    line.Field(TenthsText(f.total), 7).Field(WholeText(f.turnovers), 5).Field(TenthsText(f.perPlay), 6);
    out.push_back(line.TakeLines().front());
  }
}

}  // namespace

// The share of wins is scaled to 1000 and the wins are added, so 8-4 ranks above 4-2 on the same
// share. A 10-4-2 team gets 11 * 1000 / 16 + 10 = 697.5 when ties count, and about 724.3 when they
// do not. The 0.001 puts a team without counted games just above one that has only lost, whose key
// is 0.
double StandingsKey(int wins, int losses, int ties, long rulesYear) {
  const bool tiesCount = rulesYear > 1971;
  const int games = tiesCount ? wins + losses + ties : wins + losses;
  if (games == 0) return 0.001;
  if (!tiesCount) return wins * 1000.0 / games + wins;
  return (wins + 0.5 * ties) * 1000.0 / games + wins;
}

const std::vector<int>& StandingsDivisionOrder() {
  static const std::vector<int> order = {1, 2, 3, 7, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  return order;
}

std::vector<std::string> StandingsNewsLines(League& state) {
  LoadCities(state);
  const Bytes teams = ReadTeamsFile(state);

  struct Standing {
    int team;
    double key;
    TeamRecord record;
  };
  std::vector<Standing> table;
  for (int n : OccupiedTeams(state)) {
    TeamRecord r = TeamAt(teams, n);
    // Braced values are evaluated from left to right, so the key is worked out before the record
    // is moved away.
    table.push_back({n, StandingsKey(r.Wins, r.Losses, r.Ties, state.rules.RulesYear), std::move(r)});
  }
  // One sort serves the whole league: picking out a division's teams below keeps their order.
  std::stable_sort(table.begin(), table.end(), [](const Standing& a, const Standing& b) { return a.key > b.key; });

  PrintedText out;
  for (int division : StandingsDivisionOrder()) {
    // The heading waits for the division's first team, so a division without teams prints nothing.
    bool headed = false;
    for (const Standing& s : table) {
      if (DivisionOfTeam(s.team) != division) continue;
      if (!headed) {
        out.EndLine();
        out.Text(" ").Text(state.league.DivisionNames[division].substr(0, 10)).Tab(14).Text(" W  L  T Pts Opp");
        out.EndLine();
        headed = true;
      }
      const TeamRecord& r = s.record;
      out.Text(state.league.TeamCities[s.team].substr(0, 12)).Tab(13);
      out.Field(WholeText(r.Wins), 3).Field(WholeText(r.Losses), 3).Field(WholeText(r.Ties), 3);
      out.Field(WholeText(r.PointsFor), 4).Field(WholeText(r.PointsAgainst), 4);
      out.EndLine();
    }
  }
  return out.TakeLines();
}

std::vector<std::string> RankingNewsLines(League& state) {
  const Bytes teams = ReadTeamsFile(state);
  std::vector<SideFigures> offence;
  std::vector<SideFigures> defence;
  for (int n : OccupiedTeams(state)) {
    const TeamRecord r = TeamAt(teams, n);
    // Ties count as games here under any rules year, unlike in StandingsKey.
    const int games = r.Wins + r.Losses + r.Ties;
    if (games <= 0) continue;
    offence.push_back(Figures(n, r.City, games, r.PointsFor, r.RushAttempts, r.RushYards, r.PassAttempts,
                              r.PassYards, r.TimesSacked, r.SackYardsLost, r.Turnovers));
    defence.push_back(Figures(n, r.City, games, r.PointsAgainst, r.OppRushAttempts, r.OppRushYards,
                              r.OppPassAttempts, r.OppPassYards, r.OppTimesSacked, r.OppSackYardsLost,
                              r.OppTurnovers));
  }
  const int sort = state.setup.Settings.NewsLeadersSort;
  OrderBy(offence, sort, true);
  OrderBy(defence, sort, false);

  std::vector<std::string> lines;
  AddRankingBlock(lines, "Offense", offence);
  lines.emplace_back();
  AddRankingBlock(lines, "Defense", defence);
  return lines;
}

StandingsColumns StandingsPanelColumns(const std::vector<std::string>& lines) {
  StandingsColumns panel;
  panel.first.emplace_back(" ");
  std::vector<std::string>* column = &panel.first;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool blank = Trim(lines[i]).empty();
    if (column == &panel.first && static_cast<int>(i + 1) > kSecondColumnAfter && blank) {
      column = &panel.second;
      column->emplace_back();
    }
    column->push_back(" " + lines[i]);
  }
  return panel;
}

std::vector<std::string> RankingPanelLines(const std::vector<std::string>& lines) {
  std::vector<std::string> panel = {" ", " "};
  panel.insert(panel.end(), lines.begin(), lines.end());
  return panel;
}

}  // namespace tolvane
