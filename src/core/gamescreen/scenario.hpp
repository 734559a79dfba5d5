#pragma once
// Scenario games: a new game placed at any quarter, time, down, distance, spot and score
// instead of the opening kickoff, typed by the user or drawn at random.

#include <string>
#include <vector>

namespace tolvane {

struct League;
struct Game;

// Who has the ball, in the order the scenario window lists the choices.
enum class ScenarioPossession { VisitorBall = 0, HomeBall = 1, VisitorKicksOff = 2, HomeKicksOff = 3, Random = 4 };

// The possession list: "<visitor> with possession", "<home> with possession",
// "<visitor> kicking off", "<home> kicking off", "Random".
std::vector<std::string> ScenarioPossessionEntries(const Game& state);

// The scenario as typed: every box a text, read as its leading number.
struct ScenarioEntry {
  std::string quarter, minutes, seconds;
  std::string down = "1", toGo = "10", yardsToGoal = "80";
  std::string visitorScore, homeScore;
  ScenarioPossession possession = ScenarioPossession::VisitorBall;
};

enum class ScenarioOutcome {
  Refused,     // a check failed: its message was shown; the window stays open
  Scenario,    // the game starts at the scenario
  LeagueGame,  // a full game from the opening kickoff was turned into a league game
};

// "&Ok": checks and places the scenario in order (quarter, time, down, distance, yards to
// the goal), telling the first failed check ("Invalid Quarter!", ...); values placed
// before it stay. A distance longer than the way to the goal becomes goal to go; less
// than 120 seconds left marks the quarter's two-minute warning as given. A whole first
// quarter asks whether to play a league game instead; on Yes both teams are loaded again.
ScenarioOutcome ApplyScenario(League& league, Game& game, const ScenarioEntry& entry);

// "&Random": a situation and a score drawn at random (the score from the game time gone),
// placed through ApplyScenario. `drawn` receives the boxes as the window shows them.
ScenarioOutcome RandomScenario(League& league, Game& game, ScenarioEntry* drawn = nullptr);

}  // namespace tolvane
