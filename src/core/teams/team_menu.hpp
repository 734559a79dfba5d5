#pragma once
// The team menu's logic: the 192 team numbers laid out by division in nine lists on two
// pages, the refusals of the menu's commands, erasing a team from the directory, moving a
// team to another number, and the league and division names. Every write holds the league
// and reaches the disk as one commit: a kill or a full disk leaves the league before or
// after the change, never between.

#include <optional>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

inline constexpr int kTeamMenuLists = 9;
inline constexpr int kTeamMenuPages = 2;  // 0: divisions 1..9, 1: divisions 10..18
inline constexpr int kDivisions = 18;
inline constexpr int kDivisionNameLength = 25;
inline constexpr int kLeagueNameLength = 30;

// The division list `list` (1..9) shows on `page`.
int DivisionOfList(int page, int list);
// The lowest team number of a division (1..18) and how many numbers it holds: 8 for
// divisions 1..6 (1, 17, 33, 9, 25, 41), 12 from division 7 on (49, 61, ...).
int FirstTeamOfDivision(int division);
int SlotsOfDivision(int division);
// The team number of row `row` (from 0) of list `list` on `page`; 0 past the list's rows.
int TeamOfListRow(int page, int list, int row);

// Whether a team number names a team of the directory (1..192, not blank).
bool TeamInDirectory(const League& league, int team);

// The menu's commands, and a double-click on a slot (which opens the roster).
enum class TeamMenuCommand { ViewRoster, OpenRoster, Modify, Create, Erase, Relocate, Import };

struct TeamMenuRefusal {
  std::string text;
  std::string title;
};
// Why `command` cannot act on the chosen team number `team` (0: none chosen; a number
// outside 1..192 counts as none), or nothing when it can.
std::optional<TeamMenuRefusal> RefuseTeamMenuCommand(const League& league, TeamMenuCommand command, int team);

// The two questions "&Erase Team" asks about the team named `name`.
std::string FirstEraseQuestion(const std::string& name);
std::string SecondEraseQuestion(const std::string& name);
inline constexpr const char* kEraseTitle = "Erase Team";

// Empties the directory entry of `team`, and nothing else: its records, roster, players
// and schedule games stay as they are (the schedule drops games of free numbers when it is
// next saved). False when the league is another program's (the user has been told).
// Throws FileError; the directory in memory is then as on disk.
bool EraseTeam(League& league, int team);

// After the team editor closed on a team of the menu, by "Save" or "Cancel": the team of
// slot `slot` saved at its number (with the colours and pictures the editor's buttons set)
// and the directory, as one commit. False when the league is another program's. Throws
// FileError.
bool SaveEditedTeam(League& league, Game& game, int slot, int team);

// The slot picker: its list of the 18 divisions (" 4 Central") and the numbers of one
// division (" 9 Testville", " 10" for a free number).
std::vector<std::string> DivisionPickerEntries(const League& league);
std::vector<std::string> SlotPickerEntries(const League& league, int division);
// The picker's caption when it moves `team`.
std::string RelocationCaption(const League& league, int team);

struct RelocationOutcome {
  bool moved = false;
  std::string failure;  // what the user is told when not; empty when told already
  std::string title;
};
inline constexpr const char* kTeamExistsHereText = "A team already exists here!";
inline constexpr const char* kMoveTeamTitle = "Move Team";

// Moves team `from` to the free number `to`: its records written at the new number with
// every player given that number (the roster's empty places stay empty), the directory
// entry moved, and every schedule game of the old number renumbered, all in one commit.
// Game scores, box files, the bracket, the record book and the draft files keep the old
// number; the old records stay on disk unreferenced. An occupied target is refused with
// nothing written. The team passes through a game of the move's own.
RelocationOutcome RelocateTeam(League& league, int from, int to);

// "Exit": the league name and the 18 division names, trimmed on both sides, into the
// league's state and its files (DIVISION, the rules, and the directory), as one commit.
// False when the league is another program's. Throws FileError.
bool SaveTeamMenuNames(League& league, const std::string& leagueName, const Arr<std::string, 1, kDivisions>& divisions);

}  // namespace tolvane
