// Fuzz target: a schedule file SKED as any bytes, loaded, checked entry by entry, saved and
// loaded again.
#include "core/data/season_files.hpp"
#include "fuzz_input.hpp"
#include "support/sample_league.hpp"

namespace tolvane::fuzz {

std::vector<Bytes> Seeds() {
  test::SampleLeague league{4, 3};
  std::vector<Bytes> seeds{ReadWholeFile(league.state->setup.LeagueFolder / "SKED"), Bytes{}};
  Bytes old;
  for (int g = 1; g <= 3; ++g) {
    OldScheduleGameRecord r;
    r.Status = "U";
    r.Week = static_cast<Byte>(g);
    r.HomeTeam = 1;
    r.VisitorTeam = 2;
    const Bytes rec = EncodeRecord(r);
    old.insert(old.end(), rec.begin(), rec.end());
  }
  seeds.push_back(old);
  return seeds;
}

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  fuzz::MemoryLeague league;
  for (int n = 1; n <= 40; ++n) league.state->league.TeamCities[n] = "Team " + std::to_string(n);
  league.Put("SKED", Bytes(data, data + size));
  try {
    LoadSchedule(*league.state);
    for (int g = 1; g <= static_cast<int>(league.state->league.Schedule.size()); ++g)
      ScheduleGameFault(*league.state, g);
    SaveSchedule(*league.state);
    LoadSchedule(*league.state);
  } catch (const FileError&) {
    // A file that is no schedule is refused; that is the expected outcome.
  }
  return 0;
}
