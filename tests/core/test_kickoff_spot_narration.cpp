// Shown games between computer coaches, narration kept line by line: the first play after
// every kickoff return names the spot where the returner went down, and every display of
// the game reads the yard line and the wind sign of the situation it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_common.hpp"
#include "core/narration/narrator.hpp"
#include "core/season/computer_game.hpp"
#include "support/sample_league.hpp"

namespace tolvane {
namespace {

struct ShownLine {
  std::string text;
  int play = 0;         // the play count while the line is shown
  int yardsToGoal = 0;  // the ball's spot then
  int playKind = 0;     // 5: a kickoff
};

// The game window as a recorder: each narration line with the situation it was shown in,
// and each display of the scoreboard checked against the situation.
class Recorder : public SilentGameDisplay {
 public:
  explicit Recorder(const ProgramState& state) : state_(state) {}
  void ShowNarrationLine(int, const std::string& text, int, bool) override {
    lines.push_back({text, state_.situation.PlayCount, state_.situation.YardsToGoal, state_.calls.PlayKind});
  }
  void UpdateGameDisplay(const Game& game) override {
    const Situation& s = game.situation;
    ++displays;
    if (s.DisplayYardLine != DisplayYardLineOf(s.YardsToGoal)) ++staleYardLines;
    if (s.WindSign != DisplayWindSign(s.Quarter, s.OffenseSlot, game.flow.CoinTossWinnerSlot)) ++staleWindSigns;
    // The play log's row of a return, by the play count it is shown under.
    const GameStats& stats = game.stats;
    if (stats.PlayLogCount >= 1 && stats.PlayLogCount <= static_cast<int>(stats.PlayLog.size())) {
      const std::string row = stats.PlayLog[stats.PlayLogCount].ResultText.str();
      if (row.find(" ret of") != std::string::npos) returnRows[s.PlayCount] = row;
    }
  }
  std::map<int, std::string> returnRows;
  std::vector<ShownLine> lines;
  int displays = 0;
  int staleYardLines = 0;
  int staleWindSigns = 0;

 private:
  const ProgramState& state_;
};

// Penalty decisions, by the play count they fall in: a flag on a return, or before the
// next snap, moves the ball away from where the return ended.
class PenaltyRecorder : public SilentGameDecisions {
 public:
  explicit PenaltyRecorder(const ProgramState& state) : state_(state) {}
  void PenaltyDecision(Game& game) override {
    flags.emplace_back(state_.situation.PlayCount, game.lastPlay.PenaltyKind);
    SilentGameDecisions::PenaltyDecision(game);
  }
  // Whether a flag of `kind` (or, with `other`, of any other kind) was decided while `play`
  // was counted.
  bool FlagAt(int play, FoulKind kind, bool other = false) const {
    return std::any_of(flags.begin(), flags.end(),
                       [&](const auto& f) { return f.first == play && (f.second == kind) != other; });
  }
  std::vector<std::pair<int, FoulKind>> flags;

 private:
  const ProgramState& state_;
};

// The spot a down-and-distance line names ("1st and 10 from the 27", or "from the 27" or
// "at the 27" on the next line); -1 when it names none.
int NamedSpot(const std::vector<ShownLine>& lines, std::size_t i) {
  static const std::regex kSameLine(R"((?:from|at) the (\d+)$)");
  static const std::regex kNextLine(R"(^(?:from|at) the (\d+)$)");
  std::smatch m;
  if (std::regex_search(lines[i].text, m, kSameLine)) return std::stoi(m[1]);
  if (i + 1 < lines.size() && lines[i + 1].play == lines[i].play && std::regex_search(lines[i + 1].text, m, kNextLine))
    return std::stoi(m[1]);
  return -1;
}

TEST(KickoffSpotNarration, TheFirstPlayAfterAReturnStartsWhereTheReturnEnded) {
  test::SampleLeague league(4, 3);
  ProgramState& s = *league.state;
  Recorder display(s);
  PenaltyRecorder decisions(s);
  s.display = &display;
  s.decisions = &decisions;
  static const std::regex kDownLine(R"(^1st and (10|goal)\b)");
  static const std::regex kTackleSpot(R"(at the (\d+)$)");
  static const std::regex kReturnYards(R"(^return of (\d+)$|^(\d+) yard return$)");
  static const std::regex kLoggedReturn(R"( ret of (-?\d+))");
  static const std::regex kPlaced(R"(^the ball is placed at the (\d+)$)");
  int checked = 0, openingChecked = 0, placedAfterFoul = 0, logChecked = 0;
  // TOLVANE_KICKOFF_GAMES plays a longer run, from game TOLVANE_KICKOFF_FIRST on: ctest plays
  // the 1,000-game run in shards of its own, side by side (about 10 ms a game).
  const char* runLength = std::getenv("TOLVANE_KICKOFF_GAMES");
  const char* runStart = std::getenv("TOLVANE_KICKOFF_FIRST");
  const int games = runLength != nullptr ? std::max(8, std::atoi(runLength)) : 8;
  const int first = runStart != nullptr ? std::max(0, std::atoi(runStart)) : 0;
  for (int game = first; game < first + games; ++game) {
    display.lines.clear();
    display.returnRows.clear();
    decisions.flags.clear();
    ComputerGameRequest request;
    request.Visitor = 1 + game % 4;
    request.Home = 1 + (game + 1 + (game / 4) % 3) % 4;  // never the visitor, however long the run
    request.Shown = true;
    s.leagueRng.Seed(500 + static_cast<std::uint64_t>(game));
    s.leagueRng.SetFixedSeed(true);
    const ComputerGameOutcome outcome = PlayComputerGame(s, request);
    ASSERT_TRUE(outcome.Played) << outcome.Refusal;

    const std::vector<ShownLine>& lines = display.lines;
    bool opening = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].playKind != 5 || (i + 1 < lines.size() && lines[i + 1].play == lines[i].play)) continue;
      // The last line of a kickoff: the returner's spot is the last "at the N" of the play.
      const int kick = lines[i].play;
      const bool first = opening;
      opening = false;
      int tackled = -1;
      bool returned = false;
      for (std::size_t k = i + 1; k-- > 0 && lines[k].play == kick;) {
        std::smatch m;
        if (lines[k].text.find("return") != std::string::npos) returned = true;
        if (tackled < 0 && std::regex_search(lines[k].text, m, kTackleSpot)) tackled = std::stoi(m[1]);
      }
      int returnYards = -1;
      for (std::size_t k = i + 1; k-- > 0 && lines[k].play == kick;) {
        std::smatch m;
        if (returnYards < 0 && std::regex_search(lines[k].text, m, kReturnYards)) returnYards = std::stoi(m[m[1].matched ? 1 : 2]);
      }
      if (!returned || tackled < 0) continue;
      // The flag of the return itself is decided as the next play is counted; any other flag
      // then falls before the next snap and moves the ball on its own.
      if (decisions.FlagAt(kick + 1, FoulKind::KickReturn, true)) continue;
      const bool fouled = decisions.FlagAt(kick + 1, FoulKind::KickReturn);
      // The next play's down and distance, when it names the spot; a foul by the return team
      // is told on the way there, with the spot the ball is placed at.
      int placedAt = -1;
      std::size_t next = i + 1;
      for (; next < lines.size() && lines[next].play == kick + 1 && !std::regex_search(lines[next].text, kDownLine);
           ++next) {
        std::smatch m;
        if (std::regex_search(lines[next].text, m, kPlaced)) placedAt = std::stoi(m[1]);
      }
      // The play log, where the return's row was shown (a quarter's heading may follow it at
      // once): the return as told, or the foul that took it back, as far as the column holds.
      const auto row = display.returnRows.find(kick + 1);
      const std::string logged = row != display.returnRows.end() ? row->second : std::string();
      logChecked += logged.empty() ? 0 : 1;
      if (fouled) {
        EXPECT_GE(placedAt, 0) << "game " << game << ", play " << kick + 1 << ": a foul on the return, no spot told";
        if (!logged.empty() && logged.size() < PlayLogLine::kResultTextWidth) {
          EXPECT_NE(logged.find(" Pen-"), std::string::npos) << "game " << game << ": " << logged;
        }
      } else {
        EXPECT_LT(placedAt, 0) << "game " << game << ", play " << kick + 1 << ": a spot told without a foul";
        EXPECT_EQ(logged.find(" Pen"), std::string::npos) << "game " << game << ": " << logged;
        std::smatch m;
        if (returnYards >= 0 && std::regex_search(logged, m, kLoggedReturn)) {
          EXPECT_EQ(std::stoi(m[1]), returnYards) << "game " << game << ", play " << kick + 1 << ": " << logged;
        }
      }
      if (next >= lines.size() || lines[next].play != kick + 1) continue;
      const int named = NamedSpot(lines, next);
      if (named < 0) continue;
      const int expected = placedAt >= 0 ? placedAt : tackled;
      EXPECT_EQ(named, expected) << "game " << game << ", play " << kick + 1 << ": " << lines[next].text;
      EXPECT_EQ(named, narration::YardLineNumber(lines[next].yardsToGoal)) << "game " << game;
      ++checked;
      placedAfterFoul += placedAt >= 0 ? 1 : 0;
      openingChecked += first ? 1 : 0;
    }
  }
  EXPECT_GE(checked, 20);
  EXPECT_GT(logChecked, checked / 2);
  std::printf("%d games, %d returns checked, %d after a foul by the return team\n", games, checked, placedAfterFoul);
  EXPECT_GE(openingChecked, 2);
  EXPECT_GT(display.displays, 1000);
  EXPECT_EQ(display.staleYardLines, 0);
  EXPECT_EQ(display.staleWindSigns, 0);
  s.display = &s.silentDisplay;
  s.decisions = &s.silentDecisions;
}

}  // namespace
}  // namespace tolvane
