#pragma once
// Game films: the play-by-play of a finished game kept in the league folder as a text
// file of twenty lines per play ("<visitor code> <score>  <home code> <score> .VID"), the
// film library that lists and deletes them, and a film read back for paging play by play.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/narration_state.hpp"

namespace tolvane {

namespace fs = std::filesystem;
struct League;
struct Game;

// A film needs this many plays kept; with fewer there is nothing worth paging through.
inline constexpr int kFewestFilmPlays = 10;
// The width of a film line in the viewer; longer lines are cut there (the file keeps them).
inline constexpr std::size_t kFilmViewerWidth = 50;

// The film's file name from the two slots' abbreviations and the final score, made safe.
std::string FilmFileName(const Game& state);

// The plays the film buffer kept (plays shown on the screen).
int FilmPlayCount(const Game& state);

// The file's text: for each kept play its 20 film lines, trailing blanks removed, each
// ended by CR LF.
std::string FilmText(const Game& state);

// "&Save Game Film" of the game-over window: with fewer than kFewestFilmPlays kept plays
// tells "Play-By-Play is not available!" and writes nothing; otherwise writes (replaces)
// the film in the league folder and tells its name. Returns the name written, "" when
// none. Throws FileError when the film cannot be written.
std::string SaveGameFilm(const Game& state, League& league);

// The films of the league folder (names holding ".VID", any case), sorted by name.
std::vector<std::string> ListFilms(const fs::path& leagueFolder);

// Deletes one film of the league folder; the name must be a film's plain name. Throws
// FileError otherwise.
void DeleteFilm(const fs::path& leagueFolder, const std::string& name);

// A film read back for the viewer: 20 lines per play, each cut or padded to the viewer's
// width. A file whose last play is short gets that play padded with blank lines.
struct Film {
  std::string fileName;
  std::vector<std::array<std::string, kFilmLinesPerPlay>> plays;
  int playCount() const { return static_cast<int>(plays.size()); }
};
Film ReadFilm(const fs::path& leagueFolder, const std::string& name);

// The viewer's page of one play: `play` kept within 1..playCount (1 for an empty film);
// each film line with one blank before it, then one empty line; and its label
// " <n> of  <count>".
struct FilmPage {
  int play = 1;
  std::vector<std::string> lines;
  std::string label;
};
FilmPage FilmPageOf(const Film& film, int play);

}  // namespace tolvane
