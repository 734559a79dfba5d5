// The game-over window's engine side: its opening state, the playoff news of Exit, the
// return to no game in progress, and the big-game chart handed to the report viewer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/gamescreen/game_over.hpp"
#include "core/reports/report_handoff.hpp"
#include "core/results/big_games.hpp"
#include "support/league_game_fixture.hpp"

namespace tolvane {
namespace {

class GameOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.teamSlots.SlotTeams[1].CoachName = "Pat Visitor   ";
    s.teamSlots.SlotTeams[2].CoachName = "Lee Home";
  }
  test::LeagueGameFixture game;  // Riverton 27 at Lakeport 17
  ProgramState& s = game.s;
};

TEST_F(GameOverTest, PlayoffNewsNamesTheWinner) {
  struct Case {
    bool playoff;
    int game;
    int visitor, home;
    std::string news;
  };
  const Case cases[] = {
      {false, 15, 27, 17, ""},
      {true, 3, 10, 17, "Lakeport advances to the next round of the playoffs!"},
      {true, 13, 17, 17, "Riverton advances to the Tolvane Football Championship!"},  // a tie: the visitor
      {true, 14, 0, 3, "Lakeport advances to the Tolvane Football Championship!"},
      {true, 15, 27, 17, "Congratulations to Pat Visitor on your Tolvane Football Championship!"},
      {true, 15, 20, 21, "Congratulations to Lee Home on your Tolvane Football Championship!"},
  };
  for (const Case& c : cases) {
    s.switches.PlayoffGame = c.playoff;
    s.switches.PlayoffGameNumber = c.game;
    s.situation.ScoreBySlot[1] = c.visitor;
    s.situation.ScoreBySlot[2] = c.home;
    EXPECT_EQ(PlayoffProgressMessage(s), c.news) << c.game << " " << c.visitor << "-" << c.home;
  }
}

TEST_F(GameOverTest, ExitLeavesNoGameInProgress) {
  s.switches.PlayoffGame = true;
  s.switches.PlayoffGameNumber = 15;
  s.switches.HostSlot = 2;
  s.switches.NoDisplayMode = true;
  s.situation.CoachTypes[1] = CoachKind::Computer;
  ExitGameOver(s);
  ASSERT_EQ(s.silentMessages.shown.size(), 1u);
  EXPECT_EQ(s.silentMessages.shown[0].text, "Congratulations to Pat Visitor on your Tolvane Football Championship!");
  EXPECT_EQ(s.silentMessages.shown[0].title, s.silentMessages.shown[0].text);
  EXPECT_FALSE(s.switches.GameInProgress);
  EXPECT_TRUE(s.switches.RefreshNews);
  EXPECT_FALSE(s.switches.ScheduleGame);
  EXPECT_FALSE(s.switches.NoDisplayMode);
  EXPECT_EQ(s.switches.HostSlot, 0);
  EXPECT_EQ(s.situation.CoachTypes[1], CoachKind::Human);
  EXPECT_EQ(s.teamSlots.SlotTeams[1], TeamRecord{});
  EXPECT_EQ(s.teamSlots.PlayerStats(StatKind::Game, 1, 1), StatLineRecord{});
  EXPECT_EQ(s.teamSlots.Players(2, 3), PlayerRecord{});
}

// A finished exhibition leaves nothing to resume; a league game and an unfinished
// exhibition keep their autosaves, and a halted game of other teams is left alone. The
// network client's copy of a host's exhibition saved nothing: the saves of the same two
// teams are its own games' and stay.
TEST_F(GameOverTest, AFinishedExhibitionTakesItsAutosavesAlong) {
  struct Case {
    GameKind kind;
    bool over;
    bool removed;
    bool hostsGameCopy = false;
  };
  const Case cases[] = {{GameKind::Exhibition, true, true},
                        {GameKind::League, true, false},
                        {GameKind::Exhibition, false, false},
                        {GameKind::Exhibition, true, false, true}};
  for (const Case& c : cases) {
    test::LeagueGameFixture fixture;
    ProgramState& g = fixture.s;
    const std::vector<std::string> own{"RIV @ LAK.HAL", "Previous Play.HAL", "Quarter 1.HAL", "Quarter 4.HAL"};
    for (const std::string& name : own) WriteWholeFile(fixture.league() / name, std::string_view("saved"));
    WriteWholeFile(fixture.league() / "OTH @ ERS.HAL", std::string_view("saved"));
    g.switches.GameType = c.kind;
    g.switches.GameOver = c.over;
    g.run.HostsGameCopy = c.hostsGameCopy;
    g.situation.Quarter = 4;
    ExitGameOver(g);
    for (const std::string& name : own)
      EXPECT_EQ(fs::exists(fixture.league() / name), !c.removed)
          << name << " " << static_cast<int>(c.kind) << c.over << c.hostsGameCopy;
    EXPECT_TRUE(fs::exists(fixture.league() / "OTH @ ERS.HAL"));
  }
}

TEST_F(GameOverTest, BigGameChartGoesToTheReportViewer) {
  BigGameRecord r;
  r.PlayerName = "Hollis";
  r.Value = 420;
  r.TeamCode = "RIV";
  r.OpponentCode = "LAK";
  r.Category = "PASS300";
  AppendBigGame(s, r);
  const HandedOffReport report = ViewBigGameChart(s, 1, "40");
  EXPECT_EQ(report.kind, "BIGGAME");
  EXPECT_EQ(report.file, game.league() / "TEMPQVF.TXT");
  const Bytes bytes = ReadWholeFile(report.file);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_TRUE(text.starts_with("  Passing Yards(300+)\r\n\r\n  1 Hollis      420  RIV vs LAK  12-30-1899   \r\n"))
      << text;
}

}  // namespace
}  // namespace tolvane
