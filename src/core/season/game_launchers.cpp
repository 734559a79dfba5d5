#include "core/season/game_launchers.hpp"

#include "core/data/season_files.hpp"

namespace tolvane {

std::string_view LauncherWindow(GameLauncher launcher) {
  switch (launcher) {
    case GameLauncher::Playoffs: return "FBPLAYOFFS";
    case GameLauncher::ScheduledLeague: return "AUTOPLAYSKED";
    case GameLauncher::Exhibition:
    case GameLauncher::UnscheduledLeague:
    case GameLauncher::Scenario: break;
  }
  return "GAMETEAMS";
}

namespace {

// Exhibition, unscheduled league and scenario games: two human coaches, a game of the
// chosen kind shown on the screen.
void HumanGame(ProgramState& state, GameKind gameType, bool scenario) {
  GameSwitches& sw = state.switches;
  state.situation.CoachTypes.fill(CoachKind::Human);
  sw.GameInProgress = true;
  sw.GameType = gameType;
  sw.ScenarioGame = scenario;
}

}  // namespace

void PrepareGameLaunch(ProgramState& state, GameLauncher launcher) {
  // Every launch begins a new game: nothing of the last one reaches it.
  state.NewGame();
  GameSwitches& sw = state.switches;
  switch (launcher) {
    case GameLauncher::Exhibition:
      sw.RefreshNews = true;
      HumanGame(state, GameKind::Exhibition, false);
      break;
    case GameLauncher::UnscheduledLeague:
      sw.RefreshNews = true;
      HumanGame(state, GameKind::League, false);
      break;
    case GameLauncher::Scenario:
      HumanGame(state, GameKind::Exhibition, true);
      state.leagueRng.SeedFromClock();  // two scenario games in a row do not repeat
      break;
    case GameLauncher::Playoffs:
      sw.GameInProgress = true;
      sw.GameType = GameKind::Exhibition;  // the bracket makes it a league game when one of its games starts
      sw.PlayoffGame = true;
      LoadPlayoffs(state);
      break;
    case GameLauncher::ScheduledLeague:
      // Coaches and kind of game come from the schedule: the schedule's chain starts each
      // game of its own.
      break;
  }
}

}  // namespace tolvane
