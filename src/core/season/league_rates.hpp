#pragma once
// League-wide rates of the current league: what its players' real-life lines add up to
// and what the league's season lines add up to, side by side. A stat-replay league is
// judged first by how close a played season comes back to the lines it started from.

#include <functional>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

// Counting totals of one kind of statistics line over a whole league.
struct LeagueLineTotals {
  long PassAttempts = 0;
  long Completions = 0;
  long PassYards = 0;
  long Interceptions = 0;  // thrown
  long Sacked = 0;
  long RushAttempts = 0;
  long RushYards = 0;
  long Punts = 0;
  long PuntYards = 0;
  long FieldGoalAttempts = 0;
  long FieldGoalsMade = 0;
  long Points = 0;
  long TeamGames = 0;  // games played, summed over the teams
};

// The rates compared, in the order they are shown.
struct LeagueRates {
  double Completion = 0;       // completions per attempt
  double YardsPerAttempt = 0;  // passing yards per attempt
  double Interception = 0;     // interceptions per attempt
  double Sack = 0;             // sacks per dropback (attempts + sacks)
  double YardsPerCarry = 0;
  double PuntAverage = 0;
  double FieldGoal = 0;        // field goals made per attempt
  double PointsPerTeamGame = 0;
};

struct LeagueLines {
  LeagueLineTotals Real;    // real-life lines (statistics kind 1)
  LeagueLineTotals Season;  // league-season lines (kind 2) and the standings
};

// The points a line stands for: touchdowns of every kind, kicks, two-point conversions
// and safeties.
long LinePoints(const StatLineRecord& line);

// Loads every occupied team of the current league, in team-number order, into slot 1 of a
// game of its own and hands its slots to `visit`. Throws FileError when a team cannot be
// loaded.
void ForEachLeagueTeam(League& state, const std::function<void(int team, const SlotState& slots)>& visit);

// Adds up the lines of every occupied team of the current league, each team loaded into
// slot 1 of a game of its own in turn. A team's real-life games are
// the most any of its players played; its season games and points are its standings.
// Throws FileError when a team cannot be loaded.
LeagueLines SumLeagueLines(League& state);

// Adds one set of totals to another (seasons pooled over several replays).
void AddTotals(LeagueLineTotals& into, const LeagueLineTotals& from);

// Rates of the totals; a rate without a divisor is 0.
LeagueRates RatesOf(const LeagueLineTotals& totals);

// One row per rate: its name, and how it is printed (a percentage or yards/points).
struct LeagueRateRow {
  const char* name;
  bool percent;
  double LeagueRates::*rate;
};
const std::vector<LeagueRateRow>& LeagueRateRows();

}  // namespace tolvane
