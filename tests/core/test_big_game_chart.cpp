// The big-game chart: one category of BIGGAME ranked and written as a report.

#include <gtest/gtest.h>

#include <memory>

#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/results/big_games.hpp"
#include "support/big_game_records.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// Checks the chart from stored records to printed lines: a category looked up by its key selects
// and orders the matching records, and the report puts a title and an empty line above the ranked
// rows. The fixture's tests read their records back from a temporary folder, while the column and
// limit tests build theirs in memory. Expected line counts are therefore the rows shown plus two.
BigGameRecord BigGame(const std::string& name, int value, const std::string& key) {
  return test::BigGameOf(name, value, key);
}

const BigGameChartCategory& Category(const char* key) {
  for (const BigGameChartCategory& c : BigGameChartCategoryList())
    if (std::string(c.key) == key) return c;
  // A mistyped key ends the test here, as there is no category to return a reference to.
  throw std::logic_error(key);
}

std::vector<int> Values(const std::vector<BigGameRecord>& ranked) {
  std::vector<int> v;
  for (const BigGameRecord& r : ranked) v.push_back(r.Value);
  return v;
}

// The records written by the end of a game, read back from the league folder.
class BigGameChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = std::make_unique<League>();
    state->setup.LeagueFolder = dir.path();
    // Categories are interleaved and out of order, and the runner's 999 beats every passer, so a
    // missed filter or sort would show.
    for (const BigGameRecord& r :
         {BigGame("Passer A", 350, "PASS300"), BigGame("Defense A", 150, "DEFENSE200"), BigGame("Passer B", 420, "PASS300"),
          BigGame("Runner", 999, "RUSH100"), BigGame("Defense B", 90, "DEFENSE200"), BigGame("Passer C", 310, "PASS300"),
          BigGame("Defense C", 180, "DEFENSE200")})
      AppendBigGame(*state, r);
  }
  test::TempFolder dir;
  std::unique_ptr<League> state;
};

TEST_F(BigGameChartTest, CategoriesRankTheirOwnRecordsOnly) {
  const std::vector<BigGameRecord> records = ReadBigGames(dir.path());
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(Values(RankBigGames(records, Category("PASS300"))), (std::vector<int>{420, 350, 310}));
  // Yards allowed rank upwards: the fewest, 90, comes first.
  EXPECT_EQ(Values(RankBigGames(records, Category("DEFENSE200"))), (std::vector<int>{90, 150, 180}));
  EXPECT_EQ(Values(RankBigGames(records, Category("RUSH100"))), (std::vector<int>{999}));
  EXPECT_TRUE(RankBigGames(records, Category("SACK2")).empty());
}

TEST_F(BigGameChartTest, ReportLinesUpToTheQuantityAsked) {
  const std::vector<BigGameRecord> records = ReadBigGames(dir.path());
  const std::vector<std::string> lines = BigGameChartLines(records, Category("PASS300"), "5");
  ASSERT_EQ(lines.size(), 5u);  // title, empty line, three matches
  EXPECT_EQ(lines[0], "  Passing Yards(300+)");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "  1 Passer B    420  CHI vs DET  09-14-2025   Passer B game");
  // Zero, empty and non-numeric quantities leave just the two heading lines.
  for (const char* quantity : {"0", "", "abc"})
    EXPECT_EQ(BigGameChartLines(records, Category("PASS300"), quantity).size(), 2u) << quantity;
  // With two rows asked for, 180 is dropped and the last line is the second rank, 150.
  EXPECT_EQ(BigGameChartLines(records, Category("DEFENSE200"), "2").back().substr(0, 20), "  2 Defense A   150 ");
  EXPECT_EQ(BigGameChartLines({}, Category("INT2"), "40"), (std::vector<std::string>{"  Interceptions (2+)", ""}));
}

TEST(BigGameChartColumnsTest, RanksAndFiguresAlign) {
  std::vector<BigGameRecord> records;
  // P12 gets 1234 and leads; P1 to P11 get 499 down to 489 and take ranks 2 to 12, so P6 with 494
  // is seventh, at index 8.
  for (int k = 1; k <= 12; ++k) records.push_back(BigGame("P" + std::to_string(k), k == 12 ? 1234 : 500 - k, "REC100"));
  records.push_back(BigGame("Short", 300, "REC100"));
  // A two-letter code must be padded for "vs" to stay in its column.
  records.back().TeamCode = "NY";
  const std::vector<std::string> lines = BigGameChartLines(records, Category("REC100"), "40");
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[2].substr(0, 20), "  1 P12        1234 ");
  EXPECT_EQ(lines[8].substr(0, 20), "  7 P6          494 ");
  EXPECT_EQ(lines[13].substr(0, 20), " 12 P11         489 ");
  EXPECT_EQ(lines[14].substr(0, 28), " 13 Short       300  NY  vs ");
}

TEST(BigGameChartColumnsTest, NoFixedLimitOnMatches) {
  std::vector<BigGameRecord> records;
  // Values repeat every 700 records, so ties must all be kept.
  for (int k = 0; k < 6000; ++k) records.push_back(BigGame("P", k % 700, "TACKLE10"));
  const std::vector<BigGameRecord> ranked = RankBigGames(records, Category("TACKLE10"));
  ASSERT_EQ(ranked.size(), 6000u);
  EXPECT_EQ(ranked.front().Value, 699);
  EXPECT_EQ(ranked.back().Value, 0);
  EXPECT_EQ(BigGameChartLines(records, Category("TACKLE10"), "5000").size(), 5002u);
}

}  // namespace
}  // namespace tolvane
