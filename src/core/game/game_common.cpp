/*
 * Supplies the small rules the game flow shares: ball spots, field-goal reach, clock text and wind
 * side. The display functions work on one situation record, whose derived fields are refreshed
 * first, before the check whether the game is shown, so that code reading them in a hidden game
 * still finds current values. Only then is the display object called.
 */
#include "core/game/game_common.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/data/text.hpp"

namespace tolvane {

int KickoffSpot(long kickoffLine) {
  switch (kickoffLine) {
    case 30: return 70;
    case 35: return 65;
    case 40: return 60;
    default: return static_cast<int>(100 - kickoffLine);
  }
}

int KickoffSpot(const RulesState& rules) { return KickoffSpot(rules.KickoffYardLine); }

void StartCollegeOvertimePossession(Situation& s) {
  s.PlayCallMode = PlayPhase::Offense;
  s.Down = 1;
  s.YardsToGo = 10;
  s.YardsToGoal = 25;
}

int OffensePlaceOf(const Game& state, int player) {
  // Rejects 0 and below first, since a place that holds 0 would otherwise match and give an empty
  // player a real place.
  if (player < 1) return 0;
  for (int place = 1; place <= kLineupPlaces; ++place)
    if (OffensePlayerAt(state, place) == player) return place;
  return 0;
}

int KickerLongestFieldGoal(const Game& state) {
  const int o = state.situation.OffenseSlot;
  const int kicker = ValidSlot(o) ? state.teamSlots.FieldGoalKickers[o] : 0;
  return ValidPlayer(kicker) ? state.teamSlots.PlayerStats(StatKind::RealLife, o, kicker).FieldGoalLong : 0;
}

FieldGoalReach FieldGoalRange(const Game& state, const RulesState& rules) {
  FieldGoalReach reach;
  reach.distance = state.situation.YardsToGoal + (rules.RulesYear < 1974 ? 7 : 17);
  // With the ball 30 yards out the distance is 47 from 1974 on and 37 before. A longest kick of 40
  // gives max(45, 49) = 49, and a missing kicker counts as 0, so he also reaches 49.
  reach.range = std::max(KickerLongestFieldGoal(state) + 5, 49);
  return reach;
}

std::string ClockText(int seconds) {
  if (seconds < 0) seconds = 0;
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

PlayRoutines& Routines(ProgramState& state) {
  // RunRoutine calls this before its try block, so this exception reaches the caller instead of
  // being recorded as a failed step.
  if (state.GameRoutines() == nullptr) throw std::logic_error("No play routines are installed for the game.");
  return *state.GameRoutines();
}

WindSide DisplayWindSign(int quarter, int offenseSlot, int coinTossWinnerSlot) {
  const bool tossWinner = offenseSlot == coinTossWinnerSlot;
  if ((quarter == 1 || quarter == 4) && !tossWinner) return WindSide::AtBack;
  if ((quarter == 2 || quarter == 3) && tossWinner) return WindSide::AtBack;
  return WindSide::Against;
}

void UpdateDisplayedSituation(Game& state) {
  Situation& s = state.situation;
  // The slots must be filled before the wind sign is worked out, because it compares the offence's
  // slot with the toss winner's.
  if (s.OffenseSlot == 0) {
    s.OffenseSlot = 1;
    s.DefenseSlot = 2;
    s.OffenseLineupNumber = 1;
    s.DefenseLineupNumber = 1;
  }
  s.WindSign = DisplayWindSign(s.Quarter, s.OffenseSlot, state.flow.CoinTossWinnerSlot);
  s.DisplayYardLine = DisplayYardLineOf(s.YardsToGoal);
}

void UpdateGameDisplay(Game& game, GameDisplay& display, bool onlyWhenShown) {
  UpdateDisplayedSituation(game);
  if (onlyWhenShown && !Shown(game)) return;
  display.UpdateGameDisplay(game);
}

void RedrawGame(Game& game, GameDisplay& display) {
  UpdateDisplayedSituation(game);
  if (!Shown(game)) return;
  display.DrawDefenseFormation(game);
  display.DrawOffenseFormation(game);
  display.UpdateGameDisplay(game);
}

}  // namespace tolvane
