// The team statistics desk's engine: the game-score lines and the box scores of a team's
// games in their three stored forms, the ten statistics tabs, the team report's sections
// and the report built without any window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/state.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/reports/box_score_view.hpp"
#include "core/reports/team_report_sections.hpp"
#include "core/results/team_stat_tabs.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/team_report.hpp"
#include "core/coach/depth_chart_report.hpp"
#include "support/golden.hpp"
#include "support/temp_folder.hpp"
#include "support/week_league.hpp"

namespace tolvane {
namespace {

// ---- game-score lines and the team's games ---------------------------------------------------

GameScoreRecord Score(int wins, int losses, int ties, int points, int oppPoints, int side) {
  // The counts are stored as bytes, so callers must stay within 0 to 255. Side 1 is the visitor,
  // whose line gets an "@" before the opponent, and side 2 is the host.
  GameScoreRecord r;
  r.WinsAfter = static_cast<Byte>(wins);
  r.LossesAfter = static_cast<Byte>(losses);
  r.TiesAfter = static_cast<Byte>(ties);
  r.Points = static_cast<Byte>(points);
  r.OppPoints = static_cast<Byte>(oppPoints);
  r.Side = static_cast<Byte>(side);
  return r;
}

TEST(GameScoreLines, RecordPointsPlaceAndOpponent) {
  // The opponent's trailing blanks go before his points are added, and name and points together
  // are then filled up to 20 characters: "Lakeport 3" takes 10 and gets 10 blanks. Wins take two
  // columns, so the dashes stand under each other.
  struct Case {
    GameScoreRecord game;
    std::string opponent;
    std::string line;
  } cases[] = {
      // 9-10 after a home win 7-3; the opponent field is padded to 20 characters.
      {Score(9, 10, 0, 7, 3, 2), "Lakeport       ", " 9-10   7  Lakeport 3          "},
      // A tie is written straight after the losses.
      {Score(7, 3, 1, 24, 24, 1), "Alder Bay", " 7-3 1 24 @Alder Bay 24        "},
      {Score(12, 4, 0, 31, 10, 1), "Marston", "12-4   31 @Marston 10          "},
      // A name too long for the field is written whole.
      {Score(1, 0, 0, 3, 0, 2), "Quite A Long City Name", " 1-0    3  Quite A Long City Name 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameScoreLine(c.game, c.opponent), c.line);
}

TEST(TeamGameList, PairNumbersStandForTheStoredBoxNumbers) {
  test::WeekLeague league;
  // A league that has played nothing has no score file, and that counts as an empty list, not as a
  // failure.
  EXPECT_TRUE(LoadGameScores(league.s, 1).records.empty());  // no SCORES yet
  // The box numbers the file holds are not the games' numbers.
  league.AddGame({1, 1, 2, 7, 3, "Clear", 40}, [](Game&) {}, false);
  league.AddGame({2, 3, 1, 3, 7, "Clear", 41}, [](Game&) {}, false);
  league.AddGame({3, 4, 3, 10, 0, "Clear", 42}, [](Game&) {}, false);
  const TeamGames riverton = LoadGameScores(league.s, 1);
  ASSERT_EQ(riverton.records.size(), 2u);
  EXPECT_EQ(riverton.records[0].BoxNumber, 1);
  // Each game takes two score records, one for each team, so records 3 and 4 are game 2 and
  // records 5 and 6 are game 3. Riverton's second game therefore gets 2, not the stored 41.
  EXPECT_EQ(riverton.records[1].BoxNumber, 2);  // the third record of SCORES: game 2
  EXPECT_EQ(riverton.lines.size(), 2u);
  // The first nine characters hold the team's record and points. The check starts after them, at
  // the mark for home or away.
  EXPECT_EQ(riverton.lines[0].substr(9), " @Lakeport 3          ");
  EXPECT_EQ(riverton.lines[1].substr(9), "  Alder Bay 3         ");
  EXPECT_EQ(LoadGameScores(league.s, 4).records.at(0).BoxNumber, 3);
}

// ---- box scores --------------------------------------------------------------------------------

// A record-form box file: `records` (numbered from 1) hold the given texts, every other
// record up to `last` is blank.
Bytes RecordBox(std::size_t length, int last, const std::map<int, std::string>& records) {
  // The file has no line ends: record n starts at length x (n - 1), so with 100 bytes record 35
  // starts at byte 3400. A text must fit its record and its number must not pass `last`, or the
  // copy runs over the neighbour or the end.
  Bytes bytes(length * static_cast<std::size_t>(last), static_cast<Byte>(' '));
  for (const auto& [record, text] : records)
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<long>(length) * (record - 1));
  return bytes;
}

// Record-form lines come back at their full width, 100 or 80 characters, so comparisons with short
// texts need the padding gone.
std::vector<std::string> TrimmedLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) out.push_back(TrimRight(line));
  return out;
}

TEST(BoxScoreText, TheRecordFormsSkipToTheFinePrintAndEndAtItsMarker) {
  test::TempFolder folder;
  const auto current = folder.path() / "BOX1.BOX";
  // Reading starts at record 35, stops at ENDBOX, goes on at record 160 and ends at ENDFINEPRINT.
  // The texts at 37, 159, 380 and 400 lie just outside those stretches or far behind them, so a
  // start or a stop in the wrong place would bring one in.
  WriteWholeFile(current, RecordBox(100, 600,
                                    {{35, "Top line"}, {36, "ENDBOX"}, {37, "Left out"}, {159, "Left out"},
                                     {160, "Fine print"}, {161, "GAME"}, {162, "ENDFINEPRINT"}, {380, "After the end"},
                                     {400, "Team records"}}));
  const BoxScoreText text = ReadBoxScoreText(current, BoxTextForm::CurrentRecords);
  ASSERT_TRUE(text.available);
  // The markers themselves are not returned. "GAME" is, because cutting at such a line is left to
  // TeamReportBoxScoreLines.
  EXPECT_EQ(TrimmedLines(text.lines), (std::vector<std::string>{"Top line", "Fine print", "GAME"}));
  EXPECT_EQ(text.lines[0].size(), 100u);

  const auto older = folder.path() / "BOX2.BOX";
  // The older form has records of 80 bytes and both stretches begin one record later, at 36 and
  // 161. Record 160, the start of the fine print in the current form, must be left out here.
  WriteWholeFile(older, RecordBox(80, 750,
                                  {{36, "Older top"}, {37, "ENDBOX"}, {160, "Left out"}, {161, "Older fine print"},
                                   {162, "ENDFINEPRINT"}, {200, "After the end"}}));
  const BoxScoreText old = ReadBoxScoreText(older, BoxTextForm::OlderRecords);
  EXPECT_EQ(TrimmedLines(old.lines), (std::vector<std::string>{"Older top", "Older fine print"}));
  EXPECT_EQ(old.lines[0].size(), 80u);

  // A missing file has no text and is not made.
  const BoxScoreText missing = ReadBoxScoreText(folder.path() / "BOX3.BOX", BoxTextForm::CurrentRecords);
  // A missing record-form file still counts as available, with no lines; the report then shows a
  // single empty line.
  EXPECT_TRUE(missing.available);
  EXPECT_TRUE(missing.lines.empty());
  EXPECT_EQ(TeamReportBoxScoreLines(missing.lines), std::vector<std::string>{""});
  // Opening a file for reading and writing could create it, and a look at a report must not leave
  // an empty box file behind.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "BOX3.BOX"));
}

TEST(BoxScoreText, TheHelmetLineAndTheFirstGameLineAfterLine200EndTheReport) {
  // Line 5 begins "Game" within the first 200 lines and stays; line 230 is the first after
  // line 200 to begin "GAME" in any case.
  std::vector<std::string> lines;
  for (int i = 1; i <= 260; ++i) lines.push_back("Line " + std::to_string(i));
  lines[4] = "Game notes";
  lines[229] = "gAmE over";
  lines[239] = "GAME";
  const std::vector<std::string> cut = TeamReportBoxScoreLines(lines);
  ASSERT_EQ(cut.size(), 229u);
  EXPECT_EQ(cut[4], "Game notes");
  EXPECT_EQ(cut.back(), "Line 229");

  // The helmet picture's line ends the text, itself kept.
  lines[9] = "    QVFHELM3.WMF";
  lines[19] = "    QVFHELM4.WMF";
  const std::vector<std::string> helmet = TeamReportBoxScoreLines(lines);
  ASSERT_EQ(helmet.size(), 10u);
  EXPECT_EQ(helmet.back(), "    QVFHELM3.WMF");
  // Only characters 5 to 10 count.
  EXPECT_EQ(TeamReportBoxScoreLines({"QVFHEL at the start", "x"}).size(), 2u);
}

TEST(BoxScoreText, TheTextFormNeedsFiveHundredBytes) {
  test::WeekLeague league;
  const auto& folder = league.folder.path();
  // 497 letters and a line end of two bytes make 499, one byte short of a usable text.
  WriteWholeFile(folder / "BOXTEXT.7", std::string(497, 'x') + "\r\n");  // 499 bytes
  std::string longer;
  // Nine lines of 17 bytes and 41 of 18 make 891 bytes, well over the limit.
  for (int i = 1; i <= 50; ++i) longer += "Box text line " + std::to_string(i) + "\r\n";
  WriteWholeFile(folder / "BOXTEXT.8", longer);
  // The number of files in the folder is taken before the reads and compared after them, so a file
  // made by any of the lookups would show.
  const auto before = std::distance(std::filesystem::directory_iterator(folder), {});

  GameScoreRecord game;
  // Format 1 is the text form, kept in BOXTEXT with the box number as its ending. A file that is
  // missing or too short makes the score unavailable.
  game.BoxFormat = 1;
  game.BoxNumber = 7;
  EXPECT_FALSE(GameBoxScore(league.s, game).available);
  game.BoxNumber = 9;  // no file at all
  EXPECT_FALSE(GameBoxScore(league.s, game).available);
  game.BoxNumber = 8;
  const BoxScoreText text = GameBoxScore(league.s, game);
  ASSERT_TRUE(text.available);
  // The last line end is followed by nothing, and that counts as one more, empty line.
  ASSERT_EQ(text.lines.size(), 51u);  // the file's lines and an empty one
  EXPECT_EQ(text.lines[0], "Box text line 1");
  EXPECT_EQ(text.lines[49], "Box text line 50");
  EXPECT_EQ(text.lines[50], "");
  // The same lack of a file means something else here: the record form gives an available report
  // of one empty line, where the text form gives none.
  game.BoxFormat = kCurrentBoxFormat;
  game.BoxNumber = 10;  // a missing box file: an empty report
  EXPECT_EQ(GameBoxScore(league.s, game).lines, std::vector<std::string>{""});

  // Nothing was made in the league folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), before);
}

TEST(BoxScoreText, AGamePlayedHereReadsBackWithoutItsMarkers) {
  test::WeekLeague league;
  // The callback runs on the game before it is stored, so the box score has a figure to print.
  // Unlike the games of TeamGameList, this one is added without the closing false.
  league.AddGame({1, 1, 2, 27, 17}, [](Game& g) { g.teamSlots.PlayerStats(StatKind::Game, 1, 2).RushYards = 88; });
  const TeamGames games = LoadGameScores(league.s, 2);
  ASSERT_EQ(games.records.size(), 1u);
  const BoxScoreText text = GameBoxScore(league.s, games.records[0]);
  ASSERT_TRUE(text.available);
  ASSERT_GT(text.lines.size(), 10u);
  // The lines are joined for the search for both cities, and the whole text is shown when one of
  // them is not found.
  std::string all;
  for (const std::string& line : text.lines) {
    // The markers are compared without padding, since a stored line is filled up to the record's
    // width and would not equal the bare word.
    EXPECT_NE(TrimRight(line), "ENDBOX");
    EXPECT_NE(TrimRight(line), "ENDFINEPRINT");
    all += line + "\n";
  }
  EXPECT_NE(all.find("Riverton"), std::string::npos) << all;
  EXPECT_NE(all.find("Lakeport"), std::string::npos) << all;
}

// ---- a slot set up by hand ---------------------------------------------------------------------

struct SlotFixture {
  // The two references below point into this object, so it has to be declared, and so initialised,
  // before them.
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  ProgramState& s = *owned;
  SlotState& ts = s.teamSlots;
  // Unlike the slot number, which is 1, so code that takes one for the other finds no team or no
  // players.
  static constexpr int kTeam = 7;

  SlotFixture() {
    ts.SlotTeamNumbers[1] = kTeam;
    ts.SlotTeams[1].City = "Riverton       ";
    ts.SlotTeams[1].Nickname = "Rivers";
    ts.SlotTeams[1].BaseYear = 2004;
  }
  // Adds a player of the team; returns his index.
  int Add(const std::string& name, const std::string& off, const std::string& def = "", const std::string& special = "") {
    // Players count from 1: the counter is raised first, and its new value is the player's index.
    const int p = ++ts.PlayerCounts[1];
    PlayerRecord& r = ts.Players(1, p);
    r.TeamNumber = kTeam;
    r.FullName = name;
    // Short names are kept at exactly 10 characters, cut or filled with blanks, as the columns of
    // the printed tables expect.
    r.ShortName = name.substr(0, std::min<std::size_t>(name.size(), 10));
    r.ShortName.resize(10, ' ');
    r.OffensePosition = off;
    r.DefensePosition = def;
    r.SpecialPosition = special;
    return p;
  }
  StatLineRecord& Season(int p) { return ts.PlayerStats(StatKind::Season, 1, p); }
  std::vector<std::string> Tab(TeamStatTab tab) { return TeamStatTabLines(s, 1, kTeam, tab); }
};

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// ---- the statistics tabs -----------------------------------------------------------------------

TEST(TeamStatTabs, TeamLinesAndWhoIsListed) {
  SlotFixture f;
  const int runner = f.Add("Runner,Ray", "RB");
  const int kicker = f.Add("Kicker,Kip", "", "", "K");
  const int released = f.Add("Gone,Gil", "", "", "K");
  const int punter = f.Add("Punter,Pat", "", "", "P");
  // With another team number he is no longer one of this team's players, though he keeps his place
  // in the slot. His 10 field goal attempts would otherwise earn him a line.
  f.ts.Players(1, released).TeamNumber = 255;
  f.Season(runner).RushAttempts = 200;
  f.Season(runner).RushYards = 900;
  f.Season(kicker).FieldGoalAttempts = 20;
  f.Season(kicker).FieldGoalsMade = 15;
  f.Season(released).FieldGoalAttempts = 10;
  f.Season(punter).PuntsBlocked = 2;

  // More than 999 rushing attempts: the team line is "TOTAL" alone.
  f.ts.SlotTeams[1].RushAttempts = 1000;
  std::vector<std::string> run = f.Tab(TeamStatTab::Run);
  ASSERT_EQ(run.size(), 3u);
  EXPECT_EQ(run[0], "Rushing    Att  Yds  Ave 10  FD Lg TD");
  EXPECT_EQ(run[1], "Runner,Ray 200  900  4.5  0   0  0  0");
  EXPECT_EQ(TrimRight(run[2]), "TOTAL");
  // 999 is the highest count that still fits: 3000 / 999 is printed as 3.0.
  f.ts.SlotTeams[1].RushAttempts = 999;
  f.ts.SlotTeams[1].RushYards = 3000;
  EXPECT_EQ(f.Tab(TeamStatTab::Run)[2], "TOTAL      999 3000  3.0  0   0  0  0");

  // No receptions at all: blanks for the count, 0.0 for the average.
  const std::vector<std::string> rec = f.Tab(TeamStatTab::Rec);
  ASSERT_EQ(rec.size(), 2u);
  EXPECT_EQ(rec[1], std::string(12, ' ') + "      0    0  0.0  0  0  0  0");

  // The released kicker is not listed; the kicker is.
  const std::vector<std::string> kick = f.Tab(TeamStatTab::Kick);
  ASSERT_EQ(kick.size(), 2u);
  // 15 of 20 is 75.0 percent, and 15 field goals are worth 45 points. Without extra points the
  // other share is 0.0, not a division by zero. This tab has no team line.
  EXPECT_EQ(kick[1], "Kicker,Kip   0.0   20  15  75.0    0.0   0.0    0    45");

  // A punter with blocked punts and no punt: listed, with averages of 0.
  const std::vector<std::string> punt = f.Tab(TeamStatTab::Punt);
  ASSERT_EQ(punt.size(), 2u);
  // The 2 blocked punts alone earn him the line; no punts means there is nothing to divide by, so
  // both averages are 0.
  EXPECT_EQ(punt[1], "Punter,Pat      0      0   0  0  2  0     0    0    0.0     0.0");
}

TEST(TeamStatTabs, ThePassTabCountsTheInterceptionsThrownAgain) {
  SlotFixture f;
  const int qb = f.Add("Quarters,Q", "QB");
  const int backup = f.Add("Backup,Bo", "QB");
  f.Season(qb) = {};
  f.Season(qb).PassAttempts = 100;
  f.Season(qb).PassCompletions = 60;
  f.Season(qb).PassYards = 700;
  f.Season(qb).PassTouchdowns = 5;
  f.Season(qb).InterceptionsThrown = 4;
  // He gets no line of his own without an attempt, but his interception still counts for the team:
  // 4 + 1 = 5.
  f.Season(backup).InterceptionsThrown = 1;  // thrown without an attempt counted
  f.ts.SlotTeams[1].PassAttempts = 100;
  f.ts.SlotTeams[1].PassCompletions = 60;
  f.ts.SlotTeams[1].PassYards = 700;
  f.ts.SlotTeams[1].InterceptionsThrown = 9;  // the team record says otherwise
  const std::vector<std::string> pass = f.Tab(TeamStatTab::Pass);
  ASSERT_EQ(pass.size(), 3u);
  // 700 yards over 60 completions are 11.7. The rating's terms are 1.5, 1.0, 1.0 and 1.375,
  // together 4.875, which gives 81.25 and is printed as 81.3.
  EXPECT_EQ(pass[1], "Quarters,Q  100  60  60.0  700 11.7   4.0   5.0  81.3");
  // 5 of 100 thrown to the other side: 5.0 %, and a rating of 77.1.
  EXPECT_EQ(pass[2], std::string(12, ' ') + "100  60  60.0  700 11.7   5.0   5.0  77.1");
  // The tab leaves its count in the shared statistics; the 9 of the team record is not used.
  EXPECT_EQ(f.s.stats.InterceptionsThrownBySlot[1], 5);
}

// ---- the team statistics section ---------------------------------------------------------------

struct TeamStatsFixture : SlotFixture {
  TeamStatsFixture() {
    TeamRecord& t = ts.SlotTeams[1];
    TeamMiscRecord& m = ts.TeamMiscs[1];
    constexpr StatKind S = StatKind::Season;
    t.Wins = 5;
    t.Losses = 3;
    // Equal to the sum of the periods below: 40 + 50 + 30 + 60 = 180, and 30 + 40 + 40 + 40 = 150
    // for the opponents.
    t.PointsFor = 180;
    t.PointsAgainst = 150;
    const int periods[] = {40, 50, 30, 60, 0}, oppPeriods[] = {30, 40, 40, 40, 0};
    for (int k = 1; k <= 5; ++k) {
      // The periods count from 1 in the record and from 0 in the arrays.
      m.PointsByPeriod(k, S) = static_cast<Integer>(periods[k - 1]);
      m.OppPointsByPeriod(k, S) = static_cast<Integer>(oppPeriods[k - 1]);
    }
    m.PointsByPeriod(6, S) = 99;  // a second overtime is never printed
    m.RushFirstDowns[S] = 50, m.PassFirstDowns[S] = 80, m.PenaltyFirstDowns[S] = 10;
    m.OppRushFirstDowns[S] = 40, m.OppPassFirstDowns[S] = 70, m.OppPenaltyFirstDowns[S] = 12;
    t.Penalties = 45, t.OppPenalties = 50, t.PenaltyYards = 400, t.OppPenaltyYards = 420;
    t.RushAttempts = 240, t.RushYards = 1000, t.RushTouchdowns = 8;
    t.OppRushAttempts = 220, t.OppRushYards = 880, t.OppRushTouchdowns = 6;
    t.PassAttempts = 250, t.PassCompletions = 150, t.InterceptionsThrown = 8, t.PassTouchdowns = 15;
    t.PassYards = 1800, t.TimesSacked = 20, t.SackYardsLost = 120;
    t.OppPassAttempts = 260, t.OppPassCompletions = 156, t.OppInterceptionsThrown = 10, t.OppPassTouchdowns = 12;
    t.OppPassYards = 1700, t.OppTimesSacked = 18, t.OppSackYardsLost = 100;
    t.PuntReturns = 20, t.PuntReturnYards = 200, t.OppPuntReturns = 18, t.OppPuntReturnYards = 144;
    t.KickReturns = 30, t.KickReturnYards = 630, t.OppKickReturns = 35, t.OppKickReturnYards = 700;
    t.Punts = 40, t.PuntYards = 1680, t.OppPunts = 45, t.OppPuntYards = 1800;
    t.FieldGoalAttempts = 15, t.FieldGoalsMade = 12, t.OppFieldGoalAttempts = 14, t.OppFieldGoalsMade = 10;
    t.ThirdDownAttempts = 100, t.ThirdDownConversions = 40, t.OppThirdDownAttempts = 110, t.OppThirdDownConversions = 33;
    m.FourthDownAttempts[S] = 10, m.FourthDownConversions[S] = 4;
    m.OppFourthDownAttempts[S] = 8, m.OppFourthDownConversions[S] = 2;
    t.Safeties = 1, t.OppSafeties = 0, t.Fumbles = 12, t.OppFumbles = 10;
    // Lost fumbles are not set here, because the printing works them out as turnovers less
    // interceptions thrown: 14 - 8 = 6, and 15 - 10 = 5 for the opponents.
    t.Turnovers = 14, t.OppTurnovers = 15;
    m.ChallengesMade[S] = 2, m.ChallengesWon[S] = 1;
  }
  std::vector<std::string> Print(int games) {
    // The count of games and the lines have to agree, so both come from the same number. The
    // game's number stands where the wins would, which lets a test tell which game a row shows.
    ts.SlotGamesPlayed[1] = games;
    std::vector<std::string> lines;
    for (int k = 1; k <= games; ++k) lines.push_back(" " + std::to_string(k) + "-0    7  Lakeport 3          ");
    PrintedText out;
    PrintTeamStats(ts, 1, lines, out);
    return out.TakeLines();
  }
};

TEST(PrintTeamStats, EightGamesAsLaidOutByHand) {
  TeamStatsFixture f;
  test::ExpectGolden("team_stats_8_games.txt", f.Print(8));
  // Printing also writes the lost fumbles into the team's record, so later readers of the record
  // see the figures that were printed.
  EXPECT_EQ(f.ts.TeamMiscs[1].FumblesLost[StatKind::Season], 6);
  EXPECT_EQ(f.ts.TeamMiscs[1].OppFumblesLost[StatKind::Season], 5);
}

TEST(PrintTeamStats, GamesBesideTheTableAndItsSpacers) {
  // The line after the row, and what stands beside the rows that name a game.
  auto after = [](const std::vector<std::string>& lines, const std::string& label) {
    // Finds the first line that begins with the label. A label with its number in it, such as the
    // penalty yards with 400, tells that row from the other rows named Yards.
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(label, 0) == 0; });
    return at == lines.end() || at + 1 == lines.end() ? std::string("(none)") : *(at + 1);
  };
  // The table fills the first 47 characters and a game stands behind them. A row without a game is
  // shorter and gives an empty text.
  auto game = [](const std::string& line) { return line.size() > 47 ? line.substr(47) : std::string(); };
  TeamStatsFixture f;

  // Without games the table is left out altogether, though the team has season totals.
  const std::vector<std::string> none = f.Print(0);
  EXPECT_EQ(none, (std::vector<std::string>{" 2004 Riverton Rivers   5-3", "", "No games played"}));

  const std::vector<std::string> five = f.Print(5);
  // The games run down beside the rows from index 8, so the fifth stands at index 12 and the row
  // after it has none.
  EXPECT_EQ(game(five[8]), " 1-0    7  Lakeport 3          ");   // "     Points"
  EXPECT_EQ(game(five[12]), " 5-0    7  Lakeport 3          ");  // "        Pen"
  EXPECT_EQ(game(five[13]), "");                                 // "  Penalties": no sixth game
  EXPECT_EQ(after(five, "  Penalties").substr(0, 11), "      Yards");
  EXPECT_EQ(after(five, "      Yards       400").substr(0, 11), "Rushing Att");  // no spacer

  // The row after the penalty yards is the place of the eighth game. With 7 games it is an empty
  // line, with 8 it carries the game behind 47 blanks, and with 5 it is not printed at all.
  EXPECT_EQ(after(f.Print(7), "      Yards       400"), "");  // an empty spacer
  EXPECT_EQ(TrimRight(after(f.Print(8), "      Yards       400")), std::string(47, ' ') + " 8-0    7  Lakeport 3");

  const std::vector<std::string> twelve = f.Print(12);
  EXPECT_EQ(after(twelve, "         TD         8"), "");
  const std::vector<std::string> twentyTwo = f.Print(22);
  const auto sacked = std::find_if(twentyTwo.begin(), twentyTwo.end(), [](const std::string& l) { return l.rfind("     Sacked", 0) == 0; });
  ASSERT_NE(sacked, twentyTwo.end());
  EXPECT_EQ(game(*sacked), " 22-0    7  Lakeport 3          ");
  EXPECT_EQ(*(sacked + 1), "");  // the spacer after it is always there

  const std::vector<std::string> thirty = f.Print(30);
  // There is room for 26 games beside the table; later ones are left out, and the table is not
  // made longer for them.
  EXPECT_TRUE(Contains(thirty, "26-0    7  Lakeport 3"));
  for (int k = 27; k <= 30; ++k) EXPECT_FALSE(Contains(thirty, std::to_string(k) + "-0    7")) << k;

  // With a tie the heading is followed by two empty lines.
  f.ts.SlotTeams[1].Ties = 1;
  const std::vector<std::string> tied = f.Print(0);
  EXPECT_EQ(tied, (std::vector<std::string>{" 2004 Riverton Rivers   5-3-1", "", "", "No games played"}));
}

TEST(PrintTeamStats, FumblesLostNeverBelowNothing) {
  TeamStatsFixture f;
  f.ts.SlotTeams[1].Turnovers = 5;  // fewer than the 8 interceptions thrown
  const std::vector<std::string> lines = f.Print(1);
  // 5 - 8 would be -3 and is held at 0, both in the print and in the record. The opponents' 15 -
  // 10 = 5 is not affected.
  EXPECT_TRUE(Contains(lines, "       Lost         0             5 "));
  EXPECT_EQ(f.ts.TeamMiscs[1].FumblesLost[StatKind::Season], 0);
}

// ---- the other sections ------------------------------------------------------------------------

TEST(TeamReportSections, DepthChartRatings) {
  // Each row puts one player in one place, so the team's ratings are his share alone. A lineman in
  // his own place counts whole, 7 and 6; a tackle at guard adds 4 and 4. At tight end and for a
  // runner the pass block counts nothing.
  struct Case {
    const char* what;
    const char* position;
    int place;
    int runBlock, passBlock;
    int run, pass;
  } offense[] = {
      {"a tackle out of position at guard", "T", 8, 7, 6, 4, 4},
      {"a guard in position", "G", 8, 7, 6, 7, 6},
      {"a lineman who plays every line place", "OL", 9, 7, 6, 7, 6},
      {"a G-T at tight end", "G-T", 5, 7, 6, 5, 0},
      {"a G-T at tight end with little run block", "G-T", 5, 2, 6, 1, 0},
      {"a runner", "RB", 1, 3, 9, 3, 0},
      {"the quarterback adds nothing", "QB", 6, 9, 9, 0, 0},
  };
  for (const Case& c : offense) {
    // A new slot for each row, so that no earlier lineman is still in the lineup to add to the
    // sums.
    SlotFixture f;
    const int p = f.Add("Lineman,Lu", c.position);
    f.ts.Players(1, p).RunBlock = static_cast<Byte>(c.runBlock);
    f.ts.Players(1, p).PassBlock = static_cast<Byte>(c.passBlock);
    f.ts.OffenseLineupSlots(1, 1, p) = static_cast<Byte>(c.place);
    PrintedText out;
    DepthChartReport(f.s, 1, "  Riverton", out);
    EXPECT_EQ(f.ts.OffenseRunRatings(1, 1), c.run) << c.what;
    EXPECT_EQ(f.ts.OffensePassRatings(1, 1), c.pass) << c.what;
    // The name was handed over with blanks in front, which the heading drops.
    EXPECT_EQ(out.Lines()[0], " Offensive Depth Chart: Riverton") << c.what;
  }

  // A defender who fits adds his ratings; one out of position adds 0.7 of them to the sum so
  // far, rounded to the even number at a half.
  struct Defence {
    int fitting, outOfPosition, run;
  } defence[] = {{12, 5, 16}, {13, 5, 16}, {10, 3, 12}};
  // 12 + 3.5 = 15.5 goes up to 16 and 13 + 3.5 = 16.5 goes down to 16, each to the even number; 10
  // + 2.1 = 12.1 becomes 12. Rounding the share alone would give 4 for 3.5, and 17 in the second
  // row.
  for (const Defence& d : defence) {
    SlotFixture f;
    const int end = f.Add("End,Ed", "", "DE");
    const int corner = f.Add("Corner,Cal", "", "CB");
    f.ts.Players(1, end).RunDefense = static_cast<Byte>(d.fitting);
    f.ts.Players(1, corner).RunDefense = static_cast<Byte>(d.outOfPosition);
    f.ts.Players(1, corner).PassDefense = 8;
    f.ts.DefenseLineupSlots(1, 1, end) = 1;
    f.ts.DefenseLineupSlots(1, 1, corner) = 2;  // an end's place
    PrintedText out;
    DepthChartReport(f.s, 1, "Riverton", out);
    EXPECT_EQ(f.ts.DefenseRunRatings(1, 1), d.run) << d.fitting;
    // The corner's pass defence of 8 counts for 5.6 at an end's place, and the end has none to
    // add.
    EXPECT_EQ(f.ts.DefensePassRatings(1, 1), 6) << d.fitting;  // 5.6
    EXPECT_EQ(f.ts.DefenseTotalRatings(1, 1), d.run + 6) << d.fitting;
  }
}

TEST(TeamReportSections, SalariesInThreeColumns) {
  SlotFixture f;
  long long payroll = 0;
  for (int p = 1; p <= 49; ++p) {
    // Salaries are kept in thousands and rise with the player's number, so the printed order has
    // to be the reverse of the order in the slot.
    f.ts.Players(1, f.Add("Player" + std::to_string(p), "RB")).Salary = 100 * p;
    payroll += 100 * p;
  }
  PrintedText out;
  SalaryReport(f.ts, 1, SlotFixture::kTeam, out);
  const std::vector<std::string> lines = out.TakeLines();
  // 49 players in three columns need 17 rows, which have room for 51. The columns are filled
  // downwards: 49 to 33, then 32 to 16, then 15 to 1.
  ASSERT_EQ(lines.size(), 2u + 17u + 2u);
  EXPECT_EQ(lines[0], "Riverton Salary Report");
  // Row 1: the highest salary, the 18th and the 35th.
  EXPECT_EQ(lines[2], " Player49         4,900,000    Player32       3,200,000        Player15       1,500,000");
  EXPECT_EQ(lines[18], " Player33         3,300,000    Player16       1,600,000");  // no 51st
  EXPECT_EQ(payroll, 122500);
  EXPECT_EQ(lines.back(), " Total Payroll:  122,500,000");
}

TEST(TeamReportSections, WhoTheAnalysesReport) {
  SlotFixture f;
  // A quarterback is reported even without a pass; his table and the totals are then full of zeros
  // instead of being left out.
  f.Add("Quarters,Q", "QB");  // no attempts
  const int receiver = f.Add("Wide,Will", "WR");
  const int catcher = f.Add("Flank,Fred", "WR");
  const int runner = f.Add("Runner,Ray", "RB");
  f.Season(receiver).Targets = 4;
  // Three catches are not enough: the receiving analysis goes by targets, so he is left out
  // although he has figures.
  f.Season(catcher).Receptions = 3;  // no target recorded
  f.Season(runner).RushAttempts = 10;
  f.Season(runner).RushYards = 40;
  // Entry 7 is the row printed as "Misc". Its 6 gains in 10 runs are 60.0 percent there, while the
  // totals take over the 10 runs and 40 yards but show a share of 0.0.
  f.ts.RushReceiveSplits(StatKind::Season, 1, runner).RushAttempts[7] = 10;
  f.ts.RushReceiveSplits(StatKind::Season, 1, runner).RushGains[7] = 6;
  f.ts.RushReceiveSplits(StatKind::Season, 1, runner).RushYards[7] = 40;

  PrintedText qb;
  QbAnalysisReport(f.s, 1, SlotFixture::kTeam, qb);
  const std::vector<std::string> q = qb.TakeLines();
  EXPECT_EQ(q[0], " Riverton Quarterback Analysis");
  EXPECT_EQ(q[2], " Quarters,Q  Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate");
  EXPECT_EQ(q[11], " Totals        0   0   0.0    0  0.0   0   0.0    0   0   0.0   0.0");

  PrintedText rec;
  ReceivingAnalysisReport(f.s, 1, SlotFixture::kTeam, rec);
  EXPECT_TRUE(Contains(rec.Lines(), "Wide,Will"));
  EXPECT_FALSE(Contains(rec.Lines(), "Flank,Fred"));

  // Runs of the "Misc" call count in their own row, not in the total's share of gains.
  PrintedText run;
  RunAnalysisReport(f.s, 1, SlotFixture::kTeam, run);
  const std::vector<std::string> r = run.TakeLines();
  EXPECT_EQ(r[2], " Runner,Ray  Att Yards  Ave  Gain%  TD");
  EXPECT_EQ(r[9], " Misc         10   40   4.0   60.0   0");
  EXPECT_EQ(r[10], " Totals       10   40   4.0    0.0   0");
}

TEST(TeamReportSections, RosterGroups) {
  SlotFixture f;
  f.ts.SlotTeams[1].Nickname = "Riverton";
  f.ts.SlotTeams[1].CoachName = "Coach,Carl";
  const int qb = f.Add("Quarters,Quinn", "QB");
  f.ts.Players(1, qb).Durability = 7;
  f.ts.Players(1, qb).RushingStyle = "O";
  f.ts.Players(1, qb).ShortYardage = 4;
  f.ts.Players(1, qb).Breakaway = 12;
  // With a second position he is listed under Offense and not among the quarterbacks, and so gets
  // the blocking columns as well.
  const int flex = f.Add("Flex,Felix", "QB-WR");
  f.ts.Players(1, flex).RunBlock = 3;
  f.ts.Players(1, flex).PassBlock = 12;
  f.Add("Kicker,Kip", "", "", "K");
  // His return position does not move him to the special teams: he stays in the defence, with KR
  // and GUN as marks at the end of his line. His total is 0 + 0 + 10.
  const int corner = f.Add("Corner,Cal", "", "CB", "KR");
  f.ts.Players(1, corner).PassRush = 10;
  f.ts.Players(1, corner).GunnerSpecialist = 1;
  f.ts.Players(1, corner).Durability = 5;
  // He keeps his place in the slot but belongs to another team number, so the expected text has no
  // line for him.
  const int gone = f.Add("Gone,Gary", "RB");
  f.ts.Players(1, gone).TeamNumber = 255;

  PrintedText out;
  RosterPrint(f.ts, 1, SlotFixture::kTeam, out);
  // A group with nobody in it still prints its heading, as the linemen show.
  const std::vector<std::string> expected = {
      " 2004  Riverton    Coach:Coach,Carl",
      "",
      "      Quarterbacks       Dur   Run Sho Bkwy",
      "QB    Quarters,Quinn      7     O   4   12  ",
      "      Offense            Bk-R  Bk-P   Dur   Run Sho Bkwy     ",
      "QB-WR Flex,Felix            3  12      0         0   0   ",
      "      Lineman            Bk-R  Bk-P   Dur",
      "      Defense            Total  Run Pass Rush   Dur",
      "CB    Corner,Cal          10      0   0  10      5       KR    GUN",
      "   Special Teams",
      "K    Kicker,Kip",
  };
  EXPECT_EQ(out.TakeLines(), expected);
}

// ---- the report, as the website asks for it ------------------------------------------------------

TEST(BuildTeamReport, SectionsInTheirFixedOrderWithoutAnyWindow) {
  test::WeekLeague league;
  league.AddGame({1, 1, 2, 27, 17}, [](Game&) {});
  ProgramState& s = league.s;
  LoadTeam(s, s, 1, 2);
  // The report reads the team number and the games played from the slot, and the test sets both by
  // hand after loading the team.
  s.teamSlots.SlotTeamNumbers[1] = 2;
  s.teamSlots.SlotGamesPlayed[1] = 1;
  const TeamGames games = LoadGameScores(s, 2);

  TeamReportChoice choice;
  choice.realPlayerStats = false;  // "Computer"
  // The roster is checked first but printed last, since the order of the sections does not follow
  // the order of the checks. The kind that comes back, ROSTER, is that of the last section
  // printed.
  choice.Check(TeamReportSection::Roster);
  choice.Check(TeamReportSection::PlayerStats);
  choice.Check(TeamReportSection::TeamStats);
  PrintedText out;
  EXPECT_EQ(BuildReport(s, s, choice, 1, 2, games, out), std::optional<std::string>("ROSTER"));
  const std::vector<std::string> lines = out.TakeLines();
  auto at = [&](const std::string& text) {
    // A text that is not found gives the number of lines. The chain of comparisons ends with the
    // roster below that number, so none of the three can be missing.
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }) -
           lines.begin();
  };
  const auto teamStats = at("Score By Quarter");
  const auto playerStats = at("Rushing");
  const auto roster = at("Quarterbacks");
  EXPECT_LT(teamStats, playerStats);
  EXPECT_LT(playerStats, roster);
  EXPECT_LT(roster, static_cast<long>(lines.size()));
  EXPECT_EQ(lines.back(), "");
  // The choice of computer figures is left in the slot as the season's statistics, where the
  // sections read it.
  EXPECT_EQ(s.teamSlots.ReportStatKind, StatKind::Season);
  EXPECT_TRUE(Contains(lines, " 0-0   17  Riverton 27"));  // the game beside the table

  PrintedText nothing;
  // With no section checked there is no kind to return and nothing is printed, not even the
  // closing empty line.
  EXPECT_EQ(BuildReport(s, s, TeamReportChoice{}, 1, 2, games, nothing), std::nullopt);
  EXPECT_TRUE(nothing.Lines().empty());
}

TEST(BuildTeamReport, EveryTeamInTheOrderGiven) {
  test::WeekLeague league;
  ProgramState& s = league.s;
  TeamReportChoice choice;
  choice.Check(TeamReportSection::Roster);
  choice.Check(TeamReportSection::Salaries);
  std::vector<int> progress;
  const std::vector<int> teams = TeamsByName(s);
  ASSERT_EQ(teams, (std::vector<int>{3, 2, 4, 1}));
  // The teams are loaded and reported one after the other in the order of the list, and the
  // callback is told after each how many are done. Here it notes the counts, which must run 1, 2,
  // 3, 4.
  const TeamReportRun run = BuildAllTeamsReport(s, s, choice, teams, [&](int done, int) { progress.push_back(done); });
  EXPECT_EQ(run.kind, std::optional<std::string>("SALARY"));
  // Each team's salary heading names its city, so the headings alone show the order in which the
  // teams were reported.
  std::vector<std::string> order;
  for (const std::string& line : run.lines)
    if (line.find("Salary Report") != std::string::npos) order.push_back(line);
  EXPECT_EQ(order, (std::vector<std::string>{"Alder Bay Salary Report", "Lakeport Salary Report",
                                             "Marston Salary Report", "Riverton Salary Report"}));
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(s.teamSlots.SlotTeamNumbers[1], 1);  // the last team stays loaded
}

}  // namespace
}  // namespace tolvane
