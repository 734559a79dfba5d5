#pragma once
// The game's one source of chance. Seeded from the clock unless a seed is given; tests
// can script the uniform values it hands out.

#include <array>
#include <cstdint>
#include <deque>
#include <span>

namespace tolvane {

class Random {
 public:
  Random();  // seeded from the clock
  explicit Random(std::uint64_t seed) { Seed(seed); }

  void Seed(std::uint64_t seed);
  void SeedFromClock();
  // When set, SeedFromClock keeps the generator as it is, so a run given a seed stays
  // repeatable even where the game reseeds itself (coin toss, schedules, drafts).
  void SetFixedSeed(bool fixed) { fixed_ = fixed; }
  bool FixedSeed() const { return fixed_; }

  // The next uniform value in [0, 1). A game draws some tens of thousands of numbers, so
  // the draw is inline and makes one test: the block of numbers is used up, or scripted
  // values wait (then the limit is 0). Either goes through a call.
  double Uniform() {
    ++draws_;
    if (next_ >= limit_) [[unlikely]]
      return UniformAfterBlock();
    return UnitInterval(engine_.Number(next_++));
  }
  // A whole number from 1 to n, each equally likely; 1 when n < 1 (and nothing is drawn).
  long RandomNumber(long n) {
    if (n < 1) return 1;
    return WholeNumber(Uniform(), n);
  }
  // RandomNumber(n) for every place of `out` in turn: the same numbers and the same count
  // of draws, taken straight from the block (for loops that draw thousands of numbers
  // before they look at one).
  void RandomNumbers(long n, std::span<long> out);

  // One draw as a seed for another generator: the next 64-bit number of the block, or a
  // scripted value scaled to 64 bits.
  std::uint64_t SeedDraw();

  // Scripted draws: the given uniform values are handed out first, in order.
  void Script(std::initializer_list<double> values) {
    scripted_.insert(scripted_.end(), values);
    HoldBlock();
  }
  void ScriptValue(double u) {
    scripted_.push_back(u);
    HoldBlock();
  }
  // Scripts the draw so that RandomNumber(n) gives k.
  void ScriptNumber(long k, long n) { ScriptValue((static_cast<double>(k) - 0.5) / static_cast<double>(n)); }
  std::size_t ScriptedLeft() const { return scripted_.size(); }
  void ClearScript() {
    scripted_.clear();
    limit_ = kBlockSize;
  }

  std::uint64_t DrawCount() const { return draws_; }

 private:
  static constexpr std::size_t kBlockSize = 312;

  // 53 random bits give every double in [0, 1) on the grid of 2^-53.
  // The top 53 bits fit a signed number, whose conversion is one instruction where the
  // unsigned one is several; the value is the same.
  static double UnitInterval(std::uint64_t bits) {
    return static_cast<double>(static_cast<std::int64_t>(bits >> 11)) * 0x1.0p-53;
  }
  // The whole number 1..n of a uniform value u (n at least 1).
  static long WholeNumber(double u, long n) {
    // The product is at least 1, so truncation is the floor (and costs no library call).
    const long k = static_cast<long>(u * static_cast<double>(n) + 1.0);
    // A draw just below 1 times a large n can round up to n itself; n + 1 is never given.
    return k > n ? n : k;
  }
  // The draw when the inline one cannot serve: the next scripted value, or else the first
  // number of a new block.
  double UniformAfterBlock();
  // Scripted values wait: the inline draw leaves them to UniformAfterBlock.
  void HoldBlock() { limit_ = 0; }

  // The 64-bit Mersenne Twister (MT19937-64): the same numbers from the same seed as
  // std::mt19937_64, which this program has always drawn from. The standard engine twists
  // and tempers one number per call; this one twists and tempers the whole block of 312 at
  // once, so a draw is a load.
  class Twister {
   public:
    void Seed(std::uint64_t seed);
    // Twists the state into the next block of numbers.
    void Refill();
    std::uint64_t Number(std::size_t i) const { return tempered_[i]; }
    const std::uint64_t* Numbers() const { return tempered_.data(); }

   private:
    std::array<std::uint64_t, kBlockSize> state_{};
    std::array<std::uint64_t, kBlockSize> tempered_{};
  };

  Twister engine_;
  std::size_t next_ = kBlockSize;   // the next number of the block to hand out
  std::size_t limit_ = kBlockSize;  // the inline draw serves while next_ is below it
  std::deque<double> scripted_;
  std::uint64_t draws_ = 0;
  bool fixed_ = false;
};

}  // namespace tolvane
