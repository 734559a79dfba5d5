/*
 * Turns kicker ratings and the game situation into kick distances, kick results and the yards lost
 * on a sack. Each formula adjusts a base figure step by step and then draws around it, so the
 * order of adjustments, floors and caps shapes the result. The punt and field goal share the usage
 * penalty, and both placekicks share the snap-and-hold risk. Base distances and field-goal chances
 * also go into the by-play odds.
 */
#include "core/resolution/kick_formulas.hpp"

#include <algorithm>

#include "core/data/numbers.hpp"
#include "core/resolution/play_common.hpp"

namespace tolvane {

using namespace resolution;

namespace {

bool CollegeTeam(const Game& state, int slot) { return state.teamSlots.SlotTeams[slot].TeamKind == TeamType::College; }

}  // namespace

// Measures game plus season count against the real-life count, scaled by season length. The added
// 1 keeps a player with no real-life attempts from dividing by zero. With 49 real punts and a
// length ratio of 1, 60 punts give 60 / 50 = 1.2.
int SpecialTeamsUsagePenalty(const Game& state, const RulesState& rules, int slot, int player, StatCount statistic, double m) {
  const RulesRecord& leagueRules = rules.LeagueRules;
  if (leagueRules.SpecialTeamsUsagePenalties != 1 || player < 1 || player > kMaxPlayers) return 0;
  const double divisor = (statistic(RealLine(state, slot, player)) + 1) * state.teamSlots.SeasonLengthRatios[slot];
  if (divisor <= 0) return 0;  // a team without a season length to measure against
  const double ratio =
      (statistic(GameLine(state, slot, player)) + statistic(SeasonLine(state, slot, player))) / divisor;
  // A level of 10 with m 15 gives a threshold of 2.5. Counting down returns the highest level
  // exceeded.
  for (int k = 3; k >= 1; --k) {
    const double threshold = (leagueRules.SeasonUsageLevels[k] * m + 100) / 100;
    if (ratio > threshold) return k;
  }
  return 0;
}

// For teams after 2001 a marked specialist skips the position check, while anyone else pays 1
// point and is still judged. Earlier teams are judged by position alone.
int SnapAndHoldRisk(const Game& state, bool snapperOnly) {
  const int slot = state.situation.OffenseSlot;
  const bool specialists = TeamBaseYear(state, slot) > 2001;
  int r = 0;
  if (!snapperOnly) {
    const int holder = state.teamSlots.Holders[slot];  // 1
    const PlayerRecord& h = PlayerOf(state, slot, holder);
    bool judged = true;
    if (specialists) {
      if (h.HoldSpecialist == 1) judged = false;
      else r += 1;
    }
    if (judged) {
      const positions::PlayerCodes& codes = CodesOf(state, slot, holder);
      // A modern wide receiver without the specialist mark costs 1 + 2 = 3 as holder, a lineman 6.
      if (codes.offense != coach::Codes({"QB"}) && !coach::In(codes.special, coach::Codes({"P", "K-P"}))) {  // 2
        r += 2;
        if (codes.offense != coach::Codes({"WR"}) && !coach::In(codes.defense, coach::Codes({"CB", "S", "DB"}))) r += 3;  // 3
      }
    }
  }
  const int snapper = state.teamSlots.LongSnappers[slot];  // 4
  const PlayerRecord& s = PlayerOf(state, slot, snapper);
  bool judged = true;
  if (specialists) {
    if (s.LongSnapSpecialist == 1) judged = false;
    else r += 1;
  }
  if (judged) {
    if (!coach::In(OffenseCode(state, slot, snapper), coach::Codes({"C", "C-G", "C-T", "OL"}))) r += 3;  // 5
    if (s.RunBlock + s.PassBlock < 3) r += 3;  // 6
  }
  // The floor of 1 matters because both placekicks divide 100 by this result.
  return std::clamp(r, 1, 15);  // 7
}

// Here the receiving team is already the offence, so the kicker's side is DefenseSlot, the reverse
// of the punt and field goal.
int ComputeKickoffDistance(Game& state, Random& rng, double B) {
  const Situation& sit = state.situation;
  const int receiving = sit.OffenseSlot;
  const int kicking = sit.DefenseSlot;
  const int receivingYear = TeamBaseYear(state, receiving);
  const int kickingYear = TeamBaseYear(state, kicking);
  if (sit.QuarterClock > 880) rng.SeedFromClock();  // 1
  if (state.flow.KickoffLine < 35 && receivingYear <= 2000) B += 2;  // 2
  // The floor comes before the era and college deductions, so the base can still end below 50: two
  // 1965 professional teams can bring it to 41.
  B = std::max(B, 50.0);  // 3
  if (kickingYear == 1965) B -= 5;  // 4
  if (receivingYear < 1973) B -= 4;
  if (receivingYear > 2003) B -= 1;
  if (CollegeTeam(state, kicking)) B -= 6;
  ByPlay(state.odds.KickoffDistanceByPlay, OddsPlay(state)) = B;  // 5
  ByPlay(state.odds.PlayKindByPlay, OddsPlay(state)) = 5;
  const long c = rng.RandomNumber(7);  // 6: early-era boost
  const long d = rng.RandomNumber(3);
  if (receivingYear < 1928 + c && d == 1) B += 10;
  // Subtracting two draws of equal size centres the spread on the base. The usual size of 6 moves
  // the kick at most 5 yards either way.
  const long e = rng.RandomNumber(100);  // 7: spread
  const long f = e <= 2 ? 15 : e <= 10 ? 9 : 6;
  double D = B + rng.RandomNumber(f);
  D -= rng.RandomNumber(f);
  const long g = rng.RandomNumber(10);  // 8: booming kick
  const long h = rng.RandomNumber(10);
  // This replaces the spread result instead of adding to it. A base of 66 qualifies when g is 5 or
  // less and h is below 8, about 35 percent of the time.
  if (!CollegeTeam(state, kicking) && kickingYear > 2001 && h < 8 && B > g + 60) D = B + rng.RandomNumber(15);
  return static_cast<int>(RoundHalfEven(D));  // 9
}

int ComputePuntDistance(Game& state, const RulesState& rules, Random& rng, double P) {
  const Situation& sit = state.situation;
  LastPlay& play = state.lastPlay;
  const int punting = sit.OffenseSlot;
  const int ytg = sit.YardsToGoal;
  const OffenseCall& call = state.calls.PlayCall;
  if (play.SafetyFlag) P += 13;  // 1: the free kick after a safety
  if (TeamBaseYear(state, punting) == 1965) P += 3.6;
  P = std::max(P, 20.0);
  play.PuntBouncedBack = false;  // 2
  // The roll comes after the 20-yard floor, so a ball bouncing back can take the average below it.
  if (state.calls.ReturnTeamCall == ReturnCall::LetRoll) {
    if (rng.RandomNumber(10) == 1) {
      P -= rng.RandomNumber(15);
      play.PuntBouncedBack = true;
    } else {
      P += 5 + rng.RandomNumber(5);
    }
  }
  state.situation.WindSign = WindSignFor(state, punting);  // 3
  P += (state.situation.WindSign == WindSide::AtBack ? 0.5 : -0.5) * state.weather.WindSpeed;
  if (call == OffenseCall::PuntDeep) P += 2;  // 4
  else if (call == OffenseCall::PuntSideline) P -= 6;
  switch (SpecialTeamsUsagePenalty(state, rules, punting, state.teamSlots.Punters[punting],  // 5
                                   [](const StatLineRecord& l) { return static_cast<int>(l.Punts); }, 15)) {
    case 3: P *= 0.5; break;
    case 2: P *= 0.75; break;
    case 1: P *= 0.9; break;
    default: break;
  }
  ByPlay(state.odds.PuntAverageByPlay, OddsPlay(state)) = P;  // 6
  ByPlay(state.odds.PlayKindByPlay, OddsPlay(state)) = 3;
  // About 92 kicks in 100 land within 7 yards of W; the four rare bands supply the very long and
  // very short ones.
  const long k = rng.RandomNumber(100);  // 7: band draw
  const double W = static_cast<double>(Int(P + rng.Uniform()));
  double D = 0;
  if (k == 1) D = W + rng.RandomNumber(61);
  else if (k == 2) D = W - rng.RandomNumber(21) - 20;
  else if (k <= 5) D = W - rng.RandomNumber(20);
  else if (k <= 8) D = W + rng.RandomNumber(20);
  else {
    D = W - rng.RandomNumber(8);
    D += rng.RandomNumber(8);
  }
  if (call == OffenseCall::PuntSideline && rng.RandomNumber(10) == 1) D -= 15;  // 8
  {  // 9: coffin corner
    // x is how far the punt would pass the goal line. With 45 yards to go and D at 52, x is 7,
    // within either reach, so a well-aimed sideline punt is pulled back to 33..44 yards.
    const double x = D - ytg;
    if (call == OffenseCall::PuntSideline) {
      const double reach = rng.RandomNumber(10) + 10;
      const bool aimed = rng.RandomNumber(7) <= 6;
      const bool inRange = x >= 0 && x <= reach;
      if (inRange && aimed) D = ytg - rng.RandomNumber(12);
    } else if (call == OffenseCall::PuntDeep) {
      const double reach = rng.RandomNumber(10) + 10;
      const bool aimed = rng.RandomNumber(3) == 1;
      const bool inRange = x >= 0 && x <= reach;
      if (inRange && aimed) D = ytg - rng.RandomNumber(15);
    }
  }
  // Runs after the coffin-corner step and can undo it: a deep punt pulled back to 8 yards short
  // still reaches the end zone two times in three.
  if (call == OffenseCall::PuntDeep) {  // 10: into the end zone
    const bool close = ytg - D < rng.RandomNumber(5) + 10;
    const bool carries = rng.RandomNumber(3) < 3;
    if (close && carries) D = ytg;
  }
  D = std::max(D, 0.0);  // 11
  if (ytg - D > 100) D = ytg - 99;
  D = std::min<double>(D, ytg);
  play.FormulaYards = Yards16(static_cast<long long>(D));
  return play.FormulaYards;
}

FieldGoal KickFieldGoal(Game& state, const RulesState& rules, Random& rng, double p, double q) {
  Situation& sit = state.situation;
  const int kicking = sit.OffenseSlot;
  const int kicker = state.teamSlots.FieldGoalKickers[kicking];
  const StatLineRecord& real = RealLine(state, kicking, kicker);
  const int season = TeamBaseYear(state, kicking);
  const FieldGoalDefense defense = state.calls.FieldGoalDefenseCall;
  q = std::max(q, 35.0);  // 1
  if (defense != FieldGoalDefense::Block) p *= 1.2;  // 2: the defence watches for fakes
  // Keeps the rate after the 1.2 boost, before later deductions. A 0.83 kicker becomes 0.996 and
  // so meets the 0.99 test in step 12 unless the defence goes for the block.
  const double v = p;
  if (p >= 0.99) {  // 3: small samples
    if (real.FieldGoalAttempts <= 5) p -= 0.2;
    else if (real.FieldGoalAttempts <= 9) p -= 0.1;
    else p -= 0.01;
  }
  const int r = SnapAndHoldRisk(state);  // 4
  p = std::max(p - 0.02 * (r - 1), 0.1);
  state.situation.WindSign = WindSignFor(state, kicking);  // 5
  p += (state.situation.WindSign == WindSide::AtBack ? 1 : -1) * state.weather.WindSpeed / 30.0;
  const auto attempts = [](const StatLineRecord& l) { return static_cast<int>(l.FieldGoalAttempts); };
  switch (SpecialTeamsUsagePenalty(state, rules, kicking, kicker, attempts, 20)) {  // 6
    case 3: p *= 0.5; break;
    case 2: p *= 0.7; break;
    case 1: p *= 0.9; break;
    default: break;
  }
  // Compares season attempts only, without this game's, and comes after the floor of 35, so the
  // range can drop to 30.
  if (rules.LeagueRules.SpecialTeamsUsagePenalties == 1 &&
      real.FieldGoalAttempts < SeasonLine(state, kicking, kicker).FieldGoalAttempts)
    q -= 5;
  state.flow.FieldGoalDistance = FieldGoalDistance(rules, sit.YardsToGoal);  // 7
  const int distance = state.flow.FieldGoalDistance;
  p += (35 - distance) * 0.015;  // 8
  p *= 1.07;  // 9
  // A 50-yard try loses 0.26 before 1980 and 0.52 before 1970; at 30 yards the loss is zero.
  if (distance > 29 && season < 1980) {  // 10: era
    p -= (distance - 30) * 0.013;
    if (season < 1970) p -= (distance - 30) * 0.013;
  }
  if (distance > q) p -= (distance - q) * 0.1;  // 11: beyond the range
  // Overwrites the chance, discarding the wind, snap, usage and era adjustments made above.
  if (real.FieldGoalAttempts > 15) {  // 12: a reliable kicker
    if (v >= 0.99) {
      if (distance <= 37) p = 0.999;
      else if (distance <= 45) p = 0.99;
    } else if (v >= 0.95) {
      if (distance <= 30) p = 0.999;
      else if (distance <= 35) p = 0.99;
    }
  }
  p = std::clamp(p, 0.0, 0.999);  // 13
  FieldGoal result = FieldGoal::Good;  // 14
  // A chance of 0.85 becomes 850, so draws of 851..1000 miss. Blocks are taken out of the misses
  // only.
  if (Int(p * 1000 + 0.5) < rng.RandomNumber(1000)) {
    result = FieldGoal::Missed;
    if (rng.RandomNumber(20) == 1 && defense != FieldGoalDefense::WatchFakes) result = FieldGoal::Blocked;
  }
  // Drawn last, so a fumbled snap overrides even a good kick, in r cases out of 100.
  if (rng.RandomNumber(100) <= r) result = FieldGoal::Fumbled;  // 15
  state.calls.BadSnapOdds = static_cast<int>(RoundHalfEven(100.0 / r));  // 16
  ByPlay(state.odds.FieldGoalChanceByPlay, OddsPlay(state)) = 100 * p;
  ByPlay(state.odds.PlayKindByPlay, OddsPlay(state)) = 4;
  return result;
}

FieldGoal KickExtraPoint(Game& state, Random& rng, double p) {
  const int r = SnapAndHoldRisk(state);  // 1
  p -= 0.02 * (r - 1);
  state.calls.BadSnapOdds = static_cast<int>(RoundHalfEven(100.0 / r));
  if (p >= 1) p = 0.999;  // 2
  if (p < 0.7) p = 0.7;
  FieldGoal result = FieldGoal::Missed;  // 3
  if (rng.RandomNumber(1000) <= Int(p * 1000 + 0.5)) result = FieldGoal::Good;
  else if (rng.RandomNumber(3) == 1) result = FieldGoal::Blocked;
  // The strict comparison means a risk of 1 never fumbles here, whereas the field goal still
  // fumbles once in 100.
  if (rng.RandomNumber(100) < r) result = FieldGoal::Fumbled;  // 4
  return result;  // 5
}

int ComputeSackLoss(Game& state, Random& rng, OffenseCall call) {
  const int ytg = state.situation.YardsToGoal;
  long loss = 0;  // 1
  if (call == OffenseCall::Short) {
    loss = -(rng.RandomNumber(4) + rng.RandomNumber(4));
  } else if (call == OffenseCall::Long || call == OffenseCall::Bomb || call == OffenseCall::Screen) {
    loss = -(rng.RandomNumber(7) + rng.RandomNumber(7));
    if (rng.RandomNumber(100) == 1) loss = -(rng.RandomNumber(15) + rng.RandomNumber(15));
  } else {
    loss = -(rng.RandomNumber(6) + rng.RandomNumber(6));
  }
  // Since loss is negative, ytg - loss is the new distance to the goal. From 95, a loss of 8 would
  // give 103, so nine times in ten it is cut to 4.
  if (ytg < 99 && ytg - loss >= 100 && rng.RandomNumber(10) <= 9) loss = ytg - 99;  // 2: down at the 1
  // Whatever still reaches 100 is a safety, with the loss cut to the goal line. The flag is only
  // raised here, never cleared.
  if (ytg - loss >= 100) {  // 3
    loss = ytg - 100;
    state.lastPlay.SafetyFlag = true;
  }
  return static_cast<int>(loss);
}

}  // namespace tolvane
