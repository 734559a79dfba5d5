#include "core/season/game_launchers.hpp"

#include "core/data/season_files.hpp"
#include "core/game/game_start.hpp"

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

// Exhibition, unscheduled league and scenario games: two human coaches, a fresh game of
// the chosen kind shown on the screen.
void HumanGame(ProgramState& state, const char* gameType, bool scenario) {
  GameSwitches& sw = state.switches;
  sw.AutoplayContinue = false;
  sw.AutoplayStalled = false;
  state.situation.CoachTypes[1] = "H";
  state.situation.CoachTypes[2] = "H";
  sw.GameInProgress = true;
  sw.ScheduleGame = false;
  state.context.FormCallerMode = "GAME";
  sw.GameType = gameType;
  sw.ScenarioGame = scenario;
  sw.NoDisplayMode = false;
  sw.ComputerOnlyGame = false;
  sw.PlayoffGame = false;
}

}  // namespace

void PrepareGameLaunch(ProgramState& state, GameLauncher launcher) {
  GameSwitches& sw = state.switches;
  SlotState& slots = state.teamSlots;
  slots.Players.fill(PlayerRecord{});
  slots.PlayerStats.fill(StatLineRecord{});
  switch (launcher) {
    case GameLauncher::Exhibition:
      sw.RefreshNews = true;
      HumanGame(state, "E", false);
      sw.SavingHaltedGame = false;
      break;
    case GameLauncher::UnscheduledLeague:
      sw.RefreshNews = true;
      HumanGame(state, "L", false);
      break;
    case GameLauncher::Scenario:
      HumanGame(state, "E", true);
      sw.SavingHaltedGame = false;
      state.rng.SeedFromClock();  // two scenario games in a row do not repeat
      state.flow.CoinTossWinnerSlot = 0;
      break;
    case GameLauncher::Playoffs:
      sw.GameInProgress = true;
      sw.SavingHaltedGame = false;
      sw.ScheduleGame = false;
      state.context.FormCallerMode = "GAME";
      sw.GameType = "E";  // the bracket makes it "L" when one of its games starts
      sw.ScenarioGame = false;
      sw.ComputerOnlyGame = false;
      sw.PlayoffGame = true;
      LoadPlayoffs(state);
      break;
    case GameLauncher::ScheduledLeague:
      // Coaches and kind of game come from the schedule, game by game.
      sw.NoDisplayMode = false;
      slots.SlotTeams.fill(TeamRecord{});
      slots.PlayerGameLogTable.fill(CombinedSplitsRecord{});
      sw.BothDefensesComputer = false;
      sw.BothOffensesComputer = false;
      InitializeGame(state);
      break;
  }
}

}  // namespace tolvane
