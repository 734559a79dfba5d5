// The player card's texts: its statistics panels, game log and play analysis, written by
// hand from the card's column layouts; the identity labels and the page it opens on; and
// the player search over written teams.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/files.hpp"
#include "core/data/startup.hpp"
#include "core/results/box_file.hpp"
#include "core/results/game_log.hpp"
#include "core/teams/player_card.hpp"
#include "core/teams/player_search.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// The records stay at their defaults apart from name and position, so a test sets just the figures
// it checks. FullName holds "Last,First" in one field, while firstName and lastName hold the two
// halves that CardNameText joins as "Quinn Quarters".
CardPlayer CardFixturePlayer() {
  CardPlayer p;
  p.entry = 4;
  p.firstName = "Quinn";
  p.lastName = "Quarters";
  p.records.Player.FullName = "Quarters,Quinn";
  p.records.Player.OffensePosition = "QB";
  return p;
}

std::vector<std::string> PanelLines(const CardPanel& panel) { return panel.lines; }

// Line order within a panel is fixed: heading, Real, Computer, then Game, which appears only when
// inGame is true. The golden tests below pick rows by these indices, so a new row must go after
// them or the tests must move with it.
TEST(PlayerCardPanels, ThreeLinesOutsideAGameAndFourDuringOne) {
  const CardPlayer p = CardFixturePlayer();
  for (CardPage page : {CardPage::Offense, CardPage::Returns, CardPage::Kicking, CardPage::Punting,
                        CardPage::Defense}) {
    for (bool inGame : {false, true}) {
      const CardPanels panels = CardStatisticsPanels(page, p, inGame);
      int filled = 0;
      for (const CardPanel& panel : panels) {
        // A page need not use all of its panels, and an unused one has no lines. Counting the
        // filled ones keeps the inner checks from passing just because every panel was skipped.
        if (panel.lines.empty()) continue;
        ++filled;
        // ASSERT rather than EXPECT, because the following checks index into lines and would read
        // past the end of a shorter panel.
        ASSERT_EQ(panel.lines.size(), inGame ? 4u : 3u) << CardPageCaption(page);
        EXPECT_EQ(panel.lines[1].substr(0, 4), "Real");
        EXPECT_EQ(panel.lines[2].substr(0, 8), "Computer");
        if (inGame) { EXPECT_EQ(panel.lines[3].substr(0, 4), "Game"); }
      }
      EXPECT_GE(filled, 1) << CardPageCaption(page);
    }
  }
  // The play analysis is built by CardPlayAnalysisPanels instead, so this page leaves every
  // statistics panel empty, even during a game.
  EXPECT_TRUE(std::ranges::all_of(CardStatisticsPanels(CardPage::PlayAnalysis, p, true),
                                  [](const CardPanel& c) { return c.lines.empty(); }));
}

TEST(PlayerCardPanels, OffenseGoldens) {
  CardPlayer p = CardFixturePlayer();
  // The average is yards per completion, not per attempt: 100 / 2 = 50.0. The rate holds each of
  // its four parts between 0 and 2.375. Here 20 percent completions would give -0.5 and count as
  // 0, so (0 + 1.75 + 2.0 + 2.375) / 6 x 100 = 102.1; without the lower limit it would be 93.8.
  StatLineRecord& real = p.records.RealLine;
  real.PassAttempts = 10;
  real.PassCompletions = 2;
  real.PassYards = 100;
  real.PassTouchdowns = 1;
  real.RushAttempts = 7;
  real.RushYards = 23;  // 3.29 -> 3.3
  real.RushLong = 9;
  real.Fumbles = 3;
  // All four parts of the rate reach the upper limit: 4 x 2.375 / 6 x 100 = 158.3, the highest
  // rate there is. The average is 300 / 18 = 16.7.
  StatLineRecord& season = p.records.SeasonLine;  // a perfect passer
  season.PassAttempts = 20;
  season.PassCompletions = 18;
  season.PassYards = 300;
  season.PassTouchdowns = 3;

  const CardPanels panels = CardStatisticsPanels(CardPage::Offense, p, false);
  EXPECT_EQ(PanelLines(panels[1]), (std::vector<std::string>{
                                  "Rushing    Att  Yds  Ave 10  FD Lg TD",
                                  "Real         7   23  3.3  0   0  9  0",
                                  "Computer     0    0  0.0  0   0  0  0",
                              }));
  EXPECT_EQ(PanelLines(panels[2])[2], "Computer    0  0    0  0.0  0  0  0  0");
  EXPECT_EQ(PanelLines(panels[3]), (std::vector<std::string>{
                                  "Passing     Att Cmp    C%  Yds  Ave  Lg  Bd 25  In    I%   Sk  TD   TD%  Rate",
                                  "Real         10   2  20.0  100 50.0   0   0  0   0   0.0    0   1  10.0 102.1",
                                  "Computer     20  18  90.0  300 16.7   0   0  0   0   0.0    0   3  15.0 158.3",
                              }));
  EXPECT_EQ(PanelLines(panels[0]), (std::vector<std::string>{"Fumbles", "Real       3", "Computer   0"}));
  EXPECT_EQ(panels[3].widthTwips, 8300);

  // No attempts: 0.0 everywhere.
  const CardPanels none = CardStatisticsPanels(CardPage::Offense, CardFixturePlayer(), true);
  EXPECT_EQ(PanelLines(none[3])[3], "Game          0   0   0.0    0  0.0   0   0  0   0   0.0    0   0   0.0   0.0");
}

TEST(PlayerCardPanels, KickingPuntingReturnsAndDefenseGoldens) {
  CardPlayer p = CardFixturePlayer();
  // One record serves all four pages, since each page picks its own fields from it. That also
  // shows that figures of one page do not leak into the columns of another.
  StatLineRecord& s = p.records.RealLine;
  s.Punts = 10;
  s.PuntYards = 450;
  s.PuntLong = 60;
  s.PuntTouchbacks = 2;
  s.PuntReturnsAllowed = 4;
  s.PuntReturnYardsAllowed = 60;
  s.ExtraPointAttempts = 30;
  s.ExtraPointsMade = 29;
  s.FieldGoalAttempts = 20;
  s.FieldGoalsMade = 15;
  s.FieldGoalAttempts40Plus = 6;
  s.FieldGoalsMade40Plus = 4;
  s.FieldGoalLong = 52;
  s.KickReturns = 3;
  s.KickReturnYards = 70;  // 23.333
  s.KickReturnLong = 40;
  s.Tackles = 55;
  s.Sacks = 4;
  s.Interceptions = 2;
  s.InterceptionYards = 25;
  s.InterceptionLong = 20;

  EXPECT_EQ(PanelLines(CardStatisticsPanels(CardPage::Punting, p, false)[1])[0],
            "Punting      Punts Yards  Lg TB BK 20   Ret  Yds    Net   Gross ");
  // Net takes off the return yards and 20 yards for each touchback: (450 - 60 - 2 x 20) / 10 =
  // 35.0. Gross is simply 450 / 10 = 45.0.
  EXPECT_EQ(PanelLines(CardStatisticsPanels(CardPage::Punting, p, false)[1])[1],
            "Real           10    450  60  2  0  0     4   60   35.0    45.0");
  // The last column is points: 29 extra points + 3 x 15 field goals = 74. The percentages are 29
  // of 30, 15 of 20 and, from 40 yards on, 4 of 6.
  EXPECT_EQ(PanelLines(CardStatisticsPanels(CardPage::Kicking, p, false)[1])[1],
            "Real          30  29  96.7   20  15  75.0   66.7   0.0   52    74");
  const CardPanels returns = CardStatisticsPanels(CardPage::Returns, p, false);
  // The row is padded with nine blanks to a width of 44. The blanks are part of the expected text,
  // so trimming the row would fail here and in the size check.
  EXPECT_EQ(PanelLines(returns[1])[1], "Real           3    70  23.3  40  0" + std::string(9, ' '));
  EXPECT_EQ(PanelLines(returns[1])[1].size(), 44u);
  EXPECT_EQ(PanelLines(returns[2])[0], "Punt Returns  No FC Yards  Ave  Lg TD");
  const CardPanels defense = CardStatisticsPanels(CardPage::Defense, p, false);
  EXPECT_EQ(PanelLines(defense[1])[1], "Real          55      4          0         0        0");
  EXPECT_EQ(PanelLines(defense[2])[1], "Real           2  25 12.5  20  0");
  EXPECT_TRUE(defense[0].lines.empty());
}

TEST(PlayerCardPanels, TenFumbleRecoveriesShiftTheForcedFumblesAndTouchdowns) {
  CardPlayer p = CardFixturePlayer();
  StatLineRecord& s = p.records.RealLine;
  s.Fumbles = 1;
  s.FumblesRecovered = 1;
  s.ForcedFumbles = 2;
  const std::string one = CardStatisticsPanels(CardPage::Defense, p, false)[3].lines[1];
  s.FumblesRecovered = 10;
  const std::string ten = CardStatisticsPanels(CardPage::Defense, p, false)[3].lines[1];
  // The recoveries figure takes as much room as it has digits. With 10 the row grows by one
  // character and the two columns after it move right, which the second string pins; giving the
  // column a fixed width changes one of these texts.
  EXPECT_EQ(one, "Real        1   1     2     0");
  EXPECT_EQ(ten, "Real        1   10     2     0");
}

// ---- the play analysis ----

TEST(PlayerCardAnalysis, RunCallsPassSplitsAndTotals) {
  CardPlayer p = CardFixturePlayer();
  RushReceiveSplitsRecord& rr = p.records.RushReceiveSplits;
  rr.RushAttempts(1) = 10;  // dives
  rr.RushYards(1) = 40;
  rr.RushGains(1) = 6;
  rr.RushAttempts(7) = 4;  // misc runs, every one a gain
  rr.RushYards(7) = 12;
  rr.RushGains(7) = 4;
  // The season line is set to the sums of the two run calls, 10 + 4 carries and 40 + 12 yards, so
  // the Totals row agrees with the rows above it.
  p.records.SeasonLine.RushAttempts = 14;
  p.records.SeasonLine.RushYards = 52;
  PassSplitsRecord& ps = p.records.PassSplits;
  ps.Attempts(1) = 4;  // screens
  ps.Completions(1) = 3;
  ps.Yards(1) = 24;

  const auto panels = CardPlayAnalysisPanels(p);
  ASSERT_EQ(panels[0].lines.size(), 9u);
  EXPECT_EQ(panels[0].lines[0], "Rushing    Att Yards  Ave  Gain%  TD");
  EXPECT_EQ(panels[0].lines[1], "Dive        10   40   4.0   60.0   0");
  EXPECT_EQ(panels[0].lines[7], "Misc         4   12   3.0  100.0   0");
  // Gains of Misc runs are left out of the total while their carries stay in the divisor: 6 / 14 =
  // 42.9, where counting all ten gains would show 71.4.
  EXPECT_EQ(panels[0].lines[8], "Totals      14   52   3.7   42.9   0");  // 6 of 14
  ASSERT_EQ(panels[2].lines.size(), 10u);
  EXPECT_EQ(panels[2].lines[0], "Passing    Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate");
  // Average is 24 / 3 = 8.0 per completion. The rate is (2.25 + 0.75 + 0 + 2.375) / 6 x 100 =
  // 89.6.
  EXPECT_EQ(panels[2].lines[1], "Screen       4   3  75.0   24  8.0   0   0.0    0   0   0.0  89.6");
  EXPECT_EQ(panels[2].lines[8], "4th Qtr      0   0   0.0    0  0.0   0   0.0    0   0   0.0   0.0");
  EXPECT_EQ(panels[1].lines.size(), 10u);
  EXPECT_EQ(panels[1].lines[0], "Receiving  Rec Att    C%  Yds  Ave  TD");

  // Gains of "Misc" runs only: the totals show none.
  CardPlayer misc = CardFixturePlayer();
  misc.records.RushReceiveSplits.RushAttempts(7) = 5;
  misc.records.RushReceiveSplits.RushGains(7) = 3;
  misc.records.SeasonLine.RushAttempts = 5;
  const auto m = CardPlayAnalysisPanels(misc);
  // Characters 25 to 31 hold the Gain% column. The Misc row shows 3 of 5, and the Totals row below
  // shows 0.0 because none of those gains count there.
  EXPECT_EQ(m[0].lines[7].substr(25, 7), "   60.0");
  EXPECT_EQ(m[0].lines[8].substr(25, 7), "    0.0");
}

TEST(PlayerCardAnalysis, APlayerWithoutPlaysShowsZeros) {
  const auto panels = CardPlayAnalysisPanels(CardFixturePlayer());
  for (const CardPanel& panel : panels)
    for (std::size_t row = 1; row < panel.lines.size(); ++row) {
      // The loop starts after the heading and cuts off the 11-character row label, since labels
      // contain letters and digits ("4th Qtr") that the check on zeros, blanks and points would
      // reject.
      const std::string values = panel.lines[row].substr(11);
      for (char c : values) EXPECT_TRUE(c == ' ' || c == '0' || c == '.') << panel.lines[row];
    }
}

// ---- identity and opening ----

TEST(PlayerCardIdentity, OpeningPagesAndLogViews) {
  struct Case {
    const char* offense;
    const char* defense;
    const char* special;
    RosterTab tab;
    CardPage page;
    int view;
  };
  // The page depends on the player's positions alone, the log view on the roster tab as well. An
  // offensive position wins over a defensive one for the page, so the WR who is also a CB opens on
  // Offense, yet the DefensiveBacks tab gives him view 3. The same WR gets view 1 from Skill and 2
  // from Quarterbacks. With no position at all the page is Returns.
  const Case cases[] = {
      {"", "", "K", RosterTab::Kicking, CardPage::Kicking, 0},
      {"", "", "P", RosterTab::Kicking, CardPage::Punting, 0},
      {"", "", "KR", RosterTab::Returns, CardPage::Returns, 0},
      {"WR", "", "", RosterTab::Skill, CardPage::Offense, 1},
      {"TE-WR", "", "", RosterTab::Alpha, CardPage::Offense, 1},
      {"RB", "", "", RosterTab::Skill, CardPage::Offense, 0},
      {"WR", "", "", RosterTab::Quarterbacks, CardPage::Offense, 2},
      {"", "DE", "", RosterTab::DefensiveLine, CardPage::Defense, 3},
      {"", "LB", "", RosterTab::Linebackers, CardPage::Defense, 3},
      {"WR", "CB", "", RosterTab::DefensiveBacks, CardPage::Offense, 3},
      {"", "", "", RosterTab::Special, CardPage::Returns, 0},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.OffensePosition = c.offense;
    p.DefensePosition = c.defense;
    p.SpecialPosition = c.special;
    EXPECT_EQ(CardOpeningPage(p), c.page) << c.offense << "/" << c.defense << "/" << c.special;
    EXPECT_EQ(CardOpeningLogView(c.tab, p), c.view) << c.offense << "/" << RosterTabCaption(c.tab);
  }
}

TEST(PlayerCardIdentity, NumbersNamesAndLabels) {
  CardPlayer p = CardFixturePlayer();
  struct Case {
    int number;
    bool numbered;
    const char* text;
  };
  // Zero is a real number, written with two digits as "00". 100 does not fit two digits and is
  // left out, and a false flag hides even a valid 7.
  for (const Case& c : {Case{12, true, "12  Quinn Quarters"}, Case{0, true, "00  Quinn Quarters"},
                        Case{100, true, "Quinn Quarters"}, Case{7, false, "Quinn Quarters"}}) {
    p.records.Player.UniformNumber = static_cast<Byte>(c.number);
    EXPECT_EQ(CardNameText(p, c.numbered), c.text);
  }
  PlayerEntry agent;
  // An agent's name is shown as stored, "Last,First", with the padding blanks removed. No number
  // precedes it although the flag is true.
  agent.Player.FullName = "Agent,Free     ";
  const CardPlayer a = CardPlayerOfAgent(agent);
  EXPECT_EQ(a.entry, kFreeAgentEntry);
  EXPECT_EQ(CardNameText(a, true), "Agent,Free");

  auto slots = std::make_unique<SlotState>();
  SlotState& ts = *slots;
  // A team whose players all have 0 counts as not using numbers; a single nonzero number is enough
  // to change that for the whole team.
  ts.Players(1, 1).UniformNumber = 0;
  ts.Players(1, 2).UniformNumber = 0;
  ts.Players(1, 3).UniformNumber = 0;
  EXPECT_FALSE(TeamUsesNumbers(ts, 1));
  ts.Players(1, 3).UniformNumber = 5;
  EXPECT_TRUE(TeamUsesNumbers(ts, 1));

  PlayerRecord r;
  r.GunnerSpecialist = r.HoldSpecialist = r.LongSnapSpecialist = 1;
  EXPECT_EQ(CardSpecialRoles(r), "Gunner  Holder  Long Snapper");
  r.GunnerSpecialist = 0;
  // Roles are joined by two blanks, and a missing role leaves no gap at the front.
  EXPECT_EQ(CardSpecialRoles(r), "Holder  Long Snapper");
  // The stored padding is cut before joining; otherwise the blanks after "QB" would add to the two
  // separating ones.
  r.OffensePosition = "QB   ";
  r.SpecialPosition = "H";
  EXPECT_EQ(CardPositionsText(r), "QB  H");
  // Salary is held in thousands: 1250 becomes 1,250,000.
  r.Salary = 1250;
  EXPECT_EQ(CardSalaryText(r), "1,250,000");
  r.RushingStyle = "I";
  EXPECT_EQ(CardRunStyle(r), "In");
  // A style letter the card does not know falls back to "Both" rather than to an empty text.
  r.RushingStyle = "X";
  EXPECT_EQ(CardRunStyle(r), "Both");
  p.records.RealLine.Games = 16;
  p.records.SeasonLine.Games = 3;
  EXPECT_EQ(CardGamesText(p), "R:16 C:3");
}

// ---- the game log ----

struct CardGameLogFixture : ::testing::Test {
  test::TempFolder dir;
  League league;
  // The next SCORES record, counted from 1 and carried across AddGame calls. Each game takes two
  // records, visitor first, so game g fills records 2g - 1 and 2g; tests must therefore add games
  // in order.
  long record = 1;
  CardGameLogFixture() { league.setup.LeagueFolder = dir.path(); }
  void AddGame(int visitor, int home) {
    RecordFile scores(dir.path() / "SCORES", kScoresRecordLength);
    for (int team : {visitor, home}) {
      GameScoreRecord r;
      r.Team = static_cast<Byte>(team);
      r.Opponent = static_cast<Byte>(team == visitor ? home : visitor);
      r.HomeTeam = static_cast<Byte>(home);
      r.Side = static_cast<Byte>(team == visitor ? 1 : 2);
      r.BoxFormat = 3;
      scores.write(record++, r);
    }
  }
  // Writes one player's line into a game's box file. The caller chooses the record: 440 + player
  // for the visiting side, 515 + player for the home side.
  void BoxLine(int game, long boxRecord, const StatLineRecord& line) {
    RecordFile box(dir.path() / BoxFileName(game), 100);
    box.write(boxRecord, line);
  }
  // Sorted because a directory is walked in no particular order, and two listings are compared for
  // equality.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    std::ranges::sort(names);
    return names;
  }
};

TEST_F(CardGameLogFixture, HomeAndRoadLinesComeFromTheirRecordsOfTheGamesBoxFile) {
  AddGame(1, 2);
  AddGame(3, 4);
  AddGame(5, 7);  // game 3: team 7 at home
  AddGame(7, 6);  // game 4: team 7 on the road
  const int p = 12;
  StatLineRecord home, road, wrong;
  home.RushAttempts = 9;
  home.RushYards = 45;
  road.RushAttempts = 3;
  road.RushYards = 10;
  // Stored at the same player's place on the other side, so reading the wrong half of the box file
  // would show 99 carries. Player 12 is at record 527 when at home and 452 on the road.
  wrong.RushAttempts = 99;
  BoxLine(3, 515 + p, home);
  BoxLine(3, 440 + p, wrong);
  BoxLine(4, 440 + p, road);
  BoxLine(4, 515 + p, wrong);
  StatLineRecord season;
  season.RushAttempts = 12;
  season.RushYards = 55;
  // Team 7's first game is the league's game 3. The box file must be named after the game's place
  // in SCORES, not after the team's own count of games.
  const PlayerGameLog log = PlayerCardGameLog(league, 7, p, 2, GameLogTab::Run, season);
  EXPECT_EQ(log.heading, " Run  Yds   Ave  Lg  TD");
  EXPECT_EQ(log.games, (std::vector<std::string>{"   9   45   5.0   0   0", "   3   10   3.3   0   0"}));
  EXPECT_EQ(log.totals, "  12   55   4.6   0   0");

  // Switching the view redraws the heading and every row.
  const PlayerGameLog def = PlayerCardGameLog(league, 7, p, 2, GameLogTab::Def, season);
  EXPECT_EQ(def.heading, "Tackle Stuff Sack  Int  PassDf");
  for (const std::string& row : def.games) EXPECT_EQ(row, "   0     0     0     0     0");
}

TEST_F(CardGameLogFixture, RowsFollowTheGamesPlayedAndAMissingBoxFileGivesZeros) {
  // Odd games are 1 at 2 and even games 2 at 1, so team 2 plays in all three and changes sides
  // each time.
  for (int g = 1; g <= 3; ++g) AddGame(g % 2 ? 1 : 2, g % 2 ? 2 : 1);
  StatLineRecord pass;
  pass.PassAttempts = 20;
  pass.PassCompletions = 12;
  pass.PassYards = 150;
  pass.PassTouchdowns = 1;
  pass.InterceptionsThrown = 1;
  BoxLine(1, 515 + 1, pass);  // team 2 at home in game 1
  // Taken before the log is read, so the comparison below shows that looking for the missing box
  // files did not create them.
  const std::vector<std::string> before = Listing();

  // Five games played, three in SCORES, box files of games 2 and 3 missing.
  const PlayerGameLog log = PlayerCardGameLog(league, 2, 1, 5, GameLogTab::Pass, pass);
  // The row count follows the games played that the caller passes. A game in SCORES without a box
  // file gives a row of zeros, a game not in SCORES an empty row.
  ASSERT_EQ(log.games.size(), 5u);
  // The rate is (1.5 + 1.125 + 1.0 + 1.125) / 6 x 100 = 79.2.
  EXPECT_EQ(log.games[0], "  20  12  150  1   1   0  79.2");
  EXPECT_EQ(log.games[1], "   0   0    0  0   0   0   0.0");
  EXPECT_EQ(log.games[2], "   0   0    0  0   0   0   0.0");
  EXPECT_EQ(log.games[3], "");
  EXPECT_EQ(log.games[4], "");
  EXPECT_EQ(log.totals, "  20  12  150  1   1   0  79.2");
  EXPECT_EQ(Listing(), before);

  EXPECT_EQ(PlayerCardGameLog(league, 2, 1, 24, GameLogTab::Run, pass).games.size(), 24u);
  // The draft's free agent has no log; no SCORES at all gives empty rows.
  const PlayerGameLog agent = PlayerCardGameLog(league, 2, kFreeAgentEntry, 5, GameLogTab::Run, pass);
  EXPECT_TRUE(agent.games.empty());
  EXPECT_TRUE(agent.totals.empty());
  fs::remove(dir.path() / "SCORES");
  EXPECT_EQ(PlayerCardGameLog(league, 2, 1, 2, GameLogTab::Run, pass).games, (std::vector<std::string>{"", ""}));
  EXPECT_FALSE(fs::exists(dir.path() / "SCORES"));
}

// ---- the search ----

struct PlayerSearchFixture : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  // Program and league share one temporary folder. The city names are set by hand in the state;
  // their first three letters start each result line, as in "Alp" and "Gam".
  PlayerSearchFixture() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    InstallShippedFiles(dir.path());
    test::TestTeam a = test::MakeTestTeam(1, "Alpha");
    a.AddPlayer("Smith,Al", "QB");
    a.AddPlayer("smythe,Bo", "QB-WR");
    a.AddPlayer("Jones,Cy", "QB-RB");
    a.AddPlayer("Brown,Di", "RB");
    a.AddPlayer("Green,Ed", "RB-WR");
    a.AddPlayer("Black,Fy", "", "LB");
    a.AddPlayer("White,Gus", "", "LB-S");
    a.AddPlayer("Gray,Hal", "", "OLB");
    a.AddPlayer("Stone,Ike", "", "ILB");
    // TeamNumber 255 marks a released player who still holds his entry in the team. His name
    // begins with "Sm", so he would turn up in the "sm" search if the mark were ignored.
    a.AddPlayer("Smart,Jo", "WR").Player.TeamNumber = 255;  // released
    test::TestTeam c = test::MakeTestTeam(5, "Gamma");
    c.AddPlayer("SMALL,Kit", "T");
    test::WriteTeam(dir.path(), a);
    test::WriteTeam(dir.path(), c);
    state->league.TeamCities[1] = "Alpha";
    state->league.TeamCities[5] = "Gamma";
  }
  // Keeps the order in which the search returns its hits, by team and then by entry, so the
  // expected lists check the order too.
  std::vector<std::string> Found(const PlayerSearchFilter& filter) {
    std::vector<std::string> lines;
    for (const PlayerSearchHit& h : SearchPlayers(*state, filter)) lines.push_back(h.line);
    return lines;
  }
};

TEST_F(PlayerSearchFixture, PrefixFiltersIgnoreCaseOverEveryTeam) {
  EXPECT_EQ(Found({"sm", "", "", ""}), (std::vector<std::string>{"Alp Smith,Al", "Alp smythe,Bo", "Gam SMALL,Kit"}));
  // A filter is compared from the start of the position text, so "RB-WR" is found but "QB-RB" is
  // not. For the same reason "LB" below finds "LB-S" but neither "OLB" nor "ILB".
  EXPECT_EQ(Found({"", "RB", "", ""}), (std::vector<std::string>{"Alp Brown,Di", "Alp Green,Ed"}));
  EXPECT_EQ(Found({"", "qb", "", ""}), (std::vector<std::string>{"Alp Smith,Al", "Alp smythe,Bo", "Alp Jones,Cy"}));
  EXPECT_EQ(Found({"", "", "LB", ""}), (std::vector<std::string>{"Alp Black,Fy", "Alp White,Gus"}));
  // Filters combine: both names starting with "sm" on this team are quarterbacks, but only "QB-WR"
  // also has the dash.
  EXPECT_EQ(Found({"sm", "QB-", "", ""}), (std::vector<std::string>{"Alp smythe,Bo"}));
  EXPECT_TRUE(Found({"Zed", "", "", ""}).empty());
  EXPECT_EQ(PlayersFoundText(0), "0 Players Found");
  // Every player but the released one, with their entries.
  const auto all = SearchPlayers(*state, {});
  // Nine players of team 1 and one of team 5. Entries start again at 1 in each team, so the last
  // hit is player 1 of team 5.
  ASSERT_EQ(all.size(), 10u);
  EXPECT_EQ(all[9].team, 5);
  EXPECT_EQ(all[9].player, 1);
  EXPECT_EQ(all[3].player, 4);
}

TEST(PlayerSearch, FilterMatches) {
  EXPECT_TRUE(SearchFilterMatches("", "Anything"));
  // Trailing blanks of a filter are ignored, so one made only of blanks accepts everything, like
  // an empty one.
  EXPECT_TRUE(SearchFilterMatches("   ", "Anything"));
  EXPECT_TRUE(SearchFilterMatches("sm  ", "Smith"));
  EXPECT_FALSE(SearchFilterMatches(" sm", "Smith"));  // leading blanks count
  EXPECT_FALSE(SearchFilterMatches("Smithson", "Smith"));
}

}  // namespace
}  // namespace tolvane
