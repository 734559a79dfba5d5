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
// yards, 20 touchdowns and 10 interceptions). The draft's values use the card's scale but
// let a completion rate below 30 % count against the passer (no lower bound on that term),
// so a poor passer's rating can fall below what the other three terms give; a negative
// rating is still 0.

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
  Draft,          // 16.666, the completion term without its lower bound: the draft's values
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

// The rating the draft values a free agent's passing by (16.666, completions unbounded below).
inline double DraftPasserRating(const StatLineRecord& line) {
  return PasserRating(PassingFiguresOf(line), PasserRatingScale::Draft);
}

}  // namespace tolvane
