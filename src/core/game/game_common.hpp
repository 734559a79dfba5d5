#pragma once
// Small shared pieces of the game flow: period length, kickoff spot, college overtime,
// who is on the field, and the guarded hand-offs to the plugged-in routines and windows.

#include <exception>
#include <string>

#include "core/data/lineups.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// Seconds in one period; 15 minutes when the rules hold none. Asked several times on
// every play, by the clock and the play box among others.
inline int QuarterSeconds(const RulesState& rules) {
  const int minutes = rules.LeagueRules.QuarterMinutes;
  return (minutes > 0 ? minutes : 15) * 60;
}

// The ball spot of a kickoff from the league's kickoff line: 30 -> 70, 35 -> 65,
// 40 -> 60, any other line L -> 100 - L.
int KickoffSpot(long kickoffLine);
int KickoffSpot(const RulesState& rules);

// A college league past the fourth quarter.
inline bool IsCollegeLeague(const RulesState& rules) { return rules.LeagueType == LeagueKind::College; }
inline bool IsCollegeOvertime(const Game& state, const RulesState& rules) {
  return IsCollegeLeague(rules) && state.situation.Quarter > 4;
}
// A college overtime possession starts without a kickoff: first and ten at the 25.
void StartCollegeOvertimePossession(Situation& s);

// The game is shown on the game window.
inline bool Shown(const Game& state) { return !state.switches.NoDisplayMode; }
inline int OtherSlot(int slot) { return slot == 1 ? 2 : 1; }
inline bool ValidSlot(int slot) { return slot == 1 || slot == 2; }
inline bool ValidPlayer(int player) { return player >= 1 && player <= kMaxPlayers; }

// Offensive place 1..11 of a player in the current platoon; 0 when he is not in it.
int OffensePlaceOf(const Game& state, int player);

// The real-life longest field goal of the offence's kicker; 0 without one.
int KickerLongestFieldGoal(const Game& state);
// The field-goal range the play caller is shown: the distance by the rules year (the posts
// moved to the end line in 1974), and how far the kicker reaches, his longest real-life
// kick + 5 but at least 49.
struct FieldGoalReach {
  int distance = 0;
  int range = 0;
  bool InRange() const { return range >= distance; }
};
FieldGoalReach FieldGoalRange(const Game& state, const RulesState& rules);

// Minutes, a colon and two digits of seconds: 545 -> "9:05".
std::string ClockText(int seconds);

// The play routines; throws std::logic_error when none are installed.
PlayRoutines& Routines(ProgramState& state);

// The ball spot as the scoreboard shows it: the yard line on whichever half the ball is.
inline int DisplayYardLineOf(int yardsToGoal) { return yardsToGoal < 51 ? yardsToGoal : 100 - yardsToGoal; }
// "+" when the offence has the wind at its back: in quarters 1 and 4 the side that lost the
// toss, in 2 and 3 the toss winner; "-" otherwise and always in overtime.
WindSide DisplayWindSign(int quarter, int offenseSlot, int coinTossWinnerSlot);
// Brings the situation the scoreboard shows and the narration reads up to date: slots and
// platoons when no side has the ball yet, the wind sign and the displayed yard line. Runs
// before every display, shown or not.
void UpdateDisplayedSituation(Game& state);
// UpdateDisplayedSituation, then the scoreboard and side panes on the game window; with
// `onlyWhenShown` the window is left alone while the game runs without display.
void UpdateGameDisplay(Game& game, GameDisplay& display, bool onlyWhenShown = false);

// Redraws the field and the scoreboard in the game's order: defence, offence, scoreboard.
void RedrawGame(Game& game, GameDisplay& display);

// Counts a running play routine so that the play box asked for meanwhile waits for it.
class EngineBusyScope {
 public:
  explicit EngineBusyScope(Game& game) : flow_(game.flow) { ++flow_.EngineBusy; }
  ~EngineBusyScope() { --flow_.EngineBusy; }
  EngineBusyScope(const EngineBusyScope&) = delete;
  EngineBusyScope& operator=(const EngineBusyScope&) = delete;

 private:
  GameFlow& flow_;
};

// Runs one of the plugged-in routines while the engine counts as busy. A routine that
// fails is recorded and skipped, and the game goes on with what it has.
template <class F>
void RunRoutine(ProgramState& state, F&& step) {
  PlayRoutines& routines = Routines(state);
  EngineBusyScope busy(state);
  try {
    step(routines);
  } catch (const std::exception& e) {
    RecordStepFailure(state, "Play routine", e.what());
  }
}

}  // namespace tolvane
