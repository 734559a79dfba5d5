#pragma once
// The passer rating of professional football, one family for every place that rates a
// passer: four terms per attempt (completion percentage, yards, touchdown percentage,
// interception percentage), each held within 0..2.375, summed and scaled to a rating of
// 0 to 158.3, rounded half up to one decimal; 0 without attempts.
//
// The scale is 100 / 6 for the leaders, the rosters, the game log, the team lists, the
// encyclopedia and the player database; the
// player card and the team comparison multiply by 16.666 instead, so their rating can
// differ from the others in the last decimal (93.7 against 93.8 for 180 of 300 for 2,400
// yards, 20 touchdowns and 10 interceptions).

#include "core/data/player_records.hpp"

namespace tolvane {

struct PassingFigures {
  double attempts = 0;
  double completions = 0;
  double yards = 0;
  double touchdowns = 0;
  double interceptions = 0;
};

enum class PasserRatingScale {
  HundredSixths,  // 100 / 6: leaders, rosters, game log, team lists
  Card,           // 16.666: player card, team comparison
};

double PasserRating(const PassingFigures& figures, PasserRatingScale scale);

// The figures of a statistics line.
PassingFigures PassingFiguresOf(const StatLineRecord& line);

// The leaders' rating of a statistics line (100 / 6).
inline double LeadersPasserRating(const StatLineRecord& line) {
  return PasserRating(PassingFiguresOf(line), PasserRatingScale::HundredSixths);
}

// The rating of the encyclopedia and the player database, and of the totals of their
// listings: every term held within its bounds, the sum on the 100 / 6 scale, halves up.
inline double DatabasePasserRating(const PassingFigures& figures) {
  return PasserRating(figures, PasserRatingScale::HundredSixths);
}

// The rating of the player card and the team comparison (16.666).
inline double CardPasserRating(const PassingFigures& figures) {
  return PasserRating(figures, PasserRatingScale::Card);
}

}  // namespace tolvane
