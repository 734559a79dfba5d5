#include "core/data/random.hpp"

#include <chrono>

#include "core/data/vector_copies.hpp"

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
TOLVANE_AVX2_COPIES void Random::Twister::Refill() {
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

namespace {

// WholeNumbers below works in 32-bit halves; a larger n takes the floating-point formula.
constexpr long kWholeNumbersInHalves = long{1} << 20;

// WholeNumber(UnitInterval(bits), n) for a run of the generator's numbers, without floating
// point: the top 32 bits times n hold the whole part of u * n in their upper half. The
// 21 lower bits of u add less than n to the lower half, and the formula's two roundings
// less than 1 (for n below 2^20); whole numbers are exact in a double, so the formula's
// result is the upper half plus 1 unless the lower half comes within 2n + 2 of the next
// whole number. False when a number of the run came that close: the caller then takes the
// formula for the run (a chance of about one in ten thousand runs for 192 teams).
// Eight numbers a step, so that the compiler can take them as whole vectors; the AVX2 copy
// takes four a vector where the processor has AVX2.
TOLVANE_AVX2_COPIES bool WholeNumbers(const std::uint64_t* __restrict bits, long* __restrict out,
                                      std::size_t count, long range) {
  const std::uint64_t n = static_cast<std::uint64_t>(range);
  const std::uint64_t margin = 2 * n + 2;
  std::uint64_t near = 0;  // nonzero once a lower half came within the margin
  std::size_t j = 0;
  for (; j + 8 <= count; j += 8) {
    std::uint64_t product[8];
    for (int k = 0; k < 8; ++k) product[k] = (bits[j + k] >> 32) * n;
    for (int k = 0; k < 8; ++k) out[j + k] = static_cast<long>(product[k] >> 32) + 1;
    for (int k = 0; k < 8; ++k) near |= ((product[k] + margin) >> 32) ^ (product[k] >> 32);
  }
  for (; j < count; ++j) {
    const std::uint64_t product = (bits[j] >> 32) * n;
    out[j] = static_cast<long>(product >> 32) + 1;
    near |= ((product + margin) >> 32) ^ (product >> 32);
  }
  return near == 0;
}

}  // namespace

void Random::RandomNumbers(long n, std::span<long> out) {
  std::size_t i = 0;
  while (i < out.size()) {
    if (n < 1 || next_ >= limit_) {  // nothing to draw, a used-up block or scripted values
      out[i++] = RandomNumber(n);
      continue;
    }
    const std::size_t left = out.size() - i;
    const std::size_t run = left < limit_ - next_ ? left : limit_ - next_;
    const std::uint64_t* bits = engine_.Numbers() + next_;
    long* const to = out.data() + i;
    if (n >= kWholeNumbersInHalves || !WholeNumbers(bits, to, run, n))
      for (std::size_t j = 0; j < run; ++j) to[j] = WholeNumber(UnitInterval(bits[j]), n);
    next_ += run;
    draws_ += run;
    i += run;
  }
}

std::uint64_t Random::SeedDraw() {
  ++draws_;
  if (next_ >= limit_) {
    if (!scripted_.empty()) {
      const double u = scripted_.front();
      scripted_.pop_front();
      if (scripted_.empty()) limit_ = kBlockSize;
      return static_cast<std::uint64_t>(u * 0x1.0p63) * 2;
    }
    limit_ = kBlockSize;
    if (next_ == kBlockSize) {
      engine_.Refill();
      next_ = 0;
    }
  }
  return engine_.Number(next_++);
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
