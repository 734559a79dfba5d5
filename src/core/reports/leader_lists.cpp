// The leaders' lists: each category ranked by its primary statistic with its printed lines,
// and the ranked lines of each of its secondary statistics.

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/data/exchange_sorts.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/passer_rating.hpp"
#include "core/data/printed_text.hpp"
#include "core/reports/leaders.hpp"

namespace tolvane {

namespace {

using Line = StatLineRecord;

// R(w, f) x: x through the pattern f, blanks in front up to w characters.
std::string R(int width, std::string_view pattern, double x) {
  const std::string text = PatternText(x, pattern);
  // A text already as wide as the field is kept whole, so a large number pushes the rest of the
  // line to the right instead of losing digits. R(4, "##0", 7) gives three blanks and "7".
  return text.size() >= static_cast<std::size_t>(width) ? text : std::string(width - text.size(), ' ') + text;
}

// ---- primary ------------------------------------------------------------------------------

struct PrimaryLayout {
  const char* title;
  const char* heading;
  std::vector<std::string> secondaryNames;
};

// The layouts are built once, on the first call, and the reference stays valid afterwards. A
// layout is found by category number less one, so the rows must stay in the order of those
// numbers. Each has as many secondary names as SecondaryTable has rows for the category, though
// the wording differs in places ("Passing Int's" here, "Interceptions" there).
const PrimaryLayout& LayoutOf(LeaderCategory c) {
  static const std::vector<PrimaryLayout> layouts = {
      {"Rushing", "Att  Yds  Ave Lg TD",
       {"Rushing Attempts", "Rushing Average", "Rushing Long", "Rushing Touchdowns", "Rushing Gains Of 10+",
        "Rushing First Downs", "Rushing First Down%", "Rushing Touchdown%", "Yards/Game"}},
      {"Receiving", " No  Yds  Ave Lg TD",
       {"Receiving Yards", "Receiving Average", "Receiving Long", "Receiving Touchdowns", "Receiving Gains Of 25+",
        "Receiving First Downs", "Receiving Drops", "Receiving Pass Attempts", "Receiving First Down%",
        "Receiving Touchdown%", "RAC Yards", "RAC Yards/Catch", "Yards/Game"}},
      {"Passing", "  Att Cmp    C% Yards  In    I%  Lg  TD   TD%  Rate",
       {"Pass Attempts", "Pass Completions", "Passing Yards", "Passing Int's", "Passing TD's", "Yards/Pass Attempt",
        "Yards/Completion", "Passing Comp%", "Passing Int%", "Passing TD%", "Times Sacked", "Sack%", "Yards/Game",
        "Passes Gains 25+", "Bad Passes"}},
      {"Interceptions", " No  Yards  Ave   Lg TD",
       {"Interception Yardage", "Interception Average", "Long Interception Ret", "Interception Touchdowns",
        "Deflections"}},
      {"Sacks", " ", {"Sack Yards", "Hurries"}},
      {"Tackles", " ", {"Stuffs", "Stuff Yards", "Tackle/Game", "Forced Fumbles", "Safeties"}},
      {"Kick Returns", " No  Yds  Ave  Lg TD",
       {"Kick Returns", "Kick Return Yards", "Kick Return Long", "Kick Return Touchdowns"}},
      {"Punt Returns", "No Fc  Yds  Ave Lg TD",
       {"Punt Returns", "Fair Catches", "Punt Return Yards", "Punt Return Long", "Punt Return Touchdowns"}},
      {"Kicking", "FGA FGM   FG% 40 50 Lg Pts",
       {"Field Goal Attempts", "Field Goals Made", "Field Goal", "Field Goals 40+", "Field Goals 50+",
        "Long Field Goals", "Extra Point Attempts", "Extra Points Made", "Extra Point%"}},
      {"Punting", "No Yards Tb 20 Lg Bk  Ave",
       {"Punts", "Punt Yardage", "Punts Inside 20", "Touchbacks", "Long Punt", "Punts Blocked", "Net Average"}},
      {"Fumbles", " ", {"Fumble Recoveries", "Recovery Touchdowns"}},
      {"Scoring", "  Tot    FG    XP TwoPt  Rush   Rec   Int K-Ret P-Ret  F-TD  Sfty",
       {"Kicking Points", "Total TDs", "Two Pointers"}},
  };
  return layouts[static_cast<std::size_t>(CategoryNumber(c) - 1)];
}

// Passing touchdowns are left out, since the points go to the player who scores. Two rushing
// touchdowns, one field goal and four extra points make 12 + 3 + 4 = 19. The Scoring list ranks by
// this value and prints it as its first figure, so both must come from here.
int Points(const Line& s) {
  return 6 * (s.RushTouchdowns + s.ReceivingTouchdowns + s.InterceptionTouchdowns + s.KickReturnTouchdowns +
              s.PuntReturnTouchdowns + s.FumbleTouchdowns) +
         3 * s.FieldGoalsMade + 2 * s.TwoPointConversions + 2 * s.Safeties + s.ExtraPointsMade;
}

// Sorts by a stored count, in the order of the exchange sort whose key at the outer
// position is read afresh at every comparison. A key depends on nothing the sort changes,
// so each entry's key is worked out once, and a league of 192 teams is sorted in n log n.
template <class Key>
void RankByCurrentKey(const LeaderSet&, std::vector<int>& list, Key key, SortOrder order = SortOrder::HighFirst) {
  KeyedExchangeSortBackward(list, key, order);
}

// Sorts by a key taken once for each outer position (the stable order).
template <class Key>
void RankByFixedKey(const LeaderSet&, std::vector<int>& list, Key key, SortOrder order = SortOrder::HighFirst) {
  // Entries with equal keys keep the order they had in the list, which is the order the previous
  // sort of the same category left behind.
  KeyedStableInsertionSort(list, key, order);
}

// Reorders the category's candidate list inside the set, highest key first. Categories ranked by a
// plain count use the exchange sort; those ranked by an average, a rating or kicking points use
// the stable one. Where an average is ranked, a constant is added for players with enough
// attempts, which lifts them above the others while both groups stay ordered by the average
// itself.
void RankPrimary(LeaderSet& set, LeaderCategory c) {
  std::vector<int>& list = set.Candidates(c);
  auto line = [&set](int e) -> const Line& { return set.Line(e); };
  switch (c) {
    case LeaderCategory::Rushing: RankByCurrentKey(set, list, [&](int e) { return int{line(e).RushYards}; }); break;
    case LeaderCategory::Receiving: RankByCurrentKey(set, list, [&](int e) { return int{line(e).Receptions}; }); break;
    case LeaderCategory::Passing:
      RankByFixedKey(set, list, [&](int e) {
        // The bound is strict here: with 16 team games, 161 attempts earn the bonus and 160 do
        // not. Qualified, used by the secondary lists, already accepts 160.
        const double bonus = line(e).PassAttempts > 10 * set.TeamGames(e) ? 1000 : 0;
        return LeadersPasserRating(line(e)) + bonus;
      });
      break;
    case LeaderCategory::Interceptions:
      RankByCurrentKey(set, list, [&](int e) { return int{line(e).Interceptions}; });
      break;
    case LeaderCategory::Sacks: RankByCurrentKey(set, list, [&](int e) { return int{line(e).Sacks}; }); break;
    case LeaderCategory::Tackles: RankByCurrentKey(set, list, [&](int e) { return int{line(e).Tackles}; }); break;
    case LeaderCategory::KickReturns:
      RankByFixedKey(set, list, [&](int e) {
        const Line& s = line(e);
        // Over 16 team games, 20 returns for 500 yards sort at 25 + 110 = 135, ahead of 10 returns
        // for 300 yards at 30. The quotient has no guard, so the candidates must have at least one
        // return.
        return static_cast<double>(s.KickReturnYards) / s.KickReturns + (s.KickReturns > set.TeamGames(e) ? 110 : 0);
      });
      break;
    case LeaderCategory::PuntReturns:
      RankByFixedKey(set, list, [&](int e) {
        const Line& s = line(e);
        // Unlike kick returns, exactly one return per team game is enough here. The division again
        // relies on at least one return.
        return static_cast<double>(s.PuntReturnYards) / s.PuntReturns +
               (s.PuntReturns >= set.TeamGames(e) ? 1000 : 0);
      });
      break;
    case LeaderCategory::Kicking:
      RankByFixedKey(set, list, [&](int e) { return 3 * line(e).FieldGoalsMade + line(e).ExtraPointsMade; });
      break;
    case LeaderCategory::Punting:
      RankByFixedKey(set, list, [&](int e) {
        const Line& s = line(e);
        // The minimum is a fixed count, independent of the team's games: 40 punts for 1680 yards
        // sort at 42 + 100 = 142, while 32 punts averaging 45 stay at 45.
        return static_cast<double>(s.PuntYards) / s.Punts + (s.Punts > 32 ? 100 : 0);
      });
      break;
    case LeaderCategory::Fumbles: RankByCurrentKey(set, list, [&](int e) { return int{line(e).Fumbles}; }); break;
    case LeaderCategory::Scoring: RankByCurrentKey(set, list, [&](int e) { return Points(line(e)); }); break;
  }
}

// Builds one printed line: the rank, a blank, the name, then the category's figures in the order
// of its heading in LayoutOf. The name goes in as it stands, without padding, so the figures line
// up only when the names are equally long. A change to a width or to the order here needs the same
// change in the heading.
std::string PrimaryLine(const LeaderSet& set, LeaderCategory c, int rank, int e) {
  const Line& s = set.Line(e);
  const std::string& name = set.Name(e);
  std::string x = R(c == LeaderCategory::Kicking || c == LeaderCategory::Punting ? 3 : 4,
                    c == LeaderCategory::Kicking || c == LeaderCategory::Punting ? "##" : "###", rank) +
                  " " + name;
  switch (c) {
    case LeaderCategory::Rushing:
      // The average divides without a guard, as it does for receptions, interceptions, returns and
      // punts below, so a candidate must have at least one of the category's plays. Passing and
      // field-goal percentages go through Quotient instead.
      x += " " + R(4, "##0", s.RushAttempts) + " " + R(4, "###0", s.RushYards) +
           R(5, "##0.0", static_cast<double>(s.RushYards) / s.RushAttempts) + " " + R(2, "#0", s.RushLong) + " " +
           R(2, "#0", s.RushTouchdowns);
      break;
    case LeaderCategory::Receiving:
      x += " " + R(4, "##0", s.Receptions) + " " + R(4, "###0", s.ReceivingYards) +
           R(5, "##0.0", static_cast<double>(s.ReceivingYards) / s.Receptions) + " " + R(2, "#0", s.ReceivingLong) +
           R(3, "#0", s.ReceivingTouchdowns);
      break;
    case LeaderCategory::Passing:
      x += R(6, "##0", s.PassAttempts) + R(4, "##0", s.PassCompletions) +
           R(6, "##0.0", 100 * Quotient(s.PassCompletions, s.PassAttempts)) + R(6, "###0", s.PassYards) +
           R(4, "#0", s.InterceptionsThrown) + R(6, "##0.0", 100 * Quotient(s.InterceptionsThrown, s.PassAttempts)) +
           R(4, "#0", s.PassLong) + R(4, "#0", s.PassTouchdowns) +
           R(6, "##0.0", 100 * Quotient(s.PassTouchdowns, s.PassAttempts)) + R(6, "##0.0", LeadersPasserRating(s));
      break;
    case LeaderCategory::Interceptions:
      x += " " + R(3, "#0", s.Interceptions) + " " + R(5, "###0", s.InterceptionYards) +
           R(6, "##0.0", static_cast<double>(s.InterceptionYards) / s.Interceptions) + " " +
           R(4, "##0", s.InterceptionLong) + R(3, "#0", s.InterceptionTouchdowns);
      break;
    case LeaderCategory::Sacks: x += " " + R(3, "##0", s.Sacks); break;
    case LeaderCategory::Tackles: x += " " + R(4, "##0", s.Tackles); break;
    case LeaderCategory::KickReturns:
      x += " " + R(4, "##0", s.KickReturns) + " " + R(4, "###0", s.KickReturnYards) +
           R(5, "##0.0", static_cast<double>(s.KickReturnYards) / s.KickReturns) + " " +
           R(3, "##0", s.KickReturnLong) + R(3, "#0", s.KickReturnTouchdowns);
      break;
    case LeaderCategory::PuntReturns:
      x += R(4, "##0", s.PuntReturns) + R(3, "#0", s.FairCatches) + R(5, "###0", s.PuntReturnYards) +
           R(5, "##0.0", static_cast<double>(s.PuntReturnYards) / s.PuntReturns) + R(3, "##0", s.PuntReturnLong) +
           R(3, "#0", s.PuntReturnTouchdowns);
      break;
    case LeaderCategory::Kicking: {
      // The same sum that RankPrimary sorts by. A kicker without points gets three blanks in place
      // of a 0; as the figure is the last on the line, nothing after it moves.
      const int points = 3 * s.FieldGoalsMade + s.ExtraPointsMade;
      x += " " + R(4, "#0", s.FieldGoalAttempts) + " " + R(3, "#0", s.FieldGoalsMade) +
           R(6, "##0.0", 100 * Quotient(s.FieldGoalsMade, s.FieldGoalAttempts)) + R(3, "#0", s.FieldGoalsMade40Plus) +
           R(3, "#0", s.FieldGoalsMade50Plus) + R(3, "#0", s.FieldGoalLong) +
           (points > 0 ? R(4, "##0", points) : std::string(3, ' '));
      break;
    }
    case LeaderCategory::Punting:
      x += R(4, "##0", s.Punts) + R(6, "###0", s.PuntYards) + R(3, "0", s.PuntTouchbacks) +
           R(3, "0", s.PuntsInside20) + R(3, "0", s.PuntLong) + R(3, "0", s.PuntsBlocked) +
           R(5, "#0.0", static_cast<double>(s.PuntYards) / s.Punts);
      break;
    case LeaderCategory::Fumbles: x += " " + R(3, "#0", s.Fumbles); break;
    case LeaderCategory::Scoring:
      // Eleven figures, each six wide, in the order of the Scoring heading. A braced list in a
      // range-for needs a single element type, so the stored counts are converted to int one by
      // one.
      for (int v : {Points(s), int{s.FieldGoalsMade}, int{s.ExtraPointsMade}, int{s.TwoPointConversions},
                    int{s.RushTouchdowns}, int{s.ReceivingTouchdowns}, int{s.InterceptionTouchdowns},
                    int{s.KickReturnTouchdowns}, int{s.PuntReturnTouchdowns}, int{s.FumbleTouchdowns},
                    int{s.Safeties}})
        x += R(6, "##0", v);
      break;
  }
  return x;
}

// ---- secondary ------------------------------------------------------------------------

// How a rate's sort value is moved so that the qualified players come first.
enum class Adjust {
  None,
  PlusQualified,    // + 1000 when the category's minimum is met
  MinusQualified,   // - 1000 when it is met (low first)
  MinusFewGames,    // - 1000 when the games are below half the team's
  PlusEnoughGames,  // + 1000 when they are at least half
  PlusFieldGoals,   // + 1000 when the field-goal attempts are at least the team's games
  PlusExtraPoints,  // + 1000 when the extra-point attempts are
};

// One secondary statistic: where its value comes from, how it is ranked and how it is printed. A
// row sets either count or rate, and ListLeaders tests count first to choose both the sort and the
// value. The adjustment touches only the sort key; the cap, the factor of 100 and the zero floor
// touch only the printed number.
struct Secondary {
  const char* heading;
  // A stored count (the count variant of the sort) or a computed rate (the rate variant).
  int (*count)(const Line&) = nullptr;
  double (*rate)(const Line&) = nullptr;
  SortOrder order = SortOrder::HighFirst;
  Adjust adjust = Adjust::None;
  int width = 4;
  bool tenths = false;   // one decimal, else a whole number
  // Applied at printing only, so the sort key and the listed test still see the fraction: 0.25 is
  // ranked as 0.25 and printed as 25.0.
  bool hundred = false;  // the rate times 100
  bool blank = true;     // a blank between the name and the value
  // Whether the line is printed: from the line and the statistic's value (the key without
  // adjustment); nullptr prints every line.
  bool (*listed)(const Line&, double value) = nullptr;
  double printedCap = 0;      // a printed value above it prints as the cap (0: none)
  bool negativeAsZero = false;  // a negative value prints as 0.0
};

// The two tests differ for negative values: a total of -3 yards is listed by NonZero but not by
// Positive.
bool NonZero(const Line&, double v) { return v != 0; }
bool Positive(const Line&, double v) { return v > 0; }

// Leaves tenths off, so the value prints as a whole number, and keeps the default order, highest
// first, without an adjustment.
Secondary Count(const char* heading, int (*count)(const Line&), int width, bool (*listed)(const Line&, double)) {
  Secondary s;
  s.heading = heading;
  s.count = count;
  s.width = width;
  s.listed = listed;
  return s;
}

// Turns tenths on, so every row made here prints with one decimal. An adjustment only works
// together with the sort order: the Plus kinds and MinusFewGames suit highest first,
// MinusQualified suits LowFirst.
Secondary Rate(const char* heading, double (*rate)(const Line&), Adjust adjust, int width, bool hundred, bool blank,
               bool (*listed)(const Line&, double)) {
  Secondary s;
  s.heading = heading;
  s.rate = rate;
  s.adjust = adjust;
  s.width = width;
  s.tenths = true;
  s.hundred = hundred;
  s.blank = blank;
  s.listed = listed;
  return s;
}

// Works on its own copy and returns it, so it can wrap a Rate call directly inside a table.
Secondary LowFirst(Secondary s) {
  s.order = SortOrder::LowFirst;
  return s;
}

// The games are the player's own, not his team's. A line without games gives 0.0 instead of a
// division by zero.
double PerGame(double value, int games) { return games == 0 ? 0.0 : value / games; }

double NetPuntingAverage(const Line& s) {
  if (s.Punts == 0) return 0;
  // Each touchback costs 20 yards. 50 punts for 2100 yards with 200 returned and 5 touchbacks give
  // (2100 - 200 - 100) / 50 = 36.0. The result is rounded before it is ranked, so players whose
  // printed averages agree tie and keep their earlier order.
  const double net = static_cast<double>(s.PuntYards) - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks;
  return RoundedTenth(net / s.Punts);
}

using Table = std::vector<Secondary>;

// Built once by the lambda on the first call and shared by SecondaryCount, SecondaryHeading and
// ListLeaders. The slot t[n] belongs to category number n + 1, and a caller's statistic number is
// the row's place counted from 1, so inserting a row renumbers those behind it. The lambdas in the
// rows must capture nothing, because they are stored as plain function pointers.
const Table& SecondaryTable(LeaderCategory c) {
  using A = Adjust;
  static const std::vector<Table> tables = [] {
    std::vector<Table> t(kLeaderCategories);
    // The rates over attempts divide directly, so each entry of the Rushing list needs at least
    // one attempt; only Yards/Game has a guard.
    t[0] = {
        Count("Rushing Attempts", [](const Line& s) { return int{s.RushAttempts}; }, 4, nullptr),
        Rate("Rushing Average", [](const Line& s) { return static_cast<double>(s.RushYards) / s.RushAttempts; },
             A::PlusQualified, 5, false, false, nullptr),
        Count("Rushing Long", [](const Line& s) { return int{s.RushLong}; }, 3, Positive),
        Count("Rushing Touchdowns", [](const Line& s) { return int{s.RushTouchdowns}; }, 3, NonZero),
        Count("Rushing Gains Of 10+", [](const Line& s) { return int{s.Rushes10Plus}; }, 3, NonZero),
        Count("Rushing First Downs", [](const Line& s) { return int{s.RushFirstDowns}; }, 4, NonZero),
        Rate("Rushing First Down%", [](const Line& s) { return static_cast<double>(s.RushFirstDowns) / s.RushAttempts; },
             A::PlusQualified, 5, true, true, nullptr),
        Rate("Rushing Touchdown%", [](const Line& s) { return static_cast<double>(s.RushTouchdowns) / s.RushAttempts; },
             A::PlusQualified, 5, true, true, nullptr),
        Rate("Yards/Game", [](const Line& s) { return PerGame(s.RushYards, s.Games); }, A::MinusFewGames, 5, false,
             true, [](const Line& s, double) { return s.RushAttempts > 0; }),
    };
    // Average and Long have no listed test, so a player with negative receiving yards still gets a
    // line in them. The rates per catch need at least one reception.
    t[1] = {
        Count("Receiving Yards", [](const Line& s) { return int{s.ReceivingYards}; }, 5, nullptr),
        Rate("Receiving Average", [](const Line& s) { return static_cast<double>(s.ReceivingYards) / s.Receptions; },
             A::PlusQualified, 5, false, false, nullptr),
        Count("Receiving Long", [](const Line& s) { return int{s.ReceivingLong}; }, 4, nullptr),
        Count("Receiving Touchdowns", [](const Line& s) { return int{s.ReceivingTouchdowns}; }, 4, NonZero),
        Count("Receiving Gains Of 25+", [](const Line& s) { return int{s.Receptions25Plus}; }, 4, NonZero),
        Count("Receiving First Downs", [](const Line& s) { return int{s.ReceivingFirstDowns}; }, 4, NonZero),
        Count("Receiving Drops", [](const Line& s) { return int{s.Drops}; }, 4, NonZero),
        Count("Receiving Pass Attempts", [](const Line& s) { return int{s.Targets}; }, 4, Positive),
        Rate("Receiving First Down%",
             [](const Line& s) { return static_cast<double>(s.ReceivingFirstDowns) / s.Receptions; },
             A::PlusQualified, 5, true, true, nullptr),
        Rate("Receiving Touchdown%",
             [](const Line& s) { return static_cast<double>(s.ReceivingTouchdowns) / s.Receptions; },
             A::PlusQualified, 5, true, true, nullptr),
        Count("RAC Yards", [](const Line& s) { return int{s.RunAfterCatchYards}; }, 4, Positive),
        Rate("RAC Yards/Catch", [](const Line& s) { return static_cast<double>(s.RunAfterCatchYards) / s.Receptions; },
             A::PlusQualified, 5, false, false, nullptr),
        Rate("Yards/Game", [](const Line& s) { return PerGame(s.ReceivingYards, s.Games); }, A::MinusFewGames, 5,
             false, true, [](const Line& s, double) { return s.Receptions != 0; }),
    };
    // Shared by several passing rows: a passer with attempts but no completion is left out of the
    // yardage and completion rates, yet he still appears under Interception% and Touchdown%.
    auto completed = [](const Line& s, double) { return s.PassCompletions > 0; };
    Secondary yardsPerGame = Rate("Yards/Game", [](const Line& s) { return PerGame(s.PassYards, s.Games); },
                                  A::MinusFewGames, 5, false, true, completed);
    // Only the printed figure is held at 999.0, which just fills the width of five; the ranking
    // uses the full value.
    yardsPerGame.printedCap = 999.0;
    // The two rows wrapped in LowFirst rank the smallest percentage first. They pair it with
    // MinusQualified, because there the qualified passers must have the lower keys to lead the
    // list.
    t[2] = {
        Count("Pass Attempts", [](const Line& s) { return int{s.PassAttempts}; }, 4, nullptr),
        Count("Pass Completions", [](const Line& s) { return int{s.PassCompletions}; }, 4, Positive),
        Count("Passing Yards", [](const Line& s) { return int{s.PassYards}; }, 4, Positive),
        Count("Interceptions", [](const Line& s) { return int{s.InterceptionsThrown}; }, 4, NonZero),
        Count("Touchdowns", [](const Line& s) { return int{s.PassTouchdowns}; }, 4, NonZero),
        Rate("Yards/Attempt", [](const Line& s) { return static_cast<double>(s.PassYards) / s.PassAttempts; },
             A::PlusQualified, 4, false, true, completed),
        Rate("Yards/Completion", [](const Line& s) { return Quotient(s.PassYards, s.PassCompletions); },
             A::PlusQualified, 4, false, true, completed),
        Rate("Completion%", [](const Line& s) { return static_cast<double>(s.PassCompletions) / s.PassAttempts; },
             A::PlusQualified, 5, true, true, completed),
        LowFirst(Rate("Interception%",
                      [](const Line& s) { return static_cast<double>(s.InterceptionsThrown) / s.PassAttempts; },
                      A::MinusQualified, 5, true, true, nullptr)),
        Rate("Touchdown%", [](const Line& s) { return static_cast<double>(s.PassTouchdowns) / s.PassAttempts; },
             A::PlusQualified, 5, true, true, nullptr),
        Count("Times Sacked", [](const Line& s) { return int{s.TimesSacked}; }, 4, NonZero),
        LowFirst(Rate("Sack%",
                      [](const Line& s) {
                        // Sacks are counted into the denominator, since a sack is not a pass
                        // attempt: 30 sacks and 470 attempts give 30 / 500, printed as 6.0. The
                        // row lists only passers who were sacked at all.
                        return static_cast<double>(s.TimesSacked) / (s.TimesSacked + s.PassAttempts);
                      },
                      A::MinusQualified, 5, true, true, [](const Line& s, double) { return s.TimesSacked != 0; })),
        yardsPerGame,
        Count("Pass Gains 25+", [](const Line& s) { return int{s.Passes25Plus}; }, 4, NonZero),
        Count("Bad Passes", [](const Line& s) { return int{s.BadPasses}; }, 4, NonZero),
    };
    // The return average has no minimum, so a single interception returned 60 yards ranks above
    // ten that average 20.
    t[3] = {
        Count("Interception Yards", [](const Line& s) { return int{s.InterceptionYards}; }, 4, nullptr),
        Rate("Int Return Average", [](const Line& s) { return static_cast<double>(s.InterceptionYards) / s.Interceptions; },
             A::None, 6, false, false, nullptr),
        Count("Int Return Long", [](const Line& s) { return int{s.InterceptionLong}; }, 4, nullptr),
        Count("Int Return Touchdowns", [](const Line& s) { return int{s.InterceptionTouchdowns}; }, 4, NonZero),
        Count("Deflections", [](const Line& s) { return int{s.Deflections}; }, 4, NonZero),
    };
    t[4] = {
        Count("Sack Yards", [](const Line& s) { return int{s.SackYards}; }, 4, Positive),
        Count("Hurries", [](const Line& s) { return int{s.Hurries}; }, 4, NonZero),
    };
    // Tackles/Game lifts players with at least half the team's games, where the Yards/Game rows
    // push down those below half. Both split the list at the same point: with 16 team games, 8
    // suffice.
    t[5] = {
        Count("Stuffs", [](const Line& s) { return int{s.Stuffs}; }, 4, NonZero),
        Count("Stuff Yards", [](const Line& s) { return int{s.StuffYards}; }, 4, Positive),
        Rate("Tackles/Game", [](const Line& s) { return PerGame(s.Tackles, s.Games); }, A::PlusEnoughGames, 4, false,
             true, Positive),
        Count("Forced Fumbles", [](const Line& s) { return int{s.ForcedFumbles}; }, 4, NonZero),
        Count("Safeties", [](const Line& s) { return int{s.Safeties}; }, 4, NonZero),
    };
    t[6] = {
        Count("Kick Returns", [](const Line& s) { return int{s.KickReturns}; }, 4, nullptr),
        Count("Kick Return Yards", [](const Line& s) { return int{s.KickReturnYards}; }, 5, nullptr),
        Count("Kick Return Long", [](const Line& s) { return int{s.KickReturnLong}; }, 5, nullptr),
        Count("Kick Return Touchdowns", [](const Line& s) { return int{s.KickReturnTouchdowns}; }, 5, NonZero),
    };
    t[7] = {
        Count("Punt Returns", [](const Line& s) { return int{s.PuntReturns}; }, 4, Positive),
        Count("Fair Catches", [](const Line& s) { return int{s.FairCatches}; }, 4, NonZero),
        Count("Punt Return Yards", [](const Line& s) { return int{s.PuntReturnYards}; }, 4, nullptr),
        Count("Punt Return Long", [](const Line& s) { return int{s.PuntReturnLong}; }, 4, nullptr),
        Count("Punt Return Touchdowns", [](const Line& s) { return int{s.PuntReturnTouchdowns}; }, 4, NonZero),
    };
    // These tests look at the attempts, not the value, so a kicker who missed all three of his
    // tries is still listed, with 0.0 percent. NonZero would drop him.
    auto triedFieldGoals = [](const Line& s, double) { return s.FieldGoalAttempts != 0; };
    auto triedExtraPoints = [](const Line& s, double) { return s.ExtraPointAttempts != 0; };
    t[8] = {
        Count("Field Goal Attempts", [](const Line& s) { return int{s.FieldGoalAttempts}; }, 4, NonZero),
        Count("Field Goals Made", [](const Line& s) { return int{s.FieldGoalsMade}; }, 4, NonZero),
        Rate("Field Goal%", [](const Line& s) { return Quotient(s.FieldGoalsMade, s.FieldGoalAttempts); },
             A::PlusFieldGoals, 5, true, true, triedFieldGoals),
        Count("Field Goals 40+", [](const Line& s) { return int{s.FieldGoalsMade40Plus}; }, 4, NonZero),
        Count("Field Goals 50+", [](const Line& s) { return int{s.FieldGoalsMade50Plus}; }, 4, NonZero),
        Count("Long Field Goals", [](const Line& s) { return int{s.FieldGoalLong}; }, 4, NonZero),
        Count("Extra Point Attempts", [](const Line& s) { return int{s.ExtraPointAttempts}; }, 4, NonZero),
        Count("Extra Points Made", [](const Line& s) { return int{s.ExtraPointsMade}; }, 4, triedExtraPoints),
        Rate("Extra Point%", [](const Line& s) { return Quotient(s.ExtraPointsMade, s.ExtraPointAttempts); },
             A::PlusExtraPoints, 5, true, true, triedExtraPoints),
    };
    Secondary net = Rate("Net Average", NetPuntingAverage, A::None, 4, false, true,
                         [](const Line& s, double) { return s.Punts != 0; });
    // A net average below zero prints as 0.0 but is still ranked by its negative value, so such
    // punters come after one with a true 0.0.
    net.negativeAsZero = true;
    t[9] = {
        Count("Punts", [](const Line& s) { return int{s.Punts}; }, 4, NonZero),
        Count("Punt Yards", [](const Line& s) { return int{s.PuntYards}; }, 4, Positive),
        Count("Punts Inside 20", [](const Line& s) { return int{s.PuntsInside20}; }, 4, NonZero),
        Count("Touchbacks", [](const Line& s) { return int{s.PuntTouchbacks}; }, 4, NonZero),
        Count("Long Punts", [](const Line& s) { return int{s.PuntLong}; }, 4, Positive),
        Count("Punts Blocked", [](const Line& s) { return int{s.PuntsBlocked}; }, 4, NonZero),
        net,
    };
    // Recovery Touchdowns lists everyone with a recovery, including those whose touchdown count is
    // 0.
    t[10] = {
        Count("Fumble Recoveries", [](const Line& s) { return int{s.FumblesRecovered}; }, 4, NonZero),
        Count("Recovery Touchdowns", [](const Line& s) { return int{s.FumbleTouchdowns}; }, 4,
              [](const Line& s, double) { return s.FumblesRecovered != 0; }),
    };
    // With no listed test, these three rows print a line for each candidate, zeros included, up to
    // the caller's limit.
    t[11] = {
        Count("Field Goals", [](const Line& s) { return int{s.FieldGoalsMade}; }, 4, nullptr),
        Count("Extra Points", [](const Line& s) { return int{s.ExtraPointsMade}; }, 4, nullptr),
        Count("Two Point Conv", [](const Line& s) { return int{s.TwoPointConversions}; }, 4, nullptr),
    };
    return t;
  }();
  return tables[static_cast<std::size_t>(CategoryNumber(c) - 1)];
}

// The rank's width in the secondary lists. It is separate from the one in PrimaryLine: Passing has
// 3 here and 4 there, Punting 4 here and 3 there.
int RankWidth(LeaderCategory c) {
  switch (c) {
    case LeaderCategory::Passing:
    case LeaderCategory::Interceptions:
    case LeaderCategory::KickReturns:
    case LeaderCategory::PuntReturns:
    case LeaderCategory::Kicking:
    case LeaderCategory::Fumbles: return 3;
    default: return 4;
  }
}

// Whether the entry meets its category's minimum per team game.
bool Qualified(const LeaderSet& set, LeaderCategory c, int e) {
  const Line& s = set.Line(e);
  const int games = set.TeamGames(e);
  switch (c) {
    // With 16 team games the minimums are 128 rushes, 32 receptions and 160 pass attempts, each
    // bound included. With no team games the minimum is 0 and everyone qualifies.
    case LeaderCategory::Rushing: return s.RushAttempts >= 8 * games;
    case LeaderCategory::Receiving: return s.Receptions >= 2 * games;
    case LeaderCategory::Passing: return s.PassAttempts >= 10 * games;
    // Other categories have no minimum here, so a PlusQualified or MinusQualified row in one of
    // them would rank by the bare rate.
    default: return false;
  }
}

// The sort value of a rate: the rate moved by its adjustment.
double SortRate(const LeaderSet& set, LeaderCategory c, const Secondary& st, int e) {
  const Line& s = set.Line(e);
  const double rate = st.rate(s);
  const double games = set.TeamGames(e);
  switch (st.adjust) {
    case Adjust::None: return rate;
    case Adjust::PlusQualified: return rate + (Qualified(set, c, e) ? 1000 : 0);
    case Adjust::MinusQualified: return rate - (Qualified(set, c, e) ? 1000 : 0);
    // The player's games are compared with half the team's as a fraction: of 17 team games, 8 are
    // too few and 9 are enough.
    case Adjust::MinusFewGames: return rate - (s.Games < 0.5 * games ? 1000 : 0);
    case Adjust::PlusEnoughGames: return rate + (s.Games >= 0.5 * games ? 1000 : 0);
    // The number of team games serves as the minimum, so one attempt per game is enough; extra
    // points follow the same rule.
    case Adjust::PlusFieldGoals: return rate + (s.FieldGoalAttempts >= games ? 1000 : 0);
    case Adjust::PlusExtraPoints: return rate + (s.ExtraPointAttempts >= games ? 1000 : 0);
  }
  return rate;
}

constexpr std::size_t kFumbleListCap = 999;

}  // namespace

// Ranks the category and returns its title, heading, secondary names and at most `most` printed
// lines. It changes the set in two ways: the candidate list is left in ranked order, and negative
// longest gains are raised to 0. Later ListLeaders calls on the same set see both, so their ties
// and the longest gains they print can depend on whether this ran first.
CategoryLines RankLeaders(LeaderSet& set, LeaderCategory category, std::size_t most) {
  const PrimaryLayout& layout = LayoutOf(category);
  CategoryLines out;
  out.category = category;
  out.title = layout.title;
  out.heading = layout.heading;
  out.secondaryNames = layout.secondaryNames;
  // Must come before the loop, because an entry's rank is simply its place in the sorted list.
  RankPrimary(set, category);
  const std::vector<int>& list = set.Candidates(category);
  out.lines.reserve(std::min(list.size(), most));
  for (std::size_t k = 0; k < list.size(); ++k) {
    const int e = list[k];
    Line& s = set.Line(e);
    // Written into the set's own line, so the 0 replaces the stored value for everything that
    // reads the set later.
    if (category == LeaderCategory::Rushing && s.RushLong < 0) s.RushLong = 0;
    if (category == LeaderCategory::Receiving && s.ReceivingLong < 0) s.ReceivingLong = 0;
    if (out.lines.size() >= most) continue;  // the longest gains above are set for every entry
    // These three categories rank by the very count tested here, highest first, so the zeros stand
    // at the end and skipping them leaves no gap in the ranks.
    if (category == LeaderCategory::Sacks && s.Sacks == 0) continue;
    if (category == LeaderCategory::Fumbles && s.Fumbles == 0) continue;
    if (category == LeaderCategory::Tackles && s.Tackles == 0) continue;
    out.lines.push_back(PrimaryLine(set, category, static_cast<int>(k) + 1, e));
  }
  return out;
}

int SecondaryCount(LeaderCategory category) { return static_cast<int>(SecondaryTable(category).size()); }

std::string_view SecondaryHeading(LeaderCategory category, int statistic) {
  const Table& table = SecondaryTable(category);
  // Statistics are numbered from 1; 0, negative and too large numbers give an empty heading.
  if (statistic < 1 || statistic > static_cast<int>(table.size())) return {};
  return table[static_cast<std::size_t>(statistic - 1)].heading;
}

// Ranks the category's candidates by one secondary statistic and returns at most `most` lines. The
// sort works in place on the list that RankLeaders also uses, so each call changes the starting
// order of the next, and ties under a rate keep the order of the call before. An unknown statistic
// number returns no lines and leaves the list alone.
std::vector<std::string> ListLeaders(LeaderSet& set, LeaderCategory category, int statistic, std::size_t most) {
  const Table& table = SecondaryTable(category);
  std::vector<std::string> lines;
  if (statistic < 1 || statistic > static_cast<int>(table.size())) return lines;
  const Secondary& st = table[static_cast<std::size_t>(statistic - 1)];
  std::vector<int>& list = set.Candidates(category);

  if (st.count != nullptr)
    RankByCurrentKey(set, list, [&](int e) { return st.count(set.Line(e)); }, st.order);
  else
    RankByFixedKey(set, list, [&](int e) { return SortRate(set, category, st, e); }, st.order);
  // The cut comes after the sort, so the entries with the fewest recoveries are the ones dropped.
  // It shortens the set's own list, and later calls for Fumbles no longer see them.
  if (category == LeaderCategory::Fumbles && statistic == 1 && list.size() > kFumbleListCap)
    list.resize(kFumbleListCap);

  const int rankWidth = RankWidth(category);
  lines.reserve(std::min(list.size(), most));
  // A whole number through "##0" is its plain decimal digits.
  const auto whole = [](long long n) {
    // A 64-bit number needs at most 20 characters with its sign, so the buffer cannot run out and
    // the error code needs no check.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    return std::string(digits, end);
  };
  // Entries that fail the listed test still use up a rank: if the third entry is left out, the
  // printed ranks run 1, 2, 4. They do not count toward `most`.
  for (std::size_t k = 0; k < list.size() && lines.size() < most; ++k) {
    const int e = list[k];
    const Line& s = set.Line(e);
    const int count = st.count != nullptr ? st.count(s) : 0;
    // The value is worked out afresh without the adjustment, so the 1000 that ordered the list
    // never reaches the listed test or the printed line.
    const double value = st.count != nullptr ? count : st.rate(s);
    if (st.listed != nullptr && !st.listed(s, value)) continue;
    std::string text;
    if (!st.tenths) {
      text = st.count != nullptr ? whole(count) : PatternText(value, "##0");
    } else {
      // The factor of 100 comes first, so a cap is compared with the number as it will be printed.
      double shown = st.hundred ? 100 * value : value;
      if (st.printedCap > 0 && shown > st.printedCap) shown = st.printedCap;
      if (st.negativeAsZero && shown < 0) shown = 0;
      text = PatternText(shown, "##0.0");
    }
    const std::string rank = whole(static_cast<long long>(k + 1));
    const std::string& name = set.Name(e);
    std::string line;
    line.reserve(static_cast<std::size_t>(rankWidth + st.width) + name.size() + text.size() + 2);
    // The width test comes before the subtraction because the sizes are unsigned: a longer rank
    // would wrap round to a huge count of blanks. Such a rank is printed whole.
    if (rank.size() < static_cast<std::size_t>(rankWidth)) line.append(rankWidth - rank.size(), ' ');
    line += rank;
    line += ' ';
    line += name;
    // Rows without this blank rely on the value's own padding, so a value that fills its width
    // stands directly against the name.
    if (st.blank) line += ' ';
    if (text.size() < static_cast<std::size_t>(st.width)) line.append(st.width - text.size(), ' ');
    line += text;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace tolvane
