#include "core/data/random.hpp"

#include <chrono>

namespace tolvane {

Random::Random() { SeedFromClock(); }

void Random::Seed(std::uint64_t seed) {
  engine_.Seed(seed);
  next_ = kBlockSize;
}

void Random::SeedFromClock() {
  if (fixed_) return;
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  Seed(static_cast<std::uint64_t>(now) ^ 0x9E3779B97F4A7C15ull);
}

void Random::Twister::Seed(std::uint64_t seed) {
  state_[0] = seed;
  for (std::size_t i = 1; i < kBlockSize; ++i) {
    const std::uint64_t previous = state_[i - 1];
    state_[i] = 6364136223846793005ull * (previous ^ (previous >> 62)) + static_cast<std::uint64_t>(i);
  }
}

namespace {

constexpr std::uint64_t kTwistMatrix = 0xB5026F5AA96619E9ull;
constexpr std::uint64_t kTwistUpper = ~std::uint64_t{0} << 31;

std::uint64_t Twist(std::uint64_t upper, std::uint64_t lower, std::uint64_t far) {
  const std::uint64_t y = (upper & kTwistUpper) | (lower & ~kTwistUpper);
  return far ^ (y >> 1) ^ ((0 - (y & 1)) & kTwistMatrix);
}

std::uint64_t Temper(std::uint64_t z) {
  z ^= (z >> 29) & 0x5555555555555555ull;
  z ^= (z << 17) & 0x71D67FFFEDA60000ull;
  z ^= (z << 37) & 0xFFF7EEE000000000ull;
  return z ^ (z >> 43);
}

}  // namespace

// The twist of number i reads number i + 1, not yet twisted, and the number 156 places on
// around the block, not yet twisted in the first half and already twisted in the second.
// Numbers that close together never read one another, so the compiler twists and tempers
// several at once: the loops keep trip counts it can split into whole vectors of two and
// of four (156 and 152), and the last four numbers, where the block wraps round to number
// 0, go one by one. On x86-64 an AVX2 copy takes four numbers a step where the processor
// has AVX2, and any other processor runs the copy for the baseline, two a step; other
// architectures build the one copy.
#if defined(__x86_64__)
#define TOLVANE_REFILL_COPIES __attribute__((target_clones("avx2", "default")))
#else
#define TOLVANE_REFILL_COPIES
#endif
TOLVANE_REFILL_COPIES void Random::Twister::Refill() {
  constexpr int kSize = kBlockSize;
  constexpr int kShift = 156;
  auto twistAndTemper = [this](int i, int far) {
    state_[i] = Twist(state_[i], state_[i + 1], state_[far]);
    tempered_[i] = Temper(state_[i]);
  };
  int i = 0;
  for (; i < kSize - kShift; ++i) twistAndTemper(i, i + kShift);
  for (; i < kSize - 4; ++i) twistAndTemper(i, i + kShift - kSize);
  for (; i < kSize - 1; ++i) twistAndTemper(i, i + kShift - kSize);
  state_[kSize - 1] = Twist(state_[kSize - 1], state_[0], state_[kShift - 1]);
  tempered_[kSize - 1] = Temper(state_[kSize - 1]);
}
#undef TOLVANE_REFILL_COPIES

double Random::UniformAfterBlock() {
  if (!scripted_.empty()) {
    const double u = scripted_.front();
    scripted_.pop_front();
    if (scripted_.empty()) limit_ = kBlockSize;
    return u;
  }
  limit_ = kBlockSize;  // an empty script held the block for nothing
  if (next_ == kBlockSize) {
    engine_.Refill();
    next_ = 0;
  }
  return UnitInterval(engine_.Number(next_++));
}

}  // namespace tolvane
