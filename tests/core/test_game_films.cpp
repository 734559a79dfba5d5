// Game films: the film file of a finished game, the library and the film read back.

#include <gtest/gtest.h>

#include <memory>

#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/gamescreen/game_films.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// Saves the kept lines of a finished game as a film file, then lists, deletes, reads and pages
// such files. The fixture gives each test a new state whose league folder is a temporary one, plus
// two team codes and scores, from which the film's name is built. KeepPlays fills the lines that
// SaveGameFilm writes, and Told gives the message it left. What was saved is then checked on disk
// or through ReadFilm.
class GameFilmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = std::make_unique<ProgramState>();
    state->setup.LeagueFolder = dir.path();
    // The trailing blank must not reach the film's name: "ABC 21" is expected with one blank, just
    // like "XYZ 14".
    state->teamSlots.SlotTeams[1].Abbreviation = "ABC ";
    state->teamSlots.SlotTeams[2].Abbreviation = "XYZ";
    state->situation.ScoreBySlot[1] = 21;
    state->situation.ScoreBySlot[2] = 14;
  }
  // Plays whose first line names the play and whose third line has trailing blanks.
  void KeepPlays(int count) {
    auto& film = state->narration.GameFilmLines;
    // Clearing first drops the lines of an earlier call, since resize alone would keep the entries
    // already there.
    film.clear();
    film.resize(count);
    for (int p = 1; p <= count; ++p) {
      film[p][1] = "Play " + std::to_string(p);
      film[p][3] = "Smith runs   ";
    }
  }
  std::string Told() const {
    return state->silentMessages.shown.empty() ? "" : state->silentMessages.shown.back().text;
  }

  test::TempFolder dir;
  std::unique_ptr<ProgramState> state;
};

TEST_F(GameFilmTest, TenPlaysMakeAFilmOfTwoHundredLines) {
  KeepPlays(10);
  const std::string name = SaveGameFilm(*state, *state);
  EXPECT_EQ(name, "ABC 21  XYZ 14 .VID");
  EXPECT_EQ(Told(), "Game film has been saved as ABC 21  XYZ 14 .VID");
  const Bytes bytes = ReadWholeFile(dir.path() / name);
  const std::string text(bytes.begin(), bytes.end());
  // Ten plays of 20 lines each give 200 lines, because empty lines are written too.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 200);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 200);
  EXPECT_TRUE(text.starts_with("Play 1\r\n\r\nSmith runs\r\n\r\n"));
  EXPECT_NE(text.find("\r\nPlay 10\r\n"), std::string::npos);

  // The same codes and score replace the earlier film.
  KeepPlays(11);
  EXPECT_EQ(SaveGameFilm(*state, *state), name);
  EXPECT_EQ(ReadFilm(dir.path(), name).playCount(), 11);
  EXPECT_EQ(ListFilms(dir.path()), std::vector<std::string>{name});
}

// Nine is the largest count that is still refused; ten plays, in the test above, make a film.
TEST_F(GameFilmTest, NineOrFewerPlaysGiveNoFilm) {
  for (int plays : {0, 9}) {
    KeepPlays(plays);
    EXPECT_EQ(SaveGameFilm(*state, *state), "");
    EXPECT_EQ(Told(), "Play-By-Play is not available!");
  }
  EXPECT_TRUE(ListFilms(dir.path()).empty());
}

TEST_F(GameFilmTest, NamesFromLeagueDataStayInTheLeagueFolder) {
  state->teamSlots.SlotTeams[1].Abbreviation = "../";
  state->teamSlots.SlotTeams[2].Abbreviation = "A\r\n";
  KeepPlays(10);
  // Periods, slashes and line ends each become one underscore, so "../" turns into "___" and
  // cannot lead out of the folder.
  EXPECT_EQ(SaveGameFilm(*state, *state), "___ 21  A__ 14 .VID");
  EXPECT_TRUE(fs::exists(dir.path() / "___ 21  A__ 14 .VID"));
}

TEST_F(GameFilmTest, LibraryListsAndDeletesOnlyFilms) {
  WriteWholeFile(dir.path() / "one.vid", std::string_view("x\r\n"));
  WriteWholeFile(dir.path() / "Two.VID", std::string_view("x\r\n"));
  WriteWholeFile(dir.path() / "SKED", std::string_view("x"));
  WriteWholeFile(dir.path() / "VIDEO", std::string_view("x"));
  // The extension counts in either case, and capitals sort before small letters. VIDEO has no
  // extension and is left out.
  EXPECT_EQ(ListFilms(dir.path()), (std::vector<std::string>{"Two.VID", "one.vid"}));
  DeleteFilm(dir.path(), "one.vid");
  EXPECT_EQ(ListFilms(dir.path()), std::vector<std::string>{"Two.VID"});
  EXPECT_THROW(DeleteFilm(dir.path(), "SKED"), FileError);
  EXPECT_THROW(DeleteFilm(dir.path(), "../x.VID"), FileError);
  EXPECT_TRUE(fs::exists(dir.path() / "SKED"));
}

TEST_F(GameFilmTest, ViewerPadsAShortLastPlayAndKeepsToTheFilm) {
  // Two whole plays and a third of three lines, one of them longer than the viewer shows.
  std::string text;
  for (int line = 1; line <= 40; ++line) text += "line " + std::to_string(line) + "\r\n";
  // The last line has no line end, yet it must still be read as a line of the third play.
  text += "last play\r\n" + std::string(60, 'x') + "\r\nend";
  WriteWholeFile(dir.path() / "short.VID", text);
  const Film film = ReadFilm(dir.path(), "short.VID");
  ASSERT_EQ(film.playCount(), 3);
  EXPECT_EQ(film.plays[1][19], "line 40" + std::string(43, ' '));
  EXPECT_EQ(film.plays[2][1], std::string(50, 'x'));
  EXPECT_EQ(film.plays[2][2], "end" + std::string(47, ' '));
  EXPECT_EQ(film.plays[2][19], std::string(50, ' '));

  struct Case {
    int asked;
    int shown;
    std::string label;
  };
  // A play number outside the film is held to its ends: 0 shows play 1, and 4 shows play 3 of 3.
  for (const Case& c : {Case{0, 1, " 1 of  3"}, Case{2, 2, " 2 of  3"}, Case{4, 3, " 3 of  3"}}) {
    const FilmPage page = FilmPageOf(film, c.asked);
    EXPECT_EQ(page.play, c.shown);
    EXPECT_EQ(page.label, c.label);
    // A page has the 20 lines of the play, each behind one blank, and an empty line at the end.
    ASSERT_EQ(page.lines.size(), 21u);
    EXPECT_EQ(page.lines[0], " " + film.plays[static_cast<std::size_t>(c.shown - 1)][0]);
    EXPECT_EQ(page.lines[20], "");
  }
  EXPECT_EQ(FilmPageOf(Film{}, 1).label, " 1 of  0");
}

}  // namespace
}  // namespace tolvane
