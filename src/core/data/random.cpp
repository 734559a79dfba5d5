#include "core/data/random.hpp"

#include <chrono>
#include <cstring>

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

// Two neighbouring numbers of the state at a time: the twist and the tempering treat each
// number alike, and the twist of a number reads only numbers already twisted or not yet
// reached, so pairs give the same block in about half the steps.
using StatePair = std::uint64_t __attribute__((vector_size(16)));

StatePair LoadStatePair(const std::uint64_t* at) {
  StatePair v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
void StoreStatePair(std::uint64_t* at, StatePair v) { std::memcpy(at, &v, sizeof v); }

template <class T>
T TwistState(T upper, T lower, T far) {
  const T y = (upper & kTwistUpper) | (lower & ~kTwistUpper);
  return far ^ (y >> 1) ^ ((T{} - (y & 1)) & kTwistMatrix);
}

}  // namespace

void Random::Twister::Refill() {
  constexpr int kSize = kBlockSize;
  constexpr int kShift = 156;
  std::uint64_t* s = state_.data();
  // Numbers i and i + 1 from themselves, their next neighbours and the pair `far` away.
  auto twistPair = [s](int i, int far) {
    StoreStatePair(s + i, TwistState(LoadStatePair(s + i), LoadStatePair(s + i + 1), LoadStatePair(s + i + far)));
  };
  int i = 0;
  for (; i < kSize - kShift; i += 2) twistPair(i, kShift);
  for (; i < kSize - 2; i += 2) twistPair(i, kShift - kSize);
  s[kSize - 2] = TwistState(s[kSize - 2], s[kSize - 1], s[kShift - 2]);
  s[kSize - 1] = TwistState(s[kSize - 1], s[0], s[kShift - 1]);
  for (int k = 0; k < kSize; k += 2) {
    StatePair z = LoadStatePair(s + k);
    z ^= (z >> 29) & 0x5555555555555555ull;
    z ^= (z << 17) & 0x71D67FFFEDA60000ull;
    z ^= (z << 37) & 0xFFF7EEE000000000ull;
    z ^= z >> 43;
    StoreStatePair(tempered_.data() + k, z);
  }
}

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
