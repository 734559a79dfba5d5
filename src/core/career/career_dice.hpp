#pragma once
// The draws of the season rollover, as its steps write them: R(n) a whole number from 1 to
// n, U a fresh uniform value in [0, 1), "1 in k" an event that happens when R(k) = 1 and
// jitter(x, k) = x + R(k) - R(k). Every draw comes from the league's one generator. Stored
// figures are clamped to their fields, so a count too big for its byte keeps the byte's
// largest value instead of wrapping round.

#include <algorithm>
#include <cmath>

#include "core/data/numbers.hpp"
#include "core/data/random.hpp"
#include "core/data/record.hpp"

namespace tolvane {

class CareerDice {
 public:
  explicit CareerDice(Random& rng) : rng_(rng) {}
  long R(long n) { return rng_.RandomNumber(n); }
  double U() { return rng_.Uniform(); }
  bool OneIn(long k) { return R(k) == 1; }
  double Jitter(double x, long k) {
    const long up = R(k);
    const long down = R(k);
    return x + static_cast<double>(up - down);
  }

 private:
  Random& rng_;
};

// A real figure stored into a one-byte or a 16-bit field: rounded halves to even (or taken
// as it is when already whole), then kept inside the field's range.
inline Byte StoredByte(double v) {
  return static_cast<Byte>(std::clamp<long long>(RoundHalfEven(v), 0, 255));
}
inline Integer StoredInteger(double v) {
  return static_cast<Integer>(std::clamp<long long>(RoundHalfEven(v), -32768, 32767));
}

}  // namespace tolvane
