/*
 * Turns a list of seeds into a bracket and starts its games, all on the one record
 * state.league.PlayoffBracket, where 0 stands for an empty seed, an unknown team or no winner.
 * Seeds are filled from the top of each half down; SetPlayoffPairings then counts the teams of
 * both halves and picks a row of the two pairing tables by each count. StartPlayoffGame loads the
 * teams of a paired, unplayed game into the slots. Choosing a seed and starting a game save the
 * bracket; pairing and clearing leave the save to the caller.
 */
#include "core/season/playoff_bracket.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/season_files.hpp"
#include "core/game/game_start.hpp"
#include "core/season/league_teams.hpp"

namespace tolvane {

namespace {

// One game of a pairing table: seed Home hosts seed Visitor; 0 = to be decided by an
// earlier game.
struct Pairing {
  int Game;
  int Home;
  int Visitor;
};

// By the number of seeded teams of the half (1..8).
const std::vector<Pairing> kFirstHalf[9] = {
    {},
    {{15, 1, 0}},
    {{13, 1, 2}},
    {{13, 1, 0}, {9, 2, 3}},
    {{9, 1, 4}, {10, 2, 3}},
    {{9, 1, 0}, {2, 4, 5}, {10, 2, 3}},
    {{9, 1, 0}, {2, 3, 6}, {10, 2, 0}, {3, 4, 5}},
    {{9, 1, 0}, {2, 2, 7}, {3, 4, 5}, {4, 3, 6}},
    {{1, 1, 8}, {2, 4, 5}, {3, 2, 7}, {4, 3, 6}},
};
// The second half's lone team waits in the championship as the visitor.
const std::vector<Pairing> kSecondHalf[9] = {
    {},
    {{15, 0, 9}},
    {{14, 9, 10}},
    {{14, 9, 0}, {11, 10, 11}},
    {{11, 9, 12}, {12, 10, 11}},
    {{11, 9, 0}, {6, 12, 13}, {12, 10, 11}},
    {{11, 9, 0}, {6, 11, 14}, {12, 10, 0}, {7, 12, 13}},
    {{11, 9, 0}, {6, 10, 15}, {7, 12, 13}, {8, 11, 14}},
    {{5, 9, 16}, {6, 12, 13}, {7, 10, 15}, {8, 11, 14}},
};

bool ValidGame(int game) { return game >= 1 && game <= kPlayoffGames; }

std::string Cut9(const League& state, int team) { return CityName(state, team).substr(0, 9); }

void Tell(League& state, const char* text) { state.messages->MessageBox(text, text, MessageIcon::None); }

}  // namespace

// The range test comes first so that seed - 1 stays inside the bracket. Seed 9 heads its own half
// and does not wait for seed 8, while seed 5 needs a team at seed 4.
bool SeedChoiceAllowed(const PlayoffsRecord& bracket, int seed) {
  if (seed < 1 || seed > kPlayoffSeeds) return false;
  return seed == 1 || seed == 9 || bracket.Seeds[seed - 1] != 0;
}

// Team 0 skips the occupied test, so a seed can be emptied again. A bad seed or team number is
// refused without a message. A team already seeded elsewhere is accepted here and caught when the
// pairings are set.
bool ChoosePlayoffSeed(League& state, int seed, int team) {
  if (seed < 1 || seed > kPlayoffSeeds) return false;
  if (team != 0 && !TeamIsOccupied(state, team)) return false;
  if (!SeedChoiceAllowed(state.league.PlayoffBracket, seed)) {
    Tell(state, "The higher seed must be selected first!");
    return false;
  }
  state.league.PlayoffBracket.Seeds[seed] = static_cast<Byte>(team);
  SavePlayoffs(state);
  return true;
}

// Ask with a real team number: 0 would match the first empty seed.
int SeedOfTeam(const PlayoffsRecord& bracket, int team) {
  for (int s = 1; s <= kPlayoffSeeds; ++s)
    if (bracket.Seeds[s] == team) return s;
  return 0;
}

// Counts filled positions, 0..8, which is the index into the pairing tables. A half other than 1
// is taken as the second.
int SeededTeams(const PlayoffsRecord& bracket, int half) {
  const int first = half == 1 ? 1 : 9;
  int count = 0;
  for (int s = first; s < first + 8; ++s)
    if (bracket.Seeds[s] != 0) ++count;
  return count;
}

// The tests all come before the first write, so a refusal leaves the old pairings as they were.
bool SetPlayoffPairings(League& state) {
  PlayoffsRecord& bracket = state.league.PlayoffBracket;
  for (int g = 1; g <= kPlayoffGames; ++g)
    if (bracket.Winners[g] != 0) {
      Tell(state, "The playoffs have already started!");
      return false;
    }
  if (bracket.Seeds[1] == 0 || bracket.Seeds[9] == 0) {
    Tell(state, "Both brackets must have at least one team!");
    return false;
  }
  for (int s = 1; s <= kPlayoffSeeds; ++s)
    for (int t = s + 1; t <= kPlayoffSeeds; ++t)
      if (bracket.Seeds[s] != 0 && bracket.Seeds[s] == bracket.Seeds[t]) {
        Tell(state, "A team may only be seeded once!");
        return false;
      }

  // The tables leave byes unwritten, so teams of an earlier pairing would stay in those places
  // without this clearing.
  for (int g = 1; g <= kPlayoffGames; ++g) {
    bracket.HomeTeams[g] = 0;
    bracket.VisitorTeams[g] = 0;
  }
  auto place = [&](const std::vector<Pairing>& table) {
    for (const Pairing& p : table) {
      // A 0 is skipped, not written. With one team in each half both tables name game 15: seed 1
      // is put at home, and the 0 of the second table must not wipe it out when seed 9 goes in as
      // visitor.
      if (p.Home) bracket.HomeTeams[p.Game] = bracket.Seeds[p.Home];
      if (p.Visitor) bracket.VisitorTeams[p.Game] = bracket.Seeds[p.Visitor];
    }
  };
  // With six teams in the first half, seeds 3 and 6 meet in game 2, seeds 4 and 5 in game 3, and
  // seeds 1 and 2 wait at home in games 9 and 10.
  place(kFirstHalf[SeededTeams(bracket, 1)]);
  place(kSecondHalf[SeededTeams(bracket, 2)]);
  return true;
}

void PlaceBetterSeedsAtHome(PlayoffsRecord& bracket) {
  for (int g = 9; g <= 14; ++g) {
    const int home = bracket.HomeTeams[g];
    const int visitor = bracket.VisitorTeams[g];
    // Until both teams are known there is nothing to compare.
    if (home == 0 || visitor == 0) continue;
    // Seed 12 at home to seed 10 is turned round; a smaller home seed stays, so a second run
    // changes nothing.
    if (SeedOfTeam(bracket, home) > SeedOfTeam(bracket, visitor)) {
      bracket.HomeTeams[g] = static_cast<Byte>(visitor);
      bracket.VisitorTeams[g] = static_cast<Byte>(home);
    }
  }
}

bool PlayoffGamePlayed(const PlayoffsRecord& bracket, int game) {
  if (!ValidGame(game)) return false;
  return bracket.VisitorScores[game] != 0 || bracket.HomeScores[game] != 0 || bracket.Winners[game] != 0;
}

PlayoffGameButton PlayoffGameCaption(const League& state, int game) {
  PlayoffGameButton button;
  if (!ValidGame(game)) return button;
  const PlayoffsRecord& bracket = state.league.PlayoffBracket;
  const int home = bracket.HomeTeams[game];
  const int visitor = bracket.VisitorTeams[game];
  if (home == 0 && visitor == 0) {
    button.Caption = "No Game";
    return button;
  }
  // Enabled as soon as one team is listed, even for a played game; PlayoffGameReady gives the
  // reason when such a game cannot start.
  button.Enabled = true;
  if (PlayoffGamePlayed(bracket, game))
    button.Caption = Cut9(state, visitor) + NumberText(bracket.VisitorScores[game]) + " " + Cut9(state, home) +
                     NumberText(bracket.HomeScores[game]);
  else if (home != 0 && visitor != 0)
    button.Caption = Cut9(state, visitor) + " @ " + Cut9(state, home);
  else
    button.Caption = Cut9(state, home != 0 ? home : visitor);
  return button;
}

bool PlayoffGameReady(League& state, int game) {
  if (!ValidGame(game)) return false;
  const PlayoffsRecord& bracket = state.league.PlayoffBracket;
  if (bracket.HomeTeams[game] == 0 || bracket.VisitorTeams[game] == 0) {
    Tell(state, "TOnly one team is listed for this game!");
    return false;
  }
  if (PlayoffGamePlayed(bracket, game)) {
    Tell(state, "This game has been played!");
    return false;
  }
  return true;
}

bool StartPlayoffGame(ProgramState& state, int game, bool keepSeasonStats) {
  GameSwitches& w = state.switches;
  Situation& s = state.situation;
  SlotState& t = state.teamSlots;
  PlayoffsRecord& bracket = state.league.PlayoffBracket;

  // 1.
  bracket.KeepSeasonStats = keepSeasonStats ? 1 : 0;
  // Saved before the game is tested, so the switch is kept even when the game turns out not to be
  // ready.
  try {
    SavePlayoffs(state);
  } catch (const std::exception& e) {
    state.messages->MessageBox(std::string("The playoffs could not be saved:\n") + e.what(), "Tolvane Football Playoffs",
                               MessageIcon::Exclamation);
    return false;
  }
  // 2-3.
  if (!PlayoffGameReady(state, game)) return false;

  // 4.-5. A new game: nothing of the game played before it (its schedule entry, its scores)
  // reaches this one.
  state.NewGame();
  s.CoachTypes.fill(CoachKind::Human);
  w.PlayoffGameNumber = game;
  w.PlayoffGame = true;
  w.GameInProgress = true;
  w.GameType = GameKind::League;
  InitializeGame(state);
  w.GameDoneProcessed = false;

  // 6.
  t.SlotTeamNumbers[1] = bracket.VisitorTeams[game];
  t.SlotTeamNumbers[2] = bracket.HomeTeams[game];
  try {
    LoadGameTeams(state, state);
  } catch (const std::exception& e) {
    // Both switches were raised before the load and must come down again, or the program would go
    // on as if in a playoff game.
    w.GameInProgress = false;
    w.PlayoffGame = false;
    state.messages->MessageBox(std::string("The game could not be started:\n") + e.what(), "Tolvane Football Playoffs",
                               MessageIcon::Exclamation);
    return false;
  }
  SetLeagueEnvironment(state, state);

  // 7. The home team's stadium; the set-up window draws its weather.
  const int park = t.SlotTeams[2].ParkNumber;
  state.weather.ParkNumber = park < 1 ? 1 : park;
  try {
    state.weather.GamePark =
        RecordFile(state.ProgramFile("FBPARKS"), kParkRecordLength).read<ParkRecord>(state.weather.ParkNumber);
  } catch (const std::exception& e) {
    // The weather draw falls back on the neutral park.
    RecordStartupProblem(state, state.ProgramFile("FBPARKS"),
                         std::string(e.what()) + "; the playoff game's weather is drawn at the neutral park");
  }

  // 8. The set-up and game windows take over.
  w.GameStarted = false;
  return true;
}

bool ClearPlayoffs(League& state) {
  const char* question = "Clear all seedings and pairings?";
  if (!state.messages->AskYesNo(question, question, true)) return false;
  PlayoffsRecord& bracket = state.league.PlayoffBracket;
  for (int s = 1; s <= kPlayoffSeeds; ++s) bracket.Seeds[s] = 0;
  for (int g = 1; g <= kPlayoffGames; ++g) {
    bracket.HomeTeams[g] = 0;
    bracket.VisitorTeams[g] = 0;
    // Emptying the winners also lets the pairings be set again, since SetPlayoffPairings refuses
    // while a game has one.
    bracket.Winners[g] = 0;
    bracket.VisitorScores[g] = 0;
    bracket.HomeScores[g] = 0;
  }
  return true;
}

}  // namespace tolvane
