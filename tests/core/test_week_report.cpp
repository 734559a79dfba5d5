// The week report: the weeks offered, the game-score lines, the standouts replayed from
// the games' box files with their positions, exclusions, minimums and sorts, and the
// layout of every standout line, on a small league written by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/game_score_record.hpp"
#include "core/data/state.hpp"
#include "core/data/team_load.hpp"
#include "core/results/box_file.hpp"
#include "core/results/week_report.hpp"
#include "support/golden.hpp"
#include "support/temp_folder.hpp"
#include "support/week_league.hpp"

namespace tolvane {
namespace {

using namespace test::week;
using test::WeekGame;
using test::WeekLeague;

// Builds the report on the league's own data and hands back its lines, with the design minimums
// unless a test passes others. A test that expects problems has to call Build itself, because this
// helper fails on the first one reported.
std::vector<std::string> Report(WeekLeague& l, int week, const WeekReportMinimums& m = DesignWeekMinimums()) {
  const WeekReport r = l.Build(week, m);
  // EXPECT rather than ASSERT: gtest's fatal checks return without a value, so they don't compile
  // in a function that returns one. The lines come back even when this check fails.
  EXPECT_EQ(r.problems, std::vector<std::string>{});
  return r.lines;
}

// The lines of one section (without its heading), from the report.
std::vector<std::string> Section(const std::vector<std::string>& report, const std::string& heading) {
  std::vector<std::string> lines;
  auto at = std::find(report.begin(), report.end(), heading);
  // A missing heading gives a marker line instead of an empty list, so a test that expects an
  // empty section also fails when the heading itself is gone.
  if (at == report.end()) return {{"<no section " + heading + ">"}};
  // The first step skips the heading. A section ends at the first empty line, or at the end of the
  // report for the last one.
  for (++at; at != report.end() && !at->empty(); ++at) lines.push_back(*at);
  return lines;
}

TEST(WeekReport, OnlyWeeksWithAFinishedGameAreOfferedInOrder) {
  WeekLeague l;
  EXPECT_EQ(WeeksWithGames(l.s), std::vector<int>{});
  auto none = [](Game&) {};
  // Weeks out of order, 7 twice, and 0 and 31 just outside the range: what comes back is 2, 7, 30,
  // sorted and without repeats. No game here has a box file, so a week is offered on the strength
  // of its score record.
  for (int week : {7, 2, 7, 31, 0, 30}) l.AddGame({week, 1, 2, 10, 3}, none, false);
  EXPECT_EQ(WeeksWithGames(l.s), (std::vector<int>{2, 7, 30}));
  EXPECT_EQ(WeekEntryText(2), " 2-Week");
  EXPECT_EQ(WeekEntryText(30), " 30-Week");
  // The cases below depend on these figures. With 35, 100 and 3 for rushing, 35 carries for 80
  // yards gets a runner listed, while 34 carries, 99 yards and 2 touchdowns falls one short on
  // each count.
  EXPECT_EQ(DesignWeekMinimums().values,
            (std::array<int, 15>{35, 100, 3, 10, 150, 3, 300, 30, 4, 15, 2, 3, 4, 150, 100}));
}

// Which sections a player stands out in with the design minimums (or with one box
// emptied), from his game line.
TEST(WeekReport, StandoutsByPositionExclusionAndMinimum) {
  struct Case {
    const char* what;
    int player;  // roster place in the visitor's team
    void (*set)(StatLineRecord&);
    // The minimum to set to zero for this case; without a value the design minimums stand as they
    // are.
    std::optional<WeekMinimum> emptied;
    const char* section;
    bool listed;
  };
  // One minimum met is enough: 35 carries count although 80 yards fall short of 100. A zero
  // minimum switches its own test off rather than letting everyone through, so 150 yards on 10
  // carries go unlisted, while 36 carries or 3 touchdowns still qualify. Figures too large to
  // believe keep a player out even though they pass the minimum, as with 600 receiving yards or 32
  // tackles. Position matters by section: a guard is kept out of receiving and defense, but a
  // runner with 310 passing yards is listed among the passers.
  const Case cases[] = {
      {"35 carries for 80 yards meet the attempts",
       kRunner,
       [](StatLineRecord& s) { s.RushAttempts = 35, s.RushYards = 80; },
       {},
       " Rushing Leaders",
       true},
      {"34 carries, 99 yards, 2 TD meet nothing",
       kRunner,
       [](StatLineRecord& s) { s.RushAttempts = 34, s.RushYards = 99, s.RushTouchdowns = 2; },
       {},
       " Rushing Leaders",
       false},
      {"a guard's 160-yard catch",
       kGuard,
       [](StatLineRecord& s) { s.Receptions = 1, s.ReceivingYards = 160; },
       {},
       " Receiving Leaders",
       false},
      {"600 receiving yards are not believed",
       kWide,
       [](StatLineRecord& s) { s.Receptions = 12, s.ReceivingYards = 600; },
       {},
       " Receiving Leaders",
       false},
      {"without a yards minimum, 150 yards on 10 carries", kRunner,
       [](StatLineRecord& s) { s.RushAttempts = 10, s.RushYards = 150; }, WeekMinimum::RushYards, " Rushing Leaders",
       false},
      {"without a yards minimum, 36 carries", kRunner, [](StatLineRecord& s) { s.RushAttempts = 36, s.RushYards = 20; },
       WeekMinimum::RushYards, " Rushing Leaders", true},
      {"without a yards minimum, 3 touchdowns", kRunner,
       [](StatLineRecord& s) { s.RushAttempts = 9, s.RushYards = 12, s.RushTouchdowns = 3; }, WeekMinimum::RushYards,
       " Rushing Leaders", true},
      {"12 touchdown runs are not believed",
       kRunner,
       [](StatLineRecord& s) { s.RushAttempts = 40, s.RushYards = 300, s.RushTouchdowns = 12; },
       {},
       " Rushing Leaders",
       false},
      {"a quarterback's 30 completions",
       kQuarterback,
       [](StatLineRecord& s) { s.PassAttempts = 44, s.PassCompletions = 30, s.PassYards = 250; },
       {},
       " Passing Leaders",
       true},
      {"800 passing yards are not believed",
       kQuarterback,
       [](StatLineRecord& s) { s.PassAttempts = 60, s.PassCompletions = 40, s.PassYards = 800; },
       {},
       " Passing Leaders",
       false},
      {"a runner's 310 passing yards",
       kRunner,
       [](StatLineRecord& s) { s.PassAttempts = 30, s.PassCompletions = 20, s.PassYards = 310; },
       {},
       " Passing Leaders",
       true},
      {"a linebacker's 15 tackles",
       kBacker,
       [](StatLineRecord& s) { s.Tackles = 15; },
       {},
       " Defensive Standouts",
       true},
      {"a guard's 15 tackles", kGuard, [](StatLineRecord& s) { s.Tackles = 15; }, {}, " Defensive Standouts", false},
      {"32 tackles are not believed",
       kEnd,
       [](StatLineRecord& s) { s.Tackles = 32; },
       {},
       " Defensive Standouts",
       false},
      {"a corner's 2 interceptions",
       kCorner,
       [](StatLineRecord& s) { s.Interceptions = 2; },
       {},
       " Defensive Standouts",
       true},
      {"a kicker's 4 field goals",
       kKicker,
       [](StatLineRecord& s) { s.FieldGoalsMade = 4, s.FieldGoalAttempts = 5; },
       {},
       " Special Teams",
       true},
      {"a returner's 150 kick-return yards",
       kReturner,
       [](StatLineRecord& s) { s.KickReturns = 4, s.KickReturnYards = 150; },
       {},
       " Special Teams",
       true},
      {"149 kick-return yards",
       kReturner,
       [](StatLineRecord& s) { s.KickReturns = 4, s.KickReturnYards = 149; },
       {},
       " Special Teams",
       false},
      {"a runner without a special-teams place",
       kRunner,
       [](StatLineRecord& s) { s.KickReturns = 4, s.KickReturnYards = 200; },
       {},
       " Special Teams",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new league for each case, so that no game or box file from an earlier case adds a line to
    // the count.
    WeekLeague l;
    // Week 1, team 1 visiting team 2, 21 to 14. Side 1 in Line is the visitor, which is the team
    // the case's roster place refers to.
    l.AddGame({1, 1, 2, 21, 14}, [&](Game& g) { c.set(Line(g, 1, c.player)); });
    WeekReportMinimums m = DesignWeekMinimums();
    if (c.emptied) m[*c.emptied] = 0;
    const std::vector<std::string> lines = Section(Report(l, 1, m), c.section);
    // One player's line is changed per game, so the section holds his line or nothing.
    EXPECT_EQ(lines.size(), c.listed ? 1u : 0u);
  }
}

TEST(WeekReport, ListsAreSortedByYardsAndEqualPassersKeepTheirOrder) {
  WeekLeague l;
  // Both passers throw for 320 yards, so the sort can't separate them and the visitor's must stay
  // first. Among the runners, yards decide and carries don't: 140 on 12 carries leads, and 88 on
  // 35 carries, listed for the attempts alone, comes last.
  l.AddGame({4, 1, 2, 31, 28}, [](Game& g) {
    Line(g, 1, kQuarterback).PassAttempts = 40;
    Line(g, 1, kQuarterback).PassCompletions = 25;
    Line(g, 1, kQuarterback).PassYards = 320;
    Line(g, 2, kQuarterback).PassAttempts = 38;
    Line(g, 2, kQuarterback).PassCompletions = 24;
    Line(g, 2, kQuarterback).PassYards = 320;
    Line(g, 1, kRunner).RushAttempts = 20;
    Line(g, 1, kRunner).RushYards = 104;
    Line(g, 1, kBack).RushAttempts = 12;
    Line(g, 1, kBack).RushYards = 140;
    Line(g, 2, kRunner).RushAttempts = 35;
    Line(g, 2, kRunner).RushYards = 88;
  });
  const std::vector<std::string> report = Report(l, 4);
  const std::vector<std::string> passing = Section(report, " Passing Leaders");
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(passing.size(), 2u);
  // The name part fills 16 characters: a blank, the name, the team in parentheses, then padding.
  // The figures follow after one more blank.
  EXPECT_EQ(passing[0].substr(0, 16), " Quarters(Riv)  ");
  EXPECT_EQ(passing[0], " Quarters(Riv)   40-25-320 ");
  EXPECT_EQ(passing[1], " Quarters(Lak)   38-24-320 ");
  EXPECT_EQ(Section(report, " Rushing Leaders"),
            (std::vector<std::string>{" Back(Riv)       12-140", " Runner(Riv)     20-104", " Runner(Lak)     35-88"}));
}

TEST(WeekReport, EmptyMinimumsLeaveTheGameScoresOnly) {
  WeekLeague l;
  // Each of these figures would earn a place under the design minimums, so the empty sections
  // below come from the minimums and not from a quiet game.
  l.AddGame({2, 3, 4, 7, 6}, [](Game& g) {
    Line(g, 1, kRunner).RushAttempts = 40;
    Line(g, 1, kRunner).RushYards = 250;
    Line(g, 2, kBacker).Tackles = 20;
  });
  const std::vector<std::string> report = Report(l, 2, WeekReportMinimums{});
  // Four lines for the score part with its single game, and two for each of the five standout
  // sections, 14 together.
  EXPECT_EQ(report.size(), 4u + 5 * 2);
  for (const char* heading :
       {" Rushing Leaders", " Receiving Leaders", " Passing Leaders", " Defensive Standouts", " Special Teams"})
    EXPECT_EQ(Section(report, heading), std::vector<std::string>{}) << heading;
}

TEST(WeekReport, ScoreLinesPutTheWeatherInItsColumnsAndNoneEndsAfterTheWind) {
  WeekLeague l;
  auto none = [](Game&) {};
  // Filled by hand and passed straight to WeekScoreLines; the league is needed for the team names.
  GameScoreRecord g;
  g.Team = 1;
  g.Opponent = 2;
  g.Points = 17;
  g.OppPoints = 24;
  g.Temperature = 45;
  g.WindText = "NW 12";
  g.WeatherText = "Clear";
  const std::string start = " Riverton 17  Lakeport 24 ";
  // The score text is 26 characters long, so 18 blanks bring the temperature to offset 44. The
  // weather word is padded to 15 characters.
  EXPECT_EQ(WeekScoreLines(l.s, g),
            std::vector<std::string>{start + std::string(44 - start.size(), ' ') + " 45 NW 12 Clear          "});
  // "None" is recognized in any of these spellings, with a blank before or after it. The line then
  // stops at the blank after the wind, without the padded weather column.
  for (const char* weather : {"None", " NONE", "none "}) {
    g.WeatherText = weather;
    EXPECT_EQ(WeekScoreLines(l.s, g), std::vector<std::string>{start + std::string(18, ' ') + " 45 NW 12 "}) << weather;
  }
  // Below freezing the sign takes the blank's place.
  g.Temperature = -5;
  g.WeatherText = "Snow";
  // "-5" and two blanks fill the same four characters as " 45 ", so the wind keeps its column.
  EXPECT_EQ(WeekScoreLines(l.s, g)[0].substr(44), "-5  NW 12 Snow           ");

  // In the report: a game whose weather reads "None" and one without a box file keep
  // their score lines, and no box file is made for the missing one.
  l.AddGame({6, 1, 2, 17, 24, "None"}, none);
  // The returned number names the box file that must not appear. Report also checks that there are
  // no problems, so an absent box file doesn't count as one.
  const int missing = l.AddGame({6, 3, 4, 3, 0, "Rain"}, none, false);
  const std::vector<std::string> report = Report(l, 6);
  EXPECT_EQ(Section(report, " Game Scores"),
            (std::vector<std::string>{start + std::string(18, ' ') + " 45 NW 12 ",
                                      " Alder Bay 3  Marston 0" + std::string(21, ' ') + " 45 NW 12 Rain           "}));
  EXPECT_FALSE(std::filesystem::exists(l.folder.path() / BoxFileName(missing)));
}

TEST(WeekReport, ADamagedBoxFileIsNamedAndItsScoreLineKept) {
  WeekLeague l;
  l.AddGame(
      {3, 1, 2, 10, 7}, [](Game&) {}, false);
  // 500 bytes of filler under the box name of the league's first game, which was added without a
  // box file. Unlike an absent file, one that is there but can't be read must be reported.
  WriteWholeFile(l.folder.path() / "BOX1.BOX", std::string(500, 'x'));
  // Build is called directly because Report would fail on the expected problem.
  const WeekReport r = l.Build(3);
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_NE(r.problems[0].find("BOX1.BOX"), std::string::npos) << r.problems[0];
  EXPECT_EQ(Section(r.lines, " Game Scores").size(), 1u);
}

// The standout lines, written out by hand from their layouts.
TEST(WeekReport, StandoutLineLayouts) {
  const std::string n = StandoutNamePart("Runner", "RIV");
  EXPECT_EQ(n, " Runner(RIV)    ");
  // Blanks around the name and team are trimmed before the part is put together. A ten-letter name
  // with a three-letter team fills the 16 characters exactly, so a fourth team letter pushes out
  // the closing parenthesis.
  EXPECT_EQ(StandoutNamePart(" Abcdefghij ", " LAK"), " Abcdefghij(LAK)");
  EXPECT_EQ(StandoutNamePart("Abcdefghij", "LAKE"), " Abcdefghij(LAKE");

  struct Case {
    const char* section;
    StatLineRecord s;
    // The layout functions share this signature, which lets one table drive them all; the first
    // argument is the finished name part.
    std::string (*line)(const std::string&, const StatLineRecord&);
    std::string expected;
  };
  // These helpers take plain ints and narrow them to the record's field types; what they don't set
  // keeps the record's defaults.
  auto rushing = [](int att, int yds, int td) {
    StatLineRecord s;
    s.RushAttempts = static_cast<Integer>(att), s.RushYards = static_cast<Integer>(yds),
    s.RushTouchdowns = static_cast<Byte>(td);
    return s;
  };
  auto receiving = [](int rec, int yds, int td) {
    StatLineRecord s;
    s.Receptions = static_cast<Byte>(rec), s.ReceivingYards = static_cast<Integer>(yds),
    s.ReceivingTouchdowns = static_cast<Byte>(td);
    return s;
  };
  auto passing = [](int att, int cmp, int yds, int td, int ints) {
    StatLineRecord s;
    s.PassAttempts = static_cast<Integer>(att), s.PassCompletions = static_cast<Integer>(cmp),
    s.PassYards = static_cast<Integer>(yds), s.PassTouchdowns = static_cast<Byte>(td),
    s.InterceptionsThrown = static_cast<Byte>(ints);
    return s;
  };
  auto defense = [](int ints, int sacks, int tackles) {
    StatLineRecord s;
    s.Interceptions = static_cast<Byte>(ints), s.Sacks = static_cast<Byte>(sacks),
    s.Tackles = static_cast<Byte>(tackles);
    return s;
  };
  // Field goals made and tried, then count, yards and touchdowns for kick returns, and the same
  // three for punt returns.
  auto special = [](int fg, int fga, int kr, int kry, int krtd, int pr, int pry, int prtd) {
    StatLineRecord s;
    s.FieldGoalsMade = static_cast<Byte>(fg), s.FieldGoalAttempts = static_cast<Byte>(fga);
    s.KickReturns = static_cast<Byte>(kr), s.KickReturnYards = static_cast<Integer>(kry);
    s.KickReturnTouchdowns = static_cast<Byte>(krtd);
    s.PuntReturns = static_cast<Integer>(pr), s.PuntReturnYards = static_cast<Integer>(pry);
    s.PuntReturnTouchdowns = static_cast<Byte>(prtd);
    return s;
  };
  // Oversized figures are cut differently by section: rushing keeps the first three characters
  // (1234 becomes 123), passing the last two or three (104 becomes 04, 1310 becomes 310). Passing
  // and receiving pad short figures, as in " 8- 5- 45", while rushing yards stay unpadded, so a
  // loss of 4 reads "12--4". Parts with nothing to show are dropped, and returns for zero or
  // negative yards leave the bare name part.
  const Case cases[] = {
      {"rushing", rushing(35, 80, 0), RushingStandout, " Runner(RIV)     35-80"},
      {"rushing, touchdowns", rushing(22, 131, 2), RushingStandout, " Runner(RIV)     22-131  2 TD"},
      {"rushing, lost yards", rushing(12, -4, 0), RushingStandout, " Runner(RIV)     12--4"},
      {"rushing, first three characters", rushing(1234, 5678, 0), RushingStandout, " Runner(RIV)     123-567"},
      {"receiving", receiving(5, 160, 0), ReceivingStandout, " Runner(RIV)      5-160"},
      {"receiving, touchdown", receiving(12, 95, 1), ReceivingStandout, " Runner(RIV)     12- 95  1 TD"},
      {"passing", passing(35, 22, 310, 0, 0), PassingStandout, " Runner(RIV)     35-22-310 "},
      {"passing, touchdowns and interceptions", passing(35, 22, 310, 3, 1), PassingStandout,
       " Runner(RIV)     35-22-310   3 TD  1 Int"},
      {"passing, short figures", passing(8, 5, 45, 0, 2), PassingStandout, " Runner(RIV)      8- 5- 45   2 Int"},
      {"passing, last characters", passing(104, 61, 1310, 12, 0), PassingStandout, " Runner(RIV)     04-61-310  12 TD"},
      {"defense", defense(1, 2, 15), DefensiveStandout, " Runner(RIV)      1 Int 2 Sk 15 Tk"},
      {"defense, tackles only", defense(0, 0, 16), DefensiveStandout, " Runner(RIV)      16 Tk"},
      {"defense, interceptions only", defense(2, 0, 0), DefensiveStandout, " Runner(RIV)      2 Int"},
      {"special teams, field goals", special(4, 5, 0, 0, 0, 0, 0, 0), SpecialTeamsStandout, " Runner(RIV)    4-5 FG "},
      {"special teams, kick return touchdown", special(0, 0, 3, 160, 1, 0, 0, 0), SpecialTeamsStandout,
       " Runner(RIV)    3-160 Kick Ret  1 TD "},
      {"special teams, everything", special(2, 2, 1, 20, 0, 4, 110, 1), SpecialTeamsStandout,
       " Runner(RIV)    2-2 FG 1-20 Kick Ret 4-110 Punt Ret  1 TD "},
      {"special teams, no yards", special(0, 0, 2, 0, 0, 3, -2, 0), SpecialTeamsStandout, " Runner(RIV)    "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line(n, c.s), c.expected) << c.section;
}

// A whole week: two games, the second from another week left out, in the viewer's file
// layout.
TEST(WeekReport, AWeekReportAsAWhole) {
  WeekLeague l;
  // Several listings here rest on a single minimum: 305 passing yards with 21 completions, or 121
  // rushing yards on 24 carries.
  l.AddGame({5, 1, 2, 27, 17}, [](Game& g) {
    Line(g, 1, kQuarterback).PassAttempts = 33;
    Line(g, 1, kQuarterback).PassCompletions = 21;
    Line(g, 1, kQuarterback).PassYards = 305;
    Line(g, 1, kQuarterback).PassTouchdowns = 3;
    Line(g, 1, kRunner).RushAttempts = 24;
    Line(g, 1, kRunner).RushYards = 121;
    Line(g, 1, kRunner).RushTouchdowns = 1;
    Line(g, 1, kFlank).Receptions = 9;
    Line(g, 1, kFlank).ReceivingYards = 166;
    Line(g, 1, kFlank).ReceivingTouchdowns = 2;
    Line(g, 2, kBacker).Tackles = 17;
    Line(g, 2, kBacker).Sacks = 1;
    Line(g, 2, kKicker).FieldGoalsMade = 4;
    Line(g, 2, kKicker).FieldGoalAttempts = 4;
  });
  // Forty carries would make this runner a standout, so he would show up in the week 5 report if
  // games of other weeks were let in.
  l.AddGame({6, 3, 4, 9, 6}, [](Game& g) { Line(g, 1, kRunner).RushAttempts = 40; });
  // Eleven catches qualify the receiver although 98 yards don't, and 101 punt-return yards just
  // pass the minimum of 100.
  l.AddGame({5, 3, 4, 10, 13, "Snow"}, [](Game& g) {
    Line(g, 2, kWide).Receptions = 11;
    Line(g, 2, kWide).ReceivingYards = 98;
    Line(g, 1, kReturner).PuntReturns = 5;
    Line(g, 1, kReturner).PuntReturnYards = 101;
    Line(g, 1, kReturner).PuntReturnTouchdowns = 1;
    Line(g, 2, kCorner).Interceptions = 2;
    Line(g, 2, kCorner).Tackles = 4;
  });
  // The full text is compared, so a change to a heading, the order of sections or the spacing
  // needs the stored report changed with it.
  test::ExpectGolden("week_report.txt", Report(l, 5));
}

}  // namespace
}  // namespace tolvane
