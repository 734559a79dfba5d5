// The encyclopedia: its file (entry places, the cut-off entry, a failed add leaving the file
// as it was), the rollover's season and the season add of a folder, the search's filter,
// the report columns with the passer rating, the grid sort and the listing with its totals.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/archive/encyclopedia_add.hpp"
#include "core/archive/encyclopedia_file.hpp"
#include "core/archive/encyclopedia_search.hpp"
#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/reports/database_columns.hpp"
#include "core/reports/database_grid.hpp"
#include "core/reports/database_listing.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

using B = EncyclopediaBox;

// A listed player: a quarterback of the 2004 season with a team.
PlayerEntry Player(const std::string& name = "Smith,John", int season = 2004) {
  // Only the fields the tests need are set; the others keep their defaults. A test that filters on
  // a statistic has to fill it in itself.
  PlayerEntry e;
  e.Player.FullName = name;
  // The short name is the part before the comma, "Smith" for "Smith,John". A name without a comma
  // makes find return npos, and substr then keeps the whole name.
  e.Player.ShortName = name.substr(0, name.find(','));
  e.Player.OffensePosition = "QB";
  e.Player.TeamNumber = 1;
  // The season is stored as one byte counted from 1850, so 2004 becomes 154. The cast wraps for
  // seasons outside 1850 to 2105.
  e.RealLine.SeasonYear = static_cast<Byte>(season - 1850);
  e.Extra.TeamAbbreviation = "RIV";
  return e;
}

Bytes Entries(const std::vector<PlayerEntry>& entries) {
  Bytes out;
  for (const PlayerEntry& e : entries) AppendEntry(out, e);
  return out;
}

// Every file of a folder but the lock, by name.
std::map<std::string, Bytes> FolderFiles(const fs::path& folder) {
  // The map orders the files by name, whatever order the iterator gives, so comparing two of these
  // maps with == shows a file added, removed or changed by a single byte. Subfolders are not
  // entered.
  std::map<std::string, Bytes> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename() != "LEAGUE.LCK")
      files[entry.path().filename().string()] = ReadWholeFile(entry.path());
  return files;
}

std::vector<PlayerEntry> FileEntries(const fs::path& file) {
  const Bytes data = ReadWholeFile(file);
  std::vector<PlayerEntry> out;
  // Entries are numbered from 1, not 0. The count covers whole entries only, so a cut-off tail is
  // never decoded here.
  for (int e = 1; e <= WholeEncyclopediaEntries(data.size()); ++e) out.push_back(EntryAt(data, e));
  return out;
}

}  // namespace

// ---- The file ---------------------------------------------------------------------------

TEST(EncyclopediaFile, EntriesFollowOneAnotherAndTheLastEndsFiveBytesShort) {
  test::TempFolder folder;
  const fs::path file = folder.path() / kEncyclopediaFile;
  // Records are numbered from 1 and an entry spans seven of them, so an empty file starts at
  // record 1.
  EXPECT_EQ(NextEncyclopediaRecord(0), 1);
  AppendEncyclopediaEntries(file, Entries({Player("First,One")}));
  EXPECT_EQ(FileLength(file), 695u);
  // With k entries the file is 700k - 5 bytes long and the next entry begins at record 7k + 1: 695
  // bytes give 8, 1,395 give 15 and 6,995 give 71. The five missing bytes must not pull the next
  // entry forward.
  for (int k : {1, 2, 10}) EXPECT_EQ(NextEncyclopediaRecord(700 * k - 5), 7 * k + 1) << k;
  EXPECT_EQ(NextEncyclopediaRecord(700), 8);  // a last entry written out whole
  AppendEncyclopediaEntries(file, Entries({Player("Second,Two"), Player("Third,Three")}));
  // Only the last entry is short. Once a second one follows, the first takes its full 700 bytes,
  // so three entries make 2,095 bytes and not 3 * 695.
  EXPECT_EQ(FileLength(file), 3 * 700u - 5);
  const std::vector<PlayerEntry> read = FileEntries(file);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0], Player("First,One"));
  EXPECT_EQ(read[2], Player("Third,Three"));
  AppendEncyclopediaEntries(file, {});  // nothing to add: nothing written
  EXPECT_EQ(FileLength(file), 3 * 700u - 5);
}

TEST(EncyclopediaFile, ACutOffEntryIsLeftOutAndTheNextAddStartsOnAWholeEntry) {
  test::TempFolder folder;
  const fs::path file = folder.path() / kEncyclopediaFile;
  Bytes data = Entries({Player("Whole,One"), Player("Cut,Two")});
  data.resize(700 + 300);  // the second entry cut off
  WriteWholeFile(file, data);
  // 1,000 bytes are one whole entry of 700 and a rest of 300, which is not counted.
  EXPECT_EQ(WholeEncyclopediaEntries(data.size()), 1);
  EXPECT_TRUE(EndsInCutOffEntry(data.size()));
  // 695 bytes are one complete entry in its usual short form, so this length must not be reported
  // as cut off. An empty file has no entry to cut.
  EXPECT_FALSE(EndsInCutOffEntry(695));
  EXPECT_FALSE(EndsInCutOffEntry(0));
  // An empty filter still reads the whole file, so the search has to report the cut-off tail and
  // yet return the whole entry before it.
  const EncyclopediaSearch search = SearchEncyclopedia(file, {}, EncyclopediaLine::RealLife);
  EXPECT_TRUE(search.cutOff);
  ASSERT_EQ(search.found.Count(), 1);
  EXPECT_EQ(search.found.Entries[0].Player.FullName, "Whole,One");
  AppendEncyclopediaEntries(file, Entries({Player("Added,Three")}));
  // The new entry takes the place of the 300 leftover bytes. Had it been put behind them, the file
  // would be longer than 1,395 bytes and each later entry would be read from the wrong offset.
  EXPECT_EQ(FileLength(file), 2 * 700u - 5);
  EXPECT_EQ(FileEntries(file)[1], Player("Added,Three"));
}

TEST(EncyclopediaFile, AnAddThatCannotBeWrittenLeavesTheFileAsLongAsBefore) {
  test::TempFolder folder;
  const fs::path file = folder.path() / kEncyclopediaFile;
  AppendEncyclopediaEntries(file, Entries({Player()}));
  const Bytes before = ReadWholeFile(file);
  // The file may grow to 1,500 bytes only: the add of three entries stops part way, as on a
  // full disk.
  struct sigaction ignore {}, old {};
  // By default SIGXFSZ ends the process when a write passes the file size limit. With the signal
  // ignored the write fails with an error instead, which the code under test can turn into a
  // FileError.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &old);
  rlimit limit{}, saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  limit = saved;
  // Only the soft limit is lowered; the hard limit copied from saved stays, so the process may
  // raise the soft one again. The file holds 695 bytes and would need 2,795 for four entries, so
  // the add must run into the 1,500.
  limit.rlim_cur = 1500;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::string failure;
  try {
    AppendEncyclopediaEntries(file, Entries({Player(), Player(), Player()}));
  } catch (const FileError& e) {
    failure = e.what();
  }
  // The limit applies to every file the process writes, so it is lifted before the checks below.
  // The signal's old action comes back after it; the other way round, a write past the limit in
  // between could end the test run.
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &old, nullptr);
  // If nothing was thrown, failure is still empty, the path is not found in it and this check
  // fails. It therefore covers both that the error is raised and that it names the file.
  EXPECT_NE(failure.find(file.string()), std::string::npos) << failure;
  EXPECT_EQ(ReadWholeFile(file), before);
  // The next add goes on from the same place.
  AppendEncyclopediaEntries(file, Entries({Player("Next,One")}));
  EXPECT_EQ(FileLength(file), 2 * 700u - 5);
}

// ---- The rollover's season and the season add ---------------------------------------------

struct EncyclopediaLeagueTest : ::testing::Test {
  // The order of these members matters: s refers into league, and encyclopedia is built from s, so
  // league must be declared first. The fixture is made anew for each test, so rosters changed in
  // one do not reach the next.
  test::SampleLeague league{3, 5};
  ProgramState& s = *league.state;
  fs::path encyclopedia = s.setup.ProgramFolder / kEncyclopediaFile;

  // Rosters of 45, 50 and 0 players, every club of base year 2005.
  void ShapeRosters() {
    const int sizes[] = {45, 50, 0};
    for (int team = 1; team <= 3; ++team) {
      // The state is passed twice because it serves both as the league and as the game whose slot
      // is filled. Each club goes through slot 1 in turn, so it has to be saved before the next
      // one is loaded.
      LoadTeam(s, s, 1, team);
      SlotState& ts = s.teamSlots;
      const int size = sizes[team - 1];
      // A roster that is too small is filled with copies of its first player, with his statistics
      // and extras, under names that differ by number. A roster already large enough skips the
      // loop, and the count set below cuts it; for size 0 that empties the club.
      for (int p = ts.PlayerCounts[1] + 1; p <= size; ++p) {
        ts.Players(1, p) = ts.Players(1, 1);
        ts.Players(1, p).FullName = "Extra,Player" + std::to_string(p);
        ts.PlayerStats(StatKind::RealLife, 1, p) = ts.PlayerStats(StatKind::RealLife, 1, 1);
        ts.PlayerExtras(1, p) = ts.PlayerExtras(1, 1);
      }
      ts.PlayerCounts[1] = static_cast<Byte>(size);
      ts.SlotTeams[1].BaseYear = 2005;
      SaveTeam(s, s, 1, team);
    }
  }
};

TEST_F(EncyclopediaLeagueTest, TheRolloverAddsEveryPlayerDatedByTheSeasonPlayedAndWritesNoLeagueFile) {
  ShapeRosters();
  LoadTeam(s, s, 1, 2);
  const std::string second = s.teamSlots.Players(1, 1).FullName;
  const std::string last = s.teamSlots.Players(1, 50).FullName;
  // The snapshot has to come after ShapeRosters, which itself saves the teams.
  const auto before = FolderFiles(s.setup.LeagueFolder);
  const EncyclopediaAdded added = CareerEnc(s, encyclopedia);
  // The club without players still counts as a team, though it adds no entry: 45 + 50 + 0 = 95.
  EXPECT_EQ(added.teams, 3);
  EXPECT_EQ(added.entries, 95);
  EXPECT_EQ(FolderFiles(s.setup.LeagueFolder), before);
  const std::vector<PlayerEntry> entries = FileEntries(encyclopedia);
  ASSERT_EQ(entries.size(), 95u);
  EXPECT_EQ(FileLength(encyclopedia), 95 * 700u - 5);
  // The vector counts from 0, so index 45 is the 46th entry, the first after team 1. Index 94 is
  // the last player of team 2, as team 3 is empty.
  EXPECT_EQ(entries[45].Player.FullName, second);  // team 2 after the 45 of team 1
  EXPECT_EQ(entries[94].Player.FullName, last);
  for (const PlayerEntry& e : entries) {
    // The season played is expected in two places of each entry: the salary field and the season
    // of the real-life line.
    EXPECT_EQ(e.Player.Salary, 2005);
    EXPECT_EQ(EncyclopediaSeason(e.RealLine), 2005);
  }
  // The season is found under 2005; a second rollover adds it again.
  EncyclopediaFilter season;
  // Both bounds are inclusive, so the same year in both boxes picks out a single season.
  season[B::FirstYear] = season[B::LastYear] = "2005";
  EXPECT_EQ(SearchEncyclopedia(encyclopedia, season, EncyclopediaLine::RealLife).found.Count(), 95);
  CareerEnc(s, encyclopedia);
  EXPECT_EQ(FileEntries(encyclopedia).size(), 190u);
  // Choosing the league line changes which statistics are filtered, not the season: the years are
  // still compared with the real-life line, so all 190 entries are found.
  EXPECT_EQ(SearchEncyclopedia(encyclopedia, season, EncyclopediaLine::LeagueSeason).found.Count(), 190);
}

TEST_F(EncyclopediaLeagueTest, ASeasonFolderIsAddedAsStoredAndOnlyRead) {
  // The path must be kept before the next assignment overwrites it, since the season folder is
  // read from it below.
  const fs::path seasonFolder = s.setup.LeagueFolder;
  // The program's league is another one; it stays current.
  s.setup.LeagueFolder = s.setup.ProgramFolder;
  int players = 0;
  std::vector<std::string> names;
  {
    // The expected counts and names are read through a separate league and game, so the program's
    // own state stays as it was until the add runs.
    League other;
    other.setup.LeagueFolder = seasonFolder;
    LoadCities(other);
    auto game = std::make_unique<Game>();
    for (int team = 1; team <= 3; ++team) {
      LoadTeam(other, *game, 1, team);
      players += game->teamSlots.PlayerCounts[1];
      names.push_back(game->teamSlots.Players(1, 1).FullName);
    }
  }
  const auto folderBefore = FolderFiles(seasonFolder);
  EXPECT_EQ(AddSeasonFolder(s, seasonFolder, encyclopedia).entries, players);
  // The add reads teams from another folder, so it must leave the program's league folder setting
  // as it found it.
  EXPECT_EQ(s.setup.LeagueFolder, s.setup.ProgramFolder);
  EXPECT_EQ(FolderFiles(seasonFolder), folderBefore);
  std::vector<PlayerEntry> entries = FileEntries(encyclopedia);
  ASSERT_EQ(static_cast<int>(entries.size()), players);
  // Entries follow team order and then roster order, so the first one is player 1 of team 1.
  EXPECT_EQ(entries[0].Player.FullName, names[0]);
  // This is the difference from the rollover, which dates its entries by the season played.
  EXPECT_NE(EncyclopediaSeason(entries[0].RealLine), 2005);  // the real-life year as stored
  // Twice: two copies; erased and added again: one.
  AddSeasonFolder(s, seasonFolder, encyclopedia);
  EXPECT_EQ(static_cast<int>(FileEntries(encyclopedia).size()), 2 * players);
  EraseEncyclopedia(encyclopedia);
  EXPECT_FALSE(fs::exists(encyclopedia));
  EraseEncyclopedia(encyclopedia);  // no file: no error
  AddSeasonFolder(s, seasonFolder, encyclopedia);
  EXPECT_EQ(static_cast<int>(FileEntries(encyclopedia).size()), players);

  // A folder without a team directory adds nothing and is given nothing.
  test::TempFolder empty;
  // The bytes are compared, not just the length, so an add of nothing may not rewrite the file
  // either.
  const Bytes file = ReadWholeFile(encyclopedia);
  EXPECT_EQ(AddSeasonFolder(s, empty.path(), encyclopedia).entries, 0);
  EXPECT_EQ(ReadWholeFile(encyclopedia), file);
  EXPECT_TRUE(fs::is_empty(empty.path()));
  test::TempFolder none;
  // With nothing to add, an encyclopedia that does not exist must not be created as an empty file.
  EXPECT_EQ(AddSeasonFolder(s, empty.path(), none.path() / kEncyclopediaFile).entries, 0);
  EXPECT_FALSE(fs::exists(none.path() / kEncyclopediaFile));
}

// ---- The filter -------------------------------------------------------------------------

TEST(EncyclopediaFilterTest, EachBoxKeepsAndDropsAsItShould) {
  // The change member is a plain function pointer, so the lambdas in the table cannot capture
  // anything.
  struct Case {
    const char* what;
    B box;
    const char* text;
    void (*change)(PlayerEntry&);
    bool listed;
  };
  const auto none = [](PlayerEntry&) {};
  // Seasons count from 1850: 67 is 1917 and is dropped even without year bounds, 68 is 1918 and is
  // kept, 255 is 2105. The defense box compares a sum, 7 + 7 + 6 = 20 against 7 + 6 + 6 = 19. The
  // blocking box compares a mean, 8 for 9 and 7 but 7.5 for 8 and 7. A "0" is a real minimum,
  // while a blank sets none.
  const Case cases[] = {
      {"empty filter", B::Name, "", none, true},
      {"1917", B::Name, "", [](PlayerEntry& e) { e.RealLine.SeasonYear = 67; }, false},
      {"1918", B::Name, "", [](PlayerEntry& e) { e.RealLine.SeasonYear = 68; }, true},
      {"2021 and later", B::Name, "", [](PlayerEntry& e) { e.RealLine.SeasonYear = 255; }, true},
      {"no position", B::Name, "", [](PlayerEntry& e) { e.Player.OffensePosition.clear(); }, false},
      {"special position only", B::Name, "",
       [](PlayerEntry& e) {
         // One position is enough to be listed, offensive or special; the case before this one has
         // neither and is dropped.
         e.Player.OffensePosition.clear();
         e.Player.SpecialPosition = "K";
       },
       true},
      {"0 rush yards, negative", B::RushYards, "0", [](PlayerEntry& e) { e.RealLine.RushYards = -3; }, false},
      {"blank rush yards, negative", B::RushYards, "", [](PlayerEntry& e) { e.RealLine.RushYards = -3; }, true},
      {"blank rec yards, negative", B::ReceivingYards, " ", [](PlayerEntry& e) { e.RealLine.ReceivingYards = -1; },
       true},
      {"def 20: 7 7 6", B::DefRating, "20",
       [](PlayerEntry& e) { e.Player.RunDefense = 7, e.Player.PassDefense = 7, e.Player.PassRush = 6; }, true},
      {"def 20: 7 6 6", B::DefRating, "20",
       [](PlayerEntry& e) { e.Player.RunDefense = 7, e.Player.PassDefense = 6, e.Player.PassRush = 6; }, false},
      {"blocking 8: 9 7", B::Blocking, "8", [](PlayerEntry& e) { e.Player.PassBlock = 9, e.Player.RunBlock = 7; },
       true},
      {"blocking 8: 8 7", B::Blocking, "8", [](PlayerEntry& e) { e.Player.PassBlock = 8, e.Player.RunBlock = 7; },
       false},
      {"qb finds QB", B::Offense, "qb", none, true},
      {"qb not QB-WR", B::Offense, "qb", [](PlayerEntry& e) { e.Player.OffensePosition = "QB-WR"; }, false},
      {"name start, any case", B::Name, "SMI", none, true},
      {"short name start", B::Name, "jo", [](PlayerEntry& e) { e.Player.ShortName = "Jones"; }, true},
      {"name elsewhere", B::Name, "ith", none, false},
      {"team, any case", B::Team, "riv", none, true},
      {"other team", B::Team, "LAK", none, false},
      {"rush attempts minimum", B::RushAttempts, "10", [](PlayerEntry& e) { e.RealLine.RushAttempts = 9; }, false},
      {"leading number", B::PassAttempts, "12abc", [](PlayerEntry& e) { e.RealLine.PassAttempts = 12; }, true},
      {"text is 0", B::Sacks, "x", none, true},
      {"field goals", B::FieldGoals, "1", none, false},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh player and fills one box, so a wrong result points to that box
    // or that change alone.
    PlayerEntry e = Player();
    c.change(e);
    EncyclopediaFilter f;
    f[c.box] = c.text;
    EXPECT_EQ(EncyclopediaEntryPasses(e, f, EncyclopediaLine::RealLife), c.listed) << c.what;
  }
  // The league line for the statistics, the real-life line for the season.
  PlayerEntry e = Player();
  // The real-life line keeps 0 tackles, so a minimum of 40 passes only when the league line is the
  // one searched.
  e.SeasonLine.Tackles = 50;
  EncyclopediaFilter tackles;
  tackles[B::Tackles] = "40";
  EXPECT_FALSE(EncyclopediaEntryPasses(e, tackles, EncyclopediaLine::RealLife));
  EXPECT_TRUE(EncyclopediaEntryPasses(e, tackles, EncyclopediaLine::LeagueSeason));
}

TEST(EncyclopediaFilterTest, YearsBoundTheSeasonsAndZeroSetsNoBound) {
  test::TempFolder folder;
  const fs::path file = folder.path() / kEncyclopediaFile;
  std::vector<PlayerEntry> entries;
  for (int year : {1959, 1960, 1965, 1969, 1970, 2030}) entries.push_back(Player("P,Year" + std::to_string(year), year));
  AppendEncyclopediaEntries(file, Entries(entries));
  const auto seasons = [&](const char* first, const char* last) {
    EncyclopediaFilter f;
    f[B::FirstYear] = first;
    f[B::LastYear] = last;
    std::vector<int> out;
    // The search result is a temporary, but it lives through the loop because found and Entries
    // are data members reached directly. Behind a function returning a reference it could be
    // destroyed before the first pass.
    for (const DatabaseEntry& e : SearchEncyclopedia(file, f, EncyclopediaLine::RealLife).found.Entries)
      out.push_back(EncyclopediaSeason(e.RealLifeLine));
    return out;
  };
  EXPECT_EQ(seasons("1960", "1969"), (std::vector<int>{1960, 1965, 1969}));
  // "0" and a blank both leave that side open, so even 2030 is listed.
  EXPECT_EQ(seasons("0", ""), (std::vector<int>{1959, 1960, 1965, 1969, 1970, 2030}));
  EXPECT_EQ(seasons("", "1960"), (std::vector<int>{1959, 1960}));
}

TEST(EncyclopediaFilterTest, MoreThanTheLimitStopsAtTheLimit) {
  test::TempFolder folder;
  const fs::path file = folder.path() / kEncyclopediaFile;
  const Bytes one = EncodeEntry(Player());
  Bytes data;
  // One matching entry more than the limit is the smallest file that must set tooMany.
  for (int i = 0; i < kEncyclopediaLimit + 1; ++i) data.insert(data.end(), one.begin(), one.end());
  AppendEncyclopediaEntries(file, data);
  EncyclopediaSearch search = SearchEncyclopedia(file, {}, EncyclopediaLine::RealLife);
  EXPECT_TRUE(search.tooMany);
  EXPECT_EQ(search.found.Count(), kEncyclopediaLimit);
  EncyclopediaFilter f;
  f[B::Name] = "nobody";
  // The same file with a filter that matches nobody: the limit counts entries found, not entries
  // read.
  EXPECT_FALSE(SearchEncyclopedia(file, f, EncyclopediaLine::RealLife).tooMany);
}

// ---- Columns, the sort and the listing ------------------------------------------------------

TEST(DatabaseColumnsTest, ThePasserRatingHoldsEveryTermWithinItsBounds) {
  const DatabaseReport* passing = FindDatabaseReport("PASSING");
  // The later lines dereference the pointer and use column 11, so these two checks stop the test
  // instead of merely recording a failure.
  ASSERT_NE(passing, nullptr);
  ASSERT_EQ(passing->columns.size(), 12u);
  const auto rate = [&](int att, int comp, int yards, int td, int ints) {
    StatLineRecord s;
    s.PassAttempts = static_cast<Integer>(att);
    s.PassCompletions = static_cast<Integer>(comp);
    s.PassYards = static_cast<Integer>(yards);
    s.PassTouchdowns = static_cast<Byte>(td);
    s.InterceptionsThrown = static_cast<Byte>(ints);
    return passing->columns[11].cell(PlayerRecord{}, s);
  };
  EXPECT_EQ(std::string(passing->columns[11].title), "Rate");
  // Without attempts the rating is 0.0; nothing may be divided by the zero.
  EXPECT_EQ(rate(0, 0, 0, 0, 0), "0.0");
  // The four terms are 1.833 for completions, 1.75 for yards, 2.0 for touchdowns and 1.542 for
  // interceptions. Their sum of 7.125, divided by 6 and times 100, is 118.75, shown as 118.8.
  EXPECT_EQ(rate(30, 20, 300, 3, 1), "118.8");
  // Each term reaches its upper bound of 2.375, and 9.5 / 6 * 100 gives 158.3. In the next line
  // each term is 0 or is held at 0, so none can pull the rating below 0.0.
  EXPECT_EQ(rate(10, 10, 200, 4, 0), "158.3");
  EXPECT_EQ(rate(10, 1, 5, 0, 5), "0.0");

  PlayerRecord blocker;
  blocker.PassBlock = 8, blocker.RunBlock = 7;
  // The cell shows the mean of the two ratings, (8 + 7) / 2 = 7.5. A whole mean is written without
  // decimals, "8" and not "8.0".
  EXPECT_EQ(FindDatabaseReport("Blocking Rating")->columns[0].cell(blocker, {}), "7.5");
  blocker.RunBlock = 8;
  EXPECT_EQ(FindDatabaseReport("Blocking Rating")->columns[0].cell(blocker, {}), "8");
  EXPECT_EQ(FindDatabaseReport("no such report"), nullptr);
  EXPECT_EQ(StatisticalReports().size(), 13u);
}

TEST(DatabaseGridTest, ATitleClickSortsAndTheRanksFollow) {
  PlayerDatabase found;
  for (int yards : {450, -20, 1200}) {
    DatabaseEntry e;
    e.Player.FullName = "Back" + std::to_string(yards);
    e.RealLifeLine.SeasonYear = 154;
    e.RealLifeLine.RushYards = static_cast<Integer>(yards);
    found.Entries.push_back(e);
  }
  DatabaseGrid grid = EncyclopediaGrid(found, "Rushing", EncyclopediaLine::RealLife);
  // Four fixed columns (rank, name, year, team) come before the report's five. Row 0 holds the
  // titles, with the report's name above the players.
  ASSERT_EQ(grid.ColumnCount(), 9);
  EXPECT_EQ(grid.Cell(0, 1), "Rushing");
  EXPECT_EQ(grid.Cell(0, 5), "Yds");
  // Names are padded with blanks to 20 characters, so a comparison with a cell needs the padding
  // too.
  EXPECT_EQ(grid.Cell(1, 1), "Back450             ");
  EXPECT_EQ(grid.Cell(1, 2), "2004");
  const auto column = [&](int c) {
    std::vector<std::string> out;
    for (int r = 1; r < grid.RowCount(); ++r) out.push_back(grid.Cell(r, c));
    return out;
  };
  // The sort keeps the last sorted column here between calls; a second click on the same column
  // reverses the order. The same variable must be passed each time.
  int last = 0;
  SortDatabaseGrid(grid, 5, last);
  // The first click on a number column sorts downwards by value. As texts, "450" would come before
  // "1200".
  EXPECT_EQ(column(5), (std::vector<std::string>{"1200", "450", "-20"}));
  // The ranks are numbered again after the sort: they belong to the rows, not to the players.
  EXPECT_EQ(column(0), (std::vector<std::string>{"1", "2", "3"}));
  SortDatabaseGrid(grid, 5, last);
  EXPECT_EQ(column(5), (std::vector<std::string>{"-20", "450", "1200"}));
  EXPECT_EQ(column(0), (std::vector<std::string>{"1", "2", "3"}));
  SortDatabaseGrid(grid, 1, last);  // names ascending, as texts: "Back-20", "Back1200", "Back450"
  EXPECT_EQ(column(5), (std::vector<std::string>{"-20", "1200", "450"}));
  // A report name that is no report: the four fixed columns.
  EXPECT_EQ(EncyclopediaGrid(found, "Nothing", EncyclopediaLine::RealLife).ColumnCount(), 4);
}

TEST(DatabaseListingTest, RushersWithTheirTotals) {
  DatabaseGrid grid;
  grid.rows = {{"", "Rushing", "", "", " Att", "Yds", " Ave", "Long", "  TD"},
               {"1", "Back,Able           ", "2004", "RIV", "100", "450", "4.5", "40", "3"},
               {"2", "Runner,Benjamin Longname", "2003", "LAK", "50", "150", "3.0", "25", "1"}};
  const std::vector<std::string> lines = DatabaseListingLines(grid, 0);
  // Names are cut to 17 characters and one blank, so "Runner,Benjamin Longname" ends after the L.
  // In the totals, attempts, yards and touchdowns are sums (150, 600, 4), the average is worked
  // out from the sums, 600 / 150 = 4.0, and the long gain is the largest value, 40, not a sum.
  const std::vector<std::string> expected{
      "    Rushing" + std::string(15, ' ') + "     " + "  Att  Yds  Ave Long   TD",
      "  1 Back,Able         2004  RIV  100  450  4.5   40    3",
      "  2 Runner,Benjamin L 2003  LAK   50  150  3.0   25    1",
      "",
      std::string(27, ' ') + "      150" + "   " + "    4.0" + "    " + "     4",
      std::string(32, ' ') + "      600" + "   " + "     40",
  };
  EXPECT_EQ(lines, expected);
  // Without a report chosen: no totals block.
  EXPECT_EQ(DatabaseListingLines(grid, -1).size(), 4u);
}

TEST(DatabaseListingTest, AnEmptyGridAndRowsPastNineHundredNinetyNine) {
  DatabaseGrid grid;
  grid.rows = {{"", "Passing", "", "", "  Att", "Comp", "  C%", "Yds", "Yd/A", "Yd/C", "  TD", " TD%", " Int", " Int%",
                "Sack", "Rate"}};
  const std::vector<std::string> empty = DatabaseListingLines(grid, 2);
  // Even without players there are four lines: the titles, a blank one and two lines of totals.
  // The averages in them must come out as 0.0 although the attempts are 0.
  ASSERT_EQ(empty.size(), 4u);
  EXPECT_EQ(empty[1], "");
  EXPECT_EQ(empty[2], std::string(27, ' ') + "        0" + "   " + "    0.0" + "   " + "    0.0" + "    " + "     0" +
                          "    " + "     0" + "    " + "     0");
  EXPECT_EQ(empty[3], std::string(32, ' ') + "        0" + "   " + "      0" + "   " + "    0.0" + "   " + "    0.0" +
                          "   " + "    0.0" + "   " + "    0.0");
  for (int r = 1; r <= 1000; ++r)
    grid.rows.push_back({std::to_string(r), "Name", "2004", "RIV", "30", "20", "66.7", "300", "10.0", "15.0", "3",
                         "10.0", "1", "3.3", "0", "118.8"});
  // The sums keep each passer's ratios: 20,000 of 30,000 completed, 300,000 yards, 3,000
  // touchdowns and 1,000 interceptions. The rating in the totals must therefore equal that of a
  // single row.
  const std::vector<std::string> lines = DatabaseListingLines(grid, 2);
  EXPECT_EQ(lines[999].substr(0, 4), "999 ");
  // The rank column is three digits wide and keeps the last three, so 1000 prints as 000 and the
  // columns stay aligned.
  EXPECT_EQ(lines[1000].substr(0, 4), "000 ");
  // The passer rating of the sums: 30,000 attempts rate as each passer.
  EXPECT_EQ(lines.back().substr(lines.back().size() - 7), "  118.8");
}
