// The schedule, the record book and the playoff bracket files.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

struct SeasonFilesTest : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<League> state = std::make_unique<League>();
  SeasonFilesTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    for (int n = 1; n <= 8; ++n) state->league.TeamCities[n] = "Team " + std::to_string(n);
  }
  static ScheduleGameRecord Game(int week, int visitor, int home, const char* status = "U") {
    return test::ScheduledGame(week, visitor, home, ParseScheduleStatus(status));
  }
};

TEST_F(SeasonFilesTest, MissingScheduleIsEmptyAndWritesNothing) {
  LoadSchedule(*state);
  EXPECT_EQ(state->league.ScheduleCount, 0);
  EXPECT_FALSE(fs::exists(dir.path() / "SKED"));
}

TEST_F(SeasonFilesTest, OlderScheduleIsConverted) {
  Bytes old;
  for (int g = 1; g <= 90; ++g) {
    OldScheduleGameRecord r;
    r.Status = g % 2 ? ScheduleStatus::Played : ScheduleStatus::Unplayed;
    r.Week = static_cast<Byte>(1 + g % 15);
    r.VisitorTeam = static_cast<Byte>(1 + g % 8);
    r.HomeTeam = static_cast<Byte>(1 + (g + 3) % 8);
    r.VisitorCoach = CoachKind::Computer;
    r.HomeCoach = CoachKind::Human;
    r.Score = g % 2 ? "21-17" : "";
    r.SpareText = "zzzz";
    Bytes rec = EncodeRecord(r);
    old.insert(old.end(), rec.begin(), rec.end());
  }
  ASSERT_EQ(old.size(), 1350u);
  WriteWholeFile(dir.path() / "SKED", old);

  LoadSchedule(*state);
  EXPECT_EQ(FileLength(dir.path() / "SKED"), 90u * 350u);
  ASSERT_EQ(state->league.ScheduleCount, 90);
  for (int g = 1; g <= 90; ++g) {
    const ScheduleGameRecord& s = state->league.Schedule[g];
    const auto o = RecordAt<OldScheduleGameRecord>(old, 15, g);
    EXPECT_EQ(s.FormatVersion, 2005);
    EXPECT_EQ(s.Week, o.Week);
    EXPECT_EQ(s.HomeTeam, o.HomeTeam);
    EXPECT_EQ(s.VisitorTeam, o.VisitorTeam);
    EXPECT_EQ(s.HomeCoach, CoachKind::Human);
    EXPECT_EQ(s.Score, o.Score);
    EXPECT_EQ(s.Status, o.Status);
    EXPECT_EQ(s.RushingLeaderLine, "");
    EXPECT_EQ(s.StarLine, "");
  }
}

// The layout is told by the whole file, not by the format number of its first game: one
// damaged byte there must not turn a season into junk games of the older layout.
TEST_F(SeasonFilesTest, ADamagedFormatNumberDoesNotMakeAScheduleOld) {
  Bytes data;
  for (int g = 1; g <= 256; ++g) {
    ScheduleGameRecord r = Game(1 + (g - 1) / 16, 1 + g % 8, 1 + (g + 1) % 8);
    r.FormatVersion = 2005;
    Bytes rec = EncodeRecord(r, 350);
    data.insert(data.end(), rec.begin(), rec.end());
  }
  for (int bit = 0; bit < 16; ++bit) {
    Bytes damaged = data;
    damaged[11 + bit / 8] ^= static_cast<Byte>(1 << (bit % 8));
    WriteWholeFile(dir.path() / "SKED", damaged);
    LoadSchedule(*state);
    EXPECT_EQ(state->league.ScheduleCount, 256) << bit;
    EXPECT_EQ(state->league.Schedule[256].Week, 16) << bit;
    EXPECT_EQ(ReadWholeFile(dir.path() / "SKED"), damaged) << bit;  // nothing converted
  }
}

TEST_F(SeasonFilesTest, AFileOfNeitherLayoutIsRefusedAndLeftAlone) {
  ScheduleGameRecord r = Game(3, 1, 2, "P");
  r.FormatVersion = 1999;  // no current format number
  r.RushingLeaderLine = "Booker 22-131";
  Bytes twoGames = EncodeRecord(r, 350);
  twoGames.insert(twoGames.end(), twoGames.begin(), twoGames.end());
  const Bytes cases[] = {twoGames, Bytes(7, 'x'), Bytes(30, 0)};
  for (const Bytes& data : cases) {
    WriteWholeFile(dir.path() / "SKED", data);
    try {
      LoadSchedule(*state);
      ADD_FAILURE() << data.size() << " bytes were taken for a schedule";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find((dir.path() / "SKED").string() + " is not a schedule"), std::string::npos)
          << e.what();
    }
    EXPECT_EQ(ReadWholeFile(dir.path() / "SKED"), data);
  }
}

TEST_F(SeasonFilesTest, AGameThatCannotBePlayedIsNamedWithItsFault) {
  state->league.Schedule.clear();
  state->league.Schedule.push_back(Game(1, 1, 2));
  state->league.Schedule.push_back(Game(2, 3, 3));
  state->league.Schedule.push_back(Game(0, 1, 2));
  state->league.Schedule.push_back(Game(255, 1, 2));
  state->league.Schedule.push_back(Game(4, 1, 9));
  state->league.ScheduleCount = 5;
  EXPECT_EQ(ScheduleGameFault(*state, 1), "");
  EXPECT_EQ(ScheduleGameFault(*state, 2), "SKED game 2: team 3 cannot play itself");
  EXPECT_EQ(ScheduleGameFault(*state, 3), "SKED game 3: week 0 is not a week of the season (1 to 30)");
  EXPECT_EQ(ScheduleGameFault(*state, 4), "SKED game 4: week 255 is not a week of the season (1 to 30)");
  EXPECT_EQ(ScheduleGameFault(*state, 5), "SKED game 5: team 9 is not a team of the league");
  EXPECT_EQ(ScheduleGameFault(*state, 6), "SKED game 6: there is no such game");
}

// A game of a team number no team can have is named when the schedule is read, not left to
// vanish unseen at the next save; a game of a free team number goes quietly, as its team
// has left the league.
TEST_F(SeasonFilesTest, AGameOfATeamNumberNoTeamCanHaveIsNamed) {
  Bytes data;
  for (const ScheduleGameRecord& game : {Game(1, 1, 2), Game(1, 3, 200), Game(2, 9, 1)}) {
    ScheduleGameRecord r = game;
    r.FormatVersion = 2005;
    const Bytes rec = EncodeRecord(r, 350);
    data.insert(data.end(), rec.begin(), rec.end());
  }
  WriteWholeFile(dir.path() / "SKED", data);
  LoadSchedule(*state);
  ASSERT_EQ(state->startupProblems.size(), 1u);
  EXPECT_EQ(state->startupProblems[0].file, (dir.path() / "SKED").string());
  EXPECT_EQ(state->startupProblems[0].reason,
            "game 2 of week 1 names team 200, which is no team number (1 to 192); it is dropped at the next save of "
            "the schedule");
}

TEST_F(SeasonFilesTest, ScheduleCountCountsAQuarterRecord) {
  for (auto [extra, expected] : {std::pair{88, 3}, std::pair{87, 2}}) {
    Bytes data;
    for (int g = 1; g <= 2; ++g) {
      ScheduleGameRecord r = Game(1, 1, 2);
      r.FormatVersion = 2005;
      Bytes rec = EncodeRecord(r, 350);
      data.insert(data.end(), rec.begin(), rec.end());
    }
    data.resize(data.size() + extra, 0);
    WriteWholeFile(dir.path() / "SKED", data);
    LoadSchedule(*state);
    EXPECT_EQ(state->league.ScheduleCount, expected) << extra;
  }
}

TEST_F(SeasonFilesTest, SaveSortsByWeekAndDropsWhatTheFileCannotHold) {
  auto& sked = state->league.Schedule;
  sked.push_back(Game(3, 1, 2));
  sked.push_back(Game(1, 3, 4));
  sked.push_back(Game(3, 5, 6, "P"));
  sked.push_back(Game(2, 7, 8, "N"));
  sked.push_back(Game(31, 1, 3));      // no such week
  sked.push_back(Game(2, 1, 9));       // team 9 has no name
  sked.push_back(Game(4, 2, 4, "E"));  // erased
  state->league.ScheduleCount = sked.size();

  EXPECT_EQ(SaveSchedule(*state), 4);
  EXPECT_EQ(state->league.Schedule[6].Status, ScheduleStatus::Erased);
  EXPECT_EQ(state->league.ScheduleCount, 7);  // memory keeps its order and count

  LoadSchedule(*state);
  ASSERT_EQ(state->league.ScheduleCount, 4);
  const auto& s = state->league.Schedule;
  EXPECT_EQ(s[1].Week, 1);
  EXPECT_EQ(s[2].Week, 2);
  EXPECT_EQ(s[3].Week, 3);
  EXPECT_EQ(s[3].VisitorTeam, 1);  // the first one entered for week 3
  EXPECT_EQ(s[4].VisitorTeam, 5);
  EXPECT_EQ(s[4].Status, ScheduleStatus::Played);
}

TEST_F(SeasonFilesTest, AGameOfAFreeTeamNumberIsErasedAtLoad) {
  state->league.Schedule.push_back(Game(1, 1, 2));
  state->league.Schedule.push_back(Game(1, 3, 4));
  state->league.ScheduleCount = 2;
  SaveSchedule(*state);
  state->league.TeamCities[4] = "";
  LoadSchedule(*state);
  EXPECT_EQ(state->league.Schedule[1].Status, ScheduleStatus::Unplayed);
  EXPECT_EQ(state->league.Schedule[2].Status, ScheduleStatus::Erased);
  SaveSchedule(*state);
  LoadSchedule(*state);
  EXPECT_EQ(state->league.ScheduleCount, 1);
}

// A game's result goes into SKED as its own record when the file is the schedule in
// memory, and as a whole save otherwise; either way the file ends as SaveSchedule writes it.
TEST_F(SeasonFilesTest, OneGameIsSavedAsAWholeSaveWouldSaveIt) {
  struct Case {
    const char* what;
    bool inPlace;
    std::function<void(League&, const fs::path&)> before;  // after the load, before the game
    bool transaction = true;
  };
  const std::vector<Case> cases = {
      {"the file as loaded", true, [](League&, const fs::path&) {}},
      {"no transaction open", false, [](League&, const fs::path&) {}, false},
      {"the file's games in another order", false,
       [](League&, const fs::path& sked) {
         Bytes data = ReadWholeFile(sked);
         std::swap_ranges(data.begin() + 3 * 350, data.begin() + 4 * 350, data.begin() + 4 * 350);
         WriteWholeFile(sked, data);
       }},
      {"the file a game shorter", false,
       [](League&, const fs::path& sked) {
         Bytes data = ReadWholeFile(sked);
         data.resize(data.size() - 350);
         WriteWholeFile(sked, data);
       }},
      {"the weeks out of order in memory", false,
       [](League& l, const fs::path&) { std::swap(l.league.Schedule[1], l.league.Schedule[6]); }},
      {"a team gone from the league", false, [](League& l, const fs::path&) { l.league.TeamCities[8] = ""; }},
      {"a game erased in memory", false,
       [](League& l, const fs::path&) { l.league.Schedule[2].Status = ScheduleStatus::Erased; }},
  };
  for (const Case& c : cases) {
    auto& sked = state->league.Schedule;
    sked.clear();
    for (int g = 1; g <= 8; ++g) sked.push_back(Game(1 + (g - 1) / 2, g, 1 + g % 8, g == 7 ? "N" : "U"));
    state->league.ScheduleCount = sked.size();
    SaveSchedule(*state);
    LoadSchedule(*state);
    const fs::path path = dir.path() / "SKED";
    c.before(*state, path);

    const ScheduleGameRecord was = state->league.Schedule[4];
    state->league.Schedule[4].Status = ScheduleStatus::Played;
    state->league.Schedule[4].Score = "24-17";
    state->league.Schedule[4].RushingLeaderLine = "Harlan 22-131, 2 TD";
    bool inPlace = false;
    if (c.transaction) {
      FileTransaction saving;
      inPlace = SaveScheduleGame(*state, 4, was);
      saving.Commit();
    } else {
      inPlace = SaveScheduleGame(*state, 4, was);
    }
    EXPECT_EQ(inPlace, c.inPlace) << c.what;
    const Bytes saved = ReadWholeFile(path);
    Bytes whole;
    {
      FileTransaction dropped;  // writes nothing
      SaveSchedule(*state);
      whole = ReadWholeFile(path);
    }
    EXPECT_EQ(saved, whole) << c.what;
    EXPECT_EQ(ReadWholeFile(path), saved) << c.what;
  }
}

// Whether the schedule is in file order, found by looking at every entry: what the kept
// answer, updated from the entries changed since, must always equal.
bool PlainlyInFileOrder(const League& l) {
  const auto& league = l.league;
  if (league.ScheduleCount != league.Schedule.size()) return false;
  auto named = [&](int team) { return team >= 1 && team <= kMaxTeams && !league.TeamCities[team].empty(); };
  int week = 0;
  for (const ScheduleGameRecord& game : league.Schedule.items()) {
    if (!ScheduleGameIsSaved(game) || game.FormatVersion != kScheduleFormatVersion || !named(game.HomeTeam) ||
        !named(game.VisitorTeam) || game.Week < week)
      return false;
    week = game.Week;
  }
  return true;
}

TEST_F(SeasonFilesTest, FileOrderKeptAcrossChangesIsFileOrderFoundAfresh) {
  // Random changes through every way into the schedule and the league: one entry, the
  // vector itself, a resize, a whole assignment, the count, a team gone and back; asked
  // after one change or several, of this league and now and then of a copy of it.
  auto& league = state->league;
  auto& sked = league.Schedule;
  for (int g = 1; g <= 16; ++g) {
    ScheduleGameRecord game = Game(1 + (g - 1) / 2, 1 + g % 8, 1 + (g + 3) % 8);
    game.FormatVersion = kScheduleFormatVersion;
    sked.push_back(game);
  }
  league.ScheduleCount = sked.size();
  ASSERT_TRUE(ScheduleInFileOrder(*state));
  std::mt19937 rng(20050309);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // A week that keeps entry g in order with its neighbours, more often than not.
  auto weekFor = [&](int g) {
    const int low = g > 1 ? sked.items()[g - 1].Week : 1;
    const int high = g < sked.size() ? sked.items()[g + 1].Week : low + 1;
    return pick(0, 5) == 0 ? pick(1, 12) : pick(low, std::max(low, high));
  };
  std::unique_ptr<League> copy;
  int inOrder = 0, notInOrder = 0;
  for (int step = 0; step < 3000; ++step) {
    const int n = sked.size();
    const int g = pick(1, n);
    int change = pick(0, 24);
    if (change > 12) change = 10 + change % 3;  // entries are more often set right than spoilt
    switch (change) {
      case 0: sked[g].Week = static_cast<Byte>(weekFor(g)); break;
      case 1: {
        const ScheduleStatus statuses[] = {ScheduleStatus::Played, ScheduleStatus::Unplayed, ScheduleStatus::Next,
                                           ScheduleStatus::Erased};
        sked[g].Status = statuses[pick(0, 4) % 4];
        break;
      }
      case 2: sked[g].HomeTeam = static_cast<Byte>(pick(0, 8) == 0 ? 9 : pick(1, 8)); break;
      case 3: league.TeamCities[pick(1, 9)] = pick(0, 3) == 0 ? "" : "Team"; break;
      case 4: sked[g].FormatVersion = pick(0, 3) ? kScheduleFormatVersion : 2002; break;
      case 5: sked.raw()[static_cast<std::size_t>(g - 1)].Week = static_cast<Byte>(weekFor(g)); break;
      case 6:
        if (pick(0, 1) && n > 2) {
          sked.resize(n - 1);
        } else {
          ScheduleGameRecord game = sked.items()[n];
          sked.push_back(game);
        }
        if (pick(0, 7)) league.ScheduleCount = sked.size();
        break;
      case 7: {
        const List1<ScheduleGameRecord> whole = sked.items();
        sked = whole;
        break;
      }
      case 8: league.ScheduleCount = pick(0, 7) ? sked.size() : sked.size() + 1; break;
      case 9:
        for (ScheduleGameRecord& game : sked) game.Week = std::max<Byte>(game.Week, 1);
        break;
      case 10:
      case 11: {
        // Entry g set right, so that whole schedules in order come up again.
        ScheduleGameRecord game = Game(weekFor(g), pick(1, 8), pick(1, 8));
        game.FormatVersion = kScheduleFormatVersion;
        sked[g] = game;
        break;
      }
      case 12:
        // Every entry set right one by one, the league's teams and count too.
        for (int e = 1; e <= n; ++e) {
          ScheduleGameRecord game = Game(1 + (e - 1) / 2, 1 + e % 8, 1 + (e + 3) % 8);
          game.FormatVersion = kScheduleFormatVersion;
          sked[e] = game;
        }
        for (int team = 1; team <= 8; ++team) league.TeamCities[team] = "Team";
        league.ScheduleCount = sked.size();
        break;
    }
    if (pick(0, 2) == 0) continue;  // several changes before the next question
    const bool expected = PlainlyInFileOrder(*state);
    ASSERT_EQ(ScheduleInFileOrder(*state), expected) << "step " << step;
    (expected ? inOrder : notInOrder)++;
    if (step % 97 == 0) {
      copy = std::make_unique<League>();
      copy->league = league;
      copy->league.Schedule[1].Status = ScheduleStatus::Erased;
      ASSERT_EQ(ScheduleInFileOrder(*copy), PlainlyInFileOrder(*copy)) << "step " << step;
    }
  }
  // Both answers came up many times.
  EXPECT_GT(inOrder, 100);
  EXPECT_GT(notInOrder, 100);
}

TEST_F(SeasonFilesTest, RecordBookAndBracketRoundTrip) {
  state->league.LeagueRecords[2] = {245, "Harlan", "TOL", "10/4/2026"};
  state->league.LeagueRecords[163] = {5210, "Meeks", "ELL", "2025"};
  SaveRecords(*state);
  EXPECT_EQ(FileLength(dir.path() / "RECORDS"), 6000u);
  state->league.PlayoffBracket.Seeds[16] = 31;
  state->league.PlayoffBracket.Winners[15] = 7;
  state->league.PlayoffBracket.KeepSeasonStats = 1;
  SavePlayoffs(*state);
  EXPECT_EQ(FileLength(dir.path() / "PLAYOFFS"), 5000u);

  auto fresh = std::make_unique<League>();
  fresh->setup.LeagueFolder = dir.path();
  LoadRecords(*fresh);
  LoadPlayoffs(*fresh);
  EXPECT_EQ(fresh->league.LeagueRecords, state->league.LeagueRecords);
  EXPECT_EQ(fresh->league.PlayoffBracket, state->league.PlayoffBracket);
  Bytes raw = ReadWholeFile(dir.path() / "PLAYOFFS");
  EXPECT_EQ(raw[16], 31);  // seed 16
  EXPECT_EQ(raw[97], 1);
}

// The book is read over the one the league holds (every game start does so): whatever the
// file holds replaces each entry, a record cut short by the file's end reads as zeros where
// it ends, and the entries past the end, or all of them without a file, come back blank.
TEST_F(SeasonFilesTest, RecordBookReadOverTheOneHeld) {
  state->league.LeagueRecords[1] = {77, "Okafor", "BRK", "9/9/2001"};
  state->league.LeagueRecords[2] = {245, "Harlan", "TOL", "10/4/2026"};
  SaveRecords(*state);
  Bytes bytes = ReadWholeFile(dir.path() / "RECORDS");
  bytes.resize(30 + 6);  // record 2 ends inside its holder's name: "Harl"
  WriteWholeFile(dir.path() / "RECORDS", bytes);

  auto held = std::make_unique<League>();
  held->setup.LeagueFolder = dir.path();
  for (int k = 1; k <= kLeagueRecordEntries; ++k) held->league.LeagueRecords[k] = {static_cast<Integer>(k), "Stale name", "OLD", "1/1/1999"};
  LoadRecords(*held);
  EXPECT_EQ(held->league.LeagueRecords[1], (LeagueRecordEntry{77, "Okafor", "BRK", "9/9/2001"}));
  EXPECT_EQ(held->league.LeagueRecords[2], (LeagueRecordEntry{245, "Harl", "", ""}));
  for (int k = 3; k <= kLeagueRecordEntries; ++k) EXPECT_EQ(held->league.LeagueRecords[k], LeagueRecordEntry{}) << k;

  std::filesystem::remove(dir.path() / "RECORDS");
  held->league.LeagueRecords[1].Holder = "Stale name";
  LoadRecords(*held);
  for (int k = 1; k <= kLeagueRecordEntries; ++k) EXPECT_EQ(held->league.LeagueRecords[k], LeagueRecordEntry{}) << k;
}

// A book read again and again by one league, as every game start does, comes out each time
// as a first reading of its file by another league: through entries changed in memory and
// not saved, entries saved past their widths, bytes of the file changed under it, and files
// cut short, grown again or gone.
TEST_F(SeasonFilesTest, RecordBookReadAgainIsAFirstReading) {
  std::mt19937 gen(11);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
  const std::vector<std::string> texts = {"", "Okafor", "Harlan", "Meeks-Van Dyke Jr", " padded ", "10/4/2026"};
  auto text = [&] { return texts[static_cast<std::size_t>(pick(0, static_cast<int>(texts.size()) - 1))]; };
  const fs::path file = dir.path() / "RECORDS";
  for (int k = 1; k <= kLeagueRecordEntries; ++k)
    state->league.LeagueRecords[k] = {static_cast<Integer>(k), text(), "TOL", text()};
  SaveRecords(*state);

  auto held = std::make_unique<League>();
  held->setup.LeagueFolder = dir.path();
  for (int step = 0; step < 300; ++step) {
    const int k = pick(1, kLeagueRecordEntries);
    switch (pick(0, 5)) {
      case 0:  // changed in memory only
        held->league.LeagueRecords[k] = {static_cast<Integer>(pick(-5, 30000)), text(), text(), text()};
        break;
      case 1:  // changed and saved, past the field widths too
        held->league.LeagueRecords[k] = {static_cast<Integer>(pick(-5, 30000)), text(), text(), text()};
        SaveRecords(*held);
        break;
      case 2: {  // bytes of the file changed, its length kept
        if (!fs::exists(file)) break;
        Bytes bytes = ReadWholeFile(file);
        if (bytes.empty()) break;
        bytes[static_cast<std::size_t>(pick(0, static_cast<int>(bytes.size()) - 1))] = static_cast<Byte>(pick(0, 255));
        WriteWholeFile(file, bytes);
        break;
      }
      case 3: {  // cut short, inside an entry or at its end
        if (!fs::exists(file)) break;
        Bytes bytes = ReadWholeFile(file);
        bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(pick(0, 27 * 12))));
        WriteWholeFile(file, bytes);
        break;
      }
      case 4:  // saved whole again, from the other league's book
        SaveRecords(*state);
        break;
      default:
        if (pick(0, 9) == 0) fs::remove(file);
        break;
    }
    LoadRecords(*held);
    auto fresh = std::make_unique<League>();
    fresh->setup.LeagueFolder = dir.path();
    LoadRecords(*fresh);
    ASSERT_EQ(held->league.LeagueRecords, fresh->league.LeagueRecords) << "step " << step;
  }
}

}  // namespace
}  // namespace tolvane
