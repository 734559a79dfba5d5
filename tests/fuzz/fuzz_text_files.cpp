// Fuzz target: the comma-separated settings files (SETWINFB.DAT, DIVISION, RULES) and the
// rule record RULES2001 as any bytes, through the start-up loaders that read them.
#include "core/data/directory.hpp"
#include "core/data/rules.hpp"
#include "core/data/setup.hpp"
#include "fuzz_input.hpp"
#include "support/sample_league.hpp"

namespace tolvane::fuzz {

std::vector<Bytes> Seeds() {
  test::SampleLeague league{4, 3};
  const ProgramState& s = *league.state;
  return {JoinFiles({ReadWholeFile(s.setup.ProgramFolder / "SETWINFB.DAT"),
                     ReadWholeFile(s.setup.LeagueFolder / "DIVISION"), ReadWholeFile(s.setup.LeagueFolder / "RULES"),
                     ReadWholeFile(s.setup.LeagueFolder / "RULES2001")}),
          Bytes{}};
}

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  fuzz::MemoryLeague league;
  const std::vector<Bytes> files = fuzz::SplitInput(data, size, 4);
  league.Put("SETWINFB.DAT", files[0]);
  league.Put("DIVISION", files[1]);
  league.Put("RULES", files[2]);
  league.Put("RULES2001", files[3]);
  LoadSetup(*league.state);
  // Whatever folder the preferences name, the league read is the one in memory.
  league.state->setup.LeagueFolder = fuzz::EmptyFolder();
  LoadDivisions(*league.state);
  LoadRules(*league.state);
  return 0;
}
