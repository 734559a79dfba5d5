#pragma once
// Start-up: the loaders the program runs, in order, before its main window is usable.

#include "core/data/state.hpp"

namespace tolvane {

enum class StartupOutcome { Ready, FatalStop };

// Gives a program folder the files shipped with the program that it lacks (FBPARKS).
void InstallShippedFiles(const fs::path& programFolder);

// Preferences, divisions, team directory, rules (which also loads and saves team 1),
// stadiums. A stadium table that is not
// the program's own shows the fatal-stop message and returns FatalStop; the caller ends
// the program.
StartupOutcome RunStartupLoaders(ProgramState& state);

// Team numbers with a name in the directory.
int NamedTeamCount(const ProgramState& state);

}  // namespace tolvane
