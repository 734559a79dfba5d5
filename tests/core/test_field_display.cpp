// The field display as texts and places: scoreboard captions and grades, the vertical
// view's marker places, the horizontal view's formation before the snap, the side panes,
// the choice of field pictures and the situation the game keeps for the scoreboard.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "core/display/field_pictures.hpp"
#include "core/display/field_views.hpp"
#include "core/display/scoreboard.hpp"
#include "core/display/side_panes.hpp"
#include "core/game/game_common.hpp"
#include "core/gamescreen/decision_windows.hpp"
#include "support/field_fixture.hpp"
#include "support/temp_folder.hpp"

namespace tolvane::display {
namespace {

// Eleven players a side: the visitor (slot 1) on offence, players 1..11 in places 1..11 of
// every platoon; the home team (slot 2) on defence likewise.
struct FieldFixture {
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  // Members are initialised in the order they are declared, so this reference must stay below
  // owned; placed above it, it would be bound through a pointer not yet set. The tests write
  // through s, and the unique_ptr frees the state when the fixture goes.
  ProgramState& s = *owned;

  FieldFixture() {
    // The players must be in place before the loop below, because it copies each ShortName into
    // the last-name table. After that the panes show "V4" or "H8" whichever of the two names they
    // print.
    test::PutElevenASide(s);
    for (int slot = 1; slot <= 2; ++slot)
      for (int place = 1; place <= 11; ++place)
        s.teamSlots.PlayerLastNames(slot, place) = s.teamSlots.Players(slot, place).ShortName;
    // These abbreviations appear in the expected texts: RIV when the ball is on the offence's
    // half, LAK when it is on the defence's half.
    s.teamSlots.SlotTeams[1].Abbreviation = "RIV";
    s.teamSlots.SlotTeams[2].Abbreviation = "LAK";
  }
  // Places count from 1, as in the slot tables, while the marker and formation arrays count from
  // 0. Offence(7) therefore corresponds to offense[6] or offenseTexts[6] in the results.
  PlayerRecord& Offence(int place) { return s.teamSlots.Players(1, place); }
  PlayerRecord& Defence(int place) { return s.teamSlots.Players(2, place); }
};

// ---- Scoreboard ----

TEST(ScoreboardDisplay, DownDistanceAndSpot) {
  struct Case {
    int down, toGo, toGoal;
    const char* down_text;
    const char* offense_down;
    const char* ball_on;
    bool red;
  };
  // The rows sit on the limits. Yards to go of 0 reads "inches", yards to go equal to yards to
  // goal reads "goal", and the red zone includes 20 but not 21. Beyond midfield the spot is
  // counted from the offence's own goal: 75 to goal gives 100 - 75 = 25 with RIV. At exactly 50 no
  // team is named.
  const Case cases[] = {
      {1, 10, 50, "1st and 10", "1st  10", "Ball On:  50", false},
      {3, 0, 35, "3rd and inches", "3rd inches", "Ball On: LAK 35", false},
      {1, 8, 8, "1st and goal", "1st  goal", "Ball On: LAK 8", true},
      {2, 7, 20, "2nd and 7", "2nd  7", "Ball On: LAK 20", true},
      {2, 7, 21, "2nd and 7", "2nd  7", "Ball On: LAK 21", false},
      {4, 2, 75, "4th and 2", "4th  2", "Ball On: RIV 25", false},
  };
  FieldFixture f;
  for (const Case& c : cases) {
    // One fixture serves the whole table, so each row must set all three fields; a field left out
    // would keep the value of the row before.
    f.s.situation.Down = c.down;
    f.s.situation.YardsToGo = c.toGo;
    f.s.situation.YardsToGoal = c.toGoal;
    const DownTexts t = DownAndSpot(f.s);
    EXPECT_EQ(t.down, c.down_text) << c.toGoal;
    EXPECT_EQ(t.offenseDown, c.offense_down) << c.toGoal;
    EXPECT_EQ(t.ballOn, c.ball_on) << c.toGoal;
    EXPECT_EQ(t.redZone, c.red) << c.toGoal;
  }
  f.s.situation.YardsToGoal = 50;
  EXPECT_EQ(DownAndSpot(f.s).ballOnOffense, " 50");
  // An abbreviation made only of spaces counts as missing, and the spot then falls back to "Def".
  // This comes last because it changes the fixture for good.
  f.s.teamSlots.SlotTeams[2].Abbreviation = "   ";
  f.s.situation.YardsToGoal = 30;
  EXPECT_EQ(DownAndSpot(f.s).ballOn, "Ball On: Def 30");
}

// What the scoreboard and the penalty window say of the down in each kind of situation: a
// kickoff and a try have none (the down left from the play before would be stale).
TEST(ScoreboardDisplay, TheDownOfEachSituation) {
  struct Case {
    const char* situation;
    PlayPhase phase;
    int down, toGo, toGoal;
    const char* board;
    const char* penalty;
  };
  // The kickoff and try rows carry downs such as 4 and 1 or 3 and 5 on purpose: if the code
  // printed the stored down in those phases, the stale numbers would show up in the text.
  const Case cases[] = {
      {"before the opening kickoff", PlayPhase::Kickoff, 1, 10, 65, "Kickoff", "Ball On: 35  Play Gain: 0"},
      {"a kickoff after a score", PlayPhase::KickReturn, 4, 1, 65, "Kickoff", "Ball On: 35  Play Gain: 0"},
      {"a try", PlayPhase::ExtraPoint, 2, 0, 2, "Try", "Ball On: 2  Play Gain: 0"},
      {"a two-point try called", PlayPhase::ExtraPointOffense, 3, 5, 2, "Try", "Ball On: 2  Play Gain: 0"},
      {"after a first down", PlayPhase::Offense, 1, 10, 62, "1st and 10", "Down: 1  To Go: 10  Ball On: 38  Play Gain: 0"},
      {"after a penalty", PlayPhase::Offense, 2, 15, 47, "2nd and 15", "Down: 2  To Go: 15  Ball On: 47  Play Gain: 0"},
      {"after a change of possession", PlayPhase::Defense, 1, 10, 71, "1st and 10",
       "Down: 1  To Go: 10  Ball On: 29  Play Gain: 0"},
      {"goal to go", PlayPhase::Offense, 1, 8, 8, "1st and goal", "Down: 1  To Go: 8  Ball On: 8  Play Gain: 0"},
  };
  FieldFixture f;
  for (const Case& c : cases) {
    Situation& s = f.s.situation;
    s.PlayCallMode = c.phase;
    s.Down = c.down;
    s.YardsToGo = c.toGo;
    s.YardsToGoal = c.toGoal;
    // UpdateGameDisplay is not called in this test, so the yard line is folded at midfield by
    // hand: 62 to goal becomes 38, while 47 stays 47.
    s.DisplayYardLine = c.toGoal <= 50 ? c.toGoal : 100 - c.toGoal;
    const DownTexts t = DownAndSpot(f.s);
    EXPECT_EQ(t.down, c.board) << c.situation;
    // The offence's caption has two spaces where the board has " and ", and equals the board's
    // text for a kickoff or a try. The std::string on the right makes this a comparison of
    // characters; two bare const char pointers would be compared by address.
    EXPECT_EQ(t.offenseDown, c.board == std::string("1st and 10") ? "1st  10"
                             : c.board == std::string("2nd and 15") ? "2nd  15"
                             : c.board == std::string("1st and goal") ? "1st  goal"
                                                                       : c.board)
        << c.situation;
    // A fresh LastPlay for each row keeps the gain at 0, which each expected line ends with.
    LastPlay play;
    EXPECT_EQ(PenaltySituationLine(s, play), c.penalty) << c.situation;
  }
}

TEST(ScoreboardDisplay, ClockDriveAndLabels) {
  // Minutes are not padded but seconds are: 67 is 1 minute and 7 seconds, hence "1:07".
  EXPECT_EQ(ScoreboardTime(67), "1:07");
  EXPECT_EQ(ScoreboardTime(600), "10:00");
  EXPECT_EQ(ScoreboardTime(0), "0:00");
  FieldFixture f;
  f.s.situation.DrivePlays = 3;
  f.s.situation.DriveYards = 12;
  f.s.situation.DriveSeconds = 75;
  f.s.situation.QuarterClock = 67;
  f.s.situation.TimeoutsLeft[1] = 3;
  // Two challenges are stored from the start, but the first tooltip must not mention them. They
  // appear only after the league rule below is switched on, so the text depends on the rule and
  // not on the stored count alone.
  f.s.situation.ChallengesLeft[1] = 2;
  f.s.teamSlots.SlotTeams[1].Nickname = "Rivets";
  f.s.situation.ScoreBySlot[1] = 7;
  Scoreboard b = BuildScoreboard(f.s, f.s.rules, f.s.setup.LogoFolder);
  // The parts are plays, yards and time, with 75 seconds shown as 1:15. The arrays of the board
  // count from 0, so index 0 below is slot 1.
  EXPECT_EQ(b.drive, "Drive: 3-12   1:15");
  EXPECT_EQ(b.clock, "1:07");
  EXPECT_EQ(b.teamLabels[0], "Rivets  7");
  EXPECT_EQ(b.timeouts[0], "To: 3");
  EXPECT_EQ(b.timeoutTips[0], "  3 timeouts left  ");
  f.s.rules.LeagueRules.ReplayChallenges = 1;
  // With no plays the drive text must be empty, even though the yards and seconds from above are
  // still stored.
  f.s.situation.DrivePlays = 0;
  b = BuildScoreboard(f.s, f.s.rules, f.s.setup.LogoFolder);
  EXPECT_EQ(b.timeoutTips[0], "  3 timeouts left,  2 challenges  ");
  EXPECT_EQ(b.drive, "");
}

TEST(ScoreboardDisplay, WindSignByQuarterAndTossWinner) {
  struct Case {
    int quarter, offence, winner;
    WindSide sign;
  };
  const WindSide back = WindSide::AtBack, against = WindSide::Against;
  // In the first quarter the side that lost the toss has the wind at its back; in the third it is
  // the toss winner. The second and fourth quarters reverse the one before. From the fifth quarter
  // on, the rows expect Against for either side, so the toss no longer matters.
  const Case cases[] = {{1, 1, 2, back},    {1, 2, 2, against}, {2, 2, 2, back},    {2, 1, 2, against},
                        {3, 1, 1, back},    {4, 1, 1, against}, {4, 2, 1, back},    {5, 1, 2, against},
                        {5, 2, 2, against}, {6, 1, 1, against}};
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayWindSign(c.quarter, c.offence, c.winner), c.sign) << c.quarter << " " << c.offence;
  }
}

TEST(ScoreboardDisplay, TheGameKeepsTheSituationAndADomeShowsNoWeather) {
  FieldFixture f;
  // The derived situation values must be stored even with the display switched off, since the
  // checks below read them after UpdateGameDisplay.
  f.s.switches.NoDisplayMode = true;
  f.s.situation.Quarter = 1;
  // Slot 2 won the toss and slot 1 has the ball in the first quarter, so by the table above the
  // wind is at the offence's back.
  f.s.flow.CoinTossWinnerSlot = 2;
  f.s.situation.YardsToGoal = 75;
  f.s.weather.WeatherText = "Dome";
  f.s.weather.WindText = "Dome";
  f.s.weather.Temperature = 72;
  UpdateGameDisplay(f.s, *f.s.display, true);
  // 75 yards to goal lies beyond midfield, so the stored line is 100 - 75 = 25.
  EXPECT_EQ(f.s.situation.DisplayYardLine, 25);
  EXPECT_EQ(f.s.situation.WindSign, WindSide::AtBack);
  // For a dome both texts are left blank but the temperature and the wind sign stay, "+" for
  // AtBack and "-" for Against. The degree sign is the single byte B0. The space after it also
  // ends the hex escape, which would otherwise swallow a following hex digit such as the C of
  // "Clear".
  EXPECT_EQ(BuildScoreboard(f.s, f.s.rules, f.s.setup.LogoFolder).weather, "72\xB0   + ");
  EXPECT_EQ(f.s.weather.WeatherText, "Dome");  // kept for the box score
  f.s.situation.Quarter = 2;
  // A weather text of "None" is shown as "Clear", and the move to the second quarter turns the
  // sign.
  f.s.weather.WeatherText = "None";
  f.s.weather.WindText = "10-20";
  UpdateGameDisplay(f.s, *f.s.display, true);
  EXPECT_EQ(f.s.situation.WindSign, WindSide::Against);
  EXPECT_EQ(BuildScoreboard(f.s, f.s.rules, f.s.setup.LogoFolder).weather, "72\xB0 Clear  10-20- ");
}

TEST(ScoreboardDisplay, GradeBounds) {
  struct Case {
    GradedUnit unit;
    int rating;
    const char* grade;
  };
  // Neighbouring ratings pin the limits from both sides: pass rush 16 and 15, run block 38 and 37,
  // run defence 12 and 11, then 9 and 8. The scale differs by unit, so 10 is already an F for pass
  // defence while 9 is still a D- for run defence.
  const Case cases[] = {{GradedUnit::PassRush, 16, "A+"}, {GradedUnit::PassRush, 15, "A"},
                        {GradedUnit::PassRush, 1, "F"},   {GradedUnit::RunBlock, 38, "B+"},
                        {GradedUnit::RunBlock, 37, "B"},  {GradedUnit::RunDefense, 43, "A+"},
                        {GradedUnit::RunDefense, 12, "D"}, {GradedUnit::RunDefense, 11, "D-"},
                        {GradedUnit::RunDefense, 9, "D-"}, {GradedUnit::RunDefense, 8, "F"},
                        {GradedUnit::RunDefense, 0, "F"},  {GradedUnit::PassDefense, 11, "D-"},
                        {GradedUnit::PassDefense, 10, "F"}, {GradedUnit::PassBlock, 45, "A+"}};
  for (const Case& c : cases) EXPECT_EQ(Grade(c.unit, c.rating), c.grade) << c.rating;
  FieldFixture f;
  // The same 38 as in the table must reach the caption through the slot's stored rating and come
  // out with the same B+.
  f.s.teamSlots.OffenseRunRatings(1, 1) = 38;
  EXPECT_EQ(RatingLines(f.s, 1)[1], "Run Block 38 B+");
}

// ---- Vertical view ----

using Places = std::vector<std::tuple<int, double, double>>;  // place, left, top

void ExpectPlaces(const std::array<Marker, 11>& markers, const Places& places, const std::string& what) {
  // Only the places listed are checked, so a case may name just the markers it moves. Places count
  // from 1 and the array from 0, hence the subtraction.
  for (const auto& [place, left, top] : places) {
    EXPECT_DOUBLE_EQ(markers[static_cast<std::size_t>(place - 1)].left, left) << what << " place " << place;
    EXPECT_DOUBLE_EQ(markers[static_cast<std::size_t>(place - 1)].top, top) << what << " place " << place;
  }
}

TEST(VerticalField, OffensiveFormationsAtTheReferenceSize) {
  struct Case {
    const char* name;
    std::function<void(FieldFixture&)> set;
    Places places;
  };
  // The five linemen stand 1250 apart, from 1975 to 6975, with the centre at place 9 drawn 40
  // higher than the rest. This row is shared by the cases below except the single wing.
  const Places line{{7, 1975, 2010}, {8, 3225, 2010}, {9, 4475, 1970}, {10, 5725, 2010}, {11, 6975, 2010}};
  const std::vector<Case> cases = {
      {"standard", [](FieldFixture&) {},
       {{1, 3245, 3020}, {2, 5705, 3020}, {3, 8850, 2550}, {4, 350, 2550}, {5, 8350, 2010}, {6, 4475, 2300}}},
      {"I formation",
       [](FieldFixture& f) {
         // The formation codes tried here are 1 for the I, 3 for trips left, 4 for trips right and
         // 5 for the single wing. In the I, both backs stand at the centre's left of 4475, and the
         // back named by TailbackSlot is the deeper one, at 3020.
         f.s.situation.SpecialFormation = 1;
         f.s.flow.TailbackSlot = 2;
       },
       {{1, 4475, 2600}, {2, 4475, 3020}}},
      {"shotgun", [](FieldFixture& f) { f.s.calls.ShotgunOption = true; }, {{6, 4475, 2420}}},
      {"trips right", [](FieldFixture& f) { f.s.situation.SpecialFormation = 4; }, {{3, 8600, 2656}, {4, 7400, 2656}}},
      {"trips left", [](FieldFixture& f) { f.s.situation.SpecialFormation = 3; }, {{3, 100, 2656}, {4, 1300, 2656}}},
      {"single wing",
       [](FieldFixture& f) { f.s.situation.SpecialFormation = 5; },
       {{1, 4425, 3000}, {2, 3225, 3000}, {3, 300, 2300}, {6, 6925, 2425}, {7, 3175, 2010}, {11, 8075, 2010}}},
      {"one tight end strong left", [](FieldFixture& f) { f.s.calls.StrongSide = FieldSide::Left; }, {{5, 650, 2010}}},
      {"two tight ends",
       [](FieldFixture& f) {
         f.Offence(4).OffensePosition = "TE";
         // The count is set together with the position so that the two agree. With the strong side
         // on the left, place 5 takes 650 and the second tight end at place 4 takes 8350.
         f.s.flow.TightEndCount = 2;
         f.s.calls.StrongSide = FieldSide::Left;
       },
       {{4, 8350, 2010}, {5, 650, 2010}, {3, 8850, 2550}}},
      {"three tight ends",
       [](FieldFixture& f) {
         f.Offence(3).OffensePosition = "TE";
         f.Offence(4).OffensePosition = "TE";
         f.s.flow.TightEndCount = 3;
       },
       {{3, 8350, 2010}, {4, 650, 2010}, {5, 8650, 2766}}},
      {"five receivers",
       [](FieldFixture& f) {
         // All five skill places become receivers and both counts drop to 0. Places 1, 3 and 5
         // then stack on the right at 8850 and places 2 and 4 on the left at 350, so the heights
         // must differ to keep them apart.
         for (int place = 1; place <= 5; ++place) f.Offence(place).OffensePosition = "WR";
         f.s.flow.RunningBackCount = 0;
         f.s.flow.TightEndCount = 0;
       },
       {{1, 8850, 2366}, {2, 350, 2366}, {3, 8850, 2756}, {4, 350, 2756}, {5, 8850, 3200}}},
      {"second receiver catches more",
       [](FieldFixture& f) { f.s.teamSlots.PlayerStats(StatKind::RealLife, 1, 4).Receptions = 80; },
       {{3, 350, 2550}, {4, 8850, 2550}}},
  };
  for (const Case& c : cases) {
    // Each case needs a new fixture, since the setters touch different fields and nothing resets
    // them.
    FieldFixture f;
    c.set(f);
    const VerticalField v = BuildVerticalField(f.s, f.s.setup.Settings, VerticalSize{});
    // The single wing moves places 7 and 11, so the common line row does not hold for it; its own
    // list covers them.
    if (f.s.situation.SpecialFormation != 5) ExpectPlaces(v.offense, line, c.name);
    ExpectPlaces(v.offense, c.places, c.name);
  }
}

TEST(VerticalField, DefencesByPlatoonLineAndCoverage) {
  struct Case {
    const char* name;
    std::function<void(FieldFixture&)> set;
    Places places;
  };
  // The position at place 4 decides the front. As a linebacker he drops from the line at 1537 to
  // 860, and in the basic set the ends close in from 6345 and 2605 to 5725 and 3225. "OLB", "LB"
  // and "ILB" are each tried.
  const std::vector<Case> cases = {
      {"basic, four-man line",
       [](FieldFixture&) {},
       {{1, 6345, 1537}, {2, 2605, 1537}, {3, 5105, 1537}, {4, 3845, 1537}, {5, 4475, 860}, {6, 6295, 860},
        {7, 2555, 860}, {8, 8850, 1300}, {9, 350, 1300}, {10, 5400, 275}, {11, 3500, 275}}},
      {"basic, three-man line",
       [](FieldFixture& f) { f.Defence(4).DefensePosition = "OLB"; },
       {{1, 5725, 1537}, {2, 3225, 1537}, {3, 4475, 1537}, {4, 5105, 860}, {5, 3795, 860}}},
      {"nickel, three-man line",
       [](FieldFixture& f) {
         f.Defence(4).DefensePosition = "LB";
         // The lineup numbers tried are 3 for nickel, 4 for dime, 6 for run 1 and 7 for run 2; the
         // other cases keep the fixture's basic lineup.
         f.s.situation.DefenseLineupNumber = 3;
       },
       {{4, 4425, 860}, {5, 6295, 860}, {6, 2555, 860}, {9, 6350, 275 + 0}, {11, 4450, 275}}},
      {"dime", [](FieldFixture& f) { f.s.situation.DefenseLineupNumber = 4; }, {{5, 4425, 860}, {10, 7200, 900}}},
      {"run 1 with a tackle at four",
       [](FieldFixture& f) { f.s.situation.DefenseLineupNumber = 6; },
       {{1, 6965, 1537}, {4, 3175, 1537}, {5, 5675, 1537}, {9, 8850, 1300}, {11, 350, 1300}}},
      {"run 2 with a linebacker at four",
       [](FieldFixture& f) {
         f.Defence(4).DefensePosition = "ILB";
         f.s.situation.DefenseLineupNumber = 7;
       },
       {{1, 7225, 1537}, {4, 5055, 860}, {5, 3025, 1537}, {10, 5500, 350}}},
      {"tight coverage",
       [](FieldFixture& f) { f.s.calls.CoverageDepth = CoverDepth::Tight; },
       {{4, 3845, 1537}, {5, 4475, 940}, {8, 8850, 1380}, {10, 5400, 355}}},
      {"very deep coverage", [](FieldFixture& f) { f.s.calls.CoverageDepth = CoverDepth::VeryDeep; }, {{10, 5400, 195}}},
      {"better corner on the left",
       [](FieldFixture& f) { f.Defence(9).PassDefense = 9; },
       {{8, 350, 1300}, {9, 8850, 1300}}},
  };
  for (const Case& c : cases) {
    FieldFixture f;
    c.set(f);
    const VerticalField v = BuildVerticalField(f.s, f.s.setup.Settings, VerticalSize{});
    ExpectPlaces(v.defense, c.places, c.name);
  }
}

TEST(VerticalField, RescaledAndKeptClearOfTheInset) {
  FieldFixture f;
  const VerticalField reference = BuildVerticalField(f.s, f.s.setup.Settings, VerticalSize{});
  VerticalSize doubled;
  // Both sides are doubled together, so each checked coordinate must be exactly twice the one at
  // the reference size.
  doubled.width = 2 * kReferenceFieldWidth;
  doubled.height = 2 * kReferenceFieldHeight;
  const VerticalField big = BuildVerticalField(f.s, f.s.setup.Settings, doubled);
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_DOUBLE_EQ(big.offense[i].left, 2 * reference.offense[i].left);
    EXPECT_DOUBLE_EQ(big.defense[i].top, 2 * reference.defense[i].top);
  }
  VerticalSize withInset;
  // The limit for a marker's left edge is the inset's edge less the marker's width and a gap: 8000
  // - 1640 - 75 = 6285. Markers that would start further right are pulled back to it, including
  // the defensive end, who is only 60 over. The offensive line is exempt, or its even spacing
  // would be lost.
  withInset.insetLeft = 8000;
  const VerticalField v = BuildVerticalField(f.s, f.s.setup.Settings, withInset);
  EXPECT_DOUBLE_EQ(v.offense[2].left, 8000 - 1640 - 75);  // the receiver at 8850
  EXPECT_DOUBLE_EQ(v.offense[4].left, 8000 - 1640 - 75);  // the tight end at 8350
  EXPECT_DOUBLE_EQ(v.offense[10].left, 6975);             // linemen stay
  EXPECT_DOUBLE_EQ(v.defense[0].left, 8000 - 1640 - 75);  // the end at 6345
  for (const Marker& m : v.defense) EXPECT_LE(m.left + v.markerWidth + 75, 8000.0);
}

TEST(VerticalField, RowsYardLinesAndEndZone) {
  FieldFixture f;
  // Row 6 is the line of scrimmage, and row r lies YardsToGoal - 6 + r yards from the goal. With 3
  // to go the goal line falls on row 3 and the 5-yard line on row 8. Rows 0 to 3 lie in the end
  // zone or on the goal line and carry no hash.
  f.s.situation.YardsToGoal = 3;
  VerticalField v = BuildVerticalField(f.s, f.s.setup.Settings, VerticalSize{});
  for (int r = 0; r <= 3; ++r) EXPECT_FALSE(v.rows[static_cast<std::size_t>(r)].leftHash) << r;
  // ASSERT ends the test at once where EXPECT would go on, so the value is never read from an
  // empty optional; the size checks guard the indexing in the same way.
  ASSERT_TRUE(v.goalLineY.has_value());
  EXPECT_DOUBLE_EQ(*v.goalLineY, v.rows[3].y);
  ASSERT_EQ(v.yardLines.size(), 1u);
  EXPECT_EQ(v.yardLines[0].number, 5);
  EXPECT_DOUBLE_EQ(v.yardLines[0].y, v.rows[8].y);

  f.s.situation.YardsToGoal = 50;
  v = BuildVerticalField(f.s, f.s.setup.Settings, VerticalSize{});
  // Row 6 is now midfield and the lines five rows either side of it both read 45, because numbers
  // fall again past the 50.
  ASSERT_EQ(v.yardLines.size(), 3u);
  EXPECT_EQ(v.yardLines[0].number, 45);
  EXPECT_EQ(v.yardLines[1].number, 50);
  EXPECT_EQ(v.yardLines[2].number, 45);
  EXPECT_DOUBLE_EQ(v.yardLines[1].y, v.rows[6].y);

  // YardsToGoal is still 50, yet the middle line must read 35: a kickoff uses its own spot.
  f.s.situation.PlayCallMode = PlayPhase::Kickoff;
  v = BuildVerticalField(f.s, f.s.setup.Settings, VerticalSize{});
  ASSERT_EQ(v.yardLines.size(), 3u);
  EXPECT_EQ(v.yardLines[0].number, 40);
  EXPECT_EQ(v.yardLines[1].number, 35);
  EXPECT_EQ(v.yardLines[2].number, 30);

  f.s.situation.PlayCallMode = PlayPhase::ExtraPoint;
  // The stored 50 must be ignored for a try as well. Played from the 2, it puts the goal line on
  // row 4, so rows 0 to 4 have no hash.
  f.s.situation.YardsToGoal = 50;
  v = BuildVerticalField(f.s, f.s.setup.Settings, VerticalSize{});
  for (int r = 0; r <= 4; ++r) EXPECT_FALSE(v.rows[static_cast<std::size_t>(r)].leftHash) << r;
}

// ---- Horizontal view, the formation before the snap ----

TEST(HorizontalField, KickoffFromThe35) {
  FieldFixture f;
  f.s.situation.PlayCallMode = PlayPhase::Kickoff;
  const FormationFrame fr = BuildFormationFrame(f.s, f.s.rules, f.s.setup.Settings);
  // A kickoff is 65 yards from the goal whatever the situation holds; the fixture never sets that
  // value here.
  EXPECT_EQ(fr.yardsToGoal, 65);
  for (int place = 7; place <= 11; ++place) EXPECT_EQ(fr.offenseDepth[static_cast<std::size_t>(place - 1)], 21);
  EXPECT_EQ(fr.offenseDepth[0], -34);
  EXPECT_EQ(fr.offenseDepth[1], -24);
  EXPECT_EQ(fr.offenseDepth[3], 6);
  // On a kickoff the kicking team fills the defence arrays, so the "K" and his depth are found
  // there and the receiving team is in the offence arrays.
  EXPECT_EQ(fr.defenseTexts[5], " K");
  EXPECT_EQ(fr.defenseDepth[5], -7);
  EXPECT_EQ(fr.defenseLateral[0], -15);
  EXPECT_EQ(fr.defenseLateral[10], 15);
  // The ball stands on the kicking team's 35: the home team kicks toward the left.
  const HorizontalField h = BuildHorizontalField(f.s, f.s.rules, f.s.setup.Settings);
  // Positions along the field count the left end zone's 10 yards, so the ball is at 10 + 65 = 75.
  EXPECT_DOUBLE_EQ(h.ballX, 75);
}

TEST(HorizontalField, PuntFromThe98AndTheReturner) {
  FieldFixture f;
  f.s.situation.PlayCallMode = PlayPhase::Punt;
  f.s.situation.YardsToGoal = 98;
  FormationFrame fr = BuildFormationFrame(f.s, f.s.rules, f.s.setup.Settings);
  // From 98 yards out there are only 2 yards and the end zone behind the ball, 12 in all. The
  // punter therefore stands 11 deep and not at the usual 15, which the second half of this test
  // shows.
  EXPECT_EQ(fr.offenseDepth[5], -11);
  EXPECT_EQ(fr.offenseTexts[5], " P");
  EXPECT_EQ(fr.defenseDepth[0], -43);
  EXPECT_EQ(fr.defenseTexts[0], " R");
  const std::array<int, 11> laterals{0, -16, -14, 16, -8, -5, -2, 1, 4, 7, 10};
  EXPECT_EQ(fr.defenseLateral, laterals);
  // A frame is a snapshot, so it must be built again after the change. From the 30 the returner
  // comes up from 43 to 20 yards deep, which puts him on the 10 and not behind his own goal.
  f.s.situation.YardsToGoal = 30;
  fr = BuildFormationFrame(f.s, f.s.rules, f.s.setup.Settings);
  EXPECT_EQ(fr.offenseDepth[5], -15);
  EXPECT_EQ(fr.defenseDepth[0], -20);
}

TEST(HorizontalField, ScrimmageFormations) {
  FieldFixture f;
  for (int place = 1; place <= 5; ++place) f.Offence(place).OffensePosition = "WR";
  f.s.flow.RunningBackCount = 0;
  f.s.flow.TightEndCount = 0;
  FormationFrame fr = BuildFormationFrame(f.s, f.s.rules, f.s.setup.Settings);
  // The extra parentheses are needed because the macro would otherwise split its arguments at the
  // commas inside the braces. The first two receivers stand on the line at depth 0 and the other
  // three a yard back.
  EXPECT_EQ((std::array<int, 5>{fr.offenseLateral[0], fr.offenseLateral[1], fr.offenseLateral[2],
                                 fr.offenseLateral[3], fr.offenseLateral[4]}),
            (std::array<int, 5>{-14, 14, -17, 17, -20}));
  EXPECT_EQ((std::array<int, 5>{fr.offenseDepth[0], fr.offenseDepth[1], fr.offenseDepth[2], fr.offenseDepth[3],
                                 fr.offenseDepth[4]}),
            (std::array<int, 5>{0, 0, -1, -1, -1}));
  EXPECT_EQ(fr.offenseTexts[0], "W");

  FieldFixture deep;
  deep.s.calls.CoverageDepth = CoverDepth::VeryDeep;
  // The end line is 5 + 10 = 15 yards behind the line of scrimmage, so a safety 9 deep still has
  // room. The three ranks end at 9, 8 and 7, which keeps them in order even when squeezed.
  deep.s.situation.YardsToGoal = 5;
  fr = BuildFormationFrame(deep.s, deep.s.rules, deep.s.setup.Settings);
  EXPECT_EQ(fr.defenseDepth[9], -9);   // safeties at -17, held inside the end zone
  EXPECT_EQ(fr.defenseDepth[10], -9);
  EXPECT_EQ(fr.defenseDepth[7], -8);   // corners
  EXPECT_EQ(fr.defenseDepth[4], -7);   // linebackers

  FieldFixture shaded;
  shaded.s.calls.LineShading = Shade::Outside;
  fr = BuildFormationFrame(shaded.s, shaded.s.rules, shaded.s.setup.Settings);
  // Shading outside moves each lineman away from the middle, so the two tackles take opposite
  // signs.
  EXPECT_EQ(fr.defenseLateral[2], 3);
  EXPECT_EQ(fr.defenseLateral[3], -3);
  EXPECT_EQ(fr.defenseLateral[0], 7);
  EXPECT_EQ(fr.defenseLateral[4], 0);  // the linebacker does not shade

  FieldFixture spread;
  spread.s.calls.PassSpread = Spread::Out;
  fr = BuildFormationFrame(spread.s, spread.s.rules, spread.s.setup.Settings);
  // Spreading out adds 3 yards away from the middle: 14 becomes 17 and 6 becomes 9, while -6
  // becomes -9.
  EXPECT_EQ(fr.defenseLateral[7], 17);   // corner at 14
  EXPECT_EQ(fr.defenseLateral[9], 9);    // safety at 6
  EXPECT_EQ(fr.defenseLateral[10], -9);  // safety at -6
}

TEST(HorizontalField, UniformNumberTexts) {
  FieldFixture f;
  f.s.setup.Settings.ShowUniformNumbers = 1;
  f.Offence(7).UniformNumber = 7;
  // Numbers fill two characters: 7 gets a leading space and 0 is written "00". A number above two
  // digits, such as 120, cannot fit and gives way to the player's rating, here (30 + 20) / 2 = 25.
  f.Offence(8).UniformNumber = 0;
  f.Offence(9).UniformNumber = 120;
  f.Offence(9).RunBlock = 30;
  f.Offence(9).PassBlock = 20;
  f.Offence(6).UniformNumber = 12;
  const FormationFrame fr = BuildFormationFrame(f.s, f.s.rules, f.s.setup.Settings);
  EXPECT_EQ(fr.offenseTexts[6], " 7");
  EXPECT_EQ(fr.offenseTexts[7], "00");
  EXPECT_EQ(fr.offenseTexts[8], "25");
  EXPECT_EQ(fr.offenseTexts[5], "12");
}

TEST(HorizontalField, BallAndFirstDownLine) {
  // A width of 1200 over 120 yards, end zones included, is 10 per yard. Slot 1 has covered 10 + 20
  // = 30 yards, so the spot is 300, and the ball's width of 20 comes off to put its right edge
  // there. Slot 2 plays the other way: 10 + 80 gives 900, and the left edge is already on the
  // spot.
  EXPECT_DOUBLE_EQ(HorizontalBallLeft(1, 80, 1200, 20), 300 - 20);
  EXPECT_DOUBLE_EQ(HorizontalBallLeft(2, 80, 1200, 20), 900);
  FieldFixture f;
  f.s.situation.YardsToGoal = 80;
  f.s.situation.YardsToGo = 10;
  HorizontalField h = BuildHorizontalField(f.s, f.s.rules, f.s.setup.Settings);
  EXPECT_DOUBLE_EQ(h.ballX, 30);
  ASSERT_TRUE(h.firstDownX.has_value());
  EXPECT_DOUBLE_EQ(*h.firstDownX, 40);
  // When the distance equals the yards to goal, the first-down line would lie on the goal line, so
  // none is given.
  f.s.situation.YardsToGo = 80;
  EXPECT_FALSE(BuildHorizontalField(f.s, f.s.rules, f.s.setup.Settings).firstDownX.has_value());
}

// ---- Side panes ----

TEST(SidePanes, StatisticsLines) {
  // 1625 seconds are 27 times 60 plus 5. RightIn, checked next, keeps the last characters when the
  // text is wider than its column.
  EXPECT_EQ(PossessionTime(1625), "27:05");
  EXPECT_EQ(RightIn("12345", 3), "345");
  FieldFixture f;
  f.s.teamSlots.TeamMiscs[1].PossessionSeconds[StatKind::Game] = 1625;
  f.s.teamSlots.TeamMiscs[2].PossessionSeconds[StatKind::Game] = 950;
  const std::vector<std::string> team = TeamGameStatLines(f.s);
  EXPECT_EQ(team.back(), "Possession  27:05 15:50");
  EXPECT_EQ(team.front(), "              RIV   LAK");
  // Each line must have the same length, or the two teams' columns would no longer stand under
  // each other.
  for (const std::string& line : team) EXPECT_EQ(line.size(), 23u) << line;

  // Four rushers, no passer: three rushing lines and no passing section.
  for (int p = 1; p <= 4; ++p) {
    // Place p gets p attempts and 10p yards, so the busiest rusher is V4 and must come first. Only
    // three are listed, which drops V1, and the five lines are the heading, three rushers and a
    // closing blank.
    f.s.teamSlots.PlayerStats(StatKind::Game, 1, p).RushAttempts = static_cast<Integer>(p);
    f.s.teamSlots.PlayerStats(StatKind::Game, 1, p).RushYards = static_cast<Integer>(10 * p);
  }
  const std::vector<std::string> offence = PlayerGameStatLines(f.s, 1);
  ASSERT_EQ(offence.size(), 5u);
  EXPECT_EQ(offence[0], "Rushing    Att Yds Td");
  EXPECT_EQ(offence[1], "V4           4  40  0");
  EXPECT_EQ(offence[4], "");

  f.s.teamSlots.PlayerStats(StatKind::Game, 2, 8).Tackles = 1;
  f.s.teamSlots.PlayerStats(StatKind::Game, 2, 8).Interceptions = 1;
  const std::vector<std::string> defence = PlayerGameStatLines(f.s, 2);
  EXPECT_EQ(defence[0], "Defense    Tk  Sk Int");
  // Defenders follow their places and not their totals, so H8 is at index 8 below the heading even
  // though he alone was given statistics. His zero sacks are left blank.
  EXPECT_EQ(defence[8], "H8          1       1");
}

TEST(SidePanes, PuntUnitsAndLineups) {
  FieldFixture f;
  // The punter and the returner are stored as player numbers within their slot, so 6 becomes "V6
  // P" and 3 becomes "H3 KR 2". A role without a name still keeps its row, as " HLD" shows.
  f.s.teamSlots.Punters[1] = 6;
  f.s.teamSlots.KickReturners(2, 2) = 3;
  f.s.situation.PlayCallMode = PlayPhase::Punt;
  for (int slot = 1; slot <= 2; ++slot) {
    const auto rows = LineupRows(f.s, slot);
    ASSERT_EQ(rows.size(), 11u);
  }
  EXPECT_EQ(LineupRows(f.s, 1)[2][0], "V6 P");
  EXPECT_EQ(LineupRows(f.s, 2)[5][0], "H3 KR 2");
  EXPECT_EQ(LineupRows(f.s, 2)[8][0], " HLD");

  f.s.situation.PlayCallMode = PlayPhase::Offense;
  f.Offence(9).RunBlock = 33;
  // The end's rating in the pane is the sum of his three defensive values: 5 + 4 + 1 = 10.
  f.Defence(1).RunDefense = 5;
  f.Defence(1).PassRush = 4;
  f.Defence(1).PassDefense = 1;
  EXPECT_EQ(LineupRows(f.s, 1)[8], (std::array<std::string, 3>{"C", "V9", "33 "}));
  EXPECT_EQ(LineupRows(f.s, 2)[0], (std::array<std::string, 3>{"DE", "H1", "10 "}));
}

TEST(SidePanes, EachTeamKeepsItsPageAndTheLogosFollowTheDowns) {
  FieldFixture f;
  // The tabs are stored by slot from 1 and the panes are read from 0; different pages on the two
  // sides show that neither setting overwrites the other.
  f.s.setup.Settings.LineupTabs[1] = 0;
  f.s.setup.Settings.LineupTabs[2] = 1;
  const SidePanes panes = BuildSidePanes(f.s, f.s.setup.Settings);
  EXPECT_EQ(panes.panes[0].tab, 0);
  EXPECT_EQ(panes.panes[1].tab, 1);
  EXPECT_EQ(panes.panes[0].tabCaption, "RIV");
  EXPECT_EQ(panes.panes[1].tabCaption, "LAK");

  // The logos are read again at first downs and when a halted game is resumed.
  struct Case {
    int down;
    bool resuming;
    bool reload;
  };
  // The third down reloads only because the game is being resumed; the second and fourth without
  // it do not.
  for (const Case c : {Case{1, false, true}, Case{2, false, false}, Case{4, false, false}, Case{3, true, true}}) {
    f.s.situation.Down = c.down;
    f.s.switches.ResumingGame = c.resuming;
    EXPECT_EQ(BuildScoreboard(f.s, f.s.rules, f.s.setup.LogoFolder).reloadLogos, c.reload) << "down " << c.down << " resuming " << c.resuming;
  }
}

// ---- Marker style ----

TEST(MarkerStyle, FromThePreferences) {
  struct Case {
    int border, bold, sizeIndex;
    MarkerStyle style;
  };
  // The stored size is an index from 0, so the points are always one more: 0 gives 1 and 19 gives
  // 20.
  const Case cases[] = {
      {0, 0, 7, {MarkerBorder::Square, false, 8}},   // the defaults: size index 7 is 8 points
      {1, 1, 0, {MarkerBorder::Rounded, true, 1}},
      {1, 0, 19, {MarkerBorder::Rounded, false, 20}},
      {0, 1, 11, {MarkerBorder::Square, true, 12}},
  };
  for (const Case& c : cases) {
    SettingsRecord settings;
    settings.PlayerLabelBorder = static_cast<Byte>(c.border);
    settings.PlayerFontBold = static_cast<Byte>(c.bold);
    settings.PlayerFontSize = static_cast<Byte>(c.sizeIndex);
    EXPECT_EQ(MarkerStyleOf(settings), c.style) << c.border << " " << c.bold << " " << c.sizeIndex;
  }
}

TEST(MarkerStyle, KeptInAnUnattendedScheduledComputerGame) {
  struct Case {
    const char* visitor;
    const char* home;
    bool scheduled;
    bool applies;
  };
  // The style is withheld only when both conditions hold, two computer coaches and a scheduled
  // game. One human on either side is enough for it to apply.
  const Case cases[] = {
      {"C", "C", true, false},
      {"C", "C", false, true},   // an exhibition between computers is watched
      {"H", "C", true, true},
      {"C", "H", true, true},
  };
  for (const Case& c : cases) {
    FieldFixture f;
    f.s.situation.CoachTypes[1] = ParseCoachKind(c.visitor);
    f.s.situation.CoachTypes[2] = ParseCoachKind(c.home);
    f.s.switches.ScheduleGame = c.scheduled;
    EXPECT_EQ(MarkerStyleApplies(f.s), c.applies) << c.visitor << c.home << " scheduled " << c.scheduled;
  }
}

// ---- Field pictures ----

TEST(FieldPictures, NameAndFileChoice) {
  TeamMiscRecord home;
  // An empty team record gives the stock names. The two numbers are the mud and the snow level,
  // and snow wins when both are set.
  EXPECT_EQ(FieldPictureName(home, 0, 0), "QVFGrassfield.JPG");
  EXPECT_EQ(FieldPictureName(home, 1, 0), "QVFmudfield.JPG");
  EXPECT_EQ(FieldPictureName(home, 1, 1), "QVFsnowfield.JPG");
  // The padding of the stored name must be trimmed before it can name a file. The team's own mud
  // picture must not affect a dry field, which still gets the stock grass.
  home.FieldFiles[2] = "OurMud.jpg   ";
  EXPECT_EQ(FieldPictureName(home, 0, 0), "QVFGrassfield.JPG");
  EXPECT_EQ(FieldPictureName(home, 2, 0), "OurMud.jpg");

  // A picture must be larger than 250 bytes, so 250 fails and 251 passes. The ending may be .jpg
  // or .jpeg in either case.
  EXPECT_FALSE(FieldPictureUsable("QVFGrassfield.JPG", 250));
  EXPECT_TRUE(FieldPictureUsable("QVFGrassfield.JPG", 251));
  EXPECT_TRUE(FieldPictureUsable("ourfield.jpeg", 251));
  EXPECT_FALSE(FieldPictureUsable("ourfield.png", 251));
  EXPECT_FALSE(FieldPictureUsable("a.jpg", 251));  // too short a name

  test::TempFolder folder;
  FieldFixture f;
  f.s.setup.LogoFolder = folder.path();
  auto write = [&](const std::string& name, std::size_t bytes) {
    // The stream is a temporary, closed at the end of this statement, so the full size is on disk
    // before the chooser looks. Opening it also empties an existing file, which lets the second
    // write replace 250 bytes with 251.
    std::ofstream(folder.path() / name, std::ios::binary) << std::string(bytes, 'x');
  };
  // The file is written in lower case while the wanted name is "QVFGrassfield.JPG", so the match
  // must ignore case and return the name as it stands in the folder. An empty path means no
  // picture was chosen.
  write("qvfgrassfield.jpg", 250);
  EXPECT_TRUE(ChooseFieldPicture(f.s, f.s.setup.LogoFolder).empty());
  write("qvfgrassfield.jpg", 251);
  EXPECT_EQ(ChooseFieldPicture(f.s, f.s.setup.LogoFolder).filename(), "qvfgrassfield.jpg");
  // Snow asks for the snow picture, and the usable grass picture still in the folder must not be
  // taken in its stead.
  f.s.weather.SnowLevel = 1;
  EXPECT_TRUE(ChooseFieldPicture(f.s, f.s.setup.LogoFolder).empty());  // no snow picture in the folder
}

}  // namespace
}  // namespace tolvane::display
