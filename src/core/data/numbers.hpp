#pragma once
// Whole numbers from real numbers, and numbers written into texts, as the game's
// formulas and texts expect them.

#include <cmath>
#include <limits>
#include <string>

namespace tolvane {

// A whole-valued real as a whole number. Values read from damaged files may be out of
// any range or not a number at all: they stop at the ends of the range, and not a number
// counts as 0.
inline long long WholeNumber(double whole) {
  constexpr double kLimit = 9.2e18;
  if (std::isnan(whole)) return 0;
  if (whole >= kLimit) return std::numeric_limits<long long>::max();
  if (whole <= -kLimit) return std::numeric_limits<long long>::min();
  return static_cast<long long>(whole);
}

// Nearest whole number, halves to the even neighbour (4.5 -> 4, 5.5 -> 6).
// Below 2^52 in size, adding 2^52 and taking it away again leaves the nearest whole number
// the way nearbyint rounds (the sum lies where reals are one apart and 2^52 is even), without
// the library call the formulas would otherwise make thousands of times a game; larger
// values, infinities and not a number go through nearbyint.
inline long long RoundHalfEven(double x) {
  constexpr double kTwo52 = 0x1.0p52;
  if (x >= 0 && x < kTwo52) return static_cast<long long>((x + kTwo52) - kTwo52);
  if (x < 0 && x > -kTwo52) return static_cast<long long>((x - kTwo52) + kTwo52);
  return WholeNumber(std::nearbyint(x));
}

// The same as an int, for counts that are never large.
inline int RoundHalfEvenInt(double x) { return static_cast<int>(RoundHalfEven(x)); }

// A shown average or percentage with one decimal, rounded first as the reports do: the whole
// part of ten times the value plus 0.5, divided by ten (halves go up: 2.25 -> 2.3).
inline double RoundedTenth(double x) { return std::floor(x * 10 + 0.5) / 10; }

// numerator / divisor, 0 when the divisor is 0 (an average of nothing shows as 0).
inline double Quotient(double numerator, double divisor) { return divisor == 0 ? 0.0 : numerator / divisor; }

// The largest whole number not above x.
inline long long Int(double x) { return WholeNumber(std::floor(x)); }

// A number as the texts of the game show it: a leading blank before zero and positive
// numbers (" 45"), a minus sign before negative ones ("-3").
inline std::string NumberText(long long n) {
  return n >= 0 ? " " + std::to_string(n) : std::to_string(n);
}

// A number without the leading blank, as file names and most columns use it.
inline std::string TrimmedNumber(long long n) { return std::to_string(n); }

}  // namespace tolvane
