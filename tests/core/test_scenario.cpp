// Scenario games: the typed situation checked and placed, and the situation drawn at random.

#include <gtest/gtest.h>

#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/gamescreen/scenario.hpp"
#include "support/league_game_fixture.hpp"
#include "support/phase_words.hpp"

namespace tolvane {
namespace {

// Runs typed and random scenarios against one program state built from a league fixture, then
// reads back the outcome, the last message and the placed situation. Text goes in through a
// ScenarioEntry, and ApplyScenario checks it and writes it into the state. RandomScenario draws
// its entry first and ends in the same checks and messages. The message sink records each question
// and gives the answer the test has set. Random tests must queue their numbers in the exact order
// they are drawn, and an empty queue afterwards proves the number of draws.
struct AnsweringMessages : SilentMessages {
  bool answer = false;
  bool AskYesNo(const std::string& text, const std::string& title, bool) override {
    SilentMessages::AskYesNo(text, title, answer);
    return answer;
  }
};

class ScenarioTest : public ::testing::Test {
 protected:
  // A 15-minute quarter makes 15:00 the longest clock that passes the time check. The exhibition
  // and scenario switches are the starting state that a change to a league game has to turn over.
  void SetUp() override {
    s.rules.LeagueRules.QuarterMinutes = 15;
    s.messages = &messages;
    s.switches.GameType = GameKind::Exhibition;
    s.switches.ScenarioGame = true;
  }
  // Gives the latest message only, so a test that expects silence has to clear the list first.
  std::string Told() const { return messages.shown.empty() ? "" : messages.shown.back().text; }

  test::LeagueGameFixture game;
  // Refers into game, so game must stay declared above it: members are initialized in declaration
  // order.
  ProgramState& s = game.s;
  AnsweringMessages messages;
};

// The defaults, first and 10 with 80 yards to the goal, pass their checks, so a test spells out
// only the fields it is about.
ScenarioEntry Entry(const char* quarter, const char* minutes, const char* seconds, const char* down = "1",
                    const char* toGo = "10", const char* toGoal = "80") {
  ScenarioEntry e;
  e.quarter = quarter;
  e.minutes = minutes;
  e.seconds = seconds;
  e.down = down;
  e.toGo = toGo;
  e.yardsToGoal = toGoal;
  return e;
}

TEST_F(ScenarioTest, ChecksInOrder) {
  struct Case {
    ScenarioEntry entry;
    std::string message;  // "" when the scenario is placed
  };
  const Case cases[] = {
      {Entry("0", "5", "0"), "Invalid Quarter!"},
      {Entry("6", "5", "0"), "Invalid Quarter!"},
      {Entry("5", "5", "0"), ""},  // overtime
      {Entry("x", "5", "0"), "Invalid Quarter!"},
      {Entry("2", "0", "0"), "Invalid Time!"},
      {Entry("2", "15", "1"), "Invalid Time!"},
      {Entry("2", "15", ""), ""},
      {Entry("2", "0", "1"), ""},
      {Entry("3", "5", "0", "0"), "Invalid Down!"},
      {Entry("3", "5", "0", "5"), "Invalid Down!"},
      {Entry("3", "5", "0", "4", "0"), "Invalid To Go Distance!"},
      {Entry("3", "5", "0", "4", "100"), "Invalid To Go Distance!"},
      {Entry("3", "5", "0", "4", "99", "0"), "Invalid To Goal Distance!"},
      {Entry("3", "5", "0", "4", "99", "100"), "Invalid To Goal Distance!"},
      {Entry("3", "5", "0", "4", "99", "99"), ""},
      {Entry("3.6", " 4 min", "29.5", "2.4", "3"), ""},  // leading numbers, rounded
  };
  // All cases run on the same state, so each one overwrites what the case before it placed.
  for (const Case& c : cases) {
    messages.shown.clear();
    const ScenarioOutcome outcome = ApplyScenario(s, s, c.entry);
    EXPECT_EQ(outcome, c.message.empty() ? ScenarioOutcome::Scenario : ScenarioOutcome::Refused) << c.entry.quarter;
    EXPECT_EQ(Told(), c.message) << c.entry.quarter << " " << c.entry.minutes << ":" << c.entry.seconds;
  }
  // The last case: quarter 4, 4:30 (4 x 60 + 30, a half to even), second down and 3.
  EXPECT_EQ(s.situation.Quarter, 4);
  EXPECT_EQ(s.situation.QuarterClock, 270);
  // No regular quarter follows the fourth, so the game seconds equal the quarter clock.
  EXPECT_EQ(s.situation.GameSecondsLeft, 270);
  EXPECT_EQ(s.situation.Down, 2);
  EXPECT_EQ(s.stats.PlayLog[1].ResultText, "4th Quarter");

  // Values placed before a failed check stay placed.
  ApplyScenario(s, s, Entry("2", "7", "0", "9"));
  EXPECT_EQ(s.situation.Quarter, 2);
  EXPECT_EQ(s.situation.QuarterClock, 420);
  // The down is stored before its range is checked, so even the refused 9 remains. A caller can't
  // take Refused to mean that nothing changed.
  EXPECT_EQ(s.situation.Down, 9);
  EXPECT_EQ(s.stats.PlayLog[1].ResultText, "2nd Quarter");
}

TEST_F(ScenarioTest, GoalToGoAndTheTwoMinuteWarning) {
  // Ten yards to go can't fit in the five left to the goal, so the distance is cut to 5. At 1:59
  // the clock is already under two minutes, and the second quarter's warning counts as given.
  ApplyScenario(s, s, Entry("2", "1", "59", "3", "10", "5"));
  EXPECT_EQ(s.situation.YardsToGo, 5);
  EXPECT_EQ(s.situation.YardsToGoal, 5);
  EXPECT_TRUE(s.flow.TwoMinuteWarningsGiven[2]);

  s.flow.TwoMinuteWarningsGiven.fill(false);
  // Both limits are exact here: 10 to go with 10 to the goal is not cut, and at 2:00 the warning
  // is still to come.
  ApplyScenario(s, s, Entry("4", "2", "0", "3", "10", "10"));
  EXPECT_EQ(s.situation.YardsToGo, 10);
  EXPECT_FALSE(s.flow.TwoMinuteWarningsGiven[4]);
}

TEST_F(ScenarioTest, PossessionTable) {
  struct Case {
    ScenarioPossession possession;
    int offense;
    const char* phase;
  };
  // Slot 1 is the visitor and slot 2 the home team. On a kickoff the receiving team is the
  // offense, so a visitor kick puts slot 2 there.
  const Case cases[] = {{ScenarioPossession::VisitorBall, 1, "OFFENSE"},
                        {ScenarioPossession::HomeBall, 2, "OFFENSE"},
                        {ScenarioPossession::VisitorKicksOff, 2, "KICKOFF"},
                        {ScenarioPossession::HomeKicksOff, 1, "KICKOFF"}};
  for (const Case& c : cases) {
    ScenarioEntry e = Entry("3", "8", "0");
    e.possession = c.possession;
    e.visitorScore = "14";
    // Text without a leading number counts as a score of 0 and is not refused.
    e.homeScore = "abc";
    ASSERT_EQ(ApplyScenario(s, s, e), ScenarioOutcome::Scenario);
    EXPECT_EQ(s.situation.OffenseSlot, c.offense);
    EXPECT_EQ(s.situation.DefenseSlot, 3 - c.offense);
    EXPECT_EQ(s.situation.PlayCallMode, test::PhaseOf(c.phase));
    EXPECT_EQ(s.situation.ScoreBySlot[1], 14);
    EXPECT_EQ(s.situation.ScoreBySlot[2], 0);
  }
  // "Random" picks one of the four with one draw.
  ScenarioEntry e = Entry("3", "8", "0");
  e.possession = ScenarioPossession::Random;
  // The fourth choice is the home kickoff, which makes the visitor in slot 1 the offense.
  s.rng.ScriptNumber(4, 4);
  ApplyScenario(s, s, e);
  EXPECT_EQ(s.situation.OffenseSlot, 1);
  EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Kickoff);

  EXPECT_EQ(ScenarioPossessionEntries(s),
            (std::vector<std::string>{"Riverton with possession", "Lakeport with possession", "Riverton kicking off",
                                      "Lakeport kicking off", "Random"}));
}

TEST_F(ScenarioTest, AWholeFirstQuarterMayBecomeALeagueGame) {
  messages.answer = false;
  EXPECT_EQ(ApplyScenario(s, s, Entry("1", "15", "0")), ScenarioOutcome::Scenario);
  EXPECT_EQ(Told(), "You have selected a full game...would you like to change to a 'League' game?");
  EXPECT_EQ(messages.shown.back().title, "Change to league game?");
  EXPECT_EQ(s.switches.GameType, GameKind::Exhibition);

  // The teams come fresh from the league files.
  s.teamSlots.PlayerStats(StatKind::Season, 1, 1).PassYards = 12345;
  messages.answer = true;
  EXPECT_EQ(ApplyScenario(s, s, Entry("1", "15", "0")), ScenarioOutcome::LeagueGame);
  EXPECT_EQ(s.switches.GameType, GameKind::League);
  EXPECT_FALSE(s.switches.ScenarioGame);
  EXPECT_EQ(s.teamSlots.PlayerStats(StatKind::Season, 1, 1).PassYards, game.seasonBefore(1, 1).PassYards);
  EXPECT_EQ(TrimRight(s.teamSlots.SlotTeams[2].City), "Lakeport");

  messages.shown.clear();
  // One second less, or a full clock in a later quarter, is no whole game, so neither entry raises
  // the question.
  ApplyScenario(s, s, Entry("1", "14", "59"));
  ApplyScenario(s, s, Entry("2", "15", "0"));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ScenarioTest, RandomScenarioScoresFromTheTimeGone) {
  // Quarter 4 at 15:00: 900 seconds left, 30 scoring draws.
  s.rng.ScriptNumber(15, 15);   // minutes
  s.rng.ScriptNumber(31, 60);   // seconds, not used at 15 minutes
  s.rng.ScriptNumber(4, 4);     // quarter
  s.rng.ScriptNumber(3, 4);     // down
  // A 4 here leads to a second draw for a long distance, while the 7 in the later script gives a
  // plain 10 yards without one.
  s.rng.ScriptNumber(4, 10);    // distance of up to 30
  s.rng.ScriptNumber(25, 30);
  s.rng.ScriptNumber(50, 99);   // yards to the goal...
  s.rng.ScriptNumber(5, 5);     // ...kept
  s.rng.ScriptNumber(2, 4);     // home with the ball
  // Draws: visitor touchdown, then a point taken back; home field goal; home safety;
  // visitor safety missed; the rest nothing.
  s.rng.ScriptNumber(1, 2);
  s.rng.ScriptNumber(5, 100);
  s.rng.ScriptNumber(1, 30);
  s.rng.ScriptNumber(2, 2);
  s.rng.ScriptNumber(18, 100);
  s.rng.ScriptNumber(2, 2);
  s.rng.ScriptNumber(19, 100);
  s.rng.ScriptNumber(1, 10);
  s.rng.ScriptNumber(1, 2);
  s.rng.ScriptNumber(19, 100);
  s.rng.ScriptNumber(2, 10);
  // Four scoring draws are scripted above, so these 26 pairs bring them to 30.
  for (int k = 5; k <= 30; ++k) {
    s.rng.ScriptNumber(1, 2);
    s.rng.ScriptNumber(20, 100);
  }
  ScenarioEntry drawn;
  ASSERT_EQ(RandomScenario(s, s, &drawn), ScenarioOutcome::Scenario);
  EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  EXPECT_EQ(drawn.seconds, "");
  EXPECT_EQ(drawn.toGo, "25");
  EXPECT_EQ(s.situation.Quarter, 4);
  EXPECT_EQ(s.situation.QuarterClock, 900);
  EXPECT_EQ(s.situation.GameSecondsLeft, 900);
  EXPECT_EQ(s.situation.Down, 3);
  EXPECT_EQ(s.situation.YardsToGo, 25);
  EXPECT_EQ(s.situation.YardsToGoal, 50);
  EXPECT_EQ(s.situation.OffenseSlot, 2);
  // The visitor has 7 less the point taken back, 6. The home team has a field goal and a safety, 3
  // + 2 = 5.
  EXPECT_EQ(s.situation.ScoreBySlot[1], 6);
  EXPECT_EQ(s.situation.ScoreBySlot[2], 5);

  // The first quarter at 15:00 draws no score at all; with the second draw of the yards
  // to the goal skipped (4 in 5 cases replace it).
  s.rng.ScriptNumber(15, 15);
  s.rng.ScriptNumber(1, 60);
  s.rng.ScriptNumber(1, 4);
  s.rng.ScriptNumber(1, 4);
  s.rng.ScriptNumber(7, 10);
  // The 99 is thrown away because the next draw is 4 and not 5. The replacement draw of 1 then
  // becomes 20 + 1 = 21 yards.
  s.rng.ScriptNumber(99, 99);
  s.rng.ScriptNumber(4, 5);
  s.rng.ScriptNumber(1, 60);
  s.rng.ScriptNumber(1, 4);
  messages.answer = false;
  ASSERT_EQ(RandomScenario(s, s, &drawn), ScenarioOutcome::Scenario);
  EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  EXPECT_EQ(s.situation.YardsToGoal, 21);
  EXPECT_EQ(s.situation.YardsToGo, 10);
  EXPECT_EQ(s.situation.ScoreBySlot[1] + s.situation.ScoreBySlot[2], 0);
  EXPECT_EQ(Told(), "You have selected a full game...would you like to change to a 'League' game?");

  // With 10-minute quarters a drawn 14:00 is refused.
  s.rules.LeagueRules.QuarterMinutes = 10;
  // In draw order: 14 minutes, the seconds, quarter 2, first down, the distance draw, 40 yards to
  // the goal, the 5 that keeps them, and possession.
  for (long n : {14L, 1L, 2L, 1L, 9L, 40L, 5L, 1L}) s.rng.ScriptNumber(n, n == 14 ? 15 : n == 40 ? 99 : 10);
  EXPECT_EQ(RandomScenario(s, s), ScenarioOutcome::Refused);
  EXPECT_EQ(Told(), "Invalid Time!");
}

}  // namespace
}  // namespace tolvane
