#pragma once
// Saving the team of a slot back to its files, and the default salary of a player.

#include <array>
#include <optional>

#include "core/data/files.hpp"
#include "core/data/folder_check.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// Writes slot `slot` as team number `team` (0: nothing is saved): COACHES always;
// TEAMMISC and TEAMS unless a playoff game runs whose bracket keeps no season
// statistics; the roster FB3.<n> whole, in the seven-record layout,
// replaced only once it is completely written. During a league game each save heals one
// game of every injury; outside a game the line-up places and kicking roles of the slot
// go back into the player records. Throws FileError.
void SaveTeam(const League& league, Game& game, int slot, int team);

// The league's files the team saves of one piece of work share (the two teams at the end of
// a game): the folder, looked at through one check, and the three tables every team writes a
// record of, each found in the folder once rather than for every team. Within the piece
// nothing is expected to put another spelling of a table's name in the folder.
class TeamSaveFiles {
 public:
  enum class Table { Coaches, TeamMiscs, Teams };
  explicit TeamSaveFiles(FolderCheck& leagueFolder) : leagueFolder_(leagueFolder) {}
  FolderCheck& LeagueFolder() { return leagueFolder_; }
  // The table's file (COACHES, TEAMMISC, TEAMS) as League::LeagueFile finds it, with the
  // table's record length.
  RecordFile& Of(const League& league, Table table);
  // The identity on the disk the look for the table's file found, once Of found it there:
  // the saves of the piece take it for the file's as they write.
  const DiskIdentity* SeenOnDisk(Table table) const {
    const std::optional<DiskIdentity>& seen = seen_[static_cast<std::size_t>(table)];
    return seen ? &*seen : nullptr;
  }

 private:
  FolderCheck& leagueFolder_;
  std::array<std::optional<RecordFile>, 3> found_;
  std::array<std::optional<DiskIdentity>, 3> seen_;
};
// The same, with the folder and the tables shared through `files`.
void SaveTeam(const League& league, Game& game, int slot, int team, TeamSaveFiles& files);

// What SaveTeam changes in the slot before it writes it, but the password it stores as its
// hash: the records' format versions, the colour indexes, the players who left the team,
// and during a league game the injuries healed (otherwise the line-up places and kicking
// roles taken back into the player records). Nothing for a team number SaveTeam refuses.
void ReadyTeamForSave(Game& game, int slot, int team);
// The roster file of the slot as SaveTeam writes it, once the slot is ready for the save.
Bytes RosterBytes(const Game& game, int slot);

// The default salary (thousands) of player `playerIndex` of slot `teamSlot` from his
// real-life line, his ratings and his team's era; set in memory only. Nothing happens
// when either number is 0.
void CalculateSalary(Game& state, int teamSlot, int playerIndex);

// The default salary (thousands) of a player from his record and real-life line, at the
// salary level of the season `eraYear`.
Long DefaultSalary(const PlayerRecord& player, const StatLineRecord& realLine, int eraYear);

}  // namespace tolvane
