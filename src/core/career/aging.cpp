/*
 * Moves players one year on by redrawing their season figures and ratings from the old ones with
 * dice. AgePlayers walks the career teams, AgeTeam takes the players of a slot in turn, and
 * AgePlayer settles age, games and trend before handing the record and stat line to one function
 * per family of figures. The families overwrite the line in place, so order matters: rates are
 * read before their counts are replaced, and later families build on the new figures of earlier
 * ones. All draws come from one dice stream, so adding, dropping or moving a draw changes every
 * result after it for the same seed.
 */
#include "core/career/aging.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/career/career_walk.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"

namespace tolvane {

// ---- Building blocks ----

double ScaleByGames(double v, int newGames, int oldGames) {
  // The division is done in floating point, so nothing is cut off: 120 carries in 8 games become
  // 180 in 12. oldGames must not be 0.
  return v * static_cast<double>(newGames) / static_cast<double>(oldGames);
}

// Half of v stays fixed and the other half is multiplied by one raising and one lowering draw.
// Better therefore gives about 0.875 to 1.25 times v, Worse about 0.75 to 1.125 times, so a better
// trend can still lower a count. None returns v unchanged and uses no draws.
double TrendScale(double v, AgingTrend trend, CareerDice& d) {
  switch (trend) {
    case AgingTrend::Better: {
      // Two statements fix which draw raises and which lowers; inside one expression C++ would
      // leave their order open.
      const double up = 1 + d.U() / 2;
      const double down = 1 - d.U() / 4;
      return v / 2 + (v / 2) * up * down;
    }
    case AgingTrend::Worse: {
      const double up = 1 + d.U() / 4;
      const double down = 1 - d.U() / 2;
      return v / 2 + (v / 2) * up * down;
    }
    case AgingTrend::None:
      break;
  }
  return v;
}

// Values of t or more come back untouched, without a draw. Callers rely on this in their last
// branch: a value between two bands, such as 49.5 in AgeRushing, lands here with t = 10 and must
// pass through unchanged.
double SmallCountBelow(double v, double t, CareerDice& d) {
  if (v >= t) return v;
  v = d.Jitter(v, 5);
  if (d.OneIn(4)) v = 0;
  return v;
}

// `a` is the most a better trend can add; a worse one takes off up to 10. The limits are applied
// after these shifts, so the result stays within 0 to 99.
double LongPlay(double longest, long a, AgingTrend trend, CareerDice& d) {
  double l = longest;
  if (l > 50) {
    // Two draws of 1 to 25 plus 49 give 51 to 99, with middle values likeliest: 10 and 12 make 71.
    const long first = d.R(25);
    l = static_cast<double>(first + d.R(25) + 49);
  } else {
    l = d.Jitter(l, l > 30 ? 20 : (l > 10 ? 10 : 5));
  }
  if (trend == AgingTrend::Better && d.OneIn(3)) l += static_cast<double>(d.R(a));
  if (trend == AgingTrend::Worse && d.OneIn(3)) l -= static_cast<double>(d.R(10));
  if (l < 0) l = 0;
  // Anything above 80 is drawn again as 80 to 99 rather than cut to 80, so long plays do not pile
  // up on one figure.
  if (l > 80) l = static_cast<double>(d.R(20) + 79);
  return static_cast<double>(RoundHalfEven(l));
}

// The upper bound of the draw is count times average over 100: 200 carries at 4.5 yards allow 1 to
// 9 touchdowns before the jitter. `limit` is the count from which the wider jitter of 5 applies;
// counts of 10 or fewer get none.
double ScoringCount(double count, double average, double limit, CareerDice& d) {
  double t = static_cast<double>(d.R(static_cast<long>(std::floor(count * average / 100))));
  if (count < limit) {
    if (count > 50) t = d.Jitter(t, 4);
    else if (count > 10) t = d.Jitter(t, 2);
  } else {
    t = d.Jitter(t, 5);
  }
  if (t > 15) {
    // Replaces high totals by 1 to 19 centred on 10. The first draw is kept in `up` because the
    // two are subtracted, so their order matters.
    const long up = d.R(10);
    t = static_cast<double>(up - d.R(10) + 10);
  }
  if (t < 0) t = 0;
  return static_cast<double>(RoundHalfEven(t));
}

// Small counts are not kept but drawn afresh as 1 to 5. At or below floorCount the result is 0, so
// floorCount decides how easily a small count disappears.
double DefensiveBands(double v, double floorCount, CareerDice& d) {
  if (v > 10) return d.Jitter(v, 5);
  if (v > 5) return d.Jitter(v, 3);
  if (v > floorCount) return static_cast<double>(d.R(5));
  return 0;
}

// One roll in seven is better and one worse at any age, three give no trend, and two let age
// decide. In those two, 25 or younger is surely better and 35 or older surely worse. At 30, better
// needs a 6 on the first draw, and worse a 1 on the second.
AgingTrend DrawTrend(int age, CareerDice& d) {
  switch (d.R(7)) {
    case 1:
      return AgingTrend::Better;
    case 2:
      return AgingTrend::Worse;
    case 6:
    case 7:
      if (age < 25 + d.R(6)) return AgingTrend::Better;
      if (age > 28 + d.R(6)) return AgingTrend::Worse;
      return AgingTrend::None;
    default:
      return AgingTrend::None;
  }
}

// The ranges are 16 for durability 5, then 14 to 16, 11 to 13 and 9 to 11, and 6 to 8 for 1 or any
// other value.
int GamesFromDurability(int durability, CareerDice& d) {
  switch (durability) {
    case 5:
      return 16;
    case 4:
      return 13 + static_cast<int>(d.R(3));
    case 3:
      return 10 + static_cast<int>(d.R(3));
    case 2:
      return 8 + static_cast<int>(d.R(3));
    default:
      return 5 + static_cast<int>(d.R(3));
  }
}

namespace {

// What the families of one player share while he is aged.
struct AgingPlayer {
  // ScaleByGames divides by oldGames, which AgePlayer sets to at least 8. The floor also limits
  // growth: 4 old games count as 8, so 16 new games double the counts rather than quadruple them.
  int oldGames = 8;
  int newGames = 8;
  AgingTrend trend = AgingTrend::None;
  positions::CodeSet offense = positions::kBlank;  // the codes of the trimmed positions
  positions::CodeSet defense = positions::kBlank;
  bool better() const { return trend == AgingTrend::Better; }
  bool worse() const { return trend == AgingTrend::Worse; }
  double Scale(double v) const { return ScaleByGames(v, newGames, oldGames); }
};

double ToZeroIfNegative(double v) { return v < 0 ? 0 : v; }

void AgeRushing(const AgingPlayer& a, StatLineRecord& s, CareerDice& d) {
  // Without carries there is no average to divide out, so the rushing figures stay as they are and
  // no draws are used.
  if (s.RushAttempts < 1) return;
  // 1.
  double g = static_cast<double>(s.RushYards) / s.RushAttempts + d.U() - d.U();
  if (d.OneIn(10)) g = g - d.U() + d.U();
  // The count is still the old one here. One or two carries say little about a runner, so his
  // average may be replaced by a fresh one of up to 10 yards; three or more keep theirs.
  if (s.RushAttempts < d.R(3)) g = 10 * d.U();
  if (a.worse()) g -= d.U() / 2;
  if (a.better()) g += d.U() / 2;
  // 2.
  double v = TrendScale(a.Scale(s.RushAttempts), a.trend, d);
  // Adds to the count instead of replacing it. A back at 40 carries gets 1 to 100 more in 60 of
  // 100 draws.
  if (a.better() && a.offense == positions::Codes({"RB"}) && v < d.R(100)) v += static_cast<double>(d.R(100));
  // 3.
  if (a.offense == positions::Codes({"RB"}) && v < d.R(30)) v = static_cast<double>(d.R(75));
  // 4.
  if (v > 300) v = static_cast<double>(d.R(100) + 300);
  else if (v >= 50 && v <= 299) v = d.Jitter(v, 75);
  else if (v >= 10 && v <= 49) v = d.Jitter(v, 20);
  else v = SmallCountBelow(v, 10, d);
  // 5.
  if (v > 50 && d.R(50) < 50 && g < 3.5) g = 3 + d.U();
  // 6.
  s.RushAttempts = StoredInteger(ToZeroIfNegative(v));
  // Uses the attempts just stored, so yards and attempts agree: 4.5 yards on 151 carries is 679.5,
  // stored as 679.
  s.RushYards = StoredInteger(std::floor(g * s.RushAttempts));
  // 7.
  s.RushLong = StoredInteger(LongPlay(s.RushLong, 20, a.trend, d));
  // 8.
  s.RushTouchdowns = StoredByte(ScoringCount(s.RushAttempts, g, 101, d));
}

void AgeReceiving(const AgingPlayer& a, StatLineRecord& s, CareerDice& d) {
  if (s.Receptions == 0) return;
  // 1.
  double g = static_cast<double>(s.ReceivingYards) / s.Receptions + 1.5 * d.U() - 1.5 * d.U();
  if (d.OneIn(10)) g = g - 1.5 * d.U() + 1.5 * d.U();
  if (s.Receptions < d.R(3)) g = 5 + 10 * d.U();
  if (a.worse()) g -= 2 * d.U();
  if (a.better()) g += 2 * d.U();
  // 2.
  double v = TrendScale(a.Scale(s.Receptions), a.trend, d);
  // Unlike the similar step in AgeRushing, this replaces the count, and a receiver without a trend
  // qualifies too, with 1 to 30 catches instead of 1 to 60.
  if (!a.worse() && a.offense == positions::Codes({"WR"}) && v < d.R(20)) v = static_cast<double>(a.better() ? d.R(60) : d.R(30));
  // 3.
  if (a.offense == positions::Codes({"WR"}) && v < d.R(10)) v = static_cast<double>(d.R(30));
  // 4.
  if (v >= 80) v = static_cast<double>(d.R(30) + 80);
  else if (v >= 30 && v <= 79) v = d.Jitter(v, 20);
  else if (v >= 10 && v <= 29) v = d.Jitter(v, 10);
  else v = SmallCountBelow(v, 10, d);
  v = ToZeroIfNegative(v);
  // 5.
  s.Receptions = StoredByte(v);
  // Must follow the store above, since the yards are the average times the new number of catches.
  s.ReceivingYards = StoredInteger(std::floor(g * s.Receptions));
  // 6.
  s.ReceivingLong = StoredInteger(LongPlay(s.ReceivingLong, 10, a.trend, d));
  // 7.
  s.ReceivingTouchdowns = StoredByte(ScoringCount(s.Receptions, g, 81, d));
}

// A per-attempt rate of the passing family: the old count over the new attempts, moved a
// little, drawn afresh for a passer who had few; stored as a count of the new attempts.
double PassRate(int oldCount, int attempts, double spread, double freshDivisor, double trendStep,
                AgingTrend trend, CareerDice& d) {
  // With no new attempts the rate is 0, which avoids the division and makes the result 0 as well.
  double rate = attempts != 0 ? static_cast<double>(oldCount) / attempts : 0;
  rate = rate + spread * d.U() - spread * d.U();
  // Only an old count below 10 can be replaced. A divisor of 6 allows a fresh rate of up to about
  // 0.167, or 50 in 300 attempts, so AgePassing caps some results afterwards.
  if (oldCount < d.R(10)) rate = d.U() / freshDivisor;
  if (trend == AgingTrend::Worse) rate -= trendStep * d.U();
  if (trend == AgingTrend::Better) rate += trendStep * d.U();
  // The spread and a worse trend can push the rate below 0, which must not become a negative
  // count. The product is rounded down: 0.053 of 300 attempts is 15.9, giving 15.
  return std::floor(std::max(rate, 0.0) * attempts);
}

void AgePassing(const AgingPlayer& a, StatLineRecord& s, CareerDice& d) {
  if (s.PassCompletions < 1) return;
  const int oldCompletions = s.PassCompletions;
  // 1.
  double pct = s.PassAttempts != 0 ? static_cast<double>(s.PassCompletions) / s.PassAttempts : 0;
  double g = static_cast<double>(s.PassYards) / s.PassCompletions + 2 * d.U() - 2 * d.U();
  if (d.OneIn(10)) g = g - 2 * d.U() + 2 * d.U();
  if (a.worse()) g -= 2 * d.U();
  if (a.better()) g += 2 * d.U();
  // Comes after the trend steps, so neither the spread nor a worse trend can leave fewer than 9
  // yards per completion.
  if (g < 9) g = 10 + 2 * d.U();
  // 2.
  double v = a.Scale(s.PassAttempts);
  if (a.trend == AgingTrend::None) {
    if (a.offense == positions::Codes({"QB"}) && v < d.R(50)) v = static_cast<double>(d.R(200));
  } else {
    v = TrendScale(v, a.trend, d);
    if (a.better() && a.offense == positions::Codes({"QB"}) && v < d.R(100)) v += static_cast<double>(d.R(100));
  }
  // 3.
  if (v >= 300) {
    v = d.Jitter(v, 100);
    // Jitter can carry the count well past 350; it is then drawn again as 351 to 380.
    if (v > 350) v = static_cast<double>(d.R(30) + 350);
  } else if (v >= 100 && v <= 299) {
    v = d.Jitter(v, 50);
  } else if (v >= 30 && v <= 99) {
    v = d.Jitter(v, 20);
  } else {
    v = SmallCountBelow(v, 30, d);
  }
  // 4.
  s.PassAttempts = StoredInteger(ToZeroIfNegative(v));
  // 5.
  pct = pct + 0.04 * d.U() - 0.04 * d.U();
  if (oldCompletions < d.R(10)) pct = d.U();
  if (a.worse()) pct -= 0.02 * d.U();
  if (a.better()) pct += 0.02 * d.U();
  // With more than 100 attempts, a percentage above 0.6 is drawn again between 0.6 and 0.69. This
  // comes after the trend steps so they cannot lift it further.
  if (pct > 0.6 && v > 100) pct = 0.6 + 0.05 * d.U() + 0.04 * d.U();
  // 6.
  s.PassCompletions = StoredInteger(std::floor(pct * s.PassAttempts));
  // Attempts, completions and yards form a chain, each computed from the stored figure before it:
  // 0.555 of 300 attempts gives 166 completions, and 12.25 yards each gives 2033.
  s.PassYards = StoredInteger(std::floor(g * s.PassCompletions));
  // 7.
  const int attempts = s.PassAttempts;
  double intercepted = PassRate(s.InterceptionsThrown, attempts, 0.01, 6, 0.01, a.trend, d);
  // A redraw, not a cut: more than 15 becomes 11 to 20, so the result can still be above 15. Sacks
  // below work alike, with more than 70 becoming 51 to 80.
  if (intercepted > 15) intercepted = static_cast<double>(d.R(10) + 10);
  s.InterceptionsThrown = StoredByte(intercepted);
  s.PassTouchdowns = StoredByte(PassRate(s.PassTouchdowns, attempts, 0.03, 12, 0.02, a.trend, d));
  double sacked = PassRate(s.TimesSacked, attempts, 0.03, 10, 0.02, a.trend, d);
  if (sacked > 70) sacked = static_cast<double>(d.R(30) + 50);
  s.TimesSacked = StoredByte(sacked);
}

// The fields of one of the two return families.
struct ReturnFields {
  // Working copies as doubles, so AgeReturns serves both families and each caller stores the
  // results back with its own field's conversion.
  double returns, yards, longest, touchdowns;
};
// Both callers fill this by position, so the order of the members must match their lists.
struct ReturnRules {
  double spread;         // of the average, each way
  double trendStep;      // what the trend moves the average by, at most
  double topBand;        // above it the count is drawn afresh
  long topDraw, topBase;  // R(topDraw) + topBase
  double middleFrom;     // the middle band, jittered by middleJitter
  double middleTo;
  long middleJitter;
  double twoAbove, threeAbove;  // new returns above which two and three touchdowns may come
};

// Returns of one kind drawn again; the new counts in `f`.
void AgeReturns(const AgingPlayer& a, const ReturnRules& rules, ReturnFields& f, CareerDice& d) {
  // 1.
  double g = f.yards / f.returns + rules.spread * d.U() - rules.spread * d.U();
  if (d.OneIn(5)) g = g - rules.spread * d.U() + rules.spread * d.U();
  if (f.returns < d.R(3)) g = 10 * d.U();
  if (a.worse()) g -= rules.trendStep * d.U();
  if (a.better()) g += rules.trendStep * d.U();
  // 2.
  double v = TrendScale(a.Scale(f.returns), a.trend, d);
  if (v > rules.topBand) v = static_cast<double>(d.R(rules.topDraw) + rules.topBase);
  else if (v >= rules.middleFrom && v <= rules.middleTo) v = d.Jitter(v, rules.middleJitter);
  else v = SmallCountBelow(v, 20, d);
  // Rounded to a whole number before the yards are computed, so the yards belong to the count that
  // gets stored.
  f.returns = static_cast<double>(RoundHalfEven(ToZeroIfNegative(v)));
  f.yards = std::floor(g * f.returns);
  // 3.
  f.longest = LongPlay(f.longest, 20, a.trend, d);
  // 4.
  double t = f.touchdowns;
  // Only a player who already had a return touchdown can have one now. The two raising tests come
  // after the three clearing ones, so they can bring back a score just cleared.
  if (t > 0) {
    if (d.OneIn(5)) t = 0;
    if (g < d.R(10) + 15 && d.OneIn(2)) t = 0;
    if (f.returns < 10 && d.OneIn(2)) t = 0;
    if (g > d.R(15) + 20 && d.OneIn(10) && f.returns > rules.twoAbove) t = 2;
    if (g > d.R(15) + 25 && d.OneIn(10) && f.returns > rules.threeAbove) t = 3;
  }
  // 5.
  if (t == 0 && f.longest > 70) f.longest -= static_cast<double>(d.R(30));
  // Replaces what LongPlay gave with 91 to 105, so a line with a touchdown also shows a long
  // return.
  if (t >= 1) f.longest = static_cast<double>(d.R(15) + 90);
  f.touchdowns = t;
}

void AgeKickReturns(const AgingPlayer& a, StatLineRecord& s, CareerDice& d) {
  if (s.KickReturns == 0) return;
  // Read by position: more than 50 returns are drawn again as 41 to 90, and 20 to 49 are jittered
  // by 15.
  static constexpr ReturnRules kRules{5, 7, 50, 50, 40, 20, 49, 15, 25, 35};
  ReturnFields f{static_cast<double>(s.KickReturns), static_cast<double>(s.KickReturnYards),
                 static_cast<double>(s.KickReturnLong), static_cast<double>(s.KickReturnTouchdowns)};
  AgeReturns(a, kRules, f, d);
  s.KickReturns = StoredByte(f.returns);
  s.KickReturnYards = StoredInteger(f.yards);
  s.KickReturnLong = StoredInteger(f.longest);
  s.KickReturnTouchdowns = StoredByte(f.touchdowns);
}

void AgePuntReturns(const AgingPlayer& a, StatLineRecord& s, CareerDice& d) {
  if (s.PuntReturns < 1) return;
  // More than 35 returns are drawn again as 31 to 60, and 20 to 34 are jittered by 10.
  static constexpr ReturnRules kRules{3, 3, 35, 30, 30, 20, 34, 10, 25, 35};
  ReturnFields f{static_cast<double>(s.PuntReturns), static_cast<double>(s.PuntReturnYards),
                 static_cast<double>(s.PuntReturnLong), static_cast<double>(s.PuntReturnTouchdowns)};
  AgeReturns(a, kRules, f, d);
  s.PuntReturns = StoredInteger(f.returns);
  s.PuntReturnYards = StoredInteger(f.yards);
  s.PuntReturnLong = StoredInteger(f.longest);
  s.PuntReturnTouchdowns = StoredByte(f.touchdowns);
  const double u1 = d.U();
  const double u2 = d.U();
  const double u3 = d.U();
  // The product of three draws averages about an eighth, so 32 new returns give an upper bound
  // near 4.
  s.FairCatches = StoredByte(static_cast<double>(d.R(static_cast<long>(RoundHalfEven(s.PuntReturns * u1 * u2 * u3)))));
}

// A count of 1 to the rounded fraction `part` of `of`, `part` the product of three draws.
double ThreeDrawShare(double of, CareerDice& d) {
  const double u1 = d.U();
  const double u2 = d.U();
  const double u3 = d.U();
  return static_cast<double>(d.R(static_cast<long>(RoundHalfEven(of * u1 * u2 * u3))));
}

void AgePunting(const AgingPlayer& a, StatLineRecord& s, CareerDice& d) {
  // A punter whose punts were never returned keeps every figure; so does a line with
  // returns allowed but no punts, which has no rate to draw from.
  if (s.PuntReturnsAllowed == 0 || s.Punts == 0) return;
  const int oldPunts = s.Punts;
  // 1.
  const double returnRate = static_cast<double>(s.PuntReturnsAllowed) / s.Punts;
  // Both return figures are taken before steps 3 and 7 overwrite their sources; the guard above
  // keeps both divisors from being 0.
  const double returnAverage = static_cast<double>(s.PuntReturnYardsAllowed) / s.PuntReturnsAllowed;
  double g = static_cast<double>(s.PuntYards) / s.Punts;
  // 2.
  g = g + 5 * d.U() - 5 * d.U();
  if (d.OneIn(5)) g = g - 3 * d.U() + 3 * d.U();
  if (oldPunts < d.R(3)) g = 20 + 30 * d.U();
  if (a.worse()) g -= 2 * d.U();
  if (a.better()) g += 2 * d.U();
  // 3. Not scaled by the games.
  double v = 0;
  // Fewer than 5 punts drop to none, 5 to 19 are drawn afresh as 1 to 20, and only 20 or more keep
  // their size with a jitter.
  if (oldPunts < 5) v = 0;
  else if (oldPunts < 20) v = static_cast<double>(d.R(20));
  else v = d.Jitter(oldPunts, 15);
  s.Punts = StoredByte(v);
  // 4.
  s.PuntYards = StoredInteger(std::floor(g * s.Punts));
  // 5.
  if (v > 3) {
    if (d.OneIn(10)) s.PuntsBlocked = 1;
    if (d.OneIn(30)) s.PuntsBlocked = static_cast<Byte>(d.R(3));
  }
  // 6.
  s.PuntTouchbacks = StoredByte(ThreeDrawShare(s.Punts, d));
  s.PuntsInside20 = StoredByte(ThreeDrawShare(s.PuntsInside20, d));
  // 7.
  s.PuntReturnsAllowed = StoredByte(std::floor(returnRate * s.Punts));
  s.PuntReturnYardsAllowed =
      StoredInteger(std::floor((returnAverage + 3 * d.U() - 3 * d.U()) * s.PuntReturnsAllowed));
  // 8.
  s.PuntLong = StoredInteger(std::min(d.Jitter(s.PuntLong, 10), 99.0));
}

// AgePlayer divides by this sum before the families run and AgeFumbles multiplies by it
// afterwards, so both must count the same plays.
int Touches(const StatLineRecord& s) {
  return s.RushAttempts + s.Receptions + s.TimesSacked + s.PuntReturns + s.KickReturns;
}

void AgeFumbles(double fumbleRate, StatLineRecord& s, CareerDice& d) {
  double rate = fumbleRate + d.U() / 30 - d.U() / 30;
  if (rate < 0) rate = 0;
  // The added 1 matches the one in AgePlayer, where it keeps the divisor from being 0. A rate of
  // 0.021 with 249 touches gives 5.25, stored as 5.
  s.Fumbles = StoredByte(std::floor(rate * (Touches(s) + 1)));
}

bool IsBlocker(positions::CodeSet offense) {
  return positions::In(offense, positions::Codes({"C", "G", "T", "C-G", "C-T", "OL", "G-T"}));
}

// R(4) picks one of the two blocking ratings to move by one.
void NudgeBlocking(PlayerRecord& p, CareerDice& d) {
  switch (d.R(4)) {
    case 1:
      --p.RunBlock;
      break;
    case 2:
      --p.PassBlock;
      break;
    case 3:
      ++p.RunBlock;
      break;
    default:
      ++p.PassBlock;
      break;
  }
}

// Both ratings are merged into their average, aged as one value and stored equal. A difference
// between them afterwards comes only from the final nudge.
void AgeBlocking(const AgingPlayer& a, PlayerRecord& p, CareerDice& d) {
  if (!IsBlocker(a.offense)) return;
  // 1.
  double v = (static_cast<double>(p.RunBlock) + p.PassBlock) / 2;
  if (d.OneIn(10)) v = d.Jitter(v, 2);
  // 2.
  if (a.worse()) {
    v -= static_cast<double>(d.R(2));
    if (d.OneIn(10)) v -= static_cast<double>(d.R(3));
  }
  if (a.better()) {
    v += static_cast<double>(d.R(2));
    if (d.OneIn(10)) v += static_cast<double>(d.R(3));
  }
  // 3.
  if (v > 6 && a.newGames < 11) v = 6;
  // Together with the cap above, a blocker with fewer than 11 new games has a value of 3 to 6
  // here, before any nudge.
  v = std::clamp(v, 3.0, 10.0);
  // 4.
  p.RunBlock = p.PassBlock = StoredByte(v);
  // 5.
  if (d.OneIn(5) && v > 3 && v < 10) NudgeBlocking(p, d);
}

// Each count is treated on its own and only when it is not 0, so a player never gains a kind of
// play he had none of.
void AgeDefensiveCounts(const AgingPlayer& a, StatLineRecord& s, CareerDice& d) {
  if (s.Sacks != 0) {
    double v = TrendScale(a.Scale(s.Sacks), a.trend, d);
    s.Sacks = StoredByte(DefensiveBands(v, 0, d));
  }
  if (s.Stuffs != 0) {
    double v = TrendScale(a.Scale(s.Stuffs), a.trend, d);
    if (v > 2) v = d.Jitter(v, 3);
    v = DefensiveBands(v, 0, d);
    s.Stuffs = StoredByte(v);
    // Stuff yards are set to two per stuff; the old yards play no part.
    s.StuffYards = StoredInteger(2 * v);
  }
  if (s.Deflections != 0) {
    double v = a.Scale(s.Deflections);
    if (v > 2) v = d.Jitter(v, 3);
    v = TrendScale(v, a.trend, d);
    s.Deflections = StoredByte(DefensiveBands(v, 0, d));
  }
  if (s.Hurries != 0) {
    double v = a.Scale(s.Hurries);
    if (v > 2) v = d.Jitter(v, 3);
    v = TrendScale(v, a.trend, d);
    // The floor of 1 makes hurries vanish more easily than sacks: a single one scaled to 0.5
    // becomes 0, while a sack scaled to 0.5 would become 1 to 5.
    s.Hurries = StoredByte(DefensiveBands(v, 1, d));
  }
  if (s.Tackles != 0) {
    double v = TrendScale(a.Scale(s.Tackles), a.trend, d);
    if (v > 100) v = d.Jitter(v, 35);
    else if (v > 50) v = d.Jitter(v, 25);
    else if (v > 30) v = d.Jitter(v, 15);
    else if (v > 10) v = d.Jitter(v, 10);
    else v = v > 0 ? static_cast<double>(d.R(5)) : 0;
    s.Tackles = StoredByte(v);
  }
}

void AgeInterceptions(const AgingPlayer& a, StatLineRecord& s, CareerDice& d) {
  if (s.Interceptions == 0) return;
  // 1.
  const double average = static_cast<double>(s.InterceptionYards) / s.Interceptions;
  double g = 0;
  // The threshold is itself drawn, 6 to 20, so a 12-yard average sometimes counts as high and gets
  // 1 to 40 yards plus a fraction, and otherwise 1 to 20.
  if (average > d.R(15) + 5) g = static_cast<double>(d.R(40)) + d.U();
  else if (average > 5) g = static_cast<double>(d.R(20)) + d.U();
  else g = static_cast<double>(d.R(5));
  if (g < d.R(2) && d.OneIn(10)) g = 0;
  if (d.OneIn(30)) g = static_cast<double>(d.R(75));
  // 2.
  double v = TrendScale(a.Scale(s.Interceptions), a.trend, d);
  if (v > 2) v = d.Jitter(v, 3);
  if (v > 5) v = d.Jitter(v, 4);
  else if (v > 3) v = d.Jitter(v, 2);
  else v = v > 0 ? static_cast<double>(d.R(3)) : 0;
  // 3.
  s.Interceptions = StoredByte(v);
  // These yards also set step 5, one touchdown for each full 50: 120 yards give 2.
  s.InterceptionYards = StoredInteger(std::floor(g * s.Interceptions));
  // 4.
  double longest = 2 * g + static_cast<double>(d.R(static_cast<long>(std::floor(2 * g))));
  if (longest > 50) longest = static_cast<double>(d.R(50) + 50);
  // Comes after the redraw to 51 to 100, because no single return may be longer than all the yards
  // together.
  if (longest > s.InterceptionYards) longest = s.InterceptionYards;
  s.InterceptionLong = StoredInteger(longest);
  // 5.
  s.InterceptionTouchdowns = StoredByte(std::floor(s.InterceptionYards / 50.0));
}

// The pass rush of a lineman or linebacker from his new sacks, at most 2 in the
// smallest total of ratings.
double PassRushFromSacks(const StatLineRecord& s, double v) {
  // Thirds of the sacks, rounded to the nearest whole: 7 sacks give 2 and 8 give 3.
  double rush = std::floor(s.Sacks / 3.0 + 0.5);
  if (rush > 2 && v == 3) rush = 2;
  return rush;
}

// The three ratings are aged as one total, which is then divided again by position. The new sacks
// in `s` set the pass rush, so AgeDefensiveCounts must have run first.
void AgeDefensiveRatings(const AgingPlayer& a, PlayerRecord& p, const StatLineRecord& s, CareerDice& d) {
  if (a.defense == positions::kBlank) return;
  // 1.
  double v = static_cast<double>(p.RunDefense) + p.PassRush + p.PassDefense;
  // One draw serves both tests, so up and down each have one chance in ten and cannot both happen.
  const long nudge = d.R(10);
  if (nudge == 1) v += 1;
  if (nudge == 2) v -= 1;
  // 2.
  const double sign = a.better() ? 1 : (a.worse() ? -1 : 0);
  if (sign != 0) {
    v += sign;
    if (d.OneIn(10)) v += sign;
    if (d.OneIn(50)) v += sign * static_cast<double>(d.R(2));
  }
  // 3.
  v = std::clamp(v, 3.0, 10.0);
  if (a.newGames < 10 && v > 6) v = 6;
  // 4.
  const positions::CodeSet pos = a.defense;
  if (positions::In(pos, positions::Codes({"DE", "DT", "DL"}))) {
    const double rush = PassRushFromSacks(s, v);
    // Raises the total to the pass rush so the run defense cannot go below 0: a total of 5 with 18
    // sacks becomes 6, all of it pass rush.
    v = std::max(v, rush);
    p.PassDefense = 0;
    p.PassRush = StoredByte(rush);
    p.RunDefense = StoredByte(v - rush);
  } else if (positions::In(pos, positions::Codes({"OLB", "ILB", "LB", "DE-LB"}))) {
    double cover = static_cast<double>(d.R(2));
    if (v > 8) cover = static_cast<double>(d.R(3));
    if (v <= 4) cover = 1;
    const double rush = PassRushFromSacks(s, v);
    // As for linemen, but with room for coverage too: a total of 6 with 9 sacks and coverage 2
    // splits into rush 3 and run 1.
    v = std::max(v, rush + cover);
    p.PassDefense = StoredByte(cover);
    p.PassRush = StoredByte(rush);
    p.RunDefense = StoredByte(v - rush - cover);
  } else if (positions::In(pos, positions::Codes({"CB", "DB"}))) {
    p.RunDefense = 0;
    p.PassRush = 0;
    p.PassDefense = StoredByte(v);
  } else if (pos == positions::Codes({"S"})) {
    p.RunDefense = 1;
    p.PassRush = 0;
    // The clamp keeps v at 3 or more, so this is at least 2. A code in none of these lists keeps
    // its old ratings.
    p.PassDefense = StoredByte(v - 1);
  }
}

}  // namespace

void AgePlayer(PlayerRecord& player, StatLineRecord& s, CareerDice& d) {
  AgingPlayer a;
  a.offense = positions::CodeOfField(player.OffensePosition);
  a.defense = positions::CodeOfField(player.DefensePosition);
  // 1. Age.
  int age = player.Age + 1;
  // Applies after the added year: a stored 18 becomes 22, while 19 becomes 20 and stays.
  if (age < 20) age = 22;
  player.Age = StoredByte(age);
  // 2. Durability and games.
  a.oldGames = std::max<int>(s.Games, 8);
  int durability = player.Durability;
  if (age < 23 + d.R(3) || age > 30 + d.R(3)) durability += 1;
  else durability = static_cast<int>(d.Jitter(durability, 2));
  durability = std::clamp(durability, 1, 5);
  // The moved durability sets this year's games in any case but is kept in the record only one
  // time in three. The drop below comes after this store, so it costs games this year without
  // lasting.
  if (d.OneIn(3)) player.Durability = static_cast<Byte>(durability);
  if (d.OneIn(40) && durability < d.R(5)) durability = static_cast<int>(d.R(2));
  a.newGames = GamesFromDurability(durability, d);
  s.Games = static_cast<Byte>(a.newGames);
  // 3. Trend.
  a.trend = DrawTrend(age, d);
  // 4. Fumble rate, from the old figures.
  const double fumbleRate = static_cast<double>(s.Fumbles) / (Touches(s) + 1);
  // 5. The families.
  AgeRushing(a, s, d);
  AgeReceiving(a, s, d);
  AgePassing(a, s, d);
  AgeKickReturns(a, s, d);
  AgePuntReturns(a, s, d);
  AgePunting(a, s, d);
  // Runs after all the families that change touches, so the old rate meets the new workload.
  AgeFumbles(fumbleRate, s, d);
  AgeBlocking(a, player, d);
  AgeDefensiveCounts(a, s, d);
  AgeInterceptions(a, s, d);
  AgeDefensiveRatings(a, player, s, d);
}

// Ages only the RealLife line of each player and changes the slot in memory; storing the team is
// left to the caller.
void AgeTeam(SlotState& ts, int slot, CareerDice& d) {
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p)
    AgePlayer(ts.Players(slot, p), ts.PlayerStats(StatKind::RealLife, slot, p), d);
  ts.CoachPrograms[slot].ValidMark = 0;
  ts.SlotTeams[slot].BaseYear = static_cast<Integer>(ts.SlotTeams[slot].BaseYear + 1);
}

void AgePlayers(League& league, const CareerProgress& progress) {
  // Seeding comes before the first draw, so repeated runs on the same league give different
  // results.
  league.leagueRng.SeedFromClock();
  CareerDice dice(league.leagueRng);
  ForEachCareerTeam(league, "Age All Players One Year", progress, [&dice](League& l, Game& game, int team) {
    // The team is aged before SaveTeam stores it, and each is saved within the walk. A second run
    // ages everyone by another year.
    AgeTeam(game.teamSlots, 1, dice);
    SaveTeam(l, game, 1, team);
  });
}

}  // namespace tolvane
