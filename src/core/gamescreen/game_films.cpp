/*
 * Saves the plays kept during a game as a text file and reads such files back one page per play.
 * The file has no marks between plays: FilmText writes a fixed number of lines for each, and
 * ReadFilm finds the plays again by counting. Changing kFilmLinesPerPlay would therefore shift the
 * plays of films already saved.
 */
#include "core/gamescreen/game_films.hpp"

#include <algorithm>

#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/data/text_lines.hpp"

namespace tolvane {

namespace {

// The library lists names holding ".VID" anywhere, as its file pattern "*.VID*" does.
bool IsFilmName(const std::string& name) { return UpperCase(name).find(".VID") != std::string::npos; }

std::string ViewerLine(std::string line) {
  // resize does both jobs: it cuts a longer line and fills a shorter one with blanks.
  line.resize(kFilmViewerWidth, ' ');
  return line;
}

}  // namespace

std::string FilmFileName(const Game& state) {
  const SlotState& t = state.teamSlots;
  const PerSlot<int>& score = state.situation.ScoreBySlot;
  return SafeFileName(TrimRight(t.SlotTeams[1].Abbreviation) + " " + TrimmedNumber(score[1]) + "  " +
                      TrimRight(t.SlotTeams[2].Abbreviation) + " " + TrimmedNumber(score[2]) + " .VID");
}

int FilmPlayCount(const Game& state) { return state.narration.GameFilmLines.size(); }

std::string FilmText(const Game& state) {
  std::string text;
  for (const auto& play : state.narration.GameFilmLines) {
    // The kept lines count from 1. Empty ones are written too, because a skipped line would move
    // each later play.
    for (int line = 1; line <= kFilmLinesPerPlay; ++line) text += TrimRight(play[line]) + "\r\n";
  }
  return text;
}

std::string SaveGameFilm(const Game& state, League& league) {
  if (FilmPlayCount(state) < kFewestFilmPlays) {
    league.messages->MessageBox("Play-By-Play is not available!", "Play-By-Play is not available!",
                                MessageIcon::None);
    return {};
  }
  const std::string name = FilmFileName(state);
  WriteWholeFile(FileInsideFolder(league.setup.LeagueFolder, name), FilmText(state));
  const std::string told = "Game film has been saved as " + name;
  league.messages->MessageBox(told, told, MessageIcon::None);
  return name;
}

std::vector<std::string> ListFilms(const fs::path& leagueFolder) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error code keeps a folder that cannot be read from throwing; the list then holds what was
  // found so far, perhaps nothing.
  for (fs::directory_iterator it(leagueFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsFilmName(name) && it->is_regular_file(ec)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void DeleteFilm(const fs::path& leagueFolder, const std::string& name) {
  if (!IsFilmName(name)) throw FileError("Refused to delete \"" + name + "\": it is not a game film");
  RemoveFile(FileInsideFolder(leagueFolder, name));
}

Film ReadFilm(const fs::path& leagueFolder, const std::string& name) {
  Film film;
  film.fileName = name;
  // Starting at a full count makes the first line open the first play; an empty file yields no
  // plays.
  int line = kFilmLinesPerPlay;
  for (const std::string& one : ReadTextLines(FileInsideFolder(leagueFolder, name))) {
    if (line == kFilmLinesPerPlay) {
      film.plays.emplace_back();
      film.plays.back().fill(std::string(kFilmViewerWidth, ' '));
      line = 0;
    }
    film.plays.back()[static_cast<std::size_t>(line++)] = ViewerLine(one);
  }
  return film;
}

FilmPage FilmPageOf(const Film& film, int play) {
  FilmPage page;
  // The inner max keeps the upper bound at 1 or more, as clamp requires. With 12 plays, 0 becomes
  // 1 and 15 becomes 12.
  page.play = std::clamp(play, 1, std::max(1, film.playCount()));
  if (film.playCount() > 0) {
    for (const std::string& line : film.plays[static_cast<std::size_t>(page.play - 1)]) page.lines.push_back(" " + line);
    page.lines.emplace_back();
  }
  page.label = NumberText(page.play) + " of " + NumberText(film.playCount());
  return page;
}

}  // namespace tolvane
