#pragma once
// The repairs the team loader applies to every team it loads: league files are edited by
// hand, exchanged between users and written by older versions, so values out of range
// are set right in the loaded copy (they reach the files with the next save). Each
// routine works on the slot it is given and, for a player, on the index it is given; they
// are called by LoadTeam in the order listed here. The routines after the fixed corrections
// of the player record tell a quarterback by the player's position codes, which the load
// reads once those have renamed what they rename.

#include <span>
#include <string>
#include <string_view>

#include "core/data/state.hpp"

namespace tolvane {

// True when the trimmed name ends, upper-cased, in ".JPG", ".BMP", ".WMF", ".GIF" or "JPEG".
bool IsPictureName(std::string_view name);
// A picture name that is also one bare file name (trailing blanks aside): a stored name with
// a folder part or ".." is no picture of this league.
bool IsPlainPictureName(std::string_view name);

// A new team's records as the loader leaves them, so that nothing of them is converted or
// repaired when the team is first loaded: a team without a season, statistics or standings,
// the default logo and end zones, no field pictures of its own, no colours (black),
// penalty rating 3, schedule strength 5, a "Pro" team in the current layouts.
TeamRecord SettledTeamRecord();
TeamMiscRecord SettledTeamMiscRecord();

// Team-extras record, right after it is read: field pictures, colours, conference
// splits, picture names.
void RepairTeamMiscRecord(SlotState& ts, int slot);

// Team record of team number `team`, right after it is read (with the standings splits
// that depend on it); also sets the slot's SeasonGames from the era.
void ValidateTeamRecord(SlotState& ts, const LeagueTables& league, int slot, int team);

// Player record, right after it is read: special-teams codes, injury, role flags, the
// older position codes.
void ApplyEarlyPlayerRepairs(SlotState& ts, int slot, int playerIndex);

// Player record once his statistics are read: durability of one season, the season
// year of his real-life line, defensive ratings of the early era.
void ApplyPlayerSeasonRepairs(SlotState& ts, int slot, int playerIndex);

// Depth ranks and both statistics lines (real-life and league season).
void ValidatePlayerStats(SlotState& ts, int slot, int playerIndex);

// Fixed per-player corrections of known data errors in shipped seasons. A row names a
// player by his trimmed full name or short name and a season; the fields it sets are the
// ones given. The player-record fields are set as soon as the record is read, the
// real-life line's field once the line is read.
struct PlayerCorrection {
  const char* fullName = nullptr;   // matched against the trimmed full name, or
  const char* shortName = nullptr;  // against the trimmed short name
  int season = 0;                   // TeamRecord.BaseYear
  const char* correctedFullName = nullptr;
  int age = -1;
  int audible = -1;
  int runBlock = -1;
  int runDefense = -1;
  int passRush = -1;
  const char* defensePosition = nullptr;
  const char* specialPosition = nullptr;
  int kickoffDistance = -1;
  int durability = -1;
  int fieldGoalLong = -1;  // of the real-life line
};
enum class CorrectionStage { PlayerRecord, RealLifeLine };
std::span<const PlayerCorrection> FixedPlayerCorrections();
void ApplyFixedPlayerCorrections(SlotState& ts, int slot, int playerIndex, CorrectionStage stage,
                                 std::span<const PlayerCorrection> table = FixedPlayerCorrections());

// Full names (trimmed) of known inside and outside runners, whatever the season.
std::span<const char* const> InsideRunnerNames();
std::span<const char* const> OutsideRunnerNames();

// Salary, running style and ratings, the runner lists, durability from games missed.
void ApplyLaterPlayerRepairs(SlotState& ts, int slot, int playerIndex,
                             std::span<const char* const> insideRunners = InsideRunnerNames(),
                             std::span<const char* const> outsideRunners = OutsideRunnerNames());

// Photo names of players 1..75 that are no picture become "<last>_<first>.JPEG".
void ApplyDefaultPhotoNames(SlotState& ts, int slot);

// Age, audible and pressure ratings.
void ApplyPostLoadPlayerRepairs(SlotState& ts, int slot, int playerIndex);

// Forced fumbles and the estimated longest run and reception of the real-life line.
void ApplyLongestGainRepairs(SlotState& ts, int slot, int playerIndex);

// Schedule strength and penalty rating.
void RepairTeamRatings(SlotState& ts, int slot);

// One-time conversion of a team-extras record of the older layout: colours from the old
// colour indexes, the helmet logo, and the counters it kept differently.
void ConvertOlderTeamMisc(SlotState& ts, int slot);

}  // namespace tolvane
