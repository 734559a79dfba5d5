#pragma once
// The schedule (SKED), the record book (RECORDS) and the playoff bracket (PLAYOFFS) of
// the league folder. File errors are thrown as FileError.

#include "core/data/state.hpp"

namespace tolvane {

// Fills Schedule and ScheduleCount, converting an older SKED first; games of free team
// numbers become "E".
void LoadSchedule(League& state);
// Rewrites SKED sorted by week (1..30), keeping the order within a week, with only the
// games marked "P", "U" or "N". Returns the number of games written.
int SaveSchedule(League& state);
// Whether SaveSchedule would keep this game.
bool ScheduleGameIsSaved(const ScheduleGameRecord& game);
// Why schedule entry `entry` cannot be played ("SKED game 5: team 3 cannot play
// itself"), or "" when it can: two different teams of the league in a week of 1..30.
std::string ScheduleGameFault(const League& state, int entry);

void LoadRecords(League& state);
void SaveRecords(const League& state);

void LoadPlayoffs(League& state);
void SavePlayoffs(const League& state);

}  // namespace tolvane
