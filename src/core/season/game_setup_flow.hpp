#pragma once
// The road of a chosen game from the team window to its kickoff: the game reset and both
// teams loaded, the choices of the preferences window put into the game, the opening
// toss, and a game between two computer coaches at the instant speed played to its end
// without a window.

#include <optional>
#include <string>

#include "core/data/state.hpp"

namespace tolvane {

enum class ChosenGameKind { League, Exhibition, Scenario };

// The kind the team window's options show for the switches a launcher set.
std::optional<ChosenGameKind> KindOfLaunchedGame(const GameSwitches& switches);

// "&Play" of the team window up to the preferences: the game switches, a fresh game, the
// record book, then both teams with their line-ups and the home team's stadium. Returns
// the refusal shown to the user when the two teams cannot play; the switches set before
// the check stay set, as the window stays open for another choice.
std::optional<std::string> StartChosenGame(ProgramState& state, ChosenGameKind kind, int visitor, int home);

// The caption of a team button: the team's name from the league's team file and its record.
std::string ChosenTeamCaption(const League& state, int team);

// "&Cancel" of the team window (and its close box): no game is in progress any more.
void CancelChosenGame(GameSwitches& switches);

// What the preferences window decides for a game in progress.
struct GameChoices {
  PerSlot<CoachKind> CoachTypes;
  bool BothDefensesComputer = false;
  bool BothOffensesComputer = false;
  int ZoomIndex = 0;
  bool ExpandedBoxScore = false;
  bool ReceiveFirstHalf = true;  // the toss winner's choice shown before the toss is made
};

// "&Ok" with a game in progress, up to the scenario window. Returns true when a new game
// is to be set going: the caller then shows the scenario window of a scenario game and
// runs RunOpeningToss. The box-score style goes into the preferences, which are saved.
bool ApplyGameChoices(League& league, Game& game, const GameChoices& choices);

// The opening toss: drawn, then announced (the toss window for a human winner).
void RunOpeningToss(ProgramState& state);

// After the preferences: the game window is needed for a human coach, or two computer
// coaches at the regular speed.
bool GameNeedsWindow(const League& league, const Game& game);

struct InstantGameOutcome {
  bool Played = false;
  std::string Failure;  // why the game stopped before its end
  int VisitorPoints = 0;
  int HomePoints = 0;
  std::string VisitorCity;
  std::string HomeCity;
};
// "Final: Riverton 17, Lakeport 24": the score the window that started an instant game shows.
std::string InstantGameScoreLine(const InstantGameOutcome& outcome);
// Plays the set-up game between two computer coaches to its end, no window shown. Uses the
// play routines installed in the state, or the engine's own when none are.
InstantGameOutcome PlayInstantGame(ProgramState& state);

}  // namespace tolvane
