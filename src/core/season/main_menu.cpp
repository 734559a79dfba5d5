/*
 * Carries out the state changes behind the main menu: the start-up loaders, the reset of game data
 * and the refresh of preferences and rules. Loading and reactivation both go through
 * LoadSessionSetup, so the league folder falls back to the program folder in the same way each
 * time. Game data is touched only on creation and loading, not on the refresh outside a game.
 */
#include "core/season/main_menu.hpp"

#include "core/data/directory.hpp"
#include "core/data/league_lock.hpp"
#include "core/data/rules.hpp"
#include "core/data/setup.hpp"
#include "core/data/startup.hpp"
#include "core/game/play_flags.hpp"
#include "core/narration/phrases.hpp"
#include "core/network/address_book.hpp"

namespace tolvane {

namespace {

void EmptyGameSlots(Game& state) {
  SlotState& ts = state.teamSlots;
  ts.PlayerGameLogTable.fill(CombinedSplitsRecord{});
  ts.Players.fill(PlayerRecord{});
  ts.PlayerStats.fill(StatLineRecord{});
  ts.SlotTeams.fill(TeamRecord{});
}

void MakePictureFolders(League& state) {
  SetupState& s = state.setup;
  s.PhotoFolder = s.ProgramFolder / "PlayerPhotos";
  s.LogoFolder = s.ProgramFolder / "TeamLogos";
  std::error_code ec;
  // The error code overload reports a failure in ec instead of throwing, so the menu still loads
  // without these folders.
  fs::create_directories(s.PhotoFolder, ec);
  fs::create_directories(s.LogoFolder, ec);
}

}  // namespace

StartupOutcome InitializeMainMenu(League& league, Game& game) {
  game.switches.PlayoffGame = false;
  ResetPlayFlags(game);
  return RunStartupLoaders(league);
}

StartupOutcome LoadMainMenu(League& league, Game& game) {
  GameSwitches& sw = game.switches;
  sw.RefreshNews = true;
  sw.GameStarted = false;
  sw.GameInProgress = false;
  EmptyGameSlots(game);

  LoadSessionSetup(league);
  LoadDivisions(league);
  LoadCities(league);
  LoadRules(league);
  // A failure here ends loading before the narration texts and picture folders.
  if (!LoadParks(league)) {
    ShowFatalStop(league);
    return StartupOutcome::FatalStop;
  }
  LoadPlayByPlayText(league);
  MakePictureFolders(league);
  return StartupOutcome::Ready;
}

void LoadSessionSetup(League& state) {
  LoadSetup(state);
  std::error_code ec;
  if (!fs::is_directory(state.setup.LeagueFolder, ec)) state.setup.LeagueFolder = state.setup.ProgramFolder;
}

void ReloadOutsideGame(League& state) {
  LoadAddressBook(state);
  // Kept because LoadSessionSetup overwrites the folder, and the old one is needed if the new
  // league cannot be held.
  const fs::path before = state.setup.LeagueFolder;
  LoadSessionSetup(state);
  // Preferences changed by another program may name a league that program is writing to:
  // this one stays with its own.
  if (state.setup.LeagueFolder != before) {
    if (!HoldLeague(state, state.setup.LeagueFolder))
      state.setup.LeagueFolder = before;
    else if (state.leagueHold != nullptr)
      state.leagueHold->KeepOnly(state.setup.LeagueFolder);
  }
  // Runs last, once the league folder is settled.
  LoadRules(state);
}

std::string CurrentLeagueText(const League& state) {
  return "Current League " + state.setup.LeagueFolder.string();
}

}  // namespace tolvane
