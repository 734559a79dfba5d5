#pragma once
// The computer scheduler: a whole new league schedule, built in memory from the games
// per team, the weeks of the season and the games against each division opponent.
// Division opponents play fixed round-robin tables; the other games are drawn at random
// among the teams still idle in each week. The build is repeated until the schedule is
// full or 100 passes have run; then home games are evened out and the weeks shuffled.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

inline constexpr int kMaxScheduleGamesPerTeam = 20;
inline constexpr int kMaxGeneratedWeeks = 25;
inline constexpr int kSchedulePasses = 100;
inline constexpr int kPairingDraws = 1200;
inline constexpr int kWeekShuffleDraws = 10000;  // draws for one week's new number
inline constexpr const char* kScheduleMessageTitle = "Complete Schedule";
inline constexpr const char* kScheduleCompleteText = "Schedule complete";

struct ScheduleInputs {
  int Games = 16;         // G: games per team, at most 20
  int Weeks = 17;         // W: weeks of the season, at most 25
  int DivisionGames = 2;  // D: 0 none, 1 one game, any other value home and away
};

// The three boxes of the scheduler as typed ("Games" 2 characters, "Weeks" 2,
// "Division/Opp" 1): a leading number with blanks skipped, anything else reads as 0;
// then the caps.
ScheduleInputs ReadScheduleInputs(std::string_view games, std::string_view weeks, std::string_view division);
// Games above 20 become 20, weeks above 25 become 25; a negative number reads as 0.
ScheduleInputs CapScheduleInputs(ScheduleInputs inputs);

struct ScheduleOutcome {
  int Passes = 0;        // passes built
  int TargetGames = 0;   // games the league needs: teams x games / 2, whole games
  int GamesMade = 0;     // games of the schedule, every one in a week 1..W
  int MissingGames = 0;  // TargetGames - GamesMade, never below 0
  bool Complete = false;
  std::string Message;  // "Schedule complete" or "Schedule is missing <n> Games"
  // The shuffle of the weeks: the new number of built week w (1..W).
  Arr<int, 1, kMaxGeneratedWeeks> NewWeekNumbers;
};

// Called after each pass with its number (1..100), for a progress display.
using ScheduleProgress = std::function<void(int pass)>;

// Replaces every game of Schedule, played ones included, with a new schedule; nothing is
// written to SKED. Reseeds the random generator from the clock first (a fixed seed
// stays). The caller shows Message under kScheduleMessageTitle.
ScheduleOutcome Schedule2002(League& state, ScheduleInputs inputs, const ScheduleProgress& progress = {});

// One game of a division table: in table week Week, the team at position Home of the
// group hosts the team at position Visitor.
struct DivisionTableGame {
  int Week;
  int Home;
  int Visitor;
};
// The division games of a group of `teams` occupied teams: the first round, and with
// `divisionGames` other than 1 the second round. Groups of 7 use the table of 8 (the
// games of position 8 fall away); groups of 1 or of 9 and more get none.
std::vector<DivisionTableGame> DivisionTable(int teams, int divisionGames);

}  // namespace tolvane
