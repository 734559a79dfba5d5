/*
 * Resolves a called pass from the choice of thrower to the details the play log needs. ResolvePass
 * sets the passer and the call's depth, weighs the coverage, then has PreparePassInputs build the
 * line from which the outcome is drawn. Each outcome fills in its own part of lastPlay, and
 * CommonTail settles what they share: tips, fumbles, pressure and conflicting flags. A dump-off
 * changes the target in calls and goes round again, while a scramble leaves for ResolveRun without
 * the tail. The steps hand results on through lastPlay and calls, so their order matters: depth
 * before coverage, and the outcome's details before the tail.
 */
#include "core/game/pass_resolution.hpp"

#include <algorithm>

#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/game/play_log_texts.hpp"
#include "core/game/run_resolution.hpp"
#include "core/resolution/completion_yards.hpp"
#include "core/resolution/defender_selection.hpp"
#include "core/resolution/kick_formulas.hpp"
#include "core/resolution/pass_outcome.hpp"
#include "core/resolution/play_common.hpp"
#include "core/resolution/returns.hpp"

namespace tolvane {

namespace rs = resolution;

namespace {

// A dump-off is resolved as a new pass; a second one on the same play is not possible, but
// the loop is bounded all the same.
constexpr int kPassRounds = 3;

// A lineup number outside 1..kLineups reads as platoon 1, so the rating tables are not indexed out
// of range.
int Platoon(int number) { return number >= 1 && number <= kLineups ? number : 1; }

// Player 0 stands for nobody; without the first test he would match an entry of 0 in
// DoubledReceivers.
bool IsDoubled(const Calls& c, int player) {
  return player != 0 && (c.DoubledReceivers[1] == player || c.DoubledReceivers[2] == player);
}

int CoverManOf(const Game& state, int target) {
  return ValidPlayer(target) ? state.calls.CoverageAssignments[target] : 0;
}

// Formation 5 throws from place 1 and the others from place 6; ChooseDumpOffReceiver swaps the
// same two places.
void SetPasser(Game& state) {
  Calls& c = state.calls;
  const int o = state.situation.OffenseSlot;
  // These three calls keep the Passer already in Calls, so it has to be set before ResolvePass
  // runs.
  if (c.PlayCall == OffenseCall::RbPass || c.PlayCall == OffenseCall::WrPass
      || c.PlayCall == OffenseCall::FakePass) return;
  if (c.PlayCall == OffenseCall::FakePassHolder)
    c.Passer = state.teamSlots.Holders[o];
  else
    c.Passer = OffensePlayerAt(state, state.situation.SpecialFormation == 5 ? 1 : 6);
}

// Draws run from 1 to 100 and the test is strict, so a limit of 25 comes true 24 times in 100 and
// a limit of 100 still fails once.
bool Draw100Below(Random& rng, long limit) { return rng.RandomNumber(100) < limit; }

// Drops, throw-aways and break-ups are drawn separately and may all be set here; CommonTail
// decides which of them stand.
void IncompletionDetails(Game& state, Random& rng) {
  LastPlay& p = state.lastPlay;
  const Calls& c = state.calls;
  const StatLineRecord& target = rs::RealLine(state, state.situation.OffenseSlot, c.BallCarrier);
  const double field = state.weather.FieldConditionFactor;

  if (target.Drops > 0) {
    // With 60 receptions and 4 drops, a draw of 1..60 must fall below 6: 5 chances in 60.
    p.DroppedPass = rng.RandomNumber(target.Receptions) < 1.5 * target.Drops;
  } else {
    // Without recorded drops one draw picks the test: 1-2 is a drop outright, 3-8 favours
    // receivers with few catches (20 receptions drop it on 80 draws of 100), 9-12 and 13-17 need a
    // bad field, and 18-42 leave the flag alone.
    const long r = rng.RandomNumber(42);
    if (r <= 2) p.DroppedPass = true;
    else if (r <= 8) p.DroppedPass = target.Receptions < rng.RandomNumber(100);
    else if (r <= 12) p.DroppedPass = field < 0;
    else if (r <= 17) p.DroppedPass = field < -0.5;
  }
  if (Draw100Below(rng, 25)) p.PassThrownAway = true;
  if (field < -0.5 && rng.RandomNumber(10) == 1) p.PassThrownAway = true;

  const OffenseCall& call = c.PlayCall;
  const long brokenUp = call == OffenseCall::Short || call == OffenseCall::Screen ? 15 : call == OffenseCall::Long || call == OffenseCall::Bomb ? 31 : 21;
  if (Draw100Below(rng, brokenUp)) p.PassBrokenUp = 1;

  // Pressure is only added here. Step 4 of CommonTail later takes most of it away again on short
  // and medium calls.
  if (call == OffenseCall::Short) {
    if (Draw100Below(rng, 3)) p.PassRushPressure = true;
    if (c.PassRoute == Route::Shovel && rng.RandomNumber(5) == 1) p.PassRushPressure = true;
  } else if (call == OffenseCall::Long || call == OffenseCall::Bomb) {
    if (Draw100Below(rng, 15)) p.PassRushPressure = true;
  } else if (Draw100Below(rng, 11)) {
    p.PassRushPressure = true;
  }
}

void InterceptionDetails(Game& state, Random& rng) {
  LastPlay& p = state.lastPlay;
  const Situation& s = state.situation;
  // The difference of two draws of 1..5 shifts the spot by -4 to +4, with small shifts likeliest:
  // 12 air yards give a spot from 8 to 16.
  p.InterceptionSpot = p.AirYards + static_cast<int>(rng.RandomNumber(5)) - static_cast<int>(rng.RandomNumber(5));
  if (state.calls.PassRoute == Route::Shovel) p.InterceptionSpot = 0;
  FindInterceptor(state, rng);
  // The spot stays within nine yards past the goal line, inside the ten-yard end zone: with 20
  // yards to go it is at most 29.
  p.InterceptionSpot = std::min(p.InterceptionSpot, s.YardsToGoal + 9);

  const StatLineRecord& real = rs::RealLine(state, s.DefenseSlot, p.Interceptor);
  p.InterceptionReturnYards = 0;
  // This guards the division below; an interceptor with no real-life interceptions gets no return.
  if (real.Interceptions > 0) {
    double average = static_cast<double>(real.InterceptionYards) / real.Interceptions;
    p.InterceptionReturnYards = ComputeInterceptionReturn(state, rng, average);
  }
  // A return that does not get out of the end zone counts as none: with 20 to the goal and a spot
  // of 26, a return of 6 becomes 0 and one of 7 stands.
  if (p.InterceptionSpot - s.YardsToGoal >= p.InterceptionReturnYards) p.InterceptionReturnYards = 0;

  if (rng.RandomNumber(10) < 5) p.PassRushPressure = true;
  if (Draw100Below(rng, 42)) p.PassBrokenUp = 1;
  if (rng.RandomNumber(10) < 3) p.PassThrownAway = true;
  p.InterceptorName = ValidPlayer(p.Interceptor) && ValidSlot(s.DefenseSlot)
                          ? TrimRight(state.teamSlots.PlayerLastNames(s.DefenseSlot, p.Interceptor))
                          : std::string();
  // A SafetyFlag left set would make DecidePostPlayFlag throw out any flag on this play.
  p.SafetyFlag = false;
}

// Only the target and the call change. PassDepthLevel and the coverage worked out in ResolvePass
// stay those of the first target, while PreparePassInputs reads the new receiver's line in the
// next round.
void DumpOff(ProgramState& state) {
  Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  const int o = state.situation.OffenseSlot;
  p.DumpOffReceiver = ChooseDumpOffReceiver(state, state.rng);
  // When no second receiver is found, the ball goes to the first target again.
  if (p.DumpOffReceiver != 0) c.BallCarrier = p.DumpOffReceiver;
  c.PlayCall = OffenseCall::Secondary;
  AppendPlayLogMark(state, PlayLogColumn::OffensiveCall, "/Dump");
  // Once in 100 the ball goes to one of places 6..11 instead; CommonTail marks every OddPass as
  // tipped at the line.
  if (state.RandomNumber(100) == 1) {
    c.PlayCall = OffenseCall::OddPass;
    c.BallCarrier = OffensePlayerAt(state, static_cast<int>(state.RandomNumber(6)) + 5);
  }
  // The name is taken last because the odd pass above may have replaced the carrier.
  p.BallCarrierName =
      ValidPlayer(c.BallCarrier) ? TrimRight(state.teamSlots.PlayerLastNames(o, c.BallCarrier)) : std::string();
  if (state.RandomNumber(100) <= 40) p.PassRushPressure = true;
}

// The steps build on each other: tips are cleared by flags the outcome set, pressure must be final
// before step 5 reads it, and step 6 ranks the flags. At the end a break-up beats a drop and a
// drop beats a throw-away.
void CommonTail(Game& state, const RulesState& rules, Random& rng) {
  LastPlay& p = state.lastPlay;
  const Calls& c = state.calls;
  const Situation& s = state.situation;
  const Pass outcome = p.PassOutcome;
  const OffenseCall& call = c.PlayCall;

  // 1: a ball tipped at the line.
  if (outcome == Pass::Incomplete && rng.RandomNumber(10) == 1) p.PassTippedAtLine = true;
  if (outcome == Pass::Complete) {
    // Only short balls qualify: 3 air yards pass on draws 4..10, and 10 or more never do.
    const bool shortFlight = p.AirYards < rng.RandomNumber(10);
    if (shortFlight && rng.RandomNumber(50) == 1) p.PassTippedAtLine = true;
  }
  if (outcome == Pass::Intercepted && rng.RandomNumber(20) == 1) p.PassTippedAtLine = true;
  if (p.PassBrokenUp == 1 || p.DroppedPass || p.PassThrownAway) p.PassTippedAtLine = false;
  // This has to follow the clearing above, since these calls are tips whatever else was drawn.
  if (call == OffenseCall::OddPass || call == OffenseCall::TippedToLineman
      || call == OffenseCall::TippedToPasser) p.PassTippedAtLine = true;
  if (p.PassTippedAtLine) FindSacker(state, rng);

  // 2: a passer who runs a lot draws the rush.
  if (rng.RandomNumber(300) < rs::RealLine(state, s.OffenseSlot, c.Passer).RushAttempts) p.PassRushPressure = true;

  // 3: the ball after a sack or a catch.
  if (outcome == Pass::Sack && !p.SafetyFlag && !p.TouchdownFlag) p.FumbleResult = CheckOffenseFumble(state, rules, rng, c.Passer);
  if (outcome == Pass::Complete) {
    // A catch that reaches the goal line scores and skips the fumble check, so a touchdown carries
    // no fumble.
    if (p.PlayYards >= s.YardsToGoal) {
      p.FumbleResult = Fumble::None;
      p.TouchdownFlag = true;
    } else {
      p.FumbleResult = CheckOffenseFumble(state, rules, rng, c.BallCarrier);
    }
  }

  // 4: pressure by the call.
  if (call == OffenseCall::Short && rng.RandomNumber(5) < 5) p.PassRushPressure = false;
  if (call == OffenseCall::Medium && rng.RandomNumber(5) < 4) p.PassRushPressure = false;
  if (call == OffenseCall::Screen && Draw100Below(rng, 95)) p.PassRushPressure = true;

  // 5: a hurried passer.
  if (p.PassRushPressure && rng.RandomNumber(10) < 5) {
    p.PasserHurried = true;
    FindHurryingRusher(state, rng);
  }

  // 6: drops, throw-aways and break-ups.
  if (p.DroppedPass) p.PassThrownAway = false;
  // Once in 15 a throw-away is also a break-up, and then both flags stand.
  if (p.PassThrownAway && rng.RandomNumber(15) == 1) p.PassBrokenUp = 1;
  if (p.PassBrokenUp == 1) {
    p.DroppedPass = false;
    FindPassDefender(state, rng);
  }
}

}  // namespace

// Draws until a receiver passes every test, each test being a reason to draw again; if none does,
// the first other player in place order is taken. The result is 0 only when that walk finds nobody
// either.
int ChooseDumpOffReceiver(Game& state, Random& rng) {
  const Situation& s = state.situation;
  const Calls& c = state.calls;
  const int o = s.OffenseSlot;
  const SlotState& t = state.teamSlots;
  // In formation 5 place 1 is the thrower, so place 6 is read in its stead.
  auto placeOf = [&](int drawn) { return drawn == 1 && s.SpecialFormation == 5 ? 6 : drawn; };
  int chosen = 0;
  for (int n = 0; n < kDumpOffDraws && chosen == 0; ++n) {
    const int P = OffensePlayerAt(state, placeOf(static_cast<int>(rng.RandomNumber(5))));
    const StatLineRecord& real = rs::RealLine(state, o, P);
    const coach::CodeSet position = OffenseCode(state, o, P);
    bool rejected = P == 0;
    if (ValidPlayer(P) && t.ReceivingUsagePenalties(o, P) != 0) rejected = true;
    // A receiver whose season catches have passed his real-life total is held back.
    if (real.Receptions < rs::SeasonLine(state, o, P).Receptions) rejected = true;
    // The bar is 4 to 13 catches: 8 real receptions pass on half of the draws, 13 or more always,
    // 3 or fewer never.
    if (real.Receptions < rng.RandomNumber(10) + 3) rejected = true;
    if (P == c.BallCarrier || P == c.Passer) rejected = true;
    if (IsDoubled(c, P) && Draw100Below(rng, 100)) rejected = true;
    if (P != 0 && P == c.TripleCoveredReceiver && Draw100Below(rng, 100)) rejected = true;
    if (position == coach::Codes({"TE"}) && rng.RandomNumber(100) <= 70) rejected = true;
    if (!coach::In(position, coach::Codes({"RB", "RB-WR", "TE"})) && rng.RandomNumber(100) <= 90) rejected = true;
    if (!rejected) chosen = P;
    // Once in 1000 the rejections are overruled, except for the original target.
    if (rng.RandomNumber(1000) == 1 && P != c.BallCarrier) chosen = P;
  }
  for (int place = 1; place <= 5 && chosen == 0; ++place) {
    const int P = OffensePlayerAt(state, placeOf(place));
    if (P != c.BallCarrier && P != c.Passer) chosen = P;
  }
  return chosen;
}

// The level multiplies the cover man's rating in CoverageOfTarget and is divided by 5 in
// PreparePassInputs, so 5 leaves the pace weight unchanged there.
int PassDepthLevelOf(OffenseCall call) {
  return call == OffenseCall::Screen ? 2 : call == OffenseCall::Short ? 3 : call == OffenseCall::Long ? 7 : call == OffenseCall::Bomb ? 8 : 5;
}

// Single seasons are matched before the ranges, so 1982 gives 25 and not the 38 of its era. The
// result is used as a divisor and must stay above zero.
double ReceptionsBaseline(int season) {
  switch (season) {
    case 1987: return 35;
    case 1991: return 43;
    case 1992: return 41;
    case 1993:
    case 1994: return 43.5;
    case 1995:
    case 2002: return 46;
    case 1996:
    case 2000: return 44;
    case 2003: return 45;
    case 1982: return 25;
    case 1984: return 40;
    case 1967: return 32;
    case 1972:
    case 1975: return 34;
    default: break;
  }
  if (season < 1945) return 15;
  if (season <= 1959) return 30;
  if (season <= 1966) return 31;
  if (season <= 1977) return 35;
  if (season <= 1983) return 38;
  if (season <= 1990) return 40;
  return 43;  // 1997-1999, 2001, 2004 and later
}

// 1982 and 1987 must be tested before the ranges that contain them. The team kind is applied last:
// a 1975 college team gets 18 * 0.6 = 10.8. PreparePassInputs divides by the result.
double InterceptionsBaseline(int baseYear, TeamType teamKind) {
  double b = 0;
  if (baseYear == 1982 || baseYear == 1987) b = 12.25;
  else if (baseYear <= 1944) b = 16;
  else if (baseYear <= 1959) b = 21;
  else if (baseYear <= 1966) b = 20;
  else if (baseYear <= 1984) b = 18;
  else if (baseYear <= 1991) b = 16;
  else b = 14;
  if (teamKind == TeamType::Draft) b += 1;
  if (teamKind == TeamType::College) b *= 0.6;
  return b;
}

PassCoverage CoverageOfTarget(const Game& state) {
  const Situation& s = state.situation;
  const Calls& c = state.calls;
  const int cover = CoverManOf(state, c.BallCarrier);
  const double I = 30 + (rs::PlayerOf(state, s.DefenseSlot, cover).PassDefense - 4.7) * state.lastPlay.PassDepthLevel;
  const double P = state.teamSlots.DefensePassRatings(Platoon(s.DefenseLineupNumber), s.DefenseSlot);
  // 30 is the neutral mark. A cover man rated 8 at depth 5 gives I = 46.5; with a platoon rating
  // of 30, man coverage yields C = 43.2, or about -0.125 completions per attempt and -1.7 yards
  // per catch. Zone yields only 34.95.
  const double C = c.CoverageType == Coverage::Man ? (8 * I + 2 * P) / 10 : (3 * I + 7 * P) / 10;
  return {0.0095 * (30 - C), 0.13 * (30 - C)};
}

// Worked in one piece with the era baselines and the walk of the defence.
[[gnu::flatten]] PassInputs PreparePassInputs(Game& state, const PassCoverage& coverage, PassInputsFor use) {
  const Situation& s = state.situation;
  const Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  const SlotState& t = state.teamSlots;
  const int o = s.OffenseSlot, d = s.DefenseSlot;
  const StatLineRecord& passer = rs::RealLine(state, o, c.Passer);
  const StatLineRecord& target = rs::RealLine(state, o, c.BallCarrier);
  PassInputs in;

  // 1: the passer's line, or a fixed one for a passer who never threw.
  double N = 0, M = 0, T = 0, K = 0;
  if (passer.PassAttempts > 0) {
    N = passer.PassAttempts;
    // The coverage effect is per attempt, hence the factor N: -0.125 over 400 attempts takes away
    // 50 completions. The fixed lines below are used as they stand.
    M = passer.PassCompletions + coverage.completion * N;
    T = passer.InterceptionsThrown;
    K = passer.TimesSacked;
  } else if (use == PassInputsFor::AnalysisBoard) {
    N = 100, M = 30, T = 15, K = 15;
  } else if (c.Passer != 0 && c.Passer == OffensePlayerAt(state, 6)) {
    N = 100, M = 35, T = 10, K = 15;
  } else {
    N = 100, M = 20, T = 15, K = 15;
  }

  // 2, 3: era baselines.
  const int targetSeason = rs::PlayerSeason(target);
  p.BaselineReceptions = ReceptionsBaseline(targetSeason);
  const double baselineInterceptions = InterceptionsBaseline(rs::TeamBaseYear(state, d), t.SlotTeams[d].TeamKind);

  // 4: a receiver catching at a higher or lower pace than his era's.
  const TeamType kind = t.SlotTeams[o].TeamKind;
  double k = 0;
  if (kind == TeamType::Pro) k = BothComputer(s) ? 0 : 0.03;
  else if (kind == TeamType::Draft) k = 0.07;
  else if (kind == TeamType::College) k = 0.04;
  k = k * p.PassDepthLevel / 5;
  // Catches are scaled to a full season, and the 0.1 keeps zero games from dividing by zero: 30
  // catches in 8 of 16 games count as about 59.6.
  const double season = target.Receptions * (t.SeasonGames[o] + 0.1) / (target.Games + 0.1);
  const double paceAttempts = use == PassInputsFor::AnalysisBoard ? passer.PassAttempts : N;
  // With k = 0.03, a pace of 59.6 against a baseline of 43 adds about 4.6 completions over 400
  // attempts.
  M += k * (season / p.BaselineReceptions - 1) * paceAttempts;

  // 5: the defence's hands.
  // Counted as a whole number: the sum of whole numbers this small is the same in a real.
  int picks = 0;
  rs::ForEachDefenseRealLine(state, 4, [&picks](const StatLineRecord& real) { picks += real.Interceptions; });
  double D = picks;
  // Man coverage counts the cover man's own hands heavily: 16 team interceptions and 5 of his give
  // 8 + 10 = 18.
  if (c.CoverageType == Coverage::Man) {
    const double coverMan = rs::RealLine(state, d, CoverManOf(state, c.BallCarrier)).Interceptions;
    D = static_cast<double>(RoundHalfEven(0.5 * D + 2.0 * coverMan));
  }
  // InterceptionsBaseline applies the same 0.6 to college teams, so the ratio in T compares like
  // with like.
  if (t.SlotTeams[d].TeamKind == TeamType::College) D = static_cast<double>(RoundHalfEven(0.6 * D));
  if (targetSeason != rs::TeamBaseYear(state, d))
    D = std::clamp(D, static_cast<double>(RoundHalfEven(0.25 * baselineInterceptions)),
                   static_cast<double>(RoundHalfEven(2.5 * baselineInterceptions)));
  T = T * D / baselineInterceptions;
  // The 1 added keeps a receiver without catches from dividing by zero, and the bounds limit the
  // swing: 59 catches against a baseline of 43 give about 0.72, 10 catches are held at 1.5.
  T *= std::clamp(p.BaselineReceptions / (target.Receptions + 1.0), 0.5, 1.5);

  // 6: the pass rush against the protection.
  K += (t.DefenseRushRatings(Platoon(s.DefenseLineupNumber), d) - 8) * 0.012 * N;
  double W = K;
  // Only draft teams have their protection weighed, with 31 as the neutral rating; each point
  // above it removes 0.012 sacks per attempt.
  if (kind == TeamType::Draft) W = K - (t.OffensePassRatings(Platoon(s.OffenseLineupNumber), o) - 31) * 0.012 * N;
  // At least one sack per 100 attempts remains, so a weak rush cannot push the figure to zero or
  // below.
  W = std::max(W, 0.01 * N);

  in.attempts = N;
  in.completions = M;
  in.interceptions = T;
  in.runs = passer.RushAttempts;
  in.sacks = W;
  return in;
}

void ResolvePass(ProgramState& state) {
  Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  const int o = state.situation.OffenseSlot;
  if (!ValidSlot(o) || !ValidSlot(state.situation.DefenseSlot)) return;

  SetPasser(state);
  p.PassDepthLevel = PassDepthLevelOf(c.PlayCall);
  const PassCoverage coverage = CoverageOfTarget(state);

  // Each round normally ends in a return; only a dump-off goes round again. One drawn in the last
  // round goes through CommonTail and ends the play.
  for (int round = 1; round <= kPassRounds; ++round) {
    const PassInputs in = PreparePassInputs(state, coverage);
    p.PassOutcome =
        ResolvePassPlay(state, state.rules, state.rng, in.attempts, in.completions, in.interceptions, in.runs, in.sacks, c.PlayCall,
                        OffenseVenue::FromGame);
    const Pass outcome = p.PassOutcome;

    if (outcome == Pass::Sack) {
      p.PlayYards = ComputeSackLoss(state, state.rng, c.PlayCall);
      FindSacker(state, state.rng);
      if (state.RandomNumber(100) < 99) p.PassRushPressure = true;
    } else if (outcome == Pass::Incomplete) {
      p.FumbleResult = Fumble::None;
      p.FumbleReturnYards = 0;
      IncompletionDetails(state, state.rng);
      p.DeflectingRusherName = p.SackerName;
      p.PlayYards = 0;
    } else if (outcome == Pass::Complete) {
      const StatLineRecord& passer = rs::RealLine(state, o, c.Passer);
      // A passer without completions is given 7 yards a catch, which also avoids dividing by zero.
      // 3000 yards on 250 completions with -1.7 for coverage make 10.3.
      const double perCatch =
          (passer.PassCompletions > 0 ? static_cast<double>(passer.PassYards) / passer.PassCompletions : 7.0) +
          coverage.yards;
      p.PlayYards = ComputePassGain(state, state.rng, perCatch, rs::RealLine(state, o, c.BallCarrier).ReceivingLong);
      p.Tackler = FindTackler(state, state.rng);
      const long r = state.RandomNumber(100);
      if (c.PlayCall == OffenseCall::Short) p.PassRushPressure = p.PassRushPressure || r == 1;
      else if (c.PlayCall == OffenseCall::Long
               || c.PlayCall == OffenseCall::Bomb) p.PassRushPressure = p.PassRushPressure || r < 6;
      else p.PassRushPressure = p.PassRushPressure || r < 4;
      if (state.RandomNumber(100) == 1) p.PassBrokenUp = 1;
    } else if (outcome == Pass::Scramble) {
      // From here the play is a run by the passer. PlayKind has to change as well, since
      // DecidePostPlayFlag treats kind 2 as a pass when it sets the penalty rates.
      c.BallCarrier = c.Passer;
      c.PlayKind = 1;
      c.PlayCall = OffenseCall::Scramble;
      p.FumbleResult = Fumble::None;
      p.FumbleReturnYards = 0;
      p.PassRushPressure = !(state.RandomNumber(10) > 8);
      ResolveRun(state, state.rules, state.rng);
      return;
    } else if (outcome == Pass::Intercepted) {
      InterceptionDetails(state, state.rng);
    } else if (outcome == Pass::DumpOff && round < kPassRounds) {
      DumpOff(state);
      continue;  // the pass again, to the second receiver
    }
    CommonTail(state, state.rules, state.rng);
    return;
  }
}

}  // namespace tolvane
