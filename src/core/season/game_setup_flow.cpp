#include "core/season/game_setup_flow.hpp"

#include <exception>
#include <memory>

#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "core/game/engine_routines.hpp"
#include "core/game/game_setup.hpp"
#include "core/game/game_start.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/playbox.hpp"
#include "core/season/league_teams.hpp"

namespace tolvane {

namespace {

constexpr const char* kParksFile = "FBPARKS";

}  // namespace

std::optional<ChosenGameKind> KindOfLaunchedGame(const GameSwitches& w) {
  if (w.GameType == GameKind::League) return ChosenGameKind::League;
  if (w.GameType == GameKind::Exhibition) return w.ScenarioGame ? ChosenGameKind::Scenario : ChosenGameKind::Exhibition;
  return std::nullopt;
}

std::optional<std::string> StartChosenGame(ProgramState& state, ChosenGameKind kind, int visitor, int home) {
  // 1.-5. A new game of the chosen kind, two human coaches until the set-up says otherwise;
  // a scenario launch stays one.
  const bool scenario = state.switches.ScenarioGame || kind == ChosenGameKind::Scenario;
  state.NewGame();
  GameSwitches& w = state.switches;
  w.GameInProgress = true;
  w.GameType = kind == ChosenGameKind::League ? GameKind::League : GameKind::Exhibition;
  w.ScenarioGame = scenario;
  state.situation.CoachTypes.fill(CoachKind::Human);
  InitializeGame(state);
  w.GameDoneProcessed = false;
  LoadRecords(state);

  // 6.
  if (auto refusal = TeamChoiceRefusal(state.league, visitor, home)) return refusal;

  // 7.-9.
  SlotState& t = state.teamSlots;
  t.SlotTeamNumbers[1] = visitor;
  t.SlotTeamNumbers[2] = home;
  LoadGameTeams(state, state);
  SetLeagueEnvironment(state, state);

  // 10.
  TeamRecord& homeTeam = t.SlotTeams[2];
  homeTeam.ParkNumber = static_cast<Integer>(HomeParkNumber(homeTeam.ParkNumber));
  const RecordFile parks(state.ProgramFile(kParksFile), kParkRecordLength);
  state.weather.GamePark = parks.read<ParkRecord>(homeTeam.ParkNumber);
  return std::nullopt;
}

std::string ChosenTeamCaption(const League& state, int team) {
  if (team < 1 || team > kMaxTeams) return {};
  return TeamChoiceCaption(RecordFile(state.LeagueFile("TEAMS"), kTeamsRecordLength).read<TeamRecord>(team));
}

void CancelChosenGame(GameSwitches& w) {
  w.GameInProgress = false;
  w.RefreshNews = true;
}

bool ApplyGameChoices(League& league, Game& game, const GameChoices& choices) {
  GameSwitches& w = game.switches;
  Situation& s = game.situation;
  // 4.2-4.5
  s.CoachTypes = choices.CoachTypes;
  if (w.GameType == GameKind::League) w.ScenarioGame = false;
  w.BothDefensesComputer = choices.BothDefensesComputer;
  w.BothOffensesComputer = choices.BothOffensesComputer;
  const auto& zooms = ZoomEntries();
  w.ZoomTarget = choices.ZoomIndex >= 0 && choices.ZoomIndex < static_cast<int>(zooms.size())
                     ? zooms[choices.ZoomIndex].target
                     : Zoom::None;
  game.flow.GamePbpSpeed = league.setup.PbpSpeed;

  // 4.6 A scenario between two computer coaches is left to the scenario's own start.
  bool newGame = !w.GameStarted;
  if (w.ScenarioGame && newGame && BothComputer(s)) {
    s.CoachTypes.fill(CoachKind::Human);
    w.GameStarted = true;
    newGame = false;
  }
  // 4.7-4.8
  league.setup.BoxStyle = choices.ExpandedBoxScore ? BoxScoreStyle::Expanded : BoxScoreStyle::Traditional;
  if (newGame) SetNewGameState(game, league.rules, game.rng, choices.ReceiveFirstHalf);
  // 4.9-4.11
  ApplyZoom(game, league.rules);
  if (BothComputer(s) && InstantComputerGame(league.setup, game.run))
    w.NoDisplayMode = true;
  SaveSetup(league);
  return newGame;
}

void RunOpeningToss(ProgramState& state) {
  // The toss the game preferences showed is the game's toss; one is drawn only when the
  // preferences showed none.
  const int shown = state.flow.CoinTossWinnerSlot;
  if (shown == 1 || shown == 2) SettleCoinToss(state, shown);
  else TossCoin(state, state.rng);
  // The toss is drawn afresh: the halves follow the new winner, who receives unless its
  // coach chooses otherwise, so the other side gets the second-half kickoff.
  GameFlow& f = state.flow;
  f.OpeningReceiverSlot = f.CoinTossWinnerSlot;
  f.OpeningKickerSlot = f.TossLoserSlot;
  AnnounceCoinToss(state);
}

bool GameNeedsWindow(const League& league, const Game& game) {
  const PerSlot<CoachKind>& coaches = game.situation.CoachTypes;
  if (coaches[1] == CoachKind::Human || coaches[2] == CoachKind::Human) return true;
  return !InstantComputerGame(league.setup, game.run);
}

std::string InstantGameScoreLine(const InstantGameOutcome& outcome) {
  return "Final: " + outcome.VisitorCity + " " + std::to_string(outcome.VisitorPoints) + ", " + outcome.HomeCity + " " +
         std::to_string(outcome.HomePoints);
}

InstantGameOutcome PlayInstantGame(ProgramState& state) {
  InstantGameOutcome outcome;
  GameSwitches& w = state.switches;
  if (state.GameRoutines() == nullptr) state.run.OwnRoutines = std::make_shared<EngineRoutines>();
  // The names before the game: its end empties the slots.
  outcome.VisitorCity = TrimRight(state.teamSlots.SlotTeams[1].City);
  outcome.HomeCity = TrimRight(state.teamSlots.SlotTeams[2].City);
  w.NoDisplayMode = true;
  w.ComputerOnlyGame = true;
  ResetPlayFlags(state);
  state.situation.PlayCallMode = PlayPhase::Kickoff;
  try {
    SetPlaybox(state);
  } catch (const std::exception& e) {
    outcome.Failure = e.what();
  }
  outcome.Played = w.GameOver && w.GameDoneProcessed;
  if (!outcome.Played && outcome.Failure.empty()) outcome.Failure = "The game stopped before its end.";
  outcome.VisitorPoints = state.situation.ScoreBySlot[1];
  outcome.HomePoints = state.situation.ScoreBySlot[2];
  // The game is over: the main menu is free again and rebuilds its panels.
  w.GameInProgress = false;
  w.NoDisplayMode = false;
  w.RefreshNews = true;
  return outcome;
}

}  // namespace tolvane
