/*
 * Turns one player's real-life line into ratings through fixed thresholds, with no state kept
 * between calls. Blockers are rated from games started, runners and quarterbacks from position or
 * age plus their yards, attempts and touchdowns. In the rushing ratings a base is set by position
 * first and the tests on the record then overwrite it, so the order of the tests decides the
 * result.
 */
#include "core/season/line_ratings.hpp"

#include <algorithm>
#include <string>

#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"

namespace tolvane {

int BlockingFromStarts(int started, int games) {
  // 15 starts in 16 games give 5.625 and round to 6; 7 starts in 7 games also reach 6, but the
  // next line holds them at 5.
  long long g = games > 0 ? Int(6.0 * started / games + 0.5) : 0;
  if (g > 5 && started < 8) g = 5;
  if (g < 3) g = 3;
  return static_cast<int>(g);
}

RushingRatings RushingRatingsFromLine(const char* offensePosition, const StatLineRecord& real) {
  const positions::CodeSet position = positions::CodeOf(offensePosition);
  const bool back = position == positions::Codes({"RB"});
  const bool quarterback = position == positions::Codes({"QB"});
  const bool receiver = positions::In(position, positions::Codes({"WR", "TE", "RB-WR", "TE-WR"}));
  const int attempts = real.RushAttempts;
  const int yards = real.RushYards;
  const int touchdowns = real.RushTouchdowns;
  const int longest = real.RushLong;
  // The base by the job; the average here counts one carry more, so a handful of runs
  // says little.
  const double perCarry = static_cast<double>(yards) / (attempts + 1);
  RushingRatings r;
  if (back) {
    r.ShortYardage = 3;
    r.Breakaway = 3;
    if (perCarry > 5 && attempts > 20) r.Breakaway = 4;
    // Adds to the step above: a back with 13 touchdowns, 25 carries and a 5.5 average goes from 4
    // to 5.
    if (touchdowns > 12) r.Breakaway = static_cast<Byte>(r.Breakaway + 1);
    r.Style = "B";
  } else if (quarterback) {
    r.ShortYardage = 2;
    r.Breakaway = 1;
    if (perCarry > 5 && attempts > 20) r.Breakaway = 2;
    r.Style = attempts > 50 ? "B" : "O";
  } else if (receiver) {
    r.ShortYardage = 1;
    r.Breakaway = perCarry > 5 ? 3 : 1;
  }
  // The record of a busy runner: long runs on a good average make a breakaway threat; a
  // low average without a long run, or a pile of touchdowns, a short-yardage runner.
  if (attempts > 50) {
    // Over 50 carries the true average is used. These tests replace the base whatever the
    // position, and the later ones win.
    const double average = static_cast<double>(yards) / attempts;
    if (average > 4.5 && longest > 40) r.Breakaway = 4;
    if (average > 4.5 && touchdowns > 10 && longest > 40) r.Breakaway = 5;
    if (average > 5 && longest > 50) r.Breakaway = 5;
    if (average < 4 && longest < 25) {
      r.ShortYardage = 4;
      r.Breakaway = 2;
    }
  }
  if (touchdowns > 15) r.ShortYardage = 4;
  // Comes after the test for 15 touchdowns so that 5 replaces its 4 when the longest run is short.
  if (touchdowns > 9 && longest < 35) r.ShortYardage = 5;
  return r;
}

int QuarterbackRatingFromLine(int age, const StatLineRecord& real) {
  int rating = 3;
  if (age >= 15 && age <= 44) {
    if (age < 25) rating = 2;
    else if (age > 31) rating = 4;
  }
  // The two attempt steps exclude each other, so the result stays within 1 to 5.
  if (real.PassAttempts < 20) --rating;
  if (real.PassAttempts > 350) ++rating;
  return rating;
}

void SkillBlocking(const char* offensePosition, int age, Byte& runBlock, Byte& passBlock) {
  const positions::CodeSet position = positions::CodeOf(offensePosition);
  if (position == positions::Codes({"RB"})) {
    runBlock = 1;
    passBlock = 0;
  } else if (positions::In(position, positions::Codes({"TE", "TE-WR"}))) {
    // Writes only the run block; the caller's pass block value stays.
    runBlock = age > 29 ? 3 : 2;
  } else {
    runBlock = 0;
    passBlock = 0;
  }
}

}  // namespace tolvane
