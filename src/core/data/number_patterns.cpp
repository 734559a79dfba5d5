#include "core/data/number_patterns.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tolvane {

namespace {

constexpr double kPowersOfTen[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The digits of `k` (below 10^18), most significant first, at the end of `buffer`; the
// number of digits written (at least `least`, zeros in front).
int WholeDigits(unsigned long long k, int least, char* end) {
  int n = 0;
  do {
    *--end = static_cast<char>('0' + k % 10);
    k /= 10;
    ++n;
  } while (k != 0);
  for (; n < least; ++n) *--end = '0';
  return n;
}

}  // namespace

std::string PatternText(double x, std::string_view pattern) {
  if (!std::isfinite(x)) x = 0;
  const std::size_t point = pattern.find('.');
  const std::string_view whole = pattern.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
  int required = 0, optional = 0;
  for (char c : decimals) (c == '0' ? required : optional) += 1;
  const int places = required + optional;
  std::size_t minimum = 0;
  bool grouped = false;
  for (char c : whole) {
    minimum += c == '0' ? 1 : 0;
    grouped = grouped || c == ',';
  }

  // The value rounded to the pattern's places, halves away from zero: its whole part and
  // its decimals as digit texts.
  const double scale = places < 10 ? kPowersOfTen[places] : std::pow(10.0, places);
  const double scaled = std::floor(std::fabs(x) * scale + 0.5);
  char wholeBuffer[64];
  char fractionBuffer[64];
  std::string_view wholeDigits;
  std::string_view fractionDigits;
  if (places < 10 && scaled < 1e15) {
    // The rounded value's decimal digits are those of the whole number it is in units of
    // its last place: the same digits printing it would give, without the printing.
    const auto units = static_cast<unsigned long long>(scaled);
    const auto unit = static_cast<unsigned long long>(scale);
    char* wholeEnd = wholeBuffer + sizeof wholeBuffer;
    wholeDigits = {wholeEnd - WholeDigits(units / unit, 1, wholeEnd), wholeEnd};
    if (places > 0) {
      char* fractionEnd = fractionBuffer + places;
      WholeDigits(units % unit, places, fractionEnd);
      fractionDigits = {fractionBuffer, static_cast<std::size_t>(places)};
    }
  } else {
    char printed[sizeof wholeBuffer];
    const int length = std::snprintf(printed, sizeof printed, "%.*f", places, scaled / scale);
    const std::string_view all(printed, length < 0 ? 0 : std::min<std::size_t>(length, sizeof printed - 1));
    const std::size_t dot = all.find('.');
    const std::string_view w = all.substr(0, dot);
    const std::string_view f = dot == std::string_view::npos ? std::string_view{} : all.substr(dot + 1);
    std::memcpy(wholeBuffer, w.data(), w.size());
    std::memcpy(fractionBuffer, f.data(), f.size());
    wholeDigits = {wholeBuffer, w.size()};
    fractionDigits = {fractionBuffer, f.size()};
  }
  // Optional decimals drop their trailing zeros.
  while (fractionDigits.size() > static_cast<std::size_t>(required) && fractionDigits.back() == '0')
    fractionDigits.remove_suffix(1);

  std::string text;
  text.reserve(wholeDigits.size() + fractionDigits.size() + minimum + wholeDigits.size() / 3 + 3);
  if (wholeDigits == "0" && minimum == 0) wholeDigits = {};
  const std::size_t wholeLength = std::max(wholeDigits.size(), minimum);
  text.append(wholeLength - wholeDigits.size(), '0');
  text.append(wholeDigits);
  if (grouped)
    for (std::size_t at = text.size(); at > 3; at -= 3) text.insert(at - 3, 1, ',');
  if (point != std::string_view::npos) {
    text += '.';
    text.append(fractionDigits);
  }
  const bool negative = x < 0 && text.find_first_not_of("0.,") != std::string::npos;
  if (negative) text.insert(text.begin(), '-');
  return text;
}

}  // namespace tolvane
