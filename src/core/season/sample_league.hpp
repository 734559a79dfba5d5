#pragma once
// The sample league: a complete league folder of fictional professional teams, each with
// a full roster whose real-life lines make up one modern season, made in one step from a
// seed. A new program folder gets it so the program opens on a league; the tests and
// benchmarks make small ones of their own.

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/state.hpp"
#include "core/season/schedule_generator.hpp"

namespace tolvane {

inline constexpr int kSampleSeasonYear = 2004;
inline constexpr int kMinSampleTeams = 2;
inline constexpr int kMaxSampleTeams = 192;
// Teams past this many share the shipped stadiums and come from made-up cities.
inline constexpr int kSampleTeamsWithOwnStadium = 48;
inline constexpr int kDefaultSampleTeams = 32;
inline constexpr std::uint64_t kDefaultSampleSeed = 1;
inline constexpr const char* kSampleLeagueName = "Sample League";
inline constexpr int kMinSampleRoster = 45;
inline constexpr int kMaxSampleRoster = 53;
// The names of divisions 1..18: the league's teams come from anywhere, so the names are
// not points of the compass, and no two divisions share one. A league names the first six
// and every further division that holds teams.
inline constexpr const char* kSampleDivisionNames[] = {
    "Harbor", "Prairie", "Summit", "Granite", "Timber", "Frontier", "Lakeshore", "Canyon", "Meadow",
    "Highland", "Coastal", "Valley", "Ridge", "Delta", "Forest", "Glacier", "Plains", "Badlands"};

struct SampleLeagueOptions {
  int Teams = kDefaultSampleTeams;
  std::uint64_t Seed = kDefaultSampleSeed;
  std::string Name = kSampleLeagueName;  // the league folder, inside the program folder
};

// The name becomes a folder of the program folder and a quoted item of the preference
// file: one plain folder name (no separator, quote, colon or control character, not "." or
// "..", no blanks at its ends, at most 100 bytes), nothing that reaches outside or breaks
// the file's line.
bool IsPlainLeagueName(const std::string& name);

struct SampleLeagueSummary {
  fs::path Folder;
  std::vector<int> TeamNumbers;
  int Players = 0;
  ScheduleInputs Schedule;
  ScheduleOutcome ScheduleResult;
};

// The team numbers of a league of `teams` teams: as few divisions as hold them (the first
// six hold eight teams each, divisions 7 to 18 twelve each), the teams shared as evenly as
// those sizes allow and numbered from each division's first number.
std::vector<int> SampleTeamNumbers(int teams);

// The schedules tried for a league of these team numbers, in order; the first one the
// schedule generator completes is kept. A single division plays itself home and away;
// larger leagues try the professional 16 games in 17 weeks first.
std::vector<ScheduleInputs> SampleScheduleChoices(const std::vector<int>& teamNumbers);

// Makes the folder `options.Name` inside the program folder and a complete league in it:
// team directory, divisions with distinct names, teams with rosters, coach programs, line-ups and depth
// charts, schedule and rules. The new folder becomes state.setup.LeagueFolder (the
// preferences are not saved here). The stadium table must be loaded (start-up): the
// teams' cities and home stadiums come from it. The league is drawn from state.leagueRng,
// seeded with `options.Seed`, so the same options give the same files. The teams are
// built in a game of the generator's own; the slots of `running` are not touched.
// Throws std::invalid_argument when the options cannot make a league (team count, a name
// that is not a plain folder name, a folder that already holds files, too few stadiums,
// `running` in progress) before anything is written, and FileError when a file cannot be
// written.
SampleLeagueSummary MakeSampleLeague(League& state, const Game& running, const SampleLeagueOptions& options);

}  // namespace tolvane
