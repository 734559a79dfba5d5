#include "core/data/state.hpp"

#include "core/data/files.hpp"

namespace tolvane {

fs::path ProgramState::LeagueFile(std::string_view name) const { return FindFile(setup.LeagueFolder, name); }

fs::path ProgramState::ProgramFile(std::string_view name) const { return FindFile(setup.ProgramFolder, name); }

}  // namespace tolvane
