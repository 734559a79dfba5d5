// The box file: its 74,000 bytes region by region, the corrections the writer makes, the
// markers the report windows look for, a save-and-load round trip, the older layout, and
// files that must be refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/results/box_file.hpp"
#include "core/results/box_score_text.hpp"
#include "support/box_fixture.hpp"
#include "support/phase_words.hpp"
#include "support/temp_folder.hpp"
#include "support/defense_words.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

using test::BoxFixture;
using test::kBoxDate;

// Record r (from 1) at record length `length` starts at byte (r - 1) x length.
std::size_t At(long record, std::size_t length) { return static_cast<std::size_t>(record - 1) * length; }

std::string Text(const Bytes& b, std::size_t offset, std::size_t width) {
  return std::string(b.begin() + static_cast<std::ptrdiff_t>(offset),
                     b.begin() + static_cast<std::ptrdiff_t>(offset + width));
}

bool AllBytes(const Bytes& b, std::size_t offset, std::size_t width, Byte value) {
  return std::all_of(b.begin() + static_cast<std::ptrdiff_t>(offset),
                     b.begin() + static_cast<std::ptrdiff_t>(offset + width), [&](Byte x) { return x == value; });
}

// Line i of a 100-character text region starting at record `first`, trailing blanks removed.
std::string Line(const Bytes& b, long first, int i) { return TrimRight(Text(b, At(first + i - 1, 100), 100)); }
bool ZeroLine(const Bytes& b, long first, int i) { return AllBytes(b, At(first + i - 1, 100), 100, 0); }

constexpr long kBoxTextFirst = 35;
constexpr long kFinePrintFirst = 161;

std::unique_ptr<ProgramState> Loaded(const Bytes& bytes, BoxLayout layout, bool resuming = false) {
  auto s = std::make_unique<ProgramState>();
  s->switches.ResumingGame = resuming;
  const BoxLoadResult r = LoadBoxBytes(*s, bytes, layout, "TEST.BOX");
  EXPECT_TRUE(r.ok) << r.message << " " << r.detail;
  return s;
}

void AddPlainRows(ProgramState& s, int rows) {
  GameStats& g = s.stats;
  for (int i = 0; i < rows; ++i) {
    ++g.PlayLogCount;
    PlayLogLine& row = PlayLogRow(g, g.PlayLogCount);
    row = PlayLogLine{};
    row.DownDistance = "1 10";
    row.FieldPosition = "own20";
    row.ClockText = "10:00";
    row.ResultText = "Run " + std::to_string(g.PlayLogCount);
    row.OffensiveFormation = "B1";
    row.OffensiveCall = "Dive";
    row.DefensiveFormation = "B1  Z";
    row.DefensiveCall = "Basic";
  }
}

TEST(BoxFile, SavingWritesSeventyFourThousandBytesAndReplacesTheOldFile) {
  test::TempFolder folder;
  BoxFixture f;
  f.s.setup.LeagueFolder = folder.path();
  f.s.box.GameFileName = "BOX12.BOX";
  WriteWholeFile(folder.path() / "BOX12.BOX", Bytes(80000, 'x'));
  SaveBoxScore(f.s, f.s);
  EXPECT_EQ(FileLength(folder.path() / "BOX12.BOX"), kBoxFileBytes);
  // The hand-off file beside it keeps the fine print, printed last: each of its lines
  // ended by a carriage return and a line feed.
  const Bytes handoff = ReadWholeFile(folder.path() / "TEMPQVF.TXT");
  const std::string text(handoff.begin(), handoff.end());
  EXPECT_EQ(text.substr(text.size() - 6), "Game\r\n");
  std::string finePrint;
  for (const std::string& line : FinePrintLines(*BoxFixture().owned)) finePrint += line + "\r\n";
  EXPECT_EQ(text, finePrint);
  EXPECT_EQ(BoxFileName(12), "BOX12.BOX");
}

TEST(BoxFile, HeaderRecordsAtTheirPlaces) {
  BoxFixture f;
  f.s.teamSlots.SlotTeams[1].Abbreviation = "abc";
  f.s.teamSlots.SlotTeams[2].Abbreviation = "XYZ";
  f.s.situation.ScoreBySlot[1] = 7;
  f.s.situation.ScoreBySlot[2] = 10;
  const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  ASSERT_EQ(b.size(), kBoxFileBytes);
  EXPECT_EQ(Text(b, 0, 20), "ABC 7 XYZ 10        ");
  EXPECT_EQ(Text(b, 35, 1), "Y");        // from the schedule
  EXPECT_EQ(b[57], 2);                   // offence slot
  EXPECT_EQ(Text(b, 62, 10), "10-20     ");
  EXPECT_EQ(Text(b, 72, 8), "Light Ra");  // the header keeps 8 characters of the weather
  EXPECT_EQ(b[99], 0);                   // bytes after each header record are not written
  EXPECT_EQ(b[105], 7);                  // slot 1's team number
  EXPECT_EQ(b[205], 12);
  EXPECT_TRUE(AllBytes(b, 198, 2, 0));
  EXPECT_EQ(b[100 + 32], 7);             // slot 1's points
  EXPECT_EQ(b[300 + 3], 1);              // down
  EXPECT_EQ(b[300 + 19], 2);             // offensive platoon
  EXPECT_EQ(Text(b, 300 + 64, 12), "Light Rain  ");
  EXPECT_EQ(b[300 + 90], 9);             // week of the game-score record
  EXPECT_EQ(b[300 + 91], 11);            // play-log rows
  EXPECT_TRUE(AllBytes(b, 397, 3, 0));
}

TEST(BoxFile, CorrectionsAndClamps) {
  BoxFixture f;
  f.s.situation.YardsToGoal = -4;
  f.s.situation.YardsToGo = -2;
  f.s.situation.TimeoutsLeft[2] = -1;
  f.s.stats.PenaltyYardsBySlot[1] = 300;
  f.s.stats.RushYardsBySlot[1] = 40000;  // an Integer field keeps what it can
  f.s.stats.RushAttemptsBySlot[2] = 300;  // a Byte field stops at 255
  AddPlainRows(f.s, 289);                  // 300 rows in all
  f.s.stats.InjuryList = std::string(40, 'a') + std::string(40, 'b') + std::string(20, 'c');
  const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  EXPECT_EQ(b[300 + 21], 0);
  EXPECT_EQ(f.s.situation.YardsToGoal, 0);
  EXPECT_EQ(b[300 + 4], 0);
  EXPECT_EQ(f.s.situation.YardsToGo, -2);  // stored as 0 only
  EXPECT_EQ(b[200 + 3], 0);
  EXPECT_EQ(f.s.situation.TimeoutsLeft[2], 0);
  EXPECT_EQ(b[100 + 28], 255);
  EXPECT_EQ(f.s.stats.PenaltyYardsBySlot[1], 255);
  EXPECT_EQ(b[100 + 10] | (b[100 + 11] << 8), 32767);
  EXPECT_EQ(b[200 + 9], 255);
  EXPECT_EQ(b[300 + 91], 255);
  EXPECT_EQ(f.s.stats.PlayLogCount, 255);
  EXPECT_EQ(Text(b, 100 + 58, 40), std::string(40, 'a'));
  EXPECT_EQ(Text(b, 200 + 58, 40), std::string(40, 'b'));
}

TEST(BoxFile, NetworkMarksDifferBetweenHeaderAndSituation) {
  BoxFixture f;
  f.s.switches.HostSlot = 1;
  Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  EXPECT_EQ(Text(b, 98, 1), "N");
  EXPECT_EQ(Text(b, 300 + 94, 1), "Y");
  f.s.switches.InternetHost = true;
  b = BuildBoxFile(f.s, f.s, kBoxDate);
  EXPECT_EQ(Text(b, 98, 1), "Y");
}

TEST(BoxFile, TextRegionsEndWithTheirMarkers) {
  BoxFixture f;
  AddPlainRows(f.s, 29);  // 40 rows
  const std::vector<std::string> printed = BoxScoreLines(*BoxFixture().owned, f.s.setup.BoxStyle, kBoxDate);
  const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);

  // Scoring summary: 30 lines, blank-filled where there is none.
  EXPECT_EQ(TrimRight(Text(b, At(5, 100), 100)), TrimRight(f.s.stats.ScoringSummaryLines[1]));
  EXPECT_TRUE(AllBytes(b, At(34, 100), 100, ' '));

  // Box score: the printed lines, "ENDBOX", then lines of zero bytes.
  const int n = static_cast<int>(printed.size());
  EXPECT_EQ(Line(b, kBoxTextFirst, 1), TrimRight(printed[0]));
  EXPECT_TRUE(AllBytes(b, At(kBoxTextFirst + 1, 100), 100, ' '));  // an empty printed line is blanks
  EXPECT_EQ(Line(b, kBoxTextFirst, n + 1), "ENDBOX");
  EXPECT_TRUE(ZeroLine(b, kBoxTextFirst, n + 2));
  EXPECT_TRUE(ZeroLine(b, kBoxTextFirst, 126));

  // Fine print: 40 rows, "Game", "GAME", "ENDFINEPRINT", zeros, "ENDFINEPRINT" at 220.
  EXPECT_EQ(Text(b, At(kFinePrintFirst + 39, 100), 100), PlayLogRowText(f.s.stats.PlayLog[40]));
  EXPECT_EQ(Line(b, kFinePrintFirst, 41), "Game");
  EXPECT_EQ(Line(b, kFinePrintFirst, 42), "GAME");
  EXPECT_EQ(Line(b, kFinePrintFirst, 43), "ENDFINEPRINT");
  for (int i : {44, 219, 221, 260}) EXPECT_TRUE(ZeroLine(b, kFinePrintFirst, i)) << "line " << i;
  EXPECT_EQ(Line(b, kFinePrintFirst, 220), "ENDFINEPRINT");
}

TEST(BoxFile, AFinePrintOfTwoHundredEighteenLinesEndsExactlyAtLineTwoHundredTwenty) {
  BoxFixture f;
  AddPlainRows(f.s, 217 - 11);  // 217 rows and "Game"
  const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  EXPECT_EQ(Line(b, kFinePrintFirst, 218), "Game");
  EXPECT_EQ(Line(b, kFinePrintFirst, 219), "GAME");
  EXPECT_EQ(Line(b, kFinePrintFirst, 220), "ENDFINEPRINT");
  EXPECT_TRUE(ZeroLine(b, kFinePrintFirst, 221));

  BoxFixture longer;
  AddPlainRows(longer.s, 240);  // 251 rows: all of them, then the markers
  const Bytes c = BuildBoxFile(longer.s, longer.s, kBoxDate);
  EXPECT_EQ(Line(c, kFinePrintFirst, 220), TrimRight(PlayLogRowText(longer.s.stats.PlayLog[220])));
  EXPECT_EQ(Line(c, kFinePrintFirst, 252), "Game");
  EXPECT_EQ(Line(c, kFinePrintFirst, 254), "ENDFINEPRINT");
}

// The fine print is written into its region and the hand-off file row by row in place;
// both must hold exactly the lines the fine print prints, whatever the log holds.
TEST(BoxFile, TheStoredFinePrintIsThePrintedOne) {
  struct Case {
    const char* name;
    void (*prepare)(ProgramState&);
  };
  const Case cases[] = {
      {"the fixture's game", [](ProgramState&) {}},
      {"a game not over", [](ProgramState& s) { s.switches.GameOver = false; }},
      {"an empty log", [](ProgramState& s) { s.stats.PlayLogCount = 0; }},
      {"a clock below zero stops the log",
       [](ProgramState& s) {
         AddPlainRows(s, 20);
         PlayLogRow(s.stats, 15).ClockText = " -1:30";
       }},
      {"columns cut as printed",
       [](ProgramState& s) {
         PlayLogLine& row = PlayLogRow(s.stats, 2);
         row.ResultText = std::string(PlayLogLine::kResultTextWidth, 'r');
         row.OffensiveCall = std::string(PlayLogLine::kOffensiveCallWidth, 'o');
         row.DefensiveCall = std::string(PlayLogLine::kDefensiveCallWidth, 'd');
       }},
      {"the longest log", [](ProgramState& s) { AddPlainRows(s, 255 - s.stats.PlayLogCount); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxFixture plain;
    c.prepare(plain.s);
    const std::vector<std::string> printed = FinePrintLines(plain.s);

    test::TempFolder folder;
    BoxFixture f;
    c.prepare(f.s);
    f.s.setup.LeagueFolder = folder.path();
    f.s.box.GameFileName = "BOX3.BOX";
    SaveBoxScore(f.s, f.s);
    const Bytes b = ReadWholeFile(folder.path() / "BOX3.BOX");
    const int n = static_cast<int>(printed.size());
    for (int i = 1; i <= n; ++i) {
      std::string expected = printed[static_cast<std::size_t>(i) - 1];
      expected.resize(100, ' ');
      ASSERT_EQ(Text(b, At(kFinePrintFirst + i - 1, 100), 100), expected) << "line " << i;
    }
    EXPECT_EQ(Line(b, kFinePrintFirst, n + 1), "GAME");
    EXPECT_EQ(Line(b, kFinePrintFirst, n + 2), "ENDFINEPRINT");
    if (n + 3 < 220) { EXPECT_TRUE(ZeroLine(b, kFinePrintFirst, n + 3)); }

    std::string joined;
    for (const std::string& line : printed) joined += line + "\r\n";
    const Bytes handoff = ReadWholeFile(folder.path() / "TEMPQVF.TXT");
    EXPECT_EQ(std::string(handoff.begin(), handoff.end()), joined);
  }
}

// Readying the fine print goes through the rows the log holds and, for a count past them,
// grows the log as reaching a row grows it; the first clock below zero ends the log, before
// any growth, and then no "Game" line follows.
TEST(BoxFile, ReadyingTheFinePrintReachesTheCountedRowsUpToANegativeClock) {
  const struct {
    const char* name;
    int held;        // rows in the log
    int counted;     // the log's count
    int negativeAt;  // the row whose clock reads below zero; 0 for none
    const char* clock;
    int printed;
    int logRows;  // rows in the log afterwards
  } cases[] = {
      {"every row held", 6, 6, 0, "", 6, 6},
      {"a count past the rows held", 6, 9, 0, "", 9, 9},
      {"a count below the rows held", 6, 4, 0, "", 4, 6},
      {"no rows", 0, 0, 0, "", 0, 0},
      {"a negative clock among the rows held", 6, 9, 3, " -1:30", 2, 6},
      {"a negative clock on the first row", 6, 6, 1, "-1:05", 0, 6},
      {"a clock after blanks and a tab", 6, 6, 4, " \t-3", 3, 6},
      {"a clock of minus nought reads nought", 6, 6, 2, " -0", 6, 6},
      {"a clock of digits then a minus", 6, 6, 2, " 1-5", 6, 6},
      {"a clock of one digit", 6, 6, 2, "7", 6, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = std::make_unique<ProgramState>();
    AddPlainRows(*s, c.held);
    s->stats.PlayLogCount = c.counted;
    if (c.negativeAt > 0) PlayLogRow(s->stats, c.negativeAt).ClockText = c.clock;
    s->switches.GameOver = true;
    const PrintedPlayLog printed = ReadyPlayByPlay(*s);
    EXPECT_EQ(printed.rows, c.printed);
    EXPECT_EQ(printed.gameLine, c.printed == c.counted);
    EXPECT_EQ(s->stats.PlayLog.size(), c.logRows);
  }
}

TEST(BoxFile, ALongBoxScoreKeepsItsEndLineAndThirtyScoringLines) {
  BoxFixture f;
  for (int i = 0; i < 120; ++i) f.s.stats.ScoringSummaryLines.push_back("4 RIV safety");
  f.s.stats.ScoringLineCount = 128;
  ASSERT_GE(BoxScoreLines(*BoxFixture().owned, f.s.setup.BoxStyle, kBoxDate).size() + 120, 126u);
  const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  EXPECT_EQ(Line(b, kBoxTextFirst, 126), "ENDBOX");
  EXPECT_EQ(Line(b, kBoxTextFirst, 125), "4 RIV safety");
  EXPECT_EQ(b[300 + 7], 30);
  EXPECT_EQ(f.s.stats.ScoringLineCount, 128);
  EXPECT_TRUE(Loaded(b, BoxLayout::Current)->stats.ScoringLineCount == 30);
}

TEST(BoxFile, SplitLinesOfRunnersPassersTargetsAndSackedPassersOnly) {
  BoxFixture f;
  // Zeller (slot 2, player 12) came in at quarterback and was sacked before he could throw.
  f.Line(2, 12).TimesSacked = 1;
  f.s.teamSlots.PassSplits(StatKind::Game, 2, 12).Sacks[2] = 1;
  const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  EXPECT_TRUE(AllBytes(b, At(237, 250), 250, ' '));
  // Slot 1: players 1..6 ran, threw or were thrown at, and so did player 14, whose line
  // is kept although he has left the team; slot 2: players 1..4 (Reyes was only thrown
  // at) and Zeller, whose sack counts in his splits. The other tacklers have none.
  const int expected[][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 14},
                             {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 12}};
  long record = 238;
  for (const auto& [slot, player] : expected) {
    const std::size_t at = At(record, 250);
    EXPECT_EQ(b[at], slot);
    EXPECT_EQ(b[at + 1], player);
    EXPECT_TRUE(AllBytes(b, at + 182, 59, 0));   // the spare end of the record
    EXPECT_TRUE(AllBytes(b, at + 241, 9, ' '));  // the rest of the slot
    ++record;
  }
  EXPECT_TRUE(AllBytes(b, At(record, 250), 250, ' '));
  // Pass completions are kept in a byte.
  EXPECT_EQ(b[At(238, 250) + 22], f.s.teamSlots.PassSplits(StatKind::Game, 1, 1).Completions[1]);
  EXPECT_EQ(Loaded(b, BoxLayout::Current)->teamSlots.PassSplits(StatKind::Game, 2, 12).Sacks[2], 1);
}

// A split line keeps each pass call's completions in a byte: below 0 as 0, above 255 as 255.
TEST(BoxFile, SplitLineCompletionsAreHeldToAByte) {
  BoxFixture f;
  const struct {
    Integer completions;
    Byte kept;
  } cases[] = {{-32768, 0}, {-5, 0}, {-1, 0}, {0, 0}, {1, 1}, {254, 254}, {255, 255}, {256, 255}, {300, 255}, {32767, 255}};
  static_assert(std::size(cases) == 10);
  for (int j = 1; j <= 10; ++j) f.s.teamSlots.PassSplits(StatKind::Game, 1, 1).Completions[j] = cases[j - 1].completions;
  const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  ASSERT_EQ(b[At(238, 250)], 1);
  ASSERT_EQ(b[At(238, 250) + 1], 1);
  for (int j = 1; j <= 10; ++j)
    EXPECT_EQ(b[At(238, 250) + 21 + j], cases[j - 1].kept) << "completions " << cases[j - 1].completions;
}

TEST(BoxFile, NoMoreThanFiftyNineSplitLines) {
  BoxFixture f;
  f.s.teamSlots.PlayerCounts[1] = 75;
  f.s.teamSlots.PlayerCounts[2] = 75;
  for (int slot = 1; slot <= 2; ++slot)
    for (int p = 1; p <= 75; ++p) f.s.teamSlots.PlayerStats(StatKind::Game, slot, p).Targets = 1;
  const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  // The 59th qualifying player (slot 1, player 59) keeps the last slot.
  EXPECT_EQ(b[At(296, 250)], 1);
  EXPECT_EQ(b[At(296, 250) + 1], 59);
}

TEST(BoxFile, AnImportedGameStoresItsOwnTeamExtras) {
  BoxFixture f;
  f.s.box.ImportingGames = true;
  f.s.box.ImportedGameTeamStats[1].LogoFile = "imported1.bmp";
  f.s.box.ImportedGameTeamStats[2].LogoFile = "imported2.bmp";
  const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  EXPECT_EQ(TrimRight(Text(b, At(43, 1000) + 16, 50)), "imported1.bmp");
  EXPECT_EQ(TrimRight(Text(b, At(44, 1000) + 16, 50)), "imported2.bmp");
}

TEST(BoxFile, StoredTextIsTheBoxScoreUpToItsEndLine) {
  BoxFixture f;
  const std::vector<std::string> printed = BoxScoreLines(*BoxFixture().owned, f.s.setup.BoxStyle, kBoxDate);
  const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  const std::vector<std::string> stored = StoredBoxScoreText(b, BoxLayout::Current);
  ASSERT_EQ(stored.size(), printed.size());
  for (std::size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(stored[i], TrimRight(printed[i]));
}

// ---- loading -------------------------------------------------------------------------

TEST(BoxFileLoading, RoundTripBringsBackTheWholeGame) {
  BoxFixture f;
  const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  const ProgramState& was = f.s;
  const std::unique_ptr<ProgramState> got = Loaded(b, BoxLayout::Current, true);
  const ProgramState& is = *got;

  // Every counter of both sides.
  for (PerSlot<int> GameStats::*counter :
       {&GameStats::FumblesBySlot, &GameStats::RushAttemptsBySlot, &GameStats::RushYardsBySlot,
        &GameStats::RushingTouchdownsBySlot, &GameStats::PassAttemptsBySlot, &GameStats::PassCompletionsBySlot,
        &GameStats::PassYardsBySlot, &GameStats::TimesSackedBySlot, &GameStats::InterceptionsThrownBySlot,
        &GameStats::TouchdownPassesBySlot, &GameStats::SafetiesBySlot, &GameStats::ThirdDownConversionsBySlot,
        &GameStats::ThirdDownAttemptsBySlot, &GameStats::FourthDownAttemptsBySlot,
        &GameStats::FourthDownConversionsBySlot, &GameStats::NetOffenseBySlot, &GameStats::PenaltiesBySlot,
        &GameStats::PenaltyYardsBySlot, &GameStats::SackYardsLostBySlot, &GameStats::TurnoversBySlot,
        &GameStats::FirstDownsBySlot, &GameStats::PuntsBySlot, &GameStats::PuntYardsBySlot,
        &GameStats::PuntReturnsBySlot, &GameStats::PuntReturnYardsBySlot, &GameStats::KickReturnsBySlot,
        &GameStats::KickReturnYardsBySlot, &GameStats::ExtraPointAttemptsBySlot,
        &GameStats::ExtraPointsMadeBySlot, &GameStats::FieldGoalAttemptsBySlot, &GameStats::FieldGoalsMadeBySlot}) {
    EXPECT_EQ(is.stats.*counter, was.stats.*counter);
  }
  EXPECT_EQ(is.situation.ScoreBySlot, was.situation.ScoreBySlot);
  for (int slot = 1; slot <= 2; ++slot) {
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(is.situation.ScoreByQuarter(slot, p), was.situation.ScoreByQuarter(slot, p));
  }
  for (PerSlot<int> Situation::*value : {&Situation::TimeoutsLeft, &Situation::ChallengesLeft}) {
    EXPECT_EQ(is.situation.*value, was.situation.*value);
  }
  EXPECT_EQ(is.flow.StartingTimeouts, was.flow.StartingTimeouts);
  EXPECT_EQ(is.situation.CoachTypes, was.situation.CoachTypes);
  EXPECT_EQ(is.teamSlots.SlotTeamNumbers, was.teamSlots.SlotTeamNumbers);
  EXPECT_EQ(is.teamSlots.PlayerCounts, was.teamSlots.PlayerCounts);

  // The situation.
  for (int Situation::*value :
       {&Situation::Down, &Situation::YardsToGo, &Situation::YardsToGoal, &Situation::Quarter,
        &Situation::QuarterClock, &Situation::OffenseSlot, &Situation::DefenseSlot, &Situation::OffenseLineupNumber,
        &Situation::DefenseLineupNumber}) {
    EXPECT_EQ(is.situation.*value, was.situation.*value);
  }
  for (int GameFlow::*value :
       {&GameFlow::CoinTossWinnerSlot, &GameFlow::OpeningKickerSlot, &GameFlow::OpeningReceiverSlot}) {
    EXPECT_EQ(is.flow.*value, was.flow.*value);
  }
  EXPECT_EQ(is.flow.GamePbpSpeed, was.flow.GamePbpSpeed);
  EXPECT_EQ(is.situation.PlayCallMode, was.situation.PlayCallMode);
  EXPECT_EQ(is.flow.TwoMinuteWarningsGiven[2], true);
  EXPECT_EQ(is.flow.TwoMinuteWarningsGiven[4], true);
  EXPECT_EQ(is.calls.PlayCall, OffenseCall::Kickoff);
  EXPECT_EQ(is.calls.DefenseCall, DefensivePlay::Basic);
  EXPECT_EQ(is.switches.GameType, GameKind::League);
  EXPECT_TRUE(is.switches.GameStarted);
  EXPECT_TRUE(is.switches.ScheduleGame);
  EXPECT_EQ(is.switches.ScheduleIndex, 40);
  EXPECT_EQ(is.switches.ScheduleGameIndex, 41);
  EXPECT_EQ(is.weather.Temperature, 45);
  EXPECT_EQ(is.weather.WindSpeed, 14);
  EXPECT_EQ(is.weather.FieldConditionFactor, -0.25);
  EXPECT_EQ(is.weather.RainLevel, 1);
  EXPECT_EQ(is.stats.PlayerOfGameName, "Jackson     ");  // the 12 stored characters
  EXPECT_EQ(is.stats.InjuryList, (was.stats.InjuryList + std::string(80, ' ')).substr(0, 80));
  EXPECT_EQ(is.box.BoxTeamHeaders[1].PossessionSeconds, 1796);  // the team extras keep the exact time

  // The scoring summary and the play log as printed.
  EXPECT_EQ(is.stats.ScoringLineCount, 8);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(is.stats.ScoringSummaryLines[i], was.stats.ScoringSummaryLines[i]);
  EXPECT_EQ(is.stats.ScoringSummaryLines[9], "");
  ASSERT_EQ(is.stats.PlayLogCount, 11);
  ASSERT_EQ(is.stats.PlayLog.size(), 11);
  for (int r = 1; r <= 11; ++r) EXPECT_EQ(is.stats.PlayLog[r], was.stats.PlayLog[r]) << "row " << r;

  // Every player's game line, splits, flags and injury games, and the team extras.
  for (int slot = 1; slot <= 2; ++slot) {
    EXPECT_EQ(is.teamSlots.TeamMiscs[slot], was.teamSlots.TeamMiscs[slot]);
    for (int p = 1; p <= 75; ++p) {
      EXPECT_EQ(is.teamSlots.PlayerStats(StatKind::Game, slot, p), was.teamSlots.PlayerStats(StatKind::Game, slot, p));
      EXPECT_EQ(is.teamSlots.PassSplits(StatKind::Game, slot, p), was.teamSlots.PassSplits(StatKind::Game, slot, p))
          << slot << "/" << p;
      EXPECT_EQ(is.teamSlots.RushReceiveSplits(StatKind::Game, slot, p),
                was.teamSlots.RushReceiveSplits(StatKind::Game, slot, p));
      EXPECT_EQ(is.teamSlots.OutOfGameFlags(slot, p), was.teamSlots.OutOfGameFlags(slot, p));
      EXPECT_EQ(is.teamSlots.Players(slot, p).InjuryGames, was.teamSlots.Players(slot, p).InjuryGames);
    }
  }
  EXPECT_EQ(is.teamSlots.OutOfGameFlags(1, 9), 1);
  EXPECT_EQ(is.teamSlots.Players(1, 9).InjuryGames, 2);
  EXPECT_EQ(is.teamSlots.PlayerGameLogTable(StatKind::Game, 2, 4).PlayerIndex, 4);
  EXPECT_EQ(is.box.BoxTeamHeaders[1].TeamNumber, 7);

  // Printed again from what was loaded (with the team records, which the file does not
  // hold), the box score is the same text.
  ProgramState& again = *got;
  again.teamSlots.SlotTeams = was.teamSlots.SlotTeams;
  for (int slot = 1; slot <= 2; ++slot)
    for (int p = 1; p <= 75; ++p) {
      again.teamSlots.Players(slot, p).ShortName = was.teamSlots.Players(slot, p).ShortName;
      again.teamSlots.Players(slot, p).TeamNumber = was.teamSlots.Players(slot, p).TeamNumber;
    }
  again.weather.GamePark = was.weather.GamePark;
  again.weather.WindText = was.weather.WindText;
  again.stats.PlayerOfGameName = was.stats.PlayerOfGameName;
  again.stats.InjuryList = was.stats.InjuryList;
  again.switches.GameOver = true;
  BoxFixture fresh;
  EXPECT_EQ(BoxScoreLines(again, again.setup.BoxStyle, kBoxDate),
            BoxScoreLines(fresh.s, fresh.s.setup.BoxStyle, kBoxDate));
}

TEST(BoxFileLoading, TheGameKindComesBackAsTheLetterItWasWritten) {
  // A "D" or a lowercase letter of another version counts as a league game and is kept.
  for (const char* letter : {"L", "E", "D", "l", "X"}) {
    BoxFixture f;
    f.s.switches.GameType = ParseGameKind(letter);
    const std::unique_ptr<ProgramState> got = Loaded(BuildBoxFile(f.s, f.s, kBoxDate), BoxLayout::Current, true);
    EXPECT_EQ(GameKindLetter(got->switches.GameType), letter);
    EXPECT_EQ(IsLeagueGame(got->switches.GameType), std::string("LDl").find(letter) != std::string::npos) << letter;
  }
}

TEST(BoxFileLoading, TheGameHeaderComesBackOnlyForAResumedGame) {
  BoxFixture f;
  const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  auto s = std::make_unique<ProgramState>();
  s->situation.PlayCallMode = PlayPhase::Offense;
  s->calls.PlayCall = OffenseCall::Dive;
  s->situation.OffenseSlot = 1;
  s->weather.WeatherText = "Snow";
  s->flow.CoinTossWinnerSlot = 1;
  ASSERT_TRUE(LoadBoxBytes(*s, b, BoxLayout::Current, "X").ok);
  EXPECT_EQ(s->situation.PlayCallMode, PlayPhase::Offense);
  EXPECT_EQ(s->calls.PlayCall, OffenseCall::Dive);
  EXPECT_EQ(s->situation.OffenseSlot, 1);
  EXPECT_EQ(s->flow.CoinTossWinnerSlot, 1);
  EXPECT_EQ(s->weather.WeatherText, "Snow");
  EXPECT_EQ(s->situation.Quarter, 5);  // the situation comes back all the same
  EXPECT_EQ(s->stats.PlayLogCount, 11);
  EXPECT_EQ(s->switches.GameType, GameKind::League);
  EXPECT_EQ(s->stats.RushYardsBySlot[2], 134);

  const std::unique_ptr<ProgramState> resumed = Loaded(b, BoxLayout::Current, true);
  EXPECT_EQ(resumed->situation.OffenseSlot, 2);
  EXPECT_EQ(resumed->weather.WeatherText, "Light Rain");  // whole, from the situation's copy
  EXPECT_EQ(resumed->weather.WindText, "10-20 ");         // the 6 stored characters
}

TEST(BoxFileLoading, AResumedGameGetsBackTheDefensiveCallItsHeaderKeeps) {
  struct Case {
    DefensivePlay call;
    const char* stored;  // the header's 8 characters
  };
  for (const Case& c : {Case{DefensivePlay::None, "        "}, Case{DefensivePlay::Basic, "BASIC   "},
                        Case{DefensivePlay::Key, "KEY     "}, Case{DefensivePlay::Double, "DOUBLE  "},
                        Case{DefensivePlay::Run, "RUN     "}, Case{DefensivePlay::RunStuff, "RUN-STUF"},
                        Case{DefensivePlay::Pass, "PASS    "}, Case{DefensivePlay::Prevent, "PREVENT "},
                        Case{DefensivePlay::GoalLine, "GOALLINE"}, Case{DefensivePlay::Delay, "DELAY   "}}) {
    BoxFixture f;
    f.s.calls.DefenseCall = c.call;
    const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
    EXPECT_EQ(Text(b, 49, 8), c.stored);
    EXPECT_EQ(Loaded(b, BoxLayout::Current, true)->calls.DefenseCall, c.call) << c.stored;
  }
  // A word this program never writes is no call.
  BoxFixture f;
  Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  for (std::size_t i = 0; i < 8; ++i) b[49 + i] = static_cast<Byte>("BLITZ   "[i]);
  EXPECT_EQ(Loaded(b, BoxLayout::Current, true)->calls.DefenseCall, DefensivePlay::None);
}

TEST(BoxFileLoading, SplitSlotsThatAreNoPlayerLineAreSkipped) {
  BoxFixture f;
  Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  // Slot 240 becomes a non-player line; slot 250, after the blank slots that follow the
  // last line, repeats slot 1's player 2 with other figures, which replace the first.
  b[At(240, 250)] = 3;
  std::memcpy(&b[At(250, 250)], &b[At(239, 250)], 250);
  b[At(250, 250) + 2] = 99;  // pass attempts of screens
  const std::unique_ptr<ProgramState> s = Loaded(b, BoxLayout::Current);
  EXPECT_EQ(s->teamSlots.PassSplits(StatKind::Game, 1, 3).Attempts, PassSplitsRecord{}.Attempts);
  EXPECT_EQ(s->teamSlots.RushReceiveSplits(StatKind::Game, 2, 1),
            f.s.teamSlots.RushReceiveSplits(StatKind::Game, 2, 1));
  EXPECT_EQ(s->teamSlots.PassSplits(StatKind::Game, 1, 2).Attempts[1], 99);
  // A player without a line has zero splits, even with attempts in his game line.
  EXPECT_GT(s->teamSlots.PlayerStats(StatKind::Game, 1, 3).RushAttempts, 0);
  EXPECT_EQ(s->teamSlots.RushReceiveSplits(StatKind::Game, 1, 3), RushReceiveSplitsRecord{});
}

// The same game in the older layout: header records as now, 80-character text lines and
// the other regions at their older places.
Bytes OlderFile(const Bytes& current, const ProgramState& game) {
  Bytes old(kOldBoxFileBytes, 0);
  std::copy_n(current.begin(), 400, old.begin());
  auto line = [&](long record, const std::string& text) {
    EncodeRecord(OldBoxTextLine{text}, std::span<Byte>(old).subspan(At(record, 80), 80));
  };
  for (int i = 1; i <= 30; ++i) line(5 + i, TrimRight(Text(current, At(4 + i, 100), 100)));
  for (int r = 1; r <= game.stats.PlayLogCount; ++r)
    std::copy_n(current.begin() + static_cast<std::ptrdiff_t>(At(160 + r, 100)), 80,
                old.begin() + static_cast<std::ptrdiff_t>(At(160 + r, 80)));
  line(380, "ENDFINEPRINT");
  std::copy_n(current.begin() + static_cast<std::ptrdiff_t>(At(43, 1000)), 2000,
              old.begin() + static_cast<std::ptrdiff_t>(At(29, 1000)));
  std::copy_n(current.begin() + static_cast<std::ptrdiff_t>(At(441, 100)), 15000,
              old.begin() + static_cast<std::ptrdiff_t>(At(301, 100)));
  std::fill_n(old.begin() + static_cast<std::ptrdiff_t>(At(180, 250)), 250 * 61, Byte{' '});
  // The first ten player lines from record 181 on; a blank slot ends them, and the
  // eleventh line after it is not read.
  for (long r = 181; r <= 190; ++r)
    std::copy_n(current.begin() + static_cast<std::ptrdiff_t>(At(r + 57, 250)), 250,
                old.begin() + static_cast<std::ptrdiff_t>(At(r, 250)));
  std::copy_n(current.begin() + static_cast<std::ptrdiff_t>(At(248, 250)), 250,
              old.begin() + static_cast<std::ptrdiff_t>(At(192, 250)));
  return old;
}

// The header keeps 8 characters of the offensive call: a longer word comes back as the call
// it begins, a cut that is a word of its own as that word, an unknown word as no call.
TEST(BoxFileLoading, AResumedGameReadsBackItsOffensiveCall) {
  using enum OffenseCall;
  const struct {
    OffenseCall saved;
    const char* stored;
    OffenseCall resumed;
  } cases[] = {{Dive, "DIVE    ", Dive},
               {HookAndLadder, "HOOK&LAD", HookAndLadder},
               {PuntSideline, "PUNTSIDE", PuntSideline},
               {FumblePunt, "FUMBLEPU", FumblePunt},
               {FakePassHolder, "FAKEPASS", FakePass},
               {FakeRunKicker, "FAKERUN-", FakeRunHolder},
               {None, "        ", None}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    BoxFixture f;
    f.s.calls.PlayCall = c.saved;
    const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
    EXPECT_EQ(Text(b, 41, 8), c.stored);
    EXPECT_EQ(Loaded(b, BoxLayout::Current, true)->calls.PlayCall, c.resumed);
  }
  BoxFixture f;
  Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  for (std::size_t i = 0; i < 8; ++i) b[41 + i] = static_cast<Byte>("QBFLOP  "[i]);
  EXPECT_EQ(Loaded(b, BoxLayout::Current, true)->calls.PlayCall, None);
}

// Every call's word reads back as that call, and so does its cut to the header's 8
// characters, but for the two fakes whose cut is another call or begins one before them.
TEST(BoxFileLoading, EveryCallWordAndItsCutReadBackAsTheCall) {
  int calls = 0;
  for (int i = 1; !OffenseCallWord(static_cast<OffenseCall>(i)).empty(); ++i) {
    const auto call = static_cast<OffenseCall>(i);
    const std::string word(OffenseCallWord(call));
    SCOPED_TRACE(word);
    EXPECT_EQ(ParseOffenseCall(word), call);
    const std::string cut = (word + "        ").substr(0, 8);
    if (call != OffenseCall::FakePassHolder && call != OffenseCall::FakeRunKicker) {
      EXPECT_EQ(ParseOffenseCall(cut), call);
    }
    ++calls;
  }
  EXPECT_EQ(calls, static_cast<int>(OffenseCall::Delay));
}

TEST(BoxFileLoading, AnOlderFileLoads) {
  BoxFixture f;
  const Bytes current = BuildBoxFile(f.s, f.s, kBoxDate);
  Bytes old = OlderFile(current, f.s);
  old[At(191, 250) + 1] = 0;  // no player line: reading stops here
  const std::unique_ptr<ProgramState> s = Loaded(old, BoxLayout::Older);
  EXPECT_EQ(s->stats.RushYardsBySlot, f.s.stats.RushYardsBySlot);
  EXPECT_EQ(s->stats.ScoringSummaryLines[8], TrimRight(f.s.stats.ScoringSummaryLines[8]));
  ASSERT_EQ(s->stats.PlayLog.size(), 11);
  // An older row has 80 characters: the end of the defensive call and the score are lost.
  PlayLogLine expected = f.s.stats.PlayLog[4];
  expected.DefensiveCall.Cut(7);
  expected.ScoreText.clear();
  EXPECT_EQ(s->stats.PlayLog[4], expected);
  EXPECT_EQ(s->teamSlots.TeamMiscs[2], f.s.teamSlots.TeamMiscs[2]);
  EXPECT_EQ(s->teamSlots.PlayerStats(StatKind::Game, 1, 1), f.s.teamSlots.PlayerStats(StatKind::Game, 1, 1));
  // The blanks of the first split slot over slot 2's last players are no statistics.
  EXPECT_EQ(s->teamSlots.PlayerStats(StatKind::Game, 2, 75), StatLineRecord{});
  EXPECT_EQ(s->teamSlots.PassSplits(StatKind::Game, 2, 1), f.s.teamSlots.PassSplits(StatKind::Game, 2, 1));
  EXPECT_EQ(s->teamSlots.RushReceiveSplits(StatKind::Game, 2, 4), RushReceiveSplitsRecord{});  // after the gap
  EXPECT_EQ(StoredBoxScoreText(old, BoxLayout::Older).size(), 125u);  // this file has no box text
}

// A file changed at one byte, and what the loader must say of it.
struct Damage {
  const char* what;
  std::size_t offset;
  Byte value;
};

// The log names a case by what it damages, not by its bytes.
void PrintTo(const Damage& d, std::ostream* out) { *out << d.what << " (byte " << d.offset << " = " << int(d.value) << ")"; }
std::string DamageName(const ::testing::TestParamInfo<Damage>& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

class HostileBoxFile : public ::testing::TestWithParam<Damage> {};

TEST_P(HostileBoxFile, IsRefusedAndTheGameStateIsKept) {
  const Damage d = GetParam();
  BoxFixture f;
  Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  b[d.offset] = d.value;
  auto s = std::make_unique<ProgramState>();
  s->situation.Quarter = 3;
  s->stats.RushYardsBySlot[1] = 77;
  const BoxLoadResult r = LoadBoxBytes(*s, b, BoxLayout::Current, "BOX3.BOX");
  EXPECT_FALSE(r.ok) << d.what;
  EXPECT_EQ(r.message, "The game file BOX3.BOX is corrupt!");
  EXPECT_FALSE(r.detail.empty());
  EXPECT_EQ(s->situation.Quarter, 3);
  EXPECT_EQ(s->stats.RushYardsBySlot[1], 77);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileBoxFile,
    ::testing::Values(Damage{"80 players", 100 + 6, 80}, Damage{"team number 0", 200 + 5, 0},
                      Damage{"team number 200", 100 + 5, 200}, Damage{"31 scoring lines", 300 + 7, 31},
                      Damage{"offensive platoon 0", 300 + 19, 0}, Damage{"defensive platoon 8", 300 + 20, 8},
                      Damage{"kicking slot 3", 300 + 46, 3}, Damage{"playoff game 16", 300 + 96, 16},
                      Damage{"offence slot 0", 57, 0}, Damage{"toss winner 9", 59, 9}),
    DamageName);

TEST(BoxFileLoading, ShortMissingAndOverlongFiles) {
  test::TempFolder folder;
  BoxFixture f;
  const Bytes b = BuildBoxFile(f.s, f.s, kBoxDate);
  auto s = std::make_unique<ProgramState>();

  WriteWholeFile(folder.path() / "SHORT.BOX", std::span<const Byte>(b).first(kBoxFileBytes - 1));
  BoxLoadResult r = LoadBoxScore(*s, folder.path() / "SHORT.BOX");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "The game file SHORT.BOX is corrupt!");

  r = LoadBoxScore(*s, folder.path() / "NONE.BOX");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "The game file NONE.BOX does not exist!");

  // An older file has room for 220 play-log rows only.
  Bytes old = OlderFile(b, f.s);
  old[300 + 91] = 221;
  EXPECT_FALSE(LoadBoxBytes(*s, old, BoxLayout::Older, "OLD.BOX").ok);
  EXPECT_FALSE(LoadBoxBytes(*s, std::span<const Byte>(old).first(59999), BoxLayout::Older, "OLD.BOX").ok);

  WriteWholeFile(folder.path() / "GOOD.BOX", b);
  EXPECT_TRUE(LoadBoxScore(*s, folder.path() / "GOOD.BOX").ok);
  EXPECT_EQ(BoxLayoutOfLength(kBoxFileBytes), BoxLayout::Current);
  EXPECT_EQ(BoxLayoutOfLength(kOldBoxFileBytes), BoxLayout::Older);
}

}  // namespace
}  // namespace tolvane
