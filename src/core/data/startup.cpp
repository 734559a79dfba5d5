#include "core/data/startup.hpp"

#include <cstdlib>

#include "core/data/program_build.hpp"

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/league_lock.hpp"
#include "core/data/rules.hpp"
#include "core/data/setup.hpp"

namespace tolvane {

namespace {

// "Tolvane Football" in the XDG folder `xdgFolder`, or in its default under the home folder.
fs::path UserFolder(std::string_view xdgFolder, std::string_view home, std::string_view homeDefault) {
  const fs::path folder(xdgFolder);
  if (folder.is_absolute()) return (folder / kProgramFolderName).lexically_normal();
  const fs::path homeFolder(home);
  if (homeFolder.is_absolute()) return (homeFolder / homeDefault / kProgramFolderName).lexically_normal();
  return {};
}

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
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
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return (program.parent_path() / kShippedFromPrograms).lexically_normal();
}

std::string InstallShippedFiles(const fs::path& programFolder) {
  std::error_code ec;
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

StartupOutcome RunStartupLoaders(League& state) {
  LoadSetup(state);
  LoadDivisions(state);
  LoadCities(state);
  LoadRules(state);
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

PreferredLeague HoldPreferredLeague(League& state, LeagueHold& hold) {
  LoadSetup(state);
  std::error_code ec;
  PreferredLeague league;
  league.folder =
      fs::is_directory(state.setup.LeagueFolder, ec) ? state.setup.LeagueFolder : state.setup.ProgramFolder;
  // The program folder is the league of a new installation.
  if (league.folder != state.setup.ProgramFolder && !HoldsLeague(league.folder))
    league.refusal = "The league folder " + league.folder.string() +
                     " holds no league (no team directory CITY); choose a league folder";
  else
    hold.Hold(league.folder, league.refusal);
  return league;
}

int NamedTeamCount(const League& state) {
  int n = 0;
  for (const std::string& name : state.league.TeamCities)
    if (!name.empty()) ++n;
  return n;
}

}  // namespace tolvane
