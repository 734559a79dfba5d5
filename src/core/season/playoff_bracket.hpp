#pragma once
// The playoff bracket: two halves of up to eight seeded teams and fifteen games. Games
// 1..4 are the first round of the first half, 5..8 of the second; 9 and 10 the second
// round of the first half, 11 and 12 of the second; 13 and 14 the finals of the halves;
// 15 the championship. The home team of a game is slot 2, the visitor slot 1.
// Refusals and questions go through state.messages, each message also its own title.

#include <string>

#include "core/data/state.hpp"
#include "core/results/playoff_results.hpp"

namespace tolvane {

inline constexpr int kPlayoffSeeds = 16;

// ---- Seeding ----

// Seed s can be chosen when it is the top seed of its half (1 or 9) or seed s - 1
// already holds a team.
bool SeedChoiceAllowed(const PlayoffsRecord& bracket, int seed);
// Puts `team` (0 = the empty choice) at `seed` and saves the bracket at once; refused with
// "The higher seed must be selected first!" when the seed above is empty. False when
// refused or when `team` is not a team of the league.
bool ChoosePlayoffSeed(League& state, int seed, int team);
// The first seed position (1..16) that holds the team; 0 when none does.
int SeedOfTeam(const PlayoffsRecord& bracket, int team);
// Seeded teams of a half: 1 counts seeds 1..8, 2 counts seeds 9..16.
int SeededTeams(const PlayoffsRecord& bracket, int half);

// ---- Pairings ----

// "Set Pairings": refused once any game has a winner, when seed 1 or 9 is empty, or when
// a team holds two seeds; otherwise clears all fifteen games and pairs each half by its
// number of seeded teams, top seeds getting byes into later rounds. Not saved here.
bool SetPlayoffPairings(League& state);
// In the second rounds and the finals of the halves (games 9..14) the better (smaller)
// seed is at home; the first round and the championship keep their order.
void PlaceBetterSeedsAtHome(PlayoffsRecord& bracket);

// ---- Games ----

// Played once a score or a winner is entered (a game can end 0 to 0).
bool PlayoffGamePlayed(const PlayoffsRecord& bracket, int game);

struct PlayoffGameButton {
  bool Enabled = false;
  std::string Caption;  // "No Game", "A @ B", a lone team, or the final score
};
// How a game's button reads; names cut to 9 characters.
PlayoffGameButton PlayoffGameCaption(const League& state, int game);

// Whether a game can be started: both teams known, not yet played; otherwise the user is
// told why.
bool PlayoffGameReady(League& state, int game);

// A game's button: the "Update Stats" switch is kept and the bracket saved; then, when the
// game can be started, its two teams are loaded into the slots (visitor 1, home 2) for
// the game set-up window, both coached by humans until it says otherwise, with the home
// team's stadium. False when the game cannot start or a team cannot be loaded; the user
// has been told why.
bool StartPlayoffGame(ProgramState& state, int game, bool keepSeasonStats);

// "Clear Playoffs": asks "Clear all seedings and pairings?"; on Yes every seed and every
// game is emptied. The "Update Stats" switch stays. Not saved here.
bool ClearPlayoffs(League& state);

}  // namespace tolvane
