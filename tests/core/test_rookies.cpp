// Random rookies: the name lists, the invented players and their place in AGENTS.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "core/career/rookie_names.hpp"
#include "core/career/rookies.hpp"
#include "core/data/files.hpp"
#include "support/sample_roster.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// Tests rookie making at three levels: the lists that LoadNames fills, single players from
// DrawRookieName and MakeRookie, and the entries RandomRookies adds to a league's AGENTS file. The
// name tests queue their random draws in advance and the queue is used in order, so a script has
// to follow the generator's own sequence: origin, surname, first name, then position. The range
// and file tests run from a fixed seed instead and check limits, sizes and bytes. The file tests
// extend the fixture that loads the lists with a league in a temporary folder.
template <class List>
int IndexOf(const List& list, const std::string& name) {
  for (int i = List::Low; i <= List::High; ++i)
    if (list[i] == name) return i;
  // Zero stands for not found. The long-surname test checks for it before scripting the index as a
  // draw.
  return 0;
}

// `filled` is an upper limit for the last index in use, while `names` and `different` must match
// exactly. For the surnames 900, 899 and 850 mean one gap below the last name and 49 repeats. The
// check for a closing blank matters because names are joined and compared without trimming.
template <class List>
void ExpectListShape(const char* what, const List& list, int filled, int names, int different) {
  int lastFilled = 0;
  int count = 0;
  std::set<std::string> distinct;
  for (int i = List::Low; i <= List::High; ++i) {
    if (list[i].empty()) continue;
    lastFilled = i;
    ++count;
    distinct.insert(list[i]);
    EXPECT_NE(list[i].back(), ' ') << what << " " << i;
  }
  EXPECT_LE(lastFilled, filled) << what;
  EXPECT_EQ(count, names) << what;
  EXPECT_EQ(static_cast<int>(distinct.size()), different) << what;
}

TEST(RookieNames, ListsHaveTheirSizesAndGaps) {
  auto names = std::make_unique<RookieNameLists>();
  LoadNames(*names);
  // High is the room in a list, not the number of names in it: the first names have 500 places and
  // fill 174. An index drawn from the whole room can therefore land on an empty entry.
  EXPECT_EQ(decltype(names->RookieFirstNames)::High, 500);
  EXPECT_EQ(decltype(names->RookieSurnames)::High, 1500);
  EXPECT_EQ(decltype(names->RookieNicknames)::High, 200);
  EXPECT_EQ(decltype(names->RookieHispanicFirstNames)::High, 250);
  EXPECT_EQ(decltype(names->RookieEastAsianSurnames)::High, 100);

  ExpectListShape("first names", names->RookieFirstNames, 174, 174, 171);
  ExpectListShape("surnames", names->RookieSurnames, 900, 899, 850);
  ExpectListShape("nicknames", names->RookieNicknames, 52, 52, 52);
  ExpectListShape("Spanish first names", names->RookieHispanicFirstNames, 46, 46, 46);
  ExpectListShape("Spanish surnames", names->RookieHispanicSurnames, 45, 45, 45);
  ExpectListShape("Arabic first names", names->RookieArabicFirstNames, 11, 11, 11);
  ExpectListShape("Arabic surnames", names->RookieArabicSurnames, 10, 10, 10);
  ExpectListShape("East-Asian first names", names->RookieEastAsianFirstNames, 5, 5, 5);
  ExpectListShape("East-Asian surnames", names->RookieEastAsianSurnames, 12, 12, 12);

  EXPECT_EQ(names->RookieFirstNames[7], "Zorl");
  EXPECT_EQ(names->RookieSurnames[117], "Vimm");
  EXPECT_EQ(names->RookieSurnames[390], "");
  // A draw at R(500) misses in 326 cases of 500, at R(200) in 26 of 200.
  int missesOf500 = 0, missesOf200 = 0;
  // All 174 names stand in the first 174 places, so 500 - 174 = 326 entries are empty here and 200
  // - 174 = 26 in the next loop.
  for (int i = 1; i <= 500; ++i) missesOf500 += names->RookieFirstNames[i].empty();
  for (int i = 1; i <= 200; ++i) missesOf200 += names->RookieFirstNames[i].empty();
  EXPECT_EQ(missesOf500, 326);
  EXPECT_EQ(missesOf200, 26);
  // In the surname list 47 names stand twice and one three times.
  std::map<std::string, int> times;
  for (const std::string& s : names->RookieSurnames)
    if (!s.empty()) ++times[s];
  std::map<int, int> byTimes;
  for (const auto& [name, n] : times) ++byTimes[n];
  // These repeats account for the 850 different surnames: 899 names less 47 second copies, less 2
  // extra copies of the one that stands three times.
  EXPECT_EQ(byTimes[2], 47);
  EXPECT_EQ(byTimes[3], 1);
  EXPECT_NE(IndexOf(names->RookieSurnames, "O'Leary"), 0);
  EXPECT_NE(IndexOf(names->RookieFirstNames, "A.C."), 0);
  EXPECT_NE(IndexOf(names->RookieNicknames, "Night Train"), 0);
}

// The test framework builds a new fixture for each test, and the member is created before the
// constructor body loads it, so a test starts with full lists.
struct RookiesTest : ::testing::Test {
  std::unique_ptr<RookieNameLists> names = std::make_unique<RookieNameLists>();
  RookiesTest() { LoadNames(*names); }
};

TEST_F(RookiesTest, ALongSurnameIsCutInBothNames) {
  Random rng(7);
  const int surname = IndexOf(names->RookieSurnames, "Knickerbocker");
  const int nickname = IndexOf(names->RookieNicknames, "Cannonball");
  ASSERT_NE(surname, 0);
  ASSERT_NE(nickname, 0);
  // ScriptNumber takes the result first and the range second: this makes the next draw from 1 to
  // 1000 give 500. The lines have to stay in this order, as the generator takes them one after the
  // other.
  rng.ScriptNumber(500, 1000);     // the common lists
  rng.ScriptNumber(1, 3);          // surname round: take one
  rng.ScriptNumber(surname, 1000);
  rng.ScriptNumber(2, 3);          // first-name round: no common first name,
  rng.ScriptNumber(1, 50);         // a nickname,
  rng.ScriptNumber(nickname, 200);
  rng.ScriptNumber(3, 5);          // and no second common first name
  rng.ScriptNumber(4, 50);         // quarterback

  const PlayerEntry rookie = MakeRookie(rng, *names);

  // The surname keeps 10 of its 13 letters. The full name is built from that cut form and is
  // itself held to 20 characters: 10, the comma and 9 leave Cannonball without its last letter.
  EXPECT_EQ(rookie.Player.ShortName, "Knickerboc");
  EXPECT_EQ(rookie.Player.FullName, "Knickerboc,Cannonbal");
  EXPECT_EQ(rookie.Player.OffensePosition, "QB");
  EXPECT_EQ(rookie.Player.Audible, 2);
}

TEST_F(RookiesTest, SmallListsAreDrawnUntilANameComes) {
  Random rng(11);
  rng.ScriptNumber(1, 1000);  // East-Asian
  // Surname: a round taking an empty entry (index 40), then a round taking entry 2.
  rng.ScriptNumber(1, 3);
  // Only 12 surnames are in this list, so index 40 is blank and the name is still empty after the
  // round. That sends the generator into another round instead of accepting a rookie without a
  // surname.
  rng.ScriptNumber(40, 50);
  rng.ScriptNumber(2, 5);
  rng.ScriptNumber(1, 3);
  rng.ScriptNumber(2, 50);
  rng.ScriptNumber(2, 5);
  // First name: the 1-in-5 chance replaces the first take.
  rng.ScriptNumber(1, 3);
  rng.ScriptNumber(1, 50);
  rng.ScriptNumber(1, 5);
  // The second take overwrites the first, so the expected first name is entry 3 and not entry 1.
  rng.ScriptNumber(3, 50);
  const PlayerEntry rookie = MakeRookie(rng, *names);
  EXPECT_EQ(rookie.Player.ShortName, names->RookieEastAsianSurnames[2]);
  EXPECT_EQ(rookie.Player.FullName, names->RookieEastAsianSurnames[2] + "," + names->RookieEastAsianFirstNames[3]);
}

TEST_F(RookiesTest, ANameDrawThatNeverLandsEndsOnTheListsFirstName) {
  // Every chance to take an entry fails, round after round.
  auto draws = [](Random& rng, int count) {
    // In the scripts above a draw of 1 takes a chance and a higher one passes it up; 0.99 falls at
    // the top of a range, so it fails them.
    for (int i = 0; i < count; ++i) rng.ScriptValue(0.99);
  };
  struct Case {
    long origin;
    // A common surname round costs one draw, the chance of 1 in 3. A common first-name round costs
    // three: the common name, the nickname and the second common name. The small lists use two for
    // either name, the take and its replacement.
    int surnameDraws, firstNameDraws;  // per round
    const std::string* surname;
    const std::string* first;
  };
  const Case cases[] = {
      {500, 1, 3, &names->RookieSurnames[1], &names->RookieFirstNames[1]},  // the common lists
      {1, 2, 2, &names->RookieEastAsianSurnames[1], &names->RookieEastAsianFirstNames[1]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.origin);
    Random rng(3);
    rng.ScriptNumber(c.origin, 1000);
    // The search gives up after 1000 rounds. For the common lists that is 1000 draws for the
    // surname and 3000 for the first name, for the East-Asian ones 2000 each.
    draws(rng, 1000 * c.surnameDraws);
    draws(rng, 1000 * c.firstNameDraws);
    PlayerRecord player;
    DrawRookieName(rng, *names, player);
    // An empty queue shows that the search did not stop before its 1000 rounds were over; an
    // earlier end would leave values behind.
    EXPECT_EQ(rng.ScriptedLeft(), 0u);
    EXPECT_EQ(player.ShortName, c.surname->substr(0, 10));
    EXPECT_EQ(player.FullName, (c.surname->substr(0, 10) + "," + *c.first).substr(0, 20));
  }
}

// Compares contents, so an empty string in the set matches a blank position.
bool IsOneOf(const std::string& s, std::initializer_list<const char*> set) {
  for (const char* c : set)
    if (s == c) return true;
  return false;
}

TEST_F(RookiesTest, ThousandsOfRookiesKeepTheirRanges) {
  Random rng(20050901);
  // Holds the first ten characters of the surnames from all four origins, the form in which a
  // rookie's ShortName must appear.
  std::set<std::string> surnameCuts;
  auto addCuts = [&](const auto& list) {
    for (const std::string& s : list)
      if (!s.empty()) surnameCuts.insert(s.substr(0, 10));
  };
  addCuts(names->RookieSurnames);
  addCuts(names->RookieHispanicSurnames);
  addCuts(names->RookieArabicSurnames);
  addCuts(names->RookieEastAsianSurnames);

  std::map<std::string, int> seen;
  int cutSurnames = 0;
  for (int n = 0; n < 3000; ++n) {
    const PlayerEntry e = MakeRookie(rng, *names);
    const PlayerRecord& p = e.Player;
    const StatLineRecord& line = e.RealLine;
    SCOPED_TRACE(p.FullName + " " + p.OffensePosition + p.DefensePosition + "/" + p.SpecialPosition);

    EXPECT_EQ(p.TeamNumber, 255);
    // The checks below build on a name being there: FullName has to begin with ShortName and a
    // comma, and be longer than both together so that a first name follows.
    ASSERT_FALSE(p.ShortName.empty());
    EXPECT_LE(p.ShortName.size(), 10u);
    EXPECT_LE(p.FullName.size(), 20u);
    EXPECT_EQ(p.FullName.substr(0, p.ShortName.size() + 1), p.ShortName + ",");
    EXPECT_GT(p.FullName.size(), p.ShortName.size() + 1);
    EXPECT_TRUE(surnameCuts.count(p.ShortName));
    // Ten characters fill the field, so this counts surnames that were cut as well as those
    // exactly ten long.
    cutSurnames += p.ShortName.size() == 10;

    // One position, and a return job only for backs, receivers and defensive backs.
    const int kinds = !p.OffensePosition.empty() + !p.DefensePosition.empty() + IsOneOf(p.SpecialPosition, {"K", "P"});
    // Kicker and punter count as positions of their own, but PR and KR are extra jobs: a receiver
    // who also returns kicks still adds up to 1.
    EXPECT_EQ(kinds, 1);
    // As just one part is filled, the joined key is the position itself. Return jobs are left out,
    // so a WR with KR is counted under WR.
    ++seen[p.OffensePosition + p.DefensePosition + (IsOneOf(p.SpecialPosition, {"K", "P"}) ? p.SpecialPosition : "")];
    EXPECT_TRUE(IsOneOf(p.SpecialPosition, {"", "K", "P", "PR", "KR"}));
    if (IsOneOf(p.SpecialPosition, {"PR", "KR"})) {
      EXPECT_TRUE(IsOneOf(p.OffensePosition, {"RB", "WR"}) || IsOneOf(p.DefensePosition, {"DB", "CB", "S"}));
    }

    // Durability is the index into the two tables below, whose place 0 is unused, so a value
    // outside 1 to 5 has to end the test here. A durability of 1 allows 7 to 9 games, and 5 allows
    // exactly 16.
    ASSERT_GE(p.Durability, 1);
    ASSERT_LE(p.Durability, 5);
    const int lowest[] = {0, 7, 10, 12, 14, 16};
    const int highest[] = {0, 9, 12, 14, 15, 16};
    EXPECT_GE(line.Games, lowest[p.Durability]);
    EXPECT_LE(line.Games, highest[p.Durability]);
    EXPECT_GE(p.Age, 20);
    EXPECT_LE(p.Age, 25);
    EXPECT_EQ(p.RushingUsage, 3);
    EXPECT_EQ(p.ReceivingUsage, 3);
    EXPECT_EQ(p.PassingUsage, 3);
    EXPECT_EQ(p.RushingStyle, p.OffensePosition == "RB" ? "B" : "O");

    if (p.SpecialPosition == "K") {
      EXPECT_GE(line.FieldGoalAttempts, 3);
      EXPECT_LE(line.FieldGoalAttempts, 45);
      // The limits are rounded down to whole kicks. With 45 attempts at most 42 are made, and the
      // lower line, 27 less the one allowed, is 26.
      EXPECT_LE(line.FieldGoalsMade, static_cast<int>(line.FieldGoalAttempts * 95 / 100));
      EXPECT_GE(line.FieldGoalsMade + 1, static_cast<int>(line.FieldGoalAttempts * 6 / 10));
      EXPECT_GE(line.FieldGoalLong, 41);
      EXPECT_LE(line.FieldGoalLong, 60);
      EXPECT_GE(p.KickoffDistance, 56);
      EXPECT_LE(p.KickoffDistance, 65);
      EXPECT_GE(p.KickReturnAdjust, -5);
      EXPECT_LE(p.KickReturnAdjust, 5);
      EXPECT_GE(line.ExtraPointAttempts, line.FieldGoalAttempts);
      EXPECT_LE(line.ExtraPointAttempts, line.FieldGoalAttempts + 19);
      EXPECT_LE(line.ExtraPointsMade, line.ExtraPointAttempts);
    } else {
      EXPECT_EQ(line.FieldGoalAttempts, 0);
      EXPECT_EQ(p.KickoffDistance, 0);
    }
    if (p.SpecialPosition == "P") {
      EXPECT_GE(line.Punts, 61);
      EXPECT_LE(line.Punts, 120);
      // The yards follow from the number of punts at 38 to 46 each: 61 punts give 2318 to 2806
      // yards.
      EXPECT_GE(line.PuntYards, 38 * line.Punts);
      EXPECT_LE(line.PuntYards, 46 * line.Punts);
      EXPECT_LE(line.PuntsBlocked, 3);
      EXPECT_GE(line.PuntLong, 52);
      EXPECT_LE(line.PuntLong, 90);
    } else {
      EXPECT_EQ(line.Punts, 0);
    }
    if (p.SpecialPosition == "KR") {
      EXPECT_GE(line.KickReturns, 1);
      EXPECT_LE(line.KickReturns, 70);
      // The longest return has to fit a touchdown, so the high minimum applies only when there is
      // one.
      if (line.KickReturnTouchdowns > 0) {
        EXPECT_GE(line.KickReturnLong, 96);
        EXPECT_LE(line.KickReturnLong, 105);
      }
    } else {
      EXPECT_EQ(line.KickReturns, 0);
    }
    if (p.SpecialPosition == "PR") {
      EXPECT_GE(line.PuntReturns, 1);
      EXPECT_LE(line.PuntReturns, 55);
      if (line.PuntReturnTouchdowns > 0) {
        EXPECT_GE(line.PuntReturnLong, 51);
        EXPECT_LE(line.PuntReturnLong, 100);
      }
    } else {
      EXPECT_EQ(line.PuntReturns, 0);
    }

    if (!p.DefensePosition.empty()) {
      EXPECT_GE(p.RunDefense + p.PassDefense + p.PassRush, 3);
      EXPECT_LE(p.RunDefense + p.PassDefense + p.PassRush, 13);
      EXPECT_GE(line.InterceptionLong, 0);
      EXPECT_LE(line.InterceptionLong, 100);
      if (IsOneOf(p.DefensePosition, {"DE", "DT", "DL"})) {
        EXPECT_EQ(line.Interceptions, 0);
      }
      EXPECT_GT(line.Tackles, 0);
      // A defender has nothing of an offensive player.
      EXPECT_EQ(line.PassAttempts + line.RushAttempts + line.Receptions, 0);
      EXPECT_EQ(p.RunBlock + p.PassBlock, 0);
    } else {
      EXPECT_EQ(p.RunDefense + p.PassDefense + p.PassRush, 0);
      EXPECT_EQ(line.Tackles + line.Sacks + line.Stuffs + line.Interceptions + line.InterceptionLong, 0);
    }

    const std::string& off = p.OffensePosition;
    if (IsOneOf(off, {"C", "C-T", "C-G", "T", "G", "G-T"})) {
      EXPECT_GE(p.RunBlock, 2);
      EXPECT_LE(p.RunBlock, 10);
      EXPECT_GE(p.PassBlock, 2);
      EXPECT_LE(p.PassBlock, 10);
      // The two blocking ratings go together: a run block of 6 allows a pass block of 5, 6 or 7.
      EXPECT_LE(std::abs(p.RunBlock - p.PassBlock), 1);
    }
    if (off == "QB") {
      EXPECT_GE(line.PassAttempts, 1);
      EXPECT_LE(line.PassAttempts, 500);
      // At 500 attempts this allows 346 completions. The added 1 leaves room for rounding, and
      // lets a passer with a single attempt complete it.
      EXPECT_LE(line.PassCompletions, line.PassAttempts * 69 / 100 + 1);
      EXPECT_GE(line.RushAttempts, 1);
      EXPECT_EQ(p.Audible, 2);
    } else {
      EXPECT_EQ(line.PassAttempts, 0);
    }
    if (off == "RB") {
      EXPECT_GE(line.RushAttempts, 1);
      EXPECT_LE(line.RushAttempts, 400);
      EXPECT_LE(p.RunBlock, 3);
      // The average is held between 2 and 7 yards a carry, so 400 carries give 800 to 2800 yards.
      EXPECT_GE(line.RushYards, 2 * line.RushAttempts);
      EXPECT_LE(line.RushYards, 7 * line.RushAttempts);
    }
    if (off == "WR") {
      EXPECT_GE(line.Receptions, 1);
      EXPECT_LE(line.Receptions, 100);
      EXPECT_LE(line.RushAttempts, 3);
      EXPECT_GE(line.ReceivingLong, 1);
      EXPECT_LE(line.ReceivingLong, 100);
    } else {
      // This covers tight ends too: they have receptions, as checked below, but their longest
      // catch stays 0.
      EXPECT_EQ(line.ReceivingLong, 0);
    }
    if (off == "TE") {
      EXPECT_GE(line.Receptions, 1);
      EXPECT_LE(line.Receptions, 80);
      EXPECT_GE(p.RunBlock, 1);
      EXPECT_LE(p.RunBlock, 4);
    }
    if (!IsOneOf(off, {"QB", "RB", "WR", "TE"})) {
      EXPECT_EQ(line.RushAttempts + line.Receptions, 0);
    }
    // Fumbles are limited by the times a player handles the ball. The 1 on top allows a single
    // fumble to someone with no carries, catches, sacks or returns, such as a guard.
    EXPECT_LE(line.Fumbles, line.RushAttempts + line.Receptions + line.TimesSacked + line.KickReturns +
                                line.PuntReturns + 1);

    // Everything else of the entry stays blank.
    EXPECT_EQ(e.SeasonLine, StatLineRecord{});
    EXPECT_EQ(e.PassSplits, PassSplitsRecord{});
    EXPECT_EQ(e.RushReceiveSplits, RushReceiveSplitsRecord{});
    EXPECT_EQ(e.Extra, PlayerExtraRecord{});
    EXPECT_EQ(e.DepthRanks, DepthRankRecord{});
    EXPECT_EQ(line.SeasonYear, 0);
    EXPECT_EQ(p.Status, 0);
    EXPECT_EQ(p.InjuryGames, 0);
  }
  // Every position the generator knows turns up.
  for (const char* position : {"K", "P", "QB", "RB", "WR", "TE", "C", "C-T", "C-G", "T", "G", "G-T", "DE", "DT",
                               "ILB", "OLB", "S", "CB", "DL", "LB", "DB"})
    EXPECT_GT(seen[position], 0) << position;
  // Makes sure the run included surnames of full length, without which the ten-character limit
  // would not have been put to the test.
  EXPECT_GT(cutSurnames, 0);
}

// Program and league folder are the same temporary one, so AGENTS is the only file the tests have
// to look at. The fixed seed makes a run repeatable.
struct AgentsFileTest : RookiesTest {
  test::TempFolder dir;
  std::unique_ptr<League> state = std::make_unique<League>();
  AgentsFileTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    state->leagueRng.Seed(99);
  }
  // Gives ten entries of 700 bytes each, the last one filled up to its full length. Team 255 marks
  // a player without a team, the same number the rookies carry.
  Bytes TenAgents() const {
    Bytes data;
    int n = 0;
    for (PlayerEntry e : test::SampleRoster(255)) {
      if (++n > 10) break;
      AppendEntry(data, e);
    }
    return data;
  }
};

TEST_F(AgentsFileTest, FiftyRookiesAfterTenFreeAgentsMakeSixtyEntries) {
  const Bytes before = TenAgents();
  ASSERT_EQ(before.size(), 7000u);
  WriteWholeFile(dir.path() / "AGENTS", before);

  RandomRookies(*state, *names, 50);

  Bytes after = ReadWholeFile(dir.path() / "AGENTS");
  // 420 records, the last one (the depth ranks) 95 bytes long.
  ASSERT_EQ(after.size(), 41995u);
  // The file is 5 bytes short of 60 × 700 = 42000, yet the shortened last entry has to be counted
  // as a whole one.
  EXPECT_EQ(AgentEntryCount(after.size()), 60);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
  // Entries count from 1, so the ten agents are 1 to 10 and the first rookie is 11.
  for (int e = 11; e <= 60; ++e) {
    const PlayerEntry rookie = EntryAt(after, e);
    EXPECT_EQ(rookie.Player.TeamNumber, 255) << e;
    EXPECT_FALSE(rookie.Player.ShortName.empty()) << e;
    EXPECT_GE(rookie.RealLine.Games, 7) << e;
  }

  // The next rookies start on the next whole entry.
  RandomRookies(*state, *names, 50);
  const Bytes again = ReadWholeFile(dir.path() / "AGENTS");
  // 110 entries of 700 bytes, less the 5 that the last record again lacks.
  ASSERT_EQ(again.size(), 76995u);
  EXPECT_EQ(AgentEntryCount(again.size()), 110);
  EXPECT_TRUE(std::equal(after.begin(), after.end(), again.begin()));
  // The 5 bytes missing at the end of entry 60 are filled with zeros before entry 61 is written.
  // Without them the new entries would start at 41995 and be read 5 bytes out of place.
  for (std::size_t b = 41995; b < 42000; ++b) EXPECT_EQ(again[b], 0);
  EXPECT_EQ(EntryAt(again, 61).Player.TeamNumber, 255);
  EXPECT_EQ(EntryAt(again, 60), EntryAt(after, 60));
}

TEST_F(AgentsFileTest, AMissingFileIsCreatedAndAnyCaseOfTheNameIsUsed) {
  RandomRookies(*state, *names, 3);
  EXPECT_EQ(FileLength(dir.path() / "AGENTS"), 3u * 700u - 5u);

  // Removed so that only the other spelling is in the folder when the next rookie is added.
  RemoveFile(dir.path() / "AGENTS");
  WriteWholeFile(dir.path() / "Agents", TenAgents());
  RandomRookies(*state, *names, 1);
  EXPECT_EQ(FileLength(dir.path() / "Agents"), 7695u);
  // One file in the folder means the rookie went into Agents and no second file named AGENTS was
  // made beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
}

TEST_F(AgentsFileTest, ADamagedTailIsKeptAndRookiesStartOnAWholeEntry) {
  Bytes damaged = TenAgents();
  // Fifty stray bytes follow the ten entries and take up the start of entry 11. The rookies must
  // skip that place and begin at 11 × 700 = 7700, which makes them entries 12 and 13.
  damaged.resize(7050, 0x41);
  WriteWholeFile(dir.path() / "AGENTS", damaged);

  RandomRookies(*state, *names, 2);

  const Bytes after = ReadWholeFile(dir.path() / "AGENTS");
  ASSERT_EQ(after.size(), 7700u + 1400u - 5u);
  EXPECT_TRUE(std::equal(damaged.begin(), damaged.end(), after.begin()));
  EXPECT_EQ(EntryAt(after, 12).Player.TeamNumber, 255);
  EXPECT_EQ(EntryAt(after, 13).Player.TeamNumber, 255);
}

TEST_F(AgentsFileTest, NothingIsWrittenForNoRookiesOrWithoutNames) {
  RandomRookies(*state, *names, 0);
  EXPECT_FALSE(fs::exists(dir.path() / "AGENTS"));

  WriteWholeFile(dir.path() / "AGENTS", TenAgents());
  auto empty = std::make_unique<RookieNameLists>();
  // Lists that were never loaded hold no name to draw. The call throws before it touches the file,
  // which keeps its 7000 bytes.
  EXPECT_THROW(RandomRookies(*state, *empty, 50), std::invalid_argument);
  EXPECT_EQ(FileLength(dir.path() / "AGENTS"), 7000u);
}

TEST_F(AgentsFileTest, TheSameSeedMakesTheSameRookies) {
  RandomRookies(*state, *names, 20);
  const Bytes first = ReadWholeFile(dir.path() / "AGENTS");
  // Without the removal the second run would add its 20 rookies behind the first ones. Setting the
  // seed back to the fixture's 99 repeats the draws, and the files must then agree byte for byte.
  RemoveFile(dir.path() / "AGENTS");
  state->leagueRng.Seed(99);
  RandomRookies(*state, *names, 20);
  EXPECT_EQ(ReadWholeFile(dir.path() / "AGENTS"), first);
}

}  // namespace
}  // namespace tolvane
