#include "core/data/random.hpp"

#include <chrono>

namespace tolvane {

Random::Random() { SeedFromClock(); }

void Random::Seed(std::uint64_t seed) { engine_.seed(seed); }

void Random::SeedFromClock() {
  if (fixed_) return;
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(now) ^ 0x9E3779B97F4A7C15ull);
}

double Random::Uniform() {
  ++draws_;
  if (!scripted_.empty()) {
    double u = scripted_.front();
    scripted_.pop_front();
    return u;
  }
  // 53 random bits give every double in [0, 1) on the grid of 2^-53.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

long Random::RandomNumber(long n) {
  if (n < 1) return 1;
  // The product is at least 1, so truncation is the floor (and costs no library call).
  const long k = static_cast<long>(Uniform() * static_cast<double>(n) + 1.0);
  // A draw just below 1 times a large n can round up to n itself; n + 1 is never given.
  return k > n ? n : k;
}

}  // namespace tolvane
