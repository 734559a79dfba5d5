#include "core/results/play_log.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/data/short_text.hpp"
#include "core/data/state.hpp"

namespace tolvane {

namespace {

// Platoon codes by line-up number 1..7, with their lengths known to the writer, which
// would otherwise measure each code again on every row.
constexpr std::string_view kOffensePlatoonCodes[] = {"B1", "B2", "B3", "P1", "P2", "R1", "R2"};
constexpr std::string_view kDefensePlatoonCodes[] = {"B1", "B2", "Ni", "Di", "Qu", "R1", "R2"};

// A column's text: each is a few characters, fewer than the room here.
using ColumnText = ShortText<16>;

// A game logs some 150 to 200 rows. Room for them from the first row on spares the log
// from being moved, row by row, each time it outgrows its room.
constexpr std::size_t kRowsOfAGame = 256;

// The first letter of a word; nothing for an empty word.
std::string_view FirstLetter(std::string_view word) { return word.substr(0, 1); }

// The figures of a row's first columns are small: a down, yards below a hundred, a clock
// below 100 minutes. Their few characters are set out in place and handed to the column in
// one piece of a length known where it is written, which costs a fraction of writing each
// number and padding the text after it. A figure outside those bounds is written the
// general way, to the same text. Each writer is given the row's blank column.
constexpr char Digit(int n) { return static_cast<char>('0' + n); }

// The two characters of each figure below a hundred, looked up rather than divided out on
// every row: right-aligned with a blank before one digit (" 7", "12"), or with a nought
// before it ("07", "12") as the clock's seconds are written.
using TwoCharacters = std::array<char, 2>;
constexpr std::array<TwoCharacters, 100> TwoCharacterFigures(bool blankBeforeOneDigit) {
  std::array<TwoCharacters, 100> figures{};
  for (int n = 0; n < 100; ++n) figures[n] = {n < 10 && blankBeforeOneDigit ? ' ' : Digit(n / 10), Digit(n % 10)};
  return figures;
}
constexpr std::array<TwoCharacters, 100> kRightAligned = TwoCharacterFigures(true);
constexpr std::array<TwoCharacters, 100> kTwoDigits = TwoCharacterFigures(false);

// Down, then the yards to go right-aligned in three: "3  5", "1 10".
void WriteDownDistance(ShortText<PlayLogLine::kDownDistanceWidth>& column, int down, int toGo) {
  if (down >= 0 && down <= 9 && toGo >= 0 && toGo <= 99) {
    const TwoCharacters yards = kRightAligned[toGo];
    const char text[] = {Digit(down), ' ', yards[0], yards[1]};
    column = std::string_view(text, sizeof text);
  } else {
    column << down << (toGo >= 10 ? " " : "  ") << toGo;
  }
}

// Minutes right-aligned in two: " 7:05", "12:30".
void WriteClock(ShortText<PlayLogLine::kClockTextWidth>& column, int clock) {
  const int minutes = clock / 60;
  const int seconds = clock % 60;
  if (clock >= 0 && minutes <= 99) {
    const TwoCharacters m = kRightAligned[minutes], s = kTwoDigits[seconds];
    const char text[] = {m[0], m[1], ':', s[0], s[1]};
    column = std::string_view(text, sizeof text);
  } else {
    (column << minutes << ":" << (seconds < 10 ? "0" : "") << seconds).PadLeft(5);
  }
}

// "opp" or "own" and the yard line, right-aligned in five: " opp8", "own20". Within the
// field that is always five characters: a blank before a one-digit line.
void WriteFieldPosition(ShortText<PlayLogLine::kFieldPositionWidth>& column, std::string_view side, int yardLine) {
  if (yardLine >= 0 && yardLine <= 99 && side.size() == 3) {
    const bool oneDigit = yardLine < 10;
    const TwoCharacters line = kTwoDigits[yardLine];
    const char text[] = {oneDigit ? ' ' : side[0],
                         oneDigit ? side[0] : side[1],
                         oneDigit ? side[1] : side[2],
                         oneDigit ? side[2] : line[0],
                         line[1]};
    column = std::string_view(text, sizeof text);
  } else {
    (column << side << yardLine).PadLeft(5);
  }
}

using OffensiveFormationText = ShortText<PlayLogLine::kOffensiveFormationWidth>;
using DefensiveFormationText = ShortText<PlayLogLine::kDefensiveFormationWidth>;

// The platoon's code; nothing for a line-up number outside 1..7.
template <class Text, std::size_t N>
Text PlatoonCode(const std::string_view (&codes)[N], int lineup) {
  return lineup >= 1 && lineup <= static_cast<int>(N) ? Text(codes[lineup - 1]) : Text();
}

// Platoon, then depth (a blank and its letter, or two blanks at normal depth), the coverage
// letter and the spread letter when the spread is not normal: "B1  Z", "Di vZo". At most
// seven characters, the column's width.
DefensiveFormationText DefensiveFormation(int lineup, CoverDepth depth, Coverage coverage, Spread spread) {
  DefensiveFormationText text = PlatoonCode<DefensiveFormationText>(kDefensePlatoonCodes, lineup);
  if (depth == CoverDepth::Normal)
    text << "  ";
  else
    (text << ' ').AppendLower(FirstLetter(CoverDepthWord(depth)));
  text << FirstLetter(CoverageWord(coverage));
  if (spread != Spread::Normal) text.AppendLower(FirstLetter(SpreadWord(spread)));
  return text;
}

// Every row opens with both formation columns, which take a handful of values between them.
// Each column is set out once here for every platoon (none at 0) and every coverage, and a
// row takes its columns whole: a copy of a word or two in place of putting the text together
// from the codes and the first letters of three words on every row.
constexpr int kPlatoons = 8;
static_assert(std::size(kOffensePlatoonCodes) + 1 == kPlatoons && std::size(kDefensePlatoonCodes) + 1 == kPlatoons);
constexpr int kDepths = 5, kCoverages = 2, kSpreads = 3;
constexpr std::size_t DefensiveFormationIndex(int lineup, CoverDepth depth, Coverage coverage, Spread spread) {
  return ((static_cast<std::size_t>(lineup) * kDepths + static_cast<std::size_t>(depth)) * kCoverages +
          static_cast<std::size_t>(coverage)) * kSpreads + static_cast<std::size_t>(spread);
}

const std::array<OffensiveFormationText, kPlatoons> kOffensiveFormations = [] {
  std::array<OffensiveFormationText, kPlatoons> texts{};
  for (int lineup = 0; lineup < kPlatoons; ++lineup)
    texts[lineup] = PlatoonCode<OffensiveFormationText>(kOffensePlatoonCodes, lineup);
  return texts;
}();

const std::array<DefensiveFormationText, kPlatoons * kDepths * kCoverages * kSpreads> kDefensiveFormations = [] {
  std::array<DefensiveFormationText, kPlatoons * kDepths * kCoverages * kSpreads> texts{};
  for (int lineup = 0; lineup < kPlatoons; ++lineup)
    for (int depth = 0; depth < kDepths; ++depth)
      for (int coverage = 0; coverage < kCoverages; ++coverage)
        for (int spread = 0; spread < kSpreads; ++spread) {
          const auto d = static_cast<CoverDepth>(depth);
          const auto c = static_cast<Coverage>(coverage);
          const auto s = static_cast<Spread>(spread);
          texts[DefensiveFormationIndex(lineup, d, c, s)] = DefensiveFormation(lineup, d, c, s);
        }
  return texts;
}();

// The defensive formation column of the row: from the table when every value has its place
// there, else put together the same way.
DefensiveFormationText DefensiveFormationColumn(int lineup, CoverDepth depth, Coverage coverage, Spread spread) {
  if (lineup < 1 || lineup >= kPlatoons) lineup = 0;
  const auto within = [](auto value, int count) { return static_cast<unsigned>(value) < static_cast<unsigned>(count); };
  if (within(depth, kDepths) && within(coverage, kCoverages) && within(spread, kSpreads))
    return kDefensiveFormations[DefensiveFormationIndex(lineup, depth, coverage, spread)];
  return DefensiveFormation(lineup, depth, coverage, spread);
}

}  // namespace

void GrowPlayLog(GameStats& stats, int n) {
  std::vector<PlayLogLine>& rows = stats.PlayLog.raw();
  if (rows.capacity() < kRowsOfAGame) rows.reserve(kRowsOfAGame);
  // Nearly always the log grows by the one row of the coming play: a blank row added at
  // its end costs a fraction of a resize.
  if (rows.size() + 1 == static_cast<std::size_t>(n))
    rows.emplace_back();
  else
    stats.PlayLog.resize(n);
}

namespace {

// The room of a column's text.
template <class Text>
struct ColumnRoom;
template <std::size_t Capacity>
struct ColumnRoom<ShortText<Capacity>> {
  static constexpr std::size_t value = Capacity;
};

// Each column's text has room for exactly the column's width: all it holds is written,
// and nothing lands past the column.
consteval bool ColumnsHoldTheirWidth() {
  return std::apply(
      [](const auto&... f) {
        return ((ColumnRoom<std::remove_cvref_t<decltype(std::declval<PlayLogLine&>().*(f.member))>>::value ==
                 f.width) && ...);
      },
      RecordLayout<PlayLogLine>::fields);
}

// A column's characters at `out`. A copy of a length known only as it runs goes character
// by character; here the characters go as two to four pieces of a fixed size from the
// text's two ends, which may overlap: a few tests of the length pick the size, where
// picking a copy for each length tested the length once for every length below it.
template <std::size_t Capacity>
void PlaceColumn(char* out, const ShortText<Capacity>& column) {
  static_assert(Capacity <= 32);
  const std::string_view text = column.view();
  const std::size_t n = text.size();
  const char* in = text.data();
  auto ends = [&]<class Word>(Word) {
    Word head, tail;
    std::memcpy(&head, in, sizeof head);
    std::memcpy(&tail, in + n - sizeof tail, sizeof tail);
    std::memcpy(out, &head, sizeof head);
    std::memcpy(out + n - sizeof tail, &tail, sizeof tail);
  };
  if (Capacity >= 16 && n >= 16) {
    ends(std::uint64_t{});
    std::uint64_t second, third;
    std::memcpy(&second, in + 8, 8);
    std::memcpy(&third, in + n - 16, 8);
    std::memcpy(out + 8, &second, 8);
    std::memcpy(out + n - 16, &third, 8);
  } else if (Capacity >= 8 && n >= 8) {
    ends(std::uint64_t{});
  } else if (Capacity >= 4 && n >= 4) {
    ends(std::uint32_t{});
  } else if (n >= 2) {
    ends(std::uint16_t{});
  } else if (n == 1) {
    out[0] = in[0];
  }
}

}  // namespace

void WritePlayLogRow(const PlayLogLine& row, char* out) {
  // Each column at its place in the row's layout, blank padded to its width: the blanks
  // go in first, then only each column's own characters; the record writer would blank
  // every column's rest again, with a call to copy and one to fill for each of the nine,
  // on every row of every game's fine print.
  static_assert(LayoutIsPacked<PlayLogLine>(), "every byte of the row belongs to one column");
  static_assert(ColumnsHoldTheirWidth(), "a column's text is as wide as the column");
  static_assert(RecordLayout<PlayLogLine>::size == kPlayLogRowWidth);
  std::memset(out, ' ', kPlayLogRowWidth);
  std::apply([&](const auto&... column) { (PlaceColumn(out + column.offset, row.*(column.member)), ...); },
             RecordLayout<PlayLogLine>::fields);
}

std::string PlayLogRowText(const PlayLogLine& row) {
  std::string text(kPlayLogRowWidth, ' ');
  WritePlayLogRow(row, text.data());
  return text;
}

// Every play opens a row: the growing of the log and the columns' writers are taken into
// this one routine rather than called one by one.
[[gnu::flatten]] void StartPlayLogEntry(Game& state) {
  if (state.switches.InternetClient) return;
  const Situation& sit = state.situation;
  const Calls& calls = state.calls;
  GameStats& stats = state.stats;

  ++stats.PlayLogCount;
  const int rowsBefore = stats.PlayLog.size();
  PlayLogLine& row = PlayLogRow(stats, stats.PlayLogCount);
  // A new row is blank; one taken back by the punt play is opened afresh. The columns
  // below are written straight into the blank row; each drops what passes its width.
  if (stats.PlayLog.size() == rowsBefore) row = PlayLogLine{};

  WriteDownDistance(row.DownDistance, sit.Down, sit.YardsToGo);
  WriteClock(row.ClockText, sit.QuarterClock);

  state.situation.DisplayYardLine = sit.YardsToGoal <= 50 ? sit.YardsToGoal : 100 - sit.YardsToGoal;
  if (sit.YardsToGoal == 50)
    row.FieldPosition << "   50";
  else
    WriteFieldPosition(row.FieldPosition, sit.YardsToGoal < 50 ? "opp" : "own", sit.DisplayYardLine);

  if (sit.OffenseLineupNumber >= 1 && sit.OffenseLineupNumber < kPlatoons) {
    row.OffensiveFormation = kOffensiveFormations[sit.OffenseLineupNumber];
  }
  row.DefensiveFormation =
      DefensiveFormationColumn(sit.DefenseLineupNumber, calls.CoverageDepth, calls.CoverageType, calls.PassSpread);
}

void RecordScoreInSummary(Game& state, const RulesState& rules) {
  GameStats& stats = state.stats;
  int n = stats.PlayLogCount;
  if (state.situation.QuarterClock == rules.LeagueRules.QuarterMinutes * 60) --n;
  if (n < 1) n = 1;
  ColumnText score;
  score << state.situation.ScoreBySlot[1] << '-' << state.situation.ScoreBySlot[2];
  PutColumn(PlayLogRow(stats, n).ScoreText, score.view());
}

}  // namespace tolvane
