#pragma once
// The start of a game: the empty game state at the opening kickoff, the league-environment
// factors of league games, the start of an unattended game, and the coin toss.

#include "core/data/state.hpp"

namespace tolvane {

// The start of a new game (ProgramState::NewGame, once per game) at the opening kickoff:
// challenges, timeouts, clock and kickoff spot by the league's rules, and the play log's
// first row. The teams may still be unloaded.
void InitializeGame(ProgramState& state);
// The league-environment factors of a game, once per game after both teams are loaded (the
// sample reads their records): measured in a league game, neutral in an exhibition. A
// sample that fails is recorded with the game, which plays on with the factors it reached.
void SetLeagueEnvironment(League& league, Game& state);
// How the teams of a game came into the slots, as the start of an unattended game takes them.
enum class SlotsLoaded {
  // Kept from an earlier game (the bench's engine-alone games) or loaded by any tool.
  Kept,
  // Into slots made new for this game (ProgramState::NewGame), by LoadGameTeams and nothing
  // since: the lines of this game are still at zero, nobody has left the game, and the load
  // read the position codes from the texts it left.
  IntoNewGame,
};
// The start of a game between two teams already loaded, played without the game set-up
// window: the game's start and its league environment, the teams' lines of this game at
// zero, the home stadium's weather, the record book, and between two computer coaches the
// coin toss.
void InitAutoplayGame(ProgramState& state, SlotsLoaded loaded = SlotsLoaded::Kept);
void TossCoin(Game& state, Random& rng);
// The toss won by `winner` (1 or 2): the loser, the second half's chooser and the sides
// as TossCoin sets them, without a draw.
void SettleCoinToss(Game& state, int winner);
void AnnounceCoinToss(ProgramState& state);

// Sets the five league-environment factors from a sample of the league's rosters (season
// lines against real-life lines). Leaves the factors not worked out as they are.
void SampleLeagueEnvironment(League& league, Game& state);

// The sums of the sample: the season lines of the players drawn and what their real-life
// lines expect of them.
struct LeagueSample {
  double carries = 0, rushYards = 0, expRushYards = 0;
  double passes = 0, completions = 0, expCompletions = 0;
  double passYards = 0, expPassYards = 0;
  double interceptions = 0, expInterceptions = 0;
  double sacks = 0, expSacks = 0;
};
// Draws (from the game's generator), team by team, whether the sample takes its roster (one draw in four, a team with
// a city only), and sums every player of those it takes, in order. What it reads of a
// roster is kept with the league (League::rosterSample) and read again only once the file
// may have changed; the sums are the same either way.
LeagueSample SampleRosters(League& league, Random& rng);
// An empty sample of the rosters of `folder`, for League::rosterSample: leagues that set up
// games side by side may share one, and each roster is then read once for all of them.
std::shared_ptr<RosterSample> NewRosterSample(const fs::path& folder);

// Month option for an unattended game from the home team's games so far:
// 0..3 September, 4..7 October, 8..11 November, 12 and more December (2..5).
int AutoplayMonth(int gamesPlayed);

}  // namespace tolvane
