#include "core/league/team_import.hpp"

#include <exception>
#include <memory>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/startup.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// The current league folder and directory, put back however the reading of another
// league ends.
class OtherLeague {
 public:
  OtherLeague(League& state, const fs::path& folder)
      : state_(state), folder_(state.setup.LeagueFolder), cities_(state.league.TeamCities) {
    state_.setup.LeagueFolder = folder;
  }
  ~OtherLeague() {
    state_.setup.LeagueFolder = folder_;
    state_.league.TeamCities = cities_;
  }
  OtherLeague(const OtherLeague&) = delete;
  OtherLeague& operator=(const OtherLeague&) = delete;

 private:
  League& state_;
  fs::path folder_;
  Arr<std::string, 1, kMaxTeams> cities_;
};

}  // namespace

std::vector<FolderTeam> TeamsInFolder(const League& state, const fs::path& folder) {
  std::vector<FolderTeam> teams;
  if (!HoldsLeague(folder)) return teams;
  League copy;
  copy.setup = state.setup;
  copy.setup.LeagueFolder = folder;
  {
    // The directory loader completes a short file; here that stays in memory.
    FileTransaction lookOnly;
    LoadCities(copy);
  }
  for (int n = 1; n <= kMaxTeams; ++n) {
    const std::string name = TrimRight(copy.league.TeamCities[n]);
    if (!name.empty()) teams.push_back({n, name});
  }
  return teams;
}

TeamImportOutcome ImportTeam(League& state, const fs::path& source, int sourceTeam, int target) {
  TeamImportOutcome out;
  if (target < 1 || target > kMaxTeams) {
    out.failure = kNoTargetText;
    return out;
  }
  if (!TrimRight(state.league.TeamCities[target]).empty()) {
    out.failure = kTargetTakenText;
    return out;
  }
  std::string name;
  for (const FolderTeam& t : TeamsInFolder(state, source))
    if (t.number == sourceTeam) name = t.name;
  if (name.empty()) {
    out.failure = kNoTeamChosenText;
    return out;
  }
  if (!HoldLeague(state, state.setup.LeagueFolder)) {
    out.failure = "The league is in use by another program.";
    return out;
  }
  // The team passes through a game of the import's own; the program's slots keep theirs.
  auto scratch = std::make_unique<Game>();
  SlotState& t = scratch->teamSlots;
  try {
    // A link among the other league's files never brings what it points at into this one.
    for (const std::string& file : {std::string("FB3.") + std::to_string(sourceTeam), std::string("TEAMS"),
                                    std::string("TEAMMISC"), std::string("COACHES"), std::string("CITY")})
      RequirePlainFile(FindFile(source, file));
    {
      // The other league's team, read without writing anything there.
      FileTransaction lookOnly;
      OtherLeague other(state, source);
      LoadTeam(state, *scratch, 1, sourceTeam);
    }
    FileTransaction saving;
    for (int p = 1; p <= kMaxPlayers; ++p) t.Players(1, p).TeamNumber = static_cast<Byte>(target);
    t.SlotTeamNumbers[1] = target;
    SaveTeam(state, *scratch, 1, target);
    LoadCities(state);
    state.league.TeamCities[target] = name;
    SaveCities(state);
    saving.Commit();
    out.imported = true;
  } catch (const std::exception& e) {
    LoadCities(state);
    out.failure = std::string("The team could not be imported: ") + e.what();
  }
  return out;
}

}  // namespace tolvane
