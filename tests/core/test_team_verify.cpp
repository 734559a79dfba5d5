// The check of a game's two teams against a folder's team files: the first difference in
// its fixed order, slot 1 before slot 2, entries compared only where the same player
// stands, the older roster layout read as such, and nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/data/files.hpp"
#include "core/teams/team_verify.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

// Two small teams written into a folder, and the same two held in the slots of a game.
struct VerifyFixture {
  test::TempFolder folder;
  test::TestTeam visitor = test::SmallTestTeam(3, "Visitville");
  test::TestTeam home = test::SmallTestTeam(7, "Homeburg");
  std::unique_ptr<Game> game = std::make_unique<Game>();
  SlotState& ts = game->teamSlots;

  VerifyFixture() {
    test::WriteTeam(folder.path(), visitor);
    test::WriteTeam(folder.path(), home);
    Hold(1, visitor);
    Hold(2, home);
  }
  void Hold(int slot, const test::TestTeam& t) {
    ts.SlotTeamNumbers[slot] = t.number;
    ts.SlotTeams[slot] = t.team;
    ts.PlayerCounts[slot] = static_cast<Byte>(t.players.size());
    for (std::size_t i = 0; i < t.players.size(); ++i) {
      const int p = static_cast<int>(i) + 1;
      ts.Players(slot, p) = t.players[i].Player;
      ts.PlayerStats(StatKind::RealLife, slot, p) = t.players[i].RealLine;
    }
  }
  TeamVerification Verify() const { return VerifyTeamData(ts, folder.path()); }
  std::map<std::string, Bytes> Files() const {
    std::map<std::string, Bytes> files;
    for (const auto& e : fs::directory_iterator(folder.path())) files[e.path().filename().string()] = ReadWholeFile(e.path());
    return files;
  }
};

const std::string kRatings = " RATINGS don't match the current game files!";
const std::string kStatistics = " REAL LIFE STATISTICS don't match the current game files!";

TEST(TeamVerify, TheFirstDifferenceIsToldInTheFixedOrder) {
  struct Case {
    const char* what;
    std::function<void(SlotState&)> change;
    std::string message;  // empty: the teams match
  };
  const Case cases[] = {
      {"nothing", [](SlotState&) {}, ""},
      {"penalty rating", [](SlotState& t) { t.SlotTeams[1].PenaltyRating = 5; }, "Visitville penalty rating doesn't match!"},
      {"schedule strength and year", [](SlotState& t) {
         t.SlotTeams[1].ScheduleStrength = 9;
         t.SlotTeams[1].BaseYear = 1999;
       }, "Visitville strength of schedule rating doesn't match!"},
      {"team year", [](SlotState& t) { t.SlotTeams[2].BaseYear = 1999; }, "Homeburg team year doesn't match!"},
      {"rating and line", [](SlotState& t) {
         t.Players(2, 4).RunBlock = 9;
         t.PlayerStats(StatKind::RealLife, 2, 4).Receptions = 1;
       }, "Wide (Homeburg)" + kRatings},
      {"durability", [](SlotState& t) { t.Players(1, 12).Durability = 1; }, "End (Visitville)" + kRatings},
      {"sacks", [](SlotState& t) { t.PlayerStats(StatKind::RealLife, 1, 12).Sacks = 9; }, "End (Visitville)" + kStatistics},
      {"longest punt", [](SlotState& t) { t.PlayerStats(StatKind::RealLife, 2, 24).PuntLong = 70; },
       "Punter (Homeburg)" + kStatistics},
      // Figures the check leaves alone.
      {"tackles, extra points, games, deflections", [](SlotState& t) {
         StatLineRecord& s = t.PlayerStats(StatKind::RealLife, 1, 12);
         s.Tackles = 1;
         s.Deflections = 7;
         s.Games = 3;
         t.PlayerStats(StatKind::RealLife, 1, 23).ExtraPointsMade = 2;
         t.Players(1, 23).Salary = 1;
       }, ""},
  };
  for (const Case& c : cases) {
    VerifyFixture f;
    const auto before = f.Files();
    c.change(f.ts);
    const TeamVerification v = f.Verify();
    if (c.message.empty()) {
      EXPECT_TRUE(v.match) << c.what << ": " << v.message;
      EXPECT_EQ(v.message, "Both teams match the files in " + f.folder.path().string());
      EXPECT_EQ(v.title, "Teams match.");
    } else {
      EXPECT_FALSE(v.match) << c.what;
      EXPECT_EQ(v.message, c.message) << c.what;
      EXPECT_EQ(v.title, "Teams DO NOT match!");
    }
    EXPECT_EQ(f.Files(), before) << c.what;  // nothing written
  }
}

TEST(TeamVerify, SlotOneStopsTheCheckBeforeSlotTwoIsRead) {
  VerifyFixture f;
  f.ts.Players(1, 2).Breakaway = 1;  // not compared
  f.ts.Players(1, 2).PassRush = 4;
  // Slot 2's roster file is not there: reading it would tell that instead.
  fs::remove(test::RosterPath(f.folder.path(), f.home.number));
  EXPECT_EQ(f.Verify().message, "Runner (Visitville)" + kRatings);
  f.ts.Players(1, 2).PassRush = 3;
  const TeamVerification missing = f.Verify();
  EXPECT_FALSE(missing.match);
  EXPECT_NE(missing.message.find("FB3.7"), std::string::npos) << missing.message;

  fs::remove(f.folder.path() / "TEAMS");
  EXPECT_NE(f.Verify().message.find("TEAMS"), std::string::npos);
}

TEST(TeamVerify, OnlyTheSamePlayerAtTheSameEntryIsCompared) {
  VerifyFixture f;
  // The visitors' roster stored in the opposite order, with the rating of every player
  // who moved changed: no entry is compared but the middle one, which stayed.
  test::TestTeam reversed = f.visitor;
  std::reverse(reversed.players.begin(), reversed.players.end());
  for (std::size_t i = 0; i < reversed.players.size(); ++i)
    if (reversed.players[i].Player.FullName != f.visitor.players[i].Player.FullName) reversed.players[i].Player.RunBlock = 9;
  test::WriteTeam(f.folder.path(), reversed);
  EXPECT_TRUE(f.Verify().match);

  // An entry of another team, or an empty one, is passed over too.
  test::TestTeam strangers = f.visitor;
  strangers.players[0].Player.TeamNumber = 255;
  strangers.players[0].Player.RunBlock = 9;
  strangers.players[1].Player.TeamNumber = 0;
  strangers.players[1].Player.RunBlock = 9;
  strangers.players[2].Player.RunBlock = 9;
  test::WriteTeam(f.folder.path(), strangers);
  EXPECT_EQ(f.Verify().message, "Back (Visitville)" + kRatings);
}

TEST(TeamVerify, AnOlderRosterIsReadByItsLayout) {
  VerifyFixture f;
  test::TestTeam older = f.home;
  older.team.FormatVersion = 2001;
  test::WriteOlderTeam(f.folder.path(), older);
  f.ts.SlotTeams[2].FormatVersion = 2001;
  EXPECT_TRUE(f.Verify().match) << f.Verify().message;
  f.ts.PlayerStats(StatKind::RealLife, 2, 10).Fumbles = 4;
  EXPECT_EQ(f.Verify().message, "Guard (Homeburg)" + kStatistics);
}

}  // namespace
}  // namespace tolvane
