// Fuzz target: the comma-separated settings files (SETWINFB.DAT, DIVISION, RULES), the rule
// record RULES2001 and the preferences record SETUP2001 as any bytes, through the start-up
// loaders that read them.
#include <fstream>

#include "core/data/directory.hpp"
#include "core/data/rules.hpp"
#include "core/data/setup.hpp"
#include "fuzz_input.hpp"
#include "fuzz_sample_league.hpp"

namespace tolvane::fuzz {

std::vector<Bytes> Seeds() {
  FuzzSampleLeague league{4, 3};
  const ProgramState& s = *league.state;
  // The rule record as far as its fields go: the rest of its 30,000 bytes is never read.
  Bytes rules = ReadWholeFile(s.setup.LeagueFolder / "RULES2001");
  rules.resize(RecordLayout<RulesRecord>::size);
  return {JoinFiles({ReadWholeFile(s.setup.ProgramFolder / "SETWINFB.DAT"),
                     ReadWholeFile(s.setup.LeagueFolder / "DIVISION"), ReadWholeFile(s.setup.LeagueFolder / "RULES"),
                     rules, ReadWholeFile(s.setup.ProgramFolder / "SETUP2001")}),
          Bytes{}};
}

// The program folder of the target: it holds an empty SETUP2001 on the disk, never
// written, so that the preferences loader takes the record as there and reads the one
// staged for the input rather than making a new one.
const std::filesystem::path& ProgramFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path f = RunFolder("program");
    std::ofstream(f / "SETUP2001", std::ios::binary);
    return f;
  }();
  return folder;
}

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  fuzz::MemoryLeague league;
  ProgramState& s = league.state;
  const auto files = fuzz::SplitInput(data, size, 5);
  WriteWholeFile(fuzz::ProgramFolder() / "SETWINFB.DAT", files[0]);
  league.Put("DIVISION", files[1]);
  league.Put("RULES", files[2]);
  league.Put("RULES2001", files[3]);
  WriteWholeFile(fuzz::ProgramFolder() / "SETUP2001", files[4]);
  // What the loaders read besides the files: the preferences and rules a new program has.
  // The league in memory has no team directory, so the rules' load finds team 1 blank and
  // neither loads nor saves it (the team target loads teams in full).
  s.setup = SetupState{};
  s.setup.ProgramFolder = fuzz::ProgramFolder();
  s.rules = RulesState{};
  s.teamSlots.RawTeamLoad = true;
  LoadSetup(s);
  // Whatever folder the preferences name, the league read is the one in memory.
  s.setup.LeagueFolder = fuzz::EmptyFolder();
  LoadDivisions(s);
  LoadRules(s);
  return 0;
}
