#pragma once
// Setting up a game before kickoff: choosing the two teams from the nine division lists,
// the preferences window's modes and tables (play clocks, zoom), the state of a new game
// at the opening kickoff, the coin-toss choices and the game message box's pause.

#include <optional>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

// ---- Choosing the teams ----

inline constexpr int kTeamListPages = 2;  // "Divisions 1-9" and "Divisions 10-18"
inline constexpr int kTeamLists = 9;

// The division list `list` (1..9) shows on `page` (0 or 1).
int TeamListDivision(int page, int list);
// The team number on row 0 of a list; row r holds that number + r.
int TeamListBase(int page, int list);
// 8 rows for lists 1..6 of page 0, 12 otherwise.
int TeamListRows(int page, int list);
// The team number of a list's row, 0 when the page, list or row is outside the lists.
int TeamAtRow(int page, int list, int row);

// A team button's caption: the name, and "W-L" or "W-L-T" once the team has played.
std::string TeamChoiceCaption(const TeamRecord& team);

// Why two chosen teams cannot play (nothing when they can).
std::optional<std::string> TeamChoiceRefusal(const LeagueTables& league, int visitor, int home);
inline constexpr const char* kInvalidGameTitle = "Invalid Game Information";

// The stadium of a home team: a park number of 0 or less is the neutral park 1.
int HomeParkNumber(int parkNumber);

// ---- Game preferences ----

enum class SetupMode { PreferencesOnly, NewGame, RunningGame };
SetupMode SetupModeOf(const GameSwitches& switches);

// The play-clock lists: "5 seconds" .. "180 seconds"; the stored value is the index.
inline constexpr int kPlayClockEntries = 176;
std::vector<std::string> PlayClockEntries();
// Stored play clocks out of range, as the window repairs them: offence 30, defence 15.
void RepairPlayClocks(SettingsRecord& settings);

// The zoom list: entry texts, the ZoomTarget each stands for, and back.
struct ZoomEntry {
  const char* text;
  Zoom target;
};
const std::vector<ZoomEntry>& ZoomEntries();
int ZoomIndex(Zoom target);  // 0 ("None") for none

// Seconds of game time left at the current quarter and clock.
int GameSecondsLeft(int quarterMinutes, int quarter, int quarterClock);

// The state at the opening kickoff of a new game. `receive` is the toss winner's choice
// ("Receive 1st Half" or "Kick 1st Half").
void SetNewGameState(Game& state, const RulesState& rules, Random& rng, bool receive);

// From "&Ok" of the preferences with a game in progress: a zoom that still has time to run
// hands both sides to the computer and keeps the real coaches.
void ApplyZoom(Game& state, const RulesState& rules);

// The toss shown before "&Ok": a winner drawn when there is none, the halves paired with it.
void PrepareTossDisplay(Game& state, Random& rng);
// "<city> won the toss".
std::string TossWinnerCaption(const Game& state);

// The month the set-up window opens on: January in a playoff game, else by games played.
int SetupMonth(int homeGamesPlayed, bool playoffGame);

// ---- Coin toss ----

enum class TossChoice { Receive, Kick, Defer };

// Who receives, kicks and chooses after the chooser's choice; true when the window stays
// open (a defer hands the first-half choice to the loser).
bool ApplyTossChoice(GameFlow& flow, Situation& situation, TossChoice choice);
// Defer is offered outside pro leagues, and never in a network game (no message carries it).
bool DeferOffered(LeagueKind leagueType, const GameSwitches& switches);

// ---- Game message box ----

// The box closes itself in a game between two computer coaches and in any network game.
bool MessageBoxClosesItself(const PerSlot<CoachKind>& coachTypes, const GameSwitches& switches);
// The pause of a self-closing box: PbpSpeed x 800,000 + 5,000,000 counting steps.
long MessageBoxPauseSteps(long pbpSpeed);
// One counting step lasts a quarter of a microsecond: 2.25 s at the default speed 5.
long MessageBoxPauseMilliseconds(long pbpSpeed);

// ---- Stadium editor ----

// New stadium: the values the neutral park gets, named "Noname".
ParkRecord NewStadium();
// List index 0 is the neutral park; then every stadium sorted by its name (character codes,
// a stable exchange sort).
std::vector<int> StadiumListOrder(const LeagueTables& league);
// Appends a new stadium and returns its number, or a refusal when the table is full.
struct StadiumAdded {
  int number = 0;
  std::string refusal;
};
StadiumAdded AddStadium(LeagueTables& league);
// Why the table cannot be saved as it stands (nothing when it can): a table without the
// program's own stadium would stop the next start.
std::optional<std::string> StadiumSaveRefusal(const LeagueTables& league);

}  // namespace tolvane
