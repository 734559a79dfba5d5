#include "core/season/computer_game.hpp"

#include <exception>

#include "core/data/text.hpp"
#include "core/game/engine_routines.hpp"
#include "core/game/game_start.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/playbox.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/unattended_play.hpp"

namespace tolvane {

namespace {

// Settings the game changes for its own run and puts back afterwards, whatever happens.
class Restorer {
 public:
  explicit Restorer(ProgramState& state)
      : state_(state), routines_(state.playRoutines), speed_(state.setup.ComputerGameSpeed),
        ticker_(state.rules.TickerRule), chain_(state.switches.AutoplayContinue) {}
  ~Restorer() {
    state_.playRoutines = routines_;
    state_.setup.ComputerGameSpeed = speed_;
    state_.rules.TickerRule = ticker_;
    state_.switches.AutoplayContinue = chain_;  // this game belongs to no schedule chain
  }
  Restorer(const Restorer&) = delete;
  Restorer& operator=(const Restorer&) = delete;

 private:
  ProgramState& state_;
  PlayRoutines* routines_;
  std::string speed_;
  std::string ticker_;
  bool chain_;
};

}  // namespace

ComputerGameOutcome PlayComputerGame(ProgramState& state, const ComputerGameRequest& request) {
  ComputerGameOutcome outcome;
  GameSwitches& w = state.switches;
  SlotState& t = state.teamSlots;
  if (!TeamIsOccupied(state, request.Visitor) || !TeamIsOccupied(state, request.Home)) {
    outcome.Refusal = "You must select two teams for a game!";
    return outcome;
  }
  if (request.Visitor == request.Home) {
    outcome.Refusal = "Visiting and Home teams must be different!";
    return outcome;
  }
  if (w.GameInProgress) {
    outcome.Refusal = "A game is in progress.";
    return outcome;
  }

  Restorer restore(state);
  EngineRoutines engine;
  if (state.playRoutines == nullptr) state.playRoutines = &engine;
  // No window: the game runs at once (a shown game at the regular speed, narrated), and an
  // exhibition leaves the ticker alone.
  state.setup.ComputerGameSpeed = request.Shown ? "REGULAR" : "INSTANT";
  if (!request.LeagueGame) state.rules.TickerRule = "NO";

  // The game's kind before the teams are loaded: the loader treats injuries by it.
  w.GameOver = false;
  w.GameInProgress = true;
  w.GameType = request.LeagueGame ? "L" : "E";
  w.PlayoffGame = false;
  w.ScenarioGame = false;
  w.InternetHost = w.InternetClient = false;
  w.HostSlot = w.ClientSlot = 0;
  w.ScheduleGameIndex = 0;
  w.ZoomTarget = "N";
  w.BothOffensesComputer = w.BothDefensesComputer = false;
  t.OffenseLineups.fill(0);
  t.DefenseLineups.fill(0);
  t.OffenseLineupSlots.fill(0);
  t.DefenseLineupSlots.fill(0);
  // Nothing of the teams the slots held before may reach this game's kicking jobs.
  t.KickReturners.fill(0);
  t.SpecialTeamers.fill(0);
  for (PerSlot<int>* role : {&t.PuntReturners, &t.Punters, &t.FieldGoalKickers, &t.KickoffKickers, &t.Holders,
                             &t.LongSnappers})
    role->fill(0);
  state.situation.ScoreBySlot.fill(0);
  state.situation.CoachTypes.fill("C");
  t.SlotTeamNumbers[1] = request.Visitor;
  t.SlotTeamNumbers[2] = request.Home;
  try {
    LoadGameTeams(state);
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
      ResetPlayFlags(state);
      state.situation.PlayCallMode = "KICKOFF";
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
  outcome.StepFailures = g.StepFailures;
  w.GameInProgress = false;
  w.ScheduleGame = false;
  return outcome;
}

}  // namespace tolvane
