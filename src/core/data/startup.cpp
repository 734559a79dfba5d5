#include "core/data/startup.hpp"

#include <cstdlib>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/rules.hpp"
#include "core/data/setup.hpp"

namespace tolvane {

fs::path DefaultProgramFolder(std::string_view xdgDataHome, std::string_view home) {
  const fs::path data(xdgDataHome);
  if (data.is_absolute()) return (data / kProgramFolderName).lexically_normal();
  const fs::path homeFolder(home);
  if (homeFolder.is_absolute()) return (homeFolder / ".local" / "share" / kProgramFolderName).lexically_normal();
  return {};
}

fs::path DefaultProgramFolder() {
  auto variable = [](const char* name) -> std::string_view {
    const char* value = std::getenv(name);
    return value ? value : "";
  };
  return DefaultProgramFolder(variable("XDG_DATA_HOME"), variable("HOME"));
}

void InstallShippedFiles(const fs::path& programFolder) {
  std::error_code ec;
  if (!fs::exists(FindFile(programFolder, "FBPARKS"), ec)) WriteShippedParks(programFolder);
}

StartupOutcome RunStartupLoaders(ProgramState& state) {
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

int NamedTeamCount(const ProgramState& state) {
  int n = 0;
  for (const std::string& name : state.league.TeamCities)
    if (!name.empty()) ++n;
  return n;
}

}  // namespace tolvane
