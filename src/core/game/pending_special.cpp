// A stand-in for the scrimmage play until it is built: a plain run or pass with the play
// formulas, statistics, downs and clock. Removed when the real play arrives.
#include <algorithm>

#include "core/data/text.hpp"
#include "core/game/dispatcher.hpp"
#include "core/game/downs.hpp"
#include "core/game/game_clock.hpp"
#include "core/game/game_common.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/play_log_texts.hpp"
#include "core/game/play_options.hpp"
#include "core/game/quarters.hpp"
#include "core/resolution/completion_yards.hpp"
#include "core/resolution/defender_selection.hpp"
#include "core/resolution/fumbles.hpp"
#include "core/resolution/kick_formulas.hpp"
#include "core/resolution/pass_outcome.hpp"
#include "core/resolution/play_common.hpp"
#include "core/resolution/returns.hpp"
#include "core/resolution/run_formula.hpp"
#include "core/results/play_stats.hpp"

namespace tolvane {

// Runs one scrimmage play from the stored call to the mode of the next one. It clears the last
// result, settles the call as run or pass, fills in missing players and computes yards from the
// players' real statistics, then looks for a touchdown, safety or fumble. Statistics, downs and
// clock are updated next, and the next mode is chosen from the play's flags. Those flags live in
// the shared state and ResetPlayFlags wipes them, so it may run only after all the decisions that
// read them.
void RunPlay(ProgramState& state) {
  Situation& s = state.situation;
  Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  const int off = OtherSlot(s.DefenseSlot);
  s.OffenseSlot = off;
  const int def = s.DefenseSlot;
  p.PlayYards = 0;
  p.TouchdownFlag = false;
  p.SafetyFlag = false;
  p.FumbleResult = "N";
  p.FlagOnPlay = false;
  p.PassOutcome.clear();
  p.ClockStops = false;
  p.PenaltyYards = 0;
  p.PenaltyKind = "N";
  p.PenaltyEnforced = false;
  p.PuntResult.clear();
  p.FieldGoalResult.clear();
  p.MeasurementResult.clear();
  p.OriginalPlayCall = c.PlayCall;
  const std::string call = c.PlayCall;
  const bool fake = call.rfind("FAKE", 0) == 0;
  if (call == "FAKERUN" || call == "FAKERUN-HOLDER" || call == "FAKERUN-KICKER" || call == "FUMBLEPUNT")
    c.PlayKind = 1;
  else if (call == "FAKEPASS" || call == "FAKEPASS-HOLDER")
    c.PlayKind = 2;
  else
    c.PlayKind = IsRunCall(call) ? 1 : 2;
  // PlayKind must be settled first, because the rewritten call depends on it: a FAKEPASS becomes
  // "SHORT", a FAKERUN or FUMBLEPUNT becomes "DIVE". The call as given stays in OriginalPlayCall.
  if (fake || call == "FUMBLEPUNT") c.PlayCall = c.PlayKind == 1 ? "DIVE" : "SHORT";
  if (!ValidPlayer(c.BallCarrier)) c.BallCarrier = OffensePlayerAt(state, 1);
  if (c.PlayKind == 2 && !ValidPlayer(c.Passer)) c.Passer = OffensePlayerAt(state, 6);
  RecordPlayCalls(state);
  AssignPassCoverage(state);

  const StatLineRecord& carrier = resolution::RealLine(state, off, c.BallCarrier);
  if (c.PlayKind == 1) {
    // The cast keeps the fraction, so 90 yards on 20 carries give 4.5; a back without a carry
    // counts as a 2-yard runner.
    const double average = carrier.RushAttempts > 0 ? static_cast<double>(carrier.RushYards) / carrier.RushAttempts : 2;
    p.PlayYards = ComputeRunYards(state, average, carrier.RushLong);
    FindTackler(state);
  } else {
    if (!ValidPlayer(c.Passer)) c.Passer = OffensePlayerAt(state, 6);
    const StatLineRecord& passer = resolution::RealLine(state, off, c.Passer);
    const double a = passer.PassAttempts;
    // The rush rating shifts the passer's sacks around a neutral 8: with 500 attempts, 30 sacks
    // and a rating of 10 this gives 30 + 2 * 0.012 * 500 = 42. The floor of 1% of attempts, here
    // 5, keeps a weak rush from pushing the figure to zero or below.
    const double sacks = std::max(passer.TimesSacked + (state.teamSlots.DefenseRushRatings(s.DefenseLineupNumber, def) - 8) * 0.012 * a,
                                  0.01 * a);
    p.PassOutcome = ResolvePassPlay(state, a, passer.PassCompletions, passer.InterceptionsThrown, passer.RushAttempts,
                                    sacks, c.PlayCall);
    if (p.PassOutcome == "S") p.PassOutcome = "C";
    if (p.PassOutcome == "C") {
      const double perCatch =
          passer.PassCompletions > 0 ? static_cast<double>(passer.PassYards) / passer.PassCompletions : 10;
      p.PlayYards = ComputePassGain(state, perCatch, carrier.ReceivingLong);
      FindTackler(state);
    } else if (p.PassOutcome == "K") {
      p.PlayYards = ComputeSackLoss(state, c.PlayCall);
      FindSacker(state);
    } else if (p.PassOutcome == "I") {
      FindInterceptor(state);
      p.InterceptorName = ValidPlayer(p.Interceptor) ? Trim(state.teamSlots.PlayerLastNames(def, p.Interceptor)) : "";
      // The spot may lie at most 5 yards beyond the goal line: with 8 yards to go to the goal, a
      // 20-yard throw is picked off at 13.
      p.InterceptionSpot = std::min(p.AirYards, s.YardsToGoal + 5);
      const StatLineRecord& i = resolution::RealLine(state, def, p.Interceptor);
      double average = i.Interceptions > 0 ? static_cast<double>(i.InterceptionYards) / i.Interceptions : 5;
      p.InterceptionReturnYards = ValidPlayer(p.Interceptor) && i.Interceptions > 0 ? ComputeInterceptionReturn(state, average) : 0;
      p.ClockStops = true;
    } else if (p.PassOutcome == "R") {
      // The passer keeps the ball, so the play turns into a run before anything is booked. His own
      // line is fetched because `carrier` still refers to the player chosen before the throw.
      c.PlayKind = 1;
      c.BallCarrier = c.Passer;
      p.PassOutcome.clear();
      const StatLineRecord& qb = resolution::RealLine(state, off, c.Passer);
      const double average = qb.RushAttempts > 0 ? static_cast<double>(qb.RushYards) / qb.RushAttempts : 2;
      p.PlayYards = ComputeRunYards(state, average, qb.RushLong);
    } else {
      p.ClockStops = true;
      FindPassDefender(state);
    }
  }
  // Yards are cut to the distance left, so a 30-yard gain from the 12 counts as 12 and a
  // touchdown.
  if (p.PassOutcome != "I" && p.PassOutcome != "X" && p.PlayYards >= s.YardsToGoal) {
    p.PlayYards = s.YardsToGoal;
    p.TouchdownFlag = true;
  }
  // A loss back to the own goal line or beyond is a safety: 98 yards to the goal and a loss of 2
  // make 100.
  if (s.YardsToGoal - p.PlayYards >= 100) p.SafetyFlag = true;
  if (!p.TouchdownFlag && !p.SafetyFlag && p.PassOutcome != "X" && p.PassOutcome != "I") {
    const StatLineRecord& h = resolution::RealLine(state, off, c.BallCarrier);
    p.FumbleResult = CheckFumble(state, h.Fumbles, h.RushAttempts, h.Receptions, h.PuntReturns, h.KickReturns,
                                 h.TimesSacked);
  }
  if (p.FumbleResult == "Y") ResolveFumble(state);
  p.MeasurementResult = "SHORT";
  UpdatePlayStats(state);
  UpdateDownAndDistance(state);
  RunGameClock(state);

  // A safety after the fourth quarter ends the game at once; the early return leaves the play's
  // flags as they are.
  if (p.SafetyFlag && s.Quarter > 4) {
    state.switches.GameOver = true;
    return;
  }
  if (p.SafetyFlag) {
    // 80 yards to the goal is the own 20, from where the ball is kicked away after a safety.
    s.YardsToGoal = 80;
    s.PlayCallMode = "PUNT";
  } else {
    s.PlayCallMode = c.PlayCall == "STARTHALF" ? "KICKOFF" : "OFFENSE";
  }
  if (p.TouchdownFlag) s.PlayCallMode = "EXTRAPOINT";
  // Before overtime a touchdown skips both quarter checks here, so the extra point stays the next
  // mode even when time is short.
  if (!p.TouchdownFlag && s.QuarterClock < 150) CheckEndOfQuarter(state);
  if (p.TouchdownFlag && s.Quarter > 4 && s.QuarterClock < QuarterSeconds(state)) CheckEndOfQuarter(state);
  // Comes after the quarter checks so that the overtime kickoff replaces whatever mode was chosen
  // above; the flag is then cleared so it acts once.
  if (state.flow.OvertimeBegun && !IsCollegeLeague(state) && s.Quarter < 6) s.PlayCallMode = "KICKOFF";
  state.flow.OvertimeBegun = false;
  // Derived again from DefenseSlot, since possession may have changed since `off` was taken.
  s.OffenseSlot = OtherSlot(s.DefenseSlot);
  ResetPlayFlags(state);
  // College overtime has no kickoff: the series starts first and 10 at the 25.
  if (IsCollegeOvertime(state) && s.PlayCallMode == "KICKOFF") {
    s.PlayCallMode = "OFFENSE";
    s.Down = 1;
    s.YardsToGo = 10;
    s.YardsToGoal = 25;
  }
}

}  // namespace tolvane
