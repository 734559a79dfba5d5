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
// Whether the schedule in memory is laid out as SaveSchedule writes it and changes nothing
// of it: every game kept, week by week, in the current format, between teams of the league.
// Then entry g is record g of SKED.
bool ScheduleInFileOrder(const League& state);
// Saves schedule entry `entry` after a change to it alone (`before` is the entry as it was):
// inside an open transaction, when the schedule is in file order and SKED holds `before`
// at its place, only that record is written, in place; otherwise the whole schedule is
// saved as SaveSchedule does. True when one record was written.
bool SaveScheduleGame(League& state, int entry, const ScheduleGameRecord& before);
// The same after a game's result was entered in the entry (played, its score, leaders and
// box number), for a caller that asked ScheduleInFileOrder before: a schedule in file order
// stays so, and is not looked over again; one that was not is looked over as it is now.
bool SaveScheduleGame(League& state, int entry, const ScheduleGameRecord& before, bool inFileOrderBefore);
// Why schedule entry `entry` cannot be played ("SKED game 5: team 3 cannot play
// itself"), or "" when it can: two different teams of the league in a week of 1..30.
std::string ScheduleGameFault(const League& state, int entry);

void LoadRecords(League& state);
void SaveRecords(const League& state);

void LoadPlayoffs(League& state);
void SavePlayoffs(const League& state);

}  // namespace tolvane
