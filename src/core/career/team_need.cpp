/*
 * Works out how badly a team needs each of 17 positions and picks the available agent who scores
 * best against that need. TeamNeed starts from fixed weights, subtracts the worth of each own
 * player at his positions, and then lets the roster rules overwrite the result from head counts
 * and season totals. FindFreeAgent gives each available agent three scores, one per side, from his
 * draft values, noise, age and those weights, and keeps the highest. Everything draws from the one
 * Random passed in, so the order and number of draws are part of the result, and moving one
 * changes what follows.
 */
#include "core/career/team_need.hpp"

#include <algorithm>

#include "core/career/free_agent_pool.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/passer_rating.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Kept in the order of NeedPosition, because NeedPositionWord and NeedPositionOf turn an index
// into the enum and back with a plain cast. A word moved here without the enum would give its
// weight to another position.
constexpr std::array<std::string_view, kNeedPositions> kNeedWords = {
    "QB", "RB", "WR", "TE", "C", "T", "G", "DT", "DE", "ILB", "OLB", "CB", "S", "K", "P", "KR", "PR"};

using NP = NeedPosition;

// Games played, at least 8.
double NeedGames(const StatLineRecord& s) { return std::max<double>(s.Games, 8); }

// The first code, or the second when R(2) = 1.
std::string EitherCode(std::string_view first, std::string_view second, Random& rng) {
  return std::string(rng.RandomNumber(2) == 1 ? second : first);
}

// Yards per game carry most of the figure. With 16 games, 1200 yards, 8 touchdowns, 2 fumbles and
// 80 catches it is 90 + 8 - 4 + 8 = 102, which the callers cut to 100.
double ReceiverWorth(const StatLineRecord& s) {
  return 1.2 * s.ReceivingYards / NeedGames(s) + s.ReceivingTouchdowns - 2.0 * s.Fumbles + s.Receptions / 10.0;
}

// How much one own player at `code` lowers that position's weight.
void LowerOffenseNeed(PositionNeeds& need, positions::CodeSet code, const NeedPlayer& own) {
  const PlayerRecord& p = own.player;
  const StatLineRecord& s = own.realLine;
  const double g = NeedGames(s);
  // The code comes from SplitOffenseCode, so a dual player counts only at the one position drawn
  // for him. A blank or other code matches no branch and leaves the weights alone.
  if (code == positions::Codes({"QB"})) {
    // The passer rating counts by how much he threw: fewer than 6 attempts are worth nothing and
    // more than 300 a fifth extra.
    double volume = 0;
    if (s.PassAttempts >= 301) volume = 1.2;
    else if (s.PassAttempts >= 201) volume = 1;
    else if (s.PassAttempts >= 101) volume = 0.65;
    else if (s.PassAttempts >= 51) volume = 0.4;
    else if (s.PassAttempts >= 6) volume = 0.15;
    // A rating of 80 on 250 attempts takes 0.80 off the need, and on 320 attempts 0.96. The cap
    // keeps one passer from taking off more than 1.
    const double v = std::min(LeadersPasserRating(s) * volume, 100.0);
    need[NP::QB] -= v / 100;
  } else if (code == positions::Codes({"RB"})) {
    // Each yard per carry above 4 is worth 15 points. The + 1 avoids a division by zero: a back
    // without carries gets (0 - 4) * 15 = -60 from that term. The cap works upward only, so a
    // negative total raises the need.
    const double v = std::min(s.RushYards / g + (s.RushYards / (s.RushAttempts + 1.0) - 4) * 15 + s.RushTouchdowns -
                                  2.0 * s.Fumbles + (s.ReceivingYards / g) / 2 + 10.0 * p.RunBlock - 10,
                              100.0);
    // Half weight, so two backs at the cap lower their need as much as one quarterback at the cap
    // lowers his.
    need[NP::RB] -= v / 100 * 0.5;
  } else if (code == positions::Codes({"WR"})) {
    need[NP::WR] -= std::min(ReceiverWorth(s), 100.0) / 100 * 0.5;
  } else if (code == positions::Codes({"TE"})) {
    need[NP::TE] -= std::min(ReceiverWorth(s) + 10.0 * p.RunBlock, 100.0) / 100;
  } else if (positions::In(code, positions::Codes({"C", "G", "T"}))) {
    // Run block 6, pass block 5 and durability 4 give (6.06 + 5) / 2 * 10 + 2 = 57.3, which takes
    // 0.573 off the need for a centre but only half of that for a guard or tackle. The factor 1.01
    // favours the run blocker between equal sums.
    const double v = (p.RunBlock * 1.01 + p.PassBlock) / 2 * 10 + p.Durability / 2.0;
    if (code == positions::Codes({"C"})) need[NP::C] -= v / 100;
    else need[code == positions::Codes({"G"}) ? NP::G : NP::T] -= v / 100 * 0.5;
  }
}

void LowerDefenseNeed(PositionNeeds& need, const std::string& code, const NeedPlayer& own) {
  NeedPosition at;
  // This test has to come first, since `at` stays unset when the word is unknown.
  if (!NeedPositionOf(code, at)) return;
  // Relies on DT to S standing together in the enum. An offensive or kicking word in the defence
  // field is ignored.
  if (at < NP::DT || at > NP::S) return;
  const PlayerRecord& p = own.player;
  // Ratings decide; 50 interceptions or 100 sacks add a single point. Run 5, pass 4, rush 3 and
  // durability 6 make 120.5 + 3 = 123.5, or 0.6175 off the need. Nothing caps the figure here.
  const double v = 10 * (p.RunDefense * 1.01 + p.PassDefense + p.PassRush) + p.Durability / 2.0 +
                   own.realLine.Interceptions / 50.0 + own.realLine.Sacks / 100.0;
  need[at] -= v / 100 * 0.5;
}

// Only the two returner branches draw from rng; a kicker or punter uses no draw.
void LowerSpecialNeed(PositionNeeds& need, positions::CodeSet code, const NeedPlayer& own, Random& rng) {
  const StatLineRecord& s = own.realLine;
  if (code == positions::Codes({"K"})) {
    // 24 of 29 field goals give 24 / 30 * 65 = 52, and 29 of 29 extra points 14.5. With a long of
    // 52 yards the total is 68.5, so about 1.14 comes off a need that began near 1.3.
    double v = s.FieldGoalsMade / (s.FieldGoalAttempts + 1.0) * 65 + s.ExtraPointsMade / (s.ExtraPointAttempts + 1.0) * 15;
    if (s.FieldGoalLong > 50) v += s.FieldGoalLong - 50;
    // A short record counts in proportion: 10 attempts keep half the figure, and none keeps
    // nothing.
    if (s.FieldGoalAttempts < 20) v = v * s.FieldGoalAttempts / 20;
    need[NP::K] -= v / 60;
  } else if (code == positions::Codes({"P"})) {
    // 2684 yards on 60 punts give 44 * 1.3 = 57.2, which takes about 0.95 off the need.
    double v = s.PuntYards / (s.Punts + 1.0) * 1.3;
    if (s.Punts < 20) v = v * s.Punts / 20;
    need[NP::P] -= v / 60;
  } else if (code == positions::Codes({"KR"})) {
    double v = s.KickReturnYards * 3.0 / (s.KickReturns + 1);
    if (s.KickReturns < 16) v = v * s.KickReturns / 20;
    // The draw is added after the cap, so returners who reach the cap still differ slightly.
    v = std::min(v + 10.0 * s.KickReturnTouchdowns + 0.01 * s.PuntReturnYards, 60.0) + rng.Uniform();
    need[NP::KR] -= v / 80;
  } else if (code == positions::Codes({"PR"})) {
    double v = s.PuntReturnYards * 6.0 / (s.PuntReturns + 1);
    if (s.PuntReturns < 16) v = v * s.PuntReturns / 20;
    v = std::min(v + 10.0 * s.PuntReturnTouchdowns + 0.01 * s.PuntReturnYards, 80.0) + rng.Uniform();
    need[NP::PR] -= v / 80;
  }
}

// The roster counted by the codes as written.
struct RosterCounts {
  // Counts are doubles because a DL, LB, DB or K-P player is split as a half into each of two
  // positions.
  double n = 0;
  double qb = 0, rb = 0, wr = 0, te = 0, c = 0, g = 0, t = 0;
  double de = 0, dt = 0, olb = 0, ilb = 0, cb = 0, s = 0, k = 0, p = 0;
  // Attempts and catches are summed only over players whose written code is exactly QB, RB or WR;
  // the return totals take in the whole roster.
  double qbAtt = 0, rbAtt = 0, wrRec = 0, krTot = 0, prTot = 0;
};

// Reads the written codes and draws nothing. A QB-WR or OL player therefore adds to n but to no
// offensive position, although TeamNeed has already lowered a weight for him.
RosterCounts CountNeedRoster(std::span<const NeedPlayer> own) {
  RosterCounts c;
  for (const NeedPlayer& o : own) {
    c.n += 1;
    const positions::CodeSet off = positions::CodeOfField(o.player.OffensePosition);
    const positions::CodeSet def = positions::CodeOfField(o.player.DefensePosition);
    const positions::CodeSet spe = positions::CodeOfField(o.player.SpecialPosition);
    const StatLineRecord& s = o.realLine;
    if (off == positions::Codes({"C"})) c.c += 1;
    if (off == positions::Codes({"G"})) c.g += 1;
    if (off == positions::Codes({"T"})) c.t += 1;
    if (off == positions::Codes({"QB"})) {
      c.qb += 1;
      c.qbAtt += s.PassAttempts;
    }
    if (off == positions::Codes({"RB"})) {
      c.rb += 1;
      c.rbAtt += s.RushAttempts;
    }
    if (off == positions::Codes({"WR"})) {
      c.wr += 1;
      c.wrRec += s.Receptions;
    }
    if (off == positions::Codes({"TE"})) c.te += 1;
    if (def == positions::Codes({"DE"})) c.de += 1;
    if (def == positions::Codes({"DT"})) c.dt += 1;
    if (def == positions::Codes({"OLB"})) c.olb += 1;
    if (def == positions::Codes({"ILB"})) c.ilb += 1;
    if (def == positions::Codes({"CB"})) c.cb += 1;
    if (def == positions::Codes({"S"})) c.s += 1;
    // Five DL make 2.5 ends and 2.5 tackles, which is enough for rule 7 to close both positions.
    if (def == positions::Codes({"DL"})) c.de += 0.5, c.dt += 0.5;
    if (def == positions::Codes({"LB"})) c.olb += 0.5, c.ilb += 0.5;
    if (def == positions::Codes({"DB"})) c.cb += 0.5, c.s += 0.5;
    if (spe == positions::Codes({"K"})) c.k += 1;
    if (spe == positions::Codes({"P"})) c.p += 1;
    // A lone K-P leaves both counts at 0.5, below the 0.7 that rule 8 asks for.
    if (spe == positions::Codes({"K-P"})) c.k += 0.5, c.p += 0.5;
    c.krTot += s.KickReturns;
    c.prTot += s.PuntReturns;
  }
  return c;
}

// The ten roster rules, in order; each draw is made only when its test is reached.
void ApplyRosterRules(PositionNeeds& w, const RosterCounts& c, Random& rng) {
  auto R = [&rng](long n) { return static_cast<double>(rng.RandomNumber(n)); };
  const double N = c.n;
  // 1.
  if (N < R(5) + 40) {
    // Applies below a limit of 41 to 45 players: a second quarterback or more than 400 attempts
    // settles the position for now.
    if (c.qb > 1) w[NP::QB] = 0;
    if (c.qbAtt > 400) w[NP::QB] = 0;
  }
  // 2.
  if (N >= R(9) + 10) {
    // From a limit of 11 to 19 players on, a thin passing game outweighs the ordinary needs.
    if (c.qb == 0 || c.qbAtt < 200) w[NP::QB] = 199;
    // Several of these lines can fire for one position, each with its own draw. A single back with
    // under 200 carries draws three times, and the value from the last line stands.
    if (c.rbAtt < 300) w[NP::RB] = R(20) + 119;
    if (c.rb < 2 && c.rbAtt < 200) w[NP::RB] = R(20) + 119;
    if (c.wrRec < 200) w[NP::WR] = R(20) + 119;
    if (c.rb < 2) w[NP::RB] = R(20) + 129;
    if (c.wr < 2) w[NP::WR] = R(20) + 129;
  }
  // 3.
  {
    const double r = R(5);
    if (N > r + 10 && c.qb < 1) w[NP::QB] = 199;
  }
  // 4.
  if (N > R(5) + 19) {
    // Starts above a limit of 20 to 24 players and asks for depth as well as production: fewer
    // than five backs or receivers is urgent however good they are.
    if (c.krTot < 40) w[NP::KR] = R(20) + 99;
    if (c.prTot < 30) w[NP::PR] = R(20) + 99;
    if (c.qbAtt < 300) w[NP::QB] = R(20) + 119;
    if (c.qbAtt < 300 && c.qb < 2) w[NP::QB] = R(20) + 129;
    if (c.rbAtt < 400 || c.rb < 5) w[NP::RB] = R(10) + 199;
    if (c.wrRec < 250 || c.wr < 5) w[NP::WR] = R(10) + 199;
  }
  // 5.
  if (N > R(7) + 32) {
    // Above a limit of 33 to 39 players the line and the defence must have their numbers: two
    // centres and three at each position of the table.
    if (c.c < 2) w[NP::C] = R(20) + 99;
    const std::pair<NeedPosition, double> threes[] = {{NP::G, c.g},     {NP::T, c.t},     {NP::DE, c.de},
                                                      {NP::DT, c.dt},   {NP::OLB, c.olb}, {NP::ILB, c.ilb},
                                                      {NP::CB, c.cb},   {NP::S, c.s}};
    for (const auto& [at, count] : threes)
      if (count < 3) w[at] = R(20) + 99;
    // A fresh draw sets the higher limit, 38 to 44 players, from which a fourth cornerback and a
    // fourth safety are wanted.
    if (N > R(7) + 37) {
      if (c.cb < 4) w[NP::CB] = R(20) + 99;
      if (c.s < 4) w[NP::S] = R(20) + 99;
    }
  }
  // 6.
  if (N < R(7) + 13) {
    // Below a limit of 14 to 20 players, positions that already have enough production are put
    // aside.
    if (c.qbAtt > 200) w[NP::QB] = 0;
    if (c.rb > 1 && c.rbAtt > 400) w[NP::RB] = 0;
    if (c.wr > 1 && c.wrRec > 200) w[NP::WR] = 0;
    if (c.krTot > 30) w[NP::KR] = 0;
    if (c.prTot > 30) w[NP::PR] = 0;
  }
  // 7.
  if (c.qbAtt > 350 || c.qb > 2) w[NP::QB] = 0;
  // These limits hold at any roster size and undo the raises above, though rules 8 and 9 can still
  // reopen RB, WR and QB.
  if (c.rb > 6) w[NP::RB] = 0;
  if (c.wr > 6) w[NP::WR] = 0;
  if (c.te > 2) w[NP::TE] = 0;
  if (c.c > 1) w[NP::C] = 0;
  for (const auto& [at, count] : {std::pair{NP::G, c.g}, std::pair{NP::T, c.t}, std::pair{NP::DE, c.de},
                                  std::pair{NP::DT, c.dt}, std::pair{NP::OLB, c.olb}, std::pair{NP::ILB, c.ilb}})
    if (count > 2) w[at] = 0;
  if (c.cb > 3) w[NP::CB] = 0;
  if (c.s > 3) w[NP::S] = 0;
  if (c.krTot > 50) w[NP::KR] = 0;
  if (c.prTot > 30) w[NP::PR] = 0;
  // 8.
  if (N > R(5) + 30) {
    // Runs after the closing rule on purpose of order: seven backs with 450 carries were just set
    // to 0 and come back at 140 to 149.
    if (c.rbAtt < 500 || c.rb < 6) w[NP::RB] = R(10) + 139;
    if (c.qbAtt < 300 || c.qb < 2) w[NP::QB] = R(10) + 129;
    if (c.wrRec < 350 || c.wr < 4) w[NP::WR] = R(10) + 139;
    // The highest weight in use, so a missing kicker or punter comes before the other needs.
    if (c.k < 0.7) w[NP::K] = 999;
    if (c.p < 0.7) w[NP::P] = 999;
  }
  // 9.
  if (N > R(15) + 45) {
    // Each branch draws its own limit only after the one before has failed, so the brackets
    // overlap. With 40 players the first cannot pass (its limit is at least 46), and the second
    // passes for draws of 1 to 10 out of 15.
    if (c.rb < 5) w[NP::RB] = R(10) + 199;
    if (c.wr < 5) w[NP::WR] = R(10) + 199;
  } else if (N > R(15) + 29) {
    if (c.rb < 4) w[NP::RB] = R(10) + 199;
    if (c.rbAtt < 400) w[NP::RB] = R(10) + 199;
    if (c.wr < 4) w[NP::WR] = R(10) + 199;
    if (c.wrRec < 250) w[NP::WR] = R(10) + 199;
  } else if (N > R(15) + 21) {
    if (c.rb < 3) w[NP::RB] = R(10) + 199;
    if (c.wr < 3) w[NP::WR] = R(10) + 199;
  } else if (N > R(10) + 7) {
    if (c.rbAtt < 200 && c.rb < 2) w[NP::RB] = R(10) + 199;
    if (c.wrRec < 200 && c.wr < 2) w[NP::WR] = R(10) + 199;
  }
  // 10.
  if (w[NP::P] < 0.5) w[NP::P] = 0;
  // A kicking need worn down below one half, or below zero, counts as met. Other positions may
  // keep a negative weight; ScoreFloor lifts the score it produces.
  if (w[NP::K] < 0.5) w[NP::K] = 0;
}

long ScoreRounded(double v) { return static_cast<long>(RoundHalfEven(v)); }

// The noise on a value: v + R(v / 10) for a value between 0 and 3000.
long WithNoise(long v, Random& rng) {
  // A value of 250 becomes 251 to 275. Values outside the range use no draw.
  if (v > 0 && v < 3000) return v + rng.RandomNumber(v / 10);
  return v;
}

}  // namespace

// The tests run from oldest to youngest and stop at the first that holds. At 36 the first limit is
// 36, 37 or 38, so one time in three the factor is 0.9; otherwise the second test is sure to hold
// and gives 0.95.
double DraftAgeFactor(int age, Random& rng) {
  if (age >= 35 + rng.RandomNumber(3)) return 0.9;
  if (age >= 30 + rng.RandomNumber(3)) return 0.95;
  if (age <= 20 + rng.RandomNumber(3)) return 1.1;
  if (age <= 23 + rng.RandomNumber(3)) return 1.05;
  return 1;
}

// The score of a position after its need: multiplied by the weight when the code has one
// of `first`..`last`, and the floor of a blank code or a score below 1.
long NeedWeightedScore(long score, const std::string& code, const PositionNeeds& need, NeedPosition first,
                       NeedPosition last) {
  NeedPosition at;
  // The word lookup must stay first in the condition, as `at` has no value without it. A score of
  // 120 at weight 2.4 becomes 288.
  if (NeedPositionOf(code, at) && at >= first && at <= last) score = ScoreRounded(score * need[at]);
  return score;
}

namespace {

// A side without a position gets just a rounded uniform draw, while a real position whose weight
// is 0 still gets 1 plus two draws. An agent can thus be chosen even when every need he could fill
// is closed.
long ScoreFloor(long score, const std::string& code, Random& rng) {
  if (code.empty()) return ScoreRounded(rng.Uniform());
  if (score < 1) {
    const double a = rng.Uniform();
    const double b = rng.Uniform();
    return ScoreRounded(a + b + 1);
  }
  return score;
}

}  // namespace

std::string_view NeedPositionWord(NeedPosition p) { return kNeedWords[static_cast<std::size_t>(p)]; }

// Compares exactly, so the caller has to trim first. `out` is left untouched when the word is not
// found.
bool NeedPositionOf(std::string_view word, NeedPosition& out) {
  for (std::size_t i = 0; i < kNeedWords.size(); ++i)
    if (kNeedWords[i] == word) {
      out = static_cast<NeedPosition>(i);
      return true;
    }
  return false;
}

std::string SplitOffenseCode(std::string_view raw, Random& rng) {
  const std::string code = Trim(raw);
  const positions::CodeSet at = positions::CodeOf(code);
  if (at == positions::Codes({"QB-WR"})) return EitherCode("QB", "WR", rng);
  if (at == positions::Codes({"QB-RB"})) return EitherCode("QB", "RB", rng);
  if (at == positions::Codes({"RB-WR"})) return EitherCode("RB", "WR", rng);
  if (at == positions::Codes({"TE-WR"})) return EitherCode("TE", "WR", rng);
  if (at == positions::Codes({"C-G"})) return EitherCode("C", "G", rng);
  if (at == positions::Codes({"C-T"})) return EitherCode("C", "T", rng);
  if (at == positions::Codes({"G-T"})) return EitherCode("G", "T", rng);
  if (at == positions::Codes({"OL"})) {
    // Both draws are made each time and the second overrides the first: G takes half, T a third of
    // the other half, and C keeps the remaining third of all cases.
    std::string resolved = "C";
    if (rng.RandomNumber(3) == 1) resolved = "T";
    if (rng.RandomNumber(2) == 1) resolved = "G";
    return resolved;
  }
  return code;
}

std::string SplitDefenseCode(std::string_view raw, Random& rng) {
  const std::string code = Trim(raw);
  const positions::CodeSet at = positions::CodeOf(code);
  if (at == positions::Codes({"DL"})) return EitherCode("DE", "DT", rng);
  // Goes straight to OLB, not to LB, so no second draw is needed to place him.
  if (at == positions::Codes({"DE-LB"})) return EitherCode("DE", "OLB", rng);
  if (at == positions::Codes({"LB"})) return EitherCode("OLB", "ILB", rng);
  if (at == positions::Codes({"DB"})) return EitherCode("CB", "S", rng);
  return code;
}

std::string SplitSpecialCode(std::string_view raw, const StatLineRecord& realLine) {
  const std::string code = Trim(raw);
  const positions::CodeSet at = positions::CodeOf(code);
  if (at == positions::Codes({"RET"})) return realLine.PuntReturns > 15 ? "PR" : "KR";
  if (at == positions::Codes({"K-P"})) return realLine.Punts > 10 ? "P" : "K";
  return code;
}

std::vector<NeedPlayer> OwnPlayers(const SlotState& ts, int slot, int team) {
  std::vector<NeedPlayer> own;
  // Entries count from 1, and the limit guards against a stored count larger than the slot can
  // hold.
  for (int p = 1; p <= std::min<int>(ts.PlayerCounts[slot], kMaxPlayers); ++p)
    if (ts.Players(slot, p).TeamNumber == team)
      own.push_back({ts.Players(slot, p), ts.PlayerStats(StatKind::RealLife, slot, p)});
  return own;
}

std::vector<NeedPlayer> OwnPlayersFromFile(const League& league, int team) {
  const FileView file(league.LeagueFile("FB3." + std::to_string(team)));
  const std::span<const Byte> data = file.bytes();
  const int count = RosterEntryCount(data.size());
  std::vector<NeedPlayer> own;
  for (int i = 1; i <= count; ++i) {
    // An entry spans seven records counted from 1, so player 1 is record 1 and player 2 record 8,
    // each followed directly by his real-life line.
    const PlayerRecord player = RecordAt<PlayerRecord>(data, kEntrySlot, 7L * i - 6);
    if (player.TeamNumber != team) continue;
    own.push_back({player, RecordAt<StatLineRecord>(data, kEntrySlot, 7L * i - 5)});
  }
  return own;
}

PositionNeeds TeamNeed(std::span<const NeedPlayer> own, Random& rng) {
  PositionNeeds w;
  // 1.
  w[NP::QB] = 2.4;
  w[NP::RB] = 2.4;
  w[NP::WR] = 2.4;
  w[NP::TE] = 2.2;
  w[NP::C] = 2;
  w[NP::T] = 2;
  w[NP::G] = 2;
  w[NP::DT] = 2.2;
  w[NP::DE] = 2.2;
  w[NP::ILB] = 2.2;
  w[NP::OLB] = 2.2;
  w[NP::CB] = 2.3;
  w[NP::S] = 2.3;
  // Kicker and punter start from slightly random weights, and these two draws come before any made
  // for the players.
  w[NP::K] = 1.4 - 0.2 * rng.Uniform();
  w[NP::P] = 1.4 - 0.2 * rng.Uniform();
  w[NP::KR] = 1.4;
  w[NP::PR] = 1.4;
  // 2.
  for (const NeedPlayer& o : own) {
    // Dual codes are resolved afresh on each call, so the same QB-WR may lower QB this time and WR
    // the next.
    const std::string off = SplitOffenseCode(o.player.OffensePosition, rng);
    const std::string def = SplitDefenseCode(o.player.DefensePosition, rng);
    const std::string spe = SplitSpecialCode(o.player.SpecialPosition, o.realLine);
    // The three fields count separately: a receiver who also returns punts lowers both WR and PR.
    LowerOffenseNeed(w, positions::CodeOf(off), o);
    LowerDefenseNeed(w, def, o);
    LowerSpecialNeed(w, positions::CodeOf(spe), o, rng);
  }
  // 3. and 4.
  ApplyRosterRules(w, CountNeedRoster(own), rng);
  return w;
}

FreeAgentChoice FindFreeAgent(const FreeAgentPool& pool, std::span<const NeedPlayer> own, Random& rng) {
  FreeAgentChoice choice;
  choice.needs = TeamNeed(own, rng);
  const PositionNeeds& need = choice.needs;
  for (int a = 1; a <= std::min(pool.AgentCount, pool.Agents.size()); ++a) {
    const PlayerRecord& agent = pool.Agents[a];
    // Skipped before any draw, so agents who are not available do not affect the random sequence.
    if (agent.TeamNumber != kAvailableAgentTeam) continue;
    // 1.
    long offense = WithNoise(pool.AgentOffenseValues[a], rng);
    long defense = WithNoise(pool.AgentDefenseValues[a], rng);
    long special = WithNoise(pool.AgentSpecialValues[a], rng);
    // 2.
    const double age = DraftAgeFactor(agent.Age, rng);
    // One factor serves all three sides, drawn once for the agent.
    offense = ScoreRounded(offense * age);
    defense = ScoreRounded(defense * age);
    special = ScoreRounded(special * age);
    // 3.
    const std::string off = SplitOffenseCode(agent.OffensePosition, rng);
    const std::string def = SplitDefenseCode(agent.DefensePosition, rng);
    // Only trimmed, not split: a code that is no need word, such as "RET", keeps its score
    // unweighted.
    const std::string spe = Trim(agent.SpecialPosition);
    offense = NeedWeightedScore(offense, off, need, NP::QB, NP::G);
    defense = NeedWeightedScore(defense, def, need, NP::DT, NP::S);
    special = NeedWeightedScore(special, spe, need, NP::K, NP::PR);
    // 4.
    offense = ScoreFloor(offense, off, rng);
    // The floors come after the weights because a weight of 0 would otherwise leave nothing to
    // compare.
    defense = ScoreFloor(defense, def, rng);
    special = ScoreFloor(special, spe, rng);
    // 5.
    for (long score : {special, defense, offense}) {
      // The wobble lies between -1 and 1. Against a best score of 50, draws of 0.1 and 0.8 lower
      // the bar to 49 and an equal 50 takes over; draws of 0.8 and 0.1 raise it to 51 and even a
      // 51 fails.
      const double up = rng.Uniform();
      const double down = rng.Uniform();
      if (score > RoundHalfEven(static_cast<double>(choice.score) + up - down)) {
        choice.agent = a;
        choice.score = score;
      }
    }
  }
  return choice;
}

FreeAgentChoice FindFreeAgent(const League& league, const SlotState& ts, int slot, int slotTeam, int team,
                              Random& rng) {
  // The roster file is opened only when the slot holds another team.
  const std::vector<NeedPlayer> own = slotTeam == team ? OwnPlayers(ts, slot, team) : OwnPlayersFromFile(league, team);
  return FindFreeAgent(league.agents, own, rng);
}

}  // namespace tolvane
