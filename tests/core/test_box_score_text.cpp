// The printed box score: the summary at its head, the play-by-play fine print, and the
// compact and expanded players' statistics, checked against expected texts and rule by rule.
#include <gtest/gtest.h>

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/text.hpp"
#include "core/reports/report_handoff.hpp"
#include "core/results/box_file.hpp"
#include "core/results/box_score_text.hpp"
#include "core/results/player_stats_text.hpp"
#include "core/season/computer_game.hpp"
#include "support/box_fixture.hpp"
#include "support/golden.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

using test::BoxFixture;
using test::kBoxDate;

std::vector<std::string> Summary(ProgramState& s) {
  PrintedText out;
  PrintBoxScoreSummary(s, out, kBoxDate);
  return out.TakeLines();
}

std::vector<std::string> Full(ProgramState& s) {
  std::vector<std::string> lines = BoxScoreLines(s, s.setup.BoxStyle, kBoxDate);
  for (const std::string& line : FinePrintLines(s)) lines.push_back(line);
  return lines;
}

// The line of `lines` that starts with `start`; empty when there is none.
std::string LineStarting(const std::vector<std::string>& lines, std::string_view start) {
  for (const std::string& line : lines)
    if (line.rfind(start, 0) == 0) return line;
  return {};
}

TEST(BoxScoreText, TraditionalBoxScoreOfAFinishedGame) {
  BoxFixture f;
  f.s.setup.BoxStyle = BoxScoreStyle::Traditional;
  test::ExpectGolden("box_traditional.txt", Full(f.s));
}

TEST(BoxScoreText, ExpandedBoxScoreOfAFinishedGame) {
  BoxFixture f;
  f.s.setup.BoxStyle = BoxScoreStyle::Expanded;
  test::ExpectGolden("box_expanded.txt", Full(f.s));
}

// The stored box score of a whole league game played by the engine between two
// sample-league teams from a fixed seed, in the given style. Any change to the play
// formulas, the coaches or the statistics changes this text: review the difference and
// rewrite the expected files (TOLVANE_UPDATE_GOLDEN=1) when it is right.
std::vector<std::string> SeededGameBoxScore(BoxScoreStyle style) {
  test::SampleLeague league(2, 7);
  ProgramState& s = *league.state;
  s.setup.BoxStyle = style;
  s.leagueRng.Seed(11);
  s.leagueRng.SetFixedSeed(true);
  const ComputerGameOutcome game = PlayComputerGame(s, {1, 2, true});
  EXPECT_TRUE(game.Played) << game.Refusal;
  const Bytes bytes = ReadWholeFile(s.LeagueFile("BOX1.BOX"));
  std::vector<std::string> lines = StoredBoxScoreText(bytes, BoxLayoutOfLength(bytes.size()));
  // The banner starts with the day the game was played.
  const std::string date = kBoxDate;
  if (!lines.empty() && lines.front().size() >= date.size()) lines.front().replace(0, date.size(), date);
  return lines;
}

TEST(BoxScoreText, BoxScoreOfASeededGameInBothStyles) {
  test::ExpectGolden("box_seeded_traditional.txt", SeededGameBoxScore(BoxScoreStyle::Traditional));
  test::ExpectGolden("box_seeded_expanded.txt", SeededGameBoxScore(BoxScoreStyle::Expanded));
}

TEST(PrintedText, TabPadsOrStartsANewLineWhenPastTheColumn) {
  PrintedText out;
  out.Text("abc").Tab(6).Text("x").Tab(7).Text("y").Tab(3).Text("z").Field("42", 4).Field("12345", 3);
  EXPECT_EQ(out.TakeLines(), (std::vector<std::string>{"abc  xy", "  z  4212345"}));
  EXPECT_EQ(WholeOrBlank(0), "");
  EXPECT_EQ(TenthsText(2.25), "2.3");
  EXPECT_EQ(TenthsText(-1.5), "-1.5");
  EXPECT_EQ(RoundedTenth(42.75), 42.8);
  EXPECT_EQ(RoundedTenth(-2.26), -2.3);
  EXPECT_EQ(Quotient(5, 0), 0.0);
}

// Lines handed to a sink as they are finished, kept for the comparison.
struct KeptLines final : LineSink {
  std::vector<std::string> lines;
  void TakeLine(std::string_view line) override { lines.emplace_back(line); }
};

// A text printed to a sink hands over the lines a kept text would hold, a line left open
// ended, in the same order: whole lines, lines put together piece by piece, tabs past the
// column, a blank line.
TEST(PrintedText, ASinkTakesTheLinesTheTextWouldKeep) {
  auto print = [](PrintedText& out) {
    out.Line("a whole line");
    out.Text("abc").Tab(6).Text("x").Tab(3).Number(-42).Field("7", 4).EndLine();
    out.EndLine();
    out.Text("open ").Line("then a line");
    out.Line(std::string(120, 'w'));
    out.Text("left open");
  };
  PrintedText kept;
  print(kept);
  KeptLines sink;
  PrintedText sunk(sink);
  print(sunk);
  EXPECT_TRUE(sunk.Lines().empty());
  EXPECT_TRUE(sunk.TakeLines().empty());
  const std::vector<std::string> expected = kept.TakeLines();
  EXPECT_EQ(sink.lines, expected);
  ASSERT_EQ(expected.size(), 7u);
  EXPECT_EQ(expected.back(), "left open");
}

TEST(BoxScoreText, PrintedToASinkInBothStylesAsTheKeptLines) {
  for (const BoxScoreStyle style : {BoxScoreStyle::Traditional, BoxScoreStyle::Expanded}) {
    BoxFixture kept, sunk;
    KeptLines sink;
    PrintedText out(sink);
    PrintBoxScore(sunk.s, out, style, kBoxDate);
    out.EndOpenLine();
    EXPECT_EQ(sink.lines, BoxScoreLines(kept.s, style, kBoxDate));
  }
}

TEST(BoxScoreSummary, BannerCarriesPlayoffInternetScenarioAndWeather) {
  BoxFixture f;
  f.s.switches.PlayoffGame = true;
  f.s.switches.PlayoffGameNumber = 15;
  f.s.switches.HostSlot = 2;
  f.s.weather.WeatherText = "None";
  f.s.switches.ScenarioGame = true;
  const std::vector<std::string> lines = Summary(f.s);
  EXPECT_EQ(lines[0],
            "* Championship * 03-09-2005   Riverfront Stadium    Temp:45 Wind:10-20  *Internet*   MVP:Jackson");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], std::string(29, '*') + " Scenario Game Only " + std::string(41, '*'));
  EXPECT_EQ(lines[2].size(), 90u);
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "");
  f.s.switches.PlayoffGameNumber = 3;
  EXPECT_EQ(Summary(f.s)[0].substr(0, 12), "* Playoff * ");
}

// The line score's period columns for a quarter, the two sides' possession and the
// fifth period's points.
struct PeriodCase {
  int quarter;
  double possession;  // each side
  int overtimePoints;
  int columns;
};

void PrintTo(const PeriodCase& c, std::ostream* out) {
  *out << "quarter " << c.quarter << ", " << c.possession << " s of possession each, " << c.overtimePoints
       << " overtime points, " << c.columns << " columns";
}
std::string PeriodCaseName(const ::testing::TestParamInfo<PeriodCase>& info) {
  return "Quarter" + std::to_string(info.param.quarter) + "_Possession" +
         std::to_string(static_cast<int>(info.param.possession)) + "_OvertimePoints" +
         std::to_string(info.param.overtimePoints);
}

class LineScorePeriods : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(LineScorePeriods, ShowTheCompletedPeriods) {
  const PeriodCase c = GetParam();
  BoxFixture f;
  f.s.situation.Quarter = c.quarter;
  f.s.teamSlots.TeamMiscs[1].PossessionSeconds[StatKind::Game] = c.possession;
  f.s.teamSlots.TeamMiscs[2].PossessionSeconds[StatKind::Game] = c.possession;
  f.s.situation.ScoreByQuarter(2, 5) = c.overtimePoints;
  const std::string line = LineStarting(Summary(f.s), "1985 Lakeport");
  // Columns 36, 40, ... hold the periods; the total ends at column 61.
  ASSERT_EQ(line.size(), 61u);
  for (int p = 1; p <= 5; ++p) {
    const std::string cell = line.substr(static_cast<std::size_t>(32 + 4 * p - 1), 4);
    EXPECT_EQ(Trim(cell).empty(), p > c.columns) << "period " << p << " in \"" << line << "\"";
  }
  EXPECT_EQ(line.substr(57), "  17");
}

INSTANTIATE_TEST_SUITE_P(Cases, LineScorePeriods,
                         ::testing::Values(PeriodCase{1, 300, 0, 1}, PeriodCase{3, 900, 0, 2},
                                           PeriodCase{5, 1800, 0, 4},      // decided in regulation
                                           PeriodCase{5, 1900, 3, 5},      // overtime with a score
                                           PeriodCase{5, 1900, 0, 4},      // overtime without one
                                           PeriodCase{9, 2000, 3, 5}),    // never past the fifth column
                         PeriodCaseName);

TEST(BoxScoreSummary, RecordInParenthesesOnlyForLeagueGames) {
  BoxFixture f;
  EXPECT_EQ(LineStarting(Summary(f.s), "1985 Riverton").substr(0, 21), "1985 Riverton (5-3-1)");
  EXPECT_EQ(LineStarting(Summary(f.s), "1985 Lakeport").substr(0, 20), "1985 Lakeport (6-3) ");
  f.s.switches.GameType = GameKind::Exhibition;
  EXPECT_EQ(LineStarting(Summary(f.s), "1985 Riverton").substr(0, 15), "1985 Riverton  ");
}

TEST(BoxScoreSummary, ChallengesRowOnlyWhenAChallengeWasMade) {
  BoxFixture f;
  EXPECT_EQ(LineStarting(Summary(f.s), "Challenges"), "Challenges         0-0        0-1");
  f.s.teamSlots.TeamMiscs[2].ChallengesMade[StatKind::Game] = 0;
  EXPECT_EQ(LineStarting(Summary(f.s), "Challenges"), "");
}

TEST(BoxScoreSummary, PossessionTimeAsMinutesAndTwoDigitSeconds) {
  BoxFixture f;
  f.s.teamSlots.TeamMiscs[1].PossessionSeconds[StatKind::Game] = 605;
  f.s.teamSlots.TeamMiscs[2].PossessionSeconds[StatKind::Game] = 59;
  EXPECT_EQ(LineStarting(Summary(f.s), "Time"), "Time             10:05       0:59");
}

TEST(BoxScoreSummary, NetOffenseIsStoredAndAGameWithoutInjuriesSaysNone) {
  BoxFixture f;
  f.s.stats.InjuryList = "   ";
  const std::vector<std::string> lines = Summary(f.s);
  EXPECT_EQ(f.s.stats.NetOffenseBySlot[1], 336);
  EXPECT_EQ(f.s.stats.NetOffenseBySlot[2], 113);
  EXPECT_EQ(f.s.teamSlots.ReportStatKind, StatKind::Game);
  EXPECT_EQ(LineStarting(lines, "Injuries:"), "Injuries:none");
  EXPECT_EQ(f.s.stats.InjuryList, "none");

  BoxFixture during;
  during.s.switches.GameOver = false;
  during.s.stats.InjuryList.clear();
  EXPECT_EQ(LineStarting(Summary(during.s), "Injuries:"), "Injuries:");
}

TEST(PlayByPlayText, RowsAreOneHundredColumnsAndTheCutsStayInTheLog) {
  BoxFixture f;
  const std::vector<std::string> lines = FinePrintLines(f.s);
  ASSERT_EQ(lines.size(), 12u);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 100u);
  EXPECT_EQ(lines.back(), "Game");
  const PlayLogLine& row = f.s.stats.PlayLog[4];
  EXPECT_EQ(row.ResultText, "Ames to Dawson 44yds/TD/");
  EXPECT_EQ(row.OffensiveCall, "Hook&Lad lateral dee");
  EXPECT_EQ(row.DefensiveCall, "Prevent deep zone en");
}

TEST(PlayByPlayText, ANegativeClockEndsThePrintWithoutTheGameLine) {
  BoxFixture f;
  f.s.stats.PlayLog[6].ClockText = "-0:05";  // reads as 0: printed
  f.s.stats.PlayLog[9].ClockText = "-1:05";
  const std::vector<std::string> lines = FinePrintLines(f.s);
  EXPECT_EQ(lines.size(), 8u);
  EXPECT_NE(lines.back(), "Game");
}

// The clock is read as a number after blanks, as every number of the log is.
TEST(PlayByPlayText, OnlyAClockThatReadsBelowZeroEndsThePrint) {
  const struct {
    const char* clock;
    bool ends;
  } cases[] = {
      {" -1:05", true}, {"\t-2:00", true}, {"-0:00", false}, {"- 1:05", false}, {"12:00", false}, {"", false},
      {"  -3:00", true}, {" \v-1:00", true}, {" 7:05", false}, {"   ", false}, {" x-1:00", false},
  };
  for (const auto& c : cases) {
    BoxFixture f;
    f.s.stats.PlayLog[9].ClockText = c.clock;
    EXPECT_EQ(FinePrintLines(f.s).size(), c.ends ? 8u : 12u) << '"' << c.clock << '"';
  }
}

TEST(ReportHandOff, LinesGoIntoTheScratchFileWithTheReportKind) {
  test::TempFolder folder;
  BoxFixture f;
  f.s.setup.ProgramFolder = folder.path();
  const HandedOffReport report = HandOffReport(f.s, FinePrintLines(f.s), "FINEPRINT");
  EXPECT_EQ(report.kind, "FINEPRINT");
  EXPECT_EQ(report.file, folder.path() / "TEMPQVF.TXT");
  const Bytes bytes = ReadWholeFile(report.file);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.substr(0, 19), "                 1s");
  EXPECT_EQ(text.substr(100, 2), "\r\n");
  const std::vector<std::string> box = BoxScoreLines(f.s, f.s.setup.BoxStyle, kBoxDate);
  EXPECT_EQ(box.front().substr(0, 10), kBoxDate);
  EXPECT_EQ(HandOffReport(f.s, box, "BOXSCORE").kind, "BOXSCORE");
}

}  // namespace
}  // namespace tolvane
