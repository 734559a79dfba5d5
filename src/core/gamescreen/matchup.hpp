#pragma once
// The match-up analysis: a rough rating of how an offensive platoon matches up with a
// defensive one. Each receiver against the defender who would cover him, the defence's man
// and zone coverage, and the line's run blocking against the run defence for each kind of
// run, every figure put into one of eleven words from "Very Poor-" to "Excellent+". Any
// pair of platoons may be compared; only the offence's platoon ratings and the receptions
// baseline are written back.

#include <array>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

// "Very Poor-" .. "Excellent+": the word of a rating value, held between 0 and 10 and
// rounded to the nearest index (halves to the even one).
const std::vector<std::string>& MatchupRatingWords();
int MatchupRatingIndex(double value);
std::string MatchupRatingWord(double value);

// A receiver's season catches the era expects, by the offence's base year.
double BaselineReceptionsForYear(int baseYear);

// The window's own pairing of receivers with defenders, ranked 1..5 (0: nobody).
struct MatchupPairing {
  std::array<int, 6> receivers{};  // entries 1..5 used, by rank
  std::array<int, 6> defenders{};
};
MatchupPairing PairReceivers(const Game& state, int offenseSlot, int defenseSlot, int offensePlatoon,
                             int defensePlatoon);

struct MatchupRow {
  std::string label;
  std::string adjustment;  // the run rows only
  std::string word;
};
struct MatchupGrids {
  std::vector<MatchupRow> man;   // "Average Man Def", then the five receivers
  std::vector<MatchupRow> zone;  // "Average Zone", "Short Zone", "Medium Zone", "Long Zone"
  std::vector<MatchupRow> run;   // "Average Run" .. "Pitch-R"
};
// Rates the offence's platoons again, sets the receptions baseline, pairs the receivers and
// fills the three grids for the chosen platoons of the side with the ball and the other.
MatchupGrids RateMatchup(Game& state, int offensePlatoon, int defensePlatoon);

// The play-clock limits: the window does not open with 9 seconds or less on a running play
// clock (nor while a network game waits for the other machine), and closes itself at 10.
bool MatchupMayOpen(const Game& state);
bool MatchupMustClose(const Game& state);
// The window's clock label: the game's play clock, or "N/A" without one.
std::string MatchupClockText(const Game& state);

}  // namespace tolvane
