#include "core/resolution/run_formula.hpp"

#include <algorithm>
#include <cmath>

#include "core/data/numbers.hpp"
#include "core/resolution/play_common.hpp"

namespace tolvane {

using namespace resolution;

namespace {

bool IsReverseCall(const std::string& call) { return IsOneOf(call, {"REVERSE", "ENDAROUND", "DOUBLEREV"}); }

// The back in the I formation who is not the tailback: the other player at places 1-2.
bool IsOtherBack(const ProgramState& state, int carrier) {
  return carrier > 0 && carrier != state.flow.Tailback &&
         (carrier == OffensePlayerAt(state, 1) || carrier == OffensePlayerAt(state, 2));
}

}  // namespace

RunExpectation ComputeRunExpectation(ProgramState& state, double average, double longest) {
  Situation& sit = state.situation;
  Calls& calls = state.calls;
  LastPlay& play = state.lastPlay;
  const SlotState& t = state.teamSlots;
  const int off = sit.OffenseSlot;
  const int def = sit.DefenseSlot;
  const int platoon = sit.DefenseLineupNumber;
  const int offLineup = sit.OffenseLineupNumber;
  const int ytg = sit.YardsToGoal;
  const std::string call = calls.PlayCall;
  const std::string& defCall = calls.DefenseCall;
  const std::string& style = calls.DefenseStyle;
  const bool man = calls.CoverageType == "MAN";
  const int carrier = calls.BallCarrier;
  const int qb = OffensePlayerAt(state, 6);
  const PlayerRecord& runner = PlayerOf(state, off, carrier);
  const StatLineRecord& real = RealLine(state, off, carrier);
  const std::string position = OffensePositionOf(state, off, carrier);
  const int offYear = TeamBaseYear(state, off);
  const int defYear = TeamBaseYear(state, def);
  const bool draftOffense = t.SlotTeams[off].TeamKind == "D";
  const double d = t.DefenseTotalRatings(platoon, def);
  const double offenseRun = t.OffenseRunRatings(offLineup, off);
  const int usage = carrier >= 1 && carrier <= kMaxPlayers ? t.RushingUsagePenalties(off, carrier) : 0;
  const double U = usage;
  const bool keyedCarrier = carrier > 0 && calls.KeyedPlayer == carrier;
  const int wideFlags = calls.RbWideFlags[1] + calls.RbWideFlags[2];
  const bool twoBacksUnled =
      state.flow.RunningBackCount - wideFlags > 1 && state.flow.LeadBlocker == 0 && offYear > 1980;
  int wideOnCarrier = 0;
  for (int k = 1; k <= 2; ++k)
    if (calls.RbWideFlags[k] == 1 && calls.RbWidePlayers[k] == carrier && carrier > 0) ++wideOnCarrier;

  RunExpectation run;
  double& M = run.M;
  double& K = run.K;
  double& L = run.L;
  double& F = run.F;
  double& B = run.B;
  double& P = run.P;
  B = longest;

  // Stage 1: base expectation.
  MarkBlitzingBacks(state);  // 1
  M = average + 0.49;  // 2: early-era bonus
  switch (offYear) {
    case 1920: M += 1.1; break;
    case 1921:
    case 1922: M += 1; break;
    case 1923: M += 2.2; break;
    case 1924: M += 1.5; break;
    case 1925: M += 1.6; break;
    case 1926:
    case 1927: M += 0.8; break;
    case 1928: M += 1.35; break;
    default: break;
  }
  {  // 3
    const int r = real.RushLong;
    if (r > 70) M -= 0.3;
    else if (r > 50) M -= 0.2;
    else if (r > 30) M -= 0.1;
    else if (r < 20) M += 0.1;
  }
  if (calls.RunSafeOption) M *= 0.7;  // 4
  if (defCall == "GOALLINE") calls.CoverageDepth = "TIGHT";  // 5
  if (defCall == "PREVENT") calls.CoverageDepth = "VERYDEEP";
  const std::string& depth = calls.CoverageDepth;
  if (d > 66) {  // 6
    if (ytg > 20) M += 0.002 * (d - 66);
    else if (ytg >= 10) M -= 0.01 * (d - 66);
    else M -= 0.025 * (d - 66);
  }
  play.BlitzUnits = CountBlitzUnits(calls.BlitzerCount, 0.08);  // 7
  const double b = play.BlitzUnits;
  if (ytg > 19) M += 0.011;  // 8
  else M -= (19 - ytg) * 0.031;
  if (sit.Quarter >= 4) {  // 9: late drives
    if (sit.DriveSeconds >= 481) M += 0.75;
    else if (sit.DriveSeconds >= 421) M += 0.5;
    else if (sit.DriveSeconds >= 361) M += 0.25;
  }
  for (int place = 1; place <= 6; ++place) {  // 10: linemen in the backfield
    const int p = OffensePlayerAt(state, place);
    if (p > 0 && !IsOneOf(OffensePositionOf(state, off, p),
                          {"RB", "HB", "WR", "TE", "TE-WR", "RB-WR", "QB", "QB-RB", "QB-WR"}))
      M -= 0.5;
  }
  if (sit.SpecialFormation != 1 && position == "QB" && carrier != qb) M *= 0.5;  // 11
  if (calls.HeadOutOfBoundsOption) {  // 12
    if (call == "PITCH" || IsReverseCall(call)) M -= 0.8;
    else if (call == "SWEEP") M -= 0.6;
    else if (call == "STRETCH") M -= 0.5;
    else if (call == "OFFTACKLE") M -= 0.4;
    else M -= 0.2;
  }
  if (IsOneOf(position, {"WR", "TE", "TE-WR"})) {  // 13
    M += 2.5;
  } else if (position == "QB") {
    M -= 0.8;
    if (real.RushAttempts < 31) M *= 1.5;
    else if (real.RushAttempts < 51) M *= 1.2;
    if (call == "SCRAMBLE") M += man ? 0.5 : -0.5;
  }
  if (state.rules.LeagueType == "COLLEGE" && offYear == defYear && offYear > 1999) {  // 14: sacks count as runs
    const double carries = real.RushAttempts - real.TimesSacked;
    M = carries > 0 ? (real.RushYards + 7.0 * real.TimesSacked) / carries : 0;
  }
  {  // 15: backfield blockers
    const int n = std::min(state.flow.RunningBackCount, 2) + state.flow.TightEndCount - calls.RbWideFlags[1] - calls.RbWideFlags[2];
    if (n <= 0) M -= 2;
    else if (n == 1) M -= 1.5;
    else if (n == 2) M -= 1;
    else if (n >= 4) M += 0.1;
    if (state.flow.TightEndCount == 0) M -= 0.2;
    if (twoBacksUnled) M -= 1;
  }
  if (sit.SpecialFormation == 2 && state.flow.RunningBackCount > 0) {  // 16
    M -= 0.5 * state.flow.RunningBackCount;
    if (position == "RB") M -= 1.5;
  }
  M -= 1.5 * wideOnCarrier;  // 17
  M -= 0.1 * runner.RunBlock;  // 18

  // Stage 2: matchup and situation.
  const double q = t.DefenseRunRatings(platoon, def);  // 19
  if (!draftOffense) {
    M += 0.13 * (28 - q);
  } else {
    const double o = offenseRun - (offYear > 1997 ? 2 : 0);
    M += 0.14 * (o - 34 + 28 - q);
  }
  if (play.AudibleCalled && !state.switches.NoDisplayMode) M -= 1.25;  // 20
  {  // 21: carries in this game
    const int c = GameLine(state, off, carrier).RushAttempts;
    if (c > 60) M *= 0.5;
    else if (c > 50) M *= 0.6;
    else if (c > 40) M *= 0.7;
  }
  if (usage > 0) {  // 22: rushing over-use
    const double M1 = M;
    M *= usage == 1 ? 0.8 : usage == 2 ? 0.65 : 0.5;
    const int n = real.RushAttempts;
    if (n <= 9) M = std::min(M * 0.2, 2.0);
    else if (n <= 39) M = std::min(M * 0.5, 2.5);
    else if (n <= 69) M = std::min(M * 0.8, 3.0);
    if (position != "RB" && position != "QB") {
      if (M > 1) {
        M = -1;
        B = 3;
      }
    } else if (M < 2.5 && M1 > 2.5) {
      M = 2.5;
    }
    B *= state.rng.Uniform();
    if (usage > 1) B *= 0.5;
  }
  M += calls.RunSide == calls.StrongSide ? 0.1 : -0.2;  // 23
  if (sit.SpecialFormation == 1 && state.flow.RunningBackCount == 2) {  // 24
    if (carrier == state.flow.Tailback && carrier > 0) M += keyedCarrier ? -0.55 : 0.2;
    else if (IsOtherBack(state, carrier)) M -= keyedCarrier ? 2 : 1;
  }
  if (state.rules.LeagueType == "COLLEGE")  // 25
    M += 0.4 * (t.SlotTeams[off].ScheduleStrength - t.SlotTeams[def].ScheduleStrength);
  if (call == "FAKERUN" && calls.WatchFakeCall) M = -5;  // 26: fakes
  if (call == "FAKERUN-HOLDER" || call == "FAKERUN-KICKER") {
    if (runner.HoldSpecialist != 1) M = 0;
    if (calls.FieldGoalDefenseCall == "WATCHFAKES") M = std::min(M - 5, 0.0);
  }
  if (PlayerSeason(real) < 1947) M += 0.325;  // 27: eras and field
  if (defYear <= 1946) M -= 0.325;
  M += 1.5 * state.weather.FieldConditionFactor;
  M += HomeFieldEdge(state) / 3 * 0.25;  // 28
  {  // 29: blocking at the point of attack
    const double middle = t.RunBlockMiddleRatings(offLineup, off) - t.RunStopMiddleRatings(platoon, def);
    double side = 0;
    bool sided = true;
    if (calls.RunSide == "L") side = t.RunBlockLeftRatings(offLineup, off) - t.RunStopLeftRatings(platoon, def);
    else if (calls.RunSide == "R") side = t.RunBlockRightRatings(offLineup, off) - t.RunStopRightRatings(platoon, def);
    else sided = false;
    double fMiddle = 0, fSide = 0;
    if (IsOneOf(call, {"DIVE", "DRAW", "DELAYDRAW", "DIRECTSNAP"})) fMiddle = 0.05;
    else if (call == "TRAP") { fMiddle = 0.04; fSide = 0.02; }
    else if (call == "OFFTACKLE") { fMiddle = 0.03; fSide = 0.04; }
    else if (call == "SWEEP") fSide = 0.05;
    else if (call == "PITCH") fSide = 0.07;
    else if (call == "STRETCH") fSide = 0.045;
    M += fMiddle * middle;
    if (sided) M += fSide * side;
  }
  if (style == "AGGRESSIVE") {  // 30
    if (IsReverseCall(call)) M += 6.5;
    else if (IsOneOf(call, {"DRAW", "DELAYDRAW", "BOOTLEG", "DIRECTSNAP"})) M += 3.5;
    else if (call == "TRAP") M += 4;
    else M += 1.5;
  } else if (style == "CONSERVATIVE") {
    if (IsReverseCall(call) || IsOneOf(call, {"DRAW", "DELAYDRAW", "DIRECTSNAP"})) M -= 1.5;
    else if (call == "TRAP") M -= 1;
    else M += 0.5;
  }
  if (calls.RunCounterOption) {  // 31
    if (style == "AGGRESSIVE") M += 2.5;
    else if (style == "CONSERVATIVE") M -= 1.5;
  }
  if (position == "WR" && M > 5 && (defCall == "PASS" || defCall == "PREVENT")) M -= 0.5;  // 32

  // Stage 3: long-run and stop chances.
  double X = 3.5 * runner.Breakaway - 1 - 2 * U;  // 33
  if (style == "AGGRESSIVE") X *= 1.75;
  else if (style == "CONSERVATIVE") X *= 0.25;
  if (calls.RunSafeOption) X *= 0.1;
  X *= man ? 1.2 : 0.9;
  double Y = X * std::pow(66 / (d + 1), 1.3);
  if (draftOffense) Y *= offenseRun / 38;
  Y = std::max(Y, 1.0);
  switch (runner.ShortYardage) {  // 34
    case 5: L = 4; break;
    case 4: L = 8; break;
    case 3: L = 12; break;
    case 2: L = 16; break;
    case 1: L = 20; break;
    default: L = 24; break;
  }
  L += 3 * U;
  if (twoBacksUnled) L = 1.2 * (L + 2);
  if (calls.RunSafeOption) L = 1.2 * (L + 2);
  if (sit.SpecialFormation == 2) L = 1.25 * L * 0.5 * state.flow.RunningBackCount;
  for (int k = 0; k < wideOnCarrier; ++k) L = 1.25 * (L + 3);
  L *= std::pow((d + 1) / 66, 1.2);
  if (draftOffense) L *= 38 / (offenseRun + 1);
  if (style == "AGGRESSIVE") L *= 1.2;
  else if (style == "CONSERVATIVE") L *= 0.8;
  L = std::max(L, 1.0);
  if (calls.QBSpies[def] > 0) {  // 35
    if (carrier == qb && calls.KeyedPlayer != qb) {
      L *= 1.25;
      Y *= 0.5;
      M *= 0.6;
    } else if (carrier != qb) {
      L *= 0.8;
      Y *= 1.25;
      M *= 1.1;
    }
  }
  if (depth == "TIGHT") {  // 36
    L *= 1.2;
    Y *= 1.2;
    if (IsReverseCall(call) || call == "BOOTLEG") M += 1;
  } else if (depth == "SHORT") {
    L *= 1.1;
    Y *= 1.1;
  } else if (depth == "DEEP") {
    L *= 0.8;
    Y *= 0.8;
  } else if (depth == "VERYDEEP") {
    L *= 0.7;
    Y *= 0.7;
    if (IsReverseCall(call) || call == "BOOTLEG") M -= 1;
  }
  switch (platoon) {  // 37
    case 3: Y *= 0.75; L *= 0.8; break;
    case 4: Y *= 0.5; L *= 0.7; break;
    case 5: Y *= 0.5; L *= 0.6; break;
    case 6: Y *= 1.5; L *= 1.1; break;
    case 7: Y *= 1.5; L *= 1.2; break;
    default: break;
  }
  L = std::max(L, 1.0);

  // Stage 4: the call and the defence.
  if (call == "DIRECTSNAP") M += 0.5;  // 38
  else if (call == "SWEEP" || call == "PITCH") M += 0.4;
  else if (IsOneOf(call, {"STRETCH", "TRAP", "DIVE", "OFFTACKLE", "DRAW"})) M -= 0.25;
  K = Y;  // 39
  if (call == "DRAW") { F = -1; K = 1.1 * Y; L *= 1.1; }
  else if (call == "DELAYDRAW" && position != "RB") { F = -8; K = 1.56 * Y; L *= 1.3 * 3; }
  else if (call == "DELAYDRAW") { F = -4.5; K = 1.2 * Y; L *= 1.3; }
  else if (call == "STRETCH") { F = -1.6; L *= 1.05; }
  else if (call == "SWEEP") { F = -2; L *= 1.1; }
  else if (call == "PITCH" || call == "QBPITCH") { F = -3; K = 1.2 * Y; L *= 1.2; }
  else if (call == "ENDAROUND") { F = -5; K = 1.25 * Y; L = 1 + 1.7 * L; }
  else if (call == "BOOTLEG") { F = -3; L *= 1.35; }
  else if (call == "DIVE") { F = 1; K = 0.8 * Y; L *= 0.7; }
  else if (call == "OFFTACKLE") { F = -0.5; K = 0.85 * Y; }
  else if (call == "OVERTOP") { F = 1; K = 0; L *= 0.25; }
  else if (call == "TRAP") { F = -0.5; }
  else if (call == "REVERSE") { F = -4; K = 1.2 * Y; L *= 1.9; }
  else if (call == "DOUBLEREV") { F = -6; K = 1.3 * Y; L *= 2.5; }
  else { F = -1; }
  if (b > 0) {  // 40: blitz
    if (defCall == "RUN" || defCall == "RUN-STUFF") M -= 0.1 * b;
    else if (defCall == "PASS" || defCall == "PREVENT") M += 0.5 * b;
    else M += 0.3 * b;
    L += 0.75 * b;
    F -= 0.25 * b;
    for (int place = 4; place <= kLineupPlaces; ++place) {
      const int p = DefensePlayerAt(state, place);
      if (p > 0 && calls.BlitzingPlayers[p] == 1 && IsOneOf(DefensePositionOf(state, def, p), {"DB", "S", "CB"}))
        K *= 1.5;
    }
    if (IsOneOf(call, {"DRAW", "DELAYDRAW", "DIRECTSNAP"})) M += 1.95 * b;
    else if (call == "PITCH") {
      if (play.CornerBlitzing) M += 2;
      if (play.SafetyBlitzing) M += 2.5;
    } else if (call == "SWEEP") {
      if (play.CornerBlitzing) M += 1.5;
      if (play.SafetyBlitzing) M += 2;
    }
  }
  if (play.SafetyBlitzing) { L *= 1.2; K *= 1.5; }  // 41
  if (play.CornerBlitzing) { L *= 1.2; K *= 1.5; }
  for (int k = 1; k <= 2; ++k) {  // 42: double coverage leaves fewer men in the box
    if (calls.DoubledReceivers[k] <= 0) continue;
    M += platoon <= 2 ? 0.9 : platoon == 3 ? 0.6 : platoon == 4 ? 0.4 : platoon == 5 ? 0.2 : 1.1;
    L *= 0.85;
  }
  if (platoon == 3) M += 0.15;  // 43
  else if (platoon == 4) M += 0.25;
  else if (platoon == 5) M += 0.35;
  else if (platoon == 6 || platoon == 7) M -= 0.4;
  if (defCall != "BASIC" && PlayerSeason(real) < 1970) M += 0.009 * (PlayerSeason(real) - 1920);  // 44
  if (defCall == "BASIC") {  // 45: the defensive call
    if (IsOneOf(call, {"DRAW", "DELAYDRAW", "DIRECTSNAP"})) M -= 0.2;
    else if (IsReverseCall(call)) M -= 0.4;
    else M += 0.2;
  } else if (defCall == "PASS") {
    M += 1.64; K *= 0.75; F += 0.5; L *= 0.2;
  } else if (defCall == "PREVENT") {
    M += 1.75; K *= 0.5; F += 1.5; L *= 0.5;
  } else if (defCall == "RUN") {
    M -= 1.51; K *= 1.3; F -= 0.5; L *= 1.75;
  } else if (defCall == "RUN-STUFF") {
    M -= 1.75; K *= 1.75; F -= 1; L *= 2.25;
  } else if (defCall == "GOALLINE") {
    M -= 1.05; K *= 3.5; F -= 1; L = 2.5 * (L + 8);
  }
  const double M0 = M;  // 46
  {  // 47: line shading
    const std::string& shade = calls.LineShading;
    const std::string& side = calls.RunSide;
    const bool left = side == "L", right = side == "R";
    double add = 0;
    if (IsOneOf(call, {"DIVE", "DRAW", "DELAYDRAW", "DIRECTSNAP"})) {
      if (shade == "OUTSIDE") add = 1.6;
      else if (shade == "INSIDE") add = -0.8;
      else if (shade == "LEFT" || shade == "RIGHT") add = 1;
    } else if (call == "TRAP") {
      if (shade == "OUTSIDE") add = 1.3;
      else if (shade == "INSIDE") add = -0.7;
      else if (shade == "LEFT") add = left ? 1.5 : right ? -0.8 : 0;
      else if (shade == "RIGHT") add = left ? -0.8 : right ? 1.5 : 0;
      if ((shade == "LEFT" || shade == "RIGHT") && calls.RunCounterOption) add += 0.5;
    } else if (call == "OFFTACKLE") {
      if (shade == "LEFT") add = left ? 1 : right ? -0.7 : 0;
      else if (shade == "RIGHT") add = left ? -0.7 : right ? 1 : 0;
    } else if (call == "SWEEP" || call == "STRETCH") {
      if (shade == "OUTSIDE") add = -1;
      else if (shade == "INSIDE") add = 1.5;
      else if (shade == "LEFT") add = left ? 2 : right ? -1 : 0;
      else if (shade == "RIGHT") add = left ? -2 : right ? 1 : 0;
    } else if (call == "PITCH") {
      if (shade == "OUTSIDE") add = -1.25;
      else if (shade == "INSIDE") add = 2.25;
      else if (shade == "LEFT") add = left ? 2 : right ? -2 : 0;
      else if (shade == "RIGHT") add = left ? -2 : right ? 2 : 0;
    } else if (IsReverseCall(call)) {
      if (shade == "OUTSIDE") add = -5;
      else if (shade == "INSIDE") add = 0.5;
    }
    M += add;
  }
  {  // 48: the defence's personnel weighs the shading
    std::string look = "BASIC";
    if (defCall == "PASS" || defCall == "PREVENT" || (platoon >= 3 && platoon <= 5)) look = "PASS";
    if (platoon == 6 || platoon == 7) look = "RUN";
    if (look == "PASS") M = (M + 3 * M0) / 4;
    else if (look == "BASIC") M = (M + M0) / 2;
  }
  if (std::abs(M - M0) > 0.5) {  // 49
    L += 4 * (M0 - M);
    K += 2 * (M - M0);
  }
  if (calls.KeyedPlayer != 0) {  // 50: a keyed player
    const int n = real.RushAttempts;
    if (keyedCarrier) {
      double backfield = 0;
      bool counted = false;
      for (int place = 1; place <= 5; ++place) {
        const int p = OffensePlayerAt(state, place);
        if (p > 0 && IsOneOf(OffensePositionOf(state, off, p), {"RB", "RB-WR", "QB"})) {
          backfield += RealLine(state, off, p).RushAttempts;
          if (p == carrier) counted = true;
        }
      }
      if (!counted) backfield += n;
      const double s = n / (1 + backfield);
      if (s > 0.96) M += 0.2;
      else if (s > 0.91) M += 0.1;
      L = 1.25 * (L + 1);
      double v = n >= 351 ? -0.1 : n >= 301 ? -0.4 : n >= 251 ? -0.5 : n >= 201 ? -0.6 : n >= 151 ? -0.7
                 : n >= 101 ? -0.8 : n >= 51 ? -1 : n >= 11 ? -1.3 : n >= 4 ? -2 : -3;
      M -= 1.5 * wideOnCarrier;
      v -= 0.6;
      if (state.flow.RunningBackCount > 2) v -= 1.1;
      v = std::max(v, n > 4 ? -4.0 : -6.0);
      if (twoBacksUnled) M -= 1.25;
      M += v;
      if (usage > 0) {
        M -= U;
        if (state.RandomNumber(10) != 10) B = M;
      }
      if (GameLine(state, off, carrier).RushAttempts > 30) M *= 0.7;
      if (position != "RB" && position != "RB-WR") {
        L *= 2;
        M = std::min(0.5 * M, 1.0);
      }
      K *= 0.25;
    } else {
      L *= 0.5;
      M += n < 100 ? 1.3 : n < 300 ? 1.31 : 1.4;
      if (state.flow.RunningBackCount <= 1) M += 0.5;
      else if (state.flow.RunningBackCount > 2) M -= 0.5;
      M -= 0.5 * wideOnCarrier;
      K *= 1.5;
    }
  }
  M = std::max(M, -2.0);  // 51
  const std::string& styleOfRun = runner.RushingStyle;  // 52: inside and outside runners
  if (styleOfRun == "I") {
    if (call == "DIVE" || call == "TRAP") M += 0.2;
    else if (IsOneOf(call, {"SWEEP", "PITCH", "STRETCH"})) { M -= 1; F -= 1; }
  } else if (styleOfRun == "O") {
    if (call == "DIVE" || call == "TRAP") { M -= 1; F -= 1; }
    else if (IsOneOf(call, {"SWEEP", "PITCH", "STRETCH"})) M += 0.2;
  }
  const double e = M;  // 53
  run.e = e;

  // Stage 5: bounds and the odds record.
  if (e < -2.5) L = std::max(L, 99.0);  // 54
  else if (e < -1.5) L = std::max(L, 95.0);
  else if (e < -1) L = std::max(L, 90.0);
  else if (e < -0.5) L = std::max(L, 80.0);
  else if (e < 0) L = std::max(L, 70.0);
  else if (e < 0.5) L = std::max(L, 60.0);
  else if (e < 1) L = std::max(L, 40.0);
  else if (e < 1.5) L = std::max(L, 30.0);
  if (e < 0) K = std::min(K, 1.0);  // 55
  else if (e < 1) K = std::min(K, 2.0);
  else if (e < 2) K = std::min(K, 3.0);
  else if (e > 10) K = std::max(K, 40.0);
  else if (e > 9) K = std::max(K, 35.0);
  else if (e > 8) K = std::max(K, 30.0);
  else if (e > 7) K = std::max(K, 25.0);
  L = std::clamp(L, 1.0, 99.0);  // 56
  K = std::clamp(K, 0.0, 50.0);
  F = std::min(F, -0.25);
  if (position == "RB") {  // 57
    if (e > 5) L = std::min(L, 50.0);
    else if (e > 4) L = std::min(L, 60.0);
    else if (e > 3) L = std::min(L, 70.0);
    else if (e > 2) L = std::min(L, 80.0);
    else if (e > 1) L = std::min(L, 90.0);
  }
  {  // 58: the odds record
    PlayOdds& odds = state.odds;
    const int n = OddsPlay(state);
    P = 100 - 1.5 * L;
    if (keyedCarrier) P -= 0.5 * L;
    P = std::max(P, 0.0);
    if (e > 5) P = std::max(P, 15.0);
    else if (e > 3) P = std::max(P, 10.0);
    else if (e > 0) P = std::max(P, 5.0);
    K = std::min(K, 0.3 * P);
    P = std::min(P, 99.0);
    double averageGain = call == "OVERTOP" ? 1.1 * (100 - L) / 100 : M;
    int gainChance = static_cast<int>(RoundHalfEven(P));
    double gain10 = K;
    double gain30 = real.RushLong < 27 ? 0 : 0.3 * K;
    int worst = static_cast<int>(M < F - 3 ? RoundHalfEven(M - 3) : RoundHalfEven(2 * F - 2));
    if (call == "QBKNEEL") {
      averageGain = -1;
      gainChance = 0;
      gain10 = 0;
      gain30 = 0;
      worst = -3;
    }
    if (M < 0) {
      gain10 = 0;
      gain30 = 0;
    }
    ByPlay(odds.RunAverageGainByPlay, n) = averageGain;
    ByPlay(odds.RunGainChanceByPlay, n) = gainChance;
    ByPlay(odds.RunGain10ChanceByPlay, n) = gain10;
    ByPlay(odds.RunGain30ChanceByPlay, n) = gain30;
    ByPlay(odds.RunWorstGainByPlay, n) = worst;
  }
  play.CalcResult = average;
  return run;
}

int DrawRunYards(ProgramState& state, RunExpectation run) {
  Situation& sit = state.situation;
  Calls& calls = state.calls;
  LastPlay& play = state.lastPlay;
  const SlotState& t = state.teamSlots;
  const int off = sit.OffenseSlot;
  const int platoon = sit.DefenseLineupNumber;
  const int ytg = sit.YardsToGoal;
  const int toGo = sit.YardsToGo;
  const int carrier = calls.BallCarrier;
  const int qb = OffensePlayerAt(state, 6);
  const StatLineRecord& real = RealLine(state, off, carrier);
  const StatLineRecord& season = SeasonLine(state, off, carrier);
  const StatLineRecord& game = GameLine(state, off, carrier);
  const int offYear = TeamBaseYear(state, off);
  const int defYear = TeamBaseYear(state, sit.DefenseSlot);
  const bool keyedCarrier = carrier > 0 && calls.KeyedPlayer == carrier;
  double& M = run.M;
  double& K = run.K;
  double& L = run.L;
  const double F = run.F;
  double& B = run.B;
  const double P = run.P;
  auto u = [&state] { return state.rng.Uniform(); };
  auto draw = [&state](long n) { return static_cast<double>(state.RandomNumber(n)); };

  // The longest run.
  if (draw(50) + 150 < game.RushYards) {  // 1: workload
    K *= 0.25;
    M *= 0.8;
    B *= 0.25;
  }
  if (static_cast<double>(real.RushYards) / (real.RushAttempts + 1) <  // 2
      static_cast<double>(season.RushYards) / (season.RushAttempts + 1)) {
    const bool reached = real.RushLong < season.RushLong + draw(5);
    const bool often = draw(10) <= 8;
    if (reached && real.RushLong > 30 && often) B *= u();
  }
  {  // 3
    const bool first = draw(2) == 1;
    if (game.RushLong > 30 && first) B *= u();
    const bool second = draw(2) == 1;
    if (game.RushLong > 50 && second) B *= u();
  }
  {  // 4: season trend
    const TeamRecord& team = t.SlotTeams[off];
    const int decided = team.Wins + team.Losses;
    const bool played = decided >= draw(4) + 3;
    const bool busy = draw(30) + 30 < SeasonLine(state, off, calls.Passer).PassAttempts;
    if (played && busy) {
      const double q = static_cast<double>(team.Wins) / decided;
      if (q > 0.5 + 0.5 * u()) M += 0.2;
      else if (q < 0.5 * u()) M -= 0.2;
    }
  }
  if (sit.Quarter < 1) sit.Quarter = 1;  // 5
  {
    const bool scoring = static_cast<double>(sit.ScoreBySlot[1] + sit.ScoreBySlot[2]) / sit.Quarter > draw(10) + 15;
    const bool coin = draw(2) == 1;
    if (scoring && coin) B *= 0.5;
  }
  switch (state.RandomNumber(10)) {  // 6: the shape of the longest run
    case 1: B = 0.25 * B * u() * u(); break;
    case 2: B = 0.5 * B * u() * u(); break;
    case 3: B = 0.5 * B * u(); break;
    case 4: B *= u(); break;
    case 5: {
      B += 10 * u();
      B -= 10 * u();
      const bool longSeason = draw(30) + 30 < season.RushLong;
      const bool coin = draw(3) == 1;
      if (longSeason && season.RushLong >= real.RushLong && coin) B *= u();
      break;
    }
    default:
      if (draw(10) == 1) B = 10 + 15 * u();
      else B = 9 + 9 * u();
      break;
  }
  if (B > ytg) B = ytg + 1;  // 7
  if (B < M) B = M;
  M += state.flow.LeagueRunAdjustment;  // 8
  if (t.SlotTeams[off].TeamKind == "P" && state.flow.RunningBackCount == 1 && sit.OffenseLineupNumber == 1) M += 0.3;

  // The draw.
  const double L0 = static_cast<double>(Int(0.5 * L)) + (keyedCarrier ? 0.5 * L : 0);  // 9
  const double L1 = static_cast<double>(Int(0.75 * L));
  const double D = std::max(100 - K - L1 - L0, 1.0);
  const double Gm = (100 * M - K * B - L1 * F) / D;
  const double s = Gm - 1.25;
  double G = 0;
  const long f = state.RandomNumber(100);  // 10
  if (f <= RoundHalfEven(K)) {
    G = B;
  } else if (f <= RoundHalfEven(L1 + K)) {
    G = F * u();
    G += F * u();
    if (draw(5) == 1) {
      G = F + 3 * u();
      G -= 3 * u();
    }
  } else if (f <= RoundHalfEven(L0 + L1 + K)) {
    G = 0;
    const long k = state.RandomNumber(6);
    if (k == 1) G = -1;
    else if (k == 2) G = 1;
  } else {
    G = Gm + s * u();
    G -= s * u();
  }
  G = std::max(G, 2 * F - 2);  // 11

  // At the marker.
  if (sit.Down >= 3) {  // 12: third-down stop
    const bool long_ = toGo >= draw(3) + 3;
    if (long_) {
      const bool shortOfBreak = G <= draw(5) + 11;
      const bool stop = draw(10) <= 8;
      if (G >= toGo && shortOfBreak && stop) G = toGo - draw(2);
    }
  }
  {  // 13: the defence tires of the runner's day
    const bool first = draw(3) == 1;
    if (G > 10 && game.RushYards > 100 && first) G *= u();
    const bool second = draw(2) == 1;
    if (G > 10 && game.RushYards > 150 && second) G *= u();
    if (G > 10 && game.RushYards > 200) G *= u();
  }
  play.DuelBlocker = 0;  // 14: the duel at the point of attack
  play.DuelDefender = 0;
  if (draw(4) == 1 && (sit.Down <= 2 || toGo < 4) && P > 30 && P < 90) {
    const std::string& side = calls.RunSide;
    long i = state.RandomNumber(11);
    if (draw(2) == 1) {
      if (side == "L") {
        static constexpr long kLeft[] = {2, 4, 5};
        i = kLeft[state.RandomNumber(3) - 1];
        if (draw(5) <= 2) {
          if (platoon == 6) i = draw(2) == 1 ? 8 : 6;
          else if (platoon == 7) i = draw(2) == 1 ? 9 : 7;
        }
      } else if (side == "R") {
        static constexpr long kRight[] = {1, 3, 6};
        i = kRight[state.RandomNumber(3) - 1];
        if (draw(5) <= 2) {
          if (platoon == 6) i = draw(2) == 1 ? 7 : 5;
          else if (platoon == 7) {
            i = state.RandomNumber(2) + 4;
            if (draw(2) == 1) i = 8;
          }
        }
      }
    }
    {
      const bool beyond = G > draw(3) + 5;
      const bool coin = draw(2) == 1;
      if (beyond && coin) i = state.RandomNumber(8) + 3;
    }
    play.DuelDefender = DefensePlayerAt(state, static_cast<int>(i));
    const double dv = 1.5 * PlayerOf(state, sit.DefenseSlot, play.DuelDefender).RunDefense;
    long j = state.RandomNumber(5) + 6;
    if (draw(2) == 1) {
      if (side == "L") j = state.RandomNumber(3) + 6;
      else if (side == "R") j = state.RandomNumber(3) + 8;
    }
    play.LineupSlotIndex = static_cast<int>(state.RandomNumber(5));
    {
      const int p = OffensePlayerAt(state, play.LineupSlotIndex);
      if (p != carrier && IsOneOf(OffensePositionOf(state, off, p), {"TE", "RB"})) j = play.LineupSlotIndex;
    }
    play.DuelBlocker = OffensePlayerAt(state, static_cast<int>(j));
    const double bv = PlayerOf(state, off, play.DuelBlocker).RunBlock * (j <= 5 ? 3 : 1);
    const long long m = Int(G - toGo);
    const double margin = draw(2);
    if (m >= 0 && m <= margin) {  // just made it
      if (dv >= draw(4) + 5) G = toGo - draw(2);
      if (bv <= draw(5) + 2) G = toGo - draw(2);
    } else if (m >= -3 && m <= -1) {  // just short
      if (dv <= draw(6) + 1) G = toGo + draw(2) - 1;
      if (bv >= draw(5) + 4) G = toGo + draw(2) - 1;
    }
  }
  if (offYear == 1965 && M > 2 && draw(3) < 3) {  // 15
    const long long m = Int(G - toGo);
    if (m >= -3 && m <= -1) G = toGo + draw(2) - 1;
  }
  if (B < G && B < draw(20) + 50) G = B + draw(5) - draw(5);  // 16: a gain beyond the longest run
  {  // 17: modern run defences in short yardage
    const bool coin = draw(2) == 1;
    const bool shortYardage = draw(6) >= toGo;
    const bool modern = draw(20) + 1970 < defYear;
    if (coin && shortYardage && modern && (calls.DefenseCall == "RUN" || calls.DefenseCall == "RUN-STUFF")) {
      if (G >= 4 && G <= 9) G -= draw(4);
      else if (G >= draw(5) + 10) G += draw(6);
    }
  }
  G = std::max(G, -12.0);  // 18

  // Limits of the calls.
  const std::string call = calls.PlayCall;  // 19
  if (IsOneOf(call, {"FAKERUN", "FAKERUN-HOLDER", "FAKERUN-KICKER"})) {
    if (G >= ytg) G = ytg - draw(10);
  } else if (call == "SCRAMBLE") {
    G = std::max(G, 1.0);
  } else if (call == "DIVE") {
    G = std::max(G, -1.0);
  } else if (call == "TRAP") {
    G = std::max(G, -2.0);
  } else if (call == "OFFTACKLE") {
    if (G < -2 && draw(10) != 10) G = -2;
  } else if (IsOneOf(call, {"DRAW", "SWEEP", "STRETCH", "DIRECTSNAP"})) {
    if (G < -4 && draw(10) != 10) G = -4;
    G = std::max(G, -5.0);
  } else if (call == "PITCH" || call == "DELAYDRAW") {
    if (G < -4 && draw(5) != 5) G = -4;
    G = std::max(G, -8.0);
  } else if (call == "BADSNAP") {
    G = -5 * u();
  } else if (call == "TAKESAFETY") {
    G = ytg - 101;
  } else if (call == "QBKNEEL") {
    G = draw(5) == 5 ? 0 : -1;
  } else if (call == "FUMBLEPUNT") {
    G = -draw(7) - draw(7) - 3;
    if (ytg < 80) play.PlayYards = static_cast<int>(-draw(7) - draw(7) - 7);
    if (draw(5) == 1 && ytg < 71) play.PlayYards = static_cast<int>(-draw(15) - 15);
  } else if (call == "OVERTOP") {  // 20: the plunge over the line
    if (draw(100) > RoundHalfEven(L)) G = draw(30) == 1 ? 2 : 1;
    else G = draw(10) == 1 ? -1 : 0;
    if (draw(2) == 1 && carrier == qb) G = 1;
    const std::string& shade = calls.LineShading;
    if (shade == "INSIDE") {
      if (draw(3) == 1) G = 0;
    } else if (IsOneOf(shade, {"LEFT", "RIGHT", "OUTSIDE"})) {
      if (draw(2) == 1) G = 1;
    }
    if (draw(5) == 1 && keyedCarrier) G = 0;
    if (draw(2) == 1 && (calls.DefenseCall == "PASS" || calls.DefenseCall == "PREVENT")) G = 1;
  }
  {  // 21: breakaway
    const bool far = G > draw(20) + 50;
    const bool loose = draw(4) == 1;
    if (far && loose) G += draw(20);
  }

  // Scoring runs.
  if (real.RushTouchdowns >= draw(5) + 3) {  // 22
    const double v = static_cast<double>(RoundHalfEven(static_cast<double>(real.RushTouchdowns) / (real.RushAttempts + 1) * 100));
    const double d = ytg - G;
    const double reach = draw(2) + 2;
    if (d >= 1 && d <= reach) {
      const bool often = draw(10) < 7;
      const bool habit = v > draw(5);
      if (often && habit && P > 20 && M > 1) G = ytg;
    } else if (d <= 0 && P < 90) {
      const bool rare = v < draw(4);
      const bool coin = draw(3) < 2;
      const bool room = draw(3) < ytg;
      if (rare && coin && room) G = ytg - 1;
      const bool rarer = v < draw(2);
      const bool far = draw(3) + 3 < ytg;
      if (rarer && far) G = ytg - draw(2);
    }
  }
  {  // 23: early offences near the goal
    const bool coin = draw(2) == 1;
    const bool close = draw(10) >= ytg;
    const bool era = draw(10) + 1926 >= offYear;
    if (coin && close && era) G = ytg;
  }
  G = std::max<double>(G, ByPlayOrZero(state.odds.RunWorstGainByPlay, OddsPlay(state)));  // 24

  // Busted plays.
  play.BustedPlayOdds = 300;  // 25
  {
    const int age = PlayerOf(state, off, qb).Age;
    if (age >= 2 && age <= 50) {
      const long tAge = state.RandomNumber(7) + 27;
      if (age < tAge) {
        if (age <= draw(5) + 20) play.BustedPlayOdds = 200;
      } else {
        play.BustedPlayOdds = 500;
      }
    }
  }
  if (play.AudibleCalled) play.BustedPlayOdds = static_cast<int>(RoundHalfEven(play.BustedPlayOdds * 0.35));
  if (state.RandomNumber(play.BustedPlayOdds) == 1) {
    calls.PlayCall = "BUSTED";
    calls.BallCarrier = qb;
    G = 3 - draw(7);
    if (draw(100) == 1) G = draw(50);
  }
  if (state.RandomNumber(5000) == 1) {  // 26: a lineman ends up with the ball
    calls.PlayCall = "BUSTEDL";
    play.OriginalPlayCall = "BUSTEDL";
    play.LineupSlotIndex = static_cast<int>(state.RandomNumber(5) + 6);
    calls.BallCarrier = OffensePlayerAt(state, play.LineupSlotIndex);
    G = 3 - draw(7);
    if (draw(100) == 1) G = draw(50);
  }

  // Final yards.
  const std::string& finalCall = calls.PlayCall;  // 27
  if (finalCall == "FUMBLEPUNT") G = std::min(G, -1.0);
  else if (finalCall == "QBKNEEL" && G > 0) G = -1;
  else if (finalCall == "OVERTOP") G = std::min(G, 2.0);
  if (ytg - G >= 100 && draw(10) != 10) G = ytg - 99;  // 28: down at the 1
  if (finalCall == "WRONGWAY" || finalCall == "TAKESAFETY") G = ytg - 100;
  G = std::min(G, 99.0);
  long long gain = Yards16(Int(G + u()));  // 29
  if (gain >= ytg) {  // 30
    gain = ytg;
    if (!play.SuppressTouchdown) play.TouchdownFlag = true;
  }
  if (gain < 1 || gain < ytg) play.TouchdownFlag = false;
  if (ytg - gain > 99) {
    gain = ytg - 100;
    play.SafetyFlag = true;
  }
  play.FormulaYards = static_cast<int>(gain);
  return play.FormulaYards;  // 31
}

int ComputeRunYards(ProgramState& state, double average, double longest) {
  return DrawRunYards(state, ComputeRunExpectation(state, average, longest));
}

}  // namespace tolvane
