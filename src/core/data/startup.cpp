#include "core/data/startup.hpp"

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/rules.hpp"
#include "core/data/setup.hpp"

namespace tolvane {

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
    state.messages->MessageBox(kFatalStopText, kFatalStopText, MessageIcon::Critical);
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
