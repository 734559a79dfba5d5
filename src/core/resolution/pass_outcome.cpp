#include "core/resolution/pass_outcome.hpp"

#include <algorithm>

#include "core/data/numbers.hpp"
#include "core/resolution/completion_yards.hpp"
#include "core/resolution/play_common.hpp"

namespace tolvane {

using namespace resolution;

namespace {

bool IsDeepCall(const std::string& call) { return IsOneOf(call, {"LONG", "BOMB", "HAILMARY", "FLEAFLKR"}); }

// A factor moved "from A": what the dump-off weight gains, the attempt weight gives up.
void DumpOffFromA(PassWeights& w, double f) {
  w.A -= w.S * (f - 1);
  w.S *= f;
}

// Factor of the defensive platoon: basic 1-2, nickel 3, dime 4, quarter 5, run 6-7.
}  // namespace

PassWeights BuildPassWeights(ProgramState& state, double attempts, double completions, double interceptions,
                             double runs, double sacks, const std::string& call) {
  const Situation& sit = state.situation;
  const Calls& calls = state.calls;
  LastPlay& play = state.lastPlay;
  const SlotState& t = state.teamSlots;
  const int off = sit.OffenseSlot;
  const int def = sit.DefenseSlot;
  const int platoon = sit.DefenseLineupNumber;
  const int ytg = sit.YardsToGoal;
  const int target = calls.BallCarrier;
  const int passer = calls.Passer;
  const int qb = OffensePlayerAt(state, 6);
  const int cover = target >= 1 && target <= kMaxPlayers ? calls.CoverageAssignments[target] : 0;
  const double coverRating = PlayerOf(state, def, cover).PassDefense;
  const bool coverBlitzes = cover >= 1 && cover <= kMaxPlayers && calls.BlitzingPlayers[cover] == 1;
  const bool man = calls.CoverageType == "MAN";
  const int offYear = TeamBaseYear(state, off);
  const int defYear = TeamBaseYear(state, def);
  const std::string targetPos = OffensePositionOf(state, off, target);
  const StatLineRecord& targetReal = RealLine(state, off, target);
  const StatLineRecord& passerReal = RealLine(state, off, passer);
  const bool targetDoubled = target > 0 && (calls.DoubledReceivers[1] == target || calls.DoubledReceivers[2] == target);
  const bool secondary = call == "SECONDARY";
  const double passRating = t.DefensePassRatings(platoon, def);
  const double baseline = play.BaselineReceptions;
  const std::string& route = calls.PassRoute;
  const std::string& defCall = calls.DefenseCall;

  PassWeights w;
  double& A = w.A;
  double& C = w.C;
  double& I = w.I;
  double& K = w.K;
  double& R = w.R;
  double& S = w.S;
  double& W = w.W;
  A = attempts;
  C = completions;
  I = interceptions;
  K = sacks;
  R = runs;
  S = 0;

  // Stage 1: base numbers.
  I *= 0.97;  // 1
  K *= 0.91;
  C += 0.048 * A;
  if (ytg > 94) {  // 2
    K *= 0.5;
    C -= 0.04 * A;
  } else if (ytg > 89) {
    K *= 0.7;
    C -= 0.02 * A;
  }
  if (offYear == 1965) {  // 3
    K *= 0.7;
    R *= 0.65;
    C *= 1.02;
    I *= 1.1;
  }
  MarkBlitzingBacks(state);  // 4
  const bool safetyBlitz = play.SafetyBlitzing;
  const bool cornerBlitz = play.CornerBlitzing;

  double M = 1;  // 5: coverage factor by field zone
  if (!man) {
    if (ytg > 20) M = 1 + 0.008 * (passRating - 30);
    else if (ytg >= 10) M = 1 - 0.005 * (passRating - 30);
    else M = 1 - 0.012 * (passRating - 30);
  } else if (cover > 0) {
    if (ytg > 20) M = 1 + 0.011 * (coverRating - 4.5);
    else if (ytg >= 10) M = 1 - 0.015 * (coverRating - 4.5);
    else M = 1 - 0.025 * (coverRating - 4.5);
  } else {
    M = ytg > 20 ? 0.99 : ytg >= 10 ? 1.07 : 1.14;
  }
  C *= M;

  if (defCall == "GOALLINE") state.calls.CoverageDepth = "TIGHT";  // 6
  if (defCall == "PREVENT") state.calls.CoverageDepth = "VERYDEEP";

  if (OffensePositionOf(state, off, qb) == "QB" && RealLine(state, off, qb).PassAttempts < 30) {  // 7
    A = 100;
    K = 15;
    if (offYear <= 1938) { C = 30; I = 12; }
    else if (offYear <= 1958) { C = 38; I = 10; }
    else if (offYear <= 1978) { C = 42; I = 10; }
    else { C = 45; I = 8; }
  }

  if (ytg <= 19) C -= 0.005 * (19 - ytg) * A;  // 8
  else if (ytg > 20) C += 0.012 * A;

  play.PassDepthLevel = call == "SCREEN" ? 2 : call == "SHORT" ? 3 : call == "LONG" ? 7 : call == "BOMB" ? 8 : 5;  // 9
  play.BlitzUnits = CountBlitzUnits(calls.BlitzerCount, 0.08);  // 10
  const double units = play.BlitzUnits;

  double P = 0;  // 11: rush factor
  if (calls.BlitzerCount > 0) {
    int strength = 0;
    for (int place = 3; place <= kLineupPlaces; ++place) {
      const int d = DefensePlayerAt(state, place);
      if (d > 0 && calls.BlitzingPlayers[d] == 1) strength += PlayerOf(state, def, d).PassRush + 1;
    }
    state.flow.BlitzStrength = strength;
    P = 0.02;
    if (calls.ShotgunOption) P *= 0.9;
    if (calls.RolloutOption) P *= 0.9;
    if (calls.MaxProtectOption) P *= 0.7;
    if (call == "SCREEN") P *= 0.5;
    const bool draftGame = t.SlotTeams[1].TeamKind == "D" && t.SlotTeams[2].TeamKind == "D";
    if (!state.switches.GameInProgress || draftGame) {
      const int p = t.OffensePassRatings(sit.OffenseLineupNumber, off);
      if (p >= 45) P *= 0.85;
      else if (p >= 41) P *= 0.9;
      else if (p >= 37) P *= 0.95;
      else if (p >= 28) P *= 1;
      else if (p >= 24) P *= 1.05;
      else if (p >= 20) P *= 1.1;
      else P *= 1.15;
    }
  }

  if (offYear > 1970) {  // 12: personnel
    const int receivers = state.flow.WideReceiverCount + state.flow.TightEndCount;
    if (receivers <= 1) { C *= 0.7; I *= 1.4; }
    else if (receivers == 2) { C *= 0.85; I *= 1.2; }
    if (state.flow.RunningBackCount > 3) { C *= 0.7; I *= 1.4; }
    else if (state.flow.RunningBackCount == 3) { C *= 0.85; I *= 1.2; }
  }

  if (A == 0) A = 1;  // 13: scaling and first bounds
  A *= 10;
  C *= 10;
  I *= 10;
  C = std::min(C, 0.8 * A);
  if (C < 0.15 * A && passer == qb) C = 0.15 * A;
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
  if (passerReal.RushAttempts == 0) R = 0;
  if (defCall == "GOALLINE") K *= 1.3;
  if (A < 500) {
    A *= 10;
    C *= 10;
    I *= 10;
    R *= 10;
    K *= 10;
  }

  if (passer != qb && passerReal.PassAttempts == 0) {  // 14
    C = 0.15 * A;
    I = 0.15 * A;
  }
  R *= 0.7;  // 15

  const double y = targetReal.Receptions == 0 ? 5.0  // 16
                                              : static_cast<double>(targetReal.ReceivingYards) / (targetReal.Receptions + 1);
  if ((call == "MEDIUM" && y < 7) || ((call == "LONG" || call == "BOMB") && y < 10)) C -= 0.05 * (10 - y) * A;  // 17
  if (ytg < 5 && !targetDoubled &&  // 18: a lineman reporting as eligible near the goal
      !IsOneOf(targetPos, {"QB", "WR", "TE", "RB", "ALL", "QB-RB", "RB-WR", "TE-WR", "HB"}))
    C += 0.21 * A;
  K *= ytg < 95 ? 1.01 : 0.35;  // 19
  w.c0 = C / A;  // 20
  w.i0 = std::max(I / A, 0.005);

  // Stage 2: dump-offs, scrambles and sacks.
  if (!secondary) {  // 21
    if (call == "SCREEN") {
      R -= 0.03 * A; K -= 0.03 * A; A *= 1.06;
    } else if (call == "SHORT") {
      R -= 0.01 * A; K -= 0.01 * A; S = 0.04 * A; A *= 0.98;
    } else if (call == "LONG" || call == "FLEAFLKR") {
      R += 0.02 * A; K += 0.02 * A; S = 0.25 * A; A *= 0.71;
    } else if (call == "BOMB") {
      R += 0.03 * A; K += 0.03 * A; S = 0.3 * A; A *= 0.64;
    } else if (call == "HAILMARY") {
      K += 0.03 * A; S = 0; A *= 0.97;
    } else {
      S = 0.15 * A; A *= 0.85;
    }
    if (calls.NoDumpOffOption) {  // 22
      K *= 1.35;
      S = 0;
    }
  }
  W = A + K + R + S;  // 23
  R = std::min(R, 0.2 * A);  // 24
  if (!secondary) {  // 25
    DumpOffFromA(w, man ? 1 + (coverRating - 5.5) * 0.09 : 1 + (coverRating - 5.5) * 0.03);
    const double n = targetReal.Receptions;
    if (n + baseline > 0) DumpOffFromA(w, 2 * baseline / (n + baseline));
  }
  if (calls.NoScrambleOption) {  // 26
    A += R;
    R = 0;
  }
  if (!secondary) {
    double f = 1;  // 27: spread against route
    const bool inside = route == "SLANT" || route == "CROSS";
    const bool outside = IsOneOf(route, {"OUT", "FLY", "FLAT"});
    if (calls.PassSpread == "OUT") f = inside ? 0.8 : outside ? 1.1 : 1;
    else if (calls.PassSpread == "IN") f = inside ? 1.1 : outside ? 0.8 : 1;
    DumpOffFromA(w, f);

    f = 1;  // 28: depth
    const std::string& d = state.calls.CoverageDepth;
    if (call == "SCREEN" || call == "SHORT") {
      f = d == "TIGHT" ? 1.2 : d == "SHORT" ? 1.05 : d == "DEEP" ? 0.9 : d == "VERYDEEP" ? 0.6 : 1;
    } else if (call == "LONG" || call == "BOMB") {
      f = d == "TIGHT" ? 0.6 : d == "SHORT" ? 0.9 : d == "DEEP" ? 1.05 : d == "VERYDEEP" ? 1.2 : 1;
    }
    DumpOffFromA(w, f);

    if (calls.DoubledReceivers[1] + calls.DoubledReceivers[2] > 0) {  // 29
      if (targetDoubled) {
        A -= 0.2 * K + 0.75 * S;
        K = 1.2 * K + 0.01 * W;
        S = 1.75 * S - 0.01 * W;
      } else {
        A += 0.1 * K + 0.25 * S;
        K = 0.9 * K - 0.005 * W;
        S = ByPlatoon(platoon, 0.3, 0.4, 0.5, 0.6, 0.1) * S + 0.005 * W;
      }
    }

    if (calls.BlitzerCount > 0) {  // 30
      const double f30 = call == "SCREEN" ? 0.01 : 0.09;
      A -= S * units * f30;
      S *= 1 + f30 * units;
      if (cornerBlitz) { A -= 0.05 * W; K += 0.05 * W; }
      if (safetyBlitz) { A -= 0.05 * W; K += 0.05 * W; }
      if (coverBlitzes) { A += 0.03 * W; K -= 0.03 * W; }
      const double q = state.flow.BlitzStrength * (units / calls.BlitzerCount) * P * W;
      A -= q;
      K += q;
    }

    if (calls.MaxProtectOption) {  // 31
      A += 0.75 * S;
      S *= 0.75;
      A += 0.25 * K;
      K *= 0.75;
    }
  }
  if (call == "WRPASS" || call == "RBPASS") {  // 32
    A += K + R;
    K = 0;
    R = 0;
  }
  K = std::max(K, 1.0);  // 33
  if (sit.SpecialFormation == 2) {  // 34: empty backfield
    const double n = state.flow.RunningBackCount;
    A -= 0.5 * n * K;
    K = (K + 1) * (1 + 0.5 * n);
  }
  for (int k = 1; k <= 2; ++k) {  // 35: backs split wide
    if (calls.RbWideFlags[k] != 1) continue;
    A -= 0.5 * K;
    K = (K + 1) * 1.5;
  }
  if (calls.ShotgunOption) { A += 0.8 * K; K *= 0.8; }  // 36
  if (calls.RolloutOption) { A += 0.9 * K; K *= 0.9; }
  const double sackRate = static_cast<double>(passerReal.TimesSacked) / (passerReal.PassAttempts + 1);  // 37
  if (sackRate < 0.02) { A += 0.2 * K; K *= 0.8; }
  else if (sackRate < 0.03) { A += 0.1 * K; K *= 0.9; }
  for (int place = 4; place <= kLineupPlaces; ++place) {  // 38: rushers who stay in coverage
    const int d = DefensePlayerAt(state, place);
    if (d < 1) continue;
    const std::string position = DefensePositionOf(state, def, d);
    const int rush = PlayerOf(state, def, d).PassRush;
    if (IsOneOf(position, {"DT", "DE", "DL"}) || calls.BlitzingPlayers[d] == 1 || rush < 1) continue;
    const double l = rush == 1 ? 0.25 : rush == 2 ? 0.35 : rush == 3 ? 0.45 : 0.55;
    const double h = rush == 1 ? 0.75 : rush == 2 ? 0.65 : rush == 3 ? 0.55 : 0.45;
    A += l * K;
    K *= h;
  }

  // Stage 3: completion and interception weights.
  double fC = 1, fI = 1;  // 39
  if (call == "SCREEN") { fC = 1.4; fI = 0.1; }
  else if (call == "SHORT") { fC = 1.1; fI = 0.4; }
  else if (call == "LONG") { fC = 0.55; fI = 2.1; }
  else if (call == "FLEAFLKR") { fC = 0.35; fI = 2.3; }
  else if (call == "BOMB") { fC = 0.36; fI = 2.9; }
  else if (call == "HAILMARY") { fC = 0.15; fI = 4; }
  else if (secondary) fC = targetPos == "RB" ? 1.1 : targetPos == "WR" ? 0.9 : 0.95;
  C = w.c0 * A * fC;
  I = w.i0 * A * fI;
  C *= call == "SCREEN" ? 1.08 : call == "SHORT" ? 1.07 : call == "MEDIUM" ? 0.86  // 40
       : (call == "LONG" || call == "BOMB") ? 0.81 : secondary ? 1.12 : 1;
  if (calls.PlayFakeOption) {  // 41
    if (defCall == "RUN") C += 0.17 * A;
    else if (defCall == "RUN-STUFF") C += 0.25 * A;
    else if (defCall == "PASS" || defCall == "PREVENT") {
      C -= 0.12 * A;
      A *= 0.985;
      K += 0.015 * A;
    } else {
      C -= 0.04 * A;
      A *= 0.99;
      K += 0.01 * A;
      if (calls.KeyedPlayer > 0) C += 0.17 * A;
    }
  }
  if (call == "FLEAFLKR") {  // 42
    if (defCall == "RUN" || defCall == "RUN-STUFF") C += 0.15 * A;
    else if (defCall == "PASS" || defCall == "PREVENT") C -= 0.15 * A;
    else C -= 0.05 * A;
  }
  if (calls.NoScrambleOption) { C *= 0.98; I *= 1.2; }  // 43
  if (calls.MaxProtectOption) {  // 44
    C -= 0.1 * A;
    if (calls.BlitzerCount > 0) C += 0.02 * calls.BlitzerCount * A;
  }
  W = A + K + R;  // 45: from here on the dump-off weight is outside W
  w.K0 = K;
  if (route == "LADDER") { I *= 1.15; C *= 0.9; }  // 46
  if (play.AudibleCalled && !state.switches.NoDisplayMode) C -= 0.11 * A;  // 47
  if (call == "FAKEPASS-HOLDER" && PlayerOf(state, off, passer).HoldSpecialist != 1) {  // 48
    C -= 0.25 * A;
    I += 0.1 * A;
  }
  if (IsOneOf(call, {"WRPASS", "DOUBLEPASS", "RBPASS"})) {  // 49
    C *= 0.8;
    I = std::max(I, 0.15 * A);
  }
  if (!IsOneOf(targetPos, {"RB", "WR", "TE", "TE-WR", "RB-WR", "QB-WR", "QB-RB", "HB"})) {  // 50
    C -= 0.3 * W;
    I *= 1.1;
  }
  if (!IsOneOf(targetPos, {"WR", "RB-WR", "TE-WR"})) {  // 51: alignment
    if (targetPos == "TE") {
      if (IsDeepCall(call)) C -= 0.05 * A;
    } else {
      bool inSlot = sit.SpecialFormation == 2;
      for (int k = 1; k <= 2; ++k)
        if (calls.RbWideFlags[k] == 1 && calls.RbWidePlayers[k] == target) inSlot = true;
      if (IsDeepCall(call)) C *= inSlot ? 0.9 : 0.7;
      else if (call == "MEDIUM") C *= inSlot ? 0.99 : 0.9;
    }
  }
  if (passerReal.PassAttempts == 0 && OffensePositionOf(state, off, passer) != "QB") {  // 52
    C = 0.25 * W;
    I = 0.15 * W;
  }
  if (targetReal.Receptions == 0) { C *= 0.5; I *= 1.5; }  // 53
  if (sit.SpecialFormation == 3 || sit.SpecialFormation == 4) { C *= 1.03; I *= 1.25; }  // 54
  if (sit.SpecialFormation == 1 && targetPos == "RB") C -= 0.05 * A;
  if (sit.SpecialFormation == 5) {  // 55: single wing
    const bool oddBack = target == OffensePlayerAt(state, 1) && !IsOneOf(targetPos, {"RB", "RB-WR", "QB-RB"});
    const bool oddPasser = target == qb && !IsOneOf(targetPos, {"QB", "QB-WR", "QB-RB"});
    if (target > 0 && (oddBack || oddPasser)) C -= 0.05 * W;
  }
  const int spy = calls.QBSpies[def];  // 56
  if (spy > 0) {
    C *= 1.05;
    if (spy == cover) {
      C *= 1.25;
      if (man) C *= 1.25;
    }
  }
  if (passer != qb) {  // 57
    const std::string& d = state.calls.CoverageDepth;
    if (IsOneOf(d, {"NORMAL", "DEEP", "VERYDEEP"})) C *= 0.8;
    else if (d == "TIGHT" || d == "SHORT") C *= 1.2;
    if (calls.DefenseStyle == "AGGRESSIVE") C *= 1.2;
    else if (calls.DefenseStyle == "CONSERVATIVE") C *= 0.5;
    else if (calls.DefenseStyle == "NORMAL") C *= 0.8;
    if (calls.BlitzerCount > 1) C *= 1.1;
  }
  if (route == "SHOVEL") I = 0;  // 58
  if (call == "FAKEPASS") {  // 59
    C = std::min(C, 0.5 * A);
    I = std::max(I, 0.2 * A);
    if (calls.WatchFakeCall) C = std::min(C, 0.05 * A);
  } else if (call == "FAKEPASS-HOLDER") {
    C = std::min(C, 0.5 * A);
    I = std::max(I, 0.2 * A);
    if (calls.FieldGoalDefenseCall == "WATCHFAKES") C = std::min(0.5 * C, 0.05 * A);
  }
  if (GameLine(state, off, passer).PassAttempts >= 10) {  // 60: pressure
    const double p = PlayerOf(state, off, passer).Pressure;
    if ((sit.Down == 3 || sit.Down == 4) && sit.Quarter >= 4) C += (p - 3) * 0.02 * A;
    else if ((sit.Down == 1 || sit.Down == 2) && sit.Quarter <= 3) C += (3 - p) * 0.005 * A;
  }
  if (call == "SCREEN" && targetPos != "RB") C -= 0.1 * A;  // 61
  if (route == "ISOLATE") C += man ? 0.05 * A : -0.15 * A;  // 62: route against coverage
  else if (route == "SEAM") C += man ? -0.15 * A : 0.05 * A;
  else if (IsOneOf(route, {"HITCH", "STRAIGHT", "POST"})) C *= man ? 0.98 : 1.02;
  else if (IsOneOf(route, {"SLANT", "CROSS", "FLY"})) C *= man ? 1.03 : 0.99;
  if (!man) {  // 63: zone depth, not scaled by A
    const double shortZone = t.ShortZoneRatings(platoon, def);
    const double mediumZone = t.MediumZoneRatings(platoon, def);
    if (call == "SCREEN") C -= shortZone * 0.02;
    else if (call == "SHORT") C -= shortZone * 0.01;
    else if (call == "MEDIUM") C -= mediumZone * 0.01;
    else if (call == "LONG") C -= shortZone * 0.01;
    else if (call == "BOMB") C -= shortZone * 0.02;
  }
  {  // 64: spread against route
    const bool inside = route == "SLANT" || route == "CROSS";
    const bool outside = IsOneOf(route, {"OUT", "FLY", "FLAT"});
    const bool helps = (calls.PassSpread == "OUT" && inside) || (calls.PassSpread == "IN" && outside);
    const bool hurts = (calls.PassSpread == "OUT" && outside) || (calls.PassSpread == "IN" && inside);
    if (helps) { C += 0.1 * A; I *= 0.6; }
    if (hurts) { C -= 0.1 * A; I *= 1.2; }
  }
  if (calls.DefenseStyle == "AGGRESSIVE") { C -= 0.04 * A; I *= 1.2; }  // 65
  else if (calls.DefenseStyle == "CONSERVATIVE") { C += 0.04 * A; I *= 0.7; }
  state.situation.WindSign = state.switches.GameInProgress ? WindSignFor(state, off) : sit.AnalysisWindSign;  // 66
  C += (state.situation.WindSign == "+" ? 1 : -1) * state.weather.WindSpeed / 100.0 * A;
  const int qbYear = PlayerSeason(RealLine(state, off, qb));  // 67
  if (qbYear < 1944) { C += 0.11 * A; I -= 0.03 * A; }
  else if (qbYear < 1954) { C += 0.07 * A; I -= 0.02 * A; }
  else if (qbYear >= 1957 && qbYear <= 1965) { C -= 0.05 * A; I -= 0.01 * A; }
  if (defYear <= 1943) { C -= 0.11 * A; I += 0.03 * A; }  // 68
  else if (defYear <= 1953) { C -= 0.07 * A; I += 0.02 * A; }
  else if (defYear >= 1957 && defYear <= 1965) { C += 0.05 * A; I += 0.01 * A; }
  if (state.rules.LeagueType == "COLLEGE")  // 69
    C += 0.03 * (t.SlotTeams[off].ScheduleStrength - t.SlotTeams[def].ScheduleStrength) * A;
  if (state.switches.HurryUpRequested) I = 1.1 * I + 0.005 * A;  // 70
  const int passingUsage = passer >= 1 && passer <= kMaxPlayers ? t.PassingUsagePenalties(off, passer) : 0;  // 71
  if (passingUsage > 0) {
    C -= 0.07 * passingUsage * A;
    I += 0.01 * passingUsage * A;
    if (A < 100) C -= 0.07 * passingUsage * A;
    if (A < 50) C -= 0.07 * passingUsage * A;
    if (A < 10) C -= 0.07 * passingUsage * A;
  }
  const int receivingUsage = target >= 1 && target <= kMaxPlayers ? t.ReceivingUsagePenalties(off, target) : 0;  // 72
  if (receivingUsage == 1) { C -= 0.07 * A; I += 0.01 * A; }
  else if (receivingUsage == 2) { C -= 0.15 * A; I += 0.02 * A; }
  else if (receivingUsage == 3) { C -= 0.21 * A; I += 0.03 * A; }
  C += state.weather.FieldConditionFactor / 15 * A;  // 73
  C += HomeFieldEdge(state) / 3 * 0.025 * A;  // 74
  if (route == "FADE") {  // 75
    C *= 0.8;
    if (targetPos == "RB") C -= 0.2 * A;
    if (calls.PassSpread == "OUT") C -= 0.2 * A;
    else if (calls.PassSpread == "IN") C += 0.2 * A;
    C += man ? 0.05 * A : -0.1 * A;
  }
  if (calls.BlitzerCount > 0) {  // 76: blitz
    const double u = units;
    if (call == "SCREEN") C += 0.06 * u * A;
    else C -= 0.02 * u * A;
    I += 0.01 * u * A;
    const bool deep = call == "LONG" || call == "BOMB";
    const bool underneath = call == "MEDIUM" || call == "SHORT";
    if (man) {
      if (coverBlitzes) { C += 0.35 * A; I *= 0.1; }
      if (safetyBlitz && deep) { C += 0.25 * A; I *= 0.25; }
    } else {
      if (safetyBlitz && deep) { C += 0.25 * A; I *= 0.25; }
      if (cornerBlitz && underneath && IsOneOf(route, {"HITCH", "OUT", "STRAIGHT", "SEAM", "ISOLATE"})) {
        double wC = 0.15, v = 0.3;
        if (targetPos != "WR") { wC = 0.15; v = 0.25; }
        else if (coverBlitzes) { wC = 0.25; v = 0.1; }
        C += wC * A;
        I *= v;
      }
      int inside = 0, outside = 0;
      for (int k = 1; k <= 8; ++k) {
        const int candidate = state.flow.BlitzCandidates[k];
        if (candidate < 1) continue;
        const std::string position = DefensePositionOf(state, def, candidate);
        if (position == "ILB") ++inside;
        else if (position == "OLB" || position == "DE-LB") ++outside;
        else if (position == "LB") (state.RandomNumber(2) == 1 ? inside : outside) += 1;
      }
      if (inside + outside > 0 && IsOneOf(call, {"SHORT", "SCREEN", "MEDIUM"})) {
        if (IsOneOf(route, {"SLANT", "IN", "SCREEN"})) {
          C += 0.15 * inside * A;
          I -= 0.01 * inside * A;
        } else if ((route == "HITCH" || route == "STRAIGHT") && targetPos != "WR") {
          C += 0.15 * u * A;
          I -= 0.01 * inside * A;
        }
      }
    }
    if (safetyBlitz && deep) { C += 0.25 * A; I *= 0.2; }
    if (cornerBlitz && underneath && route == "OUT") { C += 0.15 * A; I *= 0.25; }
    if (!safetyBlitz && !cornerBlitz && underneath && (route == "IN" || route == "SLANT")) { C += 0.15 * A; I *= 0.25; }
  }
  play.SecondDoubleChosen = calls.DoubledReceivers[1] > 0 && calls.DoubledReceivers[2] > 0;  // 77
  {
    const double n = targetReal.Receptions;
    const double B = baseline;
    if (targetDoubled) {
      const double f = std::clamp(0.5 + n / (B + 1) * 0.2 - 0.2, 0.3, 0.7);
      C *= f;
      I /= f;
    } else if (calls.DoubledReceivers[1] > 0 || calls.DoubledReceivers[2] > 0) {
      C *= ByPlatoon(platoon, 1.21, 1.08, 1.06, 1.04, 1.32);
      C *= 1 + std::clamp(n / (B + 1) * 0.05, 0.0, 0.15);
      I *= 0.5;
      if (play.SecondDoubleChosen) { I *= 0.5; C *= 1.2; }
      const int deepSafety = DefensePlayerAt(state, 11);
      if (deepSafety > 0 && calls.BlitzingPlayers[deepSafety] == 1) C *= 1.5;
      if (route == "ISOLATE") {
        I *= 0.5;
        C *= 1.3;
        if (play.SecondDoubleChosen) { I *= 0.5; C *= 1.3; }
      }
    }
  }
  if (calls.TripleCoveredReceiver > 0) {  // 78
    if (calls.TripleCoveredReceiver == target) {
      C *= 0.3;
      if (offYear < 1970) C *= 1.1;
      if (offYear < 1950) C *= 1.1;
      I *= 2.5;
    } else {
      C *= ByPlatoon(platoon, 1.31, 1.15, 1.11, 1.08, 1.42);
      I *= 0.25;
    }
  }
  C *= ByPlatoon(platoon, 1, 0.95, 0.93, 0.89, 1.21);  // 79
  if (calls.KeyedPlayer > 0) {  // 80
    C *= 1.11;
    I *= 0.8;
    if (calls.KeyedPlayer == target && call == "SCREEN") { C *= 0.65; I *= 1.25; }
  }
  {  // 81: coverage depth against call
    const std::string& d = state.calls.CoverageDepth;
    double tf = 1;
    const int column = call == "SCREEN" ? 0 : call == "SHORT" ? 1 : call == "LONG" ? 2
                       : IsOneOf(call, {"BOMB", "HAILMARY", "FLEAFLKR"}) ? 3 : -1;
    static constexpr double kTight[] = {0.4, 0.6, 1.3, 1.8};
    static constexpr double kShort[] = {0.6, 0.8, 1.3, 1.6};
    static constexpr double kDeep[] = {1.6, 1.3, 0.8, 0.6};
    static constexpr double kVeryDeep[] = {1.8, 1.3, 0.6, 0.4};
    if (column >= 0) {
      if (d == "TIGHT") tf = kTight[column];
      else if (d == "SHORT") tf = kShort[column];
      else if (d == "DEEP") tf = kDeep[column];
      else if (d == "VERYDEEP") tf = kVeryDeep[column];
    }
    C *= tf;
    I /= tf;
  }
  if (defCall == "PASS" || defCall == "PREVENT") { C *= 0.88; I *= 1.15; }  // 82
  else if (defCall == "RUN") { C *= 1.39; I *= 0.5; }
  else if (defCall == "RUN-STUFF") { C *= 1.45; I *= 0.25; }
  else if (defCall == "GOALLINE") {
    if (call == "LONG") C *= 1.5;
    else if (IsOneOf(call, {"BOMB", "HAILMARY", "FLEAFLKR"})) C *= 1.75;
    else if (call != "SHORT" && call != "SCREEN") C *= 1.35;
  }
  K = std::clamp(K, 0.1 * w.K0, std::max(0.1 * w.K0, 4 * w.K0));  // 83: final bounds
  R = std::max(R, 0.0);
  C = std::max(C, 3.0);
  const double minI = call == "SCREEN" ? 5 : call == "SHORT" ? 15 : call == "LONG" ? 25 : call == "BOMB" ? 35 : 15;
  const double g = call == "SCREEN" ? 0.1 : call == "SHORT" ? 0.2 : call == "LONG" ? 0.4 : call == "BOMB" ? 0.5 : 0.3;
  I = std::max(I, minI);
  I = std::max(I, w.i0 * A * g);
  C = std::min(C, 0.95 * A);
  C = std::max(C, 0.0);
  if (play.BaselineReceptions <= 0) play.BaselineReceptions = 40;  // 84
  return w;
}

std::string DrawPassOutcome(ProgramState& state, PassWeights& weights, std::string& call) {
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

  if (!state.switches.NoDisplayMode) {  // 1: odds record
    const int n = OddsPlay(state);
    const double V = std::max(A + S + R + K, 1.0);
    double E = 0;
    const std::string& kind = state.teamSlots.SlotTeams[off].TeamKind;
    if (call != "SECONDARY" && (kind == "P" || kind == "C") && play.BaselineReceptions > 0) {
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
    play.PassOutcome = "C";
    const double m = passerReal.PassCompletions > 0
                         ? static_cast<double>(passerReal.PassYards) / passerReal.PassCompletions
                         : 7.0;
    play.CalcResult = m;
    const double longGain = std::min<double>(targetReal.ReceivingLong, passerReal.PassLong);
    play.SavedPlayCall = state.calls.PlayCall;
    ComputePassGain(state, m, longGain);
    state.calls.PlayCall = play.SavedPlayCall;
    play.FumbleResult = "N";
    play.TouchdownFlag = false;
    play.PlayYards = 0;
    play.PassOutcome.clear();
    ByPlay(odds.PassAverageGainByPlay, n) = play.PassMeanGain;
  }

  const double c = A != 0 ? C / A : 0;  // 2

  {  // 3: a winning team's passing is cut back, a losing team's helped
    const TeamRecord& team = state.teamSlots.SlotTeams[off];
    const int decided = team.Wins + team.Losses;
    const bool played = decided >= state.RandomNumber(4) + 3;
    const bool busy = state.RandomNumber(30) + 30 < SeasonLine(state, off, passer).PassAttempts;
    if (played && busy) {
      const double q = static_cast<double>(team.Wins) / decided;
      if (q > 0.5 + 0.5 * state.rng.Uniform()) {
        C -= 0.02 * A;
        I += 0.005 * A;
      } else if (q < 0.5 * state.rng.Uniform()) {
        C += 0.02 * A;
        I -= 0.005 * A;
      }
    }
  }

  {  // 4: the passer's game so far
    const StatLineRecord& game = GameLine(state, off, passer);
    const double a = game.PassAttempts;
    const double h = game.PassCompletions;
    if (state.RandomNumber(7) + 7 < a && h / a > 0.7 && c < 0.95) C -= 0.05 * A;
    if (state.RandomNumber(7) + 7 < a && h / a < 0.25 && c > 0.1) C += 0.05 * A;
  }

  C *= state.flow.LeagueCompletionFactor;  // 5
  I *= state.flow.LeagueInterceptionFactor;
  K *= state.flow.LeagueSackFactor;

  {  // 6
    const bool pickedOff = GameLine(state, off, passer).InterceptionsThrown >= sit.Quarter;
    if (state.RandomNumber(2) == 1 && pickedOff) I = 0;
    I = std::max(I, 1.0);
    K = std::max(K, 0.01 * W);
    R = std::max(R, 0.0);
  }

  // 7: the draw. Each outcome is accepted with a chance in proportion to its weight.
  std::string outcome = "NONE";
  for (int cycle = 0; outcome == "NONE"; ++cycle) {
    if (cycle == kMaxDrawCycles) {  // no weight ever passed its test: the pass falls incomplete
      outcome = "X";
      play.PlayYards = 0;
      break;
    }
    X = W - K - R - C - I - S;
    if (call == "SECONDARY") {
      X = W - C - I;
      S = 0;
      R = 0;
    }
    if (call == "HAILMARY") R = 0;
    X = std::max(X, 0.0);
    const long n = Yards16(Int(W + 0.5));
    const double T = state.RandomNumber(n) * 1.2;
    const long k = state.RandomNumber(6);
    switch (k) {
      case 1:
        if (C >= T) outcome = "C";
        break;
      case 2:
        if (S >= T) outcome = "S";
        if (IsOneOf(call, {"ODDPASS", "SECONDARY", "HAILMARY", "RBPASS", "WRPASS", "TEPASS"})) outcome = "NONE";
        break;
      case 3:
        if (I >= T) outcome = "I";
        if (sit.TryState == "TRYTWO") outcome = "X";  // a two-point pass is never run back
        play.PlayYards = 0;
        break;
      case 4:
        if (K >= T) outcome = "K";
        if (call == "SECONDARY") outcome = "NONE";
        break;
      case 5:
        if (R >= T) outcome = "R";
        if (IsOneOf(call, {"SECONDARY", "TRICKPASS", "RBPASS", "WRPASS", "HAILMARY"})) outcome = "NONE";
        break;
      default:
        if (X >= T) outcome = "X";
        play.PlayYards = 0;
        break;
    }
  }

  if (outcome == "S") call = "SECONDARY";  // 8
  if (outcome == "X" || outcome == "I") {  // 9
    play.ClockStops = true;
    play.SafetyFlag = false;
  }
  if (call == "DEFLECTL" || call == "DEFLECTQB") outcome = state.RandomNumber(2) == 1 ? "C" : "X";  // 10

  {  // 11: air yards by the call as it now stands
    const std::string& route = state.calls.PassRoute;
    const int ytg = sit.YardsToGoal;
    int air = 0;
    if (call == "SCREEN") {
      air = static_cast<int>(2 - state.RandomNumber(3));
    } else if (call == "SHORT") {
      if (route == "FLAT") {
        air = static_cast<int>(-state.RandomNumber(3) - 3);
        if (ytg > 95) air = 1;
      } else if (route == "OUT") {
        air = static_cast<int>(state.RandomNumber(3) + 1);
      } else {
        air = static_cast<int>(state.RandomNumber(3) + 7);
        if (route == "SHOVEL") air = static_cast<int>(-state.RandomNumber(3) - 2);
      }
    } else if (call == "LONG" || call == "FLEAFLKR") {
      air = static_cast<int>(state.RandomNumber(4) + 19);
    } else if (call == "BOMB") {
      air = static_cast<int>(state.RandomNumber(7) + 35);
    } else if (call == "HAILMARY") {
      air = static_cast<int>(state.RandomNumber(7) + 43);
    } else if (call == "SECONDARY") {
      air = OffensePositionOf(state, off, target) == "WR" ? static_cast<int>(state.RandomNumber(3) + 8)
                                                           : static_cast<int>(state.RandomNumber(3) + 5);
    } else {
      air = static_cast<int>(state.RandomNumber(5) + 9);
    }
    if (air > ytg + 5) air = static_cast<int>(ytg + state.RandomNumber(3) + 3);
    play.AirYards = air;
  }

  if (outcome == "X") play.PlayYards = 0;  // 12

  if (state.teamSlots.SlotGamesPlayed[off] > state.RandomNumber(5) + 3) {  // 13: a defender ahead of his pace
    const int cover = target >= 1 && target <= kMaxPlayers ? state.calls.CoverageAssignments[target] : 0;
    const StatLineRecord& real = RealLine(state, def, cover);
    const StatLineRecord& season = SeasonLine(state, def, cover);
    const double realRate = real.Games > 0 ? static_cast<double>(real.Interceptions) / real.Games : 0;
    const double seasonRate = season.Games > 0 ? static_cast<double>(season.Interceptions) / season.Games : 0;
    const double ratio = realRate == 0 ? 1 : seasonRate / realRate;
    const int chance = ratio > 1.25 ? 9 : ratio > 1.15 ? 6 : ratio > 1.05 ? 3 : 0;
    if (chance > 0 && state.RandomNumber(10) < chance && outcome == "I") outcome = "X";
  }
  return outcome;  // 14
}

std::string ResolvePassPlay(ProgramState& state, double attempts, double completions, double interceptions,
                            double runs, double sacks, std::string& call) {
  PassWeights weights = BuildPassWeights(state, attempts, completions, interceptions, runs, sacks, call);
  return DrawPassOutcome(state, weights, call);
}

}  // namespace tolvane
