#pragma once
// Draws of the rules of play that compare one whole number drawn from 1..n with a bound, and
// the chances that they hold.

#include <algorithm>
#include <cmath>
#include <concepts>

#include "core/data/random.hpp"

namespace tolvane {

// A rule's draw "RandomNumber(n) >= t" or "RandomNumber(n) <= t", made only while its
// outcome is open. RandomNumber(n) gives 1..n, so the first always holds for t <= 1 and
// never for t > n, the second always for t >= n and never for t < 1; only in between is a
// number drawn. Either way the rule holds with the same chance, and a situation that
// settles it costs no number. The bound may have a fraction. Below 1, n gives 1 without a
// number, as RandomNumber does.
inline bool DrawAtLeast(Random& rng, long n, double t) {
  if (t <= 1) return true;
  if (t > n) return false;
  return rng.RandomNumber(n) >= t;
}
inline bool DrawAtMost(Random& rng, long n, double t) {
  if (t < 1) return false;
  if (t >= n) return true;
  return rng.RandomNumber(n) <= t;
}
// The strict ones: "RandomNumber(n) < x" and "RandomNumber(n) > x".
inline bool DrawBelow(Random& rng, long n, double x) { return !DrawAtLeast(rng, n, x); }
inline bool DrawAbove(Random& rng, long n, double x) { return !DrawAtMost(rng, n, x); }

// The same draws for a whole bound, as most rules have (a count of figures,
// yards, seconds or a percentage): a number is drawn in the same cases and compared with
// the bound as a whole number, which is what the real bound compares to. Only the types
// an int holds every value of take them; any other bound is read as a real number. They
// are a few comparisons, made many times a call: always inline.
template <class T>
concept WholeBound = std::same_as<T, int> || std::same_as<T, short> || std::same_as<T, unsigned short> ||
                     std::same_as<T, signed char> || std::same_as<T, unsigned char>;

template <WholeBound T>
[[gnu::always_inline]] inline bool DrawAtLeast(Random& rng, long n, T bound) {
  const int t = bound;
  if (t <= 1) return true;
  if (t > n) return false;
  return rng.RandomNumber(n) >= t;
}
template <WholeBound T>
[[gnu::always_inline]] inline bool DrawAtMost(Random& rng, long n, T bound) {
  const int t = bound;
  if (t < 1) return false;
  if (t >= n) return true;
  return rng.RandomNumber(n) <= t;
}
template <WholeBound T>
[[gnu::always_inline]] inline bool DrawBelow(Random& rng, long n, T x) {
  return !DrawAtLeast(rng, n, x);
}
template <WholeBound T>
[[gnu::always_inline]] inline bool DrawAbove(Random& rng, long n, T x) {
  return !DrawAtMost(rng, n, x);
}

// The chance that RandomNumber(n) < x: it gives 1..n alike (1 when n < 1), and k < x holds
// for k up to ceil(x) - 1. Nothing is below 1, nor below a bound that is no number.
inline double ChanceBelow(long n, double x) {
  if (!(x > 1)) return 0;
  if (n < 1) return 1;
  return std::min<double>(std::ceil(x) - 1, static_cast<double>(n)) / static_cast<double>(n);
}
// The chance that RandomNumber(n) > x: k > x holds for k from floor(x) + 1 on.
inline double ChanceAbove(long n, double x) {
  if (n < 1) return x < 1 ? 1 : 0;
  const double atMost = std::clamp<double>(std::floor(x), 0, static_cast<double>(n));
  return (static_cast<double>(n) - atMost) / static_cast<double>(n);
}

}  // namespace tolvane
