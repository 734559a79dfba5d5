/*
 * Turns the result of the last play into the next down, distance, spot and side with the ball. The
 * numbered steps work on shared state: LastPlay supplies yards, fumble, interception, penalty and
 * measurement results, Situation is rewritten in place, and the game totals are raised on the way.
 * Their order matters, because third- and fourth-down counts need the old down, possessions are
 * counted before the sides are swapped, and the turnover on downs is judged only after every
 * chance of a first down has reset the count.
 */
#include "core/game/downs.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/game/game_common.hpp"

namespace tolvane {

namespace {

void FirstAndTen(Situation& s) {
  s.Down = 1;
  s.YardsToGo = 10;
}

// First and ten, or goal to go inside the 10.
void FirstAndTenOrGoal(Situation& s) {
  FirstAndTen(s);
  // At the 7 this gives first and 7; at exactly 10 the distance stays 10.
  if (s.YardsToGoal < 10) s.YardsToGo = s.YardsToGoal;
}

void SwapSides(Situation& s) {
  const int o = s.OffenseSlot;
  s.OffenseSlot = s.DefenseSlot;
  s.DefenseSlot = o;
}

void ZoneCoverage(ProgramState& state) {
  state.calls.CoverageType = Coverage::Zone;
  if (Shown(state)) state.display->SetCoverageOptionZone();
}

void NewDrive(Game& state) {
  state.situation.DrivePlays = 0;
  state.situation.DriveYards = 0;
  state.situation.DriveSeconds = 0;
}

// Credits the side now in OffenseSlot, so it has to run before SwapSides.
void CountOvertimePossession(Game& state, const RulesState& rules) {
  const int o = state.situation.OffenseSlot;
  if (IsCollegeOvertime(state, rules) && ValidSlot(o)) ++state.situation.OvertimePossessions[o];
}

// Leaves down and distance alone; callers have already set a first down.
void CollegeOvertimeSpot(Game& state, const RulesState& rules) {
  if (!IsCollegeOvertime(state, rules)) return;
  state.situation.YardsToGoal = 25;
  state.situation.PlayCallMode = PlayPhase::Offense;
}

template <class T>
void AddOneUpToMax(T& counter) {
  // A full counter stays at its maximum instead of wrapping round to a low value.
  if (counter < std::numeric_limits<T>::max()) ++counter;
}

}  // namespace

void UpdateDownAndDistance(ProgramState& state) {
  Situation& s = state.situation;
  LastPlay& p = state.lastPlay;
  GameSwitches& w = state.switches;
  const bool incomplete = p.PassOutcome == Pass::Incomplete;
  const bool intercepted = p.PassOutcome == Pass::Intercepted;

  // 1.
  if (incomplete || intercepted) p.PlayYards = 0;
  // DefenseSlot is the one relied on; the offence is derived from it here and again at the end.
  s.OffenseSlot = OtherSlot(s.DefenseSlot);
  // Kept from before any swap, so that the totals below go to the side that ran the play even
  // after a turnover.
  const int offence = s.OffenseSlot;
  const int kind = state.calls.PlayKind;

  // 2.
  auto touchdownMakesFirstDown = [&] {
    if (p.TouchdownFlag && !intercepted && p.FumbleResult == Fumble::None) p.FirstDownMade = true;
  };
  touchdownMakesFirstDown();

  // 3. Third and fourth downs, before the down changes.
  const bool converted = p.PlayYards > s.YardsToGo || p.MeasurementResult == Measurement::Good || p.TouchdownFlag;
  PlayRoutines* routines = state.GameRoutines();
  auto addTotal = [&](TeamGameTotal total) {
    if (routines != nullptr && ValidSlot(offence)) routines->AddTeamGameTotal(state, total, offence, 1);
  };
  if (s.Down == 3) {
    addTotal(TeamGameTotal::ThirdDownAttempts);
    if (converted) addTotal(TeamGameTotal::ThirdDownConversions);
  } else if (s.Down == 4 && (kind == 1 || kind == 2)) {
    addTotal(TeamGameTotal::FourthDownAttempts);
    if (converted) {
      addTotal(TeamGameTotal::FourthDownConversions);
      if (ValidSlot(offence)) AddOneUpToMax(state.teamSlots.TeamMiscs[offence].FourthDownConversions[StatKind::Game]);
    }
  }

  // 4. Interception.
  if (intercepted) {
    CountOvertimePossession(state, state.rules);
    w.RedrawLineups = true;
    ZoneCoverage(state);
    // Turns the spot round to the intercepting side's view. With 60 yards to goal, a spot 20 yards
    // on and a return of 10, it is 20 - 60 - 10 + 100 = 50. A result above 99 lies in the end zone
    // and becomes a touchback, 80 yards from goal.
    s.YardsToGoal = std::max(p.InterceptionSpot - s.YardsToGoal - p.InterceptionReturnYards + 100, 0);
    if (s.YardsToGoal > 99) s.YardsToGoal = 80;
    FirstAndTenOrGoal(s);
    SwapSides(s);
    s.OffenseLineupNumber = s.DefenseLineupNumber = 1;
    NewDrive(state);
    w.HurryUpRequested = w.HurryUpActive = false;
    p.PossessionChanged = true;
    s.SpecialFormation = 0;
    CollegeOvertimeSpot(state, state.rules);
  }

  // 5-6.
  if (incomplete) p.FumbleResult = Fumble::None;
  if (p.FumbleResult == Fumble::Kept) {
    w.RedrawLineups = true;
    s.YardsToGoal = std::max(s.YardsToGoal + p.PuntReturnYards - p.PlayYards - p.FumbleReturnYards - p.PuntDistance -
                                 p.PenaltyYards,
                             0);
    s.YardsToGo -= p.PlayYards + p.FumbleReturnYards + p.PenaltyYards;
    ++s.Down;
    if (p.PuntDistance > 0) FirstAndTen(s);
  } else if (p.FumbleResult == Fumble::Lost) {
    CountOvertimePossession(state, state.rules);
    w.RedrawLineups = true;
    ZoneCoverage(state);
    // The same turn for a lost fumble: 70 yards to goal, a gain of 5 and a return of 10 give 5 -
    // 70 - 10 + 100 = 25.
    s.YardsToGoal = p.PlayYards + p.PuntDistance - s.YardsToGoal - p.FumbleReturnYards - p.PuntReturnYards -
                    p.PenaltyYards + 100;
    if (s.YardsToGoal > 99) s.YardsToGoal = 80;
    if (s.YardsToGoal < 0) {
      s.YardsToGoal = 0;
      p.TouchdownFlag = true;  // returned for a score by the defence
    }
    FirstAndTen(s);
    s.SpecialFormation = 0;
    p.ClockStops = true;
    // After a touchdown the sides and lineups stay as they are here, though the drive and
    // possession are still reset.
    if (!p.TouchdownFlag) {
      SwapSides(s);
      s.OffenseLineupNumber = s.DefenseLineupNumber = 1;
    }
    NewDrive(state);
    p.PossessionChanged = true;
    CollegeOvertimeSpot(state, state.rules);
  } else if (p.FumbleResult == Fumble::None) {
    const int moved = p.PlayYards + p.PenaltyYards;
    s.YardsToGoal = std::max(s.YardsToGoal - moved, 0);
    s.YardsToGo -= moved;
    // An enforced penalty replays the down unless it carries loss of down.
    if (!p.PenaltyEnforced || p.PenaltyLossOfDown) ++s.Down;
    // The interception step already set first down, and the increment above would make it second.
    if (intercepted) s.Down = 1;
  }

  // 7. First down, or the measurement.
  if (p.FumblePossessionChanged) {
    FirstAndTen(s);
  } else if (s.YardsToGo < 0) {
    FirstAndTen(s);
    // Only a distance below zero is a first down outright; exactly zero goes to the branch below,
    // where an enforced penalty or a good measurement decides.
    p.FirstDownMade = true;
  } else if (s.YardsToGo == 0) {
    w.RedrawLineups = true;
    if (p.PenaltyEnforced) {
      FirstAndTen(s);
    } else if (!incomplete && !(Shown(state) && p.TouchdownFlag)) {
      if (Shown(state)) w.HurryUpRequested = w.HurryUpActive = false;
      if (p.MeasurementResult == Measurement::Good) {
        FirstAndTen(s);
        p.FirstDownMade = true;
      }
    }
  }

  // 8-9.
  if (p.PenaltyAutoFirstDown) {
    if (s.YardsToGo > 0) p.FirstDownMade = true;
    FirstAndTen(s);
  }
  // Makes it goal to go: a first and 10 set at the 6 becomes first and 6.
  if (s.YardsToGo > s.YardsToGoal) s.YardsToGo = s.YardsToGoal;

  // 10. Turnover on downs.
  if (s.Down >= 5 && !p.TouchdownFlag) {
    CountOvertimePossession(state, state.rules);
    if (!p.SafetyFlag) {
      SwapSides(s);
      s.SpecialFormation = 0;
    }
    w.RedrawLineups = true;
    p.PossessionChanged = true;
    ZoneCoverage(state);
    s.OffenseLineupNumber = s.DefenseLineupNumber = 1;
    p.ClockStops = true;
    // The other side sees the field from its own end: stopped 35 yards from goal, it hands over
    // with 65 to go.
    s.YardsToGoal = std::abs(100 - s.YardsToGoal);
    FirstAndTenOrGoal(s);
    CollegeOvertimeSpot(state, state.rules);
  }

  // 11. First downs of the game.
  touchdownMakesFirstDown();
  if (p.FirstDownMade && ValidSlot(offence)) {
    addTotal(TeamGameTotal::FirstDowns);
    TeamMiscRecord& misc = state.teamSlots.TeamMiscs[offence];
    const int carrier = state.calls.BallCarrier;
    // A flag takes precedence over the kind of play, so one first down is never counted both as a
    // penalty and as a run or pass.
    if (p.FlagOnPlay) {
      AddOneUpToMax(misc.PenaltyFirstDowns[StatKind::Game]);
    } else if (kind == 1) {
      if (ValidPlayer(carrier)) AddOneUpToMax(state.teamSlots.PlayerStats(StatKind::Game, offence, carrier).RushFirstDowns);
      AddOneUpToMax(misc.RushFirstDowns[StatKind::Game]);
    } else if (kind == 2) {
      if (p.PassOutcome == Pass::Complete && ValidPlayer(carrier))
        AddOneUpToMax(state.teamSlots.PlayerStats(StatKind::Game, offence, carrier).ReceivingFirstDowns);
      AddOneUpToMax(misc.PassFirstDowns[StatKind::Game]);
    }
  }

  // 12.
  if (p.TouchdownFlag) {
    w.RedrawLineups = true;
    RedrawGame(state, *state.display);
  }
  s.YardsToGoal = std::clamp(s.YardsToGoal, 0, 99);
  s.OffenseSlot = OtherSlot(s.DefenseSlot);
}

}  // namespace tolvane
