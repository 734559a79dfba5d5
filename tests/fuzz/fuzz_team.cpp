// Fuzz target: team 1's records in TEAMS, TEAMMISC and COACHES and its roster FB3.1 as any
// bytes, loaded into slot 1 and saved back.
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "fuzz_input.hpp"
#include "support/sample_league.hpp"

namespace tolvane::fuzz {

std::vector<Bytes> Seeds() {
  test::SampleLeague league{4, 3};
  const fs::path f = league.state->setup.LeagueFolder;
  Bytes roster;
  for (const auto& e : fs::directory_iterator(f))
    if (e.path().filename().string().rfind("FB3.", 0) == 0 && roster.empty()) roster = ReadWholeFile(e.path());
  return {JoinFiles({ReadWholeFile(f / "TEAMS"), ReadWholeFile(f / "TEAMMISC"), ReadWholeFile(f / "COACHES"), roster}),
          Bytes{}};
}

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  fuzz::MemoryLeague league;
  const std::vector<Bytes> files = fuzz::SplitInput(data, size, 4);
  league.Put("TEAMS", files[0]);
  league.Put("TEAMMISC", files[1]);
  league.Put("COACHES", files[2]);
  league.Put("FB3.1", files[3]);
  league.state->rules.LeagueSeasonGames = 16;
  league.state->teamSlots.TeamSlot = 1;
  league.state->teamSlots.TeamNumber = 1;
  try {
    LoadTeam(*league.state);
    SaveTeam(*league.state);
  } catch (const FileError&) {
    // A roster beyond what a team holds is refused.
  }
  return 0;
}
