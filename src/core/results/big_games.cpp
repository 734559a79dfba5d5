/*
 * Turns a game's box-score figures into big-game records, stores them in the league's BIGGAME file
 * and ranks them for a chart. On the writing side SaveBigGames has BigGamesOfGame test the game in
 * memory, then appends the encoded results together. On the reading side ReadBigGames loads the
 * file, RankBigGames picks and orders one category, and BigGameChartLines prints it. The two sides
 * meet only in the file and in the category key each record carries, so a key has to be spelled
 * alike in the tests and in the chart list. Dates travel as day counts, converted on the way in
 * and back again.
 */
#include "core/results/big_games.hpp"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/results/box_score_text.hpp"
#include "core/results/short_records.hpp"

namespace tolvane {

namespace {

constexpr const char* kBigGameFile = "BIGGAME";


// A team's net yards: rushing plus passing less the yards lost to sacks.
int NetYards(const Game& state, int slot) {
  const GameStats& g = state.stats;
  return g.RushYardsBySlot[slot] + g.PassYardsBySlot[slot] - g.SackYardsLostBySlot[slot];
}

// "  99 rushing    80 passing": the rushing yards, then the passing yards net of sacks,
// each lined up by a blank in front of figures below 100.
std::string TeamText(const Game& state, int slot) {
  const GameStats& g = state.stats;
  const int rush = g.RushYardsBySlot[slot];
  const int pass = g.PassYardsBySlot[slot];
  std::string text;
  if (rush < 100) text += " ";
  text += NumberText(rush) + " rushing " + " ";
  if (pass < 100) text += " ";
  text += NumberText(pass - g.SackYardsLostBySlot[slot]) + " passing";
  return text;
}

// One test applied to each player's game line: whether he qualifies, the figure the chart ranks
// by, and the words printed beside it. The key goes into the record's Category, where RankBigGames
// looks for it.
struct PlayerCategory {
  const char* key;
  bool (*taken)(const StatLineRecord&);
  int (*value)(const StatLineRecord&);
  std::string (*description)(const StatLineRecord&);
};

// [x] is a number with its leading blank, a bare x plain digits.
constexpr PlayerCategory kPlayerCategories[] = {
    {"RUSH100", [](const StatLineRecord& l) { return l.RushYards > 99; },
     [](const StatLineRecord& l) { return static_cast<int>(l.RushYards); },
     [](const StatLineRecord& l) {
       // 22 carries for 134 yards and 2 touchdowns read " 22-134  2 Td"; the second blank before
       // the 2 is the one NumberText puts in front.
       return NumberText(l.RushAttempts) + "-" + std::to_string(l.RushYards) + " " + NumberText(l.RushTouchdowns) +
              " Td";
     }},
    {"REC100", [](const StatLineRecord& l) { return l.ReceivingYards > 99; },
     [](const StatLineRecord& l) { return static_cast<int>(l.ReceivingYards); },
     [](const StatLineRecord& l) {
       return NumberText(l.Receptions) + "-" + std::to_string(l.ReceivingYards) + " " +
              NumberText(l.ReceivingTouchdowns) + " Td";
     }},
    {"PASS300", [](const StatLineRecord& l) { return l.PassYards > 299; },
     [](const StatLineRecord& l) { return static_cast<int>(l.PassYards); },
     [](const StatLineRecord& l) {
       // Attempts come before completions: 22 of 35 for 310 yards and 3 touchdowns reads "
       // 35-22-310  3 Td".
       return NumberText(l.PassAttempts) + "-" + std::to_string(l.PassCompletions) + "-" +
              std::to_string(l.PassYards) + " " + NumberText(l.PassTouchdowns) + " Td";
     }},
    {"TACKLE10", [](const StatLineRecord& l) { return l.Tackles > 9; },
     [](const StatLineRecord& l) { return static_cast<int>(l.Tackles); },
     [](const StatLineRecord& l) { return NumberText(l.Sacks) + " Sacks " + NumberText(l.Stuffs) + " Stuffs"; }},
    {"INT2", [](const StatLineRecord& l) { return l.Interceptions > 1; },
     [](const StatLineRecord& l) { return static_cast<int>(l.Interceptions); },
     [](const StatLineRecord& l) {
       return NumberText(l.Interceptions) + "-" + std::to_string(l.InterceptionYards) + " " +
              NumberText(l.InterceptionTouchdowns) + " Td";
     }},
    {"SACK2", [](const StatLineRecord& l) { return l.Sacks > 1; },
     [](const StatLineRecord& l) { return static_cast<int>(l.Sacks); },
     [](const StatLineRecord& l) { return NumberText(l.Sacks) + "-" + std::to_string(l.SackYards); }},
};

}  // namespace

double DateValueOfText(std::string_view text) {
  using namespace std::chrono;
  // The fields are cut at fixed places, so the month and day need their leading zeros. The
  // separators are not looked at, and anything after the tenth character is ignored.
  if (text.size() < 10) return 0;
  const double month = LeadingNumber(text.substr(0, 2));
  const double day = LeadingNumber(text.substr(3, 2));
  const double yearNumber = LeadingNumber(text.substr(6, 4));
  const year_month_day date{year{static_cast<int>(yearNumber)}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  // Catches a day its month does not have, such as 02-30, before the conversion to a day count.
  if (!date.ok()) return 0;
  // 12-31-1899 gives 1 and 03-09-2005 gives 38420. DateTextOfValue counts from the same day, so
  // both must change together.
  return static_cast<double>((sys_days{date} - sys_days{year{1899} / 12 / 30}).count());
}

std::vector<BigGameRecord> BigGamesOfGame(const Game& state, std::string_view dateText) {
  const SlotState& t = state.teamSlots;
  const double date = DateValueOfText(dateText);
  std::vector<BigGameRecord> out;

  // 1. The players of each side.
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Swaps the slot numbers: 3 - 1 = 2 and 3 - 2 = 1.
    const int other = 3 - slot;
    // The stored count is held to the table's size, so the loop cannot index past the last player.
    const int count = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
    for (int p = 1; p <= count; ++p) {
      const PlayerRecord& player = t.Players(slot, p);
      // A roster entry that carries another team's number earns nothing for this slot, even with
      // figures on his line.
      if (player.TeamNumber != t.SlotTeamNumbers[slot]) continue;
      const StatLineRecord& line = t.PlayerStats(StatKind::Game, slot, p);
      // Called once for each category the player reaches, so a back with 110 rushing and 105
      // receiving yards leaves two records, in the table's order.
      auto add = [&](const PlayerCategory& c) {
        BigGameRecord r;
        r.PlayerName = player.ShortName;
        r.Value = ClampedInteger(c.value(line));
        r.TeamCode = t.SlotTeams[slot].Abbreviation;
        r.OpponentCode = t.SlotTeams[other].Abbreviation;
        r.GameDate = date;
        r.Description = c.description(line).substr(0, 30);
        r.Category = c.key;
        out.push_back(std::move(r));
      };
      // Each category tested by its constant place, in line rather than through its
      // pointer: most players reach none of them.
      [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((kPlayerCategories[I].taken(line) ? add(kPlayerCategories[I]) : void()), ...);
      }(std::make_index_sequence<std::size(kPlayerCategories)>{});
    }
  }

  // 2. The teams, in the name of the slot's team against its opponent.
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int other = 3 - slot;
    auto teamRecord = [&](const char* key, int value, int textSlot) {
      BigGameRecord r;
      // A team record has no player, so the city stands in the name field, cut to the 10 columns
      // the chart gives a name. TeamCode is not set here, unlike in a player's record.
      r.PlayerName = t.SlotTeams[slot].City.substr(0, 10);
      r.Value = ClampedInteger(value);
      r.OpponentCode = t.SlotTeams[other].Abbreviation;
      r.GameDate = date;
      r.Description = TeamText(state, textSlot).substr(0, 30);
      r.Category = key;
      out.push_back(std::move(r));
    };
    if (NetYards(state, slot) >= 400) teamRecord("OFFENSE400", NetYards(state, slot), slot);
    // The record belongs to this slot's defence, but its figure and text are the opponent's. An
    // opponent with 120 rushing and 95 passing yards who lost 20 to sacks has 195 net and
    // qualifies; exactly 200 does not. Both teams can earn this in one game.
    if (NetYards(state, other) < 200) teamRecord("DEFENSE200", NetYards(state, other), other);
  }
  return out;
}

void AppendBigGame(const League& state, const BigGameRecord& record) {
  const fs::path path = state.LeagueFile(kBigGameFile);
  // With 80 bytes to a slot and a last record of only 70, two records fill 150 bytes; 150 / 80 + 1
  // = 2.875 rounds to record 3.
  const long at = NextShortRecord(FileLength(path), kBigGameSlotLength);
  WriteShortRecord(path, kBigGameSlotLength, at, EncodeRecord(record));
}

void SaveBigGames(const League& league, const Game& game, std::string_view dateText) {
  const std::string today = dateText.empty() ? TodayText() : std::string(dateText);
  const std::vector<BigGameRecord> records = BigGamesOfGame(game, today);
  // A game without big performances leaves before the file is touched.
  if (records.empty()) return;
  // The game's records are appended one after another, as AppendBigGame would, and saved
  // together; the file, which grows all season, is not copied for each of them.
  const fs::path path = league.LeagueFile(kBigGameFile);
  // The file's length is asked once: each record written lengthens it to where the record
  // ends, as the transaction holding it does.
  FileTransaction saving;
  std::vector<Bytes> encoded;
  encoded.reserve(records.size());
  for (const BigGameRecord& r : records) encoded.push_back(EncodeRecord(r));
  std::vector<long> numbers(records.size());
  AppendShortRecords(path, kBigGameSlotLength, FileLength(path), encoded, numbers);
  // Reached only if the append did not throw.
  saving.Commit();
}

// ---- the big-game chart ----------------------------------------------------------------

const std::array<BigGameChartCategory, kBigGameChartCategories>& BigGameChartCategoryList() {
  // The second text of an entry must match the Category BigGamesOfGame writes, or that chart comes
  // out empty. The order is that of the chart's options, so entries cannot be moved freely.
  static const std::array<BigGameChartCategory, kBigGameChartCategories> list = {{
      {"300 Yards Passing ", "PASS300", "Passing Yards(300+)", false},
      {"100 Yards Rushing", "RUSH100", "Rushing Yards(100+)", false},
      {"100 Yards Receiving ", "REC100", "Receiving Yards(100+)", false},
      {"10 Tackles", "TACKLE10", "Tackles (10+)", false},
      {"2 Interceptions", "INT2", "Interceptions (2+)", false},
      {"2 Sacks", "SACK2", "Sacks (2+)", false},
      {"400 Yards Offense", "OFFENSE400", "Offensive Yards(400+)", false},
      {"200 Yards Defense", "DEFENSE200", "Defensive Yards(200-)", true},
  }};
  return list;
}

std::vector<BigGameRecord> ReadBigGames(const fs::path& leagueFolder) {
  const Bytes data = ReadWholeFile(FindFile(leagueFolder, kBigGameFile));
  // The last record is shorter than its slot, so the division is rounded, not cut off: three
  // records take 230 bytes, and 230 / 80 = 2.875 gives 3. A stray tail of less than half a slot
  // adds no record.
  const long count = static_cast<long>(
      RoundHalfEven(static_cast<double>(data.size()) / static_cast<double>(kBigGameSlotLength)));
  std::vector<BigGameRecord> records;
  records.reserve(static_cast<std::size_t>(count));
  for (long r = 1; r <= count; ++r) records.push_back(RecordAt<BigGameRecord>(data, kBigGameSlotLength, r));
  return records;
}

std::vector<BigGameRecord> RankBigGames(const std::vector<BigGameRecord>& records, const BigGameChartCategory& category) {
  // Pointers into the caller's list, so the many exchanges below move no whole records; the copies
  // are made once the order is settled.
  std::vector<const BigGameRecord*> ranked;
  for (const BigGameRecord& r : records) {
    // The key read from the file may carry trailing blanks, which would spoil the comparison.
    if (TrimRight(r.Category) == category.key) ranked.push_back(&r);
  }
  // The chart's own exchange ordering, whole list against whole list, so that equal
  // figures keep the order the league has always seen.
  const std::size_t m = ranked.size();
  // The inner loop must start at 0. After pass s the first s + 1 places are in order and place s
  // holds the figure that ranks last of all: highest first, 100, 150, 120 becomes 150, 100, 120
  // and then 150, 120, 100. Starting at s + 1 with the same test would reverse the ranking. Ties
  // can change places: A 100, B 100, C 50 ends as B, A, C, so a stable sort is no substitute.
  for (std::size_t s = 0; s < m; ++s) {
    for (std::size_t i = 0; i < m; ++i) {
      const bool swap =
          category.lowestFirst ? ranked[s]->Value < ranked[i]->Value : ranked[i]->Value < ranked[s]->Value;
      if (swap) std::swap(ranked[s], ranked[i]);
    }
  }
  std::vector<BigGameRecord> out;
  out.reserve(m);
  for (const BigGameRecord* r : ranked) out.push_back(*r);
  return out;
}

std::string DateTextOfValue(double dateValue) {
  using namespace std::chrono;
  // A value read from a damaged file may be no day at all, or one far beyond the years of
  // four digits the text has room for: it shows as no date.
  constexpr double kFirstDay = -657434;  // 01-01-0100
  constexpr double kLastDay = 2958465;   // 12-31-9999
  // Written as a negated range so that a NaN, which fails both comparisons, is turned away too.
  // The upper bound is the day after the last, which lets a fraction of 12-31-9999 through.
  if (!(dateValue >= kFirstDay && dateValue < kLastDay + 1)) return std::string(10, ' ');
  const sys_days day = sys_days{year{1899} / 12 / 30} + days{static_cast<long>(Int(dateValue))};
  const year_month_day ymd{day};
  return fmt::format("{:02}-{:02}-{:04}", static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                     static_cast<int>(ymd.year()));
}

namespace {

// A number wider than its column is kept whole and pushes the rest of the line right: in 3 columns
// 7 becomes "  7", but 1000 stays "1000".
std::string RightAligned(long long n, std::size_t width) {
  const std::string digits = std::to_string(n);
  return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

}  // namespace

std::vector<std::string> BigGameChartLines(const std::vector<BigGameRecord>& records,
                                           const BigGameChartCategory& category, std::string_view quantityText) {
  // The title and the empty line are there even when no record follows.
  std::vector<std::string> lines = {std::string("  ") + category.title, ""};
  const std::vector<BigGameRecord> ranked = RankBigGames(records, category);
  const double asked = LeadingNumber(quantityText);
  // The request is capped at 1e9 while still a double, so the conversion to an integer stays in
  // range; asking for 25 of 12 ranked records gives 12.
  const std::size_t n =
      asked <= 0 ? 0 : std::min(ranked.size(), static_cast<std::size_t>(std::min<double>(asked, 1e9)));
  for (std::size_t r = 0; r < n; ++r) {
    const BigGameRecord& g = ranked[r];
    // The fixed-width fields as the file holds them.
    const auto fixed = [](std::string text, std::size_t width) {
      // Resizing both pads a short text and cuts a long one, which keeps the columns in line.
      text.resize(width, ' ');
      return text;
    };
    // As long as rank and figure fit their columns, the date starts after 33 characters on every
    // line. The description comes last because its length varies.
    lines.push_back(RightAligned(static_cast<long long>(r + 1), 3) + " " + fixed(g.PlayerName, 10) + " " +
                    RightAligned(g.Value, 4) + "  " + fixed(g.TeamCode, 3) + " vs " + fixed(g.OpponentCode, 3) +
                    "  " + DateTextOfValue(g.GameDate) + "   " +
                    TrimRight(g.Description));
  }
  return lines;
}

}  // namespace tolvane
