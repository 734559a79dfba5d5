// Making the sample league (the first run of a new program folder, and the fixture of
// many tests) and setting up one of its teams for a game, as every game set-up does.
#include <benchmark/benchmark.h>

#include <string>

#include "core/season/sample_league.hpp"
#include "support/sample_league.hpp"

namespace {

void MakeDefaultSampleLeague(benchmark::State& st) {
  tolvane::test::TempFolder folder;
  auto state = std::make_unique<tolvane::ProgramState>();
  state->setup.ProgramFolder = folder.path();
  tolvane::InstallShippedFiles(folder.path());
  tolvane::RunStartupLoaders(*state);
  int n = 0;
  for (auto _ : st) {
    tolvane::SampleLeagueOptions options;
    options.Name = "League " + std::to_string(++n);
    benchmark::DoNotOptimize(tolvane::MakeSampleLeague(*state, *state, options));
  }
}
BENCHMARK(MakeDefaultSampleLeague)->Unit(benchmark::kMillisecond);

void SetUpSampleTeamForAGame(benchmark::State& st) {
  tolvane::test::SampleLeague league;
  for (auto _ : st) tolvane::test::LoadLeagueTeam(*league.state, 1, 1);
}
BENCHMARK(SetUpSampleTeamForAGame);

}  // namespace
