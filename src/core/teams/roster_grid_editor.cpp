#include "core/teams/roster_grid_editor.hpp"

#include <initializer_list>
#include <optional>
#include <variant>

#include "core/data/files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

constexpr const char* kWords[kGridPages] = {"GENERAL", "RATINGS", "OFFENSE", "PASSING", "DEFENSE", "RETURNS", "KICKING"};
constexpr const char* kTabs[kGridPages] = {"General", "Ratings", "Offense", "Passing", "Defense", "Returns", "Kicking"};

// When a stored value is written into its cell.
enum class Show { Always, Nonzero, Positive };

using ByteField = Byte StatLineRecord::*;
using IntegerField = Integer StatLineRecord::*;

// A column of a statistics page: the field of the real-life line, when it shows, its range
// and, for a range bounded by another field of the row, that field.
struct StatColumn {
  const char* heading;
  std::variant<ByteField, IntegerField> member;
  Show show;
  long long low, high;
  std::optional<std::variant<ByteField, IntegerField>> bound;
};

using L = StatLineRecord;

const std::vector<StatColumn>& StatColumns(GridPage page) {
  static const std::vector<StatColumn> offense = {
      {"Rush", &L::RushAttempts, Show::Nonzero, 0, 999, {}},
      {"Yds", &L::RushYards, Show::Nonzero, -99, 3999, {}},
      {"Long", &L::RushLong, Show::Nonzero, -99, 99, {}},
      {"TD", &L::RushTouchdowns, Show::Nonzero, 0, 99, {}},
      {"Fd", &L::RushFirstDowns, Show::Nonzero, 0, 255, {}},
      {"10+", &L::Rushes10Plus, Show::Nonzero, 0, 255, {}},
      {"Rec", &L::Receptions, Show::Nonzero, 0, 255, {}},
      {"Yds", &L::ReceivingYards, Show::Nonzero, -29, 3999, {}},
      {"Long", &L::ReceivingLong, Show::Nonzero, -29, 99, {}},
      {"TD", &L::ReceivingTouchdowns, Show::Nonzero, 0, 99, {}},
      {"Fd", &L::ReceivingFirstDowns, Show::Nonzero, 0, 255, {}},
      {"25+", &L::Receptions25Plus, Show::Nonzero, 0, 255, {}},
      {"Drop", &L::Drops, Show::Nonzero, 0, 255, {}},
      {"RAC", &L::RunAfterCatchYards, Show::Nonzero, -99, 2999, {}},
      {"Fum", &L::Fumbles, Show::Nonzero, 0, 99, {}},
      {"FRec", &L::FumblesRecovered, Show::Nonzero, 0, 99, {}},
      {"FTd", &L::FumbleTouchdowns, Show::Nonzero, 0, 99, {}},
  };
  static const std::vector<StatColumn> passing = {
      {"Att", &L::PassAttempts, Show::Nonzero, 0, 999, {}},
      {"Comp", &L::PassCompletions, Show::Nonzero, 0, 0, &L::PassAttempts},
      {"Yds", &L::PassYards, Show::Nonzero, -99, 9999, {}},
      {"TD", &L::PassTouchdowns, Show::Nonzero, 0, 0, &L::PassCompletions},
      {"Int", &L::InterceptionsThrown, Show::Nonzero, 0, 99, {}},
      {"Long", &L::PassLong, Show::Nonzero, 0, 99, {}},
      {"Sack", &L::TimesSacked, Show::Nonzero, 0, 199, {}},
      {"Bad", &L::BadPasses, Show::Nonzero, 0, 199, {}},
      {"25+", &L::Passes25Plus, Show::Nonzero, 0, 99, {}},
  };
  static const std::vector<StatColumn> defense = {
      {"Int", &L::Interceptions, Show::Nonzero, 0, 99, {}},
      {"Int Yds", &L::InterceptionYards, Show::Positive, -10, 999, {}},
      {"Int Long", &L::InterceptionLong, Show::Positive, -10, 999, {}},
      {"Int TD", &L::InterceptionTouchdowns, Show::Nonzero, 0, 9, {}},
      {"Tackles", &L::Tackles, Show::Nonzero, 0, 255, {}},
      {"Sacks", &L::Sacks, Show::Nonzero, 0, 99, {}},
      {"Hurry", &L::Hurries, Show::Nonzero, 0, 99, {}},
      {"Stuffs", &L::Stuffs, Show::Nonzero, 0, 99, {}},
      {"Deflect", &L::Deflections, Show::Nonzero, 0, 99, {}},
      {"Safety", &L::Safeties, Show::Nonzero, 0, 9, {}},
      {"Force Fmb", &L::ForcedFumbles, Show::Nonzero, 0, 19, {}},
  };
  static const std::vector<StatColumn> returns = {
      {"Kick Ret", &L::KickReturns, Show::Nonzero, 0, 255, {}},
      {"Yards", &L::KickReturnYards, Show::Positive, -99, 2999, {}},
      {"Long", &L::KickReturnLong, Show::Positive, -9, 109, {}},
      {"TD", &L::KickReturnTouchdowns, Show::Nonzero, 0, 0, &L::KickReturns},
      {"Punt Ret", &L::PuntReturns, Show::Positive, 0, 255, {}},
      {"FC", &L::FairCatches, Show::Nonzero, 0, 0, &L::PuntReturns},
      {"Yards", &L::PuntReturnYards, Show::Positive, -99, 2999, {}},
      {"Long", &L::PuntReturnLong, Show::Positive, -9, 109, {}},
      {"TD", &L::PuntReturnTouchdowns, Show::Nonzero, 0, 0, &L::PuntReturns},
  };
  static const std::vector<StatColumn> kicking = {
      {"XPA", &L::ExtraPointAttempts, Show::Nonzero, 0, 255, {}},
      {"XPM", &L::ExtraPointsMade, Show::Nonzero, 0, 0, &L::ExtraPointAttempts},
      {"FGA", &L::FieldGoalAttempts, Show::Nonzero, 0, 255, {}},
      {"FGM", &L::FieldGoalsMade, Show::Nonzero, 0, 0, &L::FieldGoalAttempts},
      {"Long", &L::FieldGoalLong, Show::Nonzero, 0, 99, {}},
      {"Att40", &L::FieldGoalAttempts40Plus, Show::Nonzero, 0, 0, &L::FieldGoalAttempts},
      {"Made", &L::FieldGoalsMade40Plus, Show::Nonzero, 0, 0, &L::FieldGoalAttempts40Plus},
      {"Att50", &L::FieldGoalAttempts50Plus, Show::Nonzero, 0, 0, &L::FieldGoalAttempts},
      {"Made", &L::FieldGoalsMade50Plus, Show::Nonzero, 0, 0, &L::FieldGoalAttempts50Plus},
      {"Punts", &L::Punts, Show::Nonzero, 0, 255, {}},
      {"Yards", &L::PuntYards, Show::Positive, 0, 6999, {}},
      {"Long", &L::PuntLong, Show::Positive, 0, 99, {}},
      {"Bk", &L::PuntsBlocked, Show::Nonzero, 0, 0, &L::Punts},
      {"Tb", &L::PuntTouchbacks, Show::Nonzero, 0, 0, &L::Punts},
      {"In20", &L::PuntsInside20, Show::Nonzero, 0, 0, &L::Punts},
      {"Ret", &L::PuntReturnsAllowed, Show::Nonzero, 0, 0, &L::Punts},
      {"Yards", &L::PuntReturnYardsAllowed, Show::Positive, 0, 3999, {}},
  };
  static const std::vector<StatColumn> none;
  switch (page) {
    case GridPage::Offense: return offense;
    case GridPage::Passing: return passing;
    case GridPage::Defense: return defense;
    case GridPage::Returns: return returns;
    case GridPage::Kicking: return kicking;
    default: return none;
  }
}

const char* const kGeneralHeadings[] = {"Full Name", "Short Name", "Age", "Offense", "Defense", "Special",
                                        "Salary",    "Game",       "Uniform", "Fum", "Rec",   "FTD",
                                        "LngS",      "Hold",       "Gun",  "Contract"};
const char* const kRatingHeadings[] = {"Durab", "Run Bk",  "Pass Bk", "Run Def",   "Pass Def", "Rush",
                                       "Rn Style", "Sho Yds", "Breakaway", "Audible", "Pressure"};

std::string Number(long long n) { return std::to_string(n); }

std::string Shown(long long n, Show show) {
  if (show == Show::Nonzero && n == 0) return {};
  if (show == Show::Positive && n <= 0) return {};
  return Number(n);
}

long long Get(const StatLineRecord& line, const std::variant<ByteField, IntegerField>& m) {
  return std::visit([&](auto member) { return static_cast<long long>(line.*member); }, m);
}
void Set(StatLineRecord& line, const std::variant<ByteField, IntegerField>& m, long long n) {
  std::visit([&](auto member) { line.*member = static_cast<std::remove_reference_t<decltype(line.*member)>>(n); }, m);
}

bool OneOf(std::string_view text, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (text == c) return true;
  return false;
}

std::string Cell(const std::vector<std::string>& cells, std::size_t column) {
  return column < cells.size() ? cells[column] : std::string();
}

// Stores `n` into a byte field when it lies in low..high.
void StoreIn(Byte& field, long long n, long long low, long long high) {
  if (n >= low && n <= high) field = static_cast<Byte>(n);
}

struct DefenceLimits {
  int run, pass, rush;
};
DefenceLimits LimitsOf(std::string_view position) {
  if (OneOf(position, {"DL", "DE", "DT", "DE-LB"})) return {10, 0, 6};
  if (OneOf(position, {"LB", "OLB", "ILB"})) return {7, 5, 4};
  if (position == "LB-S") return {6, 5, 4};
  if (OneOf(position, {"DB", "CB"})) return {3, 10, 1};
  if (position == "S") return {4, 10, 1};
  return {0, 0, 0};
}

void StoreGeneral(SlotState& ts, int slot, int player, const std::vector<std::string>& cells) {
  PlayerRecord& r = ts.Players(slot, player);
  StatLineRecord& line = ts.PlayerStats(StatKind::RealLife, slot, player);
  auto n = [&](std::size_t c) { return TypedWholeNumber(Cell(cells, c)); };
  // An emptied name keeps the stored one: a player without a full name would become an
  // empty roster place at the next load.
  if (std::string full = Trim(Cell(cells, 1)); !full.empty()) r.FullName = full.substr(0, 20);
  if (std::string shortName = Trim(Cell(cells, 2)); !shortName.empty()) r.ShortName = shortName.substr(0, 10);
  StoreIn(r.Age, n(3), 0, 99);
  if (std::string p = Trim(Cell(cells, 4)); OneOf(p, {"HB", "TE", "QB-WR", "QB", "RB", "WR", "QB-RB", "RB-WR", "TE-WR",
                                                       "C", "G", "T", "C-G", "C-T", "G-T", "OL"}))
    r.OffensePosition = p;
  if (std::string p = Trim(Cell(cells, 5)); OneOf(p, {"DL", "DE", "DT", "LB", "DE-LB", "OLB", "ILB", "DB", "S", "CB", "LB-S"}))
    r.DefensePosition = p;
  if (std::string p = Trim(Cell(cells, 6)); OneOf(p, {"RET", "P", "ALL", "K-P", "K", "KR", "PR"})) r.SpecialPosition = p;
  if (long long salary = n(7); salary >= 0 && salary <= 32000) r.Salary = static_cast<Long>(salary);
  StoreIn(line.Games, n(8), 0, 25);
  StoreIn(r.UniformNumber, n(9), 0, 99);
  StoreIn(line.Fumbles, n(10), 0, 99);
  StoreIn(line.FumblesRecovered, n(11), 0, 99);
  StoreIn(line.FumbleTouchdowns, n(12), 0, 99);
  auto mark = [&](std::size_t c) -> Byte { return UpperCase(Trim(Cell(cells, c))) == "Y" ? 1 : 0; };
  r.LongSnapSpecialist = mark(13);
  r.HoldSpecialist = mark(14);
  r.GunnerSpecialist = mark(15);
  ts.PlayerExtras(slot, player).ContractText = Cell(cells, 16).substr(0, 10);
  ReadPositionCodes(ts, slot, player);
  SplitPlayerNames(ts, slot);
}

void StoreRatings(SlotState& ts, int slot, int player, const std::vector<std::string>& cells) {
  PlayerRecord& r = ts.Players(slot, player);
  auto n = [&](std::size_t c) { return TypedWholeNumber(Cell(cells, c)); };
  const std::string offense = Trim(r.OffensePosition);
  const bool back = offense == "RB";
  StoreIn(r.Durability, n(1), 1, 5);
  // Blocking: backs and ends up to 5, linemen up to 10, nobody else blocks.
  for (auto [column, field] : {std::pair{std::size_t{2}, &r.RunBlock}, {std::size_t{3}, &r.PassBlock}}) {
    if (OneOf(offense, {"RB", "RB-WR", "TE", "TE-WR", "HB"}))
      StoreIn(*field, n(column), 0, 5);
    else if (OneOf(offense, {"C", "G", "T", "C-G", "C-T", "G-T", "OL"}))
      StoreIn(*field, n(column), 0, 10);
    else
      *field = 0;
  }
  // Defence: the three only when their sum is a rating, each within its position's limit.
  const long long run = n(4), pass = n(5), rush = n(6);
  if (const long long sum = run + pass + rush; sum >= 0 && sum <= 10) {
    const DefenceLimits limits = LimitsOf(Trim(r.DefensePosition));
    StoreIn(r.RunDefense, run, 0, limits.run);
    StoreIn(r.PassDefense, pass, 0, limits.pass);
    StoreIn(r.PassRush, rush, 0, limits.rush);
  }
  if (std::string style = Trim(Cell(cells, 7)); OneOf(style, {"I", "O", "B"}))
    r.RushingStyle = style;
  else if (!OneOf(r.RushingStyle, {"B", "I", "O"}))
    r.RushingStyle = back ? "B" : "O";
  const Byte fallback = back ? 3 : 1;
  for (auto [column, field] : {std::pair{std::size_t{8}, &r.ShortYardage}, {std::size_t{9}, &r.Breakaway}}) {
    const long long v = n(column);
    *field = v >= 1 && v <= 5 ? static_cast<Byte>(v) : fallback;
  }
  StoreIn(r.Audible, n(10), 0, 5);
  StoreIn(r.Pressure, n(11), 0, 5);
}

}  // namespace

const char* GridPageWord(GridPage page) { return kWords[static_cast<int>(page)]; }
const char* GridPageTab(GridPage page) { return kTabs[static_cast<int>(page)]; }

GridPage GridPageOfWord(std::string_view word) {
  for (int i = 0; i < kGridPages; ++i)
    if (word == kWords[i]) return static_cast<GridPage>(i);
  return GridPage::General;
}

int GridColumnCount(GridPage page) {
  switch (page) {
    case GridPage::General: return 17;
    case GridPage::Ratings: return 12;
    default: return static_cast<int>(StatColumns(page).size()) + 1;
  }
}

std::vector<std::string> GridHeadings(GridPage page) {
  std::vector<std::string> headings{""};
  if (page == GridPage::General)
    headings.insert(headings.end(), std::begin(kGeneralHeadings), std::end(kGeneralHeadings));
  else if (page == GridPage::Ratings)
    headings.insert(headings.end(), std::begin(kRatingHeadings), std::end(kRatingHeadings));
  else
    for (const StatColumn& c : StatColumns(page)) headings.emplace_back(c.heading);
  return headings;
}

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

int GridEditLength(GridPage page) { return page == GridPage::General ? 20 : 4; }

std::vector<std::string> GridRowCells(const SlotState& ts, int slot, int player, GridPage page) {
  const PlayerRecord& r = ts.Players(slot, player);
  const StatLineRecord& line = ts.PlayerStats(StatKind::RealLife, slot, player);
  std::vector<std::string> cells{TrimRight(r.ShortName)};
  auto mark = [](Byte b) { return b == 1 ? std::string("Y") : std::string(); };
  switch (page) {
    case GridPage::General:
      cells.insert(cells.end(),
                   {Trim(r.FullName), Trim(r.ShortName), Shown(r.Age, Show::Nonzero), Trim(r.OffensePosition),
                    Trim(r.DefensePosition), Trim(r.SpecialPosition), Number(r.Salary), Shown(line.Games, Show::Nonzero),
                    Number(r.UniformNumber), Shown(line.Fumbles, Show::Nonzero),
                    Shown(line.FumblesRecovered, Show::Nonzero), Shown(line.FumbleTouchdowns, Show::Nonzero),
                    mark(r.LongSnapSpecialist), mark(r.HoldSpecialist), mark(r.GunnerSpecialist),
                    ts.PlayerExtras(slot, player).ContractText});
      break;
    case GridPage::Ratings:
      cells.insert(cells.end(), {Shown(r.Durability, Show::Nonzero), Shown(r.RunBlock, Show::Nonzero),
                                 Shown(r.PassBlock, Show::Nonzero), Shown(r.RunDefense, Show::Nonzero),
                                 Shown(r.PassDefense, Show::Nonzero), Shown(r.PassRush, Show::Nonzero),
                                 r.RushingStyle, Shown(r.ShortYardage, Show::Nonzero),
                                 Shown(r.Breakaway, Show::Nonzero), Shown(r.Audible, Show::Nonzero),
                                 Shown(r.Pressure, Show::Nonzero)});
      break;
    default:
      for (const StatColumn& c : StatColumns(page)) cells.push_back(Shown(Get(line, c.member), c.show));
  }
  return cells;
}

void StoreGridRow(SlotState& ts, int slot, int player, GridPage page, const std::vector<std::string>& cells) {
  if (page == GridPage::General) return StoreGeneral(ts, slot, player, cells);
  if (page == GridPage::Ratings) return StoreRatings(ts, slot, player, cells);
  StatLineRecord& line = ts.PlayerStats(StatKind::RealLife, slot, player);
  const std::vector<StatColumn>& columns = StatColumns(page);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const StatColumn& column = columns[c];
    const long long n = TypedWholeNumber(Cell(cells, c + 1));
    const long long high = column.bound ? Get(line, *column.bound) : column.high;
    if (n >= column.low && n <= high) Set(line, column.member, n);
  }
}

}  // namespace tolvane
