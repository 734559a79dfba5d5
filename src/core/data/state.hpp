#pragma once
// The program-wide state: everything the running program keeps between events, grouped
// by concern and passed by reference. Names follow the ones used throughout the game.

#include <filesystem>
#include <memory>
#include <string>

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
#include "core/data/rules_state.hpp"
#include "core/data/slots.hpp"
#include "core/data/sound_sink.hpp"
#include "core/data/stat_lists_state.hpp"
#include "core/data/team_records.hpp"
#include "core/data/flow_state.hpp"
#include "core/data/game_windows.hpp"
#include "core/data/play_routines.hpp"
#include "core/data/weather_state.hpp"
#include "core/data/window_context.hpp"

namespace tolvane {

class LeagueHold;

namespace fs = std::filesystem;

class PlayReports;

// Preferences and start-up settings (SETWINFB.DAT, SETUP2001).
struct SetupState {
  fs::path ProgramFolder;  // the folder the program runs in; never changes
  fs::path LeagueFolder;   // the current league
  long BallSpeed = 0;
  long PbpSpeed = 0;
  std::string ComputerGameSpeed;  // "REGULAR" or "INSTANT"
  std::string BoxScoreStyle;      // "TRADITIONAL" or "EXPANDED"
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

// League-wide tables.
struct LeagueTables {
  Arr<std::string, 1, kMaxTeams> TeamCities;  // "" = free team number
  Arr<std::string, 1, 18> DivisionNames;
  List1<ParkRecord> Stadiums;  // record k of FBPARKS; 1 is the neutral park
  int StadiumCount = 0;
  List1<ScheduleGameRecord> Schedule;
  int ScheduleCount = 0;
  int ScheduleWeek = 1;       // the week the schedule windows show, 1..50
  Arr<LeagueRecordEntry, 1, kLeagueRecordEntries> LeagueRecords;
  PlayoffsRecord PlayoffBracket;

  int ScheduleIndex = 0;  // the schedule entry shown or selected
};

struct ProgramState {
  SetupState setup;
  LeagueTables league;
  RulesState rules;
  FreeAgentPool agents;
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
  WindowContext context;
  NarrationState narration;
  PhraseTable phrases;  // stays loaded between games
  PlayOdds odds;
  Random rng;

  // The user's side of the engine; silent unless a front end installs its own.
  Messages* messages = &silentMessages;
  SilentMessages silentMessages;
  // The leagues this program may write to; none (tests, tools) = no lock is taken.
  LeagueHold* leagueHold = nullptr;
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
  // The plays, computer coaches and statistics the game flow runs; none until installed.
  PlayRoutines* playRoutines = nullptr;
  AddressBookState addressBook;  // the league address book (FBADDRESSBOOK)

  long RandomNumber(long n) { return rng.RandomNumber(n); }

  // A file of the league folder or of the program folder, found without regard to case.
  fs::path LeagueFile(std::string_view name) const;
  fs::path ProgramFile(std::string_view name) const;
};

// A step of the game in progress failed and the game goes on without it: recorded on the
// game (GameStats::StepFailures) with the quarter, the clock and the phase, and counted.
void RecordStepFailure(ProgramState& state, std::string_view step, std::string_view what);
// Every failed step recorded by this program since it started, whatever game it was in: the
// tests check that it stays 0.
long RecordedStepFailures();

}  // namespace tolvane
