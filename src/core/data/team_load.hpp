#pragma once
// Loading one team of the current league folder into a team slot.

#include <optional>

#include "core/data/file_mark.hpp"
#include "core/data/files.hpp"
#include "core/data/folder_check.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// Reads team number `team` (1..192) of the league folder into slot `slot` (1..2):
// its team, team-extras and coach-program records and its roster, repaired, with the
// season length, usage levels, line-up maps and special-team roles the game needs.
// Teams of the older three-record roster layout are converted on the way (the next
// SaveTeam writes them in the current layout). Callers that play a game build the
// line-up tables afterwards (BuildLineups, then the line-up filler).
// Throws FileError when the league folder or a team file cannot be read.
void LoadTeam(League& league, Game& game, int slot, int team);

// The league files every team's team, team-extras and coach-program records are read
// from, each found at the first load that reads it and kept for the loads after it: the
// two teams of a game look the files up once. Kept only while nothing can add, remove or
// rename a file of the league folder. The folder itself is made sure of once too.
// Each file is kept open from its first read to the last load, and COACHES is marked once,
// before its first read: a mark taken before a read holds for it as well as one taken just
// before.
struct TeamRecordFiles {
  FolderCheck leagueFolder;
  std::optional<RecordFile> misc;     // TEAMMISC
  std::optional<RecordFile> coaches;  // COACHES
  std::optional<RecordFile> teams;    // TEAMS
  std::optional<KeptOpenRecordFile> miscOpen;
  std::optional<KeptOpenRecordFile> coachesOpen;
  std::optional<KeptOpenRecordFile> teamsOpen;
  std::optional<FileMark> coachesMark;
};
void LoadTeam(League& league, Game& game, int slot, int team, TeamRecordFiles& files);

// Zeroes the current-game counters of the slot's team-extras record (all but the spare
// counter).
void ClearGameTeamTotals(SlotState& ts, int slot);
// Zeroes the counters of a team-extras record in one scope (2 season, 3 game): every
// counter the game keeps but the spare counter.
void ZeroTeamCounters(TeamMiscRecord& m, StatKind scope);

// Splits each player's full name ("Last,First") at its first comma into
// PlayerLastNames and PlayerFirstNames; commas are dropped, blanks kept.
void SplitPlayerNames(SlotState& ts, int slot);

// The slot's season length, games played and league-season ratio from its team record
// and the league's season length (which is raised to at least 10).
void ComputeSlotSeasonLength(SlotState& ts, RulesState& rules, int slot);

}  // namespace tolvane
