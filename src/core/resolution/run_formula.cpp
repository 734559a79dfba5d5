#include "core/resolution/run_formula.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/coach/defense_calls.hpp"
#include "core/coach/player_codes.hpp"
#include "core/data/numbers.hpp"
#include "core/data/open_draws.hpp"
#include "core/resolution/play_common.hpp"

namespace tolvane {

using namespace resolution;

namespace {

// The families of calls the stages weigh alike, as switches: every run asks several times.
bool IsReverseCall(OffenseCall call) {
  switch (call) {
    case OffenseCall::Reverse:
    case OffenseCall::EndAround:
    case OffenseCall::DoubleReverse: return true;
    default: return false;
  }
}

// The delayed hand-offs.
bool IsDrawCall(OffenseCall call) {
  switch (call) {
    case OffenseCall::Draw:
    case OffenseCall::DelayDraw:
    case OffenseCall::DirectSnap: return true;
    default: return false;
  }
}

// The runs up the middle: the dive and the delayed hand-offs.
bool IsMiddleRun(OffenseCall call) { return call == OffenseCall::Dive || IsDrawCall(call); }

// The runs to the outside.
bool IsWideRun(OffenseCall call) {
  switch (call) {
    case OffenseCall::Sweep:
    case OffenseCall::Pitch:
    case OffenseCall::Stretch: return true;
    default: return false;
  }
}

// The defence's strength as the long-run and stop chances weigh it: powers of the
// platoon's total rating.
struct DefenceStrength {
  double longRun = 0;  // (66 / (d + 1)) ^ 1.3
  double stop = 0;     // ((d + 1) / 66) ^ 1.2
};

DefenceStrength WorkOutDefenceStrength(double d) { return {std::pow(66 / (d + 1), 1.3), std::pow((d + 1) / 66, 1.2)}; }

// The ratings are whole numbers in a small range and the same few come back play after
// play, so the powers of each are worked out once (per thread) and kept; any other
// rating has them worked out every time.
DefenceStrength DefenceStrengthOf(double d) {
  constexpr int kKept = 512;
  struct Kept {
    bool known = false;
    DefenceStrength strength;
  };
  thread_local std::array<Kept, kKept> kept;
  if (!(d >= 0 && d < kKept)) return WorkOutDefenceStrength(d);
  const int rating = static_cast<int>(d);
  if (rating != d) return WorkOutDefenceStrength(d);
  Kept& k = kept[static_cast<std::size_t>(rating)];
  if (!k.known) k = {true, WorkOutDefenceStrength(d)};
  return k.strength;
}

// The players at places 1-6 of the offence's platoon in use (the backfield and the
// quarterback), each as OffensePlayerAt gives him.
std::array<int, 7> ReadBackfield(const Game& state) {
  std::array<int, 7> backfield{};
  const Situation& s = state.situation;
  int place = 1;
  ForEachPlayerAt(state.teamSlots.OffenseLineups, s.OffenseLineupNumber, s.OffenseSlot, 1, 6,
                  [&](int player) { backfield[place++] = player; });
  return backfield;
}

}  // namespace

RunInputs ReadRunInputs(Game& state, const RulesState& rules, double average, double longest, OffenseVenue venue) {
  const Situation& sit = state.situation;
  const Calls& calls = state.calls;
  const LastPlay& play = state.lastPlay;
  const SlotState& t = state.teamSlots;
  const int off = sit.OffenseSlot;
  const int def = sit.DefenseSlot;
  const int platoon = sit.DefenseLineupNumber;
  const int offLineup = sit.OffenseLineupNumber;
  const int carrier = calls.BallCarrier;
  // The players at places 1-6 (the backfield and the quarterback), each looked up once for
  // every figure below that reads them.
  const std::array<int, 7> backfield = ReadBackfield(state);
  const int qb = backfield[6];
  const PlayerRecord& runner = PlayerOf(state, off, carrier);
  const StatLineRecord& real = RealLine(state, off, carrier);

  // The marks of the play come first: the stages below read some of them. The same walk
  // counts the backs among the blitzers.
  const int blitzingBacks = MarkBlitzingBacks(state);
  if (calls.DefenseCall == DefensivePlay::GoalLine) state.calls.CoverageDepth = CoverDepth::Tight;
  if (calls.DefenseCall == DefensivePlay::Prevent) state.calls.CoverageDepth = CoverDepth::VeryDeep;
  state.lastPlay.BlitzUnits = CountBlitzUnits(calls.BlitzerCount, 0.08);

  RunInputs in;
  in.Call = calls.PlayCall;
  in.Average = average;
  in.Longest = longest;
  in.YardsToGoal = sit.YardsToGoal;
  in.Quarter = sit.Quarter;
  in.DriveSeconds = sit.DriveSeconds;
  in.SpecialFormation = sit.SpecialFormation;
  in.OffenseYear = TeamBaseYear(state, off);
  in.DefenseYear = TeamBaseYear(state, def);
  in.College = rules.LeagueType == LeagueKind::College;
  in.ScheduleEdge = t.SlotTeams[off].ScheduleStrength - t.SlotTeams[def].ScheduleStrength;

  in.Position = OffenseCode(state, off, carrier);
  in.CarrierIsQuarterback = carrier == qb;
  in.CarrierIsTailback = carrier == state.flow.Tailback && carrier > 0;
  in.CarrierIsOtherBack = carrier > 0 && carrier != state.flow.Tailback &&
                          (carrier == backfield[1] || carrier == backfield[2]);
  in.RealRushAttempts = real.RushAttempts;
  in.RealRushYards = real.RushYards;
  in.RealRushLong = real.RushLong;
  in.RealTimesSacked = real.TimesSacked;
  in.RunnerSeason = PlayerSeason(real);
  in.GameRushAttempts = GameLine(state, off, carrier).RushAttempts;
  in.Breakaway = runner.Breakaway;
  in.ShortYardage = runner.ShortYardage;
  in.RunBlock = runner.RunBlock;
  in.RunnerHolds = runner.HoldSpecialist == 1;
  in.RushingStyle = runner.RushingStyle;
  in.Usage = carrier >= 1 && carrier <= kMaxPlayers ? t.RushingUsagePenalties(off, carrier) : 0;
  for (int k = 1; k <= 2; ++k)
    if (calls.RbWideFlags[k] == 1 && calls.RbWidePlayers[k] == carrier && carrier > 0) ++in.WideOnCarrier;

  in.RunSafe = calls.RunSafeOption;
  in.HeadOutOfBounds = calls.HeadOutOfBoundsOption;
  in.RunCounter = calls.RunCounterOption;
  in.Audible = play.AudibleCalled && !state.switches.NoDisplayMode;
  in.RunSide = calls.RunSide;
  in.ToStrongSide = calls.RunSide == calls.StrongSide;
  in.RunningBacks = state.flow.RunningBackCount;
  in.TightEnds = state.flow.TightEndCount;
  in.BacksSplitWide = calls.RbWideFlags[1] + calls.RbWideFlags[2];
  in.TwoBacksUnled = in.RunningBacks - in.BacksSplitWide > 1 && state.flow.LeadBlocker == 0 && in.OffenseYear > 1980;
  // The backs at places 1-5 with the carries of their real-life lines, and the non-backs
  // at places 1-6.
  for (int place = 1; place <= 6; ++place) {
    const int p = backfield[place];
    if (p <= 0) continue;
    const auto code = OffenseCode(state, off, p);
    if (place <= 5 && coach::In(code, coach::Codes({"RB", "RB-WR", "QB"}))) {
      in.BackfieldRushAttempts += RealLine(state, off, p).RushAttempts;
      if (p == carrier) in.CarrierInBackfield = true;
    }
    if (!coach::In(code, coach::Codes({"RB", "HB", "WR", "TE", "TE-WR", "RB-WR", "QB", "QB-RB", "QB-WR"})))
      ++in.LinemenInBackfield;
  }
  in.DraftOffense = t.SlotTeams[off].TeamKind == TeamType::Draft;
  in.OffenseRun = t.OffenseRunRatings(offLineup, off);
  in.MiddleEdge = t.RunBlockMiddleRatings(offLineup, off) - t.RunStopMiddleRatings(platoon, def);
  in.LeftEdge = t.RunBlockLeftRatings(offLineup, off) - t.RunStopLeftRatings(platoon, def);
  in.RightEdge = t.RunBlockRightRatings(offLineup, off) - t.RunStopRightRatings(platoon, def);

  in.DefenseCall = calls.DefenseCall;
  in.DefenseStyle = calls.DefenseStyle;
  in.CoverageDepth = state.calls.CoverageDepth;
  in.LineShading = calls.LineShading;
  in.Man = calls.CoverageType == Coverage::Man;
  in.Platoon = platoon;
  in.DefenseTotal = t.DefenseTotalRatings(platoon, def);
  in.DefenseRun = t.DefenseRunRatings(platoon, def);
  in.Spy = calls.QBSpies[def] > 0;
  in.Keyed = calls.KeyedPlayer != 0;
  in.KeyedCarrier = carrier > 0 && calls.KeyedPlayer == carrier;
  in.QuarterbackKeyed = calls.KeyedPlayer == qb;
  for (int k = 1; k <= 2; ++k)
    if (calls.DoubledReceivers[k] > 0) ++in.DoubledReceivers;
  in.WatchFake = calls.WatchFakeCall;
  in.WatchFieldGoalFakes = calls.FieldGoalDefenseCall == FieldGoalDefense::WatchFakes;
  in.BlitzUnits = play.BlitzUnits;
  in.SafetyBlitz = play.SafetyBlitzing;
  in.CornerBlitz = play.CornerBlitzing;
  in.BlitzingBacks = blitzingBacks;

  in.FieldCondition = state.weather.FieldConditionFactor;
  in.HomeEdge = HomeFieldEdge(state, rules, venue);
  return in;
}

RunExpectation BaseRunExpectation(const RunInputs& in) {
  const OffenseCall& call = in.Call;
  const coach::CodeSet position = in.Position;
  const int ytg = in.YardsToGoal;
  const double d = in.DefenseTotal;
  RunExpectation run;
  auto& [M, K, L, F, B, P, e] = run;
  B = in.Longest;

  // Real-life averages of the first seasons understate what those backs did against the
  // defences of their day.
  // A table by season rather than a switch: the compiler took the switch's way past its
  // seasons, the way of nearly every run, for a rare one and set it apart from the rest.
  M = in.Average + 0.49;
  static constexpr double kFirstSeasonsEdge[] = {1.1, 1, 1, 2.2, 1.5, 1.6, 0.8, 0.8, 1.35};  // 1920-1928
  if (in.OffenseYear >= 1920 && in.OffenseYear <= 1928) M += kFirstSeasonsEdge[in.OffenseYear - 1920];
  // A long run in the line inflates the average; a back without one earned it carry by
  // carry.
  {
    const int r = in.RealRushLong;
    if (r > 70) M -= 0.3;
    else if (r > 50) M -= 0.2;
    else if (r > 30) M -= 0.1;
    else if (r < 20) M += 0.1;
  }
  if (in.RunSafe) M *= 0.7;
  // A strong defence gives ground in the open field but holds near its goal.
  if (d > 66) {
    if (ytg > 20) M += 0.002 * (d - 66);
    else if (ytg >= 10) M -= 0.01 * (d - 66);
    else M -= 0.025 * (d - 66);
  }
  if (ytg > 19) M += 0.011;
  else M -= (19 - ytg) * 0.031;
  // A defence late in the game after a long drive is worn down.
  if (in.Quarter >= 4) {
    if (in.DriveSeconds >= 481) M += 0.75;
    else if (in.DriveSeconds >= 421) M += 0.5;
    else if (in.DriveSeconds >= 361) M += 0.25;
  }
  for (int k = 1; k <= in.LinemenInBackfield; ++k) M -= 0.5;
  if (in.SpecialFormation != 1 && position == coach::Codes({"QB"}) && !in.CarrierIsQuarterback) M *= 0.5;
  // Heading out of bounds gives up the yards after contact, more so on the wide runs.
  if (in.HeadOutOfBounds) {
    if (call == OffenseCall::Pitch || IsReverseCall(call)) M -= 0.8;
    else if (call == OffenseCall::Sweep) M -= 0.6;
    else if (call == OffenseCall::Stretch) M -= 0.5;
    else if (call == OffenseCall::OffTackle) M -= 0.4;
    else M -= 0.2;
  }
  // A receiver's few carries are surprises; a quarterback's are scrambles that the line
  // does not show as such.
  if (coach::In(position, coach::Codes({"WR", "TE", "TE-WR"}))) {
    M += 2.5;
  } else if (position == coach::Codes({"QB"})) {
    M -= 0.8;
    if (in.RealRushAttempts < 31) M *= 1.5;
    else if (in.RealRushAttempts < 51) M *= 1.2;
    if (call == OffenseCall::Scramble) M += in.Man ? 0.5 : -0.5;
  }
  // Modern college lines count sacks as runs: they come out again.
  if (in.College && in.OffenseYear == in.DefenseYear && in.OffenseYear > 1999) {
    const double carries = in.RealRushAttempts - in.RealTimesSacked;
    M = carries > 0 ? (in.RealRushYards + 7.0 * in.RealTimesSacked) / carries : 0;
  }
  // Blockers in the backfield and on the line.
  {
    const int n = std::min(in.RunningBacks, 2) + in.TightEnds - in.BacksSplitWide;
    if (n <= 0) M -= 2;
    else if (n == 1) M -= 1.5;
    else if (n == 2) M -= 1;
    else if (n >= 4) M += 0.1;
    if (in.TightEnds == 0) M -= 0.2;
    if (in.TwoBacksUnled) M -= 1;
  }
  if (in.SpecialFormation == 2 && in.RunningBacks > 0) {  // an empty backfield has no one to lead
    M -= 0.5 * in.RunningBacks;
    if (position == coach::Codes({"RB"})) M -= 1.5;
  }
  M -= 1.5 * in.WideOnCarrier;  // a back split wide has to come back for the ball
  M -= 0.1 * in.RunBlock;       // the best blockers are the slower runners
  return run;
}

void WeighRunMatchup(const RunInputs& in, RunExpectation& run, Random& rng) {
  const OffenseCall& call = in.Call;
  const coach::CodeSet position = in.Position;
  const Aggression style = in.DefenseStyle;
  auto& [M, K, L, F, B, P, e] = run;
  // The defence's run rating against the norm; draft teams are rated line against line.
  const double q = in.DefenseRun;
  if (!in.DraftOffense) {
    M += 0.13 * (28 - q);
  } else {
    const double o = in.OffenseRun - (in.OffenseYear > 1997 ? 2 : 0);
    M += 0.14 * (o - 34 + 28 - q);
  }
  if (in.Audible) M -= 1.25;
  // A carrier who has run all day tires.
  {
    const int c = in.GameRushAttempts;
    if (c > 60) M *= 0.5;
    else if (c > 50) M *= 0.6;
    else if (c > 40) M *= 0.7;
  }
  // An over-used carrier, the more so with a short real-life line; his long run is cut.
  if (in.Usage > 0) {
    const double M1 = M;
    M *= in.Usage == 1 ? 0.8 : in.Usage == 2 ? 0.65 : 0.5;
    const int n = in.RealRushAttempts;
    if (n <= 9) M = std::min(M * 0.2, 2.0);
    else if (n <= 39) M = std::min(M * 0.5, 2.5);
    else if (n <= 69) M = std::min(M * 0.8, 3.0);
    if (position != coach::Codes({"RB"}) && position != coach::Codes({"QB"})) {
      if (M > 1) {
        M = -1;
        B = 3;
      }
    } else if (M < 2.5 && M1 > 2.5) {
      M = 2.5;
    }
    B *= rng.Uniform();
    if (in.Usage > 1) B *= 0.5;
  }
  M += in.ToStrongSide ? 0.1 : -0.2;
  // The I formation: the tailback's run, a surprise when the other back carries.
  if (in.SpecialFormation == 1 && in.RunningBacks == 2) {
    if (in.CarrierIsTailback) M += in.KeyedCarrier ? -0.55 : 0.2;
    else if (in.CarrierIsOtherBack) M -= in.KeyedCarrier ? 2 : 1;
  }
  if (in.College) M += 0.4 * in.ScheduleEdge;
  // Fakes: a defence watching for them stops them; a holder who is no runner gets nowhere.
  if (call == OffenseCall::FakeRun && in.WatchFake) M = -5;
  if (call == OffenseCall::FakeRunHolder || call == OffenseCall::FakeRunKicker) {
    if (!in.RunnerHolds) M = 0;
    if (in.WatchFieldGoalFakes) M = std::min(M - 5, 0.0);
  }
  // Early runners met early defences; the field and the crowd.
  if (in.RunnerSeason < 1947) M += 0.325;
  if (in.DefenseYear <= 1946) M -= 0.325;
  M += 1.5 * in.FieldCondition;
  M += in.HomeEdge / 3 * 0.25;
  // Blocking at the point of attack: the inside runs go through the middle, the wide ones
  // through the side they are run to.
  {
    const double middle = in.MiddleEdge;
    double side = 0;
    bool sided = true;
    if (in.RunSide == FieldSide::Left) side = in.LeftEdge;
    else if (in.RunSide == FieldSide::Right) side = in.RightEdge;
    else sided = false;
    double fMiddle = 0, fSide = 0;
    if (IsMiddleRun(call)) fMiddle = 0.05;
    else if (call == OffenseCall::Trap) { fMiddle = 0.04; fSide = 0.02; }
    else if (call == OffenseCall::OffTackle) { fMiddle = 0.03; fSide = 0.04; }
    else if (call == OffenseCall::Sweep) fSide = 0.05;
    else if (call == OffenseCall::Pitch) fSide = 0.07;
    else if (call == OffenseCall::Stretch) fSide = 0.045;
    M += fMiddle * middle;
    if (sided) M += fSide * side;
  }
  // An aggressive defence over-runs misdirection; a conservative one waits for it.
  if (style == Aggression::Aggressive) {
    if (IsReverseCall(call)) M += 6.5;
    else if (IsOneOf(call, {OffenseCall::Draw, OffenseCall::DelayDraw, OffenseCall::Bootleg,
                            OffenseCall::DirectSnap})) M += 3.5;
    else if (call == OffenseCall::Trap) M += 4;
    else M += 1.5;
  } else if (style == Aggression::Conservative) {
    if (IsReverseCall(call) || IsDrawCall(call)) M -= 1.5;
    else if (call == OffenseCall::Trap) M -= 1;
    else M += 0.5;
  }
  if (in.RunCounter) {
    if (style == Aggression::Aggressive) M += 2.5;
    else if (style == Aggression::Conservative) M -= 1.5;
  }
  if (position == coach::Codes({"WR"}) && M > 5 && (in.DefenseCall == DefensivePlay::Pass || in.DefenseCall == DefensivePlay::Prevent))
    M -= 0.5;
}

void LongRunAndStopChances(const RunInputs& in, RunExpectation& run) {
  const OffenseCall& call = in.Call;
  const Aggression style = in.DefenseStyle;
  const CoverDepth depth = in.CoverageDepth;
  const double d = in.DefenseTotal;
  const double U = in.Usage;
  auto& [M, K, L, F, B, P, e] = run;
  // The long-run chance grows with the runner's breakaway speed and shrinks against a
  // strong defence; a safe run gives it up.
  double X = 3.5 * in.Breakaway - 1 - 2 * U;
  if (style == Aggression::Aggressive) X *= 1.75;
  else if (style == Aggression::Conservative) X *= 0.25;
  if (in.RunSafe) X *= 0.1;
  X *= in.Man ? 1.2 : 0.9;
  const DefenceStrength strength = DefenceStrengthOf(d);
  double Y = X * strength.longRun;
  if (in.DraftOffense) Y *= in.OffenseRun / 38;
  Y = std::max(Y, 1.0);
  // The stop chance falls with the runner's short-yardage rating.
  switch (in.ShortYardage) {
    case 5: L = 4; break;
    case 4: L = 8; break;
    case 3: L = 12; break;
    case 2: L = 16; break;
    case 1: L = 20; break;
    default: L = 24; break;
  }
  L += 3 * U;
  if (in.TwoBacksUnled) L = 1.2 * (L + 2);
  if (in.RunSafe) L = 1.2 * (L + 2);
  if (in.SpecialFormation == 2) L = 1.25 * L * 0.5 * in.RunningBacks;
  for (int k = 0; k < in.WideOnCarrier; ++k) L = 1.25 * (L + 3);
  L *= strength.stop;
  if (in.DraftOffense) L *= 38 / (in.OffenseRun + 1);
  if (style == Aggression::Aggressive) L *= 1.2;
  else if (style == Aggression::Conservative) L *= 0.8;
  L = std::max(L, 1.0);
  // A spy waits for the quarterback and leaves the backs more room.
  if (in.Spy) {
    if (in.CarrierIsQuarterback && !in.QuarterbackKeyed) {
      L *= 1.25;
      Y *= 0.5;
      M *= 0.6;
    } else if (!in.CarrierIsQuarterback) {
      L *= 0.8;
      Y *= 1.25;
      M *= 1.1;
    }
  }
  // A defence playing close stops more runs and gives up more long ones.
  if (depth == CoverDepth::Tight) {
    L *= 1.2;
    Y *= 1.2;
    if (IsReverseCall(call) || call == OffenseCall::Bootleg) M += 1;
  } else if (depth == CoverDepth::Short) {
    L *= 1.1;
    Y *= 1.1;
  } else if (depth == CoverDepth::Deep) {
    L *= 0.8;
    Y *= 0.8;
  } else if (depth == CoverDepth::VeryDeep) {
    L *= 0.7;
    Y *= 0.7;
    if (IsReverseCall(call) || call == OffenseCall::Bootleg) M -= 1;
  }
  switch (in.Platoon) {  // the fewer men in the box, the fewer stops and long runs
    case 3: Y *= 0.75; L *= 0.8; break;
    case 4: Y *= 0.5; L *= 0.7; break;
    case 5: Y *= 0.5; L *= 0.6; break;
    case 6: Y *= 1.5; L *= 1.1; break;
    case 7: Y *= 1.5; L *= 1.2; break;
    default: break;
  }
  L = std::max(L, 1.0);
  K = Y;
}

void WeighCallAgainstDefence(const RunInputs& in, RunExpectation& run) {
  const OffenseCall& call = in.Call;
  const DefensivePlay defCall = in.DefenseCall;
  const int platoon = in.Platoon;
  const double b = in.BlitzUnits;
  auto& [M, K, L, F, B, P, e] = run;
  const double Y = run.K;
  if (call == OffenseCall::DirectSnap) M += 0.5;
  else if (call == OffenseCall::Sweep || call == OffenseCall::Pitch) M += 0.4;
  else if (IsOneOf(call, {OffenseCall::Stretch, OffenseCall::Trap, OffenseCall::Dive, OffenseCall::OffTackle,
                          OffenseCall::Draw})) M -= 0.25;
  // Each call's own shape: how deep a loss goes, how often it breaks, how often it is
  // stopped.
  if (call == OffenseCall::Draw) { F = -1; K = 1.1 * Y; L *= 1.1; }
  else if (call == OffenseCall::DelayDraw && in.Position != coach::Codes({"RB"})) { F = -8; K = 1.56 * Y; L *= 1.3 * 3; }
  else if (call == OffenseCall::DelayDraw) { F = -4.5; K = 1.2 * Y; L *= 1.3; }
  else if (call == OffenseCall::Stretch) { F = -1.6; L *= 1.05; }
  else if (call == OffenseCall::Sweep) { F = -2; L *= 1.1; }
  else if (call == OffenseCall::Pitch) { F = -3; K = 1.2 * Y; L *= 1.2; }
  else if (call == OffenseCall::EndAround) { F = -5; K = 1.25 * Y; L = 1 + 1.7 * L; }
  else if (call == OffenseCall::Bootleg) { F = -3; L *= 1.35; }
  else if (call == OffenseCall::Dive) { F = 1; K = 0.8 * Y; L *= 0.7; }
  else if (call == OffenseCall::OffTackle) { F = -0.5; K = 0.85 * Y; }
  else if (call == OffenseCall::OverTop) { F = 1; K = 0; L *= 0.25; }
  else if (call == OffenseCall::Trap) { F = -0.5; }
  else if (call == OffenseCall::Reverse) { F = -4; K = 1.2 * Y; L *= 1.9; }
  else if (call == OffenseCall::DoubleReverse) { F = -6; K = 1.3 * Y; L *= 2.5; }
  else { F = -1; }
  // A blitz against a run: more stops and losses behind the line, but a runner past the
  // blitzers finds room, above all on draws and wide runs past a blitzing back.
  if (b > 0) {
    if (defCall == DefensivePlay::Run || defCall == DefensivePlay::RunStuff) M -= 0.1 * b;
    else if (defCall == DefensivePlay::Pass || defCall == DefensivePlay::Prevent) M += 0.5 * b;
    else M += 0.3 * b;
    L += 0.75 * b;
    F -= 0.25 * b;
    for (int k = 1; k <= in.BlitzingBacks; ++k) K *= 1.5;
    if (IsDrawCall(call)) M += 1.95 * b;
    else if (call == OffenseCall::Pitch) {
      if (in.CornerBlitz) M += 2;
      if (in.SafetyBlitz) M += 2.5;
    } else if (call == OffenseCall::Sweep) {
      if (in.CornerBlitz) M += 1.5;
      if (in.SafetyBlitz) M += 2;
    }
  }
  if (in.SafetyBlitz) { L *= 1.2; K *= 1.5; }
  if (in.CornerBlitz) { L *= 1.2; K *= 1.5; }
  for (int k = 1; k <= in.DoubledReceivers; ++k) {  // double coverage leaves fewer men in the box
    M += ByPlatoon(platoon, 0.9, 0.6, 0.4, 0.2, 1.1);
    L *= 0.85;
  }
  M += ByPlatoon(platoon, 0, 0.15, 0.25, 0.35, -0.4);
  // Early runners are helped by any call but the basic one, which their era knew.
  if (defCall != DefensivePlay::Basic && in.RunnerSeason < 1970) M += 0.009 * (in.RunnerSeason - 1920);
  if (defCall == DefensivePlay::Basic) {
    if (IsDrawCall(call)) M -= 0.2;
    else if (IsReverseCall(call)) M -= 0.4;
    else M += 0.2;
  } else if (defCall == DefensivePlay::Pass) {
    M += 1.64; K *= 0.75; F += 0.5; L *= 0.2;
  } else if (defCall == DefensivePlay::Prevent) {
    M += 1.75; K *= 0.5; F += 1.5; L *= 0.5;
  } else if (defCall == DefensivePlay::Run) {
    M -= 1.51; K *= 1.3; F -= 0.5; L *= 1.75;
  } else if (defCall == DefensivePlay::RunStuff) {
    M -= 1.75; K *= 1.75; F -= 1; L *= 2.25;
  } else if (defCall == DefensivePlay::GoalLine) {
    M -= 1.05; K *= 3.5; F -= 1; L = 2.5 * (L + 8);
  }
}

void WeighShadingAndKeys(const RunInputs& in, RunExpectation& run, Random& rng) {
  const OffenseCall& call = in.Call;
  const DefensivePlay defCall = in.DefenseCall;
  const coach::CodeSet position = in.Position;
  const int platoon = in.Platoon;
  auto& [M, K, L, F, B, P, e] = run;
  const double M0 = M;
  // The line shaded against the run's path, or away from it.
  {
    const Shade shade = in.LineShading;
    const bool left = in.RunSide == FieldSide::Left, right = in.RunSide == FieldSide::Right;
    double add = 0;
    if (IsMiddleRun(call)) {
      if (shade == Shade::Outside) add = 1.6;
      else if (shade == Shade::Inside) add = -0.8;
      else if (shade == Shade::Left || shade == Shade::Right) add = 1;
    } else if (call == OffenseCall::Trap) {
      if (shade == Shade::Outside) add = 1.3;
      else if (shade == Shade::Inside) add = -0.7;
      else if (shade == Shade::Left) add = left ? 1.5 : right ? -0.8 : 0;
      else if (shade == Shade::Right) add = left ? -0.8 : right ? 1.5 : 0;
      if ((shade == Shade::Left || shade == Shade::Right) && in.RunCounter) add += 0.5;
    } else if (call == OffenseCall::OffTackle) {
      if (shade == Shade::Left) add = left ? 1 : right ? -0.7 : 0;
      else if (shade == Shade::Right) add = left ? -0.7 : right ? 1 : 0;
    } else if (call == OffenseCall::Sweep || call == OffenseCall::Stretch) {
      if (shade == Shade::Outside) add = -1;
      else if (shade == Shade::Inside) add = 1.5;
      else if (shade == Shade::Left) add = left ? 2 : right ? -1 : 0;
      else if (shade == Shade::Right) add = left ? -2 : right ? 1 : 0;
    } else if (call == OffenseCall::Pitch) {
      if (shade == Shade::Outside) add = -1.25;
      else if (shade == Shade::Inside) add = 2.25;
      else if (shade == Shade::Left) add = left ? 2 : right ? -2 : 0;
      else if (shade == Shade::Right) add = left ? -2 : right ? 2 : 0;
    } else if (IsReverseCall(call)) {
      if (shade == Shade::Outside) add = -5;
      else if (shade == Shade::Inside) add = 0.5;
    }
    M += add;
  }
  // The defence's personnel weighs the shading: a pass look cannot make much of it.
  {
    DefensivePlay look = DefensivePlay::Basic;
    if (defCall == DefensivePlay::Pass || defCall == DefensivePlay::Prevent || IsPassPlatoon(platoon))
      look = DefensivePlay::Pass;
    if (IsRunPlatoon(platoon)) look = DefensivePlay::Run;
    if (look == DefensivePlay::Pass) M = (M + 3 * M0) / 4;
    else if (look == DefensivePlay::Basic) M = (M + M0) / 2;
  }
  if (std::abs(M - M0) > 0.5) {
    L += 4 * (M0 - M);
    K += 2 * (M - M0);
  }
  // A keyed carrier is stopped, the more so the fewer carries his line holds against his
  // backfield's; keying someone else frees him.
  if (in.Keyed) {
    const int n = in.RealRushAttempts;
    if (in.KeyedCarrier) {
      double backfield = in.BackfieldRushAttempts;
      if (!in.CarrierInBackfield) backfield += n;
      const double s = n / (1 + backfield);
      if (s > 0.96) M += 0.2;
      else if (s > 0.91) M += 0.1;
      L = 1.25 * (L + 1);
      double v = n >= 351 ? -0.1 : n >= 301 ? -0.4 : n >= 251 ? -0.5 : n >= 201 ? -0.6 : n >= 151 ? -0.7
                 : n >= 101 ? -0.8 : n >= 51 ? -1 : n >= 11 ? -1.3 : n >= 4 ? -2 : -3;
      M -= 1.5 * in.WideOnCarrier;
      v -= 0.6;
      if (in.RunningBacks > 2) v -= 1.1;
      v = std::max(v, n > 4 ? -4.0 : -6.0);
      if (in.TwoBacksUnled) M -= 1.25;
      M += v;
      if (in.Usage > 0) {
        M -= in.Usage;
        if (rng.RandomNumber(10) != 10) B = M;
      }
      if (in.GameRushAttempts > 30) M *= 0.7;
      if (position != coach::Codes({"RB"}) && position != coach::Codes({"RB-WR"})) {
        L *= 2;
        M = std::min(0.5 * M, 1.0);
      }
      K *= 0.25;
    } else {
      L *= 0.5;
      M += n < 100 ? 1.3 : n < 300 ? 1.31 : 1.4;
      if (in.RunningBacks <= 1) M += 0.5;
      else if (in.RunningBacks > 2) M -= 0.5;
      M -= 0.5 * in.WideOnCarrier;
      K *= 1.5;
    }
  }
  M = std::max(M, -2.0);
  // Inside runners gain on the inside runs and lose on the wide ones; outside runners the
  // other way round.
  if (in.RushingStyle == "I") {
    if (call == OffenseCall::Dive || call == OffenseCall::Trap) M += 0.2;
    else if (IsWideRun(call)) { M -= 1; F -= 1; }
  } else if (in.RushingStyle == "O") {
    if (call == OffenseCall::Dive || call == OffenseCall::Trap) { M -= 1; F -= 1; }
    else if (IsWideRun(call)) M += 0.2;
  }
  e = M;
}

void BoundRunChances(const RunInputs& in, RunExpectation& run) {
  auto& [M, K, L, F, B, P, e] = run;
  // A poor expected gain is mostly stops; a good one breaks long now and then.
  if (e < -2.5) L = std::max(L, 99.0);
  else if (e < -1.5) L = std::max(L, 95.0);
  else if (e < -1) L = std::max(L, 90.0);
  else if (e < -0.5) L = std::max(L, 80.0);
  else if (e < 0) L = std::max(L, 70.0);
  else if (e < 0.5) L = std::max(L, 60.0);
  else if (e < 1) L = std::max(L, 40.0);
  else if (e < 1.5) L = std::max(L, 30.0);
  if (e < 0) K = std::min(K, 1.0);
  else if (e < 1) K = std::min(K, 2.0);
  else if (e < 2) K = std::min(K, 3.0);
  else if (e > 10) K = std::max(K, 40.0);
  else if (e > 9) K = std::max(K, 35.0);
  else if (e > 8) K = std::max(K, 30.0);
  else if (e > 7) K = std::max(K, 25.0);
  L = std::clamp(L, 1.0, 99.0);
  K = std::clamp(K, 0.0, 50.0);
  F = std::min(F, -0.25);
  if (in.Position == coach::Codes({"RB"})) {  // a good back is seldom stopped cold
    if (e > 5) L = std::min(L, 50.0);
    else if (e > 4) L = std::min(L, 60.0);
    else if (e > 3) L = std::min(L, 70.0);
    else if (e > 2) L = std::min(L, 80.0);
    else if (e > 1) L = std::min(L, 90.0);
  }
}

void ChanceOfGain(const RunInputs& in, RunExpectation& run) {
  auto& [M, K, L, F, B, P, e] = run;
  P = 100 - 1.5 * L;
  if (in.KeyedCarrier) P -= 0.5 * L;
  P = std::max(P, 0.0);
  if (e > 5) P = std::max(P, 15.0);
  else if (e > 3) P = std::max(P, 10.0);
  else if (e > 0) P = std::max(P, 5.0);
  K = std::min(K, 0.3 * P);
  P = std::min(P, 99.0);
}

RunOddsLine RunOdds(const RunInputs& in, const RunExpectation& run) {
  const auto& [M, K, L, F, B, P, e] = run;
  RunOddsLine odds;
  odds.AverageGain = in.Call == OffenseCall::OverTop ? 1.1 * (100 - L) / 100 : M;
  odds.GainChance = static_cast<int>(RoundHalfEven(P));
  odds.Gain10Chance = K;
  odds.Gain30Chance = in.RealRushLong < 27 ? 0 : 0.3 * K;
  odds.WorstGain = static_cast<int>(M < F - 3 ? RoundHalfEven(M - 3) : RoundHalfEven(2 * F - 2));
  if (in.Call == OffenseCall::QbKneel) {
    odds.AverageGain = -1;
    odds.GainChance = 0;
    odds.Gain10Chance = 0;
    odds.Gain30Chance = 0;
    odds.WorstGain = -3;
  }
  if (M < 0) {
    odds.Gain10Chance = 0;
    odds.Gain30Chance = 0;
  }
  return odds;
}

// The stages are taken into the one routine that runs them all on every run: the
// expectation stays in registers from one stage to the next instead of being handed over
// in memory, stage by stage.
[[gnu::flatten]] RunExpectation ComputeRunExpectation(const RunInputs& in, Random& rng) {
  RunExpectation run = BaseRunExpectation(in);
  WeighRunMatchup(in, run, rng);
  LongRunAndStopChances(in, run);
  WeighCallAgainstDefence(in, run);
  WeighShadingAndKeys(in, run, rng);
  BoundRunChances(in, run);
  ChanceOfGain(in, run);
  return run;
}

// The inputs are read, the expectation worked out and the odds kept in one routine, for the
// same reason as the stages above: the inputs are not handed from routine to routine.
[[gnu::flatten]] RunExpectation ComputeRunExpectation(Game& state, const RulesState& rules, Random& rng, double average,
                                                      double longest, OffenseVenue venue) {
  const RunInputs in = ReadRunInputs(state, rules, average, longest, venue);
  const RunExpectation run = ComputeRunExpectation(in, rng);
  const RunOddsLine line = RunOdds(in, run);
  const int n = OddsPlay(state);
  PlayOdds& odds = state.odds;
  ByPlay(odds.RunAverageGainByPlay, n) = line.AverageGain;
  ByPlay(odds.RunGainChanceByPlay, n) = line.GainChance;
  ByPlay(odds.RunGain10ChanceByPlay, n) = line.Gain10Chance;
  ByPlay(odds.RunGain30ChanceByPlay, n) = line.Gain30Chance;
  ByPlay(odds.RunWorstGainByPlay, n) = line.WorstGain;
  state.lastPlay.CalcResult = average;
  return run;
}

int DrawRunYards(Game& state, Random& rng, RunExpectation run) {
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
  auto& [M, K, L, F, B, P, e] = run;
  auto u = [&rng] { return rng.Uniform(); };
  auto draw = [&rng](long n) { return static_cast<double>(rng.RandomNumber(n)); };

  // The longest run.
  if (DrawAtMost(rng, 50, game.RushYards - 151)) {  // workload
    K *= 0.25;
    M *= 0.8;
    B *= 0.25;
  }
  if (static_cast<double>(real.RushYards) / (real.RushAttempts + 1) <
      static_cast<double>(season.RushYards) / (season.RushAttempts + 1)) {
    const bool reached = real.RushLong > 30 && DrawAtLeast(rng, 5, real.RushLong - season.RushLong + 1);
    if (reached && draw(10) <= 8) B *= u();  // often
  }
  if (game.RushLong > 30 && draw(2) == 1) B *= u();
  if (game.RushLong > 50 && draw(2) == 1) B *= u();
  {  // season trend
    const TeamRecord& team = t.SlotTeams[off];
    const int decided = team.Wins + team.Losses;
    const bool played = DrawAtMost(rng, 4, decided - 3);
    if (played && DrawAtMost(rng, 30, SeasonLine(state, off, calls.Passer).PassAttempts - 31)) {  // and busy
      const double q = static_cast<double>(team.Wins) / decided;
      if (q > 0.5 + 0.5 * u()) M += 0.2;
      else if (q < 0.5 * u()) M -= 0.2;
    }
  }
  if (sit.Quarter < 1) sit.Quarter = 1;
  {
    const double pointsPerQuarter = static_cast<double>(sit.ScoreBySlot[1] + sit.ScoreBySlot[2]) / sit.Quarter;
    const bool scoring = DrawBelow(rng, 10, pointsPerQuarter - 15);
    if (scoring && draw(2) == 1) B *= 0.5;
  }
  switch (rng.RandomNumber(10)) {  // the shape of the longest run
    case 1: B = 0.25 * B * u() * u(); break;
    case 2: B = 0.5 * B * u() * u(); break;
    case 3: B = 0.5 * B * u(); break;
    case 4: B *= u(); break;
    case 5: {
      B += 10 * u();
      B -= 10 * u();
      const bool longSeason = season.RushLong >= real.RushLong && DrawAtMost(rng, 30, season.RushLong - 31);
      if (longSeason && draw(3) == 1) B *= u();
      break;
    }
    default:
      if (draw(10) == 1) B = 10 + 15 * u();
      else B = 9 + 9 * u();
      break;
  }
  if (B > ytg) B = ytg + 1;
  if (B < M) B = M;
  M += state.flow.LeagueRunAdjustment;
  if (t.SlotTeams[off].TeamKind == TeamType::Pro && state.flow.RunningBackCount == 1 && sit.OffenseLineupNumber == 1)
    M += 0.3;

  // The draw.
  const double L0 = static_cast<double>(Int(0.5 * L)) + (keyedCarrier ? 0.5 * L : 0);
  const double L1 = static_cast<double>(Int(0.75 * L));
  const double D = std::max(100 - K - L1 - L0, 1.0);
  const double Gm = (100 * M - K * B - L1 * F) / D;
  const double s = Gm - 1.25;
  double G = 0;
  const long f = rng.RandomNumber(100);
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
    const long k = rng.RandomNumber(6);
    if (k == 1) G = -1;
    else if (k == 2) G = 1;
  } else {
    G = Gm + s * u();
    G -= s * u();
  }
  G = std::max(G, 2 * F - 2);

  // At the marker.
  if (sit.Down >= 3 && DrawAtMost(rng, 3, toGo - 3)) {  // third-down stop, on a long third down
    const bool shortOfBreak = G >= toGo && DrawAtLeast(rng, 5, G - 11);
    if (shortOfBreak && draw(10) <= 8) G = toGo - draw(2);
  }
  // The defence tires of the runner's day.
  if (G > 10 && game.RushYards > 100 && draw(3) == 1) G *= u();
  if (G > 10 && game.RushYards > 150 && draw(2) == 1) G *= u();
  if (G > 10 && game.RushYards > 200) G *= u();
  play.DuelBlocker = 0;  // the duel at the point of attack
  play.DuelDefender = 0;
  if ((sit.Down <= 2 || toGo < 4) && P > 30 && P < 90 && draw(4) == 1) {
    const FieldSide& side = calls.RunSide;
    long i = rng.RandomNumber(11);
    if (draw(2) == 1) {
      if (side == FieldSide::Left) {
        static constexpr long kLeft[] = {2, 4, 5};
        i = kLeft[rng.RandomNumber(3) - 1];
        if (draw(5) <= 2) {
          if (platoon == 6) i = draw(2) == 1 ? 8 : 6;
          else if (platoon == 7) i = draw(2) == 1 ? 9 : 7;
        }
      } else if (side == FieldSide::Right) {
        static constexpr long kRight[] = {1, 3, 6};
        i = kRight[rng.RandomNumber(3) - 1];
        if (draw(5) <= 2) {
          if (platoon == 6) i = draw(2) == 1 ? 7 : 5;
          else if (platoon == 7) {
            i = rng.RandomNumber(2) + 4;
            if (draw(2) == 1) i = 8;
          }
        }
      }
    }
    if (DrawBelow(rng, 3, G - 5) && draw(2) == 1) i = rng.RandomNumber(8) + 3;  // beyond the line
    play.DuelDefender = DefensePlayerAt(state, static_cast<int>(i));
    const double dv = 1.5 * PlayerOf(state, sit.DefenseSlot, play.DuelDefender).RunDefense;
    long j = rng.RandomNumber(5) + 6;
    if (draw(2) == 1) {
      if (side == FieldSide::Left) j = rng.RandomNumber(3) + 6;
      else if (side == FieldSide::Right) j = rng.RandomNumber(3) + 8;
    }
    play.LineupSlotIndex = static_cast<int>(rng.RandomNumber(5));
    {
      const int p = OffensePlayerAt(state, play.LineupSlotIndex);
      if (p != carrier && coach::In(OffenseCode(state, off, p), coach::Codes({"TE", "RB"}))) j = play.LineupSlotIndex;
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
  if (offYear == 1965 && M > 2 && draw(3) < 3) {
    const long long m = Int(G - toGo);
    if (m >= -3 && m <= -1) G = toGo + draw(2) - 1;
  }
  if (B < G && DrawAbove(rng, 20, B - 50)) G = B + draw(5) - draw(5);  // a gain beyond the longest run
  {  // modern run defences in short yardage
    const bool runDefence = calls.DefenseCall == DefensivePlay::Run || calls.DefenseCall == DefensivePlay::RunStuff;
    if (runDefence && DrawAtMost(rng, 20, defYear - 1971) && DrawAtLeast(rng, 6, toGo) && draw(2) == 1) {
      if (G >= 4 && G <= 9) G -= draw(4);
      else if (G >= draw(5) + 10) G += draw(6);
    }
  }
  G = std::max(G, -12.0);

  // Limits of the calls.
  const OffenseCall call = calls.PlayCall;
  if (IsFakeRun(call)) {
    if (G >= ytg) G = ytg - draw(10);
  } else if (call == OffenseCall::Scramble) {
    G = std::max(G, 1.0);
  } else if (call == OffenseCall::Dive) {
    G = std::max(G, -1.0);
  } else if (call == OffenseCall::Trap) {
    G = std::max(G, -2.0);
  } else if (call == OffenseCall::OffTackle) {
    if (G < -2 && draw(10) != 10) G = -2;
  } else if (IsOneOf(call, {OffenseCall::Draw, OffenseCall::Sweep, OffenseCall::Stretch, OffenseCall::DirectSnap})) {
    if (G < -4 && draw(10) != 10) G = -4;
    G = std::max(G, -5.0);
  } else if (call == OffenseCall::Pitch || call == OffenseCall::DelayDraw) {
    if (G < -4 && draw(5) != 5) G = -4;
    G = std::max(G, -8.0);
  } else if (call == OffenseCall::BadSnap) {
    G = -5 * u();
  } else if (call == OffenseCall::TakeSafety) {
    G = ytg - 101;
  } else if (call == OffenseCall::QbKneel) {
    G = draw(5) == 5 ? 0 : -1;
  } else if (call == OffenseCall::FumblePunt) {
    G = -draw(7) - draw(7) - 3;
    if (ytg < 80) play.PlayYards = static_cast<int>(-draw(7) - draw(7) - 7);
    if (draw(5) == 1 && ytg < 71) play.PlayYards = static_cast<int>(-draw(15) - 15);
  } else if (call == OffenseCall::OverTop) {  // the plunge over the line
    if (draw(100) > RoundHalfEven(L)) G = draw(30) == 1 ? 2 : 1;
    else G = draw(10) == 1 ? -1 : 0;
    if (draw(2) == 1 && carrier == qb) G = 1;
    const Shade shade = calls.LineShading;
    if (shade == Shade::Inside) {
      if (draw(3) == 1) G = 0;
    } else if (IsOneOf(shade, {Shade::Left, Shade::Right, Shade::Outside})) {
      if (draw(2) == 1) G = 1;
    }
    if (draw(5) == 1 && keyedCarrier) G = 0;
    if (draw(2) == 1 && (calls.DefenseCall == DefensivePlay::Pass || calls.DefenseCall == DefensivePlay::Prevent))
      G = 1;
  }
  if (DrawBelow(rng, 20, G - 50) && draw(4) == 1) G += draw(20);  // breakaway

  // Scoring runs.
  if (DrawAtMost(rng, 5, real.RushTouchdowns - 3)) {
    const double v = static_cast<double>(RoundHalfEven(static_cast<double>(real.RushTouchdowns) / (real.RushAttempts + 1) * 100));
    const double d = ytg - G;
    const double reach = draw(2) + 2;
    if (d >= 1 && d <= reach) {
      const bool often = P > 20 && M > 1 && draw(10) < 7;
      if (often && DrawBelow(rng, 5, v)) G = ytg;  // and his habit
    } else if (d <= 0 && P < 90) {
      const bool rare = DrawAbove(rng, 4, v);
      if (rare && DrawBelow(rng, 3, ytg) && draw(3) < 2) G = ytg - 1;  // with room to stop short
      const bool rarer = DrawAbove(rng, 2, v);
      if (rarer && DrawBelow(rng, 3, ytg - 3)) G = ytg - draw(2);  // far from the goal
    }
  }
  // Early offences near the goal.
  if (DrawAtLeast(rng, 10, offYear - 1926) && DrawAtLeast(rng, 10, ytg) && draw(2) == 1) G = ytg;
  G = std::max<double>(G, ByPlayOrZero(state.odds.RunWorstGainByPlay, OddsPlay(state)));

  // Busted plays.
  play.BustedPlayOdds = 300;
  {
    const int age = PlayerOf(state, off, qb).Age;
    if (age >= 2 && age <= 50) {
      if (DrawAtLeast(rng, 7, age - 26)) {  // younger than an age drawn from 28 to 34
        if (DrawAtLeast(rng, 5, age - 20)) play.BustedPlayOdds = 200;
      } else {
        play.BustedPlayOdds = 500;
      }
    }
  }
  if (play.AudibleCalled) play.BustedPlayOdds = static_cast<int>(RoundHalfEven(play.BustedPlayOdds * 0.35));
  if (rng.RandomNumber(play.BustedPlayOdds) == 1) {
    calls.PlayCall = OffenseCall::Busted;
    calls.BallCarrier = qb;
    G = 3 - draw(7);
    if (draw(100) == 1) G = draw(50);
  }
  if (rng.RandomNumber(5000) == 1) {  // a lineman ends up with the ball
    calls.PlayCall = OffenseCall::BustedLateral;
    play.OriginalPlayCall = OffenseCall::BustedLateral;
    play.LineupSlotIndex = static_cast<int>(rng.RandomNumber(5) + 6);
    calls.BallCarrier = OffensePlayerAt(state, play.LineupSlotIndex);
    G = 3 - draw(7);
    if (draw(100) == 1) G = draw(50);
  }

  // Final yards.
  const OffenseCall& finalCall = calls.PlayCall;
  if (finalCall == OffenseCall::FumblePunt) G = std::min(G, -1.0);
  else if (finalCall == OffenseCall::QbKneel && G > 0) G = -1;
  else if (finalCall == OffenseCall::OverTop) G = std::min(G, 2.0);
  if (ytg - G >= 100 && draw(10) != 10) G = ytg - 99;  // down at the 1
  if (finalCall == OffenseCall::WrongWay || finalCall == OffenseCall::TakeSafety) G = ytg - 100;
  G = std::min(G, 99.0);
  long long gain = Yards16(Int(G + u()));
  if (gain >= ytg) {
    gain = ytg;
    if (!play.SuppressTouchdown) play.TouchdownFlag = true;
  }
  if (gain < 1 || gain < ytg) play.TouchdownFlag = false;
  if (ytg - gain > 99) {
    gain = ytg - 100;
    play.SafetyFlag = true;
  }
  play.FormulaYards = static_cast<int>(gain);
  return play.FormulaYards;
}

int ComputeRunYards(Game& state, const RulesState& rules, Random& rng, double average, double longest) {
  return DrawRunYards(state, rng, ComputeRunExpectation(state, rules, rng, average, longest, OffenseVenue::FromGame));
}

}  // namespace tolvane
