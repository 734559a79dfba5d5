#pragma once
// Checks that a routine drawn a new way gives every outcome as often as its earlier way of
// drawing: both are drawn many times from seeded generators and each outcome's two
// frequencies are compared within sampling error.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "core/data/random.hpp"

namespace tolvane::test {

// The outcomes of `draw` over `trials` draws from a generator seeded with `seed`, each
// outcome named by a whole number; `numbers` is set to the numbers the draws used.
inline std::map<long long, int> DrawnOutcomes(const std::function<long long(Random&)>& draw, std::uint64_t seed,
                                              int trials, std::uint64_t& numbers) {
  Random rng(seed);
  std::map<long long, int> seen;
  for (int i = 0; i < trials; ++i) ++seen[draw(rng)];
  numbers = rng.DrawCount();
  return seen;
}

// Every outcome of `earlier` and `now` (each `trials` draws) comes equally often: the two
// frequencies differ by at most five standard errors of their difference. Outcomes are
// named by whole numbers or by words.
template <class Outcome>
void ExpectSameDistribution(const std::map<Outcome, int>& earlier, const std::map<Outcome, int>& now, int trials,
                            const std::string& what) {
  std::map<Outcome, std::pair<int, int>> both;
  for (const auto& [k, n] : earlier) both[k].first = n;
  for (const auto& [k, n] : now) both[k].second = n;
  for (const auto& [k, n] : both) {
    const double p = (n.first + n.second) / (2.0 * trials);
    const double se = std::sqrt(2 * p * (1 - p) / trials);
    const double diff = std::abs(n.first - n.second) / static_cast<double>(trials);
    EXPECT_LE(diff, 5 * se + 1e-12) << what << ": outcome " << k << " came " << n.first
                                    << " times the earlier way and " << n.second << " times the new way";
  }
}

// The counts of one part of the outcomes: the part sits at `below` in the number of an
// outcome and takes `size` values.
inline std::map<long long, int> PartOf(const std::map<long long, int>& outcomes, long long below, long long size) {
  std::map<long long, int> part;
  for (const auto& [outcome, n] : outcomes) part[outcome / below % size] += n;
  return part;
}

}  // namespace tolvane::test
