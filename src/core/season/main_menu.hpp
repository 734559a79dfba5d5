#pragma once
// What the main menu does to the program state when it is created, loaded and activated,
// apart from its own controls. The desktop window calls these in its own order.

#include <string>

#include "core/data/startup.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// Creation: no playoff game, no caller, the per-play reset, then the five start-up
// loaders (the one place that tells the user when the league folder cannot be used).
StartupOutcome InitializeMainMenu(League& league, Game& game);

// Loading: the panels are due for a rebuild, no game is set up or running, the game slots
// are emptied, the loaders run again with the narration phrases, and the picture folders
// are made (their failure ignored).
StartupOutcome LoadMainMenu(League& league, Game& game);

// Preferences again. A stored league folder that cannot be used keeps this session on the
// program folder, as the start-up decided, without telling the user a second time.
void LoadSessionSetup(League& state);

// Address book, preferences and rules, reloaded on activation outside a game.
void ReloadOutsideGame(League& state);

// "Current League " and the league folder.
std::string CurrentLeagueText(const League& state);

}  // namespace tolvane
