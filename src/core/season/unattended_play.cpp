#include "core/season/unattended_play.hpp"

#include "core/game/game_start.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/playbox.hpp"

namespace tolvane {

void QuickAutoLoadAndPlay(ProgramState& state) {
  GameSwitches& w = state.switches;
  w.AutoplayContinue = true;
  w.GameOver = false;
  w.GameDoneProcessed = false;
  w.ComputerOnlyGame = true;
  w.NoDisplayMode = true;
  w.ScheduleGame = true;
  state.flow.GamePbpSpeed = 0;
  state.situation.CoachTypes[1] = "C";
  state.situation.CoachTypes[2] = "C";
  w.GameInProgress = true;
  ResetPlayFlags(state);
  state.situation.PlayCallMode = "KICKOFF";
  InitAutoplayGame(state);
  // Starting the game clears the display switches; this game has no window.
  w.NoDisplayMode = true;
  w.ComputerOnlyGame = true;
  SetPlaybox(state);
  w.GameStarted = true;
  const int entry = w.ScheduleGameIndex;
  if (entry >= 1 && entry <= state.league.ScheduleCount) state.league.ScheduleWeek = state.league.Schedule[entry].Week;
}

}  // namespace tolvane
