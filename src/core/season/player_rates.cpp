/*
 * Measures how closely replayed seasons reproduce the players' real-life rates. ReadPlayerLines
 * takes a snapshot of the league's players, AddSeason gathers one snapshot per replay, and Report
 * compares the pooled replays with the real lines for each rate. Rates are carried as a numerator
 * and denominator so that seasons and players can be summed before dividing. The snapshots must
 * list the same players in the same order, since they are matched by position.
 */
#include "core/season/player_rates.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/data/text.hpp"
#include "core/season/league_rates.hpp"

namespace tolvane {

std::vector<PlayerLines> ReadPlayerLines(League& state) {
  std::vector<PlayerLines> out;
  // All figures are read from slot 1.
  ForEachLeagueTeam(state, [&out](int team, const SlotState& ts) {
    for (int p = 1; p <= ts.PlayerCounts[1]; ++p) {
      PlayerLines lines;
      lines.Team = team;
      lines.Player = p;
      lines.TeamAbbreviation = Trim(ts.SlotTeams[1].Abbreviation);
      lines.Name = Trim(ts.Players(1, p).FullName);
      lines.Real = ts.PlayerStats(StatKind::RealLife, 1, p);
      lines.Season = ts.PlayerStats(StatKind::Season, 1, p);
      out.push_back(std::move(lines));
    }
  });
  return out;
}

// This order is also the order of the report's summaries, and its rows are grouped the same way.
const std::vector<PlayerRateRule>& PlayerRateRules() {
  static const std::vector<PlayerRateRule> rules = {
      {PlayerRate::Completion, "Completion %", true, "passers"},
      {PlayerRate::YardsPerAttempt, "Yards per attempt", false, "passers"},
      {PlayerRate::Interception, "Interception %", true, "passers"},
      {PlayerRate::Sack, "Sack %", true, "passers"},
      {PlayerRate::YardsPerCarry, "Yards per carry", false, "runners"},
      {PlayerRate::YardsPerCatch, "Yards per catch", false, "receivers"},
      {PlayerRate::FieldGoal, "Field goal %", true, "kickers"},
  };
  return rules;
}

RateParts PartsOf(PlayerRate rate, const StatLineRecord& l) {
  switch (rate) {
    case PlayerRate::Completion: return {static_cast<double>(l.PassCompletions), static_cast<double>(l.PassAttempts)};
    case PlayerRate::YardsPerAttempt: return {static_cast<double>(l.PassYards), static_cast<double>(l.PassAttempts)};
    case PlayerRate::Interception: return {static_cast<double>(l.InterceptionsThrown), static_cast<double>(l.PassAttempts)};
    case PlayerRate::Sack:
      // A sack is not a pass attempt, so it is added to the denominator: 30 sacks with 470
      // attempts give 30 / 500, or 6%.
      return {static_cast<double>(l.TimesSacked), static_cast<double>(l.PassAttempts) + l.TimesSacked};
    case PlayerRate::YardsPerCarry: return {static_cast<double>(l.RushYards), static_cast<double>(l.RushAttempts)};
    case PlayerRate::YardsPerCatch: return {static_cast<double>(l.ReceivingYards), static_cast<double>(l.Receptions)};
    case PlayerRate::FieldGoal:
      return {static_cast<double>(l.FieldGoalsMade), static_cast<double>(l.FieldGoalAttempts)};
  }
  return {};
}

// Judged on the real line alone, so the replays cannot change who is compared. The minimums also
// keep the real denominator above zero, which Report relies on when it divides.
bool IsRegular(PlayerRate rate, const StatLineRecord& real) {
  switch (rate) {
    case PlayerRate::Completion:
    case PlayerRate::YardsPerAttempt:
    case PlayerRate::Interception:
    case PlayerRate::Sack: return real.PassAttempts >= 200;
    case PlayerRate::YardsPerCarry: return real.RushAttempts >= 100;
    case PlayerRate::YardsPerCatch: return real.Receptions >= 40;
    case PlayerRate::FieldGoal: return real.FieldGoalAttempts >= 15;
  }
  return false;
}

// Least-squares slope of y on x. Real rates of 0.50 and 0.60 replayed as 0.52 and 0.58 give 0.6:
// the replays keep 60% of the difference between the players. Fewer than two points, or equal x
// values, give 0.
double Slope(const std::vector<double>& x, const std::vector<double>& y) {
  const std::size_t n = std::min(x.size(), y.size());
  if (n < 2) return 0;
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < n; ++i) {
    mx += x[i];
    my += y[i];
  }
  mx /= static_cast<double>(n);
  my /= static_cast<double>(n);
  double sxy = 0, sxx = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
  }
  return sxx > 0 ? sxy / sxx : 0;
}

// Sums before dividing, so a season with more attempts weighs more than in a mean of season rates.
// The spread is the standard error of the pooled rate, from how far each season lands from what
// that rate predicts. Seasons of 60 and 40 out of 100 pool to 0.5, miss by 10 and -10, and give
// sqrt(2 * 200) / 200 = 0.1.
PooledRate PoolSeasons(const std::vector<RateParts>& seasons) {
  double made = 0, tried = 0;
  for (const RateParts& s : seasons) {
    made += s.made;
    tried += s.tried;
  }
  PooledRate out;
  if (tried <= 0) return out;
  out.rate = made / tried;
  const double k = static_cast<double>(seasons.size());
  // One season shows no variation and would divide by k - 1 = 0, so the spread keeps its initial
  // value.
  if (seasons.size() < 2) return out;
  double squares = 0;
  for (const RateParts& s : seasons) {
    const double off = s.made - out.rate * s.tried;
    squares += off * off;
  }
  out.spread = std::sqrt(k / (k - 1) * squares) / tried;
  return out;
}

void PlayerReplayTally::AddSeason(const std::vector<PlayerLines>& players) {
  if (seasons_ == 0) {
    // The first season fixes the list of players and the real lines; its own season figures are
    // added by the loop below like those of later ones.
    for (const PlayerLines& p : players) players_.push_back({p, {}});
  } else if (players.size() != players_.size()) {
    throw std::invalid_argument("A replayed season holds other players than the first.");
  }
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerLines& p = players[i];
    Tally& t = players_[i];
    // Team, roster place and name must all agree, or figures would be credited to another player.
    if (p.Team != t.lines.Team || p.Player != t.lines.Player || p.Name != t.lines.Name)
      throw std::invalid_argument("A replayed season holds other players than the first.");
    t.seasons.push_back(p.Season);
  }
  ++seasons_;
}

PlayerReplayReport PlayerReplayTally::Report(std::size_t furthest) const {
  PlayerReplayReport report;
  report.seasons = seasons_;
  std::vector<bool> regular(players_.size(), false);
  double allJudged = 0, allWithin1 = 0, allWithin2 = 0;
  for (const PlayerRateRule& rule : PlayerRateRules()) {
    PlayerRateSummary summary;
    summary.rate = rule.rate;
    std::vector<double> reals, replays;
    RateParts realTotal, replayTotal;
    for (std::size_t i = 0; i < players_.size(); ++i) {
      const Tally& t = players_[i];
      if (!IsRegular(rule.rate, t.lines.Real)) continue;
      // A flag per player, so someone who is a regular for several rates counts once in the number
      // of regulars, even if he never appears in the replays.
      regular[i] = true;
      std::vector<RateParts> seasons;
      for (const StatLineRecord& s : t.seasons) seasons.push_back(PartsOf(rule.rate, s));
      const PooledRate pooled = PoolSeasons(seasons);
      const RateParts real = PartsOf(rule.rate, t.lines.Real);
      double replayTried = 0;
      for (const RateParts& s : seasons) {
        replayTotal.made += s.made;
        replayTotal.tried += s.tried;
        replayTried += s.tried;
      }
      if (replayTried <= 0) continue;  // never played in the replays: nothing to judge
      realTotal.made += real.made;
      realTotal.tried += real.tried;
      PlayerRateRow row;
      row.rate = rule.rate;
      row.TeamAbbreviation = t.lines.TeamAbbreviation;
      row.Name = t.lines.Name;
      row.real = real.made / real.tried;
      row.replay = pooled.rate;
      row.spread = pooled.spread;
      row.judged = pooled.spread >= 0;
      // The distance from the real rate in spreads: real 0.60, replayed 0.56 and a spread of 0.02
      // give -2. A spread of 0 is still judged, but z keeps its initial value because it cannot be
      // divided by.
      if (pooled.spread > 0) row.z = (row.replay - row.real) / pooled.spread;
      ++summary.players;
      reals.push_back(row.real);
      replays.push_back(row.replay);
      if (row.judged) {
        ++summary.judged;
        const double off = std::abs(row.replay - row.real);
        // Limits are inclusive, and a player within one spread is also counted within two.
        if (off <= row.spread) summary.within1 += 1;
        if (off <= 2 * row.spread) summary.within2 += 1;
      }
      report.rows.push_back(row);
    }
    // League rates come from summed totals, not from averaging the players' rates, so busy players
    // weigh more.
    if (realTotal.tried > 0) summary.real = realTotal.made / realTotal.tried;
    if (replayTotal.tried > 0) summary.replay = replayTotal.made / replayTotal.tried;
    // Must come before the division below, while within1 and within2 still hold counts rather than
    // shares.
    allJudged += summary.judged;
    allWithin1 += summary.within1;
    allWithin2 += summary.within2;
    if (summary.judged > 0) {
      summary.within1 /= summary.judged;
      summary.within2 /= summary.judged;
    }
    summary.slope = Slope(reals, replays);
    report.summaries.push_back(summary);
  }
  report.regulars = static_cast<int>(std::count(regular.begin(), regular.end(), true));
  report.all.judged = static_cast<int>(allJudged);
  // Counts rows, so a player appears once for each rate he is compared on, unlike in the number of
  // regulars.
  report.all.players = static_cast<int>(report.rows.size());
  if (allJudged > 0) {
    report.all.within1 = allWithin1 / allJudged;
    report.all.within2 = allWithin2 / allJudged;
  }
  for (const PlayerRateRow& row : report.rows)
    if (row.judged) report.furthest.push_back(row);
  // Sorts by distance in either direction; equal distances keep the order of the rows. The cut to
  // the requested number follows the sort so that the largest remain.
  std::stable_sort(report.furthest.begin(), report.furthest.end(),
                   [](const PlayerRateRow& a, const PlayerRateRow& b) { return std::abs(a.z) > std::abs(b.z); });
  if (report.furthest.size() > furthest) report.furthest.resize(furthest);
  return report;
}

}  // namespace tolvane
