// The report writer's toolkit: printed lines, number patterns, rounding, typed numbers, the
// sorts and the text files of lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <array>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/data/exchange_sorts.hpp"
#include "core/data/files.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/text_lines.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// Fixes, mostly through tables of cases, how report text is laid out, how numbers are written,
// rounded and read, and how lists are ordered. The sorting tests first spell out where each plain
// sort leaves entries with equal keys, then use those sorts as the reference for the keyed ones:
// both get equal copies of a list and must return the same sequence. The last test splits and
// joins lines in memory, then appends, rereads and replaces them in a temporary file.
TEST(PrintedText, PrintStatementsMakeTheirLines) {
  struct Case {
    const char* what;
    std::function<void(PrintedText&)> print;
    std::vector<std::string> lines;
  };
  // After the five characters "  1  " the line is exactly 20 long and the next free column is 21,
  // so Tab(20) can no longer be met on it. One character less and the text would stay on the same
  // line.
  const std::string name15 = "Tolvane Raiders";  // a power-rankings name of 15 characters
  // Zones are 14 columns wide. In the case that opens with a comma, 14 blanks lead to column 15,
  // the 14 x's fill columns 15 to 28, and the next comma starts from column 29. That is already
  // the start of a zone, so it moves on to column 43.
  const Case cases[] = {
      {"items follow one another; a semicolon goes on on the line",
       [](PrintedText& p) { p.Text("ab").Text("cd").EndLine().Text("x").EndLine(); },
       {"abcd", "x"}},
      {"Tab(20) on a line already 20 characters long goes on at column 20 of a new line",
       [&](PrintedText& p) { p.Text("  1  ").Text(name15).Tab(20).Text("9-7").EndLine(); },
       {"  1  " + name15, std::string(19, ' ') + "9-7"}},
      {"Tab(20) on a line of 19 characters stays on it",
       [](PrintedText& p) { p.Text(std::string(19, 'x')).Tab(20).Text("|").EndLine(); },
       {std::string(19, 'x') + "|"}},
      {"Tab(n) pads to column n; a column below 1 is column 1",
       [](PrintedText& p) { p.Text("ab").Tab(5).Text("c").EndLine().Tab(0).Text("d").EndLine(); },
       {"ab  c", "d"}},
      {"a comma moves to the next zone: columns 15, 29, 43",
       [](PrintedText& p) { p.Text("a").Zone().Text("b").Zone().Text("c").Zone().Text("d").EndLine(); },
       {"a" + std::string(13, ' ') + "b" + std::string(13, ' ') + "c" + std::string(13, ' ') + "d"}},
      {"a comma at the start of a zone moves to the next one",
       [](PrintedText& p) { p.Zone().Text(std::string(14, 'x')).Zone().Text("y").EndLine(); },
       {std::string(14, ' ') + std::string(14, 'x') + std::string(14, ' ') + "y"}},
      {"Spc(n) writes n blanks, none for 0 or less",
       [](PrintedText& p) { p.Text("a").Spc(3).Text("b").Spc(0).Spc(-2).Text("c").EndLine(); },
       {"a   bc"}},
      {"numbers printed as numbers: sign character and a trailing blank",
       [](PrintedText& p) { p.NumberItem(7).NumberItem(-7).NumberItem(0).Text("|").EndLine(); },
       {" 7 -7  0 |"}},
      {"a right-aligned field; a longer value is written whole",
       [](PrintedText& p) { p.Field("12", 5).Field("123456", 3).EndLine(); },
       {"   12123456"}},
      {"an open line is ended once", [](PrintedText& p) { p.Text("a").EndOpenLine().EndOpenLine(); }, {"a"}},
  };
  for (const Case& c : cases) {
    PrintedText p;
    c.print(p);
    // A line counts only once it has been ended, which is why each case closes its last line. The
    // second EndOpenLine finds no open line and must not add an empty one.
    EXPECT_EQ(p.TakeLines(), c.lines) << c.what;
  }
  // A number turned into text keeps its sign character and no trailing blank.
  EXPECT_EQ(NumberText(7), " 7");
  EXPECT_EQ(NumberText(-7), "-7");
}

// A 0 in the pattern forces a digit, while a # drops one that is not needed: zero gives "0"
// through "#0" but nothing at all through "###". The decimal point stays even with no digit after
// it, so 21 through "##.#" is "21.". Commas appear only between digits that are written, and the
// minus sign goes when the rounded value is zero.
TEST(PatternText, WritesNumbersThroughDigitPatterns) {
  struct Case {
    double x;
    const char* pattern;
    const char* text;
  };
  // Halves move away from zero and are judged on the decimal digits: 2.675 must give "2.68"
  // although the nearest double lies slightly below 2.675. Rounding the binary value directly
  // would give "2.67".
  const Case cases[] = {
      {0.5, "#.0", ".5"},          {7, "#0.0", "7.0"},          {45, "##.0", "45.0"},
      {-3, "#0.0", "-3.0"},        {21, "##.#", "21."},         {21.35, "##.#", "21.4"},
      {3.456, "0.00", "3.46"},     {0, "#.0", ".0"},            {0.04, "#0.0", "0.0"},
      {-0.5, "#.0", "-.5"},        {123.45, "##0.0", "123.5"},  {10.0 / 12, "#.000", ".833"},
      {1.0, "#.000", "1.000"},     {0, "###", ""},              {7, "###", "7"},
      {0, "#0", "0"},              {2.5, "#0", "3"},            {1234567, "#,###,##0", "1,234,567"},
      {999, "#,###,##0", "999"},   {1000, "##,###,##0", "1,000"}, {0, "#,###,##0", "0"},
      {-1234.4, "#,##0", "-1,234"}, {12345.678, "#,##0.0", "12,345.7"},
      // Rounding that carries into a new digit, a negative that rounds to zero, halves,
      // many decimals, and values past the whole numbers a double holds exactly.
      {999.95, "##0.0", "1000.0"},  {-0.04, "#0.0", "0.0"},     {2.675, "0.00", "2.68"},
      {0.125, "#.##", ".13"},       {1234.5678, "#0.0000000000", "1234.5678000000"},
      {123456789012.5, "#,##0", "123,456,789,013"},             {1e16, "#0", "10000000000000000"},
      {-1e20, "#,##0.0", "-100,000,000,000,000,000,000.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(PatternText(c.x, c.pattern), c.text) << c.x << " through " << c.pattern;
}

// The two roundings differ only on exact halves, so swapping one for the other would pass
// unnoticed on most values. 16.5 stored whole stays 16, while 2.25 shown with one decimal becomes
// 2.3, where half to even would give 2.2.
TEST(Rounding, ShownAveragesGoHalfUpStoredWholesHalfToEven) {
  // Stored as whole numbers: halves go to the even neighbour.
  EXPECT_EQ(RoundHalfEven(15.5), 16);
  EXPECT_EQ(RoundHalfEven(16.5), 16);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.6), 3);
  // Shown with one decimal: halves go up, and an average of nothing is 0.
  EXPECT_DOUBLE_EQ(RoundedTenth(2.25), 2.3);
  EXPECT_DOUBLE_EQ(RoundedTenth(2.24), 2.2);
  EXPECT_EQ(PatternText(RoundedTenth(2.25), "#0.0"), "2.3");
  EXPECT_DOUBLE_EQ(RoundedTenth(Quotient(9, 4)), 2.3);
  // Dividing by zero gives 0 instead of infinity, so an average over no games can go straight to
  // the rounding and the pattern.
  EXPECT_DOUBLE_EQ(Quotient(5, 0), 0.0);
}

// Reading stops at the first character that cannot continue a plain decimal number: "1,500" is 1
// and "0x10" is 0. The C library's strtod would accept "inf", "nan" and the hexadecimal form, so
// it cannot simply take over here. A text with no leading number, or one too large for a double
// such as "1e999", gives 0.
TEST(TypedNumbers, ATextReadsAsItsLeadingNumber) {
  struct Case {
    const char* text;
    double number;
    long long whole;
  };
  // The whole number is the leading number rounded half to even: -3.5 gives -4 and 2.5 gives 2,
  // while 15.5 and 16.5 both give 16.
  const Case cases[] = {
      {"42", 42, 42},       {"  42abc", 42, 42},  {"-3.5", -3.5, -4},   {"2.5", 2.5, 2},     {".5", 0.5, 0},
      {"1e3", 1000, 1000},  {"", 0, 0},           {"   ", 0, 0},        {"abc", 0, 0},       {"inf", 0, 0},
      {"nan", 0, 0},        {"0x10", 0, 0},       {"+7 yards", 7, 7},   {"1,500", 1, 1},     {"-", 0, 0},
      {"15.5", 15.5, 16},   {"16.5", 16.5, 16},   {"\t9", 9, 9},        {"1e999", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(TypedWholeNumber(c.text), c.whole) << '"' << c.text << '"';
  }
}

// Entries (key, name); the sorts order by key and the names show the order of ties.
struct Entry {
  int key;
  char name;
};

// Joins the names into one string, so a whole order, ties included, can be compared with a short
// literal.
std::string Names(const std::vector<Entry>& entries) {
  std::string out;
  for (const Entry& e : entries) out += e.name;
  return out;
}

// The variants agree on distinct keys and differ in where equal ones end up. From 3a, 1b, 3c, 2d
// with the low keys first, the forward sort gives "bdca" and the stable one "bdac". Reports show
// ties in these orders, so exchanging one sort for another changes the printed lists.
TEST(ExchangeSorts, EachVariantKeepsItsOwnOrderOfTies) {
  using Sort = std::function<void(std::vector<Entry>&, SortOrder)>;
  const auto key = [](const Entry& e) { return e.key; };
  const Sort backward = [&](std::vector<Entry>& v, SortOrder o) { ExchangeSortBackward(v, key, o); };
  const Sort forward = [&](std::vector<Entry>& v, SortOrder o) { ExchangeSortForward(v, key, o); };
  const Sort stable = [&](std::vector<Entry>& v, SortOrder o) { StableInsertionSort(v, key, o); };
  struct Case {
    const char* what;
    // Points at one of the three function objects above, which live until the end of the test.
    const Sort* sort;
    std::vector<Entry> entries;
    SortOrder order;
    const char* names;
  };
  const std::vector<Entry> ties = {{1, 'a'}, {5, 'b'}, {5, 'c'}, {9, 'd'}};
  const std::vector<Entry> run = {{5, 'a'}, {5, 'b'}, {5, 'c'}, {7, 'd'}};
  const Case cases[] = {
      // Placing d ahead of the run b, c moves b, the run's first, to its end.
      {"backward, high first", &backward, ties, SortOrder::HighFirst, "dcba"},
      {"backward: the run's first goes to its end", &backward, run, SortOrder::HighFirst, "dbca"},
      {"backward, low first", &backward, {{9, 'a'}, {5, 'b'}, {5, 'c'}, {1, 'd'}}, SortOrder::LowFirst, "dcba"},
      {"forward, high first", &forward, ties, SortOrder::HighFirst, "dcba"},
      {"forward, low first", &forward, {{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}}, SortOrder::LowFirst, "bdca"},
      {"stable, high first", &stable, ties, SortOrder::HighFirst, "dbca"},
      {"stable: the run keeps its order", &stable, run, SortOrder::HighFirst, "dabc"},
      {"stable, low first", &stable, {{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}}, SortOrder::LowFirst, "bdac"},
      {"an empty list", &stable, {}, SortOrder::HighFirst, ""},
  };
  for (const Case& c : cases) {
    std::vector<Entry> v = c.entries;
    (*c.sort)(v, c.order);
    EXPECT_EQ(Names(v), c.names) << c.what;
  }
}

// The input is in rising order and comes out as "cba", so with no order given the sort puts the
// high keys first. The total is 6 reads: each of the three positions reads its own key once, and
// the second and third also read one and two earlier ones.
TEST(ExchangeSorts, TheStableSortTakesTheKeyOfEachPositionOnce) {
  // A key read afresh at every comparison would see the entry that was swapped in.
  std::vector<Entry> v = {{1, 'a'}, {2, 'b'}, {3, 'c'}};
  int reads = 0;
  StableInsertionSort(v, [&](const Entry& e) {
    ++reads;
    return e.key;
  });
  EXPECT_EQ(Names(v), "cba");
  EXPECT_EQ(reads, 3 + 0 + 1 + 2);  // one per position and one per earlier position
}

TEST(ExchangeSorts, KeyedSortsGiveTheSameOrdersTiesIncluded) {
  // Random lists of every length up to 300 with few or many distinct keys (so runs of ties
  // of every size), both ends first, through the square-time sorts and the keyed ones. The
  // entries carry their list position, so any difference among ties shows.
  std::mt19937 rng(97);
  struct Tagged {
    double key;
    int at;
    // Compares the position as well as the key, so two lists are equal only when their ties are in
    // the same order.
    bool operator==(const Tagged&) const = default;
  };
  const auto key = [](const Tagged& t) { return t.key; };
  int lists = 0;
  // Every length from 0 to 19, then steps of 7 from 20 to 300, which makes 61 lengths. With 6 key
  // counts, 2 orders and 4 repeats, that is 2928 lists.
  for (int n = 0; n <= 300; n += n < 20 ? 1 : 7) {
    for (int distinct : {1, 2, 3, 5, 20, 1000}) {
      for (SortOrder order : {SortOrder::HighFirst, SortOrder::LowFirst}) {
        for (int repeat = 0; repeat < 4; ++repeat) {
          std::vector<Tagged> v;
          std::uniform_int_distribution<int> draw(0, distinct - 1);
          // The keys are halves from -3 upward, which a double holds exactly, so equal draws make
          // exactly equal keys. Negative and fractional keys are both covered.
          for (int i = 0; i < n; ++i) v.push_back({draw(rng) * 0.5 - 3, i});
          std::vector<Tagged> slow = v;
          std::vector<Tagged> fast = v;
          ExchangeSortBackward(slow, key, order);
          KeyedExchangeSortBackward(fast, key, order);
          ASSERT_EQ(fast, slow) << "backward, " << n << " entries, " << distinct << " keys";
          slow = v;
          fast = v;
          StableInsertionSort(slow, key, order);
          KeyedStableInsertionSort(fast, key, order);
          ASSERT_EQ(fast, slow) << "stable, " << n << " entries, " << distinct << " keys";
          ++lists;
        }
      }
    }
  }
  // Guards against loop bounds that shrink until hardly anything is compared.
  EXPECT_GT(lists, 1000);

  // Whole keys, counted into place when their range is narrow and sorted when it is wide.
  struct WholeTagged {
    int key;
    int at;
    bool operator==(const WholeTagged&) const = default;
  };
  const auto wholeKey = [](const WholeTagged& t) { return t.key; };
  for (int n : {0, 1, 2, 7, 40, 300}) {
    for (int spread : {1, 3, 1000, 100000}) {
      for (SortOrder order : {SortOrder::HighFirst, SortOrder::LowFirst}) {
        std::vector<WholeTagged> v;
        std::uniform_int_distribution<int> draw(-3, 5);
        // Nine possible keys from -3 to 5 times the spread. The distance from lowest to highest
        // grows from 8 with a spread of 1 to 800000 with a spread of 100000, while the number of
        // distinct keys, and so the ties, stays alike.
        for (int i = 0; i < n; ++i) v.push_back({draw(rng) * spread, i});
        std::vector<WholeTagged> slow = v;
        std::vector<WholeTagged> fast = v;
        ExchangeSortBackward(slow, wholeKey, order);
        KeyedExchangeSortBackward(fast, wholeKey, order);
        ASSERT_EQ(fast, slow) << "backward, " << n << " entries, keys " << spread << " apart";
        slow = v;
        fast = v;
        StableInsertionSort(slow, wholeKey, order);
        KeyedStableInsertionSort(fast, wholeKey, order);
        ASSERT_EQ(fast, slow) << "stable, " << n << " entries, keys " << spread << " apart";
      }
    }
  }

  // Sorted one after another, as the leaders' lists are, each from the order the last left.
  std::vector<std::array<int, 3>> rows(2000);
  for (auto& r : rows) r = {std::uniform_int_distribution<int>(0, 3)(rng), std::uniform_int_distribution<int>(0, 40)(rng),
                            std::uniform_int_distribution<int>(0, 1)(rng)};
  // These lists hold row numbers, and only the numbers are moved; the rows stay in place and
  // supply the keys.
  std::vector<int> slow(rows.size());
  std::iota(slow.begin(), slow.end(), 0);
  std::vector<int> fast = slow;
  // The lists are not reset between passes, so the order of ties left by one pass is the input of
  // the next. The column changes with each pass and the direction alternates; passes 3 and 7 use
  // the stable sorts.
  for (int pass = 0; pass < 9; ++pass) {
    const auto byColumn = [&](int e) { return rows[static_cast<std::size_t>(e)][static_cast<std::size_t>(pass % 3)]; };
    const SortOrder order = pass % 2 == 0 ? SortOrder::HighFirst : SortOrder::LowFirst;
    if (pass % 4 == 3) {
      StableInsertionSort(slow, byColumn, order);
      KeyedStableInsertionSort(fast, byColumn, order);
    } else {
      ExchangeSortBackward(slow, byColumn, order);
      KeyedExchangeSortBackward(fast, byColumn, order);
    }
    ASSERT_EQ(fast, slow) << "pass " << pass;
  }

  // A key that is no number leaves the comparisons' order to the square-time sorts.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Comparisons with NaN are false in both directions, so the result depends on which pairs are
  // compared and in what sequence. The keyed sort must still end in the same order as the plain
  // one.
  const std::vector<Tagged> withNan = {{1, 0}, {nan, 1}, {3, 2}, {1, 3}, {nan, 4}, {2, 5}};
  std::vector<Tagged> slowNan = withNan;
  std::vector<Tagged> fastNan = withNan;
  ExchangeSortBackward(slowNan, key);
  KeyedExchangeSortBackward(fastNan, key);
  EXPECT_EQ(fastNan.size(), slowNan.size());
  // Only the positions are compared, because NaN does not equal itself and the entries' own
  // comparison would fail even on identical lists.
  for (std::size_t i = 0; i < slowNan.size(); ++i) EXPECT_EQ(fastNan[i].at, slowNan[i].at);
}

// CR LF, a lone LF and a lone CR each end a line when text is split. A last line without an end
// still counts, but an end at the very end of the text adds no empty line: "a\r\nb" and
// "a\r\nb\r\n" both give two lines. Bytes above 127 pass through unchanged, one character each.
TEST(TextLines, OneCharacterAByteAndCrLfLineEnds) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\rc\r\n\r\n", {"a", "b", "c", ""}},
      {"\r\n", {""}},
      {"caf\xe9 \x93quoted\x94\r\n", {"caf\xe9 \x93quoted\x94"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(SplitTextLines(text), lines) << text;
  EXPECT_EQ(JoinTextLines({"a", "", "\xe9"}), "a\r\n\r\n\xe9\r\n");

  test::TempFolder folder;
  const std::filesystem::path file = folder.path() / "LINES.TXT";
  // A file that does not exist reads as no lines, and the first append below creates it.
  EXPECT_TRUE(ReadTextLines(file).empty());
  AppendTextLines(file, {"one"});
  AppendTextLines(file, {"two", "\xe9"});
  EXPECT_EQ(ReadTextLines(file), (std::vector<std::string>{"one", "two", "\xe9"}));
  // Looks at the raw bytes, because splitting accepts several line ends and would not show which
  // one was written.
  const Bytes bytes = ReadWholeFile(file);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "one\r\ntwo\r\n\xe9\r\n");
  // Writing replaces the whole file, where appending kept the earlier lines.
  WriteTextLines(file, {"new"});
  EXPECT_EQ(ReadTextLines(file), std::vector<std::string>{"new"});
}

}  // namespace
}  // namespace tolvane
