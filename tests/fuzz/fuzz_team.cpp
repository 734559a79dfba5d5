// Fuzz target: team 1's records in TEAMS, TEAMMISC and COACHES and its roster FB3.1 as any
// bytes, loaded into slot 1 and saved back; a fifth part of the input, when there is one,
// makes it a reload during a league or exhibition game.
#include <algorithm>

#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "fuzz_input.hpp"
#include "support/sample_league.hpp"

namespace tolvane::fuzz {

std::vector<Bytes> Seeds() {
  test::SampleLeague league{4, 3};
  const fs::path f = league.state->setup.LeagueFolder;
  // Team 1's record of each file as far as its fields go: the target reads no other.
  auto first = [&](const char* name, std::size_t length) {
    Bytes b = ReadWholeFile(f / name);
    b.resize(std::min(b.size(), length));
    return b;
  };
  const std::vector<Bytes> files{first("TEAMS", RecordLayout<TeamRecord>::size),
                                 first("TEAMMISC", RecordLayout<TeamMiscRecord>::size),
                                 first("COACHES", RecordLayout<CoachProgramRecord>::size), ReadWholeFile(f / "FB3.1")};
  std::vector<Bytes> inGame = files;
  inGame.push_back(Bytes{0x0f});
  return {JoinFiles(files), JoinFiles(inGame), Bytes{}};
}

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  fuzz::MemoryLeague league;
  ProgramState& s = league.state;
  const auto files = fuzz::SplitInput(data, size, 5);
  league.Put("TEAMS", files[0]);
  league.Put("TEAMMISC", files[1]);
  league.Put("COACHES", files[2]);
  league.Put("FB3.1", files[3]);

  // What the load reads besides the files: the slots as a new program has them, the rules,
  // and whether a game is under way (bit 1: a game, bit 2: an exhibition, bit 3: a computer
  // coach, bit 4: season usage penalties).
  static const SlotState newSlots;
  s.teamSlots = newSlots;
  s.rules = RulesState{};
  s.rules.LeagueSeasonGames = 16;
  const Byte mode = files[4].empty() ? 0 : files[4][0];
  s.switches.GameInProgress = (mode & 1) != 0;
  s.switches.GameType = (mode & 2) != 0 ? "E" : "L";
  s.situation.CoachTypes[1] = (mode & 4) != 0 ? "C" : "H";
  s.rules.SeasonUsagePenaltiesRule = (mode & 8) != 0 ? "YES" : "NO";
  s.teamSlots.TeamSlot = 1;
  s.teamSlots.TeamNumber = 1;
  try {
    LoadTeam(s);
    SaveTeam(s);
  } catch (const FileError&) {
    // A roster beyond what a team holds is refused.
  }
  return 0;
}
