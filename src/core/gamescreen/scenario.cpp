/*
 * Turns the scenario window's texts into the situation and score a game starts from.
 * RandomScenario draws those texts and hands them to ApplyScenario, so typed and drawn scenarios
 * pass the same checks. ApplyScenario writes the situation while checking it, and places
 * possession and score only once every check has passed. All draws come from the game's own
 * generator, so their order is part of the result.
 */
#include "core/gamescreen/scenario.hpp"

#include <algorithm>

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/game/game_start.hpp"
#include "core/results/play_log.hpp"
#include "core/season/league_teams.hpp"

namespace tolvane {

namespace {

int BoxNumber(const std::string& text) { return static_cast<int>(TypedWholeNumber(text)); }

bool Refuse(League& state, const char* message) {
  state.messages->MessageBox(message, message, MessageIcon::None);
  return false;
}

int ScenarioQuarterSeconds(const RulesState& rules) { return rules.LeagueRules.QuarterMinutes * 60; }

// Steps 1 to 7: the situation, in the order the window checks it.
bool PlaceSituation(League& league, Game& state, const ScenarioEntry& entry) {
  Situation& s = state.situation;
  s.Quarter = BoxNumber(entry.quarter);
  if (s.Quarter < 1 || s.Quarter > 5) return Refuse(league, "Invalid Quarter!");
  // Quarters 1 and 5 leave the row's text as it is; quarter 3 takes index 1, "3rd Quarter".
  if (s.Quarter >= 2 && s.Quarter <= 4) {
    static const char* const kHeadings[] = {"2nd Quarter", "3rd Quarter", "4th Quarter"};
    PlayLogRow(state.stats, 1).ResultText = kHeadings[s.Quarter - 2];
  }
  // Only the sum is checked, so 1 minute 90 seconds counts as 150. With 15-minute quarters, 10:00
  // in the 2nd quarter gives 600 here and 600 + 2 * 900 = 2400 game seconds; in quarter 5 the
  // max() keeps the factor at 0 instead of -1.
  s.QuarterClock = BoxNumber(entry.minutes) * 60 + BoxNumber(entry.seconds);
  if (s.QuarterClock <= 0 || s.QuarterClock > ScenarioQuarterSeconds(league.rules)) return Refuse(league, "Invalid Time!");
  // The game clock follows the scenario's quarter (overtime counts its own period only).
  s.GameSecondsLeft = s.QuarterClock + std::max(0, 4 - s.Quarter) * ScenarioQuarterSeconds(league.rules);
  s.Down = BoxNumber(entry.down);
  if (s.Down < 1 || s.Down > 4) return Refuse(league, "Invalid Down!");
  s.YardsToGo = BoxNumber(entry.toGo);
  if (s.YardsToGo < 1 || s.YardsToGo > 99) return Refuse(league, "Invalid To Go Distance!");
  s.YardsToGoal = BoxNumber(entry.yardsToGoal);
  if (s.YardsToGoal < 1 || s.YardsToGoal > 99) return Refuse(league, "Invalid To Goal Distance!");
  // With 10 to go and 6 yards to the goal, the distance becomes 6. Both values have passed their
  // range checks by now, so the result stays within 1..99.
  if (s.YardsToGoal < s.YardsToGo) s.YardsToGo = s.YardsToGoal;
  return true;
}

void PlacePossession(Game& state, Random& rng, ScenarioPossession possession) {
  // Random has to become one of the four real choices before the lookup, because the table has no
  // row for it.
  if (possession == ScenarioPossession::Random)
    possession = static_cast<ScenarioPossession>(rng.RandomNumber(4) - 1);
  Situation& s = state.situation;
  struct Row {
    int offense;
    PlayPhase phase;
  };
  // At a kickoff the offence is the receiving team.
  static const Row kRows[] = {
      {1, PlayPhase::Offense}, {2, PlayPhase::Offense}, {2, PlayPhase::Kickoff}, {1, PlayPhase::Kickoff}};
  // The enum value is the row index, so the rows must keep the enum's order. VisitorKicksOff is 2:
  // slot 2 receives as the offence and the defence is 3 - 2 = 1.
  const Row& row = kRows[static_cast<int>(possession)];
  s.OffenseSlot = row.offense;
  s.DefenseSlot = 3 - row.offense;
  s.PlayCallMode = row.phase;
}

}  // namespace

std::vector<std::string> ScenarioPossessionEntries(const Game& state) {
  const std::string visitor = TrimRight(state.teamSlots.SlotTeams[1].City);
  const std::string home = TrimRight(state.teamSlots.SlotTeams[2].City);
  return {visitor + " with possession", home + " with possession", visitor + " kicking off", home + " kicking off",
          "Random"};
}

ScenarioOutcome ApplyScenario(League& league, Game& state, const ScenarioEntry& entry) {
  if (!PlaceSituation(league, state, entry)) return ScenarioOutcome::Refused;
  PlacePossession(state, state.rng, entry.possession);
  Situation& s = state.situation;
  s.ScoreBySlot[1] = BoxNumber(entry.visitorScore);
  s.ScoreBySlot[2] = BoxNumber(entry.homeScore);
  // Strictly below 120: a scenario at exactly 2:00 does not mark the warning as given.
  if (s.QuarterClock < 120) state.flow.TwoMinuteWarningsGiven[s.Quarter] = true;
  // Only the quarter and the clock decide whether this counts as a full game; the down, spot and
  // score typed play no part.
  if (s.Quarter == 1 && s.QuarterClock == ScenarioQuarterSeconds(league.rules) &&
      league.messages->AskYesNo("You have selected a full game...would you like to change to a 'League' game?",
                                "Change to league game?", false)) {
    state.switches.GameType = GameKind::League;
    state.switches.ScenarioGame = false;
    LoadGameTeams(league, state);
    SetLeagueEnvironment(league, state);
    return ScenarioOutcome::LeagueGame;
  }
  return ScenarioOutcome::Scenario;
}

ScenarioOutcome RandomScenario(League& league, Game& state, ScenarioEntry* drawn) {
  ScenarioEntry entry;
  const long minutes = state.RandomNumber(15);
  const long seconds = state.RandomNumber(60) - 1;
  entry.quarter = TrimmedNumber(state.RandomNumber(4));
  entry.minutes = TrimmedNumber(minutes);
  // At 15 minutes the seconds box stays empty, as any second more would exceed a 15-minute
  // quarter.
  entry.seconds = minutes == 15 ? "" : TrimmedNumber(seconds);
  entry.down = TrimmedNumber(state.RandomNumber(4));
  const long r = state.RandomNumber(10);
  // Three times in ten the distance is 1 to 10, once in ten 1 to 30, otherwise the plain 10.
  entry.toGo = r <= 3 ? TrimmedNumber(state.RandomNumber(10)) : r == 4 ? TrimmedNumber(state.RandomNumber(30)) : "10";
  long toGoal = state.RandomNumber(99);
  // Four times in five the first draw is replaced by one from 21 to 80.
  if (state.RandomNumber(5) < 5) toGoal = state.RandomNumber(60) + 20;
  entry.yardsToGoal = TrimmedNumber(toGoal);
  entry.possession = static_cast<ScenarioPossession>(state.RandomNumber(4) - 1);

  // The score follows the game time gone, counted on four 15-minute quarters whatever the
  // league's quarter length.
  Situation& s = state.situation;
  // The clock is needed here for the score draws; ApplyScenario works it out again from the same
  // texts.
  s.Quarter = BoxNumber(entry.quarter);
  s.QuarterClock = BoxNumber(entry.minutes) * 60 + BoxNumber(entry.seconds);
  s.GameSecondsLeft = s.QuarterClock + (4 - s.Quarter) * ScenarioQuarterSeconds(league.rules);
  PerSlot<int> score;
  // One scoring draw per 90 seconds gone: with 2400 seconds left, 1200 / 90 = 13.3 gives 13 draws.
  const long draws = RoundHalfEven((3600.0 - s.GameSecondsLeft) / 90.0);
  for (long k = 1; k <= draws; ++k) {
    const int team = static_cast<int>(state.RandomNumber(2));
    const long e = state.RandomNumber(100);
    // Of 100 outcomes, 12 score a touchdown with its extra point, which is taken back once in 30;
    // the next 6 score a field goal; 19 scores a safety once in 10. The rest score nothing.
    if (e <= 12) {
      score[team] += 7;
      if (state.RandomNumber(30) == 1) score[team] -= 1;
    } else if (e <= 18) {
      score[team] += 3;
    } else if (e == 19) {
      if (state.RandomNumber(10) == 1) score[team] += 2;
    }
  }
  entry.visitorScore = TrimmedNumber(score[1]);
  entry.homeScore = TrimmedNumber(score[2]);
  // Filled before the checks run, so the caller has the boxes whatever the outcome.
  if (drawn != nullptr) *drawn = entry;
  return ApplyScenario(league, state, entry);
}

}  // namespace tolvane
