// The league leaders of a sample league of 192 teams (every player, about 9,400): loading
// the rosters, and ranking every category with the report the leaders window builds (the
// window's three rankings first, then every category and all its secondary lists), with 20
// players a list and with every candidate.
//
// With TOLVANE_LEADERS_REPORTS=<folder> set, the reports of the 32-team and the 192-team
// sample league are also written there (leaders_<teams>_<count>.txt, one line a line), so
// two builds can be compared byte for byte.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "core/reports/leaders.hpp"
#include "support/sample_league.hpp"

namespace {

tolvane::LeaderChoices EveryCategory(long long count) {
  tolvane::LeaderChoices choices;
  choices.source = tolvane::StatKind::RealLife;
  choices.checked.fill(true);
  choices.primaryCounts.fill(count);
  choices.secondaryCounts.fill(count);
  return choices;
}

std::vector<std::string> Report(tolvane::League& league, const tolvane::LeaderSet& loaded, long long count) {
  tolvane::LeaderSet set = loaded;
  tolvane::RankShownLeaders(set);
  return tolvane::LeadersReportLines(league, set, EveryCategory(count));
}

tolvane::test::SampleLeague& League(int teams) {
  static std::map<int, std::unique_ptr<tolvane::test::SampleLeague>> leagues;
  auto& slot = leagues[teams];
  if (!slot) {
    slot = std::make_unique<tolvane::test::SampleLeague>(teams);
    if (const char* folder = std::getenv("TOLVANE_LEADERS_REPORTS")) {
      const tolvane::LeaderSet set = tolvane::LoadLeaders(*slot->state, tolvane::StatKind::RealLife, 0);
      for (long long count : {20LL, 32767LL}) {
        std::ofstream out(std::string(folder) + "/leaders_" + std::to_string(teams) + "_" + std::to_string(count) +
                          ".txt", std::ios::binary);
        for (const std::string& line : Report(*slot->state, set, count)) out << line << "\n";
      }
    }
  }
  return *slot;
}

void LeadersLoad(benchmark::State& st) {
  auto& league = League(static_cast<int>(st.range(0)));
  for (auto _ : st) benchmark::DoNotOptimize(tolvane::LoadLeaders(*league.state, tolvane::StatKind::RealLife, 0));
}
BENCHMARK(LeadersLoad)->Arg(32)->Arg(192)->Unit(benchmark::kMillisecond);

// The ranking and report of a loaded set; the copy of the set each time is timed too (a
// small part: the window keeps its load and ranks a copy for each report).
void LeadersReport(benchmark::State& st) {
  auto& league = League(static_cast<int>(st.range(0)));
  const tolvane::LeaderSet set = tolvane::LoadLeaders(*league.state, tolvane::StatKind::RealLife, 0);
  for (auto _ : st) benchmark::DoNotOptimize(Report(*league.state, set, st.range(1)));
}
BENCHMARK(LeadersReport)->Args({32, 20})->Args({192, 20})->Args({192, 32767})->Unit(benchmark::kMillisecond);

void LeadersLoadAndReport(benchmark::State& st) {
  auto& league = League(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    const tolvane::LeaderSet set = tolvane::LoadLeaders(*league.state, tolvane::StatKind::RealLife, 0);
    benchmark::DoNotOptimize(Report(*league.state, set, st.range(1)));
  }
}
BENCHMARK(LeadersLoadAndReport)->Args({192, 20})->Args({192, 32767})->Unit(benchmark::kMillisecond);

}  // namespace
