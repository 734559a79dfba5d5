/*
 * Draws season totals for the teams of a league and breaks a team's totals down into stat lines
 * for the men on its roster. DrawTeamSeasons gives the teams their own rates, scales them so the
 * league lands on modern averages, then hands the offences' combined totals to the defences.
 * SpreadTeamSeason takes one such season and a roster and runs the Spread steps in a fixed order,
 * since later steps read what earlier ones wrote. Both rest on Apportion, which splits a whole
 * number by weights and keeps the sum unless caps or zero weights prevent it. The draws come from
 * one stream, so adding, dropping or reordering one changes the results that follow.
 */
#include "core/season/sample_seasons.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

#include "core/data/numbers.hpp"

namespace tolvane {

namespace {

// A modern professional season, per team.
constexpr double kPassAttempts = 550;
// DrawTeamSeasons uses these rates and volumes twice: as the centre of a team's own draw and as
// the average the league total is brought to. Changing one moves both together.
constexpr double kCompletionRate = 0.635;
constexpr double kYardsPerAttempt = 7.0;
constexpr double kInterceptionRate = 0.024;
// Because the base is dropbacks, sacks per attempt are rate / (1 - rate): 0.065 / 0.935 is about
// 0.0695, or some 38 sacks on 550 attempts.
constexpr double kSackRate = 0.065;  // of dropbacks: sacks / (attempts + sacks)
constexpr double kPassTouchdownRate = 0.043;
constexpr double kRuns = 430;
constexpr double kYardsPerRun = 4.3;
constexpr double kRushTouchdownRate = 0.031;
constexpr double kFieldGoalAttempts = 28;
constexpr double kFieldGoalRate = 0.85;
constexpr double kPunts = 70;
constexpr double kPuntAverage = 45;
// Season divides by this and SetGamesStarted counts missed games from it. Both expect Games to
// stay at 16 or below; a higher figure would give a share above 1 and a negative count of missed
// games.
constexpr double kSeasonGames = 16;

using Dice = SampleDice;

// Holds a value at the ends of the signed 16-bit range instead of letting the cast wrap it around.
Integer ToInteger(long long v) { return static_cast<Integer>(std::clamp<long long>(v, -32768, 32767)); }

// ---- the team's players by job -----------------------------------------------------

using Roster = std::vector<SamplePlayer>;

// Returns positions in the roster, not players, so callers can write back through them. The order
// is by Depth, and the stable sort keeps men of equal depth in roster order, which keeps results
// repeatable.
std::vector<int> OfRole(const Roster& r, SampleRole role) {
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(r.size()); ++i)
    if (r[i].Role == role) out.push_back(i);
  std::stable_sort(out.begin(), out.end(), [&](int a, int b) { return r[a].Depth < r[b].Depth; });
  return out;
}

// The part of the season a man played: 12 games give 0.75. The divisor is a double, so this isn't
// integer division.
double Season(const SamplePlayer& p) { return p.Line.Games / kSeasonGames; }

}  // namespace

// The number of men at the top of a role's depth chart who count as starters. A tackle of depth 2
// starts, a center of depth 2 doesn't. A role added to the enum gets one starter until it is
// listed here.
int SampleStarters(SampleRole role) {
  switch (role) {
    case SampleRole::WideReceiver:
    case SampleRole::Tackle:
    case SampleRole::Guard:
    case SampleRole::DefensiveEnd:
    case SampleRole::DefensiveTackle:
    case SampleRole::OutsideLinebacker:
    case SampleRole::Cornerback:
    case SampleRole::Safety:
      return 2;
    default:
      return 1;
  }
}

namespace {

// Depth counts from 1, the first man of the role.
bool IsStarter(const SamplePlayer& p) { return p.Depth <= SampleStarters(p.Role); }

// Relies on the order of the enum: the defensive roles must stand together, from DefensiveEnd to
// Safety. A role inserted between them would count as a defender.
bool IsDefender(SampleRole role) { return role >= SampleRole::DefensiveEnd && role <= SampleRole::Safety; }

// Each player's share of a job's work: a share by depth, raised or lowered by his
// quality, for the games he played; the games he missed go to the next man down the
// depth chart, who can take up to `cap` of the work.
std::vector<double> JobShares(const Roster& r, SampleRole role, const std::vector<double>& byDepth,
                              double qualityWeight, double cap = 1e9) {
  std::vector<double> out(r.size(), 0);
  // Work left over by the men above. What remains after the last man is dropped, which does no
  // harm where the shares serve as weights, since Apportion looks at their proportions.
  double carried = 0;
  for (int i : OfRole(r, role)) {
    const SamplePlayer& p = r[static_cast<std::size_t>(i)];
    // A man deeper than the list has no share of his own but can still pick up carried work. Depth
    // must be at least 1, or the index would fall before the start of the list.
    const double own = p.Depth <= static_cast<int>(byDepth.size()) ? byDepth[static_cast<std::size_t>(p.Depth - 1)] : 0;
    // Quality 0.5 leaves the share as it is. With a weight of 0.5, quality 0 gives 0.75 of it and
    // quality 1 gives 1.25.
    const double wanted = own * (1 - qualityWeight / 2 + qualityWeight * p.Quality) + carried;
    const double taken = std::min(wanted, cap);
    out[static_cast<std::size_t>(i)] = taken * Season(p);
    // With a cap of 1 and shares 1, 1, 0.4: a first man with 12 games gets 0.75 and carries 0.25.
    // The second wants 1.25, takes 1 for his 16 games and passes 0.25 on, so the third wants 0.65.
    carried = wanted - taken * Season(p);
  }
  return out;
}

void AddTo(std::vector<double>& total, const std::vector<double>& part) {
  for (std::size_t i = 0; i < total.size() && i < part.size(); ++i) total[i] += part[i];
}

// How much of the defence's snaps each player is on the field for.
std::vector<double> DefensiveSnaps(const Roster& r) {
  std::vector<double> out(r.size(), 0);
  const std::pair<SampleRole, std::vector<double>> jobs[] = {
      {SampleRole::DefensiveEnd, {1, 1, 0.4, 0.12, 0.12}},
      {SampleRole::DefensiveTackle, {1, 1, 0.4, 0.12, 0.12}},
      {SampleRole::OutsideLinebacker, {1, 1, 0.3, 0.12, 0.12}},
      {SampleRole::InsideLinebacker, {1, 0.3, 0.12, 0.12}},
      {SampleRole::Cornerback, {1, 1, 0.55, 0.12, 0.12, 0.12}},
      {SampleRole::Safety, {1, 1, 0.12, 0.12, 0.12}},
  };
  // Quality weight 0 makes this playing time alone, and the cap of 1 keeps a man from being on the
  // field for more than the whole defence's snaps.
  for (const auto& [role, byDepth] : jobs) AddTo(out, JobShares(r, role, byDepth, 0, 1.0));
  return out;
}

// The longest of `count` gains that add up to `yards` (none below 0), with `big` of them
// reaching `line` or more; `big` is held to what the total allows and returned with it.
struct Longest {
  int longest = 0;
  int big = 0;
};

Longest LongestGain(Dice& d, int count, int yards, int big, int line, double reach) {
  // A total of zero or less has no gain worth naming, so the longest is 0. This way out, like the
  // next one, uses no random draws.
  if (count <= 0 || yards <= 0) return {0, 0};
  if (count == 1) return {std::min(yards, 99), yards >= line ? 1 : 0};
  const double average = static_cast<double>(yards) / count;
  const int atLeastAverage = static_cast<int>(std::ceil(average));
  // Each big gain needs at least `line` yards, so 70 yards with a line of 25 allow two at most,
  // whatever the caller asked for.
  big = std::clamp(big, 0, std::min(count, yards / line));
  // If the average itself reaches the line, at least one gain must have reached it: 2 gains of 60
  // yards average 30, so with a line of 25 the count can't be 0.
  if (big == 0 && atLeastAverage >= line) big = 1;
  // The longest can't be below the average, nor below the line when a big gain exists. The upper
  // end leaves `line` yards for each other big gain, or stays under the line when there is none.
  // For 3 gains of 70 yards with 2 of them over 25, the range is 25 to 45.
  const int lo = big > 0 ? std::max(line, atLeastAverage) : atLeastAverage;
  int hi = big > 0 ? yards - line * (big - 1) : std::min(line - 1, yards);
  hi = std::max(lo, std::min(hi, 99));
  // The draws stand in statements of their own because C++ doesn't fix the order in which the
  // parts of one expression are evaluated. Folding them into the formula could change the result
  // between compilers.
  const double u1 = d.U();
  const double u2 = d.U();
  // The guess grows with the average and with the square root of the count, since more tries give
  // more chances for a long one. `reach` sets how strong that second part is.
  const int drawn = RoundHalfEvenInt(average * (1.6 + 1.6 * u1) + reach * std::sqrt(static_cast<double>(count)) * u2);
  return {std::clamp(drawn, lo, hi), big};
}

// ---- passing, catching and running -------------------------------------------------

struct Receiver {
  int index;
  // A weight for targets; the shares needn't add up to 1.
  double share;
  double catchRate;
  double perCatch;
  // A weight per receiving yard that steers the team's touchdowns between roles, not a rate of
  // scoring.
  double touchdowns;
  // The part of a man's catches that bring a first down.
  double firstDowns;
  // The part of his receiving yards gained after the catch.
  double afterCatch;
};

struct Carrier {
  int index;
  double share;
  // Yards per run relative to the team's other carriers, around 1, not a figure in yards.
  double perRun;
  // A weight per run; the team's rushing touchdowns are split by it.
  double touchdowns;
  double firstDowns;
};

// Splits the team's passing between its quarterbacks, attempts first and then the figures that
// must fit inside them. A roster without a quarterback leaves the passing totals unrecorded.
void SpreadPassing(Dice& d, const TeamSeason& s, Roster& r) {
  const std::vector<int> qbs = OfRole(r, SampleRole::Quarterback);
  if (qbs.empty()) return;
  std::vector<double> w(qbs.size(), 0);
  const SamplePlayer& first = r[qbs[0]];
  // A starter of quality 0.5 with 16 games gets 0.895 of the attempts, with 8 games about 0.45.
  // The lower bound of 0.25 keeps a starter who hardly played in the picture, and the upper bound
  // leaves something for a backup.
  w[0] = std::clamp((0.83 + 0.13 * first.Quality) * Season(first), 0.25, 0.97);
  // The backups split the remainder 85 to 15 when there are at least three; a fourth man keeps
  // weight 0. A lone quarterback gets all attempts whatever his weight, as Apportion scales by the
  // sum.
  if (qbs.size() >= 2) w[1] = (1 - w[0]) * (qbs.size() >= 3 ? 0.85 : 1.0);
  if (qbs.size() >= 3) w[2] = (1 - w[0]) * 0.15;

  const std::vector<int> att = Apportion(s.PassAttempts, w);
  std::vector<double> cw, aw, iw, tw;
  std::vector<int> attCap;
  for (std::size_t k = 0; k < qbs.size(); ++k) {
    const double z1 = d.Z();
    const double z2 = d.Z();
    const double z3 = d.Z();
    // Completions, touchdowns, interceptions and sacks follow a man's attempts, the first three
    // with some luck of his own. The floor of 0.2 keeps a poor draw from turning a weight to zero
    // or below, which would shut him out.
    cw.push_back(att[k] * (1 + 0.04 * z1));
    tw.push_back(att[k] * std::max(0.2, 1 + 0.15 * z2));
    iw.push_back(att[k] * std::max(0.2, 1 + 0.15 * z3));
    aw.push_back(att[k]);
  }
  // The attempts serve as caps, so no passer completes more than he threw.
  const std::vector<int> comp = Apportion(s.Completions, cw, att);
  std::vector<double> yw;
  std::vector<int> noMiss;
  for (std::size_t k = 0; k < qbs.size(); ++k) {
    const double z = d.Z();
    yw.push_back(comp[k] * (1 + 0.05 * z));
    // Attempts that weren't completed. They cap the interceptions, so completions and
    // interceptions together stay within a man's attempts.
    noMiss.push_back(att[k] - comp[k]);
  }
  // Weighted by completions, so a passer without one has weight 0 and gets no yards.
  const std::vector<int> yards = Apportion(s.PassYards, yw);
  const std::vector<int> tds = Apportion(s.PassTouchdowns, tw, comp);
  const std::vector<int> ints = Apportion(s.Interceptions, iw, noMiss);
  // The figure is stored in a byte. Capping it here lets Apportion pass the surplus to another
  // passer, where clamping at the store would lose it.
  std::vector<int> byteCap(qbs.size(), 255);
  const std::vector<int> sacked = Apportion(s.Sacked, aw, byteCap);
  std::vector<int> awayCap;
  // Throw-aways come out of what completions and interceptions leave: 30 attempts, 18 completions
  // and 1 interception leave room for 11.
  for (std::size_t k = 0; k < qbs.size(); ++k) awayCap.push_back(std::min(255, att[k] - comp[k] - ints[k]));
  const std::vector<int> away = Apportion(s.ThrowAways, aw, awayCap);
  for (std::size_t k = 0; k < qbs.size(); ++k) {
    StatLineRecord& line = r[qbs[k]].Line;
    line.PassAttempts = ToInteger(att[k]);
    line.PassCompletions = ToInteger(comp[k]);
    line.PassYards = ToInteger(yards[k]);
    line.PassTouchdowns = ClampedByte(tds[k]);
    line.InterceptionsThrown = ClampedByte(ints[k]);
    line.TimesSacked = ClampedByte(sacked[k]);
    line.BadPasses = ClampedByte(away[k]);
  }
}

// Breaks the same attempts, completions, yards and touchdowns that SpreadPassing used into targets
// and catches, so the receivers' sums agree with the passers' as long as the caps leave room. Only
// four roles are given a share of the catching.
void SpreadCatching(Dice& d, const TeamSeason& s, Roster& r) {
  std::vector<double> share(r.size(), 0);
  AddTo(share, JobShares(r, SampleRole::WideReceiver, {0.215, 0.165, 0.105, 0.05, 0.022, 0.01, 0.005}, 0.5));
  AddTo(share, JobShares(r, SampleRole::TightEnd, {0.125, 0.04, 0.012}, 0.5));
  AddTo(share, JobShares(r, SampleRole::RunningBack, {0.085, 0.045, 0.015, 0.006}, 0.5));
  AddTo(share, JobShares(r, SampleRole::Fullback, {0.025, 0.01}, 0.5));
  std::vector<Receiver> rs;
  for (int i = 0; i < static_cast<int>(r.size()); ++i) {
    const SamplePlayer& p = r[i];
    const double w = share[static_cast<std::size_t>(i)];
    Receiver x{i, 0, 0, 0, 0, 0, 0};
    switch (p.Role) {
      case SampleRole::WideReceiver: x = {i, w, 0.61, 13.6, 1.0, 0.64, 0.35}; break;
      case SampleRole::TightEnd: x = {i, w, 0.68, 11.0, 1.4, 0.6, 0.45}; break;
      case SampleRole::RunningBack: x = {i, w, 0.77, 7.6, 0.9, 0.38, 0.9}; break;
      case SampleRole::Fullback: x = {i, w, 0.74, 6.8, 2.0, 0.45, 0.7}; break;
      default: continue;
    }
    // Tested before the draws, so a man outside the rotation uses no random numbers.
    if (x.share <= 0) continue;
    const double z1 = d.Z();
    const double z2 = d.Z();
    x.catchRate *= 1 + 0.04 * z1;
    // The quality term moves yards per catch by 5 percent up or down at the ends of the 0 to 1
    // range.
    x.perCatch *= 1 + 0.07 * z2 + 0.1 * (p.Quality - 0.5);
    rs.push_back(x);
  }
  if (rs.empty()) return;

  std::vector<double> shares;
  for (const Receiver& x : rs) shares.push_back(x.share);
  std::vector<int> targetCap(rs.size(), 2000);
  // A throw-away has no intended receiver, so it is taken off before targets are shared. The
  // team's throw-aways are clamped when drawn, so enough targets remain for the completions.
  const std::vector<int> targets = Apportion(s.PassAttempts - s.ThrowAways, shares, targetCap);
  std::vector<double> cw;
  std::vector<int> recCap;
  for (std::size_t k = 0; k < rs.size(); ++k) {
    cw.push_back(targets[k] * rs[k].catchRate);
    recCap.push_back(std::min(255, targets[k]));
  }
  // Catches are capped by a man's targets and by what a byte holds.
  const std::vector<int> rec = Apportion(s.Completions, cw, recCap);
  std::vector<double> yw;
  for (std::size_t k = 0; k < rs.size(); ++k) yw.push_back(rec[k] * rs[k].perCatch);
  const std::vector<int> yards = Apportion(s.PassYards, yw);
  std::vector<double> tw;
  // Touchdowns follow yards, so a man without yards can't score; the next line also caps them at
  // his catches.
  for (std::size_t k = 0; k < rs.size(); ++k) tw.push_back(yards[k] * rs[k].touchdowns);
  const std::vector<int> tds = Apportion(s.PassTouchdowns, tw, rec);

  for (std::size_t k = 0; k < rs.size(); ++k) {
    SamplePlayer& p = r[rs[k].index];
    StatLineRecord& line = p.Line;
    line.Targets = ToInteger(targets[k]);
    line.Receptions = ClampedByte(rec[k]);
    line.ReceivingYards = ToInteger(yards[k]);
    line.ReceivingTouchdowns = ClampedByte(tds[k]);
    // Without a catch there is no average to divide by, so the detailed figures below stay as they
    // were.
    if (rec[k] == 0) continue;
    const double perCatch = static_cast<double>(yards[k]) / rec[k];
    // At 13.6 yards per catch about 0.105 of the catches go for 25 or more, some 8 of 80. Below
    // about 7 yards the share is 0, and it stops at 0.3. LongestGain may still lower the count to
    // fit the yards.
    const double longShare = std::clamp(0.015 + 0.016 * (perCatch - 8), 0.0, 0.3);
    const Longest longest = LongestGain(d, rec[k], yards[k], static_cast<int>(d.Round(rec[k] * longShare)), 25, 4.0);
    line.ReceivingLong = ToInteger(longest.longest);
    line.Receptions25Plus = ClampedByte(longest.big);
    const double z1 = d.Z();
    const double z2 = d.Z();
    // Each touchdown counts as a first down and a catch gives at most one, so the result lies
    // between the touchdowns and the catches.
    line.ReceivingFirstDowns = ClampedByte(std::clamp(RoundHalfEvenInt(rec[k] * rs[k].firstDowns * (1 + 0.06 * z1)), tds[k], rec[k]));
    line.RunAfterCatchYards = ToInteger(std::clamp(RoundHalfEvenInt(yards[k] * rs[k].afterCatch * (1 + 0.1 * z2)), 0, yards[k]));
    // A drop is a target that wasn't caught, so it can't exceed that difference. An average man
    // drops 2.8 percent of his catch count; quality moves the factor between 1.3 and 0.7.
    line.Drops = ClampedByte(std::clamp<long>(d.Round(rec[k] * 0.028 * (1.3 - 0.6 * p.Quality)), 0, targets[k] - rec[k]));
  }
}

// The quarterbacks' longest completions and completions of 25 yards or more, from what
// the receivers caught.
void MatchPassesToCatches(Dice& d, Roster& r) {
  // Needs the lines that SpreadCatching and SpreadPassing filled in, since each long completion
  // has to be somebody's long catch.
  int longestCatch = 0;
  int bigCatches = 0;
  for (const SamplePlayer& p : r) {
    longestCatch = std::max<int>(longestCatch, p.Line.ReceivingLong);
    bigCatches += p.Line.Receptions25Plus;
  }
  const std::vector<int> qbs = OfRole(r, SampleRole::Quarterback);
  if (qbs.empty()) return;
  // The starter threw the longest; each other passer gets what his own figures allow and
  // the starter the rest.
  int others = 0;
  for (std::size_t k = 1; k < qbs.size(); ++k) {
    StatLineRecord& line = r[qbs[k]].Line;
    const int comp = line.PassCompletions;
    const int yards = line.PassYards;
    const int share = static_cast<int>(d.Round(comp * 0.09));
    // A backup gets about 9 percent of his completions as long ones, but no more than the passers
    // before him have left over.
    const int big = std::min(share, bigCatches - others);
    Longest longest = LongestGain(d, comp, yards, std::max(big, 0), 25, 4.0);
    // No passer may show a longer completion than the longest catch on the team. If that cut takes
    // him below 25 yards, his count of long ones must go to 0 as well.
    longest.longest = std::min(longest.longest, std::max(longestCatch, 0));
    if (longest.longest < 25) longest.big = 0;
    line.PassLong = ToInteger(longest.longest);
    line.Passes25Plus = ClampedByte(longest.big);
    others += longest.big;
  }
  StatLineRecord& starter = r[qbs[0]].Line;
  starter.PassLong = ToInteger(starter.PassCompletions > 0 ? longestCatch : 0);
  // LongestGain can raise a backup's count to 1 on its own when his average reaches 25, so the
  // backups together may pass the number of long catches; the floor stops the starter from going
  // negative.
  starter.Passes25Plus = ClampedByte(std::max(0, bigCatches - others));
}

// Splits the runs between backs, quarterbacks and a few receivers, then the yards and touchdowns
// by those runs. The share lists are weights, so they needn't add up to 1.
void SpreadRunning(Dice& d, const TeamSeason& s, Roster& r) {
  std::vector<double> share(r.size(), 0);
  AddTo(share, JobShares(r, SampleRole::RunningBack, {0.56, 0.19, 0.045, 0.015}, 0.4));
  AddTo(share, JobShares(r, SampleRole::Fullback, {0.028, 0.008}, 0));
  AddTo(share, JobShares(r, SampleRole::Quarterback, {0.075, 0.012, 0.004}, 0));
  AddTo(share, JobShares(r, SampleRole::WideReceiver, {0.006, 0.004, 0.002}, 0));
  std::vector<Carrier> cs;
  for (int i = 0; i < static_cast<int>(r.size()); ++i) {
    const SamplePlayer& p = r[i];
    const double w = share[static_cast<std::size_t>(i)];
    Carrier c{i, 0, 0, 0, 0};
    // Drawn before the role is looked at, so each roster man uses one draw here whether or not he
    // carries the ball.
    const double z = d.Z();
    switch (p.Role) {
      case SampleRole::RunningBack: c = {i, w, 1 + 0.08 * z + 0.15 * (p.Quality - 0.5), 1.0, 0.22}; break;
      case SampleRole::Fullback: c = {i, w, 0.8 + 0.05 * z, 1.8, 0.32}; break;
      case SampleRole::Quarterback: c = {i, w, 1.2 + 0.15 * z, 0.7, 0.33}; break;
      case SampleRole::WideReceiver: c = {i, w, 1.6 + 0.2 * z, 0.4, 0.3}; break;
      default: continue;
    }
    if (c.share > 0) cs.push_back(c);
  }
  if (cs.empty()) return;
  std::vector<double> shares;
  for (const Carrier& c : cs) shares.push_back(c.share);
  std::vector<int> runCap(cs.size(), 700);
  const std::vector<int> runs = Apportion(s.Runs, shares, runCap);
  std::vector<double> yw, tw;
  std::vector<int> tdCap;
  for (std::size_t k = 0; k < cs.size(); ++k) {
    // The floor keeps a man with runs in the split of the yards however poor his draw.
    yw.push_back(runs[k] * std::max(0.3, cs[k].perRun));
    tw.push_back(runs[k] * cs[k].touchdowns);
    tdCap.push_back(std::min(runs[k], 60));
  }
  const std::vector<int> yards = Apportion(s.RushYards, yw);
  const std::vector<int> tds = Apportion(s.RushTouchdowns, tw, tdCap);
  for (std::size_t k = 0; k < cs.size(); ++k) {
    StatLineRecord& line = r[cs[k].index].Line;
    line.RushAttempts = ToInteger(runs[k]);
    line.RushYards = ToInteger(yards[k]);
    line.RushTouchdowns = ClampedByte(tds[k]);
    if (runs[k] == 0) continue;
    const double perRun = static_cast<double>(yards[k]) / runs[k];
    // The share of runs of 10 yards or more grows with the square of the average: 0.105 at 4.3
    // yards, about 0.14 at 5, about 0.05 at 3.
    const double longShare = std::clamp(0.105 * (perRun / kYardsPerRun) * (perRun / kYardsPerRun), 0.02, 0.35);
    const Longest longest = LongestGain(d, runs[k], yards[k], static_cast<int>(d.Round(runs[k] * longShare)), 10, 3.5);
    line.RushLong = ToInteger(longest.longest);
    line.Rushes10Plus = ClampedByte(longest.big);
    // First downs rise more slowly than the average, with its square root. The max keeps a
    // negative average out of the root.
    const double firstDowns = runs[k] * cs[k].firstDowns * std::sqrt(std::max(perRun, 0.0) / kYardsPerRun);
    // The touchdowns were capped at 60 and at the man's runs, so the lower bound can't pass the
    // upper one, which std::clamp requires.
    line.RushFirstDowns = ClampedByte(std::clamp(RoundHalfEvenInt(firstDowns), tds[k], std::min(runs[k], 199)));
  }
}

// ---- returns -----------------------------------------------------------------------

void SpreadReturns(Dice& d, const TeamSeason& s, Roster& r) {
  std::vector<int> kick, punt;
  std::vector<double> kw, pw;
  for (int i = 0; i < static_cast<int>(r.size()); ++i) {
    const SamplePlayer& p = r[i];
    if (p.KickReturnRank > 0) {
      kick.push_back(i);
      // Two men with full seasons split the kickoffs 78 to 22; if the first played 8 games, the
      // weights are 0.39 and 0.22.
      kw.push_back((p.KickReturnRank == 1 ? 0.78 : 0.22) * Season(p));
    }
    if (p.PuntReturnRank > 0) {
      punt.push_back(i);
      pw.push_back((p.PuntReturnRank == 1 ? 0.9 : 0.1) * Season(p));
    }
  }
  if (!kick.empty()) {
    std::vector<int> cap(kick.size(), 255);
    const std::vector<int> returns = Apportion(s.KickReturns, kw, cap);
    std::vector<double> yw;
    for (int n : returns) {
      const double z = d.Z();
      yw.push_back(n * (1 + 0.06 * z));
    }
    const std::vector<int> yards = Apportion(s.KickReturnYards, yw);
    // The yard weights serve again for the touchdowns, with the returns as caps, so a man without
    // a return can't score on one.
    const std::vector<int> tds = Apportion(s.KickReturnTouchdowns, yw, returns);
    for (std::size_t k = 0; k < kick.size(); ++k) {
      StatLineRecord& line = r[kick[k]].Line;
      line.KickReturns = ClampedByte(returns[k]);
      line.KickReturnYards = ToInteger(yards[k]);
      line.KickReturnTouchdowns = ClampedByte(tds[k]);
      // A line of 100 lies beyond the longest possible gain of 99, so this call is for the length
      // alone and its count of big gains is ignored.
      Longest longest = LongestGain(d, returns[k], yards[k], 0, 100, 3.0);
      // A touchdown return has to be a long one, so the longest is raised to 84 plus a draw, but
      // not beyond the man's total return yards.
      if (tds[k] > 0) longest.longest = std::min(std::max(longest.longest, static_cast<int>(84 + d.R(15))), yards[k]);
      line.KickReturnLong = ToInteger(longest.longest);
    }
  }
  if (!punt.empty()) {
    std::vector<int> cap(punt.size(), 255);
    const std::vector<int> returns = Apportion(s.PuntReturns, pw, cap);
    // Fair catches go by the same weights as the returns, since the same men stand under the
    // punts.
    const std::vector<int> fair = Apportion(s.FairCatches, pw, cap);
    std::vector<double> yw;
    for (int n : returns) {
      const double z = d.Z();
      yw.push_back(n * (1 + 0.1 * z));
    }
    const std::vector<int> yards = Apportion(s.PuntReturnYards, yw);
    const std::vector<int> tds = Apportion(s.PuntReturnTouchdowns, yw, returns);
    for (std::size_t k = 0; k < punt.size(); ++k) {
      StatLineRecord& line = r[punt[k]].Line;
      line.PuntReturns = ToInteger(returns[k]);
      line.PuntReturnYards = ToInteger(yards[k]);
      line.PuntReturnTouchdowns = ClampedByte(tds[k]);
      line.FairCatches = ClampedByte(fair[k]);
      Longest longest = LongestGain(d, returns[k], yards[k], 0, 100, 2.5);
      if (tds[k] > 0) longest.longest = std::min(std::max(longest.longest, static_cast<int>(55 + d.R(30))), yards[k]);
      line.PuntReturnLong = ToInteger(longest.longest);
    }
  }
}

// ---- fumbles -----------------------------------------------------------------------

void SpreadFumbles(const TeamSeason& s, Roster& r) {
  // Chances come from how often a man handled the ball, so catching, passing, running and returns
  // must be in the lines already. No random draws are used here.
  std::vector<double> w, own;
  std::vector<int> cap(r.size(), 30);
  for (const SamplePlayer& p : r) {
    const StatLineRecord& l = p.Line;
    double chance = 0.004 * l.Receptions + 0.009 * l.RushAttempts + 0.011 * (l.KickReturns + l.PuntReturns);
    // Replaces the sum above for quarterbacks, as sacks matter most. With 35 sacks, 540 attempts
    // and 30 runs the weight is 3.85 + 2.16 + 0.36 = 6.37, against 2.41 for a back with 250 runs
    // and 40 catches.
    if (p.Role == SampleRole::Quarterback) chance = 0.11 * l.TimesSacked + 0.004 * l.PassAttempts + 0.012 * l.RushAttempts;
    w.push_back(chance);
    double recover = 0;
    if (p.Role == SampleRole::Tackle || p.Role == SampleRole::Guard || p.Role == SampleRole::Center)
      recover = IsStarter(p) ? 1.0 : 0.1;
    else if (p.Role == SampleRole::Quarterback)
      recover = p.Depth == 1 ? 1.2 : 0.1;
    else if (p.Role == SampleRole::RunningBack || p.Role == SampleRole::Fullback)
      recover = 0.5;
    else if (p.Role == SampleRole::WideReceiver || p.Role == SampleRole::TightEnd)
      recover = 0.25;
    own.push_back(recover * Season(p));
  }
  const std::vector<int> fumbles = Apportion(s.Fumbles, w, cap);
  // The fumbles that weren't lost were recovered by the offence itself, mostly by linemen and the
  // quarterback. Defenders have weight 0 here and get their recoveries in SpreadDefence.
  const std::vector<int> recovered = Apportion(s.Fumbles - s.FumblesLost, own, cap);
  for (std::size_t i = 0; i < r.size(); ++i) {
    r[i].Line.Fumbles = ClampedByte(fumbles[i]);
    r[i].Line.FumblesRecovered = ClampedByte(recovered[i]);
  }
}

// ---- defence -----------------------------------------------------------------------

double RoleFactor(SampleRole role, double de, double dt, double olb, double ilb, double cb, double s) {
  switch (role) {
    case SampleRole::DefensiveEnd: return de;
    case SampleRole::DefensiveTackle: return dt;
    case SampleRole::OutsideLinebacker: return olb;
    case SampleRole::InsideLinebacker: return ilb;
    case SampleRole::Cornerback: return cb;
    case SampleRole::Safety: return s;
    default: return 0;
  }
}

void SpreadDefence(Dice& d, const TeamSeason& s, Roster& r) {
  std::vector<int> defenders;
  for (int i = 0; i < static_cast<int>(r.size()); ++i)
    if (IsDefender(r[i].Role)) defenders.push_back(i);
  const std::size_t n = defenders.size();
  // Without a defender the whole step ends here, the coverage tackles at the bottom included.
  if (n == 0) return;

  const std::vector<double> onField = DefensiveSnaps(r);
  std::vector<double> tackleW, sackW, stuffW, interceptW, deflectW, recoverW;
  for (int i : defenders) {
    const SamplePlayer& p = r[i];
    const PlayerRecord& rec = p.Player;
    const double snaps = onField[static_cast<std::size_t>(i)];
    tackleW.push_back(snaps * (0.8 + 0.4 * p.Quality) * RoleFactor(p.Role, 5.5, 5.0, 8.5, 14.5, 6.5, 8.0));
    // The rating is raised by a constant so that a man rated 0 still gets an occasional sack. Role
    // factors weigh the jobs against one another, and a man without snaps ends up with weight 0.
    sackW.push_back(snaps * (rec.PassRush + 0.5) * RoleFactor(p.Role, 1.6, 1.0, 1.3, 0.6, 0.25, 0.35));
    stuffW.push_back(snaps * (rec.RunDefense + 0.5) * RoleFactor(p.Role, 1.0, 1.3, 1.0, 1.2, 0.15, 0.4));
    interceptW.push_back(snaps * (rec.PassDefense + 0.5) * RoleFactor(p.Role, 0.04, 0.03, 0.45, 0.5, 1.3, 1.2));
    deflectW.push_back(snaps * (rec.PassDefense + 0.3) * RoleFactor(p.Role, 0.25, 0.2, 0.45, 0.5, 1.5, 1.0));
    recoverW.push_back(snaps * RoleFactor(p.Role, 1.0, 1.0, 1.2, 1.2, 0.9, 0.9));
  }
  const std::vector<int> tackles =
      Apportion(RoundHalfEvenInt(0.88 * (s.RunsFaced + s.CompletionsFaced)), tackleW, std::vector<int>(n, 200));
  const std::vector<int> sacks = Apportion(s.SacksMade, sackW, std::vector<int>(n, 30));
  const double zHurry = d.Z();
  // Roughly two hurries per sack, shared by the sack weights so the same men lead in both.
  const std::vector<int> hurries =
      Apportion(RoundHalfEvenInt(s.SacksMade * (1.9 + 0.25 * zHurry)), sackW, std::vector<int>(n, 40));
  const std::vector<int> stuffs = Apportion(RoundHalfEvenInt(0.085 * s.RunsFaced), stuffW, std::vector<int>(n, 30));
  const std::vector<int> picks = Apportion(s.InterceptionsMade, interceptW, std::vector<int>(n, 15));
  // Passes broken up can only come from attempts that were neither caught nor intercepted: 550
  // faced, 349 completed and 13 intercepted leave 188, and 31 percent of those make 58
  // deflections.
  const int incompletions = std::max(0, s.PassAttemptsFaced - s.CompletionsFaced - s.InterceptionsMade);
  const std::vector<int> deflections = Apportion(RoundHalfEvenInt(0.31 * incompletions), deflectW, std::vector<int>(n, 45));

  std::vector<double> forceW, safetyW, pickYardW;
  std::vector<int> pickYards;
  for (std::size_t k = 0; k < n; ++k) {
    const SampleRole role = r[defenders[k]].Role;
    const bool edge = role == SampleRole::DefensiveEnd || role == SampleRole::OutsideLinebacker;
    // Forced fumbles follow the tackles and sacks just handed out, which is why they are shared in
    // a second round. Men on the edge count 1.6 times per tackle.
    forceW.push_back(tackles[k] * (edge ? 1.6 : 1.0) + 3.0 * sacks[k]);
    safetyW.push_back(sacks[k] + stuffs[k]);
    const double u = d.U();
    pickYards.push_back(RoundHalfEvenInt(picks[k] * (3 + 16 * u)));
    // The extra tenth per interception keeps a man whose picks gained no yards eligible for a
    // touchdown.
    pickYardW.push_back(pickYards.back() + 0.1 * picks[k]);
  }
  const std::vector<int> pickSixes = Apportion(s.InterceptionTouchdowns, pickYardW, picks);
  const std::vector<int> forced = Apportion(s.FumblesForced, forceW, std::vector<int>(n, 10));
  const std::vector<int> recovered = Apportion(s.FumblesRecovered, recoverW, std::vector<int>(n, 10));
  // Recoveries are both weight and cap, so a fumble touchdown goes to a man who recovered one.
  const std::vector<int> scoops = Apportion(s.FumbleTouchdowns, std::vector<double>(recovered.begin(), recovered.end()),
                                            recovered);
  const std::vector<int> safeties = Apportion(s.Safeties, safetyW, std::vector<int>(n, 2));

  for (std::size_t k = 0; k < n; ++k) {
    StatLineRecord& line = r[defenders[k]].Line;
    line.Tackles = ClampedByte(tackles[k]);
    line.Sacks = ClampedByte(sacks[k]);
    const double u1 = d.U();
    line.SackYards = ToInteger(RoundHalfEvenInt(sacks[k] * (6.2 + 1.2 * u1)));
    line.Stuffs = ClampedByte(stuffs[k]);
    const double u2 = d.U();
    line.StuffYards = ToInteger(RoundHalfEvenInt(stuffs[k] * (1.8 + 1.2 * u2)));
    line.Deflections = ClampedByte(deflections[k]);
    // A loader throws away a defender's whole line when sacks, hurries, stuffs and
    // deflections together pass 99; hurries give way first, well before that.
    const int room = 95 - line.Sacks - line.Stuffs - line.Deflections;
    // With 20 sacks, 25 stuffs and 20 deflections the room is 30, so 35 hurries come down to 30.
    // The five taken off aren't given to anyone else.
    line.Hurries = ClampedByte(std::clamp(hurries[k], 0, std::max(room, 0)));
    line.Interceptions = ClampedByte(picks[k]);
    // Each touchdown stands for at least 20 yards: 2 picks with 12 yards and 1 touchdown become 20
    // yards. LongestGain below, called with a line of 20, then has enough yards for one such
    // return per touchdown.
    const int yards = std::max(pickYards[k], 20 * pickSixes[k]);
    line.InterceptionYards = ToInteger(picks[k] > 0 ? yards : 0);
    line.InterceptionTouchdowns = ClampedByte(pickSixes[k]);
    line.InterceptionLong = ToInteger(LongestGain(d, picks[k], line.InterceptionYards, pickSixes[k], 20, 2.0).longest);
    line.ForcedFumbles = ClampedByte(forced[k]);
    // Added, not set, because SpreadFumbles has already written this field.
    line.FumblesRecovered = ClampedByte(line.FumblesRecovered + recovered[k]);
    line.FumbleTouchdowns = ClampedByte(scoops[k]);
    line.Safeties = ClampedByte(safeties[k]);
  }

  // Coverage on kickoffs and punts: mostly the reserves of the defence, some of the offence.
  std::vector<double> coverW;
  // These caps hold defensive and coverage tackles together at 200, which still fits the byte they
  // are stored in.
  std::vector<int> coverCap;
  for (const SamplePlayer& p : r) {
    double w = 0;
    const bool starter = IsStarter(p);
    switch (p.Role) {
      case SampleRole::OutsideLinebacker:
      case SampleRole::InsideLinebacker:
      case SampleRole::Cornerback:
      case SampleRole::Safety:
        w = starter ? 0.3 : 3.0;
        break;
      case SampleRole::DefensiveEnd:
      case SampleRole::DefensiveTackle:
        w = starter ? 0 : 0.6;
        break;
      case SampleRole::RunningBack:
        w = p.Depth >= 3 ? 1.2 : 0;
        break;
      case SampleRole::Fullback:
        w = 1.2;
        break;
      case SampleRole::WideReceiver:
        w = p.Depth >= 4 ? 1.2 : 0;
        break;
      case SampleRole::TightEnd:
        w = p.Depth >= 2 ? 1.2 : 0;
        break;
      default:
        break;
    }
    // Returners are kept off the coverage teams, whatever their role and depth.
    if (p.KickReturnRank > 0 || p.PuntReturnRank > 0) w = 0;
    coverW.push_back(w * Season(p));
    coverCap.push_back(200 - p.Line.Tackles);
  }
  // About eight tackles for every ten returns the team covered; the rest goes unrecorded.
  const std::vector<int> cover =
      Apportion(RoundHalfEvenInt(0.8 * (s.KickReturnsFaced + s.PuntReturnsAllowed)), coverW, coverCap);
  for (std::size_t i = 0; i < r.size(); ++i) r[i].Line.Tackles = ClampedByte(r[i].Line.Tackles + cover[i]);
}

// ---- kicking -----------------------------------------------------------------------

void SpreadKicking(Dice& d, const TeamSeason& s, Roster& r) {
  // The whole season goes to the first kicker by depth, and further down to the first punter,
  // however many games they played.
  const std::vector<int> kickers = OfRole(r, SampleRole::Kicker);
  if (!kickers.empty()) {
    SamplePlayer& k = r[kickers[0]];
    StatLineRecord& line = k.Line;
    const int attempts = s.FieldGoalAttempts;
    const double u1 = d.U();
    const double u2 = d.U();
    const int fifty = std::min(attempts, RoundHalfEvenInt(attempts * (0.10 + 0.06 * u1)));
    // Limited to what the longest tries leave, so the number of short tries can't go negative.
    const int forty = std::min(attempts - fifty, RoundHalfEvenInt(attempts * (0.28 + 0.08 * u2)));
    const int shortTries = attempts - fifty - forty;
    // Made kicks by distance: nearly every short one, most from the forties, half the long ones.
    const std::vector<int> made = Apportion(s.FieldGoalsMade, {0.95 * shortTries, 0.8 * forty, 0.58 * fifty},
                                            {shortTries, forty, fifty});
    // With 28 attempts and both draws at 0.5, there are 4 tries from fifty, 9 from forty and 15
    // short. Of 24 made kicks the weights 14.25, 7.2 and 2.32 give 14, 7 and 2, and the one left
    // over goes to the largest fraction, the short ones: 15, 7, 2.
    line.FieldGoalAttempts = ClampedByte(attempts);
    line.FieldGoalsMade = ClampedByte(made[0] + made[1] + made[2]);
    line.FieldGoalAttempts40Plus = ClampedByte(forty + fifty);
    line.FieldGoalsMade40Plus = ClampedByte(made[1] + made[2]);
    line.FieldGoalAttempts50Plus = ClampedByte(fifty);
    line.FieldGoalsMade50Plus = ClampedByte(made[2]);
    // The longest comes from the farthest group with a made kick, so it agrees with the counts
    // above. With no kick made the field is left alone.
    if (made[2] > 0)
      line.FieldGoalLong = ClampedByte(49 + d.R(8));
    else if (made[1] > 0)
      line.FieldGoalLong = ClampedByte(39 + d.R(10));
    else if (made[0] > 0)
      line.FieldGoalLong = ClampedByte(27 + d.R(12));
    line.ExtraPointAttempts = ClampedByte(s.ExtraPointAttempts);
    line.ExtraPointsMade = ClampedByte(s.ExtraPointsMade);
    // This one is kept on the player record, not on the season line.
    k.Player.KickoffDistance = ClampedByte(55 + d.R(11));
  }
  const std::vector<int> punters = OfRole(r, SampleRole::Punter);
  if (!punters.empty()) {
    StatLineRecord& line = r[punters[0]].Line;
    line.Punts = ClampedByte(s.Punts);
    line.PuntYards = ToInteger(s.PuntYards);
    const double average = s.Punts > 0 ? static_cast<double>(s.PuntYards) / s.Punts : 0;
    // Lies a drawn distance above the average but within 99 yards. Without a punt there is no
    // average, so the field isn't written.
    if (s.Punts > 0) line.PuntLong = ToInteger(std::min(99, RoundHalfEvenInt(average + 13 + d.R(14))));
    line.PuntTouchbacks = ClampedByte(s.PuntTouchbacks);
    line.PuntsInside20 = ClampedByte(s.PuntsInside20);
    line.PuntsBlocked = ClampedByte(s.PuntsBlocked);
    line.PuntReturnsAllowed = ClampedByte(s.PuntReturnsAllowed);
    line.PuntReturnYardsAllowed = ToInteger(s.PuntReturnYardsAllowed);
  }
}

// Two-point tries that succeeded go to the men who catch and carry the touchdowns.
void SpreadTwoPointTries(const TeamSeason& s, Roster& r) {
  std::vector<double> w;
  // Reads the touchdowns that SpreadCatching and SpreadRunning wrote. If nobody on the roster has
  // one, the weights are all 0 and Apportion gives the conversions to no one.
  for (const SamplePlayer& p : r) w.push_back(p.Line.ReceivingTouchdowns + p.Line.RushTouchdowns + 0.0);
  const std::vector<int> made = Apportion(s.TwoPointsMade, w);
  for (std::size_t i = 0; i < r.size(); ++i) r[i].Line.TwoPointConversions = ClampedByte(made[i]);
}

// Starters start every game they play; the games they missed are started by the next
// men of their job.
void SetGamesStarted(Roster& r) {
  // Walks the enum by number, so the roles from Quarterback to Punter must be consecutive.
  for (int role = static_cast<int>(SampleRole::Quarterback); role <= static_cast<int>(SampleRole::Punter); ++role) {
    int missed = 0;
    // OfRole puts the starters first, so `missed` is complete before a reserve draws on it.
    // Tackles with 16 and 13 games leave 3 starts; a third man with 2 games takes 2 and a fourth
    // man takes the last.
    for (int i : OfRole(r, static_cast<SampleRole>(role))) {
      SamplePlayer& p = r[static_cast<std::size_t>(i)];
      const int games = p.Line.Games;
      int started = 0;
      if (IsStarter(p)) {
        started = games;
        missed += static_cast<int>(kSeasonGames) - games;
      } else {
        started = std::min(games, missed);
        missed -= started;
      }
      p.Player.GamesStarted = ClampedByte(started);
    }
  }
}

}  // namespace

// Splits `total` into whole numbers in proportion to the weights: rounded-down shares first, then
// one more each to the largest fractions. 10 by weights 5, 3, 1 gives 5, 3, 1 and the last one to
// the first (5.56), so 6, 3, 1. With a cap of 4 on the first it is 4, 4, 2. An empty list or a
// total of zero or less gives zeros.
std::vector<int> Apportion(long total, const std::vector<double>& weights, const std::vector<int>& caps) {
  const std::size_t n = weights.size();
  std::vector<int> out(n, 0);
  if (n == 0 || total <= 0) return out;
  // An entry without a cap is unlimited, so callers may leave the caps out; a negative cap counts
  // as 0.
  auto capOf = [&](std::size_t i) { return i < caps.size() ? std::max(0, caps[i]) : INT_MAX; };
  // An entry with a weight of zero or less gets nothing, even when part of the total is left over.
  auto open = [&](std::size_t i) { return weights[i] > 0 && out[i] < capOf(i); };
  long left = total;
  // Another pass is needed when caps turned work away. With 10 by weights 5, 3, 1 and a cap of 2
  // on the first, pass one ends at 2, 4, 2, and pass two shares the last 2 between the others by
  // weights 3 and 1, giving 2, 6, 2.
  while (left > 0) {
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i)
      if (open(i)) sum += weights[i];
    // Everyone with a weight is full, so the result adds up to less than `total`. Callers that
    // need the exact sum must leave enough room in their caps.
    if (sum <= 0) break;
    std::vector<double> fraction(n, -1);
    long given = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (!open(i)) continue;
      const double exact = static_cast<double>(left) * weights[i] / sum;
      const long whole = static_cast<long>(std::floor(exact));
      const long add = std::min<long>(whole, capOf(i) - out[i]);
      out[i] += static_cast<int>(add);
      given += add;
      // An entry that has reached its cap keeps -1 and gets none of the leftover, so adding one
      // below can't break a cap.
      if (out[i] < capOf(i)) fraction[i] = exact - static_cast<double>(whole);
    }
    left -= given;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < n; ++i)
      if (fraction[i] >= 0) order.push_back(i);
    // Equal fractions go to the earlier entry, which keeps the split the same on each run.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return fraction[a] > fraction[b]; });
    long extra = 0;
    for (std::size_t i : order) {
      if (left - extra <= 0) break;
      ++out[i];
      ++extra;
    }
    left -= extra;
    // A pass that hands out nothing would repeat without end.
    if (given == 0 && extra == 0) break;
  }
  return out;
}

// Works in three stages: the offences' own figures, the defences' share of the same events, then
// the scoring that depends on both. A count of zero or less returns an empty list without drawing.
std::vector<TeamSeason> DrawTeamSeasons(Random& rng, int teams) {
  Dice d(rng);
  const int n = std::max(teams, 0);
  std::vector<TeamSeason> seasons(static_cast<std::size_t>(n));
  if (n == 0) return seasons;

  // Each team's own season first, as rates and volumes of its own.
  std::vector<double> att, comp, yards, picks, sacks, tds, runs, rushYards, rushTds, tries, made, punts, puntYards;
  for (int t = 0; t < n; ++t) {
    double z[13];
    // The draws are taken in one run before use, so a figure belongs to its index and the formulas
    // can be rearranged without shifting the stream.
    for (double& x : z) x = d.Z();
    // The floors here and below keep an extreme draw from producing a season too small or
    // negative. The results are weights for the league split, not final figures.
    const double a = std::max(440.0, kPassAttempts + 32 * z[0]);
    att.push_back(a);
    comp.push_back(a * (kCompletionRate + 0.022 * z[1]));
    yards.push_back(a * (kYardsPerAttempt + 0.45 * z[2]));
    picks.push_back(a * std::max(0.012, kInterceptionRate + 0.005 * z[3]));
    const double sackRate = std::max(0.035, kSackRate + 0.011 * z[4]);
    sacks.push_back(a * sackRate / (1 - sackRate));
    tds.push_back(a * std::max(0.02, kPassTouchdownRate + 0.008 * z[5]));
    const double rn = std::max(340.0, kRuns + 32 * z[6]);
    runs.push_back(rn);
    rushYards.push_back(rn * (kYardsPerRun + 0.28 * z[7]));
    rushTds.push_back(rn * std::max(0.012, kRushTouchdownRate + 0.007 * z[8]));
    const double fg = std::max(18.0, kFieldGoalAttempts + 4 * z[9]);
    tries.push_back(fg);
    made.push_back(fg * std::min(0.97, kFieldGoalRate + 0.04 * z[10]));
    const double p = std::max(50.0, kPunts + 9 * z[11]);
    punts.push_back(p);
    puntYards.push_back(p * (kPuntAverage + 1.4 * z[12]));
  }
  // Then the league as a whole is brought to the modern season: each league total is set
  // by the modern rate, rounded once, and shared out among the teams by their own draws.
  auto total = [](const std::vector<int>& v) { return static_cast<double>(std::accumulate(v.begin(), v.end(), 0L)); };
  // For 32 teams this hands out 17600 attempts. The totals that follow are taken from the sums
  // really handed out, so the rates hold for the league and not just on paper.
  const std::vector<int> attI = Apportion(RoundHalfEvenInt(kPassAttempts * n), att);
  // Capped by the attempts so that no team completes more than it threw.
  const std::vector<int> compI = Apportion(RoundHalfEvenInt(kCompletionRate * total(attI)), comp, attI);
  const std::vector<int> yardsI = Apportion(RoundHalfEvenInt(kYardsPerAttempt * total(attI)), yards);
  const std::vector<int> picksI = Apportion(RoundHalfEvenInt(kInterceptionRate * total(attI)), picks);
  const std::vector<int> sacksI = Apportion(RoundHalfEvenInt(kSackRate / (1 - kSackRate) * total(attI)), sacks);
  const std::vector<int> tdsI = Apportion(RoundHalfEvenInt(kPassTouchdownRate * total(attI)), tds, compI);
  const std::vector<int> runsI = Apportion(RoundHalfEvenInt(kRuns * n), runs);
  const std::vector<int> rushYardsI = Apportion(RoundHalfEvenInt(kYardsPerRun * total(runsI)), rushYards);
  const std::vector<int> rushTdsI = Apportion(RoundHalfEvenInt(kRushTouchdownRate * total(runsI)), rushTds);
  const std::vector<int> triesI = Apportion(RoundHalfEvenInt(kFieldGoalAttempts * n), tries);
  const std::vector<int> madeI = Apportion(RoundHalfEvenInt(kFieldGoalRate * total(triesI)), made, triesI);
  const std::vector<int> puntsI = Apportion(RoundHalfEvenInt(kPunts * n), punts);
  const std::vector<int> puntYardsI = Apportion(RoundHalfEvenInt(kPuntAverage * total(puntsI)), puntYards);

  for (int t = 0; t < n; ++t) {
    TeamSeason& s = seasons[static_cast<std::size_t>(t)];
    s.PassAttempts = attI[t];
    s.Completions = std::min(compI[t], attI[t]);
    s.PassYards = yardsI[t];
    // Interceptions were shared without a cap, so they are held here to the incomplete passes.
    // What is cut is gone from the league total, which is why the sums for the defences are taken
    // again below.
    s.Interceptions = std::min(picksI[t], s.PassAttempts - s.Completions);
    s.PassTouchdowns = std::min(tdsI[t], s.Completions);
    s.Sacked = std::min(sacksI[t], 255);
    s.Runs = runsI[t];
    s.RushYards = rushYardsI[t];
    s.RushTouchdowns = rushTdsI[t];
    s.FieldGoalAttempts = std::min(triesI[t], 60);
    s.FieldGoalsMade = std::min(madeI[t], s.FieldGoalAttempts);
    s.Punts = std::min(puntsI[t], 120);
    s.PuntYards = puntYardsI[t];

    double z[12];
    for (double& x : z) x = d.Z();
    // The upper end can't be negative because the interceptions above were limited to the
    // incomplete passes.
    s.ThrowAways = std::clamp(RoundHalfEvenInt(s.PassAttempts * (0.033 + 0.008 * z[0])), 0,
                              s.PassAttempts - s.Completions - s.Interceptions);
    s.Fumbles = std::max(8, RoundHalfEvenInt(20 + 4 * z[1]));
    s.FumblesLost = std::clamp(RoundHalfEvenInt(s.Fumbles * (0.45 + 0.07 * z[2])), 0, s.Fumbles);
    s.PuntTouchbacks = std::max(0, RoundHalfEvenInt(s.Punts * (0.08 + 0.02 * z[3])));
    s.PuntsInside20 = std::max(0, RoundHalfEvenInt(s.Punts * (0.31 + 0.04 * z[4])));
    s.PuntsBlocked = d.R(4) == 1 ? 1 : 0;
    // A punt that was a touchback or was blocked can't be returned, so both come off the upper
    // limit.
    s.PuntReturnsAllowed = std::clamp(RoundHalfEvenInt(s.Punts * (0.52 + 0.05 * z[5])), 0,
                                      std::max(0, s.Punts - s.PuntTouchbacks - s.PuntsBlocked));
    s.PuntReturnYardsAllowed = std::max(0, RoundHalfEvenInt(s.PuntReturnsAllowed * (9.3 + 1.3 * z[6])));
    s.KickReturns = std::max(30, RoundHalfEvenInt(56 + 7 * z[7]));
    s.KickReturnYards = RoundHalfEvenInt(s.KickReturns * (22.3 + 1.4 * z[8]));
    s.KickReturnTouchdowns = d.Chance(0.28) ? 1 : 0;
    s.FairCatches = std::max(5, RoundHalfEvenInt(17 + 4 * z[9]));
    // A provisional number; it is limited further down, once the team's touchdowns are known.
    s.TwoPointTries = static_cast<int>(d.R(4)) - 1;
  }

  // What the defences took: the league's totals shared out by each defence's strength.
  std::vector<double> passW, runW, sackW, pickW, recoverW, forceW, safetyW, returnW, kickW;
  std::vector<double> rushEdge, pickEdge;
  for (int t = 0; t < n; ++t) {
    double z[8];
    for (double& x : z) x = d.Z();
    // One draw for the whole defence. It enters the weights for sacks, interceptions, forced
    // fumbles and safeties, so a strong defence is good at several of them at once.
    const double strength = z[0];
    seasons[static_cast<std::size_t>(t)].RunStopEdge = strength;
    // Uses the same draws as the sack weight below, so the edge agrees with the sacks the team
    // makes. Dividing by the length of the two factors, about 0.206, brings the mix back to the
    // spread of a single draw.
    rushEdge.push_back((0.18 * strength + 0.1 * z[3]) / std::hypot(0.18, 0.1));
    pickEdge.push_back((0.18 * strength + 0.15 * z[4]) / std::hypot(0.18, 0.15));
    passW.push_back(std::max(0.5, 1 + 0.04 * z[1]));
    runW.push_back(std::max(0.5, 1 + 0.07 * z[2]));
    sackW.push_back(std::max(0.3, 1 + 0.18 * strength + 0.1 * z[3]));
    pickW.push_back(std::max(0.3, 1 + 0.18 * strength + 0.15 * z[4]));
    recoverW.push_back(std::max(0.3, 1 + 0.25 * z[5]));
    forceW.push_back(std::max(0.3, 1 + 0.2 * strength + 0.1 * z[5]));
    safetyW.push_back(std::max(0.3, 1 + 0.3 * strength));
    returnW.push_back(std::max(0.5, 1 + 0.1 * z[6]));
    kickW.push_back(std::max(0.5, 1 + 0.08 * z[7]));
  }
  long totalAtt = 0, totalComp = 0, totalRuns = 0, totalSacks = 0, totalPicks = 0, totalLost = 0, totalFumbles = 0,
       totalReturns = 0, totalReturnYards = 0, totalKicks = 0;
  // Summed from the finished team seasons, after their limits were applied, so the defences share
  // exactly what the offences did.
  for (const TeamSeason& s : seasons) {
    totalAtt += s.PassAttempts;
    totalComp += s.Completions;
    totalRuns += s.Runs;
    totalSacks += s.Sacked;
    totalPicks += s.Interceptions;
    totalLost += s.FumblesLost;
    totalFumbles += s.Fumbles;
    totalReturns += s.PuntReturnsAllowed;
    totalReturnYards += s.PuntReturnYardsAllowed;
    totalKicks += s.KickReturns;
  }
  const std::vector<int> attFaced = Apportion(totalAtt, passW);
  std::vector<double> compW, coverEdge;
  for (int t = 0; t < n; ++t) {
    const double z = d.Z();
    // A high draw means better coverage: it lowers the completions allowed here and raises the
    // coverage edge in the next line. The root of 2 brings the sum of two draws back to the spread
    // of one.
    compW.push_back(attFaced[t] * (1 - 0.03 * z));
    coverEdge.push_back((pickEdge[static_cast<std::size_t>(t)] + z) / std::sqrt(2.0));
  }
  const std::vector<int> compFaced = Apportion(totalComp, compW, attFaced);
  std::vector<int> pickRoom;
  // The incomplete passes each defence faced are the room for its interceptions, just as on the
  // offence's side.
  for (int t = 0; t < n; ++t) pickRoom.push_back(attFaced[t] - compFaced[t]);
  const std::vector<int> runsFaced = Apportion(totalRuns, runW);
  const std::vector<int> sacksMade = Apportion(totalSacks, sackW, std::vector<int>(n, 150));
  const std::vector<int> picksMade = Apportion(totalPicks, pickW, pickRoom);
  // A fumble lost by one team is one recovered by another, so the two league totals match.
  const std::vector<int> recovered = Apportion(totalLost, recoverW);
  const std::vector<int> forced = Apportion(RoundHalfEvenInt(0.72 * static_cast<double>(totalFumbles)), forceW);
  const std::vector<int> safeties = Apportion(RoundHalfEvenInt(0.25 * n), safetyW);
  const std::vector<int> puntReturns = Apportion(totalReturns, returnW);
  std::vector<double> returnYardW;
  for (int t = 0; t < n; ++t) {
    const double z = d.Z();
    returnYardW.push_back(puntReturns[t] * std::max(0.5, 1 + 0.12 * z));
  }
  const std::vector<int> puntReturnYards = Apportion(totalReturnYards, returnYardW);
  const std::vector<int> kicksFaced = Apportion(totalKicks, kickW);

  for (int t = 0; t < n; ++t) {
    TeamSeason& s = seasons[static_cast<std::size_t>(t)];
    s.PassAttemptsFaced = attFaced[t];
    s.CompletionsFaced = compFaced[t];
    s.RunsFaced = runsFaced[t];
    s.SacksMade = sacksMade[t];
    s.InterceptionsMade = picksMade[t];
    s.FumblesRecovered = recovered[t];
    s.FumblesForced = forced[t];
    s.Safeties = safeties[t];
    s.PuntReturns = puntReturns[t];
    s.PuntReturnYards = puntReturnYards[t];
    s.KickReturnsFaced = kicksFaced[t];
    s.PassRushEdge = rushEdge[static_cast<std::size_t>(t)];
    s.CoverageEdge = coverEdge[static_cast<std::size_t>(t)];
    s.InterceptionTouchdowns = static_cast<int>(d.Round(s.InterceptionsMade * 0.085));
    // Held to the recoveries, since each of these touchdowns needs one.
    s.FumbleTouchdowns = std::min(s.FumblesRecovered, static_cast<int>(d.Round(s.FumblesRecovered * 0.07)));
    s.PuntReturnTouchdowns = std::min(s.PuntReturns, static_cast<int>(d.Round(s.PuntReturns * 0.012)));

    // Every touchdown is followed by a try: a kick, or now and then a run or pass for two.
    const int touchdowns = s.PassTouchdowns + s.RushTouchdowns + s.KickReturnTouchdowns + s.PuntReturnTouchdowns +
                           s.InterceptionTouchdowns + s.FumbleTouchdowns;
    // No team can try for two more often than it scored. A team with 2 touchdowns and 3 tries
    // drawn keeps 2, which leaves no extra point kicks.
    s.TwoPointTries = std::clamp(s.TwoPointTries, 0, touchdowns);
    s.TwoPointsMade = 0;
    for (int k = 0; k < s.TwoPointTries; ++k)
      if (d.Chance(0.5)) ++s.TwoPointsMade;
    s.ExtraPointAttempts = std::min(touchdowns - s.TwoPointTries, 255);
    s.ExtraPointsMade = std::max(0, s.ExtraPointAttempts - static_cast<int>(d.Round(s.ExtraPointAttempts * 0.015)));
  }
  return seasons;
}

// Fills the roster's lines from one team season. Fumbles read touches and sacks, the defence adds
// to the recoveries, and two-point tries read touchdowns, so those steps must follow the ones they
// depend on. Several steps leave fields alone where a man has no share, so the caller should pass
// lines that are still blank apart from Games.
void SpreadTeamSeason(Random& rng, const TeamSeason& season, std::vector<SamplePlayer>& roster) {
  Dice d(rng);
  // With zero games a man would have weight 0 in the shared jobs, and a job whose men all had none
  // would lose its part of the team's totals. One game keeps them in.
  for (SamplePlayer& p : roster)
    if (p.Line.Games == 0) p.Line.Games = 1;
  SpreadPassing(d, season, roster);
  SpreadCatching(d, season, roster);
  MatchPassesToCatches(d, roster);
  SpreadRunning(d, season, roster);
  SpreadReturns(d, season, roster);
  SpreadFumbles(season, roster);
  SpreadDefence(d, season, roster);
  SpreadKicking(d, season, roster);
  SpreadTwoPointTries(season, roster);
  SetGamesStarted(roster);
}

}  // namespace tolvane
