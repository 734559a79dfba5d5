#pragma once
// A league made by the sample-league generator in a temporary program folder: the
// fixture for tests that need real teams (full rosters, real-life lines, coach programs,
// line-ups, schedule and rules) rather than hand-made team files. Two teams by default,
// which is enough for a game.

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "core/coach/lineups.hpp"
#include "core/data/lineups.hpp"
#include "core/data/startup.hpp"
#include "core/data/team_load.hpp"
#include "core/season/sample_league.hpp"
#include "support/temp_folder.hpp"

namespace tolvane::test {

// Start-up on `programFolder` (with the shipped stadium table), then a sample league of
// `teams` teams there; the league is the current one of the returned state.
inline std::unique_ptr<ProgramState> OpenSampleLeague(const std::filesystem::path& programFolder, int teams = 2,
                                                      std::uint64_t seed = 1) {
  auto state = std::make_unique<ProgramState>();
  state->setup.ProgramFolder = programFolder;
  InstallShippedFiles(programFolder);
  if (RunStartupLoaders(*state) != StartupOutcome::Ready) throw std::runtime_error("start-up stopped");
  SampleLeagueOptions options;
  options.Teams = teams;
  options.Seed = seed;
  MakeSampleLeague(*state, *state, options);
  return state;
}

// Team `teamNumber` in `slot` as a game set-up has it: loaded, line-ups built and filled.
inline void LoadLeagueTeam(ProgramState& state, int slot, int teamNumber) {
  LoadTeam(state, state, slot, teamNumber);
  state.teamSlots.SlotTeamNumbers[slot] = teamNumber;
  BuildLineups(state, slot);
  FillLineups(state, state.rules, state.rng, slot);
}

// The fixture as one object: its folder goes when the test ends.
struct SampleLeague {
  explicit SampleLeague(int teams = 2, std::uint64_t seed = 1) : state(OpenSampleLeague(folder.path(), teams, seed)) {}
  TempFolder folder;
  std::unique_ptr<ProgramState> state;
};

}  // namespace tolvane::test
