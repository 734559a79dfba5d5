// The film of a shown game: every narrated play is counted, its lines are kept as that
// play's film, its odds go to its own entry, the penalty called is told among its lines and a run
// or pass keeps the defence's summary under a separator. A game without display counts and
// films nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/data/text.hpp"
#include "core/season/computer_game.hpp"
#include "support/sample_league.hpp"

namespace tolvane {
namespace {

// The narration lines, grouped by the play count at the time they were shown.
class FilmWatcher : public SilentGameDisplay {
 public:
  explicit FilmWatcher(const ProgramState& state) : state_(state) {}
  // A line told once the play's lines are on the panel (the penalty called, the end of a
  // quarter) belongs to the play already counted.
  void ShowNarrationLine(int, const std::string& text, int, bool) override {
    const int play = state_.situation.PlayCount + (state_.narration.PlayLinesTold ? 0 : 1);
    linesByPlay[play].push_back(text);
  }
  // The defence's summary below a run or pass, given once the play is counted.
  void SetPbpLabel(int label, const std::string& text) override {
    if (!text.empty()) summaries[state_.situation.PlayCount] = {label, text};
  }
  std::map<int, std::vector<std::string>> linesByPlay;
  std::map<int, std::pair<int, std::string>> summaries;

 private:
  const ProgramState& state_;
};

ComputerGameOutcome PlayGame(ProgramState& state, bool shown) {
  ComputerGameRequest request;
  request.Visitor = 1;
  request.Home = 2;
  request.Shown = shown;
  return PlayComputerGame(state, request);
}

TEST(GameFilm, EveryShownPlayIsCountedAndFilmedWithItsOwnOddsAndPenaltyLines) {
  test::SampleLeague league(2, 1);
  ProgramState& s = *league.state;
  s.leagueRng.Seed(11);
  s.leagueRng.SetFixedSeed(true);
  FilmWatcher first(s);
  s.display = &first;
  ASSERT_TRUE(PlayGame(s, true).Played);
  // The second game starts its count and film afresh.
  FilmWatcher watcher(s);
  s.display = &watcher;
  ASSERT_TRUE(PlayGame(s, true).Played);
  s.display = &s.silentDisplay;

  const int plays = s.situation.PlayCount;
  ASSERT_GT(plays, 100);
  ASSERT_EQ(s.narration.GameFilmLines.size(), plays);
  ASSERT_EQ(watcher.linesByPlay.size(), static_cast<std::size_t>(plays));
  EXPECT_EQ(watcher.linesByPlay.begin()->first, 1);
  EXPECT_EQ(watcher.linesByPlay.rbegin()->first, plays);

  int penaltyLines = 0, summaries = 0;
  for (const auto& [play, shown] : watcher.linesByPlay) {
    const auto& film = s.narration.GameFilmLines[play];
    const int count = static_cast<int>(shown.size());
    const auto summary = watcher.summaries.find(play);
    const int summaryLabel = summary == watcher.summaries.end() ? 0 : summary->second.first;
    if (summaryLabel > 0) {
      ++summaries;
      EXPECT_EQ(summaryLabel, std::min(count + 2, 24)) << "play " << play;
    }
    for (int line = 1; line <= kFilmLinesPerPlay; ++line) {
      if (line <= count) {
        EXPECT_EQ(Trim(film[line]), shown[line - 1]) << "play " << play << " line " << line;
        // The penalty called is one of the play's own lines, below what the play was.
        if (shown[line - 1].starts_with("Penalty: ")) ++penaltyLines;
      } else if (summaryLabel > 0 && line == summaryLabel + 1) {
        EXPECT_EQ(film[line], ".....") << "play " << play;
      } else if (summaryLabel > 0 && line == summaryLabel + 2) {
        EXPECT_EQ(film[line], summary->second.second) << "play " << play;
      } else {
        EXPECT_EQ(film[line], "") << "play " << play << " line " << line;
      }
    }
  }
  EXPECT_GT(penaltyLines, 0);
  EXPECT_GT(summaries, 50);

  // Passes and runs of many plays each have their odds, not only the first play's entry.
  int passOdds = 0, runOdds = 0;
  for (int play = 1; play <= s.odds.CompletionChanceByPlay.size(); ++play)
    passOdds += s.odds.CompletionChanceByPlay[play] > 0;
  for (int play = 1; play <= s.odds.RunAverageGainByPlay.size(); ++play)
    runOdds += s.odds.RunAverageGainByPlay[play] != 0;
  EXPECT_GT(passOdds, 20);
  EXPECT_GT(runOdds, 20);
}

TEST(GameFilm, AGameWithoutDisplayCountsAndFilmsNothing) {
  test::SampleLeague league(2, 1);
  ProgramState& s = *league.state;
  s.leagueRng.Seed(11);
  s.leagueRng.SetFixedSeed(true);
  ASSERT_TRUE(PlayGame(s, false).Played);
  EXPECT_EQ(s.situation.PlayCount, 0);
  EXPECT_TRUE(s.narration.GameFilmLines.empty());
}

}  // namespace
}  // namespace tolvane
