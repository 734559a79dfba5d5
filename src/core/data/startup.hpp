#pragma once
// Start-up: the loaders the program runs, in order, before its main window is usable.

#include <string>
#include <string_view>

#include "core/data/state.hpp"

namespace tolvane {

// The folder name of the program folder inside the user's data folder.
inline constexpr const char* kProgramFolderName = "Tolvane Football";

// The program folder used when none is given, by the desktop program and the command line
// alike: "Tolvane Football" in $XDG_DATA_HOME, or in ~/.local/share when that variable is
// unset, empty or not an absolute path. Empty when HOME is no absolute path either.
fs::path DefaultProgramFolder(std::string_view xdgDataHome, std::string_view home);
// The same from the environment.
fs::path DefaultProgramFolder();

// The per-user folder the desktop program hands its reports to the viewer in: "Tolvane
// Football" in $XDG_STATE_HOME, or in ~/.local/state; empty when HOME is no absolute path
// either.
fs::path DefaultReportFolder(std::string_view xdgStateHome, std::string_view home);
fs::path DefaultReportFolder();

enum class StartupOutcome { Ready, FatalStop };

// The folder of the files a program folder is seeded with (the stadium table, the pictures
// and the sounds): share/tolvane beside the bin folder of the running program. The build
// folder is laid out as an installation is: its programs lie in bin/ (the tests in tests/,
// the benchmarks in bench/) beside share/tolvane, so they find it the same way.
fs::path ShippedFilesFolder();

// Gives a program folder the shipped stadium table (FBPARKS) when it has none. Returns what
// went wrong, empty when nothing did.
std::string InstallShippedFiles(const fs::path& programFolder);

// Preferences, divisions, team directory, rules (which also loads and saves team 1),
// stadiums. A stadium table that is not
// the program's own shows the fatal-stop message and returns FatalStop; the caller ends
// the program.
StartupOutcome RunStartupLoaders(League& state);

// A score file (SCORES) cut off inside a game's records is recorded among the start-up
// problems, naming it; nothing of it is changed (the next game goes after what it holds).
void CheckScoresFile(League& state);

// Makes `folder` this program's to write before it becomes the current league. True when
// it is held, or when the program holds no leagues (state.leagueHold unset); otherwise the
// user is told why, naming the folder and the program that has it, and false is returned.
bool HoldLeague(League& state, const fs::path& folder);

// The league the stored preferences name (the program folder when that folder is gone),
// held before anything of it is loaded. A folder that holds no league is refused: nothing
// is written into it.
// With ReadOnlyLeague::View a league this user may not write is not refused: it is
// opened for viewing only (League::viewOnlyFolder and viewOnlyReason are set). Another
// program's hold, a lock file that is a link and a damaged journal are refused all the same.
enum class ReadOnlyLeague { Refuse, View };
struct PreferredLeague {
  fs::path folder;
  std::string refusal;  // empty when the league is held or opened for viewing
  bool viewOnly = false;
};
PreferredLeague HoldPreferredLeague(League& state, LeagueHold& hold,
                                    ReadOnlyLeague readOnly = ReadOnlyLeague::Refuse);

// Whether the current league is one opened for viewing only.
bool ViewingOnly(const League& state);

// What the user is told, once, of a league opened for viewing only: why it cannot be
// written, that the commands that would change it are off, and whether its last save was
// cut off (then it is shown as it was before that save).
std::string ViewOnlyNotice(const League& state);

// Team numbers with a name in the directory.
int NamedTeamCount(const League& state);

}  // namespace tolvane
