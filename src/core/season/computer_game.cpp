#include "core/season/computer_game.hpp"

#include <exception>
#include <memory>

#include "core/data/text.hpp"
#include "core/game/engine_routines.hpp"
#include "core/game/game_start.hpp"
#include "core/game/playbox.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/unattended_play.hpp"

namespace tolvane {

ComputerGameOutcome PlayComputerGame(ProgramState& state, const ComputerGameRequest& request) {
  ComputerGameOutcome outcome;
  if (!TeamIsOccupied(state, request.Visitor) || !TeamIsOccupied(state, request.Home)) {
    outcome.Refusal = "You must select two teams for a game!";
    return outcome;
  }
  if (request.Visitor == request.Home) {
    outcome.Refusal = "Visiting and Home teams must be different!";
    return outcome;
  }
  if (state.switches.GameInProgress) {
    outcome.Refusal = "A game is in progress.";
    return outcome;
  }

  // A new game with its own run: no window, so it runs at once (a shown game at the regular
  // speed, narrated); an exhibition leaves the ticker alone; the engine's own routines when
  // the program installed none. The kind is set before the teams are loaded: the loader
  // treats injuries by it. Nothing reads the slots before the load.
  state.NewGameForLoad();
  GameSwitches& w = state.switches;
  SlotState& t = state.teamSlots;
  state.run.Instant = !request.Shown;
  if (!request.LeagueGame) state.run.Ticker = false;
  if (state.GameRoutines() == nullptr) state.run.OwnRoutines = std::make_shared<EngineRoutines>();
  w.GameInProgress = true;
  w.GameType = request.LeagueGame ? GameKind::League : GameKind::Exhibition;
  state.situation.CoachTypes.fill(CoachKind::Computer);
  t.SlotTeamNumbers[1] = request.Visitor;
  t.SlotTeamNumbers[2] = request.Home;
  try {
    LoadGameTeams(state, state);
  } catch (const std::exception& e) {
    w.GameInProgress = false;
    outcome.Refusal = e.what();
    return outcome;
  }
  outcome.VisitorName = TrimRight(t.SlotTeams[1].City);
  outcome.HomeName = TrimRight(t.SlotTeams[2].City);
  outcome.VisitorCode = Trim(t.SlotTeams[1].Abbreviation);
  outcome.HomeCode = Trim(t.SlotTeams[2].Abbreviation);

  try {
    if (request.Shown) {
      InitAutoplayGame(state);
      SetPlaybox(state);
    } else {
      QuickAutoLoadAndPlay(state);
    }
  } catch (const std::exception& e) {
    outcome.Refusal = e.what();
  }

  outcome.Played = w.GameOver && w.GameDoneProcessed;
  if (!outcome.Played && outcome.Refusal.empty()) outcome.Refusal = "The game stopped before its end.";
  outcome.VisitorPoints = state.situation.ScoreBySlot[1];
  outcome.HomePoints = state.situation.ScoreBySlot[2];
  const GameStats& g = state.stats;
  for (int line = 1; line <= g.ScoringLineCount && line <= g.ScoringSummaryLines.size(); ++line)
    outcome.ScoringSummary.push_back(g.ScoringSummaryLines[line]);
  outcome.SaveFailures = g.FinishGameFailures;
  outcome.GameNumber = outcome.Played ? g.FinishedGameNumber : 0;
  outcome.StepFailures = g.StepFailures;
  w.GameInProgress = false;
  w.ScheduleGame = false;
  return outcome;
}

}  // namespace tolvane
