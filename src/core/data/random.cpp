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

double Random::NextScripted() {
  const double u = scripted_.front();
  scripted_.pop_front();
  return u;
}

}  // namespace tolvane
