// Decoding and encoding whole rosters: what every team load and save costs.
#include <benchmark/benchmark.h>

#include "core/data/player_records.hpp"

namespace {

tolvane::Bytes SampleRoster() {
  tolvane::Bytes data;
  // Player numbers start at 1 because EntryAt in both benchmarks is called with 1 to 75; changing
  // the count here means changing those loops and the item counts too.
  for (int p = 1; p <= 75; ++p) {
    tolvane::PlayerEntry e;
    e.Player.TeamNumber = 1;
    e.Player.ShortName = "Player" + std::to_string(p);
    e.RealLine.RushYards = static_cast<tolvane::Integer>(p * 10);
    tolvane::AppendEntry(data, e);
  }
  return data;
}

// Decodes each of the 75 entries on its own from one encoded roster built before timing starts.
// The item count makes the reported rate players a second, not rosters a second.
void DecodeRoster(benchmark::State& st) {
  const tolvane::Bytes data = SampleRoster();
  for (auto _ : st) {
    for (int p = 1; p <= 75; ++p) benchmark::DoNotOptimize(tolvane::EntryAt(data, p));
  }
  st.SetItemsProcessed(st.iterations() * 75);
}
BENCHMARK(DecodeRoster);

// The entries are decoded before the timed loop, so that the loop measures encoding alone. Each
// round starts from an empty buffer, so its growth is part of the time.
void EncodeRoster(benchmark::State& st) {
  const tolvane::Bytes data = SampleRoster();
  std::vector<tolvane::PlayerEntry> entries;
  for (int p = 1; p <= 75; ++p) entries.push_back(tolvane::EntryAt(data, p));
  for (auto _ : st) {
    tolvane::Bytes out;
    for (const auto& e : entries) tolvane::AppendEntry(out, e);
    benchmark::DoNotOptimize(out);
  }
  st.SetItemsProcessed(st.iterations() * 75);
}
BENCHMARK(EncodeRoster);

}  // namespace
