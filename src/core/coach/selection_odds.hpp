#pragma once
// The odds of the coach's selection loops, worked out instead of drawn look by look. A
// selection loop looks at the other side again and again, each look drawing a candidate
// and a chain of tests, until a look names someone or gives up. Nothing a look reads
// changes from one look to the next, so the loop's result is one draw from the chances
// of how a single look ends; these are the pieces to work those chances out and make
// that one draw.

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "core/data/open_draws.hpp"
#include "core/data/random.hpp"

namespace tolvane::coach {

// The chance that RandomNumber(n) + add < x, for a whole or fractional x.
inline double ChanceBelow(int n, int add, double x) { return tolvane::ChanceBelow(n, x - add); }
// The same for a whole x, most bounds being a count of the figures: 1..k-1 are below k,
// with no rounding up to do.
inline double ChanceBelow(int n, int add, int x) {
  const int k = x - add;
  if (k <= 1) return 0;
  if (n < 1) return 1;
  return static_cast<double>(std::min(k - 1, n)) / static_cast<double>(n);
}

// The chance that Uniform() < x.
inline double ChanceUniformBelow(double x) { return std::clamp(x, 0.0, 1.0); }

// Reasons drawn each on their own: the chance that at least one of them holds, whether
// the draws stop at the first that does or all are made.
class AnyOf {
 public:
  AnyOf& Or(double chance) {
    none_ *= 1 - chance;
    return *this;
  }
  double Chance() const { return 1 - none_; }

 private:
  double none_ = 1;
};

// The x-th power of a chance, by squaring (x is a number of looks or passes). The loop is
// unrolled: where x is a constant, as the most looks and passes are, its tests fold away.
inline double PowerOf(double chance, int x) {
  double power = 1;
#pragma GCC unroll 32
  for (; x > 0; x >>= 1, chance *= chance)
    if (x & 1) power *= chance;
  return power;
}

// How many of `tries` independent tries, each succeeding with chance `success`, succeed,
// counted up to `needed` (all counts from `needed` on read as `needed`): one draw from
// the binomial distribution, P(k) = C(tries, k) success^k (1 - success)^(tries - k).
inline int DrawSuccesses(Random& rng, int tries, double success, int needed) {
  if (success >= 1) return std::min(tries, needed);
  const double u = rng.Uniform();
  double chance = PowerOf(1 - success, tries);  // k = 0
  double below = 0;
  for (int k = 0; k < needed && k < tries; ++k) {
    below += chance;
    if (u < below) return k;
    chance *= (tries - k) / (k + 1.0) * success / (1 - success);
  }
  return std::min(tries, needed);
}

// How one look of a selection loop can end: the value the look leaves (a player, or the
// loop's give-up mark) with its chance; value 0 is a look that names nobody, after
// which the loop looks again. The same value may be added by several ways of ending.
class LookEndings {
 public:
  void Add(int value, double chance) {
    if (value == 0) {
      nobody_ += chance;
    } else if (chance > 0) {
      endings_.at(size_++) = {value, chance};
      ends_ += chance;
    }
  }

  // The chance that a look ends on `value`, all its ways together.
  double ChanceOf(int value) const {
    if (value == 0) return nobody_;
    double chance = 0;
    for (int i = 0; i < size_; ++i)
      if (endings_[i].value == value) chance += endings_[i].chance;
    return chance;
  }

  // One draw of what the loop settles on when it makes at most `looks` looks and gives
  // up on `gaveUp` after that many ended on nobody. With q the chance that a look ends on
  // nobody and p_v that it ends on v, the loop ends on v with chance
  // p_v (1 + q + ... + q^(looks-1)) = p_v / (1 - q) * (1 - q^looks), and runs out of
  // looks with chance q^looks, which adds to the give-up mark.
  int DrawSettled(Random& rng, int looks, int gaveUp) const {
    if (ends_ <= 0) return gaveUp;
    return Settled(rng.Uniform(), looks, gaveUp);
  }

  // What the loop settles on for the draw `u` of DrawSettled, made beforehand: a loop
  // whose looks can end (any that can give up) always makes its draw, and the steps after
  // it need not ask what it settled on before they make their own.
  int Settled(double u, int looks, int gaveUp) const {
    assert(ends_ > 0);
    const double runsOut = PowerOf(nobody_, looks);
    if (u < runsOut) return gaveUp;
    // The rest of the draw falls among the endings in proportion to their chances.
    u = (u - runsOut) / (1 - runsOut) * ends_;
    for (int i = 0; i < size_; ++i) {
      if (u < endings_[i].chance) return endings_[i].value;
      u -= endings_[i].chance;
    }
    return endings_[size_ - 1].value;  // rounding left the draw just past the last share
  }

 private:
  struct Ending {
    int value;
    double chance;
  };
  // A look of the keyed-runner loop, the longest list, ends in up to 97 ways: eight for
  // each of the two candidates of each of the six places, and the give-up.
  std::array<Ending, 112> endings_;
  int size_ = 0;
  double ends_ = 0;    // the chance that a look ends on someone or gives up
  double nobody_ = 0;  // the chance that it ends on nobody
};

}  // namespace tolvane::coach
