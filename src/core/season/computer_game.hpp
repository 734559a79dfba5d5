#pragma once
// One game between the computer coaches of two teams of the current league, played to its
// end without a window: both teams loaded into their slots with their line-ups built and
// filled, the weather drawn, the opening kickoff decided at random, and the play box run
// until the game is over and its end-of-game processing has run. An exhibition game
// changes no file; a league game ends as every league game does (season lines, standings,
// record book, game scores, team files and the box file).

#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

struct ComputerGameRequest {
  int Visitor = 0;  // team numbers 1..192; the visitor plays in slot 1, the home team in slot 2
  int Home = 0;
  bool LeagueGame = false;
  // Played as a shown game: the narration is built and goes to the state's display, which
  // the caller installs; the waits are the state's too.
  bool Shown = false;
};

struct ComputerGameOutcome {
  bool Played = false;  // the game reached its end
  std::string Refusal;  // why it was not started, or how it stopped
  std::string VisitorName, HomeName;  // the teams' cities
  std::string VisitorCode, HomeCode;  // their abbreviations
  int VisitorPoints = 0;
  int HomePoints = 0;
  std::vector<std::string> ScoringSummary;  // the game's scoring-summary lines
  std::vector<std::string> SaveFailures;    // what the end of a league game could not save
  int GameNumber = 0;  // a saved league game's number, which its box file takes; 0 otherwise
  std::vector<std::string> StepFailures;    // steps of the game that failed; it went on without them
};

// Plays the game. Uses the play routines installed in the state, or the engine's own when
// none are. The program's preferences are left as they were. Team files that cannot be
// read refuse the game before a play is run.
ComputerGameOutcome PlayComputerGame(ProgramState& state, const ComputerGameRequest& request);

}  // namespace tolvane
