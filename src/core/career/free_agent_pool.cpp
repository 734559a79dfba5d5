/*
 * Loads the league's free agents into the pool and gives each an offensive, defensive and
 * special-teams draft value. The pool is a set of parallel arrays, so one agent index must mean
 * the same man in all of them. Values come from real-life statistics and ratings by a formula
 * chosen from the position code, and several include a random draw, so reloading can change them.
 * Most steps round to a whole number before the next, so reordering them can shift a result.
 */
#include "core/career/free_agent_pool.hpp"

#include <algorithm>

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/passer_rating.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Ties go to the even number: 62.5 gives 62 and 109.5 gives 110.
long WholeValue(double v) { return static_cast<long>(RoundHalfEven(v)); }

// Games played, at least 8, so that a short season does not inflate a player's averages.
double PoolGames(const StatLineRecord& s) { return std::max<double>(s.Games, 8); }

// For a rating of 80 on 350 attempts, 108 is kept whole by the volume factor; 150 rushing yards
// make it 110, 4 fumbles 102 and 30 sacks taken 99. On 40 attempts the same rating would start
// from only 5.
long PasserValue(const StatLineRecord& s) {
  const double attempts = s.PassAttempts;
  const double rating = DraftPasserRating(s);
  long value = WholeValue(rating * 1.35);
  double volume = 0.05;
  if (attempts >= 501) volume = 1.15;
  else if (attempts >= 401) volume = 1.05;
  else if (attempts >= 301) volume = 1;
  else if (attempts >= 201) volume = 0.8;
  else if (attempts >= 101) volume = 0.4;
  else if (attempts >= 51) volume = 0.1;
  value = WholeValue(value * volume);
  value = WholeValue(value + s.RushYards / 100.0);
  value = value - 2L * s.Fumbles;
  value = WholeValue(value - s.TimesSacked / 10.0);
  return std::max(value, 1L);
}

// Four yards a carry is neutral, and the weight of the difference grows with the attempts, so a
// fine average on few carries counts little. For 1200 yards on 299 attempts in 16 games the value
// starts at 75 and the average adds 0. The added 1 in the divisor also covers a player without
// carries.
long RunnerValue(const PlayerRecord& p, const StatLineRecord& s, Random& rng) {
  const double g = PoolGames(s);
  long value = WholeValue(s.RushYards / g);
  double m = 15;
  if (s.RushAttempts < 51) m = 2;
  else if (s.RushAttempts <= 100) m = 5;
  else if (s.RushAttempts <= 200) m = 10;
  value = WholeValue(value + (s.RushYards / (s.RushAttempts + 1.0) - 4) * m);
  value = value + s.RushTouchdowns - 2L * s.Fumbles;
  value = WholeValue(value + (s.ReceivingYards / g) / 4);
  value = value + 10L * p.RunBlock - 10;
  value = WholeValue(value - 10 * rng.Uniform());
  return std::max(value, 1L);
}

// Built like the runner's value, with 12 yards a catch as the neutral mark. For 960 yards on 79
// catches in 16 games: 60, nothing for the average, then 8 touchdowns and 1 fumble give 66, the
// catches 74, and a RunBlock of 1 gives 84 before the draw.
long ReceiverValue(const PlayerRecord& p, const StatLineRecord& s, Random& rng) {
  const double g = PoolGames(s);
  long value = WholeValue(s.ReceivingYards / g);
  double m = 1;
  if (s.Receptions >= 71) m = 2.5;
  else if (s.Receptions >= 41) m = 2;
  else if (s.Receptions >= 11) m = 1.5;
  value = WholeValue(value + (s.ReceivingYards / (s.Receptions + 1.0) - 12) * m);
  value = value + s.ReceivingTouchdowns - 2L * s.Fumbles;
  value = WholeValue(value + s.Receptions / 10.0);
  value = value + 10L * p.RunBlock;
  value = WholeValue(value - 3 * rng.Uniform());
  return std::max(value, 1L);
}

// Any other offensive code is valued as a lineman, without a floor.
long LinemanValue(const PlayerRecord& p, Random& rng) {
  // RunBlock 4 and PassBlock 3 give 35.4, so 35; the factor 1.02 puts the better run blocker ahead
  // when the sums are equal.
  long value = WholeValue((p.RunBlock * 1.02 + p.PassBlock) / 2 * 10);
  value = WholeValue(value + p.Durability / 2.0);
  const double up = 5 * rng.Uniform();
  const double down = 5 * rng.Uniform();
  return WholeValue(value + up - down);
}

long OffenseValue(const PlayerRecord& p, const StatLineRecord& s, Random& rng) {
  const positions::CodeSet code = positions::CodeOfFieldAsWritten(p.OffensePosition);
  if (code == positions::kBlank) return 0;
  if (positions::In(code, positions::Codes({"QB", "QB-WR", "QB-RB"}))) return PasserValue(s);
  if (positions::In(code, positions::Codes({"RB", "RB-WR"}))) return RunnerValue(p, s, rng);
  if (positions::In(code, positions::Codes({"WR", "TE-WR", "TE", "HB"}))) return ReceiverValue(p, s, rng);
  return LinemanValue(p, rng);
}

// Ratings of 3 against the run, 2 against the pass and 1 in the rush give 60.3, so 60, and a
// durability of 5 leaves 62. A blank code returns before any draw is taken.
long DefenseValue(const PlayerRecord& p, const StatLineRecord& s, Random& rng) {
  if (TrimRight(p.DefensePosition).empty()) return 0;
  long value = WholeValue(10 * (p.RunDefense * 1.01 + p.PassDefense + p.PassRush));
  value = WholeValue(value + p.Durability / 2.0);
  value = WholeValue(value + s.Interceptions / 5.0 + s.Sacks / 20.0);
  return WholeValue(value + 5 * rng.Uniform());
}

// A returner: average times `perYard`, cut for a short season, touchdowns, a hundredth of
// the other return yards, at most 80, and a draw.
long ReturnerValue(double yards, double returns, double touchdowns, double otherYards, double perYard, Random& rng) {
  long value = WholeValue(yards / (returns + 1) * perYard);
  // The cut starts below 16 returns but divides by 20, so 15 returns keep three quarters of the
  // value and 16 keep it all.
  if (returns < 16) value = WholeValue(value * returns / 20);
  value = value + WholeValue(10 * touchdowns);
  value = WholeValue(value + 0.01 * otherYards);
  // Applied before the draw, so 80 limits the statistics and not the final result.
  value = std::min(value, 80L);
  return WholeValue(value + rng.Uniform());
}

long SpecialValue(const PlayerRecord& p, const StatLineRecord& s, Random& rng) {
  const positions::CodeSet code = positions::CodeOfFieldAsWritten(p.SpecialPosition);
  if (code == positions::Codes({"K"})) {
    // Making 24 of 29 field goals gives 52, and 30 of 39 extra points bring it to 63. A longest
    // kick of 53 adds 3. With 10 attempts the total would be halved, and with none it is 0.
    long value = WholeValue(s.FieldGoalsMade / (s.FieldGoalAttempts + 1.0) * 65);
    value = WholeValue(value + s.ExtraPointsMade / (s.ExtraPointAttempts + 1.0) * 15);
    if (s.FieldGoalLong > 50) value += s.FieldGoalLong - 50;
    if (s.FieldGoalAttempts < 20) value = WholeValue(value * static_cast<double>(s.FieldGoalAttempts) / 20);
    return value;
  }
  if (code == positions::Codes({"P"})) {
    long value = WholeValue(s.PuntYards / (s.Punts + 1.0) * 1.5);
    if (s.Punts < 20) value = WholeValue(value * static_cast<double>(s.Punts) / 20);
    return value;
  }
  if (code == positions::Codes({"PR"}))
    return ReturnerValue(s.PuntReturnYards, s.PuntReturns, s.PuntReturnTouchdowns, s.KickReturnYards, 6, rng);
  if (code == positions::Codes({"KR"}))
    return ReturnerValue(s.KickReturnYards, s.KickReturns, s.KickReturnTouchdowns, s.PuntReturnYards, 2.5, rng);
  return 0;  // blank, "ALL", "RET", "K-P" ...
}

}  // namespace

// A salary out of range becomes 0 rather than the nearest limit, so 32001 reads as 0. Only the
// record in memory changes.
void RepairAgent(PlayerRecord& agent) {
  if (Trim(agent.OffensePosition) == "C-G-T") agent.OffensePosition = "OL";
  if (agent.Salary < 0 || agent.Salary > 32000) agent.Salary = 0;
}

DraftValues AgentDraftValues(const PlayerRecord& agent, const StatLineRecord& realLine, Random& rng) {
  // A player already taken uses no random draw, so he also affects the draws of those after him.
  if (agent.TeamNumber != kAvailableAgentTeam) return {};
  DraftValues v;
  v.offense = std::max(OffenseValue(agent, realLine, rng), 0L);
  v.defense = std::max(DefenseValue(agent, realLine, rng), 0L);
  v.special = std::max(SpecialValue(agent, realLine, rng), 0L);
  return v;
}

void LoadAgents(League& league, Random& rng) {
  FreeAgentPool& pool = league.agents;
  pool = FreeAgentPool{};
  // Set before the count is known, so a league without agents also counts as loaded.
  pool.AgentsLoaded = true;
  const FileView file(league.LeagueFile(kAgentsFile));
  const std::span<const Byte> data = file.bytes();
  const int count = AgentEntryCount(data.size());
  if (count == 0) {
    league.messages->MessageBox("There are no free agents!", "No Free Agents!", MessageIcon::Exclamation);
    return;
  }
  pool.AgentCount = count;
  for (int a = 1; a <= count; ++a) {
    PlayerEntry e = EntryAt(data, a);
    // Done before the record enters the pool, so the values below are worked out from the repaired
    // position.
    RepairAgent(e.Player);
    pool.Agents.push_back(e.Player);
    Arr<StatLineRecord, 1, 2> lines;
    lines[1] = e.RealLine;
    lines[2] = e.SeasonLine;
    pool.AgentStats.push_back(lines);
    pool.AgentPassSplits.push_back(e.PassSplits);
    pool.AgentRushReceiveSplits.push_back(e.RushReceiveSplits);
    pool.AgentExtras.push_back(e.Extra);
    pool.AgentDepthRanks.push_back(e.DepthRanks);
  }
  // Draws are taken agent by agent, in the order offense, defense, special.
  for (int a = 1; a <= count; ++a) {
    const DraftValues v = AgentDraftValues(pool.Agents[a], pool.AgentStats[a][1], rng);
    pool.AgentOffenseValues.push_back(v.offense);
    pool.AgentDefenseValues.push_back(v.defense);
    pool.AgentSpecialValues.push_back(v.special);
  }
}

}  // namespace tolvane
