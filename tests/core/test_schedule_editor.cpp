// The schedule windows' rules on the schedule in memory: week rows, adding and removing
// games, coach letters, the tools, a team's season, the printed schedule and the marks
// for unattended play.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/season_files.hpp"
#include "core/season/schedule_editor.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// Answers every question with No.
class RefusingMessages : public SilentMessages {
 public:
  // The base call records the question, and its own answer is dropped. The record lands in this
  // object's list, not in the one Shown() reads.
  bool AskYesNo(const std::string& text, const std::string& title, bool) override {
    SilentMessages::AskYesNo(text, title, false);
    return false;
  }
};

struct ScheduleEditorTest : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  // Both folders point at the temporary one, so saving and restoring stay inside it. Only teams 1
  // to 6 get a city, which leaves higher numbers free.
  ScheduleEditorTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    for (int n = 1; n <= 6; ++n) state->league.TeamCities[n] = "City " + std::to_string(n);
  }
  // Puts a game straight into the schedule without the editor's checks, so tests can set up
  // played, marked or removed games and weeks past 30.
  void Add(int week, int visitor, int home, const char* status = "U", const char* score = "") {
    ScheduleGameRecord g;
    g.Status = ParseScheduleStatus(status);
    g.Week = static_cast<Byte>(week);
    g.VisitorTeam = static_cast<Byte>(visitor);
    g.HomeTeam = static_cast<Byte>(home);
    g.VisitorCoach = CoachKind::Computer;
    g.HomeCoach = CoachKind::Computer;
    g.Score = score;
    state->league.Schedule.push_back(g);
    // The count is kept apart from the list, so it has to follow every game added here.
    state->league.ScheduleCount = state->league.Schedule.size();
  }
  // Game numbers start at 1: the first Add makes Game(1).
  ScheduleGameRecord& Game(int g) { return state->league.Schedule[g]; }
  const std::vector<SilentMessages::Shown>& Shown() { return state->silentMessages.shown; }
};

TEST_F(ScheduleEditorTest, WeekRowsAndTheSeasonCount) {
  // The letters stand for unplayed (U), played (P), marked to play next (N) and removed (E).
  Add(2, 1, 2, "U");
  Add(1, 3, 4, "P", "21-17");
  Add(2, 5, 6, "N");
  Add(2, 1, 3, "E");
  Add(2, 2, 4, "P", "7-3");
  // Week 2 holds games 1, 3, 4 and 5. Game 4 is removed, so its number is left out and the others
  // keep theirs.
  EXPECT_EQ(WeekGames(*state, 2), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(WeekGames(*state, 1), (std::vector<int>{2}));
  EXPECT_TRUE(WeekGames(*state, 3).empty());
  EXPECT_EQ(SeasonGameCount(*state), 3);  // not the marked game nor the removed one

  EXPECT_EQ(ScoreText(*state, Game(2)), "21-17");
  EXPECT_EQ(ScoreText(*state, Game(1)), "");
  // With this rule on, a played game shows a word in place of its score, and a game not yet played
  // still shows nothing.
  state->rules.TickerRule = true;
  EXPECT_EQ(ScoreText(*state, Game(2)), "Played");
  EXPECT_EQ(ScoreText(*state, Game(3)), "");
}

TEST_F(ScheduleEditorTest, WeeksStepWithinOneToFifty) {
  // Stepping stops at either end and does not wrap. The windows reach week 50, although games can
  // be added only up to week 30.
  EXPECT_EQ(NextScheduleWeek(49), 50);
  EXPECT_EQ(NextScheduleWeek(50), 50);
  EXPECT_EQ(PreviousScheduleWeek(2), 1);
  EXPECT_EQ(PreviousScheduleWeek(1), 1);
}

TEST_F(ScheduleEditorTest, AddingAGameAndItsRefusals) {
  struct Case {
    int week, visitor, home;
    const char* message;  // nullptr = added
  };
  const Case cases[] = {
      {3, 0, 2, "You must select both home and road teams!"},
      {3, 2, 0, "You must select both home and road teams!"},
      {3, 9, 2, "You must select both home and road teams!"},  // a free team number
      {3, 4, 4, "Home and Visiting teams must be different!"},
      {31, 1, 2, "Games can only be scheduled in weeks 1 to 30!"},
      {50, 1, 2, "Games can only be scheduled in weeks 1 to 30!"},
      {30, 1, 2, nullptr},
      {1, 5, 6, nullptr},
  };
  for (const Case& c : cases) {
    state->silentMessages.shown.clear();
    // Serves twice: a refusal must leave this count alone, and an accepted game must get the next
    // number after it.
    const int before = state->league.ScheduleCount;
    const bool added = AddScheduleGame(*state, c.week, c.visitor, c.home);
    SCOPED_TRACE(::testing::Message() << c.week << " " << c.visitor << " @ " << c.home);
    if (c.message) {
      EXPECT_FALSE(added);
      EXPECT_EQ(state->league.ScheduleCount, before);
      ASSERT_EQ(Shown().size(), 1u);
      EXPECT_EQ(Shown()[0].text, c.message);
      EXPECT_EQ(Shown()[0].title, "Schedule Menu");
    } else {
      EXPECT_TRUE(added);
      EXPECT_TRUE(Shown().empty());
      ASSERT_EQ(state->league.ScheduleCount, before + 1);
      const ScheduleGameRecord& g = Game(before + 1);
      EXPECT_EQ(g.Status, ScheduleStatus::Unplayed);
      EXPECT_EQ(g.Week, c.week);
      EXPECT_EQ(g.VisitorTeam, c.visitor);
      EXPECT_EQ(g.HomeTeam, c.home);
      EXPECT_EQ(g.VisitorCoach, CoachKind::Computer);
      EXPECT_EQ(g.HomeCoach, CoachKind::Computer);
      EXPECT_EQ(g.Score, "");
    }
  }
  // Every game the editor accepted reaches the file.
  EXPECT_EQ(SaveSchedule(*state), 2);
}

TEST_F(ScheduleEditorTest, RemovingAGameAsksAndHidesIt) {
  Add(4, 1, 2);
  Add(4, 3, 4);
  // The default messages answer Yes, so the removal goes through. The 2 is the game's number in
  // the schedule, not its row in the week.
  EXPECT_TRUE(RemoveScheduleGame(*state, 2));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Remove City 3 @ City 4?");
  EXPECT_EQ(Shown()[0].title, "Remove Game?");
  // Removal only changes the status. The record stays in the list, so the numbers of other games
  // don't move and the count is still 2 below.
  EXPECT_EQ(Game(2).Status, ScheduleStatus::Erased);
  EXPECT_EQ(WeekGames(*state, 4), (std::vector<int>{1}));
  EXPECT_TRUE(TeamSeasonRows(*state, 3).empty());
  EXPECT_FALSE(RemoveScheduleGame(*state, 0));  // no row chosen
  // Only two games exist, so number 3 is refused just as 0 is.
  EXPECT_FALSE(RemoveScheduleGame(*state, 3));

  RefusingMessages no;
  state->messages = &no;
  EXPECT_FALSE(RemoveScheduleGame(*state, 1));
  EXPECT_EQ(Game(1).Status, ScheduleStatus::Unplayed);
  EXPECT_FALSE(RemoveAllGames(*state));
  EXPECT_FALSE(EraseAllScores(*state));
  EXPECT_EQ(state->league.ScheduleCount, 2);
  // Erasing all scores would have made this game unplayed again, so its unchanged status shows
  // that a No stops the tool before it does anything.
  EXPECT_EQ(Game(2).Status, ScheduleStatus::Erased);
}

TEST_F(ScheduleEditorTest, CoachLetters) {
  EXPECT_EQ(CoachText(CoachKind::Human), "Human");
  EXPECT_EQ(CoachText(CoachKind::Computer), "Computer");
  // An unknown letter is kept as a value of its own, neither human nor computer, and has no text
  // to show.
  EXPECT_EQ(CoachText(ParseCoachKind("X")), "");
  Add(1, 1, 2, "P", "3-0");
  Add(1, 3, 4, "U");
  Game(2).HomeCoach = ParseCoachKind("X");

  // The schedule window turns any game's letters, played ones too.
  ToggleScheduleCoach(*state, 1, GameSide::Visitor);
  EXPECT_EQ(Game(1).VisitorCoach, CoachKind::Human);
  ToggleScheduleCoach(*state, 2, GameSide::Home);
  // Toggling swaps only human and computer, so an unknown letter stays as it is.
  EXPECT_EQ(Game(2).HomeCoach, ParseCoachKind("X"));
  ToggleScheduleCoach(*state, 2, GameSide::Visitor);
  ToggleScheduleCoach(*state, 2, GameSide::Visitor);
  EXPECT_EQ(Game(2).VisitorCoach, CoachKind::Computer);

  // The autoplay window only those still to play.
  ToggleAutoplayCoach(*state, 1, GameSide::Home);
  // Game 1 has been played, so the call leaves its home coach alone.
  EXPECT_EQ(Game(1).HomeCoach, CoachKind::Computer);
  ToggleAutoplayCoach(*state, 2, GameSide::Visitor);
  EXPECT_EQ(Game(2).VisitorCoach, CoachKind::Human);

  SetAllCoaches(*state, CoachKind::Computer);
  // Turns only the side team 3 plays on to human, the visitor of game 2. Computer coaches were set
  // everywhere first, so no human setting is left over from the steps above.
  SetFavoriteTeam(*state, 3);
  EXPECT_EQ(Game(2).VisitorCoach, CoachKind::Human);
  EXPECT_EQ(Game(2).HomeCoach, CoachKind::Computer);
  EXPECT_EQ(Game(1).VisitorCoach, CoachKind::Computer);
  SetAllCoaches(*state, CoachKind::Human);
  // Setting all coaches reaches played games too, unlike the autoplay toggle.
  EXPECT_EQ(Game(1).HomeCoach, CoachKind::Human);
}

TEST_F(ScheduleEditorTest, WholeScheduleTools) {
  Add(1, 1, 2, "P", "21-17");
  Add(2, 3, 4, "E");
  Game(1).RushingLeaderLine = "Harlan 22-104";
  Game(1).BoxNumber = 7;
  // Only the status and the score are reset. The leader line and the box number outlive the
  // erasing, so neither shows that a game has been played.
  EXPECT_TRUE(EraseAllScores(*state));
  EXPECT_EQ(Game(1).Status, ScheduleStatus::Unplayed);
  EXPECT_EQ(Game(1).Score, "");
  EXPECT_EQ(Game(1).RushingLeaderLine, "Harlan 22-104");
  EXPECT_EQ(Game(1).BoxNumber, 7);
  EXPECT_EQ(Game(2).Status, ScheduleStatus::Unplayed);  // a removed game comes back
  EXPECT_EQ(Shown().back().text, "Erase All Scores?");

  // Unlike the removal of a single game, this empties the list itself and sets the count to 0, so
  // no game number stays valid.
  EXPECT_TRUE(RemoveAllGames(*state));
  EXPECT_EQ(Shown().back().text, "Remove All Games From The Schedule?");
  EXPECT_EQ(state->league.ScheduleCount, 0);
  EXPECT_TRUE(state->league.Schedule.empty());
}

TEST_F(ScheduleEditorTest, RestoringTheSavedSchedule) {
  Add(2, 1, 2);
  Add(1, 3, 4);
  SaveSchedule(*state);
  Add(3, 5, 6);
  RemoveScheduleGame(*state, 1);
  // Reads the saved file back over memory. The unsaved third game disappears, and the removal,
  // made after the save, is undone.
  RestoreOriginalSchedule(*state);
  ASSERT_EQ(state->league.ScheduleCount, 2);
  EXPECT_EQ(Game(1).Week, 1);  // written back in week order
  EXPECT_EQ(Game(2).Status, ScheduleStatus::Unplayed);
}

TEST_F(ScheduleEditorTest, ATeamsSeason) {
  state->league.TeamCities[5] = "Kettlewood Springs";  // 18 characters
  Add(3, 1, 2, "P", "10-7");
  Add(1, 5, 1, "U");
  Add(3, 1, 3, "N");
  Add(26, 4, 1, "U");  // beyond the listed weeks
  Add(2, 1, 6, "E");
  const auto rows = TeamSeasonRows(*state, 1);
  // Of the five games, the one in week 26 and the removed one are left out. The rest come in week
  // order, so the second game added is row 0.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Week, 1);
  // A home game is indented by four spaces and an away game starts with @. The city is cut to 13
  // characters, which leaves "Kettlewood Sp" of the 18.
  EXPECT_EQ(rows[0].Opponent, "    Kettlewood Sp");
  EXPECT_EQ(rows[1].Week, 3);
  EXPECT_EQ(rows[1].Opponent, "@City 2");
  EXPECT_EQ(rows[1].Score, "10-7");
  EXPECT_EQ(rows[2].Opponent, "@City 3");
}

TEST_F(ScheduleEditorTest, ThePrintedSchedule) {
  state->rules.LeagueName = "Tolvane League";
  Add(2, 1, 2, "P", "21-7");
  Add(1, 3, 4, "U");
  Add(2, 5, 6, "E");
  Add(45, 6, 5, "N");
  const auto lines = ScheduleReportLines(*state);
  // Two heading lines, one line for each of the three games not removed, and one blank line to
  // close each of the 50 weeks, empty weeks included.
  ASSERT_EQ(lines.size(), 2u + 3u + 50u);
  EXPECT_EQ(lines[0], "Tolvane League Schedule");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], " 1  City 3 @ City 4       ");
  EXPECT_EQ(lines[3], "");
  // The score column is five characters wide, so 21-7 gets one space after it and an unplayed game
  // has five blanks there.
  EXPECT_EQ(lines[4], " 2  City 1 @ City 2  21-7 ");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "");  // week 3
  // Index 48 comes from 2 heading lines, 2 earlier games and 44 closing blanks for weeks 1 to 44.
  // The week number is not padded, so two digits push the rest one place right.
  EXPECT_EQ(lines[2 + 1 + 1 + 1 + 43], " 45  City 6 @ City 5       ");
  EXPECT_EQ(lines.back(), "");
}

TEST_F(ScheduleEditorTest, MarkingGamesToPlay) {
  Add(1, 1, 2, "P", "3-0");
  Add(1, 3, 4, "U");
  Add(2, 5, 6, "U");
  Add(1, 2, 3, "E");

  EXPECT_TRUE(ToggleGameMark(*state, 2));
  EXPECT_EQ(Game(2).Status, ScheduleStatus::Next);
  EXPECT_TRUE(ToggleGameMark(*state, 2));
  EXPECT_EQ(Game(2).Status, ScheduleStatus::Unplayed);
  // A played game can't be marked: the call returns false, explains why in a message and leaves
  // the status alone.
  EXPECT_FALSE(ToggleGameMark(*state, 1));
  EXPECT_EQ(Game(1).Status, ScheduleStatus::Played);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "This game has already been played!");
  EXPECT_EQ(Shown()[0].title, "Game Played");
  EXPECT_FALSE(ToggleGameMark(*state, 4));
  EXPECT_EQ(Game(4).Status, ScheduleStatus::Erased);

  // Game numbers start at 1, so 0 is free to mean that no game is marked.
  EXPECT_EQ(NextMarkedGame(*state), 0);
  MarkGames(*state, WeekGames(*state, 2));
  EXPECT_EQ(NextMarkedGame(*state), 3);
  // Marking a whole list passes over played and removed games without changing them, so only games
  // 2 and 3 end up marked.
  MarkGames(*state, AllScheduleGames(*state));
  EXPECT_EQ(Game(1).Status, ScheduleStatus::Played);
  EXPECT_EQ(Game(4).Status, ScheduleStatus::Erased);
  EXPECT_EQ(NextMarkedGame(*state), 2);
  // Only week 1 loses its mark, and game 3 in week 2 stays next to play.
  UnmarkGames(*state, WeekGames(*state, 1));
  EXPECT_EQ(Game(2).Status, ScheduleStatus::Unplayed);
  EXPECT_EQ(Game(3).Status, ScheduleStatus::Next);
  UnmarkGames(*state, AllScheduleGames(*state));
  EXPECT_EQ(NextMarkedGame(*state), 0);
}

TEST_F(ScheduleEditorTest, TheWeekUnattendedPlayOpensOn) {
  EXPECT_EQ(FirstWeekToPlay(*state), 1);  // empty schedule
  Add(3, 1, 2, "P", "1-0");
  Add(7, 3, 4, "P", "1-0");
  EXPECT_EQ(FirstWeekToPlay(*state), 7);  // all played: the last week
  Add(5, 5, 6, "U");
  Add(4, 1, 3, "E");
  // The unplayed game in week 5 now decides, although it was added after week 7. The removed game
  // in week 4 does not count as one to play.
  EXPECT_EQ(FirstWeekToPlay(*state), 5);
  Add(2, 2, 4, "N");
  // A marked game is still to be played, so week 2 comes first even though its game was added
  // last.
  EXPECT_EQ(FirstWeekToPlay(*state), 2);
}

}  // namespace
}  // namespace tolvane
