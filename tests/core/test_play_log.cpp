// The play log: the row opened before the snap, its fixed columns, and the score stamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/data/short_text.hpp"
#include "core/results/play_log.hpp"
#include "core/results/scoring_summary.hpp"
#include "support/play_fixture.hpp"
#include "support/defense_words.hpp"

namespace tolvane {
namespace {

struct PlayLogTest : ::testing::Test, test::PlayFixture {};

struct SnapCase {
  int down, toGo, toGoal, clock;
  const char* downDistance;
  const char* spot;
  const char* clockText;
};

TEST_F(PlayLogTest, OpensTheRowWithDownDistanceSpotAndClock) {
  const SnapCase cases[] = {
      {4, 1, 8, 125, "4  1", " opp8", " 2:05"},
      {1, 10, 10, 750, "1 10", "opp10", "12:30"},
      {2, 7, 80, 600, "2  7", "own20", "10:00"},
      {3, 5, 50, 9, "3  5", "   50", " 0:09"},
      {1, 10, 65, 900, "1 10", "own35", "15:00"},
      {2, 3, 35, 61, "2  3", "opp35", " 1:01"},
      // At the edges of the small figures and past them, down to the goal lines.
      {1, 0, 1, 0, "1  0", " opp1", " 0:00"},
      {2, 99, 99, 5999, "2 99", " own1", "99:59"},
      {3, 9, 0, 59, "3  9", " opp0", " 0:59"},
      {4, 10, 100, 60, "4 10", " own0", " 1:00"},
      {1, 100, 49, 6000, "1 100", "opp49", "100:00"},
      {0, -3, 51, 599, "0  -3", "own49", " 9:59"},
      {10, 5, 110, -5, "10  5", "own-10", "0:0-5"},
  };
  for (const SnapCase& c : cases) {
    SCOPED_TRACE(c.downDistance + std::string("/") + c.spot);
    const int before = s.stats.PlayLogCount;
    Snap(c.down, c.toGo, c.toGoal, c.clock);
    EXPECT_EQ(s.stats.PlayLogCount, before + 1);
    EXPECT_EQ(Row().DownDistance, c.downDistance);
    EXPECT_EQ(Row().FieldPosition, c.spot);
    EXPECT_EQ(Row().ClockText, c.clockText);
    EXPECT_EQ(s.situation.DisplayYardLine, c.toGoal <= 50 ? c.toGoal : 100 - c.toGoal);
  }
  // The heading of the game start is untouched.
  EXPECT_EQ(s.stats.PlayLog[1].ResultText, "1st Quarter");
}

struct FormationCase {
  int offense, defense;
  const char* type;
  const char* depth;
  const char* spread;
  const char* offenseCode;
  const char* defenseCode;
};

TEST_F(PlayLogTest, FormationCodesShowPlatoonDepthCoverageAndSpread) {
  const FormationCase cases[] = {
      {1, 1, "ZONE", "NORMAL", "NORMAL", "B1", "B1  Z"},
      {2, 3, "ZONE", "NORMAL", "NORMAL", "B2", "Ni  Z"},
      {3, 3, "MAN", "DEEP", "NORMAL", "B3", "Ni dM"},
      {4, 4, "ZONE", "VERYDEEP", "OUT", "P1", "Di vZo"},
      {5, 5, "MAN", "TIGHT", "IN", "P2", "Qu tMi"},
      {6, 6, "ZONE", "SHORT", "NORMAL", "R1", "R1 sZ"},
      {7, 7, "MAN", "NORMAL", "OUT", "R2", "R2  Mo"},
  };
  for (const FormationCase& c : cases) {
    SCOPED_TRACE(c.defenseCode);
    s.situation.OffenseLineupNumber = c.offense;
    s.situation.DefenseLineupNumber = c.defense;
    s.calls.CoverageType = test::CoverageOf(c.type);
    s.calls.CoverageDepth = test::DepthOf(c.depth);
    s.calls.PassSpread = test::SpreadOf(c.spread);
    Snap(1, 10, 70, 900);
    EXPECT_EQ(Row().OffensiveFormation, c.offenseCode);
    EXPECT_EQ(Row().DefensiveFormation, c.defenseCode);
  }
  // A platoon number outside 1..7 leaves the platoon code out.
  s.situation.OffenseLineupNumber = 0;
  s.situation.DefenseLineupNumber = 9;
  s.calls.CoverageType = Coverage::Zone;
  s.calls.CoverageDepth = CoverDepth::Normal;
  s.calls.PassSpread = Spread::Normal;
  Snap(1, 10, 70, 900);
  EXPECT_EQ(Row().OffensiveFormation, "");
  EXPECT_EQ(Row().DefensiveFormation, "  Z");
}

// The formation columns are set out ahead for every platoon and coverage: each one must come
// out as its own letters, none lost to or taken from another.
TEST_F(PlayLogTest, FormationColumnsOfEveryPlatoonAndCoverageAreTheirOwn) {
  const std::string offenseCodes[] = {"", "B1", "B2", "B3", "P1", "P2", "R1", "R2"};
  const std::string defenseCodes[] = {"", "B1", "B2", "Ni", "Di", "Qu", "R1", "R2"};
  const std::pair<CoverDepth, std::string> depths[] = {{CoverDepth::Normal, "  "}, {CoverDepth::Tight, " t"},
                                                       {CoverDepth::Short, " s"},  {CoverDepth::Deep, " d"},
                                                       {CoverDepth::VeryDeep, " v"}};
  const std::pair<Coverage, std::string> coverages[] = {{Coverage::Zone, "Z"}, {Coverage::Man, "M"}};
  const std::pair<Spread, std::string> spreads[] = {{Spread::Normal, ""}, {Spread::Out, "o"}, {Spread::In, "i"}};
  for (int platoon = 0; platoon <= 8; ++platoon) {
    const std::size_t code = platoon <= 7 ? platoon : 0;  // 8 is past the platoons: no code
    for (const auto& [depth, depthLetters] : depths)
      for (const auto& [coverage, coverageLetter] : coverages)
        for (const auto& [spread, spreadLetter] : spreads) {
          const std::string expected = defenseCodes[code] + depthLetters + coverageLetter + spreadLetter;
          SCOPED_TRACE(std::to_string(platoon) + ": " + expected);
          s.situation.OffenseLineupNumber = platoon;
          s.situation.DefenseLineupNumber = platoon;
          s.calls.CoverageDepth = depth;
          s.calls.CoverageType = coverage;
          s.calls.PassSpread = spread;
          Snap(1, 10, 70, 900);
          EXPECT_EQ(Row().OffensiveFormation, offenseCodes[code]);
          EXPECT_EQ(Row().DefensiveFormation, expected);
        }
  }
}

TEST_F(PlayLogTest, RowTextHasNineFixedColumnsOfOneHundredCharacters) {
  s.situation.DefenseLineupNumber = 3;
  Snap(1, 10, 80, 750);
  PutColumn(Row().OffensiveCall, "Dive");
  PutColumn(Row().DefensiveCall, "Basic");
  PutColumn(Row().ResultText, "VIS Runner 6 and a text far too long for it");
  PutColumn(Row().ScoreText, "100-99x");
  EXPECT_EQ(Row().ResultText, "VIS Runner 6 and a text f");
  EXPECT_EQ(PlayLogRowText(Row()),
            "1 10 "                       // down and distance, 5
            "own20 "                      // spot, 6
            "12:30 "                      // clock, 6
            "VIS Runner 6 and a text f"   // result, 25
            "B1 "                         // offensive platoon, 3
            "Dive                 "       // offensive call, 21
            "Ni  Z  "                     // defensive platoon and coverage, 7
            "Basic                "       // defensive call, 21
            "100-99");                    // score, 6
  // The same columns read back from the row's text.
  const std::string text = PlayLogRowText(Row());
  ASSERT_EQ(text.size(), 100u);
  EXPECT_EQ(DecodeRecord<PlayLogLine>(std::span<const Byte>(reinterpret_cast<const Byte*>(text.data()), text.size())),
            Row());
}

// The row's text is the record's own encoding, whatever the length of each column's text:
// every column from empty to full, beside columns of every other length.
TEST(PlayLogRowText, IsTheRecordEncodingForEveryColumnLength) {
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
  for (std::size_t length = 0; length <= 25; ++length) {
    for (std::size_t shift = 0; shift < 9; ++shift) {
      PlayLogLine row;
      std::size_t k = 0;
      // Column k holds (length + 3 k + shift) mod 26 characters, cut to its width.
      std::apply(
          [&](const auto&... f) {
            ((row.*(f.member) = kLetters.substr(k, (length + 3 * k + shift) % 26), ++k), ...);
          },
          RecordLayout<PlayLogLine>::fields);
      const std::string text = PlayLogRowText(row);
      const Bytes encoded = EncodeRecord(row);
      ASSERT_EQ(text, std::string(encoded.begin(), encoded.end())) << "length " << length << " shift " << shift;
    }
  }
}

TEST_F(PlayLogTest, NetworkClientAddsNoRow) {
  s.switches.InternetClient = true;
  Snap(1, 10, 80, 900);
  EXPECT_EQ(s.stats.PlayLogCount, 1);
  EXPECT_EQ(s.stats.PlayLog.size(), 1);
}

TEST_F(PlayLogTest, RowTakenBackByThePuntIsOpenedAfresh) {
  Snap(4, 8, 60, 500);
  PutColumn(Row().OffensiveFormation, "--");
  PutColumn(Row().ResultText, "VIS Punter bad snap");
  --s.stats.PlayLogCount;  // the punt hands its botched snap to the play driver
  Snap(4, 8, 60, 500);
  EXPECT_EQ(s.stats.PlayLogCount, 2);
  EXPECT_EQ(Row().OffensiveFormation, "B1");
  EXPECT_EQ(Row().ResultText, "");
}

TEST_F(PlayLogTest, LogGrowsPastTheBoxFileLimit) {
  for (int i = 0; i < 300; ++i) Snap(1, 10, 70, 900);
  EXPECT_EQ(s.stats.PlayLogCount, 301);
  EXPECT_EQ(s.stats.PlayLog[301].DownDistance, "1 10");
}

TEST_F(PlayLogTest, ScoreIsStampedOnTheScoringPlaysRow) {
  Snap(1, 10, 5, 300);
  s.situation.ScoreBySlot[1] = 14;
  s.situation.ScoreBySlot[2] = 7;
  RecordScoreInSummary(s, s.rules);
  EXPECT_EQ(Row().ScoreText, "14-7");

  // The scoring play ended the quarter: the heading row followed it and the clock is full.
  Snap(1, 10, 5, 0);
  const int playRow = s.stats.PlayLogCount;
  ++s.stats.PlayLogCount;
  PlayLogRow(s.stats, s.stats.PlayLogCount).ResultText = "2nd Quarter";
  s.situation.QuarterClock = 900;
  s.situation.ScoreBySlot[1] = 100;
  s.situation.ScoreBySlot[2] = 7;
  RecordScoreInSummary(s, s.rules);
  EXPECT_EQ(s.stats.PlayLog[playRow].ScoreText, "100-7");
  EXPECT_EQ(Row().ScoreText, "");

  // A score of more than six characters keeps its first six.
  s.situation.QuarterClock = 200;
  s.situation.ScoreBySlot[2] = 100;
  RecordScoreInSummary(s, s.rules);
  EXPECT_EQ(Row().ScoreText, "100-10");
}

// The in-place builder the columns are written with: numbers of any sign and size, the
// small letters of words, the trim, and the room that cuts a longer text.
TEST(ShortTextTest, WritesNumbersWordsAndCutsAtItsRoom) {
  struct NumberCase {
    long long value;
    const char* text;
  };
  const NumberCase numbers[] = {
      {0, "0"}, {7, "7"}, {10, "10"}, {-3, "-3"}, {-40, "-40"}, {2147483647, "2147483647"},
      {std::numeric_limits<long long>::max(), "9223372036854775807"},
      {std::numeric_limits<long long>::min(), "-9223372036854775808"},
  };
  for (const NumberCase& c : numbers) EXPECT_EQ((ShortText<24>() << c.value).view(), c.text);

  ShortText<24> text("Deep ");
  text.TrimRight() << '-';
  text.AppendLower("ZONE b");
  EXPECT_EQ(text.view(), "Deep-zone b");
  EXPECT_EQ(text.Cut(4).view(), "Deep");

  ShortText<6> small;
  small << "B1" << 12345 << 'x';
  EXPECT_EQ(small.view(), "B11234");
  EXPECT_EQ(small.PadLeft(9).view(), "B11234");  // full: nothing to put before it
  EXPECT_EQ(ShortText<8>("opp8").PadLeft(5).view(), " opp8");
  EXPECT_EQ(ShortText<8>("own20").PadLeft(5).view(), "own20");
  EXPECT_EQ(ShortText<4>("   ").TrimRight().size(), 0u);
}

// A column written over keeps only its new text: the room past it still holds the old
// characters, which neither the comparisons nor the row's text may show.
TEST_F(PlayLogTest, AColumnWrittenOverHoldsOnlyItsNewText) {
  Snap(1, 10, 80, 750);
  PutColumn(Row().ResultText, "VIS Quarter-Receiver 30/TD");
  PutColumn(Row().ResultText, "Inc");
  EXPECT_EQ(Row().ResultText, "Inc");
  EXPECT_EQ(Row().ResultText, ShortText<PlayLogLine::kResultTextWidth>("Inc"));
  EXPECT_EQ(PlayLogRowText(Row()).substr(17, 25), "Inc" + std::string(22, ' '));

  ShortText<8> text("Dive-L/SG");  // cut at its room
  EXPECT_EQ(text, "Dive-L/S");
  text = "Pass";
  EXPECT_EQ(text, "Pass");
  EXPECT_NE(text, "Pass-L/S");
  text.clear();
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(text, "");
}

// The scoring play's clock: minutes right-aligned in two, seconds always two digits.
TEST(ScoreClockTest, MinutesRightAlignedAndSecondsInTwoDigits) {
  const std::pair<int, const char*> cases[] = {
      {900, "15:00"}, {605, "10:05"}, {600, "10:00"}, {599, " 9:59"}, {61, " 1:01"},
      {10, " 0:10"}, {9, " 0:09"},   {0, " 0:00"},    {3725, "62:05"},
  };
  for (const auto& [clock, text] : cases) EXPECT_EQ(ScoreClock(clock), text) << clock;
}

// Texts of every length appended after every start, in rooms narrower and wider than the
// text, come out as a plain string cut at the room would; and a text set to a part of
// itself keeps that part. Lengths around the copy's word sizes (4, 8, 16, 32) matter most.
template <std::size_t Capacity>
void ExpectAppendsAsAPlainString() {
  std::string source;
  for (int i = 0; i < 60; ++i) source += static_cast<char>('A' + (i * 7) % 26);
  for (std::size_t start = 0; start <= Capacity; ++start) {
    for (std::size_t length = 0; length <= source.size(); ++length) {
      ShortText<Capacity> text(std::string_view(source).substr(source.size() - start));
      text << std::string_view(source).substr(3, std::min(length, source.size() - 3));
      std::string expected = source.substr(source.size() - start) + source.substr(3, length);
      expected.resize(std::min(expected.size(), Capacity));
      ASSERT_EQ(text.view(), expected) << "room " << Capacity << ", start " << start << ", length " << length;
    }
  }
  for (std::size_t size = 0; size <= Capacity; ++size) {
    for (std::size_t from = 0; from <= size; ++from) {
      ShortText<Capacity> text(std::string_view(source).substr(0, size));
      text = text.view().substr(from);
      ASSERT_EQ(text.view(), source.substr(from, size - from)) << "room " << Capacity << ", size " << size << ", from " << from;
    }
  }
}

TEST(ShortTextTest, AppendsEveryLengthAsAPlainStringWould) {
  ExpectAppendsAsAPlainString<3>();
  ExpectAppendsAsAPlainString<6>();
  ExpectAppendsAsAPlainString<7>();
  ExpectAppendsAsAPlainString<21>();
  ExpectAppendsAsAPlainString<25>();
  ExpectAppendsAsAPlainString<48>();
}

}  // namespace
}  // namespace tolvane
