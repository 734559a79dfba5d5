#pragma once
// The ratings a player's real-life line speaks for, worked out from the line alone: the
// blockers' ratings from the games they started, on the scale of the season-data
// conversion (a full-time starter rates 6, a part-timer 3 to 5), and the ratings of the
// skill players as the program's default ratings take them from a line: how well a
// runner breaks away and gets the short yards, the side he runs to, a quarterback's feel
// for audibles and pressure, and the blocking that goes with a job. The play formulas are
// built around these scales, so a league rated on them plays its players' lines back
// without a team's ratings moving them on top of what their lines already hold.

#include "core/data/player_records.hpp"

namespace tolvane {

// A blocker's run and pass blocking from his games started and played: 6 * started /
// played rounded, at most 5 for fewer than 8 starts, at least 3. 0 games played give 3.
int BlockingFromStarts(int started, int games);

// Breakaway (1-5), short yardage (1-5) and rushing style ("I", "O" or "B") of a player by
// his offensive position ("RB", "QB", "WR", "TE", "RB-WR", "TE-WR"; any other takes 0,
// 0 and "O") and his real-life rushing line: a back starts at 3 and 3 and runs both ways,
// a quarterback at 1 and 2, a receiver at 1 and 1; a good average, touchdowns and long
// runs raise the breakaway, a short, hard-running line the short yardage.
struct RushingRatings {
  Byte Breakaway = 0;
  Byte ShortYardage = 0;
  const char* Style = "O";
};
RushingRatings RushingRatingsFromLine(const char* offensePosition, const StatLineRecord& real);

// A quarterback's audible and pressure ratings (the same figure): 3, 2 below 25 years and
// 4 above 31 (ages 15 to 44 only), one less with fewer than 20 real-life attempts and one
// more with more than 350.
int QuarterbackRatingFromLine(int age, const StatLineRecord& real);

// The blocking of a skill player by his job: a back 1 and 0, a tight end 2 (3 past 29
// years) with his pass blocking kept, anyone else 0 and 0.
void SkillBlocking(const char* offensePosition, int age, Byte& runBlock, Byte& passBlock);

}  // namespace tolvane
