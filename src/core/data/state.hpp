#pragma once
// The state of the running program, in two lifetimes: the League, kept while the program
// runs, and the Game, made when a game starts and dropped when it ends. Names follow the
// ones used throughout the game.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/address_book_record.hpp"
#include "core/data/agents_state.hpp"
#include "core/data/arrays.hpp"
#include "core/data/box_records.hpp"
#include "core/data/game_state.hpp"
#include "core/data/game_stats_state.hpp"
#include "core/data/league_records.hpp"
#include "core/data/messages.hpp"
#include "core/data/narration_state.hpp"
#include "core/data/play_odds_state.hpp"
#include "core/data/player_records.hpp"
#include "core/data/random.hpp"
#include "core/data/report_filter.hpp"
#include "core/data/rules_state.hpp"
#include "core/data/slots.hpp"
#include "core/data/sound_sink.hpp"
#include "core/data/stamped_list.hpp"
#include "core/data/stat_lists_state.hpp"
#include "core/data/team_records.hpp"
#include "core/data/flow_state.hpp"
#include "core/data/game_windows.hpp"
#include "core/data/play_routines.hpp"
#include "core/data/weather_state.hpp"

namespace tolvane {

class LeagueHold;
// What the league's sample before a game read of each roster (core/game).
struct RosterSample;
// What the last reading of the record book read and made of it (season_files).
struct RecordBookReading;

namespace fs = std::filesystem;

class PlayReports;

// How a game between two computer coaches runs: shown play by play, or to its end at once.
enum class GameSpeed { Regular, Instant };

// How a box score is laid out. Unset until the user first picks one; laid out as traditional.
enum class BoxScoreStyle { Unset, Traditional, Expanded };

// Preferences and start-up settings (SETWINFB.DAT, SETUP2001).
struct SetupState {
  fs::path ProgramFolder;  // the folder the program runs in; never changes
  fs::path LeagueFolder;   // the current league
  // Where reports are handed to the viewer (TEMPQVF.TXT): a per-user folder the program can
  // always write, since the program folder may be shared or read-only; empty = the program
  // folder (tools and tests).
  fs::path ReportFolder;
  long BallSpeed = 0;
  long PbpSpeed = 0;
  GameSpeed ComputerGameSpeed = GameSpeed::Instant;
  BoxScoreStyle BoxStyle = BoxScoreStyle::Unset;
  std::string DisableInternetOption;  // "Y" / "N"
  std::string ExtraRuleFlag;
  std::string SetupSpareText;
  std::string RulesSpareText;
  std::string PlayByPlayLength;  // "SHORT" or "LONG"
  SettingsRecord Settings;
  Arr<std::string, 1, 63> StatCategoryNames;
  fs::path PhotoFolder;  // program folder + PlayerPhotos
  fs::path LogoFolder;   // program folder + TeamLogos: logos, end zones, field pictures
};

// A file the program could not read or write while loading, and went on without: the
// preferences, a league table or the phrases are then taken from their defaults or left
// empty on purpose. Kept for the program to show.
struct StartupProblem {
  std::string file;    // the file's path
  std::string reason;  // why it could not be used, and what the program does instead
  bool operator==(const StartupProblem&) const = default;
};

// League-wide tables.
struct LeagueTables {
  Arr<std::string, 1, kMaxTeams> TeamCities;  // "" = free team number
  Arr<std::string, 1, 18> DivisionNames;
  List1<ParkRecord> Stadiums;  // record k of FBPARKS; 1 is the neutral park
  int StadiumCount = 0;
  // Stamped, so that the autoplay chain finds what has changed since its last save of it
  // by looking at the games reached since.
  StampedList1<ScheduleGameRecord> Schedule;
  int ScheduleCount = 0;
  Arr<LeagueRecordEntry, 1, kLeagueRecordEntries> LeagueRecords;
  PlayoffsRecord PlayoffBracket;
};

// What lives as long as the program: the preferences, the current league's tables, rules,
// free agents and address book, the phrase table, the random generator and the program's
// side of the user. A game reads it and adds to it; it outlives every game.
struct League {
  SetupState setup;
  LeagueTables league;
  RulesState rules;
  FreeAgentPool agents;
  PhraseTable phrases;
  AddressBookState addressBook;  // the league address book (FBADDRESSBOOK)
  ReportFilter reportFilter;     // the divisions and teams the filtered reports cover
  RunTallies tallies;
  // What the loaders could not read or write and went on without, oldest first, each once.
  std::vector<StartupProblem> startupProblems;
  // The league's generator: schedules, sample leagues, drafts, and one draw at the start of
  // each game, which seeds the game's own generator (Game::rng). A seeded run plays the same
  // season whatever games it holds and however many of them are played at once.
  Random leagueRng;

  // The user's side of the engine; silent unless a front end installs its own.
  Messages* messages = &silentMessages;
  SilentMessages silentMessages;
  // The leagues this program may write to; none (tests, tools) = no lock is taken.
  LeagueHold* leagueHold = nullptr;
  // A league this user may not write (a read-only folder or file system), opened by the
  // desktop program for viewing only, and why it cannot be written. While it is the
  // current league the commands that would write to it are off (ViewingOnly).
  fs::path viewOnlyFolder;
  std::string viewOnlyReason;
  // What the sample of the league before each game read of the rosters, kept while their
  // files stay as they were; made by the first sample, of the league folder it read.
  std::shared_ptr<RosterSample> rosterSample;
  // The record book's file as LoadRecords last read it, with each entry as it was decoded.
  std::shared_ptr<RecordBookReading> recordBookReading;

  // A file of the league folder or of the program folder, found without regard to case.
  fs::path LeagueFile(std::string_view name) const;
  fs::path ProgramFile(std::string_view name) const;
};

// How one game runs, fixed by the start that asked for it. A setting left empty follows the
// preferences and the league's rules as they stand, which the game set-up window may still
// change before the kickoff.
struct GameRun {
  std::optional<bool> Instant;  // a game of two computer coaches runs at once, unshown
  std::optional<bool> Ticker;   // the game writes the league's score ticker
  // The game's own engine, for a start that plays without the front end's routines.
  std::shared_ptr<PlayRoutines> OwnRoutines;
  // The plays stop at the end of the game and leave its end (FinishGame) to the start that
  // asked for it: a game played beside others, whose ends are applied to the league one by
  // one in schedule order, by the thread that holds the league.
  bool FinishElsewhere = false;
  // The end of the game leaves its teams loaded: the next game played beside it is loaded
  // over them, and the chain releases the teams of the last.
  bool KeepTeamsAtEnd = false;
  // The network client's copy of the host's game: shown here, recorded only on the host.
  bool HostsGameCopy = false;
};

// A game between two computer coaches runs at once: the game's own setting, or else the
// preference.
inline bool InstantComputerGame(const SetupState& setup, const GameRun& run) {
  return run.Instant.value_or(setup.ComputerGameSpeed == GameSpeed::Instant);
}

// One game, from its start to its end: the teams in their slots, where the game stands, the
// calls, the last play, the switches and flow of the game, its statistics, weather, stat
// lists, box file, narration and odds. A start makes a new one (ProgramState::NewGame); of
// the last game only the few values NewGame names carry over.
struct Game {
  SlotState teamSlots;  // not "slots": Qt defines that word as a macro
  Situation situation;
  Calls calls;
  LastPlay lastPlay;
  GameSwitches switches;
  GameStats stats;
  GameFlow flow;
  GameWeather weather;
  TeamStatLists statLists;
  BoxFileState box;
  NarrationState narration;
  PlayOdds odds;
  GameRun run;
  // The game's own generator, seeded at the game's start from one draw of the league's
  // (StartGameGenerators), so that a game plays alike wherever and whenever it is played;
  // and the narration's, seeded from the game's, so that the wordings of a shown game
  // draw nothing from the plays and a game shown and the same game unshown end alike.
  Random rng;
  Random narrationRng;

  long RandomNumber(long n) { return rng.RandomNumber(n); }
};

// Seeds the game's generators at its start: the game's from one draw of the league's, the
// narration's from one draw of the game's. A league whose seed is fixed gives games whose
// seeds are fixed too.
void StartGameGenerators(Random& leagueRng, Game& game);
// StartGameGenerators in two halves, for a game set up elsewhere than where the league is
// kept: the draw of the league's generator that a game's start takes, in the order the games
// start, and the seeding of the game's generators from it, wherever the game is set up.
struct GameSeed {
  std::uint64_t draw = 0;
  bool fixed = false;
};
GameSeed DrawGameSeed(Random& leagueRng);
void SeedGameGenerators(const GameSeed& seed, Game& game);

// Makes every part of the game new but its team slots: the two teams stay loaded, neither
// cleared nor copied (ProgramState::NewGame makes the slots new too).
void RenewGameKeepingTeams(Game& game);
// The game made new for a start that loads both teams next (LoadGameTeams), as
// ProgramState::NewGameForLoad makes it but for the generators and the link's mark: every
// part new, the roster tables left to the load (MakeSlotsNewForLoad).
void RenewGameForLoad(Game& game);

// Where a game reaches the front end: installed by the program (or a test) once and kept
// from game to game, so a new game never needs them installed again.
struct GamePorts {
  // Live score reports and the network host's statistics update; none = silent.
  PlayReports* playReports = nullptr;
  // The game window's side of the engine, silent unless the desktop program installs its own.
  GameDisplay* display = &silentDisplay;
  GameDecisions* decisions = &silentDecisions;
  GameWaits* waits = &silentWaits;
  SilentGameDisplay silentDisplay;
  SilentGameDecisions silentDecisions;
  SilentGameWaits silentWaits;
  // The play-by-play sounds; silent unless the desktop program installs its player.
  SoundSink* sounds = &silentSounds;
  SilentSoundSink silentSounds;
  // The plays, computer coaches and statistics the front end installed; none = the game's
  // own engine when its start gave it one (GameRun::OwnRoutines).
  PlayRoutines* playRoutines = nullptr;
};

// The running program: the league, the game in progress and the ports. A routine that needs
// only the league takes `League&`, one of the game `Game&`; a ProgramState is both.
struct ProgramState : League, Game, GamePorts {
  // Drops the game in progress and makes a new, empty one, whose generators are seeded from
  // the league's (StartGameGenerators): the start of a game. The league and the ports stay.
  void NewGame();
  // NewGame for a start that loads both teams next (LoadGameTeams) and reads nothing of the
  // slots before: the roster tables are left to the load (MakeSlotsNewForLoad), which
  // leaves the slots as after NewGame.
  void NewGameForLoad();
  // Drops the game that has ended: a new, empty game, and nothing drawn.
  void DropGame();

  // The routines of the game in progress: the installed ones, or else the game's own.
  PlayRoutines* GameRoutines() const {
    return playRoutines != nullptr ? playRoutines : run.OwnRoutines.get();
  }
  // The game writes the score ticker: its own setting, or the league's rule.
  bool GameWritesTicker() const { return run.Ticker.value_or(rules.TickerRule); }
};

// Keeps a problem of a loader that goes on without the file; the same problem recorded
// again is kept once.
void RecordStartupProblem(League& league, const fs::path& file, std::string_view reason);

// A step of the game in progress failed and the game goes on without it: recorded on the
// game (GameStats::StepFailures) with the quarter, the clock and the phase, and counted.
void RecordStepFailure(Game& game, std::string_view step, std::string_view what);
// Every failed step recorded by this program since it started, whatever game it was in: the
// tests check that it stays 0.
long RecordedStepFailures();

}  // namespace tolvane
