// What the coaching windows rest on: the weight shares and the global adjustments of the
// coach-program editors, the import of one half, placing players on a depth chart, the
// usage clicks, the scouting report's three columns and the game log's lines and box
// records.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/coach/depth_chart.hpp"
#include "core/coach/program_editing.hpp"
#include "core/coach/usage.hpp"
#include "core/data/coach_program.hpp"
#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/reports/scouting_report.hpp"
#include "core/results/game_log.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// The editors show each play's weight as a share of the side's whole sum. For the offence the
// first three weights also count towards the run total and the later ones towards the pass total.
TEST(ProgramEditing, WeightShares) {
  // An offence case carries eight weights and a defence case five. The defence has no run and pass
  // split, so both totals are expected to stay 0 there.
  struct Case {
    ProgramSide side;
    std::vector<int> weights, percents;
    int run, pass;
  };
  // A sum of zero has to give zeros throughout. With weights 1 and 7 the exact shares are 12.5 and
  // 87.5: the plays show 12 and 87, while the totals show 13 and 88. So the offence's figures need
  // not add up to 100, and run plus pass can reach 101. The totals come from the weights, not from
  // the truncated shares: 2 and 1 give a play share of 66 but a run total of 67.
  const Case cases[] = {
      {ProgramSide::Offense, {10, 10, 10, 0, 10, 0, 0, 0}, {25, 25, 25, 0, 25, 0, 0, 0}, 75, 25},
      {ProgramSide::Offense, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
      // Shares are truncated, the totals rounded up at a half.
      {ProgramSide::Offense, {1, 1, 1, 0, 0, 0, 0, 0}, {33, 33, 33, 0, 0, 0, 0, 0}, 100, 0},
      {ProgramSide::Offense, {1, 0, 0, 0, 0, 0, 0, 7}, {12, 0, 0, 0, 0, 0, 0, 87}, 13, 88},
      {ProgramSide::Offense, {2, 0, 0, 1, 0, 0, 0, 0}, {66, 0, 0, 33, 0, 0, 0, 0}, 67, 33},
      // The defence rounds every share up at a half.
      {ProgramSide::Defense, {1, 0, 0, 0, 7}, {13, 0, 0, 0, 88}, 0, 0},
      {ProgramSide::Defense, {2, 1, 0, 0, 0}, {67, 33, 0, 0, 0}, 0, 0},
      {ProgramSide::Defense, {0, 0, 0, 0, 80}, {0, 0, 0, 0, 100}, 0, 0},
  };
  for (const Case& c : cases) {
    const WeightShares s = ShareOfWeights(c.side, c.weights);
    EXPECT_EQ(s.percents, c.percents) << ::testing::PrintToString(c.weights);
    EXPECT_EQ(s.run, c.run) << ::testing::PrintToString(c.weights);
    EXPECT_EQ(s.pass, c.pass) << ::testing::PrintToString(c.weights);
  }
}

TEST(ProgramEditing, GlobalAdjustmentReachesEverySituationWithinZeroToHundred) {
  // Plays are counted from 0 in PlayWeight but from 1 in AdjustAllSituations, so adjustment 8
  // moves play 7 and adjustment 1 moves play 0.
  CoachProgramRecord c;
  c.ValidMark = 56;
  // The weights climb from 10 to 96 over situations 0 to 43, a different value in each, so a step
  // applied to the wrong situation or applied twice shows up.
  for (int s = 0; s < kSituations; ++s) PlayWeight(c, ProgramSide::Offense, 7, s) = static_cast<Byte>(s * 2 + 10);
  // One weight already stands at the ceiling and one at the floor. The steps below push both
  // outwards, and they have to stay at 100 and 0.
  PlayWeight(c, ProgramSide::Offense, 7, 44) = 100;
  PlayWeight(c, ProgramSide::Offense, 0, 3) = 0;
  AdjustAllSituations(c, ProgramSide::Offense, 8, +1);  // ">" beside "Bomb"
  AdjustAllSituations(c, ProgramSide::Offense, 1, -1);  // "<" beside "Draw"
  // Situation 44 is left out because it was set to 100 and cannot rise; it is checked by itself on
  // the next line.
  for (int s = 0; s < 44; ++s) EXPECT_EQ(PlayWeight(c, ProgramSide::Offense, 7, s), s * 2 + 11) << s;
  EXPECT_EQ(PlayWeight(c, ProgramSide::Offense, 7, 44), 100);
  EXPECT_EQ(PlayWeight(c, ProgramSide::Offense, 0, 3), 0);
  EXPECT_TRUE(CoachProgramIsValid(c));

  // Defence: 1..5 the plays, 6..13 the option blocks in the editor's order.
  CoachProgramRecord d;
  // From 0, a hundred steps reach the ceiling and the other fifty have to change nothing. An
  // unheld counter would end at 150, above the 100 that the validity rule allows for a play
  // weight.
  for (int k = 0; k < 150; ++k) {
    AdjustAllSituations(d, ProgramSide::Defense, 5, +1);
    AdjustAllSituations(d, ProgramSide::Defense, 7, +1);   // "Vary Depth"
    AdjustAllSituations(d, ProgramSide::Defense, 13, +1);  // "Dbl Receivers"
  }
  // The fifth play's weights start after four full blocks of situations. Man coverage was never
  // adjusted, so its 0 shows that the option numbers reach their own blocks and no other.
  for (int s = 0; s < kSituations; ++s) {
    EXPECT_EQ(d.DefensePlayWeights[4 * kSituations + s], 100);
    EXPECT_EQ(d.VaryDepthPct[s], 100);
    EXPECT_EQ(d.DoubleReceiverPct[s], 100);
    EXPECT_EQ(d.ManCoveragePct[s], 0);
  }
  d.ValidMark = 56;
  EXPECT_TRUE(CoachProgramIsValid(d));
}

TEST(ProgramEditing, EveryValueTheEditorsOfferIsValid) {
  // The top of every list and every bar, as an editor can store it.
  CoachProgramRecord c;
  // The mark has to be 56 or the record is invalid whatever its blocks hold, and the final check
  // would say nothing about the values.
  c.ValidMark = 56;
  for (ProgramSide side : {ProgramSide::Offense, ProgramSide::Defense}) {
    for (int s = 0; s < kSituations; ++s) {
      for (int k = 0; k < PlayCount(side); ++k) PlayWeight(c, side, k, s) = 100;
      // A stored choice is the position of its label counted from 0, so the top value is one less
      // than the length of the list.
      SituationPlatoon(c, side, s) = static_cast<Byte>(PlatoonLabels(side).size() - 1);
    }
    for (int s = 0; s < kSpecialSituations; ++s) {
      SpecialPlatoon(c, side, s) = static_cast<Byte>(SpecialPlatoonLabels(side).size() - 1);
      SpecialPlay(c, side, s) = static_cast<Byte>(SpecialPlayLabels(side).size() - 1);
    }
  }
  EXPECT_TRUE(CoachProgramIsValid(c));
  // These lengths tie the lists to the limits of the validity rule. The defence's 16 special
  // platoons end at value 15, the highest a special block accepts; a seventeenth label would let
  // an editor store 16 and make the program invalid.
  EXPECT_EQ(PlatoonLabels(ProgramSide::Offense).size(), 13u);
  EXPECT_EQ(PlatoonLabels(ProgramSide::Defense).size(), 15u);
  EXPECT_EQ(SpecialPlatoonLabels(ProgramSide::Offense).size(), 14u);
  EXPECT_EQ(SpecialPlatoonLabels(ProgramSide::Defense).size(), 16u);
  EXPECT_EQ(SpecialPlayLabels(ProgramSide::Defense).size(), 13u);
}

// The source differs from the target in both halves, so a copy that takes too much is caught as
// surely as one that takes too little.
TEST(ProgramEditing, ImportCopiesOneHalfOnly) {
  CoachProgramRecord from, to;
  // Five defensive plays by 45 situations make 225 weights, 0 to 224.
  for (int i = 0; i <= 224; ++i) from.DefensePlayWeights[i] = 7;
  for (int s = 0; s < kSituations; ++s) {
    from.DefensePlatoons[s] = 3;
    // The spare block travels with the defensive half, although no play or platoon is read from it
    // here.
    from.SpareSituationBlock[s] = 1;
    from.KeyRunnerPct[s] = 40;
    from.OffensePlatoons[s] = 5;
  }
  from.DefenseSpecialPlays[19] = 11;
  from.DefenseSpecialPlatoons[19] = 15;
  from.MotionPct = 90;
  to.Password = "SECRET";
  to.PasswordSet = 1;
  to.ValidMark = 56;
  to.MotionPct = 10;

  // Each import starts from its own copy of the target, so the first one cannot hide a fault in
  // the second.
  CoachProgramRecord d = to;
  CopyProgramHalf(from, d, ProgramSide::Defense);
  EXPECT_EQ(d.DefensePlatoons, from.DefensePlatoons);
  EXPECT_EQ(d.DefensePlayWeights, from.DefensePlayWeights);
  EXPECT_EQ(d.SpareSituationBlock, from.SpareSituationBlock);
  EXPECT_EQ(d.KeyRunnerPct, from.KeyRunnerPct);
  EXPECT_EQ(d.DefenseSpecialPlays[19], 11);
  EXPECT_EQ(d.DefenseSpecialPlatoons[19], 15);
  EXPECT_EQ(d.OffensePlatoons, to.OffensePlatoons);  // the offence is left alone
  EXPECT_EQ(d.MotionPct, 10);
  // The password and its flag belong to neither half: a program that receives an import keeps its
  // own.
  EXPECT_EQ(d.Password, "SECRET");

  CoachProgramRecord o = to;
  CopyProgramHalf(from, o, ProgramSide::Offense);
  EXPECT_EQ(o.OffensePlatoons, from.OffensePlatoons);
  // The motion percentage goes with the offence, which is why it stayed 10 after the defensive
  // import and becomes 90 here.
  EXPECT_EQ(o.MotionPct, 90);
  EXPECT_EQ(o.DefensePlatoons, to.DefensePlatoons);
  EXPECT_EQ(o.PasswordSet, 1);
}

TEST(DepthChartPlacement, PlacingTakesTheRowAndLeavesTheOldRowEmpty) {
  auto state = std::make_unique<ProgramState>();
  SlotState& ts = state->teamSlots;
  // A rank falls as the row number grows: row 1 is 10 and row 3 is 8, so a higher rank stands
  // higher on the chart. A rank of 0 means the player is not on it.
  ts.DepthRanks(1, 4).QuarterbackRank = 10;  // row 1
  ts.DepthRanks(1, 7).QuarterbackRank = 8;   // row 3
  ts.DepthRanks(1, 7).TightEndRank = 10;

  PlaceOnDepthChart(ts, 1, DepthChart::Quarterback, 1, 7);
  // The two players do not change places. The one who held row 1 leaves the chart, and nobody
  // moves into the row that player 7 came from.
  EXPECT_EQ(ts.DepthRanks(1, 4).QuarterbackRank, 0);  // taken off the chart
  EXPECT_EQ(ts.DepthRanks(1, 7).QuarterbackRank, 10);
  EXPECT_EQ(ts.DepthRanks(1, 7).TightEndRank, 10);  // other charts untouched
  for (int p = 1; p <= kMaxPlayers; ++p)
    if (p != 7) { EXPECT_NE(ts.DepthRanks(1, p).QuarterbackRank, 8) << "row 3 should be empty"; }

  struct Fit {
    DepthChart chart;
    const char* position;
    bool fits;
  };
  // A position with a hyphen fits the charts of both its parts. A single position can also fit
  // more than one chart: HB serves as blocking back and as tight end, but not as wide receiver.
  const Fit fits[] = {{DepthChart::Quarterback, "QB-RB", true}, {DepthChart::RunningBack, "QB-RB", true},
                      {DepthChart::BlockingBack, "HB", true},   {DepthChart::TightEnd, "HB", true},
                      {DepthChart::WideReceiver, "HB", false},  {DepthChart::Quarterback, "RB", false},
                      {DepthChart::WideReceiver, "TE-WR", true}, {DepthChart::TightEnd, "WR", false}};
  for (const Fit& f : fits)
    EXPECT_EQ(FitsDepthChart(f.chart, f.position), f.fits) << DepthChartTitle(f.chart) << " " << f.position;
}

TEST(UsageLevels, TenClicksComeBackAndNineWrapsToDontUse) {
  EXPECT_EQ(UsageLevelLabel(NextUsageLevel(9)), "Don't use");
  // A step that stuck at the top or left out a level would end on a different level after ten
  // clicks.
  for (int start = 0; start < kUsageLevels; ++start) {
    int level = start;
    for (int k = 0; k < 10; ++k) level = NextUsageLevel(level);
    EXPECT_EQ(level, start);
  }
}

// ---- scouting report -------------------------------------------------------------

// The line of the report that starts a column's cell with `label`, from its position.
std::string Cell(const std::vector<std::string>& lines, std::size_t start, const std::string& label) {
  // The length test comes first because comparing from a position beyond the end of a shorter line
  // would throw. The first matching line wins. A cell is 18 characters: the label, padding and a
  // number with one decimal.
  for (const std::string& l : lines)
    if (l.size() > start && l.compare(start, label.size(), label) == 0) return l.substr(start, 18);
  // The label is returned in place of a cell, so a failed comparison names the row that was not
  // found.
  return "(missing " + label + ")";
}

TEST(ScoutingReport, ThreeColumnsOfPercentages) {
  TeamMiscRecord m;
  const StatKind k = StatKind::Season;
  // The offence has 100 plays, 40 runs and 60 passes. Run types are shares of the runs and depths
  // and routes shares of the passes: 10 of 40 gives 25.0, 6 of 60 gives 10.0.
  m.RunPlays[k] = 40;
  m.PassPlays[k] = 60;
  m.RunsByType(4, k) = 10;  // Off Tkl
  m.RunsByType(3, k) = 2;   // Trap
  m.PassesByDepth(5, k) = 6;
  m.PassesByRoute(2, k) = 15;
  m.OffensiveFormationUse(1, k) = 75;
  m.OffensiveFormationUse(6, k) = 25;
  m.RunCallsBySituation(1, 4, k) = 3;  // 1st and 9-13: runs only
  m.PassCallsBySituation(3, 5, k) = 8;  // 3rd and 14+: passes only
  // Run calling is the runs' share of the calls in one situation: 1 run and 2 passes give 33.3.
  m.RunCallsBySituation(2, 2, k) = 1;
  m.PassCallsBySituation(2, 2, k) = 2;
  m.RunCallsBySituation(2, 1, k) = 1200;  // damaged: read as 0
  // The two stored sides hold 30 of the 40 runs. The other 10 make up the third direction, so the
  // three rows read 25.0, 25.0 and 50.0.
  m.RunsBySide(1, k) = 10;
  m.RunsBySide(2, k) = 20;
  // The defensive formations add up to 200 plays, the base for pass blitzes: 20 of 200 is 10.0.
  // Deep coverage is measured against man plus zone instead, so 4 of 40 is also 10.0.
  m.DefensiveFormationUse(3, k) = 50;
  m.DefensiveFormationUse(1, k) = 150;
  m.PassBlitzes[k] = 20;
  m.ManCoverage[k] = 30;
  m.ZoneCoverage[k] = 10;
  m.DeepCoverage[k] = 4;
  m.DefensiveStyleUse(2, k) = 10;  // of man + zone, not of all 200 plays

  const auto lines = ScoutingReportLines(m, StatKind::Season, "Alder Bay      ");
  ASSERT_EQ(lines.size(), 52u);
  // The name arrives padded with blanks, which have to go before the rest of the title is added.
  EXPECT_EQ(lines[0], "Alder Bay Scouting Report");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(0, 24), "Offense                 ");
  // The headings fix the columns at 0, 24 and 49, the positions at which the cells are looked up
  // below.
  EXPECT_EQ(lines[2].substr(24), "Run Calling%             Defense");
  struct Expect {
    std::size_t column;
    const char* text;
  };
  const Expect expected[] = {
      {0, "Basic 1       75.0"}, {0, "Run 1         25.0"}, {0, "Off Tkl       25.0"}, {0, "Trap           5.0"},
      {0, "Bomb          10.0"}, {0, "Out           25.0"}, {0, "Run%          40.0"}, {0, "Pass%         60.0"},
      {24, "1st (9-13)   100.0"}, {24, "3rd (14+)      0.0"}, {24, "2nd (2-4)     33.3"}, {24, "2nd (0-1)      0.0"},
      {24, "1st (0-1)      0.0"}, {24, "Run Inside    25.0"}, {24, "Run Left      25.0"}, {24, "Run Right     50.0"},
      {49, "Basic 1       75.0"}, {49, "Nickel        25.0"}, {49, "Pass Blitz    10.0"}, {49, "Man           75.0"},
      {49, "Zone          25.0"}, {49, "Deep          10.0"}, {49, "Aggress       25.0"},
  };
  for (const Expect& e : expected) {
    const std::string label = std::string(e.text).substr(0, 11);
    // The label ends at the first double blank, so single blanks inside names such as "Off Tkl"
    // are kept.
    EXPECT_EQ(Cell(lines, e.column, std::string(e.text).substr(0, std::string(e.text).find("  "))), e.text)
        << "column at " << e.column << ": " << label;
  }
  EXPECT_EQ(m.RunCallsBySituation(2, 1, k), 0);  // set to 0 in memory
}

TEST(ScoutingReport, AGameWithoutPlaysShowsZerosAndNoRunDirection) {
  TeamMiscRecord m;
  // Only the season has plays. A report that mixed the two kinds of counter would show something
  // other than zeros for the game.
  m.RunPlays[StatKind::Season] = 30;  // the season's counters are not the game's
  const auto lines = ScoutingReportLines(m, StatKind::Game, "Alder Bay");
  int percentages = 0;
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("Run Inside"), std::string::npos);
    for (std::size_t at = l.find('.'); at != std::string::npos; at = l.find('.', at + 1)) {
      // The blank before the 0 matters: without it, 10.0 or 100.0 would pass as zero.
      EXPECT_EQ(l.substr(at - 2, 4), " 0.0") << l;
      ++percentages;
    }
  }
  // The count, 68 in all, keeps the loop above from passing on a report that has lost rows.
  EXPECT_EQ(percentages, 7 + 7 + 6 + 6 + 2 + 15 + 7 + 8 + 2 + 5 + 3);
}

// ---- game log ------------------------------------------------------------------

TEST(GameLog, LinesUnderEachHeading) {
  // One stat line feeds all the tabs. It has no rushing, so the run average has to come out as 0.0
  // without a division by zero attempts.
  StatLineRecord s;
  s.PassAttempts = 20;
  s.PassCompletions = 12;
  s.PassYards = 150;
  s.PassTouchdowns = 1;
  s.InterceptionsThrown = 1;
  s.TimesSacked = 2;
  s.Receptions = 5;
  s.Drops = 1;
  s.ReceivingYards = 62;
  s.ReceivingLong = 30;
  s.Tackles = 7;
  s.Sacks = 1;
  struct Case {
    GameLogTab tab;
    bool season;
    const char* text;
  };
  // The game's passer rating is worked out from the line: 12 of 20 for 150 yards, one touchdown
  // and one interception give 1.5 + 1.125 + 1.0 + 1.125 = 4.75, and 4.75 / 6 x 100 is 79.2. The
  // season line prints the rating it is handed, 88.0, and the receiving tab ignores it.
  const Case cases[] = {
      {GameLogTab::Pass, false, "  20  12  150  1   1   2  79.2"},
      {GameLogTab::Pass, true, "  20  12  150  1   1   2  88.0"},
      {GameLogTab::Run, false, "   0    0   0.0   0   0"},
      {GameLogTab::Rec, false, "   5   1   62  12.4  30   0"},
      {GameLogTab::Rec, true, "   5   1   62  12.4  30   0"},
      {GameLogTab::Def, false, "   7     0     1     0     0"},
  };
  for (const Case& c : cases) {
    const std::string line = c.season ? SeasonLogLine(s, c.tab, 88.0) : GameLogLine(s, c.tab);
    EXPECT_EQ(line, c.text) << GameLogHeading(c.tab);
    // Lines have to be as long as their heading or the columns drift apart. The defensive heading
    // runs two characters past its last figure.
    EXPECT_EQ(line.size(), std::string(GameLogHeading(c.tab)).size() - (c.tab == GameLogTab::Def ? 2 : 0))
        << GameLogHeading(c.tab);
  }
}

TEST(GameLog, BoxRecordsAndMissingFiles) {
  // The same player number gives a different record for each team, 75 apart here, so reading the
  // wrong side would return the other team's player.
  EXPECT_EQ(BoxStatLineRecord(true, 12), 527);
  EXPECT_EQ(BoxStatLineRecord(false, 12), 452);

  test::TempFolder folder;
  const auto box = folder.path() / "BOX3.BOX";
  StatLineRecord home, visitor;
  home.RushAttempts = 11;
  visitor.RushAttempts = 4;
  // The records are written through an object that is still open when they are read back by path,
  // so the writes have to be visible before it is closed.
  RecordFile file(box, 100);
  file.write(527, home);
  file.write(452, visitor);
  EXPECT_EQ(ReadBoxStatLine(box, true, 12)->RushAttempts, 11);
  EXPECT_EQ(ReadBoxStatLine(box, false, 12)->RushAttempts, 4);

  const auto missing = folder.path() / "BOX4.BOX";
  EXPECT_FALSE(ReadBoxStatLine(missing, true, 12).has_value());
  // Looking for a box file that is not there must not leave an empty one behind, which a later
  // look would take for a game.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// Each game takes two records, the visitor's and then the home team's, and both name the home
// team. The box number is the number of the pair: records 5 and 6 are game 3.
TEST(GameLog, TeamGamesNumberedByTheirPairInScores) {
  test::TempFolder folder;
  League state;
  state.setup.LeagueFolder = folder.path();
  RecordFile scores(folder.path() / "SCORES", kScoresRecordLength);
  const int teams[][2] = {{1, 2}, {3, 4}, {2, 1}, {4, 2}};  // visitor, home by game
  long record = 1;
  for (const auto& g : teams)
    for (int side = 0; side < 2; ++side) {
      GameScoreRecord r;
      r.Team = static_cast<Byte>(g[side]);
      r.HomeTeam = static_cast<Byte>(g[1]);
      scores.write(record++, r);
    }
  const auto games = TeamGameScores(state, 2);
  // Team 2 plays in games 1, 3 and 4. Game 2 is passed over but still counts, so the numbers are
  // not simply 1, 2 and 3.
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games[0].BoxNumber, 1);
  EXPECT_EQ(games[1].BoxNumber, 3);
  EXPECT_EQ(games[2].BoxNumber, 4);
  EXPECT_EQ(games[2].HomeTeam, 2);
}

}  // namespace
}  // namespace tolvane
