#pragma once
// The roster screen's player and roster commands in the engine: who is on the team, the
// entry a player leaves behind when he is released, erased or traded, the free agents a
// release appends to, the week of rest, the salaries recomputed, the season statistics
// reset, and the photo assignments. Changes to the slot stay in memory until the roster
// screen saves the team, except where a command writes the league itself (releases,
// trades, the statistics reset); those take the league's lock and write as one unit.

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

inline constexpr Byte kReleasedPlayerTeam = 255;

// The entries 1..the slot's count that are the team's (team byte = `team`).
int TeamPlayerCount(const SlotState& ts, int slot, int team);

// The player leaves every place of the fourteen line-ups, in the tables and in his record.
void LeaveLineups(SlotState& ts, int slot, int player);

// "&Release Player": team 255, no line-up place, the kick-return, punt-return, punter,
// field-goal and kickoff marks cleared (long-snapper, holder and gunner marks kept), and
// his seven records appended to AGENTS at once. False when the league is another program's
// (the user has been told); nothing is changed then. Throws FileError, changing nothing.
bool ReleasePlayer(League& league, Game& game, int slot, int player);

// "&Erase Player": team 0, blank names and positions, both statistics lines zero; the
// rest of the entry stays.
void ErasePlayer(SlotState& ts, int slot, int player);

// "&Release All Players": every player of the team released as one, AGENTS and the roster
// written in one unit, the team loaded again and its count made 0. Entries that are not
// the team's (erased, released before) are not appended again. False as ReleasePlayer.
bool ReleaseAllPlayers(League& league, Game& game, int slot);

// "&Week Off": every injury one game shorter.
void RestOneWeek(SlotState& ts, int slot);

// "Reset &Salaries": every entry's salary recomputed from his ratings and real-life line.
void ResetSalaries(Game& game, int slot);

// "R&eset Stats": the team saved, then in its roster every entry's season line and splits,
// in TEAMMISC its counters of the season and the game (not the spare counter, not the
// network record) and its home, division and conference records, and in TEAMS its record
// and season statistics from the wins to the opponents' punt yards, zeroed; all one unit;
// the team loaded again. False as ReleasePlayer.
bool ResetTeamStatistics(League& league, Game& game, int slot);

// ---- trades ------------------------------------------------------------------------------
struct TradeResult {
  bool traded = false;
  std::string message;  // why not; empty when the league's lock refused (the user was told)
  std::string title;
};
// Whether player `player` of `slot` may be traded to `target`: the refusals that come
// before the question ("There is not a team here!", "This player is already on this team!").
TradeResult TradeRefusal(const League& league, const Game& game, int slot, int target);
// The trade after the user said yes: the target's first free place is found first (none:
// "This team is full!", and the player keeps every role); then the player leaves his
// places and jobs, his depth ranks are cleared, his seven records go into the target's
// roster file at that place (the file's other entries untouched) and his team byte here
// becomes 255. Throws FileError, changing nothing.
TradeResult TradePlayer(League& league, Game& game, int slot, int player, int target);

// ---- photos ------------------------------------------------------------------------------
// The team's players by full name, ascending.
std::vector<int> PhotoListPlayers(const SlotState& ts, int slot, int team);
// "Last_First.JPG" from "Last,First": trimmed, commas as "_", and a character no file name
// may hold (a path separator, a colon, a control character) as "_" too.
std::string DefaultPhotoName(const std::string& fullName);
// Every entry of the slot (75) named after its player.
void AssignDefaultPhotoNames(SlotState& ts, int slot);
// Every entry's assignment emptied.
void DeleteAllPhotoAssignments(SlotState& ts, int slot);
// The picture a stored photo name stands for in the photo folder; empty when the name is
// no bare file name or the file is not there.
std::filesystem::path PhotoFile(const std::filesystem::path& photoFolder, const std::string& name);
// The pictures of the photo folder (names holding ".JPG", ".WMF" or ".BMP" in any case), by name.
std::vector<std::string> AvailablePhotos(const std::filesystem::path& photoFolder);

}  // namespace tolvane
