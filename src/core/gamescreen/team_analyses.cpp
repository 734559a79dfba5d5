/*
 * Sums up each platoon of the chosen teams, then sorts the results and turns them into rows of
 * text. For each team GatherTeamAnalyses loads slot 1 of a scratch game, builds the line-ups and
 * has AnalyseLoadedTeam read them, and those three steps must keep that order. The analyses hold
 * their own figures, so sorting and row building need no game state. Column numbers tie the last
 * two together: a sortable column's number is also its cell's index in the row.
 */
#include "core/gamescreen/team_analyses.hpp"

#include <utility>

#include "core/data/exchange_sorts.hpp"
#include "core/data/lineups.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/scratch_state.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// The trailing blanks separate the entries, since the stars of a platoon are joined into one
// string.
std::string Star(const PlayerRecord& p, long long figure) {
  return TrimRight(p.ShortName) + "(" + std::to_string(figure) + ")   ";
}

}  // namespace

TeamAnalysis AnalyseLoadedTeam(const Game& state) {
  const SlotState& ts = state.teamSlots;
  constexpr int slot = 1;
  TeamAnalysis a;
  a.teamNumber = ts.SlotTeamNumbers[slot];
  a.name = Trim(ts.SlotTeams[slot].City);
  for (int platoon = 1; platoon <= kLineups; ++platoon) {
    OffensePlatoonFigures& o = a.offense[platoon];
    long rushYards = 0, receivingYards = 0;
    for (int place = 1; place <= kLineupPlaces; ++place) {
      const int p = ts.OffenseLineups(platoon, place, slot);
      if (p < 1 || p > kMaxPlayers) continue;  // an empty place adds nothing
      const PlayerRecord& r = ts.Players(slot, p);
      const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, slot, p);
      o.run += r.RunBlock;
      o.pass += r.PassBlock;
      o.rush += real.RushAttempts;
      o.receptions += real.Receptions;
      rushYards += real.RushYards;
      receivingYards += real.ReceivingYards;
      // Only place 6 sets the rating, so it stays 0 when that place is empty.
      if (place == 6) o.passing = ComputeRosterPasserRating(state, StatKind::RealLife, slot, p);
      // Halves round to the even number: ratings of 8 and 9 average 8.5, which becomes 8 and earns
      // no star, so the two must add up to at least 18.
      const long long blocking = RoundHalfEven((r.RunBlock + r.PassBlock) / 2.0);
      if (blocking > 8) o.stars += Star(r, blocking);
    }
    // The added 1 avoids a division by zero and makes the division a floating-point one: 100 yards
    // on 19 attempts give 5.0, and no attempts leave the yards themselves.
    o.rushAverage = rushYards / (o.rush + 1.0);
    o.receivingAverage = receivingYards / (o.receptions + 1.0);

    DefensePlatoonFigures& d = a.defense[platoon];
    for (int place = 1; place <= kLineupPlaces; ++place) {
      const int p = ts.DefenseLineups(platoon, place, slot);
      if (p < 1 || p > kMaxPlayers) continue;
      const PlayerRecord& r = ts.Players(slot, p);
      const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, slot, p);
      d.run += r.RunDefense;
      d.pass += r.PassDefense;
      d.rush += r.PassRush;
      d.interceptions += real.Interceptions;
      d.sacks += real.Sacks;
      // Unlike the offence's average, this is the plain sum of three ratings, so 3 + 3 + 3 already
      // earns a star.
      const int sum = r.RunDefense + r.PassDefense + r.PassRush;
      if (sum > 8) d.stars += Star(r, sum);
    }
    d.total = d.run + d.pass + d.rush;
  }
  return a;
}

std::vector<TeamAnalysis> GatherTeamAnalyses(const League& program, const std::vector<int>& chosen) {
  // Flags indexed by team number drop duplicates and numbers out of range, and make the result
  // follow number order whatever the order of `chosen`.
  std::vector<bool> wanted(kMaxTeams + 1, false);
  for (int n : chosen)
    if (n >= 1 && n <= kMaxTeams) wanted[n] = true;
  auto league = ScratchLeagueFor(program);
  // One game serves all the teams. Each round loads over slot 1, so a team's figures must be taken
  // before the next load.
  auto game = std::make_unique<Game>();
  std::vector<TeamAnalysis> teams;
  for (int n = 1; n <= kMaxTeams; ++n) {
    if (!wanted[n] || Trim(program.league.TeamCities[n]).empty()) continue;
    SlotState& ts = game->teamSlots;
    ts.SlotTeamNumbers[1] = n;
    LoadTeam(*league, *game, 1, n);
    BuildLineups(*game, 1);
    TeamAnalysis a = AnalyseLoadedTeam(*game);
    // Number and name are set from the caller's league, the same source that decided whether the
    // team has a name at all.
    a.teamNumber = n;
    a.name = Trim(program.league.TeamCities[n]);
    teams.push_back(std::move(a));
  }
  return teams;
}

bool OffenseColumnSorts(int column) { return column >= 1 && column <= 7; }
bool DefenseColumnSorts(int column) { return column >= 1 && column <= 6; }

// The cases must stay in step with OffenseAnalysisRow: column 3 is the passer rating in both. The
// team name and the stars have no number and fall to the default.
double OffenseColumnValue(const OffensePlatoonFigures& f, int column) {
  switch (column) {
    case 1: return f.run;
    case 2: return f.pass;
    case 3: return f.passing;
    case 4: return f.rush;
    case 5: return f.rushAverage;
    case 6: return f.receptions;
    case 7: return f.receivingAverage;
    default: return 0;
  }
}

// Column 1 is the sum of columns 2 to 4, as AnalyseLoadedTeam adds them up; interceptions and
// sacks stay outside it.
double DefenseColumnValue(const DefensePlatoonFigures& f, int column) {
  switch (column) {
    case 1: return f.total;
    case 2: return f.run;
    case 3: return f.pass;
    case 4: return f.rush;
    case 5: return f.interceptions;
    case 6: return f.sacks;
    default: return 0;
  }
}

void SortOffenseAnalyses(std::vector<TeamAnalysis>& teams, int platoon, int column) {
  // The platoon check also protects the array index used inside the sort key.
  if (!OffenseColumnSorts(column) || platoon < 1 || platoon > kLineups) return;
  ExchangeSortForward(teams, [&](const TeamAnalysis& t) { return OffenseColumnValue(t.offense[platoon], column); });
}

void SortDefenseAnalyses(std::vector<TeamAnalysis>& teams, int platoon, int column) {
  if (!DefenseColumnSorts(column) || platoon < 1 || platoon > kLineups) return;
  ExchangeSortForward(teams, [&](const TeamAnalysis& t) { return DefenseColumnValue(t.defense[platoon], column); });
}

std::vector<std::string> OffenseAnalysisRow(const TeamAnalysis& team, int platoon) {
  const OffensePlatoonFigures& f = team.offense[platoon];
  return {team.name,
          std::to_string(f.run),
          std::to_string(f.pass),
          PatternText(f.passing, "##0.0"),
          std::to_string(f.rush),
          PatternText(f.rushAverage, "##0.0"),
          std::to_string(f.receptions),
          PatternText(f.receivingAverage, "##0.0"),
          f.stars};
}

// The total comes first here, which shifts run, pass and rush to cells 2 to 4; a new column has to
// be added at the same position in DefenseColumnValue.
std::vector<std::string> DefenseAnalysisRow(const TeamAnalysis& team, int platoon) {
  const DefensePlatoonFigures& f = team.defense[platoon];
  return {team.name,
          std::to_string(f.total),
          std::to_string(f.run),
          std::to_string(f.pass),
          std::to_string(f.rush),
          std::to_string(f.interceptions),
          std::to_string(f.sacks),
          f.stars};
}

}  // namespace tolvane
