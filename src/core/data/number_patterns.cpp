#include "core/data/number_patterns.hpp"

#include <cmath>
#include <cstdio>

namespace tolvane {

std::string PatternText(double x, std::string_view pattern) {
  if (!std::isfinite(x)) x = 0;
  const std::size_t point = pattern.find('.');
  const std::string_view whole = pattern.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
  int required = 0, optional = 0;
  for (char c : decimals) (c == '0' ? required : optional) += 1;
  const int places = required + optional;

  const double scale = std::pow(10.0, places);
  const double magnitude = std::floor(std::fabs(x) * scale + 0.5) / scale;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", places, magnitude);
  std::string digits = buffer;
  if (optional > 0) {
    const std::size_t dot = digits.find('.');
    std::size_t keep = digits.size();
    while (keep > dot + 1 + static_cast<std::size_t>(required) && digits[keep - 1] == '0') --keep;
    digits.resize(keep);
  }
  const std::size_t dot = digits.find('.');
  std::string integer = digits.substr(0, dot);
  const std::string fraction = dot == std::string::npos ? std::string{} : digits.substr(dot);
  std::size_t minimum = 0;
  for (char c : whole) minimum += c == '0' ? 1 : 0;
  if (integer == "0" && minimum == 0) integer.clear();
  while (integer.size() < minimum) integer.insert(integer.begin(), '0');
  if (whole.find(',') != std::string_view::npos)
    for (std::size_t at = integer.size(); at > 3; at -= 3) integer.insert(at - 3, 1, ',');
  if (point != std::string_view::npos) integer.append(fraction.empty() ? std::string(".") : fraction);
  const std::string& text = integer;
  const bool negative = x < 0 && text.find_first_not_of("0.,") != std::string::npos;
  return negative ? "-" + text : text;
}

}  // namespace tolvane
