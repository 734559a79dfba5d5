/*
 * Turns a player's stored record and real-life statistics into rows of text cells, one layout per
 * page, and writes edited cells back. The statistics pages are driven by column tables that both
 * GridRowCells and StoreGridRow walk, so showing and storing stay in step; General and Ratings
 * have hand-written code on each side instead, which must agree on cell positions. Cell 0 of a row
 * is the player's short name and is not stored, so editable columns count from 1. A typed number
 * outside its range is dropped without a message and the stored value stays, except where a rating
 * falls back to a default.
 */
#include "core/teams/roster_grid_editor.hpp"

#include <initializer_list>
#include <optional>
#include <variant>

#include "core/data/files.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Both lists are indexed by the page's enumerator value, so their order must follow GridPage;
// GridPageOfWord also turns an index back into a page.
constexpr const char* kGridWords[kGridPages] = {"GENERAL", "RATINGS", "OFFENSE", "PASSING", "DEFENSE", "RETURNS", "KICKING"};
constexpr const char* kGridTabs[kGridPages] = {"General", "Ratings", "Offense", "Passing", "Defense", "Returns", "Kicking"};

// When a stored value is written into its cell.
enum class GridShow { Always, Nonzero, Positive };

using GridByteField = Byte StatLineRecord::*;
using GridIntegerField = Integer StatLineRecord::*;

// A column of a statistics page: the field of the real-life line, when it shows, its range
// and, for a range bounded by another field of the row, that field.
struct GridStatColumn {
  const char* heading;
  // Pointers to members of two types, so that one table can mix byte and integer fields; GridGet
  // and GridSet sort out which it is.
  std::variant<GridByteField, GridIntegerField> member;
  GridShow show;
  long long low, high;
  // When set, the limit is read from the row as it is stored and `high` is not used, which is why
  // those entries give 0 for it.
  std::optional<std::variant<GridByteField, GridIntegerField>> bound;
};

using GL = StatLineRecord;

// The order of entries is the order of cells: entry c belongs to cell c + 1. The tables are built
// on the first call and returned by reference afterwards. General and Ratings get the empty table,
// as their columns are not plain statistics fields.
const std::vector<GridStatColumn>& GridStatColumns(GridPage page) {
  static const std::vector<GridStatColumn> offense = {
      {"Rush", &GL::RushAttempts, GridShow::Nonzero, 0, 999, {}},
      {"Yds", &GL::RushYards, GridShow::Nonzero, -99, 3999, {}},
      {"Long", &GL::RushLong, GridShow::Nonzero, -99, 99, {}},
      {"TD", &GL::RushTouchdowns, GridShow::Nonzero, 0, 99, {}},
      {"Fd", &GL::RushFirstDowns, GridShow::Nonzero, 0, 255, {}},
      {"10+", &GL::Rushes10Plus, GridShow::Nonzero, 0, 255, {}},
      {"Rec", &GL::Receptions, GridShow::Nonzero, 0, 255, {}},
      {"Yds", &GL::ReceivingYards, GridShow::Nonzero, -29, 3999, {}},
      {"Long", &GL::ReceivingLong, GridShow::Nonzero, -29, 99, {}},
      {"TD", &GL::ReceivingTouchdowns, GridShow::Nonzero, 0, 99, {}},
      {"Fd", &GL::ReceivingFirstDowns, GridShow::Nonzero, 0, 255, {}},
      {"25+", &GL::Receptions25Plus, GridShow::Nonzero, 0, 255, {}},
      {"Drop", &GL::Drops, GridShow::Nonzero, 0, 255, {}},
      {"RAC", &GL::RunAfterCatchYards, GridShow::Nonzero, -99, 2999, {}},
      {"Fum", &GL::Fumbles, GridShow::Nonzero, 0, 99, {}},
      {"FRec", &GL::FumblesRecovered, GridShow::Nonzero, 0, 99, {}},
      {"FTd", &GL::FumbleTouchdowns, GridShow::Nonzero, 0, 99, {}},
  };
  // A bounded column must stand after the column that bounds it, because StoreGridRow works from
  // left to right: attempts go in first, then completions are held to them, then touchdowns to
  // completions.
  static const std::vector<GridStatColumn> passing = {
      {"Att", &GL::PassAttempts, GridShow::Nonzero, 0, 999, {}},
      {"Comp", &GL::PassCompletions, GridShow::Nonzero, 0, 0, &GL::PassAttempts},
      {"Yds", &GL::PassYards, GridShow::Nonzero, -99, 9999, {}},
      {"TD", &GL::PassTouchdowns, GridShow::Nonzero, 0, 0, &GL::PassCompletions},
      {"Int", &GL::InterceptionsThrown, GridShow::Nonzero, 0, 99, {}},
      {"Long", &GL::PassLong, GridShow::Nonzero, 0, 99, {}},
      {"Sack", &GL::TimesSacked, GridShow::Nonzero, 0, 199, {}},
      {"Bad", &GL::BadPasses, GridShow::Nonzero, 0, 199, {}},
      {"25+", &GL::Passes25Plus, GridShow::Nonzero, 0, 99, {}},
  };
  static const std::vector<GridStatColumn> defense = {
      {"Int", &GL::Interceptions, GridShow::Nonzero, 0, 99, {}},
      {"Int Yds", &GL::InterceptionYards, GridShow::Positive, -10, 999, {}},
      {"Int Long", &GL::InterceptionLong, GridShow::Positive, -10, 999, {}},
      {"Int TD", &GL::InterceptionTouchdowns, GridShow::Nonzero, 0, 9, {}},
      {"Tackles", &GL::Tackles, GridShow::Nonzero, 0, 255, {}},
      {"Sacks", &GL::Sacks, GridShow::Nonzero, 0, 99, {}},
      {"Hurry", &GL::Hurries, GridShow::Nonzero, 0, 99, {}},
      {"Stuffs", &GL::Stuffs, GridShow::Nonzero, 0, 99, {}},
      {"Deflect", &GL::Deflections, GridShow::Nonzero, 0, 99, {}},
      {"Safety", &GL::Safeties, GridShow::Nonzero, 0, 9, {}},
      {"Force Fmb", &GL::ForcedFumbles, GridShow::Nonzero, 0, 19, {}},
  };
  // Headings such as "Yards", "Long" and "TD" occur twice, once for kicks and once for punts, so a
  // column is known by its position and not by its heading.
  static const std::vector<GridStatColumn> returns = {
      {"Kick Ret", &GL::KickReturns, GridShow::Nonzero, 0, 255, {}},
      {"Yards", &GL::KickReturnYards, GridShow::Positive, -99, 2999, {}},
      {"Long", &GL::KickReturnLong, GridShow::Positive, -9, 109, {}},
      {"TD", &GL::KickReturnTouchdowns, GridShow::Nonzero, 0, 0, &GL::KickReturns},
      {"Punt Ret", &GL::PuntReturns, GridShow::Positive, 0, 255, {}},
      {"FC", &GL::FairCatches, GridShow::Nonzero, 0, 0, &GL::PuntReturns},
      {"Yards", &GL::PuntReturnYards, GridShow::Positive, -99, 2999, {}},
      {"Long", &GL::PuntReturnLong, GridShow::Positive, -9, 109, {}},
      {"TD", &GL::PuntReturnTouchdowns, GridShow::Nonzero, 0, 0, &GL::PuntReturns},
  };
  // The bounds form chains here: with 20 field goals attempted, "Att40" may be at most 20, and if
  // 6 is stored there the "Made" after it may be at most 6.
  static const std::vector<GridStatColumn> kicking = {
      {"XPA", &GL::ExtraPointAttempts, GridShow::Nonzero, 0, 255, {}},
      {"XPM", &GL::ExtraPointsMade, GridShow::Nonzero, 0, 0, &GL::ExtraPointAttempts},
      {"FGA", &GL::FieldGoalAttempts, GridShow::Nonzero, 0, 255, {}},
      {"FGM", &GL::FieldGoalsMade, GridShow::Nonzero, 0, 0, &GL::FieldGoalAttempts},
      {"Long", &GL::FieldGoalLong, GridShow::Nonzero, 0, 99, {}},
      {"Att40", &GL::FieldGoalAttempts40Plus, GridShow::Nonzero, 0, 0, &GL::FieldGoalAttempts},
      {"Made", &GL::FieldGoalsMade40Plus, GridShow::Nonzero, 0, 0, &GL::FieldGoalAttempts40Plus},
      {"Att50", &GL::FieldGoalAttempts50Plus, GridShow::Nonzero, 0, 0, &GL::FieldGoalAttempts},
      {"Made", &GL::FieldGoalsMade50Plus, GridShow::Nonzero, 0, 0, &GL::FieldGoalAttempts50Plus},
      {"Punts", &GL::Punts, GridShow::Nonzero, 0, 255, {}},
      {"Yards", &GL::PuntYards, GridShow::Positive, 0, 6999, {}},
      {"Long", &GL::PuntLong, GridShow::Positive, 0, 99, {}},
      {"Bk", &GL::PuntsBlocked, GridShow::Nonzero, 0, 0, &GL::Punts},
      {"Tb", &GL::PuntTouchbacks, GridShow::Nonzero, 0, 0, &GL::Punts},
      {"In20", &GL::PuntsInside20, GridShow::Nonzero, 0, 0, &GL::Punts},
      {"Ret", &GL::PuntReturnsAllowed, GridShow::Nonzero, 0, 0, &GL::Punts},
      {"Yards", &GL::PuntReturnYardsAllowed, GridShow::Positive, 0, 3999, {}},
  };
  static const std::vector<GridStatColumn> none;
  switch (page) {
    case GridPage::Offense: return offense;
    case GridPage::Passing: return passing;
    case GridPage::Defense: return defense;
    case GridPage::Returns: return returns;
    case GridPage::Kicking: return kicking;
    default: return none;
  }
}

// Sixteen headings; with the blank one over the name column they make the 17 that GridColumnCount
// gives for this page. Their order is also that of the cell numbers used in GridStoreGeneral.
const char* const kGridGeneralHeadings[] = {"Full Name", "Short Name", "Age", "Offense", "Defense", "Special",
                                        "Salary",    "Game",       "Uniform", "Fum", "Rec",   "FTD",
                                        "LngS",      "Hold",       "Gun",  "Contract"};
const char* const kGridRatingHeadings[] = {"Durab", "Run Bk",  "Pass Bk", "Run Def",   "Pass Def", "Rush",
                                       "Rn Style", "Sho Yds", "Breakaway", "Audible", "Pressure"};

std::string GridText(long long n) { return std::to_string(n); }

// Zero is blank under both Nonzero and Positive, but a value of -4 shows as "-4" under Nonzero and
// as blank under Positive.
std::string GridShown(long long n, GridShow show) {
  if (show == GridShow::Nonzero && n == 0) return {};
  if (show == GridShow::Positive && n <= 0) return {};
  return GridText(n);
}

long long GridGet(const StatLineRecord& line, const std::variant<GridByteField, GridIntegerField>& m) {
  return std::visit([&](auto member) { return static_cast<long long>(line.*member); }, m);
}
// The cast narrows without a check, so the caller must have tested `n` against the column's range
// first.
void GridSet(StatLineRecord& line, const std::variant<GridByteField, GridIntegerField>& m, long long n) {
  std::visit([&](auto member) { line.*member = static_cast<std::remove_reference_t<decltype(line.*member)>>(n); }, m);
}

// The match is exact and case counts: "qb" is not "QB", and an empty text matches none of the
// codes used here.
bool GridCodeIn(std::string_view text, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (text == c) return true;
  return false;
}

// A row shorter than the page reads as if its missing cells were empty, so callers need not check
// its length.
std::string GridCell(const std::vector<std::string>& cells, std::size_t column) {
  return column < cells.size() ? cells[column] : std::string();
}

// Stores `n` into a byte field when it lies in low..high.
void GridStoreIn(Byte& field, long long n, long long low, long long high) {
  // An outside value is refused, not pulled to the nearest limit: an age typed as 120 leaves the
  // old age. Testing the wide number before the cast also keeps 256 from wrapping to 0.
  if (n >= low && n <= high) field = static_cast<Byte>(n);
}

struct GridDefenceLimits {
  int run, pass, rush;
};
// The highest run, pass and rush ratings for a defensive position. A position not named here gets
// 0 for all three, so nothing but 0 can be stored for it.
GridDefenceLimits GridLimitsOf(positions::CodeSet position) {
  if (positions::In(position, positions::Codes({"DL", "DE", "DT", "DE-LB"}))) return {10, 0, 6};
  if (positions::In(position, positions::Codes({"LB", "OLB", "ILB"}))) return {7, 5, 4};
  if (position == positions::Codes({"LB-S"})) return {6, 5, 4};
  if (positions::In(position, positions::Codes({"DB", "CB"}))) return {3, 10, 1};
  if (position == positions::Codes({"S"})) return {4, 10, 1};
  return {0, 0, 0};
}

// Cell numbers here must match the order in which GridRowCells fills the General page. Most fields
// keep their value when the cell is unusable, but the three marks and the contract text are
// overwritten each time, so a row that is too short clears them.
void GridStoreGeneral(SlotState& ts, int slot, int player, const std::vector<std::string>& cells) {
  PlayerRecord& r = ts.Players(slot, player);
  StatLineRecord& line = ts.PlayerStats(StatKind::RealLife, slot, player);
  auto n = [&](std::size_t c) { return TypedWholeNumber(GridCell(cells, c)); };
  // An emptied name keeps the stored one: a player without a full name would become an
  // empty roster place at the next load.
  if (std::string full = Trim(GridCell(cells, 1)); !full.empty()) r.FullName = full.substr(0, 20);
  if (std::string shortName = Trim(GridCell(cells, 2)); !shortName.empty()) r.ShortName = shortName.substr(0, 10);
  GridStoreIn(r.Age, n(3), 0, 99);
  // Text outside the list, an empty cell included, leaves the stored position alone; the defensive
  // and special positions below work the same way.
  if (std::string p = Trim(GridCell(cells, 4)); GridCodeIn(p, {"HB", "TE", "QB-WR", "QB", "RB", "WR", "QB-RB", "RB-WR", "TE-WR",
                                                       "C", "G", "T", "C-G", "C-T", "G-T", "OL"}))
    r.OffensePosition = p;
  if (std::string p = Trim(GridCell(cells, 5)); GridCodeIn(p, {"DL", "DE", "DT", "LB", "DE-LB", "OLB", "ILB", "DB", "S", "CB", "LB-S"}))
    r.DefensePosition = p;
  if (std::string p = Trim(GridCell(cells, 6)); GridCodeIn(p, {"RET", "P", "ALL", "K-P", "K", "KR", "PR"})) r.SpecialPosition = p;
  // The same range that CountRoster accepts, so a salary stored here is not set to 0 when the
  // payroll is added up.
  if (long long salary = n(7); salary >= 0 && salary <= 32000) r.Salary = static_cast<Long>(salary);
  GridStoreIn(line.Games, n(8), 0, 25);
  GridStoreIn(r.UniformNumber, n(9), 0, 99);
  GridStoreIn(line.Fumbles, n(10), 0, 99);
  GridStoreIn(line.FumblesRecovered, n(11), 0, 99);
  GridStoreIn(line.FumbleTouchdowns, n(12), 0, 99);
  // "y" and "Y" set the mark and anything else clears it, so emptying the cell is how a mark is
  // removed.
  auto mark = [&](std::size_t c) -> Byte { return UpperCase(Trim(GridCell(cells, c))) == "Y" ? 1 : 0; };
  r.LongSnapSpecialist = mark(13);
  r.HoldSpecialist = mark(14);
  r.GunnerSpecialist = mark(15);
  ts.PlayerExtras(slot, player).ContractText = GridCell(cells, 16).substr(0, 10);
  // These two run last because they work from the slot after the new position texts and names have
  // been stored. The name split is called for the whole slot, not for this player alone.
  ReadPositionCodes(ts, slot, player);
  SplitPlayerNames(ts, slot);
}

// The limits depend on the positions held in the record, not on anything in `cells`, so a position
// changed on the General page must be stored before this runs for its limits to apply.
void GridStoreRatings(SlotState& ts, int slot, int player, const std::vector<std::string>& cells) {
  PlayerRecord& r = ts.Players(slot, player);
  auto n = [&](std::size_t c) { return TypedWholeNumber(GridCell(cells, c)); };
  const positions::CodeSet offense = positions::CodeOfField(r.OffensePosition);
  const bool back = offense == positions::Codes({"RB"});
  GridStoreIn(r.Durability, n(1), 1, 5);
  // Blocking: backs and ends up to 5, linemen up to 10, nobody else blocks.
  for (auto [column, field] : {std::pair{std::size_t{2}, &r.RunBlock}, {std::size_t{3}, &r.PassBlock}}) {
    // For the two groups that block, an out-of-range number keeps the old rating; for everyone
    // else the rating is set to 0 whatever was typed.
    if (positions::In(offense, positions::Codes({"RB", "RB-WR", "TE", "TE-WR", "HB"})))
      GridStoreIn(*field, n(column), 0, 5);
    else if (positions::In(offense, positions::Codes({"C", "G", "T", "C-G", "C-T", "G-T", "OL"})))
      GridStoreIn(*field, n(column), 0, 10);
    else
      *field = 0;
  }
  // Defence: the three only when their sum is a rating, each within its position's limit.
  const long long run = n(4), pass = n(5), rush = n(6);
  // Two tests apply. A linebacker typed as 7, 5, 0 sums to 12, so all three ratings stay as they
  // were. A "DL" typed as 8, 1, 1 sums to 10, so run 8 and rush 1 are stored while pass 1 is
  // refused by its limit of 0.
  if (const long long sum = run + pass + rush; sum >= 0 && sum <= 10) {
    const GridDefenceLimits limits = GridLimitsOf(positions::CodeOfField(r.DefensePosition));
    GridStoreIn(r.RunDefense, run, 0, limits.run);
    GridStoreIn(r.PassDefense, pass, 0, limits.pass);
    GridStoreIn(r.PassRush, rush, 0, limits.rush);
  }
  // A valid letter typed in the cell wins; failing that, a valid stored letter stays; only when
  // neither is valid does the position choose, "B" for a code of exactly "RB" and "O" otherwise.
  // Lower case is not accepted.
  if (std::string style = Trim(GridCell(cells, 7)); GridCodeIn(style, {"I", "O", "B"}))
    r.RushingStyle = style;
  else if (!GridCodeIn(r.RushingStyle, {"B", "I", "O"}))
    r.RushingStyle = back ? "B" : "O";
  // Unlike the other ratings, short yardage and breakaway do not keep the old value when the typed
  // one is outside 1..5: a 0 or a 7 becomes 3 for a back and 1 for others. After a store both are
  // therefore in 1..5.
  const Byte fallback = back ? 3 : 1;
  for (auto [column, field] : {std::pair{std::size_t{8}, &r.ShortYardage}, {std::size_t{9}, &r.Breakaway}}) {
    const long long v = n(column);
    *field = v >= 1 && v <= 5 ? static_cast<Byte>(v) : fallback;
  }
  GridStoreIn(r.Audible, n(10), 0, 5);
  GridStoreIn(r.Pressure, n(11), 0, 5);
}

}  // namespace

// The page is used as an index unchecked, so it must be one of the kGridPages enumerators.
const char* GridPageWord(GridPage page) { return kGridWords[static_cast<int>(page)]; }
const char* GridPageTab(GridPage page) { return kGridTabs[static_cast<int>(page)]; }

// The reverse of GridPageWord, matching the upper-case words exactly; a word it does not know
// opens the General page.
GridPage GridPageOfWord(std::string_view word) {
  for (int i = 0; i < kGridPages; ++i)
    if (word == kGridWords[i]) return static_cast<GridPage>(i);
  return GridPage::General;
}

// The counts include the name column. The 17 and 12 are written out by hand and must be changed
// together with the heading lists and the cells built in GridRowCells; the statistics pages follow
// their tables.
int GridColumnCount(GridPage page) {
  switch (page) {
    case GridPage::General: return 17;
    case GridPage::Ratings: return 12;
    default: return static_cast<int>(GridStatColumns(page).size()) + 1;
  }
}

// The first heading is blank because it stands over the short name that starts each row.
std::vector<std::string> GridHeadings(GridPage page) {
  std::vector<std::string> headings{""};
  if (page == GridPage::General)
    headings.insert(headings.end(), std::begin(kGridGeneralHeadings), std::end(kGridGeneralHeadings));
  else if (page == GridPage::Ratings)
    headings.insert(headings.end(), std::begin(kGridRatingHeadings), std::end(kGridRatingHeadings));
  else
    for (const GridStatColumn& c : GridStatColumns(page)) headings.emplace_back(c.heading);
  return headings;
}

// Only the General page varies by column: the full name is widest, then the short name and
// contract, then age to salary (3 to 7), and the rest, column 0 included, take 450.
int GridColumnWidth(GridPage page, int column) {
  switch (page) {
    case GridPage::General:
      if (column == 1) return 1600;
      if (column == 2 || column == 16) return 1100;
      if (column >= 3 && column <= 7) return 700;
      return 450;
    case GridPage::Ratings: return 750;
    case GridPage::Offense: return 475;
    case GridPage::Passing: return 575;
    case GridPage::Defense: return 750;
    case GridPage::Returns: return 575;
    case GridPage::Kicking: return 485;
  }
  return 450;
}

// 20 is the length at which GridStoreGeneral cuts a full name; shorter fields are typed under the
// same limit and cut when stored. Four characters are enough for the widest statistics limits,
// 9999 and -99.
int GridEditLength(GridPage page) { return page == GridPage::General ? 20 : 4; }

// Returns as many cells as GridColumnCount gives for the page. Nothing in the slot is changed.
std::vector<std::string> GridRowCells(const SlotState& ts, int slot, int player, GridPage page) {
  const PlayerRecord& r = ts.Players(slot, player);
  const StatLineRecord& line = ts.PlayerStats(StatKind::RealLife, slot, player);
  std::vector<std::string> cells{TrimRight(r.ShortName)};
  auto mark = [](Byte b) { return b == 1 ? std::string("Y") : std::string(); };
  switch (page) {
    case GridPage::General:
      // The order must match kGridGeneralHeadings and the cell numbers in GridStoreGeneral. Salary
      // and uniform number are written even when 0, while age, games and the fumble figures are
      // blank at 0.
      cells.insert(cells.end(),
                   {Trim(r.FullName), Trim(r.ShortName), GridShown(r.Age, GridShow::Nonzero), Trim(r.OffensePosition),
                    Trim(r.DefensePosition), Trim(r.SpecialPosition), GridText(r.Salary), GridShown(line.Games, GridShow::Nonzero),
                    GridText(r.UniformNumber), GridShown(line.Fumbles, GridShow::Nonzero),
                    GridShown(line.FumblesRecovered, GridShow::Nonzero), GridShown(line.FumbleTouchdowns, GridShow::Nonzero),
                    mark(r.LongSnapSpecialist), mark(r.HoldSpecialist), mark(r.GunnerSpecialist),
                    ts.PlayerExtras(slot, player).ContractText});
      break;
    case GridPage::Ratings:
      // Same order as kGridRatingHeadings and the cell numbers in GridStoreRatings. A rating of 0
      // shows as blank; the rushing style is passed through as stored.
      cells.insert(cells.end(), {GridShown(r.Durability, GridShow::Nonzero), GridShown(r.RunBlock, GridShow::Nonzero),
                                 GridShown(r.PassBlock, GridShow::Nonzero), GridShown(r.RunDefense, GridShow::Nonzero),
                                 GridShown(r.PassDefense, GridShow::Nonzero), GridShown(r.PassRush, GridShow::Nonzero),
                                 r.RushingStyle, GridShown(r.ShortYardage, GridShow::Nonzero),
                                 GridShown(r.Breakaway, GridShow::Nonzero), GridShown(r.Audible, GridShow::Nonzero),
                                 GridShown(r.Pressure, GridShow::Nonzero)});
      break;
    default:
      for (const GridStatColumn& c : GridStatColumns(page)) cells.push_back(GridShown(GridGet(line, c.member), c.show));
  }
  return cells;
}

// Works on one player and one page; fields belonging to other pages are not touched, apart from
// what the General page's follow-up calls update.
void StoreGridRow(SlotState& ts, int slot, int player, GridPage page, const std::vector<std::string>& cells) {
  if (page == GridPage::General) return GridStoreGeneral(ts, slot, player, cells);
  if (page == GridPage::Ratings) return GridStoreRatings(ts, slot, player, cells);
  StatLineRecord& line = ts.PlayerStats(StatKind::RealLife, slot, player);
  const std::vector<GridStatColumn>& columns = GridStatColumns(page);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const GridStatColumn& column = columns[c];
    const long long n = TypedWholeNumber(GridCell(cells, c + 1));
    // The bound is read from the record, which already holds what earlier columns of this row
    // stored. With 30 typed for attempts and 18 for completions, 18 is tested against the new 30.
    // If the attempts were refused, the old attempts are the limit.
    const long long high = column.bound ? GridGet(line, *column.bound) : column.high;
    // Each column is judged on its own, so one refused number does not stop the rest of the row
    // from being stored.
    if (n >= column.low && n <= high) GridSet(line, column.member, n);
  }
}

}  // namespace tolvane
