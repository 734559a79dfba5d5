/*
 * Turns a completed pass into whole yards by carrying one working mean, M, through numbered steps,
 * beside a long gain h and its percentage chance. Those three are combined into a single draw, G,
 * which later steps pull toward or away from the marker and the goal line before it is rounded and
 * stored. The steps are order dependent: caps, floors and multipliers act on whatever the earlier
 * ones left. BaselineReceptions, PassDepthLevel, SuppressTouchdown and the corner and safety blitz
 * flags are read from the last play without being set here, so they must be filled in before the
 * call.
 */
#include "core/resolution/completion_yards.hpp"

#include <algorithm>

#include "core/data/numbers.hpp"
#include "core/resolution/play_common.hpp"

namespace tolvane {

using namespace resolution;

namespace {

// 12.51 divided by the era's yards per catch: receivers of every era gain alike.
double CatchEraFactor(int year) {
  // The tests run from the top and the order matters: single years must be caught before the broad
  // 1996 test. 1992 returns 1.047739 here, but would get 1.041632 if that test came first.
  if (year <= 1965) return 0.877895;
  if (year <= 1972) return 0.940602;
  if (year <= 1986) return 1;
  if (year == 1992) return 1.047739;
  if (year == 1993 || year == 1994) return 1.083117;
  if (year == 1997) return 1.046862;
  if (year == 1998) return 1.008871;
  if (year == 2002) return 1.110027;
  if (year <= 1996) return 1.041632;  // 1987 to 1991, 1995, 1996
  return 1.059272;                    // 1999 to 2001, 2003 and later
}

}  // namespace

int ComputePassGain(Game& state, Random& rng, double m, double /*longGain*/) {
  Situation& sit = state.situation;
  const Calls& calls = state.calls;
  LastPlay& play = state.lastPlay;
  const SlotState& t = state.teamSlots;
  const int off = sit.OffenseSlot;
  const int def = sit.DefenseSlot;
  const int platoon = sit.DefenseLineupNumber;
  const int ytg = sit.YardsToGoal;
  const int toGo = sit.YardsToGo;
  const OffenseCall call = calls.PlayCall;
  const Route& route = calls.PassRoute;
  const DefensivePlay defCall = calls.DefenseCall;
  const CoverDepth depth = calls.CoverageDepth;
  const bool man = calls.CoverageType == Coverage::Man;
  const int target = calls.BallCarrier;
  // A missing passer is filled in from line-up place 6 and written back to the state, so later
  // readers of the calls see the same player whose statistics are used here.
  if (state.calls.Passer == 0) state.calls.Passer = OffensePlayerAt(state, 6);
  const int passer = state.calls.Passer;
  // The range check comes before the lookup, so a play without a valid target reads as having no
  // covering defender (0).
  const int cover = target >= 1 && target <= kMaxPlayers ? calls.CoverageAssignments[target] : 0;
  const bool coverBlitzes = cover >= 1 && cover <= kMaxPlayers && calls.BlitzingPlayers[cover] == 1;
  const int offYear = TeamBaseYear(state, off);
  const coach::CodeSet targetPos = OffenseCode(state, off, target);
  const StatLineRecord& targetReal = RealLine(state, off, target);
  const StatLineRecord& passerReal = RealLine(state, off, passer);
  // Empty entries of DoubledReceivers hold 0, so the test for a target above 0 keeps a play
  // without a target from matching them.
  const bool targetDoubled = target > 0 && (calls.DoubledReceivers[1] == target || calls.DoubledReceivers[2] == target);
  const bool otherDoubled = !targetDoubled && (calls.DoubledReceivers[1] > 0 || calls.DoubledReceivers[2] > 0);
  // B is a divisor in step 4, so a missing baseline falls back to 40 catches. A target with 60
  // catches then adds 1.5 yards against Run and 3 against RunStuff or GoalLine.
  const double B = play.BaselineReceptions > 0 ? play.BaselineReceptions : 40;
  const double passRating = t.DefensePassRatings(platoon, def);
  auto u = [&rng] { return rng.Uniform(); };
  // Returns a double so that the arithmetic on draws stays fractional. Each call takes numbers
  // from the shared generator, so moving, adding or skipping a draw shifts every result that
  // follows it.
  auto draw = [&rng](long n) { return static_cast<double>(rng.RandomNumber(n)); };

  // Mean gain.
  if (calls.RunSafeOption) m -= 3;  // 1
  double M = m - 0.13;  // 2
  // These era bonuses add up: 1965 collects all three, a net change of 1.27 yards with the 0.13
  // taken off above.
  if (offYear < 1980) M += 0.5;
  if (offYear <= 1965) M += 0.7;
  if (offYear == 1965) M += 0.2;
  play.BlitzUnits = calls.BlitzerCount > 0 ? CountBlitzUnits(calls.BlitzerCount, 0.1) : 0;  // 3: none without a blitz
  const double b = play.BlitzUnits;
  if (call == OffenseCall::Screen || call == OffenseCall::Short) {  // 4
    const double n = targetReal.Receptions;
    if (defCall == DefensivePlay::Run) M += n / B;
    else if (defCall == DefensivePlay::RunStuff || defCall == DefensivePlay::GoalLine) M += 2 * n / B;
  }
  if (calls.DefenseStyle == Aggression::Aggressive) M += 5;  // 5
  else if (calls.DefenseStyle == Aggression::Conservative) M -= 1;
  if (route == Route::Shovel) M -= 3;
  // The floor of 8 is applied before the usage penalties, so a little-used quarterback at penalty
  // level 3 can still drop to 5.6.
  if (OffenseCode(state, off, passer) == coach::Codes({"QB"}) && passerReal.PassAttempts < 30) M = std::max(M, 8.0);  // 6
  const int passingUsage = passer >= 1 && passer <= kMaxPlayers ? t.PassingUsagePenalties(off, passer) : 0;  // 7
  if (passingUsage == 1) M *= 0.9;
  else if (passingUsage == 2) M *= 0.8;
  else if (passingUsage == 3) M *= 0.7;
  // Unlike the passer's penalty, level 1 costs a receiver nothing; the cuts start at level 2.
  const int receivingUsage = target >= 1 && target <= kMaxPlayers ? t.ReceivingUsagePenalties(off, target) : 0;
  if (receivingUsage == 2) M *= 0.9;
  else if (receivingUsage == 3) M *= 0.7;
  if (call == OffenseCall::WrPass || call == OffenseCall::DoublePass) M += 3;  // 8
  if (call == OffenseCall::Screen) M += targetPos != coach::Codes({"RB"}) ? 0.5 : -0.5;
  if (calls.PlayFakeOption) {  // 9
    if (defCall == DefensivePlay::Run) M *= 1.1;
    else if (defCall == DefensivePlay::RunStuff) M *= 1.2;
    else if (defCall == DefensivePlay::Pass || defCall == DefensivePlay::Prevent) M *= 0.9;
    else M *= 0.95;
  }
  // The cap must precede the scaling by call below, which multiplies the mean by up to 4.3.
  M = std::min(M, 50.0);  // 10
  // A target without catches is given 7 yards per catch, which also avoids dividing by zero. The
  // cast keeps the fraction of the average.
  double g = targetReal.Receptions > 0  // 11
                 ? static_cast<double>(targetReal.ReceivingYards) / targetReal.Receptions
                 : 7.0;
  g *= CatchEraFactor(offYear);
  // Each call scales the passer's mean and adds a share of the distance between the target's
  // average and a reference for that call. With M = 10 and g = 12.51, Short gives 6.5 + 0.41 =
  // 6.91 and Bomb gives 41.5 - 3.32 = 38.18. Calls not named, Medium among them, take the last
  // branch.
  if (call == OffenseCall::Screen) M = std::max(0.47 * M + (g - 9) / 10.5, 3.0);  // 12
  else if (call == OffenseCall::Short) M = 0.65 * M + (g - 9) / 8.5;
  else if (call == OffenseCall::Long) M = 2.41 * M + (g - 14.5);
  else if (call == OffenseCall::FleaFlicker) M = 2.45 * M + (g - 14.5) + 5;
  else if (call == OffenseCall::Bomb) M = 4.15 * M + (g - 15) / 0.75;
  else if (call == OffenseCall::HailMary) M = 4.3 * M + (g - 15) / 0.75;
  else if (call == OffenseCall::Secondary) {
    M = 0.5 * M + (g - 11) / 6;
    if (targetPos == coach::Codes({"RB"}) || targetPos == coach::Codes({"HB"})) M -= 0.5;
    else if (targetPos == coach::Codes({"WR"})) M += 3.5;
  } else {
    M = 1.09 * M + (g - 13) / 3;
  }
  if (calls.RolloutOption) M -= 2.5;  // 13
  if (calls.ShotgunOption) M -= 2.5;
  M *= ByPlatoon(platoon, 1, 1, 0.97, 0.95, 1.1);  // 14
  // Coverage close to the line squeezes short calls and opens up deep ones, and deep coverage does
  // the reverse. A Screen mean of 5 becomes 2 under Tight and 8.5 under VeryDeep; a Medium call is
  // not touched.
  if (depth == CoverDepth::Tight) {  // 15
    if (call == OffenseCall::Screen) M = 0.8 * M - 2;
    else if (call == OffenseCall::Short) M = 0.9 * M - 2;
    else if (call == OffenseCall::Long) M *= 1.2;
    else if (call == OffenseCall::Bomb) M *= 1.3;
  } else if (depth == CoverDepth::Short) {
    if (call == OffenseCall::Screen) M = 0.9 * M - 1;
    else if (call == OffenseCall::Short) M = 0.95 * M - 1;
    else if (call == OffenseCall::Long) M *= 1.05;
    else if (call == OffenseCall::Bomb) M *= 1.1;
  } else if (depth == CoverDepth::Deep) {
    if (call == OffenseCall::Screen) M *= 1.1;
    else if (call == OffenseCall::Short) M *= 1.05;
    else if (call == OffenseCall::Long) M = 0.95 * M + 1;
    else if (call == OffenseCall::Bomb) M = 0.9 * M + 1;
  } else if (depth == CoverDepth::VeryDeep) {
    if (call == OffenseCall::Screen) M = 1.3 * M + 2;
    else if (call == OffenseCall::Short) M = 1.2 * M + 2;
    else if (call == OffenseCall::Long) M *= 0.9;
    else if (call == OffenseCall::Bomb) M *= 0.8;
  }
  if (defCall == DefensivePlay::Pass || defCall == DefensivePlay::Prevent) M *= 0.95;  // 16
  else if (defCall == DefensivePlay::GoalLine) M *= 4.5;
  else if (defCall == DefensivePlay::Run) M *= 1.15;
  else if (defCall == DefensivePlay::RunStuff) M *= 1.25;
  if (call == OffenseCall::Screen && target > 0 && calls.KeyedPlayer == target) M -= 1;  // 17
  if (targetDoubled) M *= 0.85;  // 18
  else if (otherDoubled) M *= ByPlatoon(platoon, 1.07, 1.11, 1.06, 1.03, 1.25);
  if (calls.KeyedPlayer > 0) M *= 1.11;  // 19
  {  // 20
    const bool inside = route == Route::Slant || route == Route::Cross;
    const bool outside = IsOneOf(route, {Route::Out, Route::Fly, Route::Flat});
    // Spreading the defence out helps the inside routes by 15% and hurts the outside ones by as
    // much; pulling it in mirrors that. Other routes keep their mean.
    if (calls.PassSpread == Spread::Out) M *= inside ? 1.15 : outside ? 0.85 : 1;
    else if (calls.PassSpread == Spread::In) M *= inside ? 0.85 : outside ? 1.15 : 1;
  }

  // Long gain and its chance.
  double h = passerReal.PassLong;  // 21
  // Without a recorded long for the passer, one is built from the mean: M = 10 gives 60, while M =
  // 6 gives 19. The target's own long and the distance to the goal line then cap it.
  if (h <= 0) h = M > 8 ? M * 5 + 10 : M * 1.5 + 10;
  h = std::min<double>(h, targetReal.ReceivingLong);
  if (targetDoubled) h *= u() * u() * u();  // 22
  h = std::min<double>(h, ytg);  // 23
  const double T = passerReal.PassAttempts > 0 ? passerReal.PassTouchdowns * 130.0 / passerReal.PassAttempts : 1;  // 24
  // A doubled target has a flat chance of 1 whatever the passer's rate, and this takes precedence
  // over the run-safe cut. Otherwise 20 touchdowns in 400 attempts give T = 6.5.
  double tc = targetDoubled ? 1 : calls.RunSafeOption ? 0.1 * T : T;
  {
    // The added catch keeps the divisor above zero. Rates above 0.04 and up to 0.1 leave the
    // chance alone: 5 touchdowns on 49 catches give exactly 0.1 and no bonus.
    const double r = static_cast<double>(targetReal.ReceivingTouchdowns) / (targetReal.Receptions + 1);
    if (r > 0.2) tc *= 2.5;
    else if (r > 0.15) tc *= 1.75;
    else if (r > 0.1) tc *= 1.5;
    else if (r <= 0.04) tc *= 0.5;
  }
  if (calls.DefenseStyle == Aggression::Aggressive) tc *= 1.3;  // 25
  else if (calls.DefenseStyle == Aggression::Conservative) tc *= 0.7;
  if (call == OffenseCall::FleaFlicker) {  // 26
    if (defCall == DefensivePlay::Run || defCall == DefensivePlay::RunStuff) M *= 1.28;
    else if (defCall == DefensivePlay::Pass || defCall == DefensivePlay::Prevent) M *= 0.81;
    else M *= 0.9;
  }
  if (targetPos == coach::Codes({"RB"})) {  // 27
    if (sit.SpecialFormation == 2) M *= 1.1;
    if (calls.RbWideFlags[1] == 1 && calls.RbWidePlayers[1] == target) M *= 1.1;
    if (calls.RbWideFlags[2] == 1 && calls.RbWidePlayers[2] == target) M *= 1.1;
  }
  // A rating of 30 is neutral and each point above it takes 2% off the chance, so 40 multiplies it
  // by 0.8.
  tc *= 1 - 0.02 * (passRating - 30);  // 28
  if (sit.SpecialFormation == 3 || sit.SpecialFormation == 4) {
    M *= 0.9;
    tc *= 0.5;
  }
  // The quarter is a divisor in the next test, so 0 is replaced by 1, in the state as well. 48
  // points in the second quarter count as 24 per quarter.
  if (sit.Quarter == 0) sit.Quarter = 1;  // 29: a high-scoring game
  if (static_cast<double>(sit.ScoreBySlot[1] + sit.ScoreBySlot[2]) / sit.Quarter > draw(10) + 15) {
    if (draw(2) == 1) h *= 0.5;
    if (draw(2) == 1) tc *= 0.5;
  }
  // The three cuts are independent and multiply, so a low mean can lose to several thresholds in a
  // row and shrink the long gain sharply.
  if (draw(10) <= 5) {  // 30: short passers
    if (M < draw(15)) h *= u();
    if (M < draw(25)) h *= u();
    if (M < draw(35)) h *= u();
  }
  if (calls.BlitzerCount > 0) {  // 31
    M += 0.5;
    tc *= 1 + 0.05 * b;
    // Every blitzing back found from place 4 onward adds 2 points to the chance of the long gain,
    // on top of the percentage for blitz units.
    for (int place = 4; place <= kLineupPlaces; ++place) {
      const int d = DefensePlayerAt(state, place);
      if (d > 0 && calls.BlitzingPlayers[d] == 1 && coach::In(DefenseCode(state, def, d), coach::Codes({"DB", "S", "CB"})))
        tc += 2;
    }
    if (coverBlitzes) {
      M = 1.25 * M + 3;
      tc *= 1.5;
      if (man) M *= 1.25;
    }
    // Short throws profit from the blitz units only when neither a corner nor a safety is coming.
    // With b = 2 a Screen mean of 4 becomes 6, then 8.5.
    if ((call == OffenseCall::Screen || call == OffenseCall::Short) && !play.CornerBlitzing && !play.SafetyBlitzing) {
      M *= 1 + 0.25 * b;
      if (call == OffenseCall::Screen) M += 1.25 * b;
    }
    if (call == OffenseCall::Medium) {
      if (play.CornerBlitzing) M *= 1.2;
      if (play.SafetyBlitzing) M *= 1.3;
    } else if (call == OffenseCall::Long || call == OffenseCall::Bomb) {
      if (play.CornerBlitzing) M *= 1.3;
      if (play.SafetyBlitzing) M *= 1.4;
    }
  }
  // The additions that follow come after this cap, so M may again exceed the distance to the goal
  // line; the final trim in step 53 deals with that.
  M = std::min<double>(M, ytg);  // 32
  if (defCall == DefensivePlay::GoalLine) M += 10;
  else if (defCall == DefensivePlay::RunStuff) M += 1;
  // This cap comes before the route and coverage factors, which can lift the chance past 30 again:
  // 20 on a Ladder route against man coverage gives 62.5. Hence the second clamp on D.
  tc = std::min(tc, 30.0);  // 33
  double w = tc;
  if (route == Route::Flat || route == Route::Out) w *= 0.5;
  else if (route == Route::Hitch) w *= 0.3;
  else if (route == Route::Straight) w *= 1.25;
  else if (route == Route::Slant) w *= 1.5;
  else if (route == Route::Ladder) w *= 2.5;
  if (man) w *= 1.25;
  if (depth == CoverDepth::Tight) w *= 2.5;
  else if (depth == CoverDepth::Short) w *= 1.5;
  else if (depth == CoverDepth::Deep) w *= 0.5;
  else if (depth == CoverDepth::VeryDeep) w *= 0.25;
  const long k34 = rng.RandomNumber(3);  // 34
  if (k34 == 1) h *= u();
  else if (k34 == 2) h *= u() * u();
  // The mean is the lower bound and wins over the cap, so the long gain is not below M as it
  // stands before the league adjustment.
  h = std::max<double>(std::min<double>(h, ytg), M);  // 35
  M += state.flow.LeaguePassGainAdjustment;  // 36
  play.PassMeanGain = M;
  // Adding a uniform number before taking the whole part rounds at random: 2.3 becomes 3 about 30%
  // of the time and 2 otherwise, which keeps the average chance.
  double D = call == OffenseCall::Secondary ? static_cast<double>(Int(1 + u())) : static_cast<double>(Int(w + u()));  // 37
  D = std::clamp(D, 1.0, 30.0);

  // The draw.
  double E = (100 * M - D * h) / (100 - D);  // 38
  if (call == OffenseCall::Screen) {
    if (draw(5) == 1) E += draw(16);
    else E -= draw(4);
  } else if (call == OffenseCall::Short && route == Route::Flat) {
    if (draw(5) == 1) E += draw(12);
    else E -= draw(3);
  } else if (call == OffenseCall::Short && route == Route::Shovel) {
    if (draw(2) == 1) E += draw(10);
    else E -= draw(10);
  } else if (call == OffenseCall::Medium && route == Route::Ladder) {
    // Adding 15 one time in six offsets losing 3 the other five times, so the gains spread out
    // while the mean stays put.
    if (draw(6) == 1) E += 15;
    else E -= 3;
  }
  const long f = rng.RandomNumber(100);  // 39
  const long d = RoundHalfEven(D);
  double G = 0;
  // One number picks the band. The two lopsided bands offset each other: 10 numbers averaging 10
  // above E against 40 averaging 2.5 below it. A chance over 20 swallows the narrow band first and
  // then eats into the next.
  if (f <= d) {
    G = h;
  } else if (f <= 20) {
    G = E + 4 * u();
    // A separate statement fixes which uniform number is added and which subtracted; in one
    // expression the order of the two calls would be unspecified.
    G -= 4 * u();
  } else if (f <= 30) {
    G = E + 20 * u();
    if (G > targetReal.ReceivingLong + 3) G = targetReal.ReceivingLong + draw(5);
  } else if (f <= 70) {
    G = E - 5 * u();
  } else {
    G = E + 6 * u();
    G -= 6 * u();
  }
  // Most Secondary throws discard the band drawn above, the long gain included, and stay within 3
  // yards of E.
  if (call == OffenseCall::Secondary && draw(5) < 5) {  // 40
    G = E + 3 * u();
    G -= 3 * u();
  }

  // Shaping around the marker and the goal line.
  {  // 41: the first-down pull
    // The draw stands first so that it is taken on every play, whatever the other tests say. With
    // 10 to go, a gain of 6 is close enough to be pulled, and a draw of 4 in the last step puts it
    // at 13.
    const bool near = draw(100) < 46 && G < ytg + 3 && call != OffenseCall::Screen && call != OffenseCall::Bomb && G < toGo &&
                      toGo - G <= 6 && toGo < 7 * play.PassDepthLevel;
    if (near) {
      bool pull = true;
      if (defCall == DefensivePlay::Pass || defCall == DefensivePlay::Prevent) pull = draw(100) < 56;
      else if (defCall != DefensivePlay::Run && defCall != DefensivePlay::RunStuff) pull = draw(100) < 91;
      if (pull) G = toGo + draw(4) - 1;
    }
  }
  if (draw(3) == 1 && G < ytg) {  // 42: coverage at the marker
    // j counts whole yards past the marker. A strong pass defence pulls a gain at or just past it
    // back short, and a weak one lets a gain just short of it through.
    const long long j = Int(G - toGo);
    const double reach = draw(2) + 2;
    const bool covered = draw(15) + 30 < passRating;
    if (j >= 0 && j <= reach && covered) {
      G = toGo - draw(2);
    } else {
      const bool beaten = passRating < 32 - draw(15);
      if (j >= -3 && j <= -1 && beaten) G = toGo + draw(3) - 1;
    }
  }
  {  // 43: older offences
    // The draws are stored before the test so that both are taken on every play; inside the
    // condition, short-circuiting would skip some of them.
    const bool coin = draw(2) == 1;
    const long long j = Int(G - toGo);
    const bool era = draw(30) + 1960 >= offYear;
    if (coin && j >= -3 && j <= -1 && era) G = toGo + draw(3) - 1;
  }
  {  // 44: early offences near the goal
    const bool coin = draw(2) == 1;
    const bool close = draw(12) >= ytg;
    const bool era = draw(10) + 1926 >= offYear;
    if (coin && close && era) G = ytg;
  }
  if (offYear == 1965) {  // 45
    const long long j = Int(G - toGo);
    if (j >= -4 && j <= -1) G = toGo + draw(2) - 1;
  }
  const double ra = static_cast<double>(targetReal.ReceivingTouchdowns) / (targetReal.Receptions + 1);
  const double rp = static_cast<double>(passerReal.PassTouchdowns) / (passerReal.PassAttempts + 1);
  if (draw(3) != 1 && call != OffenseCall::Screen) {  // 46: scoring players near the goal
    long a = 8, bb = 11;
    if (call == OffenseCall::Short) { a = 5; bb = 9; }
    else if (call == OffenseCall::Long) { a = 15; bb = 22; }
    else if (call == OffenseCall::Bomb) { a = 20; bb = 30; }
    const bool close = ytg < draw(a) + bb;
    const bool catcher = targetReal.ReceivingLong + draw(5) >= ytg;
    const bool thrower = passerReal.PassLong + draw(5) >= ytg;
    if (close && catcher && thrower) {
      const long k = rng.RandomNumber(3);
      // Two times in three the passer's touchdowns decide, otherwise the target's. A rate of 0.07
      // passes the last test about a third of the time, since 0.07 is a third of 0.21.
      const double count = k == 3 ? targetReal.ReceivingTouchdowns : passerReal.PassTouchdowns;
      const double rate = k == 3 ? ra : rp;
      const bool often = draw(3) < count;
      if (often && rate > 0.21 * u()) G = ytg;
    }
  }
  {  // 47: touchdowns pulled back
    const bool chance = draw(3) != 1;
    // Offences up to 1979 escape the pull-back half the time; later ones are always open to it.
    const bool modern = draw(2) != 1 || offYear > 1979;
    if (chance && G >= ytg && call != OffenseCall::Screen && modern) {
      long a = 5, bb = 5;
      if (call == OffenseCall::Short) { a = 4; bb = 5; }
      else if (call == OffenseCall::Long) { a = 7; bb = 18; }
      else if (call == OffenseCall::Bomb) { a = 10; bb = 30; }
      if (draw(a) + bb < ytg) {
        const long k = rng.RandomNumber(3);
        if (k == 1) {
          // A lower scoring rate makes the pull-back likelier: a passer at 0.045 is stopped
          // whenever the uniform number exceeds 0.5.
          if (rp < 0.09 * u()) G = ytg - draw(4);
        } else if (k == 2) {
          if (ra < 0.09 * u()) G = ytg - draw(4);
        } else {
          const bool defended = man ? PlayerOf(state, def, cover).PassDefense >= draw(6) + 4
                                    : draw(15) + 30 < passRating;
          if (defended) G = ytg - draw(3);
        }
      }
    }
  }

  // Floors and caps.
  if (call == OffenseCall::FakePass || call == OffenseCall::FakePassHolder) {  // 48
    if (G >= ytg) G = ytg - draw(5);
  } else if (call == OffenseCall::Short) {
    G = std::max(G, 0.0);
    if (IsOneOf(route, {Route::Slant, Route::In, Route::Hitch}) && G < 3) G = draw(2) + 2;
  } else if (call == OffenseCall::Long) {
    // The floors ignore the distance to the goal line. A Long call with 10 yards left is raised to
    // 15, which step 53 trims to 10 and treats as reaching the goal.
    G = std::max(G, 15.0);
  } else if (call == OffenseCall::Bomb) {
    G = std::max(G, 25.0);
  } else if (call == OffenseCall::HailMary) {
    if (G < 40) G = draw(10) + 40;
  } else if (call == OffenseCall::Medium) {
    G = std::max(G, 7.0);
  } else if (call == OffenseCall::Screen) {
    if (coach::In(targetPos, coach::Codes({"WR", "TE-WR", "RB-WR", "TE"}))) G = std::max(G, 1.0);
  } else {
    G = std::max(G, 5.0);
  }
  {  // 49: breakaway
    const bool far = G > draw(20) + 50;
    const bool loose = draw(4) == 1;
    if (far && loose) G += draw(30);
  }
  {  // 50: the receiver's average caps deep gains
    // This runs after the breakaway, so the cap also cuts those gains. A target with 300 yards on
    // 40 catches averages 7.3, so a Medium gain above 20 is redrawn as 15 plus a draw.
    const double y = static_cast<double>(targetReal.ReceivingYards) / (targetReal.Receptions + 1);
    if (call == OffenseCall::Medium) {
      if (y < 6 && G > 15) G = draw(7) + 10;
      else if (y < 8 && G > 20) G = draw(7) + 15;
    } else if (call == OffenseCall::Long || call == OffenseCall::FleaFlicker) {
      if (y < 8 && G > 20) G = draw(7) + 15;
      else if (y < 10 && G > 25) G = draw(7) + 20;
    } else if (call == OffenseCall::Bomb) {
      if (y < 9 && G > 25) G = draw(7) + 20;
      else if (y < 11 && G > 30) G = draw(7) + 25;
    }
  }
  double J = G;  // 51: special calls
  if (call == OffenseCall::TippedToLineman) {
    J = draw(10) + draw(5) - draw(10);
    if (draw(1000) == 1) J = draw(100);
  } else if (call == OffenseCall::TippedToPasser) {
    J = draw(10) - draw(10);
    if (draw(50) == 1) J = draw(100);
  } else if (route == Route::Fade) {
    J = 99;  // a completed fade scores
  }
  // A loss may not carry the ball back to or past the offence's own goal line: with 88 yards to
  // go, a loss of 13 would make 101, so it becomes no gain. Starting more than 90 yards out, any
  // loss is dropped.
  if (ytg - J >= 100) J = 0;  // 52
  if (ytg > 90 && J < 0) J = 0;
  long long gain = Int(J + u());
  // The gain is trimmed to the goal line even when the touchdown is suppressed. TouchdownFlag is
  // set but not cleared here, so one left from an earlier play would also force a gain of at least
  // 1 below.
  if (gain >= ytg) {  // 53
    gain = ytg;
    if (!play.SuppressTouchdown) play.TouchdownFlag = true;
  }
  if (ytg - gain >= 100) gain = 0;
  if (play.TouchdownFlag) gain = std::max(gain, 1LL);

  int air = 0;  // 54: air yards
  if (call == OffenseCall::Screen) air = static_cast<int>(2 - draw(3));
  else if (call == OffenseCall::Short) {
    if (route == Route::Flat) air = 1;
    else if (route == Route::Out) air = static_cast<int>(draw(3) + 1);
    else air = static_cast<int>(draw(3) + 7);
  } else if (call == OffenseCall::Long || call == OffenseCall::FleaFlicker) air = static_cast<int>(draw(4) + 19);
  else if (call == OffenseCall::Bomb || call == OffenseCall::HailMary) air = static_cast<int>(draw(7) + 35);
  else if (call == OffenseCall::Secondary) air = static_cast<int>(draw(3) + 5);
  else if (route == Route::Fade) air = static_cast<int>(ytg + draw(3) + 2);
  else air = static_cast<int>(draw(5) + 9);
  // The catch point is held to the gain so that yards after the catch do not go negative: a gain
  // of 4 with 9 air yards is stored as 4 and 0.
  air = static_cast<int>(std::min<long long>(air, gain));
  play.AirYards = air;
  play.YardsAfterCatch = static_cast<int>(gain - air);

  // Only the state's PlayCall changes; the local copy still says Long. If the drawn place holds
  // the target himself, the player at place 5 takes the lateral instead.
  if (call == OffenseCall::Long && draw(200) == 1) {  // 55: hook and lateral
    state.calls.PlayCall = OffenseCall::HookAndLadder;
    play.LineupSlotIndex = static_cast<int>(rng.RandomNumber(4));
    int lateral = OffensePlayerAt(state, play.LineupSlotIndex);
    if (lateral == target) lateral = OffensePlayerAt(state, 5);
    state.calls.LateralReceiver = lateral;
  }
  gain = std::max(gain, -3LL);  // 56
  play.FormulaYards = Yards16(gain);
  return play.FormulaYards;
}

}  // namespace tolvane
