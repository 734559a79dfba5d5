// Fuzz target: a schedule file SKED as any bytes, loaded, checked entry by entry, saved and
// loaded again.
#include "core/data/season_files.hpp"
#include "fuzz_input.hpp"
#include "fuzz_sample_league.hpp"

namespace tolvane::fuzz {

std::vector<Bytes> Seeds() {
  FuzzSampleLeague league{4, 3};
  std::vector<Bytes> seeds{ReadWholeFile(league.state->setup.LeagueFolder / "SKED"), Bytes{}};
  Bytes old;
  for (int g = 1; g <= 3; ++g) {
    OldScheduleGameRecord r;
    r.Status = ScheduleStatus::Unplayed;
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
  ProgramState& s = league.state;
  // What the schedule's loaders read: the league's team names and the schedule in memory.
  for (int n = 1; n <= kMaxTeams; ++n) s.league.TeamCities[n] = n <= 40 ? "Team " + std::to_string(n) : "";
  s.league.Schedule.clear();
  s.league.ScheduleCount = 0;
  league.Put("SKED", std::span<const Byte>(data, size));
  try {
    LoadSchedule(s);
    for (int g = 1; g <= static_cast<int>(s.league.Schedule.size()); ++g) ScheduleGameFault(s, g);
    SaveSchedule(s);
    LoadSchedule(s);
  } catch (const FileError&) {
    // A file that is no schedule is refused; that is the expected outcome.
  }
  return 0;
}
