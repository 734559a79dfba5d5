/*
 * Sums player lines into league-wide totals and turns those into rates, so that a league's
 * real-life and season figures can be compared. Teams pass one at a time through slot 1 of a
 * scratch game, and only sums are kept. Division waits until the end, so pooled totals weight each
 * league by its volume rather than averaging finished rates.
 */
#include "core/season/league_rates.hpp"

#include <algorithm>
#include <memory>

#include "core/data/team_load.hpp"
#include "core/season/league_teams.hpp"

namespace tolvane {

namespace {

// Leaves Points and TeamGames alone: SumLeagueLines fills those by a different route for each kind
// of line.
void AddLine(LeagueLineTotals& t, const StatLineRecord& line) {
  t.PassAttempts += line.PassAttempts;
  t.Completions += line.PassCompletions;
  t.PassYards += line.PassYards;
  t.Interceptions += line.InterceptionsThrown;
  t.Sacked += line.TimesSacked;
  t.RushAttempts += line.RushAttempts;
  t.RushYards += line.RushYards;
  t.Punts += line.Punts;
  t.PuntYards += line.PuntYards;
  t.FieldGoalAttempts += line.FieldGoalAttempts;
  t.FieldGoalsMade += line.FieldGoalsMade;
}

double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

}  // namespace

// A touchdown pass counts through its receiver only. Two touchdowns, one extra point and one field
// goal give 12 + 1 + 3 = 16.
long LinePoints(const StatLineRecord& line) {
  const long touchdowns = line.RushTouchdowns + line.ReceivingTouchdowns + line.InterceptionTouchdowns +
                          line.FumbleTouchdowns + line.KickReturnTouchdowns + line.PuntReturnTouchdowns;
  return 6 * touchdowns + line.ExtraPointsMade + 3L * line.FieldGoalsMade + 2L * line.TwoPointConversions +
         2L * line.Safeties;
}

// One scratch game serves all the teams, so the slots handed to `visit` hold that team only until
// it returns; copy whatever must outlast the call.
void ForEachLeagueTeam(League& state, const std::function<void(int team, const SlotState& slots)>& visit) {
  auto scratch = std::make_unique<Game>();
  for (int team : OccupiedTeams(state)) {
    LoadTeam(state, *scratch, 1, team);
    visit(team, scratch->teamSlots);
  }
}

LeagueLines SumLeagueLines(League& state) {
  LeagueLines out;
  ForEachLeagueTeam(state, [&out](int, const SlotState& ts) {
    int realGames = 0;
    for (int p = 1; p <= ts.PlayerCounts[1]; ++p) {
      const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, 1, p);
      AddLine(out.Real, real);
      out.Real.Points += LinePoints(real);
      // The maximum, not the sum: players with 16, 14 and 3 games make 16 team-games.
      realGames = std::max<int>(realGames, real.Games);
      AddLine(out.Season, ts.PlayerStats(StatKind::Season, 1, p));
    }
    out.Real.TeamGames += realGames;
    const TeamRecord& record = ts.SlotTeams[1];
    // Season points come from the standings, not from LinePoints as the real-life ones do.
    out.Season.Points += record.PointsFor;
    out.Season.TeamGames += record.Wins + record.Losses + record.Ties;
  });
  return out;
}

void AddTotals(LeagueLineTotals& into, const LeagueLineTotals& from) {
  using T = LeagueLineTotals;
  for (long T::*total : {&T::PassAttempts, &T::Completions, &T::PassYards, &T::Interceptions, &T::Sacked,
                         &T::RushAttempts, &T::RushYards, &T::Punts, &T::PuntYards, &T::FieldGoalAttempts,
                         &T::FieldGoalsMade, &T::Points, &T::TeamGames})
    into.*total += from.*total;
  // A total added to the struct stops the build here until the list above and the 13 are both
  // extended.
  static_assert(sizeof(LeagueLineTotals) == 13 * sizeof(long), "every total is added");
}

LeagueRates RatesOf(const LeagueLineTotals& t) {
  LeagueRates r;
  r.Completion = Ratio(t.Completions, t.PassAttempts);
  r.YardsPerAttempt = Ratio(t.PassYards, t.PassAttempts);
  r.Interception = Ratio(t.Interceptions, t.PassAttempts);
  // Sacks are not among the attempts, so they join the divisor: 30 sacks beside 570 attempts give
  // 30 / 600 = 0.05.
  r.Sack = Ratio(t.Sacked, t.PassAttempts + t.Sacked);
  r.YardsPerCarry = Ratio(t.RushYards, t.RushAttempts);
  r.PuntAverage = Ratio(t.PuntYards, t.Punts);
  r.FieldGoal = Ratio(t.FieldGoalsMade, t.FieldGoalAttempts);
  r.PointsPerTeamGame = Ratio(t.Points, t.TeamGames);
  return r;
}

const std::vector<LeagueRateRow>& LeagueRateRows() {
  static const std::vector<LeagueRateRow> rows = {
      {"Completion %", true, &LeagueRates::Completion},
      {"Yards per attempt", false, &LeagueRates::YardsPerAttempt},
      {"Interception %", true, &LeagueRates::Interception},
      {"Sack %", true, &LeagueRates::Sack},
      {"Yards per carry", false, &LeagueRates::YardsPerCarry},
      {"Punt average", false, &LeagueRates::PuntAverage},
      {"Field goal %", true, &LeagueRates::FieldGoal},
      {"Points per team-game", false, &LeagueRates::PointsPerTeamGame},
  };
  return rows;
}

}  // namespace tolvane
