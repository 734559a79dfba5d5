// The phrase table: the built-in wordings, FBpbp loaded, saved and repaired, and the draw
// of one wording of each phrase for a play.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/narration/phrases.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// Checks that phrase texts survive the way between memory, the file on disk and the narration of a
// play. The fixture gives each test its own temporary folder and seeded random numbers; a test
// then writes raw bytes or edits wordings in memory, loads, saves or draws, and compares the
// outcome. Tests of an exact choice queue the random numbers in the order the draw takes them,
// while the share test counts free draws. A whole file holds 200 phrases of 20 wordings in 30-byte
// records, 120,000 bytes.
constexpr std::size_t kFileBytes = 200 * 20 * 30;

// Cuts one record out of the raw bytes. Records count from 1, so record 3021 starts at byte
// 90,600. The data must reach the end of the record, as nothing here checks its length.
std::string Record(const Bytes& data, long record) {
  const std::size_t start = static_cast<std::size_t>(record - 1) * 30;
  return std::string(reinterpret_cast<const char*>(data.data()) + start, 30);
}

// The 20 wordings of a phrase lie together, so phrase 152, wording 1 is record 151 * 20 + 1 =
// 3021. The phrase comes first here, but PhraseWordings takes the wording first.
long RecordOf(int phrase, int wording) { return (phrase - 1) * 20L + wording; }

struct PhraseTableTest : ::testing::Test {
  test::TempFolder folder;
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  // Bound to the object owned by the member above, so it has to stay declared after it.
  ProgramState& s = *owned;
  PhraseTableTest() {
    s.setup.ProgramFolder = folder.path();
    s.rng.Seed(11);
  }
  fs::path File() const { return folder.path() / "FBpbp"; }
  // A file of `records` records, each the given text padded with blanks.
  void WriteRecords(const std::vector<std::pair<long, std::string>>& records, std::size_t length = kFileBytes) {
    std::string content(length, ' ');
    for (const auto& [record, text] : records)
      content.replace(static_cast<std::size_t>(record - 1) * 30, text.size(), text);
    WriteWholeFile(File(), content);
  }
};

TEST_F(PhraseTableTest, BuiltInWordingsAreTheTwoHundredPhrases) {
  LoadDefaultPhrases(s);
  const auto& d = s.phrases.DefaultPhrases;
  EXPECT_EQ(d[1], FixedPhraseText("tackled by"));
  EXPECT_EQ(d[27], FixedPhraseText("heavy rush"));
  EXPECT_EQ(d[152], FixedPhraseText("TOUCHDOWN!"));
  EXPECT_EQ(d[155], FixedPhraseText("this Is brutal!"));
  EXPECT_EQ(d[158], FixedPhraseText("it'll be close.."));
  EXPECT_EQ(d[196], FixedPhraseText("shoulder seperation"));
  EXPECT_EQ(d[200], FixedPhraseText("torn ACL"));
  // Four texts occur twice, under two numbers each.
  EXPECT_EQ(d[10], d[144]);
  EXPECT_EQ(d[11], d[66]);
  EXPECT_EQ(d[48], d[141]);
  EXPECT_EQ(d[49], d[140]);
  std::set<std::string> distinct;
  for (int p = 1; p <= 200; ++p) {
    EXPECT_EQ(d[p].size(), 30u) << p;
    EXPECT_FALSE(Trim(d[p]).empty()) << p;
    distinct.insert(d[p]);
  }
  // 200 numbers less the four repeated texts leave 196.
  EXPECT_EQ(distinct.size(), 196u);
}

TEST_F(PhraseTableTest, MissingFileGivesDefaultsAndSavingWritesTheWholeTable) {
  LoadPlayByPlayText(s);
  EXPECT_TRUE(fs::exists(File()));
  // Loading without a file creates an empty one; the table itself reaches the disk only with the
  // save below.
  EXPECT_EQ(FileLength(File()), 0u);
  for (int p = 1; p <= 200; ++p)
    for (int w = 1; w <= 20; ++w) ASSERT_EQ(s.phrases.PhraseWordings(w, p), s.phrases.DefaultPhrases[p]);

  ASSERT_TRUE(SavePlayByPlayText(s));
  const Bytes data = ReadWholeFile(File());
  ASSERT_EQ(data.size(), kFileBytes);
  EXPECT_EQ(Record(data, 1), FixedPhraseText("tackled by"));
  EXPECT_EQ(Record(data, RecordOf(152, 1)), FixedPhraseText("TOUCHDOWN!"));
  EXPECT_EQ(Record(data, RecordOf(200, 20)), FixedPhraseText("torn ACL"));
}

TEST_F(PhraseTableTest, EditedWordingsRoundTrip) {
  LoadPlayByPlayText(s);
  // The edits leave wording 1 alone, because a load takes that one from the built-in texts and an
  // edit to it would not come back.
  s.phrases.PhraseWordings(2, 1) = FixedPhraseText("dragged down by");
  s.phrases.PhraseWordings(20, 200) = FixedPhraseText("knee gave way");
  // Fills the record to its last byte, so there is no padding to hide a lost character or a
  // shifted record.
  const std::string full30 = "a wording of exactly thirty ch";  // 30 characters
  ASSERT_EQ(full30.size(), 30u);
  s.phrases.PhraseWordings(7, 99) = full30;
  s.phrases.PhraseWordings(3, 5) = FixedPhraseText("caf\xE9 tackle");  // a Windows-1252 letter
  ASSERT_TRUE(SavePlayByPlayText(s));
  const auto saved = s.phrases.PhraseWordings;

  // A second state shares nothing with the first in memory, so the edited wordings can only come
  // from the file.
  auto fresh = std::make_unique<League>();
  fresh->setup.ProgramFolder = folder.path();
  LoadPlayByPlayText(*fresh);
  EXPECT_TRUE(fresh->phrases.PhraseWordings == saved);
  EXPECT_EQ(fresh->phrases.PhraseWordings(7, 99), full30);
  EXPECT_EQ(FileLength(File()), kFileBytes);
}

// The texts of four and five characters mark the limit: "abcd" gives way to the default, "abcde"
// is kept. The file ends 17 bytes into record 26, which is phrase 2, wording 6.
TEST_F(PhraseTableTest, DamagedRecordsFallBackToTheDefaults) {
  // Wording 1 is never read back; a 2-character text and a blank record are not used; a
  // 6-character text loses its blanks; a short file leaves every later record blank.
  WriteRecords({{RecordOf(1, 1), "my own tackle"},
                {RecordOf(1, 2), "  ab      "},
                {RecordOf(1, 3), "   smacks   "},
                {RecordOf(2, 4), "abcd"},
                {RecordOf(2, 5), "abcde"}},
               RecordOf(2, 5) * 30 + 17);
  LoadPlayByPlayText(s);
  // A reference, not a copy, so the checks after the second load see the new table.
  const auto& w = s.phrases.PhraseWordings;
  EXPECT_EQ(w(1, 1), FixedPhraseText("tackled by"));
  EXPECT_EQ(w(2, 1), FixedPhraseText("tackled by"));
  EXPECT_EQ(w(3, 1), FixedPhraseText("smacks"));
  EXPECT_EQ(w(4, 1), FixedPhraseText("tackled by"));  // a blank record
  EXPECT_EQ(w(4, 2), FixedPhraseText("nailed by"));
  EXPECT_EQ(w(5, 2), FixedPhraseText("abcde"));
  EXPECT_EQ(w(6, 2), FixedPhraseText("nailed by"));  // half a record, the rest missing
  EXPECT_EQ(w(20, 200), FixedPhraseText("torn ACL"));

  // Zero bytes in a record read as blanks, not as text.
  std::string zeros(kFileBytes, '\0');
  // Replaces seven bytes with seven, which keeps the file length and leaves 23 zero bytes behind
  // the text in its record.
  zeros.replace(static_cast<std::size_t>(RecordOf(3, 2) - 1) * 30, 7, "pounded");
  WriteWholeFile(File(), zeros);
  LoadPlayByPlayText(s);
  EXPECT_EQ(w(2, 3), FixedPhraseText("pounded"));
  EXPECT_EQ(w(3, 3), FixedPhraseText("finally tackled by"));

  // Saving then rebuilds a whole, well-formed file.
  ASSERT_TRUE(SavePlayByPlayText(s));
  EXPECT_EQ(FileLength(File()), kFileBytes);
}

TEST_F(PhraseTableTest, FileNameIsFoundWithoutRegardToCase) {
  std::string content(kFileBytes, ' ');
  content.replace(static_cast<std::size_t>(RecordOf(13, 2) - 1) * 30, 12, "he is loose!");
  WriteWholeFile(folder.path() / "fbpbp", content);
  LoadPlayByPlayText(s);
  EXPECT_EQ(s.phrases.PhraseWordings(2, 13), FixedPhraseText("he is loose!"));
}

TEST_F(PhraseTableTest, AFailedSaveIsReportedAndKeepsTheWordings) {
  LoadPlayByPlayText(s);
  s.phrases.PhraseWordings(2, 1) = FixedPhraseText("dragged down by");
  // A plain file stands where the folder should be, so no file can be opened beneath it and the
  // save must fail.
  WriteWholeFile(folder.path() / "not-a-folder", std::string_view("x"));
  s.setup.ProgramFolder = folder.path() / "not-a-folder";
  EXPECT_FALSE(SavePlayByPlayText(s));
  ASSERT_EQ(s.silentMessages.shown.size(), 1u);
  EXPECT_EQ(s.phrases.PhraseWordings(2, 1), FixedPhraseText("dragged down by"));
}

TEST_F(PhraseTableTest, TheDrawPicksTheWordingByItsGroup) {
  LoadDefaultPhrases(s);
  for (int p = 1; p <= 200; ++p)
    for (int w = 1; w <= 20; ++w)
      s.phrases.PhraseWordings(w, p) = FixedPhraseText("p" + std::to_string(p) + " w" + std::to_string(w));
  struct Case {
    long d, sub, subOf;
    int wording;
  };
  // The first number picks a group and the second a place in it: 1-40 is wording 1, 41-80 adds 1
  // to a number of 4, 81-95 adds 4 to one of 6, 96-99 adds 10 and 100 adds 15 to one of 5. So 95
  // with 6 gives wording 10. Wording 5 belongs to two groups.
  const std::vector<Case> cases = {{1, 0, 0, 1},   {40, 0, 0, 1},  {41, 1, 4, 2},  {80, 4, 4, 5},   {81, 1, 6, 5},
                                   {95, 6, 6, 10}, {96, 1, 5, 11}, {99, 5, 5, 15}, {100, 1, 5, 16}, {100, 5, 5, 20}};
  for (const Case& c : cases) {
    s.rng.ScriptNumber(c.d, 100);
    if (c.subOf) s.rng.ScriptNumber(c.sub, c.subOf);
    // A 1 gives wording 1 without a second number, so each remaining phrase uses up just one.
    for (int p = 2; p <= 200; ++p) s.rng.ScriptNumber(1, 100);
    // The slip number is taken once per play, after all the phrases and on a dry field too.
    s.rng.ScriptNumber(1, 5);
    DrawPlayPhrases(s, s.phrases, s.rng);
    EXPECT_EQ(s.narration.PlayPhrases[1], "p1 w" + std::to_string(c.wording)) << "d " << c.d;
    EXPECT_EQ(s.narration.PlayPhrases[2], "p2 w1");
    // A dry field keeps the drop, fumble and fall wordings even on the slip draw.
    EXPECT_EQ(s.narration.PlayPhrases[18], "p18 w1");
    // A number left over would mean the draw took fewer than queued, and it would upset the next
    // case.
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  }
}

TEST_F(PhraseTableTest, TheDrawNeverPicksABlankWording) {
  LoadPlayByPlayText(s);
  // The editor can leave short or blank wordings in memory; the draw falls back.
  for (int p = 1; p <= 200; ++p)
    for (int w = 2; w <= 20; ++w) s.phrases.PhraseWordings(w, p) = FixedPhraseText(w % 2 ? "" : "ab");
  // 200 plays of 200 phrases make 40,000 draws, so even a wording with a 0.2 per cent share should
  // come up about 80 times.
  for (int play = 0; play < 200; ++play) {
    DrawPlayPhrases(s, s.phrases, s.rng);
    for (int p = 1; p <= 200; ++p) ASSERT_EQ(s.narration.PlayPhrases[p], TrimRight(s.phrases.DefaultPhrases[p]));
  }
  // Even a table that was never loaded draws the built-in texts.
  auto bare = std::make_unique<ProgramState>();
  DrawPlayPhrases(*bare, bare->phrases, bare->rng);
  EXPECT_EQ(bare->narration.PlayPhrases[152], "TOUCHDOWN!");
}

TEST_F(PhraseTableTest, OnAWetFieldADropAFumbleAndAFallAreSlips) {
  LoadPlayByPlayText(s);
  // A negative factor makes the field wet for the draw.
  s.weather.FieldConditionFactor = -0.5;
  for (int p = 1; p <= 200; ++p) s.rng.ScriptNumber(1, 100);
  s.rng.ScriptNumber(1, 5);
  DrawPlayPhrases(s, s.phrases, s.rng);
  EXPECT_EQ(s.narration.PlayPhrases[18], "slipped through his hands");
  EXPECT_EQ(s.narration.PlayPhrases[16], "slipped through his hands");
  EXPECT_EQ(s.narration.PlayPhrases[4], "slipped on the wet turf");

  for (int p = 1; p <= 200; ++p) s.rng.ScriptNumber(1, 100);
  // Only the 1 of 5 brings the slip texts; with a 2 the wet field leaves the drawn wordings in
  // place.
  s.rng.ScriptNumber(2, 5);
  DrawPlayPhrases(s, s.phrases, s.rng);
  EXPECT_EQ(s.narration.PlayPhrases[18], "dropped the pass");
  EXPECT_EQ(s.narration.PlayPhrases[4], "he slipped and fell");
}

TEST_F(PhraseTableTest, WordingsAreDrawnWithTheirShares) {
  LoadDefaultPhrases(s);
  for (int w = 1; w <= 20; ++w) s.phrases.PhraseWordings(w, 1) = FixedPhraseText("wording " + std::to_string(w));
  std::array<int, 21> seen{};
  const int plays = 20000;
  for (int i = 0; i < plays; ++i) {
    DrawPlayPhrases(s, s.phrases, s.rng);
    // The number starts after the eight characters of "wording ". The array has 21 places so that
    // wordings 1 to 20 index it directly.
    ++seen[static_cast<std::size_t>(std::stoi(s.narration.PlayPhrases[1].substr(8)))];
  }
  // Shares in per cent, with about four standard deviations of room.
  const auto share = [&](int w) { return 100.0 * seen[static_cast<std::size_t>(w)] / plays; };
  // The shares follow from the groups: wording 3 gets 40 / 4 = 10, wording 5 gets 10 + 15 / 6 =
  // 12.5, wording 8 gets 2.5, wording 12 gets 4 / 5 = 0.8 and wording 18 gets 1 / 5 = 0.2.
  EXPECT_NEAR(share(1), 40.0, 1.5);
  EXPECT_NEAR(share(3), 10.0, 0.9);
  EXPECT_NEAR(share(5), 12.5, 1.0);
  EXPECT_NEAR(share(8), 2.5, 0.5);
  EXPECT_NEAR(share(12), 0.8, 0.3);
  EXPECT_NEAR(share(18), 0.2, 0.15);
}

}  // namespace
}  // namespace tolvane
