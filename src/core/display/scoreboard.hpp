#pragma once
// What the scoreboard and the status of the game window say: the caption with the match-up
// and weather, names and scores, quarter and clock, down, distance and ball spot, the
// drive, timeouts, yardage tallies and the platoon ratings with their letter grades. Plain
// texts and stored colours; the window only draws them.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane::display {

// The units a platoon rating is graded for.
enum class GradedUnit { RunDefense, PassDefense, PassRush, RunBlock, PassBlock };

// "A+" .. "F": the first grade whose lower bound the rating reaches.
std::string Grade(GradedUnit unit, int rating);

// A time of the scoreboard: minutes, a colon and two digits of seconds (67 -> "1:07").
std::string ScoreboardTime(int seconds);

// The weather line: temperature, the degree sign (Windows-1252), the sky ("Clear" for "None"), the wind
// and its sign ("72° Clear  10-20+ "); a dome's texts show as empty.
std::string WeatherLine(int temperature, const std::string& weatherText, const std::string& windText,
                        WindSide windSign);

// A team's colours as stored (0x00BBGGRR), the visitor in its road colours and the home
// team in its home colours.
struct TeamColours {
  Long fore = 0;
  Long back = 0;
};
TeamColours SlotColours(const Game& state, int slot);

// Down, distance and spot.
struct DownTexts {
  std::string down;            // "3rd and inches"
  std::string offenseDown;     // "3rd inches", "1st  10"
  std::string ballOn;          // "Ball On: KC 35"
  std::string ballOnOffense;   // "KC 35"
  bool redZone = false;        // the ball at the 20 or closer
  int displayYardLine = 0;
};
DownTexts DownAndSpot(const Game& state);

// One line of a rating picture ("Run Block 38 B+"); the offence's picture starts with an
// empty line.
std::vector<std::string> RatingLines(const Game& state, int slot);

struct Scoreboard {
  std::string caption;  // the window caption
  std::string weather;
  std::array<std::string, 2> teamLabels;  // visitor, home: nickname and score
  std::string quarter;
  std::string clock;
  DownTexts downs;
  std::string drive;
  std::array<std::string, 2> timeouts;     // "To: 3"
  std::array<std::string, 2> timeoutTips;  // "  3 timeouts left,  2 challenges  "
  std::array<std::string, 2> tallies;      // "Run 88   Pass 120   Tot 208"
  std::array<std::vector<std::string>, 2> ratings;
  std::array<TeamColours, 2> colours;
  std::array<std::filesystem::path, 2> logos;  // the logo files (a short file gives the placeholder)
  bool reloadLogos = false;  // the logos are read again at every first down and when a game resumes
  std::string offensePlatoonTip;  // shown over the defence's platoon list while the offence calls
  std::string defensePlatoonTip;
  int offenseSlot = 1;
};

// Everything above from the game state; the wind sign and the displayed yard line are the
// ones the situation holds (kept current by the game).
Scoreboard BuildScoreboard(const Game& state, const RulesState& rules, const std::filesystem::path& logoFolder);

// The yardage tally of a slot on the scoreboard: rushing, passing less sack yards, total.
std::string YardageTally(const Game& state, int slot);

// The statistics captions under the offence's markers (places 1..6) and over the defence's
// (places 1..11), from the current game; empty when the player has nothing to show.
std::string OffenseStatCaption(const Game& state, int place);
std::string DefenseStatCaption(const Game& state, int place);

}  // namespace tolvane::display
