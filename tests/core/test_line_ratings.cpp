// The ratings a real-life line speaks for: the blockers' from their starts on the
// season-data conversion's scale, the runners' breakaway, short yardage and style from
// their rushing lines, the quarterbacks' audible and pressure from age and attempts, and
// the skill players' blocking by their job.
#include <gtest/gtest.h>

#include <string>

#include "core/season/line_ratings.hpp"

namespace tolvane {
namespace {

TEST(LineRatings, BlockersByTheirStarts) {
  struct Case {
    int started, games, rating;
  };
  // Every start rates 6; 14 of 16 gives 5.75, cut to 5; 7 of 16 gives 3.125; a short season
  // of starts cannot rate 6; no starts, or no games, rate the floor of 3.
  const Case cases[] = {{16, 16, 6}, {14, 16, 5}, {13, 16, 5}, {7, 16, 3}, {7, 7, 5}, {8, 8, 6}, {0, 16, 3}, {0, 0, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(BlockingFromStarts(c.started, c.games), c.rating) << c.started << " of " << c.games;
}

StatLineRecord Rushing(int attempts, int yards, int touchdowns, int longest) {
  StatLineRecord l;
  l.RushAttempts = static_cast<Integer>(attempts);
  l.RushYards = static_cast<Integer>(yards);
  l.RushTouchdowns = static_cast<Byte>(touchdowns);
  l.RushLong = static_cast<Integer>(longest);
  return l;
}

TEST(LineRatings, RunnersByTheirRushingLines) {
  struct Case {
    const char* position;
    StatLineRecord line;
    int breakaway, shortYardage;
    std::string style;
  };
  const Case cases[] = {
      // 200 carries for 1,000 yards, 12 touchdowns, a 60-yard run: the long runs on a good
      // average make a breakaway threat (3, then 4 and 5 by the record).
      {"RB", Rushing(200, 1000, 12, 60), 5, 3, "B"},
      // An ordinary back: the base.
      {"RB", Rushing(250, 1075, 6, 38), 3, 3, "B"},
      // Above 5 a carry (counting one carry more) with more than 20 carries.
      {"RB", Rushing(150, 800, 5, 38), 4, 3, "B"},
      // A low average without a long run: a short-yardage runner, no breakaway.
      {"RB", Rushing(220, 810, 7, 22), 2, 4, "B"},
      // A pile of touchdowns; and touchdowns without a long run make the goal-line back.
      {"RB", Rushing(260, 1100, 16, 45), 4, 4, "B"},
      {"RB", Rushing(120, 480, 10, 30), 3, 5, "B"},
      // Quarterbacks: a pocket passer and one who runs.
      {"QB", Rushing(30, 120, 1, 18), 1, 2, "O"},
      {"QB", Rushing(80, 450, 4, 40), 2, 2, "B"},
      // Receivers: a runner on reverses, and one who never ran.
      {"WR", Rushing(8, 60, 0, 22), 3, 1, "O"},
      {"TE", Rushing(0, 0, 0, 0), 1, 1, "O"},
      // No skill position: nothing to rate.
      {"G", Rushing(0, 0, 0, 0), 0, 0, "O"},
  };
  for (const Case& c : cases) {
    const RushingRatings r = RushingRatingsFromLine(c.position, c.line);
    SCOPED_TRACE(std::string(c.position) + " " + std::to_string(c.line.RushAttempts) + " carries");
    EXPECT_EQ(r.Breakaway, c.breakaway);
    EXPECT_EQ(r.ShortYardage, c.shortYardage);
    EXPECT_EQ(r.Style, c.style);
  }
}

TEST(LineRatings, QuarterbacksByAgeAndAttempts) {
  StatLineRecord l;
  struct Case {
    int age, attempts, rating;
  };
  const Case cases[] = {{23, 15, 1}, {34, 400, 5}, {0, 200, 3}, {28, 200, 3}, {28, 351, 4}, {25, 350, 3}, {45, 400, 4}};
  for (const Case& c : cases) {
    l.PassAttempts = static_cast<Integer>(c.attempts);
    EXPECT_EQ(QuarterbackRatingFromLine(c.age, l), c.rating) << "age " << c.age << ", " << c.attempts << " attempts";
  }
}

TEST(LineRatings, SkillBlockingByTheJob) {
  struct Case {
    const char* position;
    int age;
    int run, pass;
  };
  // Pass blocking of 4 to begin with: a back's is 0, a tight end keeps his.
  const Case cases[] = {{"RB", 25, 1, 0}, {"TE", 29, 2, 4}, {"TE-WR", 30, 3, 4}, {"WR", 27, 0, 0}, {"QB", 30, 0, 0}, {"", 22, 0, 0}};
  for (const Case& c : cases) {
    Byte run = 5, pass = 4;
    SkillBlocking(c.position, c.age, run, pass);
    EXPECT_EQ(run, c.run) << c.position;
    EXPECT_EQ(pass, c.pass) << c.position;
  }
}

}  // namespace
}  // namespace tolvane
