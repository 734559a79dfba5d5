#include "core/game/play_flags.hpp"

#include <cstdlib>

namespace tolvane {

bool IsLopsided(int quarter, int quarterClock, int margin) {
  const int m = std::abs(margin);
  return (quarter > 2 && m > 35) || (quarter > 3 && m > 28) || (quarter > 3 && quarterClock < 300 && m > 21) ||
         (quarter > 3 && quarterClock < 120 && m > 16);
}

void ResetPlayFlags(Game& state) {
  Situation& s = state.situation;
  Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  GameSwitches& w = state.switches;

  // 1. Whether the game is decided is judged afresh after every play.
  p.ChallengeSituation = Review::None;
  p.BigHoleRun = false;
  s.LopsidedGame = IsLopsided(s.Quarter, s.QuarterClock, s.ScoreBySlot[1] - s.ScoreBySlot[2]);

  // 2. Narration and play details.
  p.DuelBlocker = 0;
  p.DuelDefender = 0;
  p.PenaltyFlagLine = 0;
  p.NarrationPenalty = ForcedFoul::None;
  p.SafetyBlitzing = false;
  p.CornerBlitzing = false;
  p.OffTargetThrow = 0;
  p.HighThrow = 0;
  p.PhantomFumble = false;
  p.FumbleInPile = false;
  p.QuarterbackAudible = false;
  p.PenaltyKind = FoulKind::None;
  p.KickoffPenaltyShift = 0;
  p.PitchFumbled = false;
  p.LateralFumbleYards = 0;
  p.KickoffDistance = 0;
  p.FumblePossessionChanged = false;

  // 3. Offensive options of the last call.
  c.RbWideSlots.fill(0);
  c.RbWidePlayers.fill(0);
  c.RbWideFlags.fill(0);
  c.RunSafeOption = false;
  c.NoDumpOffOption = false;
  c.PassRoute = Route::None;
  p.KickBlocked = false;

  // 4. Penalty decisions and the rest of the call.
  p.PenaltyLossOfDown = false;
  p.PenaltyAutoFirstDown = false;
  p.PenaltyAddedToPlay = false;
  p.PenaltyAutoAccept = false;
  p.PenaltyAutoDecline = false;
  p.PenaltyEnforced = false;
  c.WatchFakeCall = false;
  p.MeasurementResult = Measurement::Short;
  p.ClockChoice = ClockAction::None;
  p.PassTippedAtLine = false;
  c.NoScrambleOption = false;
  p.AudibleCalled = false;
  p.ReverseManName.clear();
  p.RunBlockerName.clear();
  p.BallCarrierName.clear();
  p.SecondDoubleChosen = false;
  p.TimeoutRequests.fill(false);
  c.MaxProtectOption = false;

  // 5. Whether the play just run stopped the clock.
  w.ClockWasStopped = p.ClockStops;

  // 6.
  c.PassSpread = Spread::Normal;
  c.LineShading = Shade::Normal;
  p.FirstDownMade = false;
  c.RolloutOption = false;
  c.BlitzerCount = 0;
  c.BlitzingPlayers.fill(0);
  p.StartersRested = false;
  c.ShotgunOption = false;
  c.MotionOption = false;
  c.QbOptionPlay = false;
  c.StayInBoundsOption = false;
  c.HeadOutOfBoundsOption = false;
  c.PlayFakeOption = false;

  // 7. A strong side once chosen stays from play to play.
  if (c.StrongSide == FieldSide::None) c.StrongSide = FieldSide::Right;

  // 8.
  c.RunCounterOption = false;
  p.KickPreSnapFoul = false;
  p.PassRushPressure = false;
  p.PasserHurried = false;
  p.PassThrownAway = false;
  p.DroppedPass = false;

  // 9. A hurry-up asked for does not survive a play that stopped the clock.
  if (p.ClockStops) w.HurryUpRequested = false;

  // 10. The outcome of the play.
  p.PenaltyDecision = PenaltyChoice::Undecided;
  p.PuntResult = Punt::None;
  p.ReturnTeamFoul = false;
  p.PenaltyYards = 0;
  c.DefenseStyle = Aggression::Normal;
  c.CoverageDepth = CoverDepth::Normal;
  p.PenaltyText.clear();
  p.ClockStops = false;
  p.OutOfBounds = false;
  p.PlayStands = true;
  p.PlayYards = 0;
  p.TouchdownFlag = false;
  p.FumbleResult = Fumble::None;
  p.FlagOnPlay = false;
  p.PassOutcome = Pass::None;
  p.FumbleReturnYards = 0;
  p.PuntDistance = 0;
  p.PuntReturnYards = 0;
  c.ReturnTeamCall = ReturnCall::None;

  // 11. Players credited on the play.
  c.KeyedPlayer = 0;
  c.DoubledReceivers.fill(0);
  c.TripleCoveredReceiver = 0;
  p.PassBrokenUp = 0;
  p.FieldGoalResult = FieldGoal::None;
  p.Tackler = 0;
  p.InjuryOnPlay = false;
  p.Interceptor = 0;
  p.PassDefender = 0;
  p.Sacker = 0;
  p.HurryingRusher = 0;
  c.PlayKind = 0;
  p.InterceptionSpot = 0;
  p.InterceptionReturnYards = 0;
  p.PossessionChanged = false;
}

}  // namespace tolvane
