#pragma once
// The box file: one game's box score as printed text together with the complete state of
// the game, in fixed regions of a random-access file. League game n is BOX<n>.BOX; the
// halted-game autosaves and the exported games use the same layout. Files of earlier
// seasons have an older 60,000-byte layout, which is read only.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/box_records.hpp"
#include "core/data/record.hpp"

namespace tolvane {

struct Game;
struct League;
struct StatLineRecord;


enum class BoxLayout { Current, Older };

// The layout a file of this length was written in: the game import's rule (below 70,000
// bytes the older one).
BoxLayout BoxLayoutOfLength(std::size_t bytes);

// "BOX<n>.BOX".
std::string BoxFileName(int gameNumber);

// Whether the box file keeps a player's split line for his game line: he ran, threw, was
// thrown at or was sacked (a sack counts in the passer's splits but is no pass attempt).
bool KeepsSplitLine(const StatLineRecord& game);

// The 74,000 bytes of the game, region by region. Packs the players' game
// splits into set 3 of the split table, prints the box score and the fine print (which
// update the net offense, the injury text and the play-log rows as printing does), and
// copies the out-of-game flags and injury games into the team-extras records. The league
// gives the schedule entry of the header and the box-score style.
// `dateText` replaces today's date in the box score's banner when given.
Bytes BuildBoxFile(const League& league, Game& game, std::string_view dateText = {});

// Writes records 1..4 (game header, the two team headers, the game situation) into the
// file's bytes; counts that cannot be negative are first set to 0 in the game state, and
// the penalty yards and play-log rows held to what one byte keeps.
void WriteBoxHeader(Game& state, std::span<Byte> file);

// The box file of the game and the printed text SaveBoxScore leaves beside it, made in
// memory; the game's tables change as SaveBoxScore changes them.
PreparedEndFiles MakeBoxScore(const League& league, Game& game, std::string_view dateText);

// Writes the game as game.box.GameFileName in the league folder, replacing any file of
// that name, and leaves the printed text in TEMPQVF.TXT beside it. A box file prepared
// for the game (game.box.Prepared) with the same date is written as it is, and leaves the
// game's tables as they are. Throws FileError.
void SaveBoxScore(const League& league, Game& game);
void SaveBoxScore(const League& league, Game& game, const std::filesystem::path& file,
                  std::string_view dateText = {});

struct BoxLoadResult {
  bool ok = false;
  std::string message;  // when refused: what the user is told
  std::string detail;   // when refused: what is wrong with the file
};

// Read a box file back into the game state: the situation, every game counter of both
// sides, the scoring summary, the play log, the players' game lines and splits, the
// out-of-game flags and injury games, and the two teams' extras records. A file that is
// missing, too short for its layout or holds an impossible count or index is refused
// with a message, and the game state is left as it was. A resumed game's header also brings
// back the game's schedule-entry number (ReadBoxHeader).
BoxLoadResult LoadBoxScore(Game& game, const std::filesystem::path& file);
BoxLoadResult LoadOldBoxScore(Game& game, const std::filesystem::path& file);
BoxLoadResult LoadBoxBytes(Game& game, std::span<const Byte> bytes, BoxLayout layout,
                           std::string_view fileName);

// Restores the game state from the header records in state.box (BoxGameHeader,
// BoxTeamHeaders, BoxGameState); the game header itself only while a halted game is
// being resumed.
void ReadBoxHeader(Game& state);

// Restores from the game header how the game stood at its last play: the call phase, the
// last calls, the sides on offence and defence, the toss winner and the schedule position.
// A side outside the two slots is taken as none.
void ReadBoxHeaderEnding(Game& state);

// The box-score text stored in a file, up to its "ENDBOX" line, as the windows that show
// a stored game read it.
std::vector<std::string> StoredBoxScoreText(std::span<const Byte> bytes, BoxLayout layout);

}  // namespace tolvane
