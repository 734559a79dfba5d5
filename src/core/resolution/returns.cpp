/*
 * Turns a returner's statistics into the yards of one kickoff, punt or interception return, and
 * draws fumble returns from fixed bands. The first three share a path: average, count, touchdowns
 * and longest return are adjusted for era, calls and use so far; touchdowns are then weighed
 * against a whole number drawn up to the count; failing that, yards are drawn from a mean and
 * bounded by the field. The order of steps matters, since later ones overwrite or test what
 * earlier ones left. The punt and interception returns also mark a touchdown on the last play.
 */
#include "core/resolution/returns.hpp"

#include <algorithm>

#include "core/data/numbers.hpp"
#include "core/resolution/kick_formulas.hpp"
#include "core/resolution/play_common.hpp"

namespace tolvane {

using namespace resolution;

namespace {

// A returner with no longest return on record gets one from his average, and a long
// enough one counts as a touchdown return.
void FillMissingLongest(double& a, double& t, double& L) {
  if (L > 0) return;
  // An average of 24 gives a longest of 60. Averages of 30 or less reach 75 at most, while
  // anything above 30 passes 90, so exactly those earn the touchdown below; 36 gives 108, cut to
  // 105.
  L = a > 30 ? a * 3 : a > 20 ? a * 2.5 : a > 10 ? a * 1.5 : a;
  L = std::min(L, 105.0);
  if (t < 1 && L > 90) t = 1;
}

// Half a yard for each of the covering team's two special-teams players who is not a
// true gunner (seasons in which gunners exist).
double GunnerGap(const Game& state, int coveringSlot) {
  // The year is the covering team's own, whatever the returner's era. An empty place adds nothing,
  // so the result is 0, 0.5 or 1.
  if (TeamBaseYear(state, coveringSlot) <= 2001) return 0;
  double gap = 0;
  for (int k = 1; k <= 2; ++k) {
    const int p = state.teamSlots.SpecialTeamers(k, coveringSlot);
    if (p > 0 && PlayerOf(state, coveringSlot, p).GunnerSpecialist == 0) gap += 0.5;
  }
  return gap;
}

// Draws 1 up to n cut to a whole number. A touchdown count of t therefore succeeds about t times
// in n, and one below 1 never does.
long DrawWhole(Random& rng, double n) { return rng.RandomNumber(static_cast<long>(Int(n))); }

}  // namespace

int ComputeKickoffReturn(Game& state, const RulesState& rules, Random& rng, double a, double n, double t, double L) {
  const Situation& sit = state.situation;
  const int receiving = sit.OffenseSlot;
  const int kicking = sit.DefenseSlot;
  const int returner = state.calls.BallCarrier;
  const int ytg = sit.YardsToGoal;
  const OffenseCall& call = state.calls.PlayCall;
  const StatLineRecord& real = RealLine(state, receiving, returner);
  const StatLineRecord& season = SeasonLine(state, receiving, returner);
  const StatLineRecord& game = GameLine(state, receiving, returner);
  auto U = [&rng] { return rng.Uniform(); };

  FillMissingLongest(a, t, L);  // 1
  if (TeamBaseYear(state, receiving) <= 1928) a += 5;
  a += 1.9;  // 2
  if (TeamBaseYear(state, receiving) == 1965) a += 1;
  a += GunnerGap(state, kicking);  // 3
  if (game.KickReturnTouchdowns > 0 && rng.RandomNumber(10) < 10) t = 0;  // 4
  // With one return and one touchdown on record, the floor of 3 makes a score one chance in three
  // instead of certain. The floor on the average comes before the squib and usage factors, which
  // may still take it below 10.
  n = std::max(n, 3.0);  // 5
  a = std::max(a, 10.0);
  if (call == OffenseCall::KickSquib) {  // 6
    a *= 0.35;
    // Setting the longest to the cut average makes step 12 hold the squib down: an average of 20
    // becomes 7, and a draw above 12 then comes back to 10.
    if (rng.RandomNumber(5) < 5) L = a;
    if (rng.RandomNumber(100) < 100) t = 0;
  } else if (call == OffenseCall::KickAngle) {
    a -= 6;
    if (rng.RandomNumber(5) < 5) t = 0;
  }
  // A returner without real-life touchdowns meets this from the start (0 >= 0), so a touchdown
  // granted by FillMissingLongest is also dropped six times in seven.
  if (rng.RandomNumber(7) < 7 && season.KickReturnTouchdowns + game.KickReturnTouchdowns >= real.KickReturnTouchdowns)  // 7
    t = 0;
  {  // 8: usage
    const double realCount = real.KickReturns;
    const double used = season.KickReturns + game.KickReturns;
    const int level = SpecialTeamsUsagePenalty(
        state, rules, receiving, returner, [](const StatLineRecord& l) { return static_cast<int>(l.KickReturns); }, 15);
    bool flag = false;
    // The fewer real-life returns, the likelier the average is replaced: with 10 the draw exceeds
    // them 40 times in 50, with 50 or more never.
    if (level == 3) {
      a *= 0.4;
      if (realCount < rng.RandomNumber(50) && a > 12) a = 12;
      flag = a > 10;
    } else if (level == 2) {
      a *= 0.6;
      if (realCount < rng.RandomNumber(50) && a > 10) a = 15;
      flag = a > 15;
    } else if (level == 1) {
      a *= 0.8;
      if (realCount < rng.RandomNumber(50) && a > 18) a = 18;
      flag = a > 10;
    }
    // Reaches only returners with fewer than five real-life returns: certain at 0, one time in
    // five at 4.
    if (level > 0 && realCount < rng.RandomNumber(5) && flag) a = 10;
    if (realCount < used) {
      L = U() * L;
      // Halving a single touchdown leaves 0.5, which no whole draw can meet, so it rules out the
      // score; two touchdowns still count as one.
      t *= 0.5;
    }
    // Fades out as the season count nears 10. A man with no returns in real life or this season is
    // always caught.
    if (season.KickReturns < rng.RandomNumber(10) && used >= realCount) {
      t = 0;
      L = U() * U() * L;
      a = std::min(a * 0.5, 10.0);
    }
  }
  ByPlay(state.odds.KickReturnAverageByPlay, OddsPlay(state)) = a;  // 9
  // Takes the scores out so they are not paid twice: 20 returns at 25 with one touchdown leave
  // (500 - 100) / 19, about 21 yards. Equal counts would divide by zero.
  const double B = n == t ? 0 : (n * a - 100 * t) / (n - t);  // 10: touchdown returns counted as 100 yards
  double D = 0;  // 11: the touchdown draw, then the bands
  if (t >= DrawWhole(rng, n)) {
    D = ytg;
  } else {
    // The bands take 3, 9, 38, 10, 10 and 30 percent of the draws. Where two uniform draws are
    // combined, results near the middle of the band come up more often than its ends.
    const long k = rng.RandomNumber(100);
    if (k <= 3) {
      D = B + U() * 32;
      D += U() * 32;
      if (L <= rng.RandomNumber(10) + 70 && D > L) {
        D = L + rng.RandomNumber(5);
        D -= rng.RandomNumber(5);
      }
    } else if (k <= 12) {
      D = B - U() * 8;
      D -= U() * 8;
    } else if (k <= 50) {
      D = B + U() * 17;
      D -= U() * 17;
    } else if (k <= 60) {
      D = B + U() * 10;
    } else if (k <= 70) {
      D = B - U() * 10;
    } else {
      D = B + U() * 10;
      D -= U() * 10;
    }
  }
  // With a longest of 40, a return of 44 stands but 46 becomes 43.
  if (L < 60 && D > L + 5) D = L + 3;  // 12: a modest returner
  if (call == OffenseCall::KickDeep && D < 12 && rng.RandomNumber(10) < 10) D = rng.RandomNumber(5) + 8;  // 13
  else if (call == OffenseCall::KickAngle && D < 10 && rng.RandomNumber(10) < 10) D = rng.RandomNumber(5) + 5;
  // A score shows only as a return equal to YardsToGoal; unlike the punt and interception returns,
  // this one leaves TouchdownFlag alone.
  D = std::max(D, 0.0);  // 14
  D = std::min<double>(D, ytg);
  // Out of his end zone at least to the 1, judged on the whole yards the return counts
  // (a return of 6.4 yards from 6 deep would otherwise round back onto the goal line).
  long long yards = Int(D + 0.5);
  if (ytg - yards >= 100) yards = ytg - 99;
  return static_cast<int>(yards);
}

int ComputePuntReturn(Game& state, const RulesState& rules, Random& rng, double& a, double n, double t, double L) {
  const Situation& sit = state.situation;
  LastPlay& play = state.lastPlay;
  // The sides are the reverse of the kickoff's: the offence is the punting team, so YardsToGoal is
  // measured for the punters, not the returner.
  const int punting = sit.OffenseSlot;
  const int receiving = sit.DefenseSlot;
  const int ytg = sit.YardsToGoal;
  auto U = [&rng] { return rng.Uniform(); };

  FillMissingLongest(a, t, L);  // 1
  if (TeamBaseYear(state, punting) <= 1928) a += 3;
  if (t > 0) a -= 1.2;  // 2
  a -= 0.2;
  a += GunnerGap(state, punting);  // 3
  // Without real-life returns he counts as one return of 5 yards, which discards the era and
  // gunner adjustments made above.
  if (n == 0) {  // 4
    n = 1;
    a = 5;
  }
  const int returner = state.teamSlots.PuntReturners[receiving];
  state.calls.BallCarrier = returner;
  const StatLineRecord& real = RealLine(state, receiving, returner);
  const StatLineRecord& season = SeasonLine(state, receiving, returner);
  const StatLineRecord& game = GameLine(state, receiving, returner);
  if (n < 20 && season.PuntReturnTouchdowns + game.PuntReturnTouchdowns >= t) {  // 5
    t = 0;
    L *= U();
  }
  if (a > 8 && n < 5) a = 8;  // 6
  {  // 7: usage
    const double realCount = real.PuntReturns;
    const double used = season.PuntReturns + game.PuntReturns;
    const int level = SpecialTeamsUsagePenalty(
        state, rules, receiving, returner, [](const StatLineRecord& l) { return static_cast<int>(l.PuntReturns); }, 15);
    if (level > 0) {
      const double factor = level == 3 ? 0.4 : level == 2 ? 0.6 : 0.8;
      const double value = level == 3 ? 5 : level == 2 ? 6 : 7;
      a *= factor;
      if (realCount < rng.RandomNumber(50) && a > 5) a = value;
    }
    // Leaves a quarter of leeway: with 20 real-life returns the cut starts once 26 are on the
    // books.
    if (used > 1.25 * realCount) {
      L = U() * L;
      if (rng.RandomNumber(10) < 10) t *= 0.5;
    }
    if (season.PuntReturns < rng.RandomNumber(10) && used >= realCount) {
      a = std::min(a * 0.5, 3.0);
      t = 0;
      L = U() * U() * L;
    }
  }
  // Must precede the read below; it also changes the call in the game state, so it outlasts this
  // method.
  if (state.calls.WatchFakeCall) state.calls.ReturnTeamCall = ReturnCall::WatchFakes;  // 8
  const ReturnCall returnCall = state.calls.ReturnTeamCall;  // 9
  if (returnCall == ReturnCall::Return) {
    if (rng.RandomNumber(40) == 1 && season.PuntReturns + game.PuntReturns < real.PuntReturns) t += 1;
  } else if (returnCall == ReturnCall::Block || returnCall == ReturnCall::WatchFakes) {
    a *= 0.5;
    L *= U();
    if (rng.RandomNumber(5) < 5) t = 0;
  }
  // For example, 20 returns at 10 with one touchdown leave (200 - 70) / 19, about 6.8 yards.
  const double B = n == t ? 0 : (n * a - 70 * t) / (n - t);  // 10: touchdown returns counted as 70 yards
  ByPlay(state.odds.PuntReturnAverageByPlay, OddsPlay(state)) = a;
  ByPlay(state.odds.PlayKindByPlay, OddsPlay(state)) = 3;
  double c = 0;  // 11
  if (t >= DrawWhole(rng, n)) {
    c = 99;
  } else {
    const long k = rng.RandomNumber(100);
    if (k <= 2) {
      c = B + U() * 20;
      c += U() * 20;
    } else if (k <= 10) {
      c = B - U() * 5;
      c -= U() * 5;
    } else if (k <= 30) {
      c = B + U() * 12;
      c -= U() * 12;
    } else {
      c = B + U() * 8;
      c -= U() * 8;
    }
  }
  if (L < 50 && c + 5 > L) c = L + 3;  // 12: a modest returner
  c = std::max(c, -5.0);  // 13
  // Punting from 80 yards out, a 45-yard punt leaves the returner 45 - 80 + 100 = 65 yards. The 99
  // of a touchdown draw is cut to that distance.
  const double e = play.PuntDistance - ytg + 100;  // 14: from the catch to the goal
  if (c >= e) c = e;
  // Leaves before the touchdown mark, so a score drawn on a short punt does not count; the odds
  // have already been recorded.
  if (play.PuntDistance <= 19) return 0;  // 15: a short punt is not returned
  if (c >= e) play.TouchdownFlag = true;
  // Never back behind his own goal line, judged on the whole yards the return counts.
  long long yards = Int(c + 0.5);
  if (e - yards > 99) yards = 1;
  return static_cast<int>(yards);
}

int ComputeInterceptionReturn(Game& state, Random& rng, double& a) {
  const Situation& sit = state.situation;
  LastPlay& play = state.lastPlay;
  const int slot = sit.DefenseSlot;
  const int interceptor = play.Interceptor;
  const StatLineRecord& real = RealLine(state, slot, interceptor);
  const StatLineRecord& season = SeasonLine(state, slot, interceptor);
  const StatLineRecord& game = GameLine(state, slot, interceptor);
  const double realTouchdowns = real.InterceptionTouchdowns;
  const double usedTouchdowns = season.InterceptionTouchdowns + game.InterceptionTouchdowns;
  const double usedInterceptions = season.Interceptions + game.Interceptions;
  double n = real.Interceptions;
  // The working copy changes below, so later tests of use against real life read realTouchdowns
  // instead.
  double t = realTouchdowns;
  double L = real.InterceptionLong;
  const int year = TeamBaseYear(state, slot);
  auto U = [&rng] { return rng.Uniform(); };

  a *= 1.55;  // 1
  if (year == 1965) a -= 2;
  if (n <= 3 && rng.RandomNumber(5) < 5) n = 3;  // 3
  if (rng.RandomNumber(7) < 7 && usedTouchdowns >= t) {  // 4
    // Step 6 lifts this zero back to 1, so the lasting effects are the loss of any further
    // touchdowns and the two added interceptions.
    t = 0;
    n += 2;
  }
  {  // 5: early season
    const TeamRecord& team = state.teamSlots.SlotTeams[slot];
    // The draw gives 4 to 11: a team with up to four decided games always qualifies, one with
    // twelve never.
    if (rng.RandomNumber(8) + 3 >= team.Wins + team.Losses) n += rng.RandomNumber(2);
  }
  t = std::max(t, 1.0);  // 6
  if (rng.RandomNumber(10) < 10 && usedInterceptions >= real.Interceptions) {  // 7
    L = L * U() * U();
    a *= U();
  }
  if (rng.RandomNumber(10) < 10 && usedTouchdowns >= realTouchdowns) {
    L = L * U() * U();
    a *= U();
  }
  if (state.calls.PlayCall == OffenseCall::FakePass) a = rng.RandomNumber(5);  // 8: the punter's pass
  // Both tests can apply in turn: 8 interceptions become 25, then 76, leaving a single touchdown
  // one chance in 76 of a long return.
  if (n > 0 && usedTouchdowns / (usedInterceptions + 1) >= realTouchdowns / n) n = 3 * n + 1;  // 9: scoring pace
  if (usedTouchdowns >= realTouchdowns) n = 3 * n + 1;
  double Y = 0;
  if (t < DrawWhole(rng, n)) {  // 10: an ordinary return
    // The floor of 1 keeps the divisor positive when touchdowns match or exceed the count.
    const double ratio = (n * a - 30 * t) / std::max(n - t, 1.0);
    const long V = rng.RandomNumber(10);
    if (V <= 2) {
      Y = 0;
    } else if (V <= 4) {
      Y = 2 * ratio + U() * 10;
      Y -= U() * 10;
      if (rng.RandomNumber(2) == 1 && a > rng.RandomNumber(20) + 10) Y += U() * 50;
    } else {
      Y = U() * ratio;
      Y += U() * ratio;
    }
    if (rng.RandomNumber(5) == 1 && a > 0) Y += rng.RandomNumber(20);
  } else {  // 11: a long return
    // Stands for running all the way, and step 14 cuts it to the field. The lines below replace it
    // for a longest under 30, which step 7 may have shrunk.
    Y = 110;
    if (rng.RandomNumber(2) == 1 && usedTouchdowns >= realTouchdowns) Y = U() * 30;
    if (L < 3) Y = U() * 5;
    else if (L < 10) Y = U() * 15;
    else if (L < 20) Y = 7 + U() * 15;
    else if (L < 30) Y = 15 + U() * 15;
    if (rng.RandomNumber(2) == 1 && realTouchdowns == 0) {
      Y = DrawWhole(rng, L) + U() * 5;
      Y -= U() * 5;
    }
    if (year == 1965) Y = 110;
  }
  {  // 12: a modest returner
    const long v = rng.RandomNumber(20);
    const double longest = real.InterceptionLong;
    // Compares with the recorded longest, not the shrunk copy, and so also reins in the 110 above.
    // With a longest of 12 and a draw of 5, anything over 27 becomes 12 to 22.
    if (longest < 30 && Y > longest + v + 10) Y = rng.RandomNumber(2) == 1 ? longest : longest + rng.RandomNumber(10);
  }
  if (play.InterceptionSpot >= sit.YardsToGoal && rng.RandomNumber(5) < 5) Y = 0;  // 13: downed in the end zone
  Y = std::max(Y, 0.0);
  // An interception 10 yards downfield from 60 yards out leaves 10 - 60 + 100 = 50 yards. A return
  // that ends less than a yard short counts as the full distance.
  const double e = play.InterceptionSpot - sit.YardsToGoal + 100;  // 14
  if (e - Y < 1) {
    play.TouchdownFlag = true;
    Y = e;
  }
  return static_cast<int>(Int(Y + 0.5));
}

int ComputeFumbleReturn(Game& state, const RulesState& rules, Random& rng) {
  const LastPlay& play = state.lastPlay;
  const int slot = play.FumbleRecoverySlot;
  const int recoverer = play.FumbleRecoveredBy;
  auto U = [&rng] { return rng.Uniform(); };
  double x = 0;
  const long k = rng.RandomNumber(100);  // 1
  // Draws up to 70 leave no return at all; 71 to 89 give a short one, except that a fumbled pitch
  // may go far.
  if (k >= 71 && k <= 89) {
    x = play.PitchFumbled && rng.RandomNumber(3) == 1 ? U() * 100 : U() * 6;
  } else if (k >= 90) {
    x = U() * 100;
    const bool lineman = coach::In(DefenseCode(state, slot, recoverer), coach::Codes({"DE", "DT", "DL"}));
    if (lineman && rng.RandomNumber(2) == 1 && x > rng.RandomNumber(20) + 20) x = U() * 100;
    // A lineman goes the full 100 one time in ten, others six in ten. Unlike the other returns,
    // the result is not held to the distance left.
    if (rng.RandomNumber(10) < (lineman ? 2 : 7)) x = 100;
  }
  // Four uniform factors average a sixteenth, so even 100 yards shrink to about 6.
  if (play.FumbleResult == Fumble::Kept) x = x * U() * U() * U() * U();  // 2: the offence only falls on it
  const bool offenceWithoutCarries =  // 3
      play.FumbleResult == Fumble::Kept && RealLine(state, slot, recoverer).RushAttempts == 0;
  // These cases cancel a return already drawn: college rules of 1969 give 0, those of 1970 keep
  // the yards.
  if (offenceWithoutCarries || state.calls.PlayKind > 2 ||
      (rules.LeagueType == LeagueKind::College && rules.RulesYear < 1970) || state.situation.QuarterClock < 19)
    return 0;
  return static_cast<int>(Int(x));
}

}  // namespace tolvane
