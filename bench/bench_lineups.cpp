// Filling and rating line-ups (run at every game set-up and after every rest check of
// the computer coach) and inventing rookies (hundreds per season rollover).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/career/rookies.hpp"
#include "core/coach/lineups.hpp"
#include "core/coach/platoon_ratings.hpp"
#include "support/sample_roster.hpp"

namespace {

void FillEmptyLineups(benchmark::State& st) {
  auto state = std::make_unique<tolvane::ProgramState>();
  state->rng.Seed(1);
  tolvane::test::LoadSampleTeam(*state, 1);
  for (auto _ : st) {
    tolvane::test::ClearLineups(state->teamSlots, 1);
    tolvane::FillLineups(*state, state->rules, state->rng, 1);
  }
}
BENCHMARK(FillEmptyLineups);

void RateFullLineups(benchmark::State& st) {
  auto state = std::make_unique<tolvane::ProgramState>();
  state->rng.Seed(1);
  tolvane::test::LoadSampleTeam(*state, 1);
  tolvane::FillLineups(*state, state->rules, state->rng, 1);
  for (auto _ : st) tolvane::RatePlatoons(*state, 1);
}
BENCHMARK(RateFullLineups);

void MakeRookies(benchmark::State& st) {
  auto names = std::make_unique<tolvane::RookieNameLists>();
  tolvane::LoadNames(*names);
  tolvane::Random rng(1);
  for (auto _ : st) benchmark::DoNotOptimize(tolvane::MakeRookie(rng, *names));
}
BENCHMARK(MakeRookies);

}  // namespace
