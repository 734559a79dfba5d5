#include "core/resolution/pass_outcome.hpp"

#include <algorithm>
#include <cmath>

#include "core/coach/player_codes.hpp"
#include "core/data/numbers.hpp"
#include "core/data/open_draws.hpp"
#include "core/resolution/completion_yards.hpp"
#include "core/resolution/play_common.hpp"

namespace tolvane {

using namespace resolution;

namespace {

// The share of the bars T = 1.2 r, r drawn from 1 to n, that a weight reaches, counted with
// the products the comparison makes. A count below 1 draws r = 1, as RandomNumber does.
double ShareOfBarsReached(double weight, long n) {
  if (n < 1) n = 1;
  if (!(weight >= 1.2)) return 0;
  long r = static_cast<long>(std::min(weight / 1.2, static_cast<double>(n)));
  while (r < n && static_cast<double>(r + 1) * 1.2 <= weight) ++r;
  while (r > 0 && static_cast<double>(r) * 1.2 > weight) --r;
  return static_cast<double>(r) / static_cast<double>(n);
}

bool IsDeepCall(OffenseCall call) { return IsAnyOf(call, OffenseCall::Long, OffenseCall::Bomb, OffenseCall::HailMary,
                                                         OffenseCall::FleaFlicker); }

// A factor moved "from A": what the dump-off weight gains, the attempt weight gives up.
void DumpOffFromA(PassWeights& w, double f) {
  w.A -= w.S * (f - 1);
  w.S *= f;
}

}  // namespace

namespace {

// r^m for the later cycles of the outcome draw, m = kMaxDrawCycles - 1. Below r = 0.995
// it is under 2^-60: too small to move a sum of chances, and a chance no uniform draw
// but 0 itself falls below, so it is taken as nought without working out the power.
double CyclePower(double r, int m) { return r < 0.995 ? 0 : std::pow(r, m); }
static_assert(kMaxDrawCycles - 1 >= 8400, "0.995 to the power of the later cycles must stay under 2^-60");

// 1 + r + r^2 + ... + r^(m - 1).
double GeometricSum(double r, int m) { return r == 1 ? m : (1 - CyclePower(r, m)) / (1 - r); }

}  // namespace

PassTryDraw DrawPassTry(Random& rng, const std::array<PassTry, 6>& first, const std::array<PassTry, 6>& later,
                        bool yardsToClear) {
  // The first cycle passes through try k with the chance a[k] (q1 in all); each later
  // cycle likewise with p[k] and q.
  std::array<double, 6> p{};
  double q = 0;
  for (std::size_t k = 0; k < later.size(); ++k) {
    p[k] = later[k].passes / 6;
    q += p[k];
  }
  const bool sameFirst = &first == &later;  // the first cycle tries the same weights: the same chances
  std::array<double, 6> firstChances{};
  double q1 = q;
  if (!sameFirst) {
    q1 = 0;
    for (std::size_t k = 0; k < first.size(); ++k) {
      firstChances[k] = first[k].passes / 6;
      q1 += firstChances[k];
    }
  }
  const std::array<double, 6>& a = sameFirst ? p : firstChances;
  // Try k passes first with the chance a[k] + (1 - q1) p[k] (1 + (1 - q) + ... ), the sum
  // over the kMaxDrawCycles - 1 later cycles; none passes with the chance
  // (1 - q1) (1 - q)^(kMaxDrawCycles - 1), and the pass falls incomplete with the yards
  // cleared.
  const int laterCycles = kMaxDrawCycles - 1;
  const double laterPass = (1 - q1) * GeometricSum(1 - q, laterCycles);
  std::array<double, 6> chance{};
  double passes = 0;
  for (std::size_t k = 0; k < chance.size(); ++k) {
    chance[k] = a[k] + p[k] * laterPass;
    passes += chance[k];
  }
  if (passes <= 0) return {0, true};
  const double givesUp = (1 - q1) * CyclePower(1 - q, laterCycles);
  const double u = rng.Uniform();
  if (u < givesUp) return {0, true};
  double x = (u - givesUp) / (1 - givesUp) * passes;
  int tried = 0;
  for (std::size_t k = 0; k < chance.size(); ++k) {
    if (chance[k] <= 0) continue;
    tried = static_cast<int>(k) + 1;
    x -= chance[k];
    if (x < 0) break;
  }
  const std::size_t t = static_cast<std::size_t>(tried - 1);
  // A try that clears the yards has cleared them; with none to clear it does not matter.
  // Otherwise no failed cycle before it cleared them with the chance
  // (a[k] + y1 p[k] (1 + y + ... )) / chance[k], where a cycle fails without clearing the
  // yards with the chance y1 (the first) or y (a later one); only this rare case needs them.
  if (first[t].clearsYards || later[t].clearsYards || !yardsToClear) return {tried, first[t].clearsYards};
  auto failsUncleared = [](const std::array<PassTry, 6>& tries) {
    double y = 0;
    for (const PassTry& one : tries)
      if (!one.clearsYards) y += (1 - one.passes) / 6;
    return y;
  };
  const double y = failsUncleared(later);
  const double y1 = sameFirst ? y : failsUncleared(first);
  const double kept = (a[t] + y1 * p[t] * GeometricSum(y, laterCycles)) / chance[t];
  return {tried, rng.Uniform() >= kept};
}

PassWeightInputs ReadPassWeightInputs(Game& state, const RulesState& rules, OffenseCall call, OffenseVenue venue) {
  const Situation& sit = state.situation;
  const Calls& calls = state.calls;
  LastPlay& play = state.lastPlay;
  const SlotState& t = state.teamSlots;
  const int off = sit.OffenseSlot;
  const int def = sit.DefenseSlot;
  const int platoon = sit.DefenseLineupNumber;
  const int target = calls.BallCarrier;
  const int passer = calls.Passer;
  const int qb = OffensePlayerAt(state, 6);
  const int cover = target >= 1 && target <= kMaxPlayers ? calls.CoverageAssignments[target] : 0;
  const StatLineRecord& passerReal = RealLine(state, off, passer);
  const StatLineRecord& targetReal = RealLine(state, off, target);

  PassWeightInputs in;
  // The marks of the play come first: the stages below read some of them. One walk of the
  // defence's places 4 to 11 reads what the play asks of its men: the blitzing backs (the
  // marks), the blitzers' rush and the rush of the front men in coverage.
  play.SafetyBlitzing = false;
  play.CornerBlitzing = false;
  int blitzStrength = 0;
  ForEachDefensePlayer(state, 4, [&](int d) {
    if (d < 1) return;
    // A man in the line-up is a player of a slot in range (the walk hands out 0 otherwise),
    // read without PlayerOf's checks.
    const int rush = t.Players(def, d).PassRush;
    if (calls.BlitzingPlayers[d] == 1) {
      blitzStrength += rush + 1;
      MarkBlitzer(play, DefenseCode(state, def, d));
      return;
    }
    // A lineman or a blitzer is no rusher in coverage, whatever his rush. Most men in
    // coverage have no rush at all: that is asked first.
    if (rush < 1) return;
    if (coach::In(DefenseCode(state, def, d), coach::Codes({"DT", "DE", "DL"}))) return;
    in.RushersInCoverage.push_back(rush);
  });
  if (calls.DefenseCall == DefensivePlay::GoalLine) state.calls.CoverageDepth = CoverDepth::Tight;
  if (calls.DefenseCall == DefensivePlay::Prevent) state.calls.CoverageDepth = CoverDepth::VeryDeep;
  play.PassDepthLevel = call == OffenseCall::Screen ? 2 : call == OffenseCall::Short ? 3 : call == OffenseCall::Long ? 7 : call == OffenseCall::Bomb ? 8 : 5;
  // No blitzer counts no units: the count is worked out only for a blitz.
  play.BlitzUnits = calls.BlitzerCount > 0 ? CountBlitzUnits(calls.BlitzerCount, 0.08) : 0;
  if (calls.BlitzerCount > 0) {  // the blitzers' rush, the man at place 3 with them
    const int d = DefensePlayerAt(state, 3);
    if (d > 0 && calls.BlitzingPlayers[d] == 1) blitzStrength += PlayerOf(state, def, d).PassRush + 1;
    state.flow.BlitzStrength = blitzStrength;
  }
  // Outside a game (the analysis board) the wind side is the one the caller set.
  if (state.switches.GameInProgress) state.situation.WindSign = WindSignFor(state, off);
  play.SecondDoubleChosen = calls.DoubledReceivers[1] > 0 && calls.DoubledReceivers[2] > 0;

  in.Call = call;
  in.Route = calls.PassRoute;
  in.PassSpread = calls.PassSpread;
  in.YardsToGoal = sit.YardsToGoal;
  in.Down = sit.Down;
  in.Quarter = sit.Quarter;
  in.SpecialFormation = sit.SpecialFormation;
  in.OffenseYear = TeamBaseYear(state, off);
  in.DefenseYear = TeamBaseYear(state, def);
  in.College = rules.LeagueType == LeagueKind::College;
  in.ScheduleEdge = t.SlotTeams[off].ScheduleStrength - t.SlotTeams[def].ScheduleStrength;

  in.PasserIsQuarterback = passer == qb;
  in.PasserPosition = OffenseCode(state, off, passer);
  in.PasserPassAttempts = passerReal.PassAttempts;
  in.PasserRushAttempts = passerReal.RushAttempts;
  in.PasserTimesSacked = passerReal.TimesSacked;
  in.PasserGameAttempts = GameLine(state, off, passer).PassAttempts;
  in.PasserPressure = PlayerOf(state, off, passer).Pressure;
  in.PasserHolds = PlayerOf(state, off, passer).HoldSpecialist == 1;
  in.PassingUsage = passer >= 1 && passer <= kMaxPlayers ? t.PassingUsagePenalties(off, passer) : 0;
  in.QuarterbackUnrated = OffenseCode(state, off, qb) == coach::Codes({"QB"}) && RealLine(state, off, qb).PassAttempts < 30;
  in.QuarterbackYear = PlayerSeason(RealLine(state, off, qb));

  in.TargetChosen = target > 0;
  in.TargetPosition = OffenseCode(state, off, target);
  in.TargetReceptions = targetReal.Receptions;
  in.TargetReceivingYards = targetReal.ReceivingYards;
  in.ReceivingUsage = target >= 1 && target <= kMaxPlayers ? t.ReceivingUsagePenalties(off, target) : 0;
  in.TargetSplitWide = sit.SpecialFormation == 2;
  for (int k = 1; k <= 2; ++k)
    if (calls.RbWideFlags[k] == 1 && calls.RbWidePlayers[k] == target) in.TargetSplitWide = true;
  in.TargetAtFirstPlace = target == OffensePlayerAt(state, 1);
  in.TargetIsQuarterback = target == qb;
  in.BaselineReceptions = play.BaselineReceptions;

  in.Shotgun = calls.ShotgunOption;
  in.Rollout = calls.RolloutOption;
  in.MaxProtect = calls.MaxProtectOption;
  in.NoDumpOff = calls.NoDumpOffOption;
  in.NoScramble = calls.NoScrambleOption;
  in.PlayFake = calls.PlayFakeOption;
  in.Audible = play.AudibleCalled && !state.switches.NoDisplayMode;
  in.Receivers = state.flow.WideReceiverCount + state.flow.TightEndCount;
  in.RunningBacks = state.flow.RunningBackCount;
  for (int k = 1; k <= 2; ++k)
    if (calls.RbWideFlags[k] == 1) ++in.BacksSplitWide;
  const bool draftGame = t.SlotTeams[1].TeamKind == TeamType::Draft && t.SlotTeams[2].TeamKind == TeamType::Draft;
  in.RateProtection = !state.switches.GameInProgress || draftGame;
  in.OffensePassRating = t.OffensePassRatings(sit.OffenseLineupNumber, off);

  in.Man = calls.CoverageType == Coverage::Man;
  in.CoverAssigned = cover > 0;
  in.CoverRating = PlayerOf(state, def, cover).PassDefense;
  in.CoverBlitzes = cover >= 1 && cover <= kMaxPlayers && calls.BlitzingPlayers[cover] == 1;
  in.PassRating = t.DefensePassRatings(platoon, def);
  in.ShortZoneRating = t.ShortZoneRatings(platoon, def);
  in.MediumZoneRating = t.MediumZoneRatings(platoon, def);
  in.Platoon = platoon;
  in.CoverageDepth = state.calls.CoverageDepth;
  in.DefenseCall = calls.DefenseCall;
  in.DefenseStyle = calls.DefenseStyle;
  in.FirstDouble = calls.DoubledReceivers[1];
  in.SecondDouble = calls.DoubledReceivers[2];
  in.TargetDoubled = target > 0 && (in.FirstDouble == target || in.SecondDouble == target);
  in.SecondDoubleChosen = play.SecondDoubleChosen;
  in.AnyTripled = calls.TripleCoveredReceiver > 0;
  in.TargetTripled = in.AnyTripled && calls.TripleCoveredReceiver == target;
  const int spy = calls.QBSpies[def];
  in.Spy = spy > 0;
  in.SpyCoversTarget = spy > 0 && spy == cover;
  in.Keyed = calls.KeyedPlayer > 0;
  in.TargetKeyed = in.Keyed && calls.KeyedPlayer == target;
  in.WatchFake = calls.WatchFakeCall;
  in.WatchFieldGoalFakes = calls.FieldGoalDefenseCall == FieldGoalDefense::WatchFakes;

  in.BlitzerCount = calls.BlitzerCount;
  in.BlitzUnits = play.BlitzUnits;
  in.BlitzStrength = state.flow.BlitzStrength;
  in.SafetyBlitz = play.SafetyBlitzing;
  in.CornerBlitz = play.CornerBlitzing;
  const int deepSafety = DefensePlayerAt(state, 11);
  in.DeepSafetyBlitzes = deepSafety > 0 && calls.BlitzingPlayers[deepSafety] == 1;
  // The sides of the candidates count only against a blitz (the weights ask for them after
  // the blitzer count); without one they are left at nought and the candidates unread.
  if (in.BlitzerCount > 0) {
    for (int k = 1; k <= 8; ++k) {
      const int candidate = state.flow.BlitzCandidates[k];
      if (candidate < 1) continue;
      const coach::CodeSet position = DefenseCode(state, def, candidate);
      if (position == coach::Codes({"ILB"})) ++in.InsideBlitzers;
      else if (coach::In(position, coach::Codes({"OLB", "DE-LB"}))) ++in.OutsideBlitzers;
      else if (position == coach::Codes({"LB"})) ++in.EitherSideBlitzers;
    }
  }

  in.WindAtBack = state.situation.WindSign == WindSide::AtBack;
  in.WindSpeed = state.weather.WindSpeed;
  in.FieldCondition = state.weather.FieldConditionFactor;
  in.HomeEdge = HomeFieldEdge(state, rules, venue);
  in.HurryUp = state.switches.HurryUpRequested;
  return in;
}

PassWeights StartFromPasserLine(const PassWeightInputs& in, const PasserLine& line) {
  const int ytg = in.YardsToGoal;
  PassWeights w;
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  A = line.attempts;
  C = line.completions;
  I = line.interceptions;
  K = line.sacks;
  R = line.runs;
  S = 0;

  // Real-life lines carry fewer picks and sacks than the game should give, and a few
  // more completions.
  I *= 0.97;
  K *= 0.91;
  C += 0.048 * A;
  // Backed up to his own goal line the passer gets rid of the ball, and throws worse.
  if (ytg > 94) {
    K *= 0.5;
    C -= 0.04 * A;
  } else if (ytg > 89) {
    K *= 0.7;
    C -= 0.02 * A;
  }
  // The 1965 season's lines need this correction to play true.
  if (in.OffenseYear == 1965) {
    K *= 0.7;
    R *= 0.65;
    C *= 1.02;
    I *= 1.1;
  }
  // The coverage by the field zone: a zone or a man's rating tightens near the goal and
  // gives ground in the open field.
  double M = 1;
  if (!in.Man) {
    if (ytg > 20) M = 1 + 0.008 * (in.PassRating - 30);
    else if (ytg >= 10) M = 1 - 0.005 * (in.PassRating - 30);
    else M = 1 - 0.012 * (in.PassRating - 30);
  } else if (in.CoverAssigned) {
    if (ytg > 20) M = 1 + 0.011 * (in.CoverRating - 4.5);
    else if (ytg >= 10) M = 1 - 0.015 * (in.CoverRating - 4.5);
    else M = 1 - 0.025 * (in.CoverRating - 4.5);
  } else {
    M = ytg > 20 ? 0.99 : ytg >= 10 ? 1.07 : 1.14;
  }
  C *= M;
  // A quarterback who threw too little in real life plays to the norm of his era.
  if (in.QuarterbackUnrated) {
    A = 100;
    K = 15;
    if (in.OffenseYear <= 1938) { C = 30; I = 12; }
    else if (in.OffenseYear <= 1958) { C = 38; I = 10; }
    else if (in.OffenseYear <= 1978) { C = 42; I = 10; }
    else { C = 45; I = 8; }
  }
  // The red zone squeezes the field; the open field helps.
  if (ytg <= 19) C -= 0.005 * (19 - ytg) * A;
  else if (ytg > 20) C += 0.012 * A;
  return w;
}

double RushFactor(const PassWeightInputs& in) {
  if (in.BlitzerCount <= 0) return 0;
  double P = 0.02;
  if (in.Shotgun) P *= 0.9;
  if (in.Rollout) P *= 0.9;
  if (in.MaxProtect) P *= 0.7;
  if (in.Call == OffenseCall::Screen) P *= 0.5;
  if (in.RateProtection) {
    const int p = in.OffensePassRating;
    if (p >= 45) P *= 0.85;
    else if (p >= 41) P *= 0.9;
    else if (p >= 37) P *= 0.95;
    else if (p >= 28) P *= 1;
    else if (p >= 24) P *= 1.05;
    else if (p >= 20) P *= 1.1;
    else P *= 1.15;
  }
  return P;
}

void WeighPersonnel(const PassWeightInputs& in, PassWeights& w) {
  if (in.OffenseYear <= 1970) return;
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  if (in.Receivers <= 1) { C *= 0.7; I *= 1.4; }
  else if (in.Receivers == 2) { C *= 0.85; I *= 1.2; }
  if (in.RunningBacks > 3) { C *= 0.7; I *= 1.4; }
  else if (in.RunningBacks == 3) { C *= 0.85; I *= 1.2; }
}

void ScaleAndBound(const PassWeightInputs& in, PassWeights& w) {
  const OffenseCall& call = in.Call;
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  if (A == 0) A = 1;
  A *= 10;
  C *= 10;
  I *= 10;
  C = std::min(C, 0.8 * A);
  if (C < 0.15 * A && in.PasserIsQuarterback) C = 0.15 * A;
  // A short line says little: picks and sacks at a set share.
  if (A < 100) {
    I = 0.15 * A;
    K = 0.1 * A;
  }
  R *= 9;
  K *= 10;
  R = std::min(R, 0.25 * A);
  K = std::min(K, 0.25 * A);
  K = std::max(K, 0.03 * A);
  R = std::max(R, 0.03 * A);
  if (in.PasserRushAttempts == 0) R = 0;
  if (in.DefenseCall == DefensivePlay::GoalLine) K *= 1.3;
  if (A < 500) {
    A *= 10;
    C *= 10;
    I *= 10;
    R *= 10;
    K *= 10;
  }
  // A passer who never threw in real life completes and is picked off alike.
  if (!in.PasserIsQuarterback && in.PasserPassAttempts == 0) {
    C = 0.15 * A;
    I = 0.15 * A;
  }
  R *= 0.7;
  // A receiver who gains little a catch is a poor deep target.
  const double y = in.TargetReceptions == 0 ? 5.0
                                            : static_cast<double>(in.TargetReceivingYards) / (in.TargetReceptions + 1);
  if ((call == OffenseCall::Medium && y < 7) || ((call == OffenseCall::Long || call == OffenseCall::Bomb)
                                                 && y < 10)) C -= 0.05 * (10 - y) * A;
  // A lineman reporting as eligible near the goal is left uncovered.
  if (in.YardsToGoal < 5 && !in.TargetDoubled &&
      !coach::In(in.TargetPosition, coach::Codes({"QB", "WR", "TE", "RB", "ALL", "QB-RB", "RB-WR", "TE-WR", "HB"})))
    C += 0.21 * A;
  K *= in.YardsToGoal < 95 ? 1.01 : 0.35;
  c0 = C / A;
  i0 = std::max(I / A, 0.005);
}

void SplitOffDumpOffsAndScrambles(const PassWeightInputs& in, PassWeights& w) {
  const OffenseCall& call = in.Call;
  const bool secondary = call == OffenseCall::Secondary;
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  // The deeper the call, the longer the passer holds the ball: more scrambles, sacks and
  // dump-offs. A throw to the outlet receiver is already the dump-off.
  if (!secondary) {
    if (call == OffenseCall::Screen) {
      R -= 0.03 * A; K -= 0.03 * A; A *= 1.06;
    } else if (call == OffenseCall::Short) {
      R -= 0.01 * A; K -= 0.01 * A; S = 0.04 * A; A *= 0.98;
    } else if (call == OffenseCall::Long || call == OffenseCall::FleaFlicker) {
      R += 0.02 * A; K += 0.02 * A; S = 0.25 * A; A *= 0.71;
    } else if (call == OffenseCall::Bomb) {
      R += 0.03 * A; K += 0.03 * A; S = 0.3 * A; A *= 0.64;
    } else if (call == OffenseCall::HailMary) {
      K += 0.03 * A; S = 0; A *= 0.97;
    } else {
      S = 0.15 * A; A *= 0.85;
    }
    if (in.NoDumpOff) {  // holding on to the ball instead costs sacks
      K *= 1.35;
      S = 0;
    }
  }
  W = A + K + R + S;
  R = std::min(R, 0.2 * A);
  if (!secondary) {
    // Tight coverage of the target sends the ball to the outlet; a target who catches
    // fewer balls than the era's baseline does too.
    DumpOffFromA(w, in.Man ? 1 + (in.CoverRating - 5.5) * 0.09 : 1 + (in.CoverRating - 5.5) * 0.03);
    const double n = in.TargetReceptions;
    const double baseline = in.BaselineReceptions;
    if (n + baseline > 0) DumpOffFromA(w, 2 * baseline / (n + baseline));
  }
  if (in.NoScramble) {
    A += R;
    R = 0;
  }
  if (secondary) return;

  // A spread against the route takes away the throw.
  double f = 1;
  const bool inside = in.Route == Route::Slant || in.Route == Route::Cross;
  const bool outside = IsAnyOf(in.Route, Route::Out, Route::Fly, Route::Flat);
  if (in.PassSpread == Spread::Out) f = inside ? 0.8 : outside ? 1.1 : 1;
  else if (in.PassSpread == Spread::In) f = inside ? 1.1 : outside ? 0.8 : 1;
  DumpOffFromA(w, f);

  // Coverage sitting on the depth of the call.
  f = 1;
  const CoverDepth d = in.CoverageDepth;
  if (call == OffenseCall::Screen || call == OffenseCall::Short) {
    f = d == CoverDepth::Tight ? 1.2 : d == CoverDepth::Short ? 1.05 : d == CoverDepth::Deep ? 0.9
        : d == CoverDepth::VeryDeep ? 0.6 : 1;
  } else if (call == OffenseCall::Long || call == OffenseCall::Bomb) {
    f = d == CoverDepth::Tight ? 0.6 : d == CoverDepth::Short ? 0.9 : d == CoverDepth::Deep ? 1.05
        : d == CoverDepth::VeryDeep ? 1.2 : 1;
  }
  DumpOffFromA(w, f);

  // A doubled target means holding the ball or dumping it off; doubling someone else
  // thins the rush and the underneath coverage.
  if (in.FirstDouble + in.SecondDouble > 0) {
    if (in.TargetDoubled) {
      A -= 0.2 * K + 0.75 * S;
      K = 1.2 * K + 0.01 * W;
      S = 1.75 * S - 0.01 * W;
    } else {
      A += 0.1 * K + 0.25 * S;
      K = 0.9 * K - 0.005 * W;
      S = ByPlatoon(in.Platoon, 0.3, 0.4, 0.5, 0.6, 0.1) * S + 0.005 * W;
    }
  }

  // Blitzers leave the flat open and reach the passer, the more the stronger they rush;
  // a blitzing cover man leaves his receiver instead.
  if (in.BlitzerCount > 0) {
    const double units = in.BlitzUnits;
    const double f30 = call == OffenseCall::Screen ? 0.01 : 0.09;
    A -= S * units * f30;
    S *= 1 + f30 * units;
    if (in.CornerBlitz) { A -= 0.05 * W; K += 0.05 * W; }
    if (in.SafetyBlitz) { A -= 0.05 * W; K += 0.05 * W; }
    if (in.CoverBlitzes) { A += 0.03 * W; K -= 0.03 * W; }
    const double q = in.BlitzStrength * (units / in.BlitzerCount) * RushFactor(in) * W;
    A -= q;
    K += q;
  }

  // Maximum protection keeps backs in to block: fewer dump-offs and sacks.
  if (in.MaxProtect) {
    A += 0.75 * S;
    S *= 0.75;
    A += 0.25 * K;
    K *= 0.75;
  }
}

void SettleSackWeight(const PassWeightInputs& in, PassWeights& w) {
  const OffenseCall& call = in.Call;
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  // A trick pass thrown by a receiver or a back is never a sack or a scramble.
  if (call == OffenseCall::WrPass || call == OffenseCall::RbPass) {
    A += K + R;
    K = 0;
    R = 0;
  }
  K = std::max(K, 1.0);
  // No one left to pick up the blitz: an empty backfield or backs split wide.
  if (in.SpecialFormation == 2) {
    const double n = in.RunningBacks;
    A -= 0.5 * n * K;
    K = (K + 1) * (1 + 0.5 * n);
  }
  for (int k = 1; k <= in.BacksSplitWide; ++k) {
    A -= 0.5 * K;
    K = (K + 1) * 1.5;
  }
  if (in.Shotgun) { A += 0.8 * K; K *= 0.8; }
  if (in.Rollout) { A += 0.9 * K; K *= 0.9; }
  // A passer who is seldom sacked gets rid of the ball.
  const double sackRate = static_cast<double>(in.PasserTimesSacked) / (in.PasserPassAttempts + 1);
  if (sackRate < 0.02) { A += 0.2 * K; K *= 0.8; }
  else if (sackRate < 0.03) { A += 0.1 * K; K *= 0.9; }
  // Pass rushers who drop into coverage take their rush with them.
  for (const int rush : in.RushersInCoverage) {
    const double l = rush == 1 ? 0.25 : rush == 2 ? 0.35 : rush == 3 ? 0.45 : 0.55;
    const double h = rush == 1 ? 0.75 : rush == 2 ? 0.65 : rush == 3 ? 0.55 : 0.45;
    A += l * K;
    K *= h;
  }
}

void RebuildCompletionsAndInterceptions(const PassWeightInputs& in, PassWeights& w) {
  const OffenseCall& call = in.Call;
  const bool secondary = call == OffenseCall::Secondary;
  const DefensivePlay defCall = in.DefenseCall;
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  // The depth of the call sets how often the ball is caught or picked off.
  double fC = 1, fI = 1;
  if (call == OffenseCall::Screen) { fC = 1.4; fI = 0.1; }
  else if (call == OffenseCall::Short) { fC = 1.1; fI = 0.4; }
  else if (call == OffenseCall::Long) { fC = 0.55; fI = 2.1; }
  else if (call == OffenseCall::FleaFlicker) { fC = 0.35; fI = 2.3; }
  else if (call == OffenseCall::Bomb) { fC = 0.36; fI = 2.9; }
  else if (call == OffenseCall::HailMary) { fC = 0.15; fI = 4; }
  else if (secondary) fC = in.TargetPosition == coach::Codes({"RB"}) ? 1.1 : in.TargetPosition == coach::Codes({"WR"}) ? 0.9 : 0.95;
  C = c0 * A * fC;
  I = i0 * A * fI;
  C *= call == OffenseCall::Screen ? 1.08 : call == OffenseCall::Short ? 1.07 : call == OffenseCall::Medium ? 0.86
       : (call == OffenseCall::Long || call == OffenseCall::Bomb) ? 0.81 : secondary ? 1.12 : 1;
  // A play fake fools a defence set for the run and costs time against one set for the
  // pass.
  if (in.PlayFake) {
    if (defCall == DefensivePlay::Run) C += 0.17 * A;
    else if (defCall == DefensivePlay::RunStuff) C += 0.25 * A;
    else if (defCall == DefensivePlay::Pass || defCall == DefensivePlay::Prevent) {
      C -= 0.12 * A;
      A *= 0.985;
      K += 0.015 * A;
    } else {
      C -= 0.04 * A;
      A *= 0.99;
      K += 0.01 * A;
      if (in.Keyed) C += 0.17 * A;
    }
  }
  if (call == OffenseCall::FleaFlicker) {
    if (defCall == DefensivePlay::Run || defCall == DefensivePlay::RunStuff) C += 0.15 * A;
    else if (defCall == DefensivePlay::Pass || defCall == DefensivePlay::Prevent) C -= 0.15 * A;
    else C -= 0.05 * A;
  }
  if (in.NoScramble) { C *= 0.98; I *= 1.2; }
  if (in.MaxProtect) {  // fewer receivers out, though blitzers leave holes
    C -= 0.1 * A;
    if (in.BlitzerCount > 0) C += 0.02 * in.BlitzerCount * A;
  }
  W = A + K + R;  // from here on the dump-off weight is outside W
  K0 = K;
  if (in.Route == Route::Ladder) { I *= 1.15; C *= 0.9; }
  if (in.Audible) C -= 0.11 * A;
  if (call == OffenseCall::FakePassHolder && !in.PasserHolds) {
    C -= 0.25 * A;
    I += 0.1 * A;
  }
  if (IsAnyOf(call, OffenseCall::WrPass, OffenseCall::DoublePass, OffenseCall::RbPass)) {
    C *= 0.8;
    I = std::max(I, 0.15 * A);
  }
}

void WeighTargetAndFormation(const PassWeightInputs& in, PassWeights& w) {
  const OffenseCall& call = in.Call;
  const coach::CodeSet targetPos = in.TargetPosition;
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  // A target who is not a receiver by trade.
  if (!coach::In(targetPos, coach::Codes({"RB", "WR", "TE", "TE-WR", "RB-WR", "QB-WR", "QB-RB", "HB"}))) {
    C -= 0.3 * W;
    I *= 1.1;
  }
  // Where the target lines up: tight ends and backs in the backfield are slow to get deep.
  if (!coach::In(targetPos, coach::Codes({"WR", "RB-WR", "TE-WR"}))) {
    if (targetPos == coach::Codes({"TE"})) {
      if (IsDeepCall(call)) C -= 0.05 * A;
    } else {
      if (IsDeepCall(call)) C *= in.TargetSplitWide ? 0.9 : 0.7;
      else if (call == OffenseCall::Medium) C *= in.TargetSplitWide ? 0.99 : 0.9;
    }
  }
  if (in.PasserPassAttempts == 0 && in.PasserPosition != coach::Codes({"QB"})) {
    C = 0.25 * W;
    I = 0.15 * W;
  }
  if (in.TargetReceptions == 0) { C *= 0.5; I *= 1.5; }
  if (in.SpecialFormation == 3 || in.SpecialFormation == 4) { C *= 1.03; I *= 1.25; }
  if (in.SpecialFormation == 1 && targetPos == coach::Codes({"RB"})) C -= 0.05 * A;
  // The single wing: a throw to a back or passer out of his usual role.
  if (in.SpecialFormation == 5) {
    const bool oddBack = in.TargetAtFirstPlace && !coach::In(targetPos, coach::kBacks);
    const bool oddPasser = in.TargetIsQuarterback && !coach::In(targetPos, coach::kQuarterbacks);
    if (in.TargetChosen && (oddBack || oddPasser)) C -= 0.05 * W;
  }
}

void WeighSpyFakesAndPressure(const PassWeightInputs& in, PassWeights& w) {
  const OffenseCall& call = in.Call;
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  // A spy keeps the passer in the pocket, the more so when he also covers the target.
  if (in.Spy) {
    C *= 1.05;
    if (in.SpyCoversTarget) {
      C *= 1.25;
      if (in.Man) C *= 1.25;
    }
  }
  // A pass by someone other than the quarterback surprises a defence playing close.
  if (!in.PasserIsQuarterback) {
    const CoverDepth d = in.CoverageDepth;
    if (IsAnyOf(d, CoverDepth::Normal, CoverDepth::Deep, CoverDepth::VeryDeep)) C *= 0.8;
    else if (d == CoverDepth::Tight || d == CoverDepth::Short) C *= 1.2;
    if (in.DefenseStyle == Aggression::Aggressive) C *= 1.2;
    else if (in.DefenseStyle == Aggression::Conservative) C *= 0.5;
    else if (in.DefenseStyle == Aggression::Normal) C *= 0.8;
    if (in.BlitzerCount > 1) C *= 1.1;
  }
  if (in.Route == Route::Shovel) I = 0;
  if (call == OffenseCall::FakePass) {
    C = std::min(C, 0.5 * A);
    I = std::max(I, 0.2 * A);
    if (in.WatchFake) C = std::min(C, 0.05 * A);
  } else if (call == OffenseCall::FakePassHolder) {
    C = std::min(C, 0.5 * A);
    I = std::max(I, 0.2 * A);
    if (in.WatchFieldGoalFakes) C = std::min(0.5 * C, 0.05 * A);
  }
  // Pressure: a passer with a game behind him rises or shrinks late on third and fourth
  // down.
  if (in.PasserGameAttempts >= 10) {
    const double p = in.PasserPressure;
    if ((in.Down == 3 || in.Down == 4) && in.Quarter >= 4) C += (p - 3) * 0.02 * A;
    else if ((in.Down == 1 || in.Down == 2) && in.Quarter <= 3) C += (3 - p) * 0.005 * A;
  }
  if (call == OffenseCall::Screen && in.TargetPosition != coach::Codes({"RB"})) C -= 0.1 * A;
}

void WeighRouteAgainstCoverage(const PassWeightInputs& in, PassWeights& w) {
  const OffenseCall& call = in.Call;
  const Route& route = in.Route;
  const bool man = in.Man;
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  if (route == Route::Isolate) C += man ? 0.05 * A : -0.15 * A;
  else if (route == Route::Seam) C += man ? -0.15 * A : 0.05 * A;
  else if (IsAnyOf(route, Route::Hitch, Route::Straight, Route::Post)) C *= man ? 0.98 : 1.02;
  else if (IsAnyOf(route, Route::Slant, Route::Cross, Route::Fly)) C *= man ? 1.03 : 0.99;
  // The zone defenders at the depth of the call; this one is not scaled by A.
  if (!man) {
    if (call == OffenseCall::Screen) C -= in.ShortZoneRating * 0.02;
    else if (call == OffenseCall::Short) C -= in.ShortZoneRating * 0.01;
    else if (call == OffenseCall::Medium) C -= in.MediumZoneRating * 0.01;
    else if (call == OffenseCall::Long) C -= in.ShortZoneRating * 0.01;
    else if (call == OffenseCall::Bomb) C -= in.ShortZoneRating * 0.02;
  }
  {
    const bool inside = route == Route::Slant || route == Route::Cross;
    const bool outside = IsAnyOf(route, Route::Out, Route::Fly, Route::Flat);
    const bool helps = (in.PassSpread == Spread::Out && inside) || (in.PassSpread == Spread::In && outside);
    const bool hurts = (in.PassSpread == Spread::Out && outside) || (in.PassSpread == Spread::In && inside);
    if (helps) { C += 0.1 * A; I *= 0.6; }
    if (hurts) { C -= 0.1 * A; I *= 1.2; }
  }
  if (in.DefenseStyle == Aggression::Aggressive) { C -= 0.04 * A; I *= 1.2; }
  else if (in.DefenseStyle == Aggression::Conservative) { C += 0.04 * A; I *= 0.7; }
}

void WeighErasAndSurroundings(const PassWeightInputs& in, PassWeights& w) {
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  C += (in.WindAtBack ? 1 : -1) * in.WindSpeed / 100.0 * A;
  // Early passers faced early defences: the passer's era against the defence's.
  const int qbYear = in.QuarterbackYear;
  if (qbYear < 1944) { C += 0.11 * A; I -= 0.03 * A; }
  else if (qbYear < 1954) { C += 0.07 * A; I -= 0.02 * A; }
  else if (qbYear >= 1957 && qbYear <= 1965) { C -= 0.05 * A; I -= 0.01 * A; }
  const int defYear = in.DefenseYear;
  if (defYear <= 1943) { C -= 0.11 * A; I += 0.03 * A; }
  else if (defYear <= 1953) { C -= 0.07 * A; I += 0.02 * A; }
  else if (defYear >= 1957 && defYear <= 1965) { C += 0.05 * A; I += 0.01 * A; }
  if (in.College) C += 0.03 * in.ScheduleEdge * A;
  if (in.HurryUp) I = 1.1 * I + 0.005 * A;
  // An over-used passer tires, the faster the shorter his real-life line.
  if (in.PassingUsage > 0) {
    C -= 0.07 * in.PassingUsage * A;
    I += 0.01 * in.PassingUsage * A;
    if (A < 100) C -= 0.07 * in.PassingUsage * A;
    if (A < 50) C -= 0.07 * in.PassingUsage * A;
    if (A < 10) C -= 0.07 * in.PassingUsage * A;
  }
  if (in.ReceivingUsage == 1) { C -= 0.07 * A; I += 0.01 * A; }
  else if (in.ReceivingUsage == 2) { C -= 0.15 * A; I += 0.02 * A; }
  else if (in.ReceivingUsage == 3) { C -= 0.21 * A; I += 0.03 * A; }
  C += in.FieldCondition / 15 * A;
  C += in.HomeEdge / 3 * 0.025 * A;
}

void WeighFadeAndBlitz(const PassWeightInputs& in, PassWeights& w, Random& rng) {
  const OffenseCall& call = in.Call;
  const Route& route = in.Route;
  const coach::CodeSet targetPos = in.TargetPosition;
  const bool man = in.Man;
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  if (route == Route::Fade) {
    C *= 0.8;
    if (targetPos == coach::Codes({"RB"})) C -= 0.2 * A;
    if (in.PassSpread == Spread::Out) C -= 0.2 * A;
    else if (in.PassSpread == Spread::In) C += 0.2 * A;
    C += man ? 0.05 * A : -0.1 * A;
  }
  if (in.BlitzerCount <= 0) return;

  // A blitz hurries the throw but leaves the zone it came from empty: a screen beats it,
  // a deep ball beats a blitzing safety, a quick out beats a blitzing corner.
  const double u = in.BlitzUnits;
  if (call == OffenseCall::Screen) C += 0.06 * u * A;
  else C -= 0.02 * u * A;
  I += 0.01 * u * A;
  const bool deep = call == OffenseCall::Long || call == OffenseCall::Bomb;
  const bool underneath = call == OffenseCall::Medium || call == OffenseCall::Short;
  if (man) {
    if (in.CoverBlitzes) { C += 0.35 * A; I *= 0.1; }
    if (in.SafetyBlitz && deep) { C += 0.25 * A; I *= 0.25; }
  } else {
    if (in.SafetyBlitz && deep) { C += 0.25 * A; I *= 0.25; }
    if (in.CornerBlitz && underneath && IsAnyOf(route, Route::Hitch, Route::Out, Route::Straight, Route::Seam,
                                                       Route::Isolate)) {
      double wC = 0.15, v = 0.3;
      if (targetPos != coach::Codes({"WR"})) { wC = 0.15; v = 0.25; }
      else if (in.CoverBlitzes) { wC = 0.25; v = 0.1; }
      C += wC * A;
      I *= v;
    }
    // Linebackers who blitz leave the middle open; a plain linebacker comes from either
    // side.
    int inside = in.InsideBlitzers, outside = in.OutsideBlitzers;
    for (int k = 1; k <= in.EitherSideBlitzers; ++k) (rng.RandomNumber(2) == 1 ? inside : outside) += 1;
    if (inside + outside > 0 && IsAnyOf(call, OffenseCall::Short, OffenseCall::Screen, OffenseCall::Medium)) {
      if (IsAnyOf(route, Route::Slant, Route::In, Route::Screen)) {
        C += 0.15 * inside * A;
        I -= 0.01 * inside * A;
      } else if ((route == Route::Hitch || route == Route::Straight) && targetPos != coach::Codes({"WR"})) {
        C += 0.15 * u * A;
        I -= 0.01 * inside * A;
      }
    }
  }
  if (in.SafetyBlitz && deep) { C += 0.25 * A; I *= 0.2; }
  if (in.CornerBlitz && underneath && route == Route::Out) { C += 0.15 * A; I *= 0.25; }
  if (!in.SafetyBlitz && !in.CornerBlitz && underneath && (route == Route::In || route == Route::Slant)) {
    C += 0.15 * A;
    I *= 0.25;
  }
}

void WeighExtraCoverage(const PassWeightInputs& in, PassWeights& w) {
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  const int platoon = in.Platoon;
  // A doubled target is hard to hit, the less so the better he is; doubling someone else
  // leaves the target in single coverage.
  const double n = in.TargetReceptions;
  const double B = in.BaselineReceptions;
  if (in.TargetDoubled) {
    const double f = std::clamp(0.5 + n / (B + 1) * 0.2 - 0.2, 0.3, 0.7);
    C *= f;
    I /= f;
  } else if (in.FirstDouble > 0 || in.SecondDouble > 0) {
    C *= ByPlatoon(platoon, 1.21, 1.08, 1.06, 1.04, 1.32);
    C *= 1 + std::clamp(n / (B + 1) * 0.05, 0.0, 0.15);
    I *= 0.5;
    if (in.SecondDoubleChosen) { I *= 0.5; C *= 1.2; }
    if (in.DeepSafetyBlitzes) C *= 1.5;
    if (in.Route == Route::Isolate) {
      I *= 0.5;
      C *= 1.3;
      if (in.SecondDoubleChosen) { I *= 0.5; C *= 1.3; }
    }
  }
  if (in.AnyTripled) {
    if (in.TargetTripled) {
      C *= 0.3;
      if (in.OffenseYear < 1970) C *= 1.1;
      if (in.OffenseYear < 1950) C *= 1.1;
      I *= 2.5;
    } else {
      C *= ByPlatoon(platoon, 1.31, 1.15, 1.11, 1.08, 1.42);
      I *= 0.25;
    }
  }
}

void WeighDefensiveCall(const PassWeightInputs& in, PassWeights& w) {
  const OffenseCall& call = in.Call;
  const DefensivePlay defCall = in.DefenseCall;
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  C *= ByPlatoon(in.Platoon, 1, 0.95, 0.93, 0.89, 1.21);
  if (in.Keyed) {  // eyes on one man leave the others open
    C *= 1.11;
    I *= 0.8;
    if (in.TargetKeyed && call == OffenseCall::Screen) { C *= 0.65; I *= 1.25; }
  }
  {  // the coverage depth against the depth of the call
    const CoverDepth d = in.CoverageDepth;
    double tf = 1;
    const int column = call == OffenseCall::Screen ? 0 : call == OffenseCall::Short ? 1 : call == OffenseCall::Long ? 2
                       : IsAnyOf(call, OffenseCall::Bomb, OffenseCall::HailMary, OffenseCall::FleaFlicker) ? 3 : -1;
    static constexpr double kTight[] = {0.4, 0.6, 1.3, 1.8};
    static constexpr double kShort[] = {0.6, 0.8, 1.3, 1.6};
    static constexpr double kDeep[] = {1.6, 1.3, 0.8, 0.6};
    static constexpr double kVeryDeep[] = {1.8, 1.3, 0.6, 0.4};
    if (column >= 0) {
      if (d == CoverDepth::Tight) tf = kTight[column];
      else if (d == CoverDepth::Short) tf = kShort[column];
      else if (d == CoverDepth::Deep) tf = kDeep[column];
      else if (d == CoverDepth::VeryDeep) tf = kVeryDeep[column];
    }
    C *= tf;
    I /= tf;
  }
  if (defCall == DefensivePlay::Pass || defCall == DefensivePlay::Prevent) { C *= 0.88; I *= 1.15; }
  else if (defCall == DefensivePlay::Run) { C *= 1.39; I *= 0.5; }
  else if (defCall == DefensivePlay::RunStuff) { C *= 1.45; I *= 0.25; }
  else if (defCall == DefensivePlay::GoalLine) {
    if (call == OffenseCall::Long) C *= 1.5;
    else if (IsAnyOf(call, OffenseCall::Bomb, OffenseCall::HailMary, OffenseCall::FleaFlicker)) C *= 1.75;
    else if (call != OffenseCall::Short && call != OffenseCall::Screen) C *= 1.35;
  }
}

void BoundFinalWeights(const PassWeightInputs& in, PassWeights& w) {
  const OffenseCall& call = in.Call;
  auto& [A, C, I, K, R, S, W, X, c0, i0, K0] = w;
  K = std::clamp(K, 0.1 * K0, std::max(0.1 * K0, 4 * K0));
  R = std::max(R, 0.0);
  C = std::max(C, 3.0);
  const double minI = call == OffenseCall::Screen ? 5 : call == OffenseCall::Short ? 15 : call == OffenseCall::Long ? 25 : call == OffenseCall::Bomb ? 35 : 15;
  const double g = call == OffenseCall::Screen ? 0.1 : call == OffenseCall::Short ? 0.2 : call == OffenseCall::Long ? 0.4 : call == OffenseCall::Bomb ? 0.5 : 0.3;
  I = std::max(I, minI);
  I = std::max(I, i0 * A * g);
  C = std::min(C, 0.95 * A);
  C = std::max(C, 0.0);
}

PassWeights BuildPassWeights(const PassWeightInputs& in, const PasserLine& line, Random& rng) {
  PassWeights w = StartFromPasserLine(in, line);
  WeighPersonnel(in, w);
  ScaleAndBound(in, w);
  SplitOffDumpOffsAndScrambles(in, w);
  SettleSackWeight(in, w);
  RebuildCompletionsAndInterceptions(in, w);
  WeighTargetAndFormation(in, w);
  WeighSpyFakesAndPressure(in, w);
  WeighRouteAgainstCoverage(in, w);
  WeighErasAndSurroundings(in, w);
  WeighFadeAndBlitz(in, w, rng);
  WeighExtraCoverage(in, w);
  WeighDefensiveCall(in, w);
  BoundFinalWeights(in, w);
  return w;
}

// The stages are worked in one piece, so the weights stay in registers from stage to stage
// rather than going through memory at every call (the stages stay callable one by one).
[[gnu::flatten]] PassWeights BuildPassWeights(Game& state, const RulesState& rules, Random& rng, double attempts,
                                              double completions, double interceptions, double runs, double sacks,
                                              OffenseCall call, OffenseVenue venue) {
  const PassWeightInputs in = ReadPassWeightInputs(state, rules, call, venue);
  const PassWeights w = BuildPassWeights(in, {attempts, completions, interceptions, runs, sacks}, rng);
  if (state.lastPlay.BaselineReceptions <= 0) state.lastPlay.BaselineReceptions = 40;
  return w;
}

// Worked in one piece with the draw of the try and the shares of the bars it is made from.
[[gnu::flatten]] Pass DrawPassOutcome(Game& state, Random& rng, PassWeights& weights, OffenseCall& call) {
  const Situation& sit = state.situation;
  LastPlay& play = state.lastPlay;
  PlayOdds& odds = state.odds;
  const int off = sit.OffenseSlot;
  const int def = sit.DefenseSlot;
  const int target = state.calls.BallCarrier;
  const int passer = state.calls.Passer;
  const StatLineRecord& passerReal = RealLine(state, off, passer);
  const StatLineRecord& targetReal = RealLine(state, off, target);
  double& A = weights.A;
  double& C = weights.C;
  double& I = weights.I;
  double& K = weights.K;
  double& R = weights.R;
  double& S = weights.S;
  double& W = weights.W;
  double& X = weights.X;

  if (!state.switches.NoDisplayMode) {  // the odds record the play analysis shows
    const int n = OddsPlay(state);
    const double V = std::max(A + S + R + K, 1.0);
    double E = 0;
    const TeamType kind = state.teamSlots.SlotTeams[off].TeamKind;
    if (call != OffenseCall::Secondary && (kind == TeamType::Pro || kind == TeamType::College) &&
        play.BaselineReceptions > 0) {
      const double seasonGames = state.teamSlots.SeasonGames[off];
      const double pace = targetReal.Receptions * (seasonGames + 0.1) / (targetReal.Games + 0.1);
      E = 0.08 * (pace / play.BaselineReceptions - 1) * C;
    }
    double complete = (C + E) / V * 100;
    const double intercepted = I / V * 100;
    const double sacked = std::max(K / V * 100, 0.2);
    const double run = R / V * 100;
    const double dumpoff = S / V * 100;
    double incomplete = 100 - complete - intercepted - sacked - run - dumpoff;
    if (incomplete < 1) {
      incomplete = 1;
      complete -= 1;
    }
    const double sum = complete + intercepted + sacked + run + dumpoff + incomplete;
    if (sum > 100) complete -= sum - 100;
    if (sum < 0) complete = 0;
    ByPlay(odds.CompletionChanceByPlay, n) = complete;
    ByPlay(odds.IncompletionChanceByPlay, n) = incomplete;
    ByPlay(odds.InterceptionChanceByPlay, n) = intercepted;
    ByPlay(odds.SackChanceByPlay, n) = sacked;
    ByPlay(odds.QbRunChanceByPlay, n) = run;
    ByPlay(odds.DumpoffChanceByPlay, n) = dumpoff;

    // The mean gain of a completion, worked out by the completion-yards formula on the
    // side; only its mean is kept.
    play.PassOutcome = Pass::Complete;
    const double m = passerReal.PassCompletions > 0
                         ? static_cast<double>(passerReal.PassYards) / passerReal.PassCompletions
                         : 7.0;
    play.CalcResult = m;
    const double longGain = std::min<double>(targetReal.ReceivingLong, passerReal.PassLong);
    play.SavedPlayCall = state.calls.PlayCall;
    ComputePassGain(state, rng, m, longGain);
    state.calls.PlayCall = play.SavedPlayCall;
    play.FumbleResult = Fumble::None;
    play.TouchdownFlag = false;
    play.PlayYards = 0;
    play.PassOutcome = Pass::None;
    ByPlay(odds.PassAverageGainByPlay, n) = play.PassMeanGain;
  }

  const double c = A != 0 ? C / A : 0;  // the completion rate before the game's own corrections

  {  // a winning team's passing is cut back, a losing team's helped
    const TeamRecord& team = state.teamSlots.SlotTeams[off];
    const int decided = team.Wins + team.Losses;
    const bool played = DrawAtMost(rng, 4, decided - 3);
    if (played && DrawAtMost(rng, 30, SeasonLine(state, off, passer).PassAttempts - 31)) {  // and busy
      const double q = static_cast<double>(team.Wins) / decided;
      if (q > 0.5 + 0.5 * rng.Uniform()) {
        C -= 0.02 * A;
        I += 0.005 * A;
      } else if (q < 0.5 * rng.Uniform()) {
        C += 0.02 * A;
        I -= 0.005 * A;
      }
    }
  }

  {  // the passer's game so far
    const StatLineRecord& game = GameLine(state, off, passer);
    const int attempts = game.PassAttempts;
    const double a = attempts;
    const double h = game.PassCompletions;
    if (h / a > 0.7 && c < 0.95 && DrawAtMost(rng, 7, attempts - 8)) C -= 0.05 * A;
    if (h / a < 0.25 && c > 0.1 && DrawAtMost(rng, 7, attempts - 8)) C += 0.05 * A;
  }

  C *= state.flow.LeagueCompletionFactor;  // the league's passing level
  I *= state.flow.LeagueInterceptionFactor;
  K *= state.flow.LeagueSackFactor;

  {  // a passer picked off as often as the quarter's number is spared one more half the time
    const bool pickedOff = GameLine(state, off, passer).InterceptionsThrown >= sit.Quarter;
    if (pickedOff && rng.RandomNumber(2) == 1) I = 0;
    I = std::max(I, 1.0);
    K = std::max(K, 0.01 * W);
    R = std::max(R, 0.0);
  }

  // The draw. The outcome's weights are tried in cycles: each cycle tries one of the six
  // outcomes, each as likely, which passes when its weight reaches a bar T = 1.2 r, r drawn
  // from 1 to the total weight; the first to pass is the outcome, and after
  // kMaxDrawCycles cycles without one the pass falls incomplete. A try of the interception
  // or of the incompletion clears the play's yards, passed or not. The outcome is drawn at
  // once from the chances those cycles give it.
  // The incompletion's weight is what the others leave of W. A hail mary has no run, but
  // the first cycle still left its weight out of the incompletion's.
  X = W - K - R - C - I - S;
  if (call == OffenseCall::Secondary) {
    X = W - C - I;
    S = 0;
    R = 0;
  }
  const double firstX = std::max(X, 0.0);
  if (call == OffenseCall::HailMary) {
    R = 0;
    X = W - K - R - C - I - S;
  }
  X = std::max(X, 0.0);
  const long n = Yards16(Int(W + 0.5));
  const bool noDumpOff = IsAnyOf(call, OffenseCall::OddPass, OffenseCall::Secondary, OffenseCall::HailMary,
                                       OffenseCall::RbPass, OffenseCall::WrPass);
  const bool noScramble = IsAnyOf(call, OffenseCall::Secondary, OffenseCall::TrickPass, OffenseCall::RbPass,
                                        OffenseCall::WrPass, OffenseCall::HailMary);
  const bool twoPoint = sit.TryState == Try::TwoPoint;  // a two-point pass is never run back
  const std::array<PassTry, 6> later{{
      {Pass::Complete, ShareOfBarsReached(C, n), false},
      {Pass::DumpOff, noDumpOff ? 0 : ShareOfBarsReached(S, n), false},
      {twoPoint ? Pass::Incomplete : Pass::Intercepted, twoPoint ? 1 : ShareOfBarsReached(I, n), true},
      {Pass::Sack, call == OffenseCall::Secondary ? 0 : ShareOfBarsReached(K, n), false},
      {Pass::Scramble, noScramble ? 0 : ShareOfBarsReached(R, n), false},
      {Pass::Incomplete, ShareOfBarsReached(X, n), true},
  }};
  // The first cycle differs only in the incompletion's weight, and mostly not even there.
  PassTryDraw drawn;
  if (firstX == X) {
    drawn = DrawPassTry(rng, later, later, play.PlayYards != 0);
  } else {
    std::array<PassTry, 6> first = later;
    first[5].passes = ShareOfBarsReached(firstX, n);
    drawn = DrawPassTry(rng, first, later, play.PlayYards != 0);
  }
  Pass outcome = drawn.tried == 0 ? Pass::Incomplete : later[drawn.tried - 1].outcome;
  if (drawn.yardsCleared) play.PlayYards = 0;

  if (outcome == Pass::DumpOff) call = OffenseCall::Secondary;  // the dump-off is thrown to the outlet receiver
  // The ball is dead in the air or changes hands.
  if (outcome == Pass::Incomplete || outcome == Pass::Intercepted) {
    play.ClockStops = true;
    play.SafetyFlag = false;
  }
  // A deflected pass is caught or falls, whatever was drawn.
  if (call == OffenseCall::TippedToLineman || call == OffenseCall::TippedToPasser)
    outcome = rng.RandomNumber(2) == 1 ? Pass::Complete : Pass::Incomplete;

  {  // air yards by the call as it now stands
    const Route& route = state.calls.PassRoute;
    const int ytg = sit.YardsToGoal;
    int air = 0;
    if (call == OffenseCall::Screen) {
      air = static_cast<int>(2 - rng.RandomNumber(3));
    } else if (call == OffenseCall::Short) {
      if (route == Route::Flat) {
        air = static_cast<int>(-rng.RandomNumber(3) - 3);
        if (ytg > 95) air = 1;
      } else if (route == Route::Out) {
        air = static_cast<int>(rng.RandomNumber(3) + 1);
      } else {
        air = static_cast<int>(rng.RandomNumber(3) + 7);
        if (route == Route::Shovel) air = static_cast<int>(-rng.RandomNumber(3) - 2);
      }
    } else if (call == OffenseCall::Long || call == OffenseCall::FleaFlicker) {
      air = static_cast<int>(rng.RandomNumber(4) + 19);
    } else if (call == OffenseCall::Bomb) {
      air = static_cast<int>(rng.RandomNumber(7) + 35);
    } else if (call == OffenseCall::HailMary) {
      air = static_cast<int>(rng.RandomNumber(7) + 43);
    } else if (call == OffenseCall::Secondary) {
      air = OffenseCode(state, off, target) == coach::Codes({"WR"}) ? static_cast<int>(rng.RandomNumber(3) + 8)
                                                                : static_cast<int>(rng.RandomNumber(3) + 5);
    } else {
      air = static_cast<int>(rng.RandomNumber(5) + 9);
    }
    if (air > ytg + 5) air = static_cast<int>(ytg + rng.RandomNumber(3) + 3);
    play.AirYards = air;
  }

  if (outcome == Pass::Incomplete) play.PlayYards = 0;

  if (state.teamSlots.SlotGamesPlayed[off] > rng.RandomNumber(5) + 3) {  // a defender ahead of his pace
    const int cover = target >= 1 && target <= kMaxPlayers ? state.calls.CoverageAssignments[target] : 0;
    const StatLineRecord& real = RealLine(state, def, cover);
    const StatLineRecord& season = SeasonLine(state, def, cover);
    const double realRate = real.Games > 0 ? static_cast<double>(real.Interceptions) / real.Games : 0;
    const double seasonRate = season.Games > 0 ? static_cast<double>(season.Interceptions) / season.Games : 0;
    const double ratio = realRate == 0 ? 1 : seasonRate / realRate;
    const int chance = ratio > 1.25 ? 9 : ratio > 1.15 ? 6 : ratio > 1.05 ? 3 : 0;
    if (chance > 0 && rng.RandomNumber(10) < chance && outcome == Pass::Intercepted) outcome = Pass::Incomplete;
  }
  return outcome;
}

Pass ResolvePassPlay(Game& state, const RulesState& rules, Random& rng, double attempts, double completions, double interceptions, double runs,
                     double sacks, OffenseCall& call, OffenseVenue venue) {
  PassWeights weights = BuildPassWeights(state, rules, rng, attempts, completions, interceptions, runs, sacks, call, venue);
  return DrawPassOutcome(state, rng, weights, call);
}

}  // namespace tolvane
