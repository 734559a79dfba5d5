/*
 * Works out the user's folders and the shipped files' folder, and takes a league from the stored
 * preferences to loaded tables. HoldPreferredLeague settles which folder is used and whether it is
 * held, refused or only viewed; RunStartupLoaders then fills the League from it. Failures travel
 * by different routes: as returned text, as entries in the start-up problems, as a message box, or
 * as a fatal stop. The view-only folder and reason set while holding are what ViewingOnly and
 * ViewOnlyNotice read later.
 */
#include "core/data/startup.hpp"

#include <cstdlib>

#include "core/data/program_build.hpp"

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/game_score_record.hpp"
#include "core/data/league_lock.hpp"
#include "core/data/rules.hpp"
#include "core/data/setup.hpp"

namespace tolvane {

namespace {

// "Tolvane Football" in the XDG folder `xdgFolder`, or in its default under the home folder.
fs::path UserFolder(std::string_view xdgFolder, std::string_view home, std::string_view homeDefault) {
  // An empty text makes an empty path, which is not absolute, so one test covers an unset, an
  // empty and a relative variable.
  const fs::path folder(xdgFolder);
  if (folder.is_absolute()) return (folder / kProgramFolderName).lexically_normal();
  const fs::path homeFolder(home);
  if (homeFolder.is_absolute()) return (homeFolder / homeDefault / kProgramFolderName).lexically_normal();
  return {};
}

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  // A string_view must not be built from a null pointer, so an unset variable becomes an empty
  // text.
  return value ? value : "";
}

}  // namespace

fs::path DefaultProgramFolder(std::string_view xdgDataHome, std::string_view home) {
  return UserFolder(xdgDataHome, home, ".local/share");
}

fs::path DefaultProgramFolder() { return DefaultProgramFolder(Environment("XDG_DATA_HOME"), Environment("HOME")); }

fs::path DefaultReportFolder(std::string_view xdgStateHome, std::string_view home) {
  return UserFolder(xdgStateHome, home, ".local/state");
}

fs::path DefaultReportFolder() { return DefaultReportFolder(Environment("XDG_STATE_HOME"), Environment("HOME")); }

fs::path ShippedFilesFolder() {
  std::error_code ec;
  // On Linux this link names the running executable, so the result depends neither on the working
  // folder nor on how the program was called.
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return (program.parent_path() / kShippedFromPrograms).lexically_normal();
}

std::string InstallShippedFiles(const fs::path& programFolder) {
  std::error_code ec;
  // A table already there is kept, even if it differs from the shipped one.
  if (fs::exists(FindFile(programFolder, "FBPARKS"), ec)) return "";
  const fs::path shipped = ShippedFilesFolder() / "FBPARKS";
  if (!fs::is_regular_file(shipped, ec))
    return "The shipped stadium table " + shipped.string() + " is missing; install the program again (make install)";
  // Written as any file of the program: a command that only looks writes nothing.
  try {
    WriteWholeFile(FindFile(programFolder, "FBPARKS"), ReadWholeFile(shipped));
  } catch (const std::exception& e) {
    return "Cannot give " + programFolder.string() + " the shipped stadium table: " + e.what();
  }
  return "";
}

void CheckScoresFile(League& state) {
  const fs::path path = state.LeagueFile("SCORES");
  std::size_t length = 0;
  try {
    length = FileLength(path);
  } catch (const std::exception& e) {
    RecordStartupProblem(state, path, e.what());
    return;
  }
  if (ScoresLengthWhole(length)) return;
  // Rounds up to the game that is cut: two whole games and one byte give 3.
  const std::size_t games = (length + kScoresGameLength - 1) / kScoresGameLength;
  RecordStartupProblem(state, path,
                       "the score file is cut off: its " + std::to_string(length) +
                           " bytes end inside the records of game " + std::to_string(games) +
                           "; they are kept as they are, and the next game is recorded after them");
}

StartupOutcome RunStartupLoaders(League& state) {
  LoadSetup(state);
  LoadDivisions(state);
  LoadCities(state);
  LoadRules(state);
  CheckScoresFile(state);
  // The only loader whose result is tested here; it alone can stop the start.
  if (!LoadParks(state)) {
    ShowFatalStop(state);
    return StartupOutcome::FatalStop;
  }
  return StartupOutcome::Ready;
}

bool HoldLeague(League& state, const fs::path& folder) {
  if (state.leagueHold == nullptr) return true;
  std::string why;
  if (state.leagueHold->Hold(folder, why)) return true;
  state.messages->MessageBox(why, "League in use", MessageIcon::Exclamation);
  return false;
}

PreferredLeague HoldPreferredLeague(League& state, LeagueHold& hold, ReadOnlyLeague readOnly) {
  LoadSetup(state);
  std::error_code ec;
  PreferredLeague league;
  // An error while looking counts as no directory, so an unreachable league folder also falls back
  // to the program folder. The test for a league comes before Hold, which is therefore not tried
  // on a folder refused for holding none.
  league.folder =
      fs::is_directory(state.setup.LeagueFolder, ec) ? state.setup.LeagueFolder : state.setup.ProgramFolder;
  // The program folder is the league of a new installation.
  if (league.folder != state.setup.ProgramFolder && !HoldsLeague(league.folder))
    league.refusal = "The league folder " + league.folder.string() +
                     " holds no league (no team directory CITY); choose a league folder";
  else if (!hold.Hold(league.folder, league.refusal) && readOnly == ReadOnlyLeague::View &&
           hold.LastRefusalNotWritable()) {
    league.viewOnly = true;
    state.viewOnlyFolder = league.folder;
    state.viewOnlyReason = std::move(league.refusal);
    // A moved-from string has no promised value, and the caller reads an empty refusal as success.
    league.refusal.clear();
  }
  return league;
}

bool ViewingOnly(const League& state) {
  // Two empty paths compare equal, hence the first test. Comparing folders ends the view-only
  // state once another league becomes current, without the fields being cleared.
  return !state.viewOnlyFolder.empty() && state.viewOnlyFolder == state.setup.LeagueFolder;
}

std::string ViewOnlyNotice(const League& state) {
  // Final full stops are dropped, so a reason with or without one ends in exactly one below.
  std::string text = state.viewOnlyReason;
  while (!text.empty() && text.back() == '.') text.pop_back();
  text += ".\n\nThe league is open for viewing only: the commands that would change it are disabled.";
  std::error_code ec;
  if (fs::exists(FindFile(state.viewOnlyFolder, kJournalFileName), ec))
    text += " Its last save was cut off and is not shown; the next program that may write to the league "
            "will finish it.";
  return text;
}

int NamedTeamCount(const League& state) {
  int n = 0;
  // Free numbers may lie between named ones: names at 1, 2 and 5 give 3, so the count is not the
  // highest team number.
  for (const std::string& name : state.league.TeamCities)
    if (!name.empty()) ++n;
  return n;
}

}  // namespace tolvane
