#pragma once
// The players' statistics of a box score or club report, printed into report lines:
// the compact form of both teams of the game, and the expanded form of one team.

namespace tolvane {

struct Game;
class PrintedText;

// Both slots' game statistics, one paragraph per category and team (sets ReportStatKind to the game).
void PrintCompactPlayerStats(Game& state, PrintedText& out);

// Where a team's player statistics are printed: a box score sets them off from the part
// before with an empty line; a team report begins with them.
enum class PlayerStatsPlace { BoxScore, TeamReport };

// The statistics of slot `slot` for state.teamSlots.ReportStatKind, section by section in
// fixed columns, over the players of team number `teamNumber`; during a game the team number
// comes from the slot instead.
void PrintTeamPlayerStats(Game& state, PrintedText& out, int slot, int teamNumber, PlayerStatsPlace place);

}  // namespace tolvane
