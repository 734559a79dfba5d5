// The narration of shown games holds no empty name and no doubled blank: no list with a
// name left out ("Allen and  on the blitz"), no figure padded inside a line, over many
// games between the teams of a sample league.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/text.hpp"
#include "core/season/computer_game.hpp"
#include "support/sample_league.hpp"

using namespace tolvane;

namespace {

// Every narration line the window would show.
class LineCollector : public SilentGameDisplay {
 public:
  void ShowNarrationLine(int, const std::string& text, int, bool) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

}  // namespace

TEST(NarrationNames, NoLineOfManyShownGamesHoldsAnEmptyName) {
  test::SampleLeague league(8, 4);
  ProgramState& s = *league.state;
  s.rng.Seed(5);
  s.rng.SetFixedSeed(true);
  s.leagueRng.Seed(5);  // each game's generators are drawn from it
  s.leagueRng.SetFixedSeed(true);
  LineCollector lines;
  s.display = &lines;
  const std::vector<int> teams = SampleTeamNumbers(8);
  int games = 0, blitzLines = 0;
  for (std::size_t v = 0; v < teams.size(); ++v)
    for (std::size_t h = 0; h < teams.size(); h += 3) {
      if (v == h) continue;
      ComputerGameRequest request;
      request.Visitor = teams[v];
      request.Home = teams[h];
      request.Shown = true;
      ASSERT_TRUE(PlayComputerGame(s, request).Played);
      ++games;
    }
  s.display = &s.silentDisplay;
  ASSERT_GT(lines.lines.size(), 1000u);
  for (const std::string& raw : lines.lines) {
    const std::string line = Trim(raw);
    // No line doubles a blank: not around a name left out, nor before a padded figure.
    EXPECT_EQ(line.find("  "), std::string::npos) << "doubled blank in \"" << raw << "\"";
    for (const char* gap : {" and  ", ", ,", " and blitzing", " and on the blitz"})
      EXPECT_EQ(line.find(gap), std::string::npos) << "a name left out in \"" << raw << "\"";
    EXPECT_FALSE(line.starts_with("and blitzing") || line == "blitzing" || line.starts_with(", "))
        << "a name left out in \"" << raw << "\"";
    if (line.find("blitz") != std::string::npos) ++blitzLines;
  }
  EXPECT_GT(games, 10);
  EXPECT_GT(blitzLines, 20);
}
