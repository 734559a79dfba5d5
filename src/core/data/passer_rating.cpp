#include "core/data/passer_rating.hpp"

#include <algorithm>
#include <cmath>

namespace tolvane {

double PasserRating(const PassingFigures& f, PasserRatingScale scale) {
  const double att = f.attempts;
  if (att == 0) return 0;
  constexpr double kTop = 2.375;
  // 1. Completions: 30 % gives nothing, 77.5 % the top.
  const double completionTerm = (100 * f.completions / att - 30) / 47.5 * kTop;
  const double a = scale == PasserRatingScale::Draft ? std::min(completionTerm, kTop)
                                                      : std::clamp(completionTerm, 0.0, kTop);
  // 2. Touchdowns: 11.875 % of the attempts gives the top.
  const double b = std::clamp(0.2 * (100 * f.touchdowns / att), 0.0, kTop);
  // 3. Interceptions: 9.5 % or more gives nothing, none the top.
  const double d = std::max(9.5 - 100 * f.interceptions / att, 0.0) / 9.5 * kTop;
  // 4. Yards: 3 a throw gives nothing, 12.5 the top.
  const double c = std::clamp((f.yards / att - 3) / 9.5 * kTop, 0.0, kTop);
  const double sum = a + b + c + d;
  const double rating = scale != PasserRatingScale::HundredSixths ? sum * 16.666 : 100 * sum / 6;
  return std::max(std::floor(rating * 10 + 0.5) / 10, 0.0);
}

PassingFigures PassingFiguresOf(const StatLineRecord& s) {
  return {static_cast<double>(s.PassAttempts), static_cast<double>(s.PassCompletions), static_cast<double>(s.PassYards),
          static_cast<double>(s.PassTouchdowns), static_cast<double>(s.InterceptionsThrown)};
}

}  // namespace tolvane
