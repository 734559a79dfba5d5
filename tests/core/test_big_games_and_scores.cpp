// The big-games file and the game-scores file: which performances are listed and how,
// where records go in files whose records end short of their slots, and the game number.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/startup.hpp"
#include "core/data/state.hpp"
#include "core/results/big_games.hpp"
#include "core/results/game_scores.hpp"
#include "core/results/short_records.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

constexpr const char* kDay = "03-09-2005";

struct TwoSides : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  ProgramState& s = *owned;
  SlotState& t = s.teamSlots;

  TwoSides() {
    s.setup.ProgramFolder = dir.path();
    s.setup.LeagueFolder = dir.path();
    t.SlotTeamNumbers[1] = 7;
    t.SlotTeamNumbers[2] = 12;
    t.SlotTeams[1].City = "Riverton";
    t.SlotTeams[1].Abbreviation = "RIV";
    t.SlotTeams[2].City = "Lake Wobegon Falls";
    t.SlotTeams[2].Abbreviation = "LAK";
    t.PlayerCounts[1] = 5;
    t.PlayerCounts[2] = 5;
    for (int slot = 1; slot <= 2; ++slot)
      for (int p = 1; p <= 5; ++p) {
        t.Players(slot, p).TeamNumber = static_cast<Byte>(t.SlotTeamNumbers[slot]);
        t.Players(slot, p).ShortName = (slot == 1 ? "Vis" : "Hom") + std::to_string(p);
      }
    // Middling offences on both sides: no team record.
    Offence(1, 150, 150, 0);
    Offence(2, 150, 150, 0);
  }
  StatLineRecord& Line(int slot, int p) { return t.PlayerStats(StatKind::Game, slot, p); }
  void Offence(int slot, int rush, int pass, int sacks) {
    s.stats.RushYardsBySlot[slot] = rush;
    s.stats.PassYardsBySlot[slot] = pass;
    s.stats.SackYardsLostBySlot[slot] = sacks;
  }
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const BigGameRecord& r : BigGamesOfGame(s, kDay)) keys.push_back(r.Category);
    return keys;
  }
};

using BigGames = TwoSides;
using GameScores = TwoSides;

TEST_F(BigGames, ThresholdsOfThePlayerCategories) {
  struct Case {
    const char* key;
    void (*set)(StatLineRecord&, int);
    int below, at;
  };
  const Case cases[] = {
      {"RUSH100", [](StatLineRecord& l, int v) { l.RushYards = static_cast<Integer>(v); }, 99, 100},
      {"REC100", [](StatLineRecord& l, int v) { l.ReceivingYards = static_cast<Integer>(v); }, 99, 100},
      {"PASS300", [](StatLineRecord& l, int v) { l.PassYards = static_cast<Integer>(v); }, 299, 300},
      {"TACKLE10", [](StatLineRecord& l, int v) { l.Tackles = static_cast<Byte>(v); }, 9, 10},
      {"INT2", [](StatLineRecord& l, int v) { l.Interceptions = static_cast<Byte>(v); }, 1, 2},
      {"SACK2", [](StatLineRecord& l, int v) { l.Sacks = static_cast<Byte>(v); }, 1, 2},
  };
  for (const Case& c : cases) {
    StatLineRecord& l = Line(1, 2);
    l = StatLineRecord{};
    c.set(l, c.below);
    EXPECT_TRUE(Keys().empty()) << c.key;
    c.set(l, c.at);
    const auto records = BigGamesOfGame(s, kDay);
    ASSERT_EQ(records.size(), 1u) << c.key;
    EXPECT_EQ(records[0].Category, c.key);
    EXPECT_EQ(records[0].Value, c.at) << c.key;
    EXPECT_EQ(records[0].PlayerName, "Vis2");
    EXPECT_EQ(records[0].TeamCode, "RIV");
    EXPECT_EQ(records[0].OpponentCode, "LAK");
    EXPECT_EQ(records[0].GameDate, 38420.0);
  }
  Line(1, 2) = StatLineRecord{};
}

TEST_F(BigGames, DescriptionsAndOrder) {
  StatLineRecord& rb = Line(2, 4);  // a back who ran and caught for 100 each
  rb.RushAttempts = 23;
  rb.RushYards = 145;
  rb.RushTouchdowns = 2;
  rb.Receptions = 8;
  rb.ReceivingYards = 110;
  StatLineRecord& qb = Line(1, 1);
  qb.PassAttempts = 41;
  qb.PassCompletions = 27;
  qb.PassYards = 322;
  qb.PassTouchdowns = 3;
  StatLineRecord& lb = Line(1, 3);
  lb.Tackles = 12;
  lb.Sacks = 2;
  lb.SackYards = 15;
  lb.Stuffs = 1;
  lb.Interceptions = 2;
  lb.InterceptionYards = -3;
  const auto r = BigGamesOfGame(s, kDay);
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0].Category, "PASS300");
  EXPECT_EQ(r[0].Description, " 41-27-322  3 Td");
  EXPECT_EQ(r[1].Category, "TACKLE10");
  EXPECT_EQ(r[1].Description, " 2 Sacks  1 Stuffs");
  EXPECT_EQ(r[2].Category, "INT2");
  EXPECT_EQ(r[2].Description, " 2--3  0 Td");
  EXPECT_EQ(r[3].Category, "SACK2");
  EXPECT_EQ(r[3].Description, " 2-15");
  EXPECT_EQ(r[4].Category, "RUSH100");
  EXPECT_EQ(r[4].Description, " 23-145  2 Td");
  EXPECT_EQ(r[5].Category, "REC100");
  EXPECT_EQ(r[5].Description, " 8-110  0 Td");
  EXPECT_EQ(r[5].PlayerName, "Hom4");
  EXPECT_EQ(r[5].TeamCode, "LAK");
  EXPECT_EQ(r[5].OpponentCode, "RIV");

  // A player no longer on the slot's team gives nothing.
  t.Players(2, 4).TeamNumber = 255;
  EXPECT_EQ(BigGamesOfGame(s, kDay).size(), 4u);
}

TEST_F(BigGames, TeamCategories) {
  Offence(1, 150, 300, 20);  // 430 net
  Offence(2, 60, 140, 1);    // 199 net
  auto r = BigGamesOfGame(s, kDay);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].Category, "OFFENSE400");
  EXPECT_EQ(r[0].Value, 430);
  EXPECT_EQ(r[0].Description, " 150 rushing   280 passing");
  EXPECT_EQ(r[0].PlayerName, "Riverton");
  EXPECT_EQ(r[0].TeamCode, "");
  EXPECT_EQ(r[0].OpponentCode, "LAK");
  EXPECT_EQ(r[1].Category, "DEFENSE200");
  EXPECT_EQ(r[1].Value, 199);
  EXPECT_EQ(r[1].Description, "  60 rushing   139 passing");
  EXPECT_EQ(r[1].PlayerName, "Riverton");

  // Exactly 400 is a big offence, exactly 200 allowed is not a big defence; both teams
  // can hold the other under 200, the second in its own city's name (cut at 10).
  Offence(1, 100, 300, 0);
  Offence(2, 60, 140, 0);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"OFFENSE400"}));
  Offence(1, 50, 100, 10);
  Offence(2, 40, 60, 2);
  r = BigGamesOfGame(s, kDay);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].Category, "DEFENSE200");
  EXPECT_EQ(r[1].Category, "DEFENSE200");
  EXPECT_EQ(r[1].PlayerName, "Lake Wobeg");
  EXPECT_EQ(r[1].Value, 140);
  EXPECT_EQ(r[1].OpponentCode, "RIV");
}

TEST_F(BigGames, AppendingToTheFile) {
  Line(1, 1).RushYards = 120;
  SaveBigGames(s, s, kDay);
  const fs::path file = dir.path() / "BIGGAME";
  EXPECT_EQ(FileLength(file), 70u);
  Line(2, 2).Tackles = 11;
  Line(2, 3).Sacks = 3;
  SaveBigGames(s, s, kDay);
  // Three more: each a slot of 80 on, the last one ends 10 bytes short.
  EXPECT_EQ(FileLength(file), 80u * 3 + 70);
  const Bytes b = ReadWholeFile(file);
  const auto rec = [&](int k) { return RecordAt<BigGameRecord>(b, kBigGameSlotLength, k); };
  EXPECT_EQ(rec(1).Category, "RUSH100");
  EXPECT_EQ(rec(2).Category, "RUSH100");
  EXPECT_EQ(rec(3).Category, "TACKLE10");
  EXPECT_EQ(rec(4).Category, "SACK2");
  EXPECT_EQ(rec(4).PlayerName, "Hom3");
  EXPECT_EQ(rec(4).GameDate, 38420.0);
  // The 10 bytes after a record are never written.
  for (std::size_t i = 70; i < 80; ++i) EXPECT_EQ(b[i], 0) << i;
}

// A game's save holds these files for a whole run of games; its records go into them in
// place. The bytes are those a save of their own writes, and a save given up takes them
// back out.
TEST_F(BigGames, RecordsAddedInsideAnOpenSaveAreTheSameAndGoWithIt) {
  auto game = [&](int n) {
    if (n == 1) Line(1, 1).RushYards = 120;
    if (n == 2) {
      Line(2, 2).Tackles = 11;
      Line(2, 3).Sacks = 3;
    }
    if (n == 3) Line(2, 4).RushYards = 140;
    SaveBigGames(s, s, kDay);
    SaveGameScores(s, s, n);
  };
  auto files = [&] {
    return std::make_pair(ReadWholeFile(dir.path() / "BIGGAME"), ReadWholeFile(dir.path() / "SCORES"));
  };

  game(1);  // each save on its own
  game(2);
  const auto alone = files();
  ASSERT_EQ(alone.first.size(), 80u * 3 + 70);
  ASSERT_EQ(alone.second.size(), 40u * 3 + 38);

  RemoveFile(dir.path() / "BIGGAME");
  RemoveFile(dir.path() / "SCORES");
  for (auto [slot, p] : {std::pair{1, 1}, {2, 2}, {2, 3}}) Line(slot, p) = {};
  {
    FileTransaction run;
    game(1);
    run.Commit();
  }
  {
    FileTransaction run;  // holds both files from here on
    game(2);
    {
      FileTransaction given;  // a game whose save is given up
      game(3);
      EXPECT_GT(FileLength(dir.path() / "SCORES"), alone.second.size());
    }
    EXPECT_EQ(files(), alone);
    run.Commit();
  }
  EXPECT_EQ(files(), alone);
}

// Records appended together land where appending them one at a time puts them, whatever the
// file's length before (a record may then overlap the old end or leave a gap past it), with
// the same bytes between them; records longer than their slots too. Inside a transaction and
// outside one.
TEST(ShortRecords, AppendedTogetherAsOneAtATime) {
  struct Case {
    std::size_t slot;
    std::size_t before;  // the file's length before, in bytes of 0xAB
    std::vector<std::size_t> sizes;
  };
  const Case cases[] = {
      {80, 0, {70}},         {80, 0, {70, 70, 70}},      {80, 160, {70, 70}},    {80, 230, {70, 70, 70, 70}},
      {80, 190, {70, 70}},   {80, 200, {70, 70}},        {80, 280, {70, 70}},    {80, 235, {70, 70}},
      {40, 798, {38, 38}},   {40, 0, {38, 38}},          {40, 50, {50, 50, 50}}, {40, 20, {40, 40}},
      {80, 40, {10, 10}},    {80, 35, {10, 10, 70}},     {80, 120, {10, 70}},
  };
  test::TempFolder dir;
  int n = 0;
  for (const Case& c : cases) {
    for (const bool inTransaction : {false, true}) {
      const std::string what = "slot " + std::to_string(c.slot) + ", " + std::to_string(c.before) + " bytes before, " +
                               std::to_string(c.sizes.size()) + " records" + (inTransaction ? ", in a transaction" : "");
      std::vector<Bytes> records;
      for (std::size_t k = 0; k < c.sizes.size(); ++k) records.emplace_back(c.sizes[k], static_cast<Byte>(k + 1));
      const fs::path alone = dir.path() / ("ALONE" + std::to_string(++n));
      const fs::path together = dir.path() / ("TOGETHER" + std::to_string(n));
      WriteWholeFile(alone, Bytes(c.before, 0xAB));
      WriteWholeFile(together, Bytes(c.before, 0xAB));

      std::vector<long> want;
      std::size_t length = c.before;
      for (const Bytes& r : records) {
        want.push_back(NextShortRecord(length, c.slot));
        WriteShortRecord(alone, c.slot, want.back(), r);
        length = FileLength(alone);
      }

      std::vector<long> numbers(records.size());
      {
        std::optional<FileTransaction> saving;
        if (inTransaction) saving.emplace();
        AppendShortRecords(together, c.slot, c.before, records, numbers);
        if (saving) saving->Commit();
      }
      EXPECT_EQ(numbers, want) << what;
      EXPECT_EQ(ReadWholeFile(together), ReadWholeFile(alone)) << what;
    }
  }
}

TEST(DateValues, DaysSinceTheEndOf1899) {
  EXPECT_EQ(DateValueOfText("03-09-2005"), 38420.0);
  EXPECT_EQ(DateValueOfText("01-01-1900"), 2.0);
  EXPECT_EQ(DateValueOfText("12-31-1899"), 1.0);
  EXPECT_EQ(DateValueOfText("02-30-2005"), 0.0);
  EXPECT_EQ(DateValueOfText("soon"), 0.0);
}

TEST(DateValues, TextOfAValueReadFromAFile) {
  // A big-game record's date is eight bytes of a file: anything may stand there.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {38420.0, "03-09-2005"},
      {38420.9, "03-09-2005"},
      {0.0, "12-30-1899"},
      {-657434.0, "01-01-0100"},
      {2958465.0, "12-31-9999"},
      {2958465.5, "12-31-9999"},
      {2958466.0, "          "},
      {-657435.0, "          "},
      {-9.2e18, "          "},
      {1e300, "          "},
      {std::numeric_limits<double>::infinity(), "          "},
      {-std::numeric_limits<double>::infinity(), "          "},
      {std::numeric_limits<double>::quiet_NaN(), "          "},
  };
  for (const auto& c : cases) EXPECT_EQ(DateTextOfValue(c.value), c.text) << c.value;
}

TEST_F(GameScores, GameNumbersAndPlacesFollowTheFileLength) {
  const fs::path file = dir.path() / "SCORES";
  EXPECT_EQ(NextGameNumber(s), 1);
  s.situation.ScoreBySlot[1] = 21;
  s.situation.ScoreBySlot[2] = 24;
  const GameScorePlaces first = SaveGameScores(s, s, 1);
  EXPECT_EQ(first.visitor, 1);
  EXPECT_EQ(first.home, 2);
  EXPECT_EQ(FileLength(file), 78u);
  EXPECT_EQ(NextGameNumber(s), 2);

  // Ten games stored: 20 records, 798 bytes.
  const Bytes one = ReadWholeFile(file);
  Bytes ten;
  for (std::size_t k = 0; k < 20; ++k) {
    ten.resize(k * 40, 0);
    const auto from = one.begin() + static_cast<std::ptrdiff_t>(k % 2 * 40);
    ten.insert(ten.end(), from, from + 38);
  }
  ASSERT_EQ(ten.size(), 798u);
  WriteWholeFile(file, ten);
  EXPECT_EQ(NextGameNumber(s), 11);
  const GameScorePlaces eleventh = SaveGameScores(s, s, 11);
  EXPECT_EQ(eleventh.visitor, 21);
  EXPECT_EQ(eleventh.home, 22);
  EXPECT_EQ(FileLength(file), 878u);
  const Bytes b = ReadWholeFile(file);
  EXPECT_EQ(RecordAt<GameScoreRecord>(b, kScoresRecordLength, 21).BoxNumber, 11);
  EXPECT_EQ(RecordAt<GameScoreRecord>(b, kScoresRecordLength, 22).Side, 2);
  EXPECT_EQ(b[798], 0);  // the two unwritten bytes of record 20
  EXPECT_EQ(b[799], 0);
}

// A score file cut off inside a game's records (a copy broken off, a failing disk) is told
// at start-up, naming the file; the next game keeps every byte it held and starts a pair of
// its own, numbered after the cut-off game. A whole file is not told.
TEST_F(GameScores, ACutOffScoreFileIsToldAndKept) {
  const fs::path file = dir.path() / "SCORES";
  s.situation.ScoreBySlot[1] = 21;
  s.situation.ScoreBySlot[2] = 24;
  for (int g = 1; g <= 3; ++g) SaveGameScores(s, s, g);
  const Bytes three = ReadWholeFile(file);
  ASSERT_EQ(three.size(), 238u);
  const struct {
    std::size_t length;
    bool whole;
    long visitorRecord;  // where the next game's records start
  } cases[] = {
      {238, true, 7},   // three whole games
      {240, true, 7},   // the last record filling its slot
      {0, true, 1},     // no game yet
      {200, false, 7},  // game 3's home record missing
      {230, false, 7},  // game 3's home record cut short
      {210, false, 7},  // ... early in its slot
      {170, false, 7},  // game 3's visitor record cut short
      {100, false, 5},  // game 2's visitor record cut short
      {20, false, 3},   // game 1's visitor record cut short
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.length) + " bytes";
    Bytes cut(three.begin(), three.begin() + static_cast<std::ptrdiff_t>(std::min(c.length, three.size())));
    cut.resize(c.length, 0);
    WriteWholeFile(file, cut);
    s.startupProblems.clear();
    CheckScoresFile(s);
    if (c.whole) {
      EXPECT_TRUE(s.startupProblems.empty()) << what;
    } else {
      ASSERT_EQ(s.startupProblems.size(), 1u) << what;
      EXPECT_EQ(s.startupProblems[0].file, file.string()) << what;
      EXPECT_NE(s.startupProblems[0].reason.find("cut off"), std::string::npos) << what;
    }
    const int number = NextGameNumber(s);
    EXPECT_EQ(number, (c.visitorRecord + 1) / 2) << what;
    const GameScorePlaces places = SaveGameScores(s, s, number);
    EXPECT_EQ(places.visitor, c.visitorRecord) << what;
    EXPECT_EQ(places.home, c.visitorRecord + 1) << what;
    const Bytes after = ReadWholeFile(file);
    ASSERT_GE(after.size(), cut.size()) << what;
    EXPECT_TRUE(std::equal(cut.begin(), cut.end(), after.begin())) << what << ": a byte it held was changed";
    EXPECT_EQ(RecordAt<GameScoreRecord>(after, kScoresRecordLength, c.visitorRecord).BoxNumber, number) << what;
    s.startupProblems.clear();
    CheckScoresFile(s);
    EXPECT_TRUE(s.startupProblems.empty()) << what << ": whole again after the game";
  }
}

// The game number the score file gives, found by decoding every record: its complete pairs
// plus one, past the box number of every record.
int NumberFromEveryRecord(const Bytes& scores) {
  int next = static_cast<int>(static_cast<double>(scores.size()) / 80 + 0.5) + 1;
  for (long k = 1; k <= static_cast<long>(scores.size() / kScoresRecordLength) + 1; ++k)
    next = std::max(next, RecordAt<GameScoreRecord>(scores, kScoresRecordLength, k).BoxNumber + 1);
  return next;
}

TEST_F(GameScores, TheNumberKeptFromTheScoreFileFollowsEveryChangeOfIt) {
  // The file is scanned once and then followed game by game; whatever else changes it,
  // the next number is the one a fresh look at every record gives.
  const fs::path file = dir.path() / "SCORES";
  auto expectFresh = [&](const std::string& what) {
    EXPECT_EQ(NextGameNumber(s), NumberFromEveryRecord(ReadWholeFile(file))) << what;
  };
  {
    FileTransaction batch;
    GameScorePlaces highest;
    for (int game = 1; game <= 30; ++game) {
      const int n = NextGameNumber(s);
      // Some games take a higher number, as past box files put in by hand.
      const GameScorePlaces places = SaveGameScores(s, s, game % 7 == 3 ? n + 40 : n);
      if (game % 7 == 3) highest = places;
      expectFresh("game " + std::to_string(game) + " added");
    }
    SetGameScoreBoxNumber(s, {3, 4}, 900);
    expectFresh("a game's number raised in place");
    SetGameScoreBoxNumber(s, {3, 4}, 0);
    SetGameScoreBoxNumber(s, highest, 0);
    expectFresh("the highest numbers taken out in place");
    Bytes shorter = ReadWholeFile(file);
    shorter.resize(200);
    WriteWholeFile(file, shorter);
    expectFresh("the file replaced by a shorter one");
    {
      FileTransaction given;  // a game whose save is given up
      SaveGameScores(s, s, 5000);
      EXPECT_EQ(NextGameNumber(s), 5001);
    }
    expectFresh("a game's save given up");
    SaveGameScores(s, s, NextGameNumber(s));
    expectFresh("a game added after it");
    batch.Commit();
  }
  expectFresh("the run saved");
  // Read from the disk, and unchanged long enough to be known by its identity there...
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  expectFresh("the file settled on the disk");
  // ...then changed by another program, at the same length.
  Bytes changed = ReadWholeFile(file);
  changed[33] = 0x58;
  changed[34] = 0x1b;  // box number 7000 in the first record
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(changed.data()), static_cast<std::streamsize>(changed.size()));
  }
  EXPECT_EQ(NextGameNumber(s), 7001);
  // Another league's file is its own.
  test::TempFolder other;
  s.setup.LeagueFolder = other.path();
  EXPECT_EQ(NextGameNumber(s), 1);
}

TEST_F(GameScores, TheScheduleNumbersKeptFollowEveryChangeOfTheSchedule) {
  // No score file and no box file: the next number is past every box number the schedule
  // names, however its entries were changed since it was last asked.
  auto& sked = s.league.Schedule;
  for (int g = 1; g <= 30; ++g) {
    ScheduleGameRecord game;
    game.BoxNumber = static_cast<Integer>(g % 3 == 0 ? g : 0);
    sked.push_back(game);
  }
  auto lookedAtAfresh = [&] {
    int next = 1;
    for (const ScheduleGameRecord& game : sked.items()) next = std::max(next, game.BoxNumber + 1);
    return next;
  };
  ASSERT_EQ(NextGameNumber(s), 31);
  std::mt19937 rng(7);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int step = 0; step < 600; ++step) {
    const int g = pick(1, sked.size());
    const auto number = static_cast<Integer>(pick(0, 3) == 0 ? pick(0, 500) : pick(0, 40));
    switch (pick(0, 5)) {
      case 0:
      case 1: sked[g].BoxNumber = number; break;  // raised or lowered, the highest too
      case 2: sked.raw()[static_cast<std::size_t>(g - 1)].BoxNumber = number; break;
      case 3:
        if (pick(0, 1) && sked.size() > 2) {
          sked.resize(sked.size() - 1);
        } else {
          ScheduleGameRecord game;
          game.BoxNumber = number;
          sked.push_back(game);
        }
        break;
      case 4: {
        List1<ScheduleGameRecord> whole = sked.items();
        whole[g].BoxNumber = number;
        sked = whole;
        break;
      }
      case 5:
        for (ScheduleGameRecord& game : sked) game.BoxNumber = static_cast<Integer>(game.BoxNumber / 2);
        break;
    }
    if (pick(0, 2) == 0) continue;  // several changes before the next question
    ASSERT_EQ(NextGameNumber(s), lookedAtAfresh()) << "step " << step;
    if (step % 50 == 0) {
      // Another league's schedule, even one just like it, is its own.
      auto other = std::make_unique<ProgramState>();
      other->setup.LeagueFolder = dir.path();
      other->league.Schedule = sked.items();
      other->league.Schedule[1].BoxNumber = 4000;
      EXPECT_EQ(NextGameNumber(*other), 4001);
    }
  }
}

TEST_F(GameScores, BoxFilesUnderAnySpellingHoldTheirNumbers) {
  for (const char* name : {"BOX3.BOX", "box4.box", "Box6.Box", "BOX12.BOX", "BOX5.BOXX", "BOXA.BOX", "BOX.BOX",
                           "XBOX7.BOX", "BOX123456.BOX"})
    WriteWholeFile(dir.path() / name, Bytes{1});
  fs::create_directory(dir.path() / "BOX8.BOX");  // a folder by the name still takes it
  EXPECT_EQ(BoxNumbersInFolder(dir.path()), (std::vector<int>{3, 4, 6, 8, 12}));
  EXPECT_TRUE(BoxNumbersInFolder(dir.path() / "missing").empty());

  // Empty records: numbers from 1, past every number on disk in a row.
  struct Case {
    std::vector<const char*> files;
    int next;
  };
  const std::vector<Case> cases = {
      {{}, 1},
      {{"box1.box"}, 2},
      {{"BOX1.BOX", "Box2.bOX", "box3.BOX"}, 4},
      {{"box2.box"}, 1},  // a gap stays free: the next number is the first not taken
  };
  for (const Case& c : cases) {
    test::TempFolder league;
    s.setup.LeagueFolder = league.path();
    for (const char* name : c.files) WriteWholeFile(league.path() / name, Bytes{1});
    EXPECT_EQ(NextGameNumber(s), c.next) << (c.files.empty() ? "" : c.files.back());
  }

  // A box file staged by the open transaction, not on disk yet, is taken too.
  test::TempFolder league;
  s.setup.LeagueFolder = league.path();
  FileTransaction run;
  WriteWholeFile(league.path() / "BOX1.BOX", Bytes{1});
  EXPECT_FALSE(fs::exists(league.path() / "BOX1.BOX"));
  EXPECT_EQ(NextGameNumber(s), 2);
}

TEST_F(GameScores, BoxFilesOnDiskAndStagedTakeNumbersTogether) {
  // During a run the numbers taken are those on disk and those staged by the run (in its
  // batch or in a game's own transaction within it); a run of taken numbers is passed
  // whichever holds each.
  struct Case {
    std::vector<const char*> onDisk;
    std::vector<const char*> inBatch;
    std::vector<const char*> inGame;
    int next;
  };
  const std::vector<Case> cases = {
      {{"BOX1.BOX"}, {}, {}, 2},
      {{}, {"BOX1.BOX"}, {}, 2},
      {{}, {}, {"BOX1.BOX"}, 2},
      {{"BOX1.BOX", "box3.box"}, {"BOX2.BOX"}, {"BOX4.BOX"}, 5},
      {{"BOX2.BOX"}, {"BOX3.BOX"}, {}, 1},  // the first number free stays the next
      {{}, {"BOX1.BOX"}, {"BOX2.BOX", "BOX3.BOX"}, 4},
  };
  for (const Case& c : cases) {
    test::TempFolder league;
    s.setup.LeagueFolder = league.path();
    for (const char* name : c.onDisk) WriteWholeFile(league.path() / name, Bytes{1});
    FileTransaction batch;
    for (const char* name : c.inBatch) WriteWholeFile(league.path() / name, Bytes{1});
    FileTransaction game;
    for (const char* name : c.inGame) WriteWholeFile(league.path() / name, Bytes{1});
    EXPECT_EQ(NextGameNumber(s), c.next) << c.onDisk.size() << " on disk, " << c.inBatch.size() << " in the batch, "
                                         << c.inGame.size() << " in the game";
  }
}

TEST_F(GameScores, ANumberARecordHoldsIsNeverGivenAgain) {
  // Score files of any length, cut anywhere: every record's box number stays taken.
  struct Case {
    std::size_t length;
    std::size_t boxAt;  // where the two bytes of a box number are put, if inside the file
    int boxNumber;
    int next;
  };
  const std::vector<Case> cases = {
      {40, 33, 9, 10},        // one whole record
      {34, 33, 7, 8},         // cut after the box number's first byte: the second reads as zero
      {34, 33, 300, 45},      // 300 cut to its first byte, 44
      {115, 113, 300, 301},   // the third record, its last bytes missing
      {120, 113, 1, 3},       // three records: the count gives the number
  };
  for (const Case& c : cases) {
    Bytes scores(c.length, 0);
    for (std::size_t i = 0; i < 2; ++i)
      if (c.boxAt + i < scores.size()) scores[c.boxAt + i] = static_cast<Byte>(c.boxNumber >> (8 * i));
    WriteWholeFile(dir.path() / "SCORES", scores);
    EXPECT_EQ(NextGameNumber(s), c.next) << c.length << " bytes";
  }
}

TEST_F(GameScores, ABoxFilePutInAfterTheFolderWasListedTakesItsNumber) {
  // A folder unchanged for a while is not listed again for every game; anything put in,
  // renamed or taken out since is still seen.
  test::TempFolder league;
  s.setup.LeagueFolder = league.path();
  auto settle = [&] {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(league.path(), old);
  };
  settle();
  EXPECT_EQ(NextGameNumber(s), 1);
  WriteWholeFile(league.path() / "box1.box", Bytes{1});
  EXPECT_EQ(NextGameNumber(s), 2);
  settle();
  EXPECT_EQ(NextGameNumber(s), 2);
  fs::rename(league.path() / "box1.box", league.path() / "BOX2.BOX");
  EXPECT_EQ(NextGameNumber(s), 1);  // the gap left by the rename is free again
  settle();
  EXPECT_EQ(NextGameNumber(s), 1);
  WriteWholeFile(league.path() / "BOX1.BOX", Bytes{1});
  EXPECT_EQ(NextGameNumber(s), 3);
  // Another folder, even one whose change time matches, is listed for itself.
  test::TempFolder other;
  fs::last_write_time(other.path(), fs::last_write_time(league.path()));
  s.setup.LeagueFolder = other.path();
  EXPECT_EQ(NextGameNumber(s), 1);
}

TEST_F(GameScores, BothRecordsOfAGame) {
  s.situation.ScoreBySlot[1] = 31;
  s.situation.ScoreBySlot[2] = 10;
  s.weather.Temperature = -4;
  s.weather.WindText = "15-25 gusting";
  s.weather.WeatherText = "Heavy Snow and more snow";
  t.SlotTeams[1].Wins = 7;
  t.SlotTeams[1].Losses = 1;
  t.SlotTeams[2].Wins = 4;
  t.SlotTeams[2].Losses = 2;
  // Outside the schedule the week is the home team's games played.
  SaveGameScores(s, s, 1);
  const Bytes b = ReadWholeFile(dir.path() / "SCORES");
  const GameScoreRecord v = RecordAt<GameScoreRecord>(b, kScoresRecordLength, 1);
  const GameScoreRecord h = RecordAt<GameScoreRecord>(b, kScoresRecordLength, 2);
  EXPECT_EQ(v.Team, 7);
  EXPECT_EQ(v.Opponent, 12);
  EXPECT_EQ(v.Points, 31);
  EXPECT_EQ(v.OppPoints, 10);
  EXPECT_EQ(v.Side, 1);
  EXPECT_EQ(v.WinsAfter, 7);
  EXPECT_EQ(v.LossesAfter, 1);
  EXPECT_EQ(h.Team, 12);
  EXPECT_EQ(h.Opponent, 7);
  EXPECT_EQ(h.Points, 10);
  EXPECT_EQ(h.Side, 2);
  EXPECT_EQ(h.WinsAfter, 4);
  EXPECT_EQ(h.LossesAfter, 2);
  for (const GameScoreRecord& r : {v, h}) {
    EXPECT_EQ(r.HomeTeam, 12);
    EXPECT_EQ(r.Temperature, -4);
    EXPECT_EQ(r.WindText, "15-25");
    EXPECT_EQ(r.WeatherText, "Heavy Snow and");
    EXPECT_EQ(r.ImportedMark, "");
    EXPECT_EQ(r.BoxNumber, 1);
    EXPECT_EQ(r.BoxFormat, 3);
    EXPECT_EQ(r.Week, 6);
    EXPECT_EQ(r.NetworkGame, "N");
  }
  EXPECT_EQ(b[32], ' ');  // written at the end of a game: a blank, not "Y"
  EXPECT_EQ(s.stats.GameResult, h);

  // A schedule game carries its week; a network game its mark.
  s.league.Schedule.push_back(ScheduleGameRecord{});
  s.league.Schedule[1].Week = 13;
  s.switches.ScheduleGame = true;
  s.switches.ScheduleGameIndex = 1;
  s.switches.HostSlot = 2;
  const GameScoreRecord r = GameScoreOf(s, s.league, 1, 5);
  EXPECT_EQ(r.Week, 13);
  EXPECT_EQ(r.NetworkGame, "Y");
  EXPECT_EQ(r.BoxNumber, 5);
}

TEST_F(GameScores, BoxNumberOfAGameCanBeTakenBack) {
  const GameScorePlaces places = SaveGameScores(s, s, 1);
  SetGameScoreBoxNumber(s, places, 0);
  const Bytes b = ReadWholeFile(dir.path() / "SCORES");
  EXPECT_EQ(b.size(), 78u);
  EXPECT_EQ(RecordAt<GameScoreRecord>(b, kScoresRecordLength, 1).BoxNumber, 0);
  EXPECT_EQ(RecordAt<GameScoreRecord>(b, kScoresRecordLength, 2).BoxNumber, 0);
  EXPECT_EQ(RecordAt<GameScoreRecord>(b, kScoresRecordLength, 2).Team, 12);
}

TEST_F(GameScores, TheNumberingTellsTheSavesWhetherTheLeagueFolderIsThere) {
  // The saves at the end of a game take what the numbering's look at the league folder
  // told: it must be what a look of their own would tell.
  const fs::path plainFile = dir.path() / "not a folder";
  std::ofstream(plainFile) << "x";
  struct Case {
    const char* what;
    fs::path folder;
    bool numbered;  // else the score file cannot be read and the folder is not looked at
  };
  const std::vector<Case> cases = {
      {"a folder", dir.path(), true},
      {"missing", dir.path() / "gone", true},
      {"a file", plainFile, false},
      {"inside a file", plainFile / "league", false},
  };
  for (const Case& c : cases) {
    s.setup.LeagueFolder = c.folder;
    FolderCheck check;
    if (c.numbered) NextGameNumber(s, check);
    else EXPECT_THROW(NextGameNumber(s, check), FileError) << c.what;
    FolderCheck own;
    EXPECT_EQ(check.IsFolder(c.folder), own.IsFolder(c.folder)) << c.what;
    EXPECT_EQ(check.IsFolder(c.folder), fs::is_directory(c.folder)) << c.what;
  }
}

}  // namespace
}  // namespace tolvane
