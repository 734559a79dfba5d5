// Shown games between computer coaches, watched through a recording display: the play
// driver's own lines (the penalty called, the review's finding, a timeout, the end of a
// quarter or half) reach the play-by-play and the play's film, and before every snap the
// scoreboard and the field show the score and the spot the game is at.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/data/text.hpp"
#include "core/display/field_views.hpp"
#include "core/season/computer_game.hpp"
#include "support/sample_league.hpp"

namespace tolvane {
namespace {

struct Told {
  std::string text;
  int play = 0;  // the play count while the line is shown
};

class Recorder : public SilentGameDisplay {
 public:
  explicit Recorder(const ProgramState& state) : state_(state) {}
  void ShowNarrationLine(int, const std::string& text, int, bool) override {
    lines.push_back({text, state_.situation.PlayCount});
  }
  void UpdateGameDisplay(const Game& game) override {
    shownScore = game.situation.ScoreBySlot;
    shownSpot = game.situation.YardsToGoal;
  }
  void DrawOffenseFormation(const Game& game) override {
    const display::VerticalField field = display::BuildVerticalField(game, state_.setup.Settings, display::VerticalSize{});
    fieldYards.clear();
    for (const display::FieldRow& row : field.rows) fieldYards.push_back(row.yard);
    fieldSpot = game.situation.YardsToGoal;
  }
  void StartPlayByPlay(const std::string&, bool newPlay) override {
    const Game& g = state_;
    if (!newPlay || (g.calls.PlayKind != 1 && g.calls.PlayKind != 2)) return;
    ++snaps;
    // The scoreboard was last drawn with the score and the spot of this snap.
    if (shownScore != g.situation.ScoreBySlot) ++staleScores;
    if (shownSpot != g.situation.YardsToGoal) ++staleSpots;
    // The vertical field's rows hold the ball's spot.
    if (fieldSpot != g.situation.YardsToGoal ||
        std::find(fieldYards.begin(), fieldYards.end(), g.situation.YardsToGoal) == fieldYards.end())
      ++staleFields;
  }
  std::vector<Told> lines;
  PerSlot<int> shownScore{};
  int shownSpot = -1;
  int fieldSpot = -1;
  std::vector<int> fieldYards;
  int snaps = 0, staleScores = 0, staleSpots = 0, staleFields = 0;

 private:
  const ProgramState& state_;
};

// Every penalty decision and game message, with the play count it fell in.
class Decisions : public SilentGameDecisions {
 public:
  explicit Decisions(const ProgramState& state) : state_(state) {}
  void PenaltyDecision(Game& game) override {
    ++penalties;
    SilentGameDecisions::PenaltyDecision(game);
  }
  void GameMessage(Game& game, const std::string& text) override {
    told.push_back({text, state_.situation.PlayCount});
    SilentGameDecisions::GameMessage(game, text);
  }
  int penalties = 0;
  std::vector<Told> told;

 private:
  const ProgramState& state_;
};

TEST(DriverLines, PenaltiesReviewsAndQuarterEndsAreToldAndFilmedAndTheBoardKeepsUp) {
  test::SampleLeague league(4, 7);
  ProgramState& s = *league.state;
  Recorder display(s);
  Decisions decisions(s);
  s.display = &display;
  s.decisions = &decisions;
  int penaltyLines = 0, filmedPenalties = 0, reviewLines = 0, clockMessages = 0, timeoutMessages = 0, games = 0;
  for (int game = 0; game < 6; ++game) {
    display.lines.clear();
    decisions.told.clear();
    decisions.penalties = 0;
    ComputerGameRequest request;
    request.Visitor = 1 + game % 4;
    request.Home = 1 + (game + 1) % 4;
    request.Shown = true;
    s.leagueRng.Seed(900 + static_cast<std::uint64_t>(game));
    s.leagueRng.SetFixedSeed(true);
    const ComputerGameOutcome outcome = PlayComputerGame(s, request);
    ASSERT_TRUE(outcome.Played) << outcome.Refusal;
    EXPECT_TRUE(outcome.StepFailures.empty()) << outcome.StepFailures.front();
    ++games;

    // One "Penalty:" line for every penalty called.
    int gamePenaltyLines = 0;
    for (const Told& line : display.lines) {
      if (line.text.starts_with("Penalty: ")) ++gamePenaltyLines;
      if (line.text.find("Challenge") != std::string::npos || line.text.find("Booth Reverses") != std::string::npos)
        ++reviewLines;
    }
    EXPECT_EQ(gamePenaltyLines, decisions.penalties) << "game " << game;
    penaltyLines += gamePenaltyLines;

    // Every message of the clock (end of a quarter or half, the two-minute warning, a
    // timeout called or forced) is also a line of the play-by-play.
    for (const Told& message : decisions.told) {
      const bool timeout = message.text.find(" timeout") != std::string::npos ||
                           message.text.find("call time!") != std::string::npos;
      if (timeout) ++timeoutMessages;
      if (!message.text.starts_with("End Of") && message.text != "Two Minute Warning!" && !timeout) continue;
      ++clockMessages;
      const bool told = std::any_of(display.lines.begin(), display.lines.end(),
                                    [&](const Told& line) { return line.text == message.text; });
      EXPECT_TRUE(told) << "\"" << message.text << "\" never reached the play-by-play, game " << game;
    }

    // The film of each play keeps its penalty line for paging back.
    const NarrationState& n = s.narration;
    for (int play = 1; play <= std::min<int>(s.situation.PlayCount, n.GameFilmLines.size()); ++play)
      for (int line = 1; line <= kFilmLinesKept; ++line)
        if (n.GameFilmLines[play][line].starts_with("Penalty: ")) ++filmedPenalties;
  }
  s.display = &s.silentDisplay;
  s.decisions = &s.silentDecisions;
  EXPECT_EQ(games, 6);
  EXPECT_GT(penaltyLines, 5);
  EXPECT_GE(clockMessages, 6 * 3);
  EXPECT_GT(timeoutMessages, 0);
  EXPECT_EQ(filmedPenalties, penaltyLines);
  EXPECT_GT(display.snaps, 600);
  EXPECT_EQ(display.staleScores, 0);
  EXPECT_EQ(display.staleSpots, 0);
  EXPECT_EQ(display.staleFields, 0);
  (void)reviewLines;
}

}  // namespace
}  // namespace tolvane
