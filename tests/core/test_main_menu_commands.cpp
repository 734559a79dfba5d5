// The main-menu commands with work of their own: the player database's list and its
// conversion of older leagues, the guard before exporting games, the zip command's marker
// file and dropping a network opponent.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "core/data/files.hpp"
#include "core/data/startup.hpp"
#include "core/data/text.hpp"
#include "core/season/main_menu_commands.hpp"
#include "core/season/player_database.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

struct DatabaseTest : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  DatabaseTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    InstallShippedFiles(dir.path());
  }
  test::TestTeam Team(int number, const std::string& city, std::initializer_list<const char*> players) {
    test::TestTeam t = test::MakeTestTeam(number, city);
    for (const char* name : players) t.AddPlayer(name, "RB");
    state->league.TeamCities[number] = city;
    return t;
  }
  void WriteAgents(const std::vector<PlayerEntry>& agents) {
    Bytes data;
    for (const PlayerEntry& e : agents) AppendEntry(data, e);
    WriteWholeFile(dir.path() / "AGENTS", data);
  }
  static PlayerEntry Agent(const std::string& name, Byte team) {
    PlayerEntry e;
    e.Player.FullName = name;
    e.Player.ShortName = name.substr(0, 5);
    e.Player.OffensePosition = "WR";
    e.Player.TeamNumber = team;
    return e;
  }
};

std::vector<std::string> Names(const PlayerDatabase& db) {
  std::vector<std::string> names;
  for (const DatabaseEntry& e : db.Entries) names.push_back(TrimRight(e.Player.FullName) + "/" + e.TeamAbbrev);
  return names;
}

TEST_F(DatabaseTest, ListsRosteredPlayersOfTheirOwnTeamThenAvailableFreeAgents) {
  test::TestTeam alpha = Team(1, "Alphaville", {"Able,Al", "Baker,Bo"});
  alpha.players[1].Player.TeamNumber = 9;  // stored here, but belongs to another team
  test::WriteTeam(dir.path(), alpha);
  test::TestTeam delta = Team(9, "Delta Town", {"Cole,Cy"});
  delta.players[0].RealLine.RushYards = 812;
  delta.players[0].SeasonLine.RushYards = 95;
  test::WriteTeam(dir.path(), delta);
  WriteAgents({Agent("Free,Fred", 255), Agent("Signed,Sam", 4), Agent("Gone,Gus", 0)});

  const PlayerDatabase db = BuildPlayerDatabase(*state);
  EXPECT_EQ(Names(db), (std::vector<std::string>{"Able,Al/Alp", "Cole,Cy/Del", "Free,Fred/ * "}));
  EXPECT_EQ(db.Count(), 3);
  EXPECT_EQ(db.Entries[1].RealLifeLine.RushYards, 812);
  EXPECT_EQ(db.Entries[1].LeagueSeasonLine.RushYards, 95);
}

TEST_F(DatabaseTest, TheListHasNoCap) {
  // More players than the old fixed list held: every one of them is listed, each once.
  std::vector<PlayerEntry> agents;
  for (int k = 1; k <= 7600; ++k) agents.push_back(Agent("Agent,No" + std::to_string(k), 255));
  WriteAgents(agents);
  const PlayerDatabase db = BuildPlayerDatabase(*state);
  ASSERT_EQ(db.Count(), 7600);
  EXPECT_EQ(TrimRight(db.Entries[6999].Player.FullName), "Agent,No7000");
  EXPECT_EQ(TrimRight(db.Entries[7599].Player.FullName), "Agent,No7600");
}

TEST_F(DatabaseTest, ConvertsOnlyWhenASampledTeamIsInAnOlderLayout) {
  struct Case {
    int oldTeam;
    bool converted;
  };
  for (Case c : {Case{0, false}, Case{5, false}, Case{9, true}, Case{1, true}}) {
    SCOPED_TRACE(c.oldTeam);
    for (int n : {1, 5, 9}) {
      test::TestTeam t = Team(n, "Team" + std::to_string(n), {"Runner,Ray"});
      if (n == c.oldTeam) {
        t.team.FormatVersion = 1999;
        test::WriteOlderTeam(dir.path(), t);
      } else {
        test::WriteTeam(dir.path(), t);
      }
    }
    const auto before = fs::last_write_time(test::RosterPath(dir.path(), 1));
    EXPECT_EQ(LeagueNeedsConversion(*state), c.converted);
    const PlayerDatabase db = PreparePlayerDatabase(*state);
    // Converted: every roster is in the current layout, seven records a player.
    const std::size_t oldSize = FileLength(test::RosterPath(dir.path(), c.oldTeam == 0 ? 1 : c.oldTeam));
    EXPECT_EQ(oldSize, c.converted || c.oldTeam == 0 ? kEntryBytes : 300u);
    if (!c.converted) {
      EXPECT_EQ(fs::last_write_time(test::RosterPath(dir.path(), 1)), before);
    }
    // A converted league lists all three players; a team left in the older layout is read
    // as it stands (its player shows up as an empty entry of the wrong team, so not listed).
    EXPECT_EQ(db.Count(), c.converted || c.oldTeam == 0 ? 3 : 2);
    // The teams passed through a game of their own: the program's slot 1 stays empty.
    EXPECT_EQ(state->teamSlots.PlayerCounts[1], 0);
  }
}

TEST(MainMenuCommands, ExportNeedsAWholeGameRecord) {
  test::TempFolder dir;
  EXPECT_FALSE(LeagueHasGamesToExport(dir.path()));  // no SCORES file
  for (std::size_t length : {0u, 39u, 40u, 80u}) {
    WriteWholeFile(dir.path() / "scores", std::string(length, 'x'));  // any letter case
    EXPECT_EQ(LeagueHasGamesToExport(dir.path()), length >= 40) << length;
  }
}

TEST(MainMenuCommands, ZipMarkerIsMadeOnceAndLeftAlone) {
  test::TempFolder dir;
  ASSERT_TRUE(EnsureZipMarker(dir.path()));
  EXPECT_TRUE(fs::exists(dir.path() / "GAMEPSECS"));
  EXPECT_EQ(FileLength(dir.path() / "GAMEPSECS"), 0u);
  WriteWholeFile(dir.path() / "GAMEPSECS", std::string("kept"));
  ASSERT_TRUE(EnsureZipMarker(dir.path()));
  EXPECT_EQ(FileLength(dir.path() / "GAMEPSECS"), 4u);
  // A program folder that cannot be written to is reported.
  EXPECT_FALSE(EnsureZipMarker(dir.path() / "missing" / "folder"));
}

TEST(MainMenuCommands, DisconnectingGivesThisMachineItsOwnCallsBack) {
  auto state = std::make_unique<ProgramState>();
  GameSwitches& sw = state->switches;
  EXPECT_FALSE(ConnectedToOpponent(sw));
  for (bool host : {true, false}) {
    sw.InternetHost = host;
    sw.InternetClient = !host;
    sw.HostSlot = 2;
    sw.ClientSlot = 1;
    state->flow.MyTurnToCall = false;
    EXPECT_TRUE(ConnectedToOpponent(sw));
    DisconnectFromOpponent(sw, state->flow);
    EXPECT_FALSE(ConnectedToOpponent(sw));
    EXPECT_EQ(sw.HostSlot, 0);
    EXPECT_EQ(sw.ClientSlot, 0);
    EXPECT_TRUE(state->flow.MyTurnToCall);
  }
  EXPECT_EQ(OwnAddressText("192.168.1.20"), "Your current IP address is 192.168.1.20");
}

}  // namespace
}  // namespace tolvane
