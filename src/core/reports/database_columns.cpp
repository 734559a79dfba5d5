/*
 * Defines the column sets of two report lists, one of statistics and one for the player database,
 * as tables of titles paired with functions that format one cell as text. A cell function gets a
 * player record and a stat line and captures nothing, so the same table serves every player.
 * Reports are found by name in either list; the second reuses most tables of the first and swaps
 * in its own for kicking and blocking. The scoring and blocking helpers at the end supply cells
 * that need more than one field.
 */
#include "core/reports/database_columns.hpp"

#include <array>

#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/passer_rating.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace column_cells {

using P = const PlayerRecord&;
using S = const StatLineRecord&;

std::string Whole(long long n) { return std::to_string(n); }
// Averages and percentages pass through here, so they share one pattern with a single decimal.
std::string Tenths(double x) { return PatternText(x, "##0.0"); }
// numerator / count, 0 unless the guard holds.
std::string Ratio(double numerator, double count, bool guard) { return Tenths(guard ? numerator / count : 0.0); }
// 7 of 20 gives 100 * 7 / 20 = 35.0, and no attempts give 0.0. The parameters are doubles, so
// whole-number counts keep their fraction in the division.
std::string Percent(double part, double attempts) { return Ratio(100 * part, attempts, attempts >= 1); }

// One column per line: a title and the cell's expression.
#define COLUMN(title, expr) DatabaseColumn{title, [](P p, S s) -> std::string { (void)p; (void)s; return expr; }}

// The order matters beyond this table: kRushingReceiving picks these columns by index, so an
// inserted one would shift the columns there.
constexpr std::array kRushing{
    COLUMN(" Att", Whole(s.RushAttempts)),
    COLUMN("Yds", Whole(s.RushYards)),
    COLUMN(" Ave", Ratio(s.RushYards, s.RushAttempts, s.RushAttempts >= 1)),
    COLUMN("Long", Whole(s.RushLong)),
    COLUMN("  TD", Whole(s.RushTouchdowns)),
};

constexpr std::array kReceiving{
    COLUMN(" Rec", Whole(s.Receptions)),
    COLUMN("Drop", Whole(s.Drops)),
    COLUMN("Yds", Whole(s.ReceivingYards)),
    COLUMN(" Ave", Ratio(s.ReceivingYards, s.Receptions, s.Receptions != 0)),
    COLUMN("Long", Whole(s.ReceivingLong)),
    COLUMN("  TD", Whole(s.ReceivingTouchdowns)),
};

// Yards per attempt needs a completion as well as an attempt, so 0 of 5 shows 0.0 whatever the
// yards. The rating has no guard here: DatabasePasserRating gets the figures even when there are
// no attempts.
constexpr std::array kPassing{
    COLUMN("  Att", Whole(s.PassAttempts)),
    COLUMN("Comp", Whole(s.PassCompletions)),
    COLUMN("  C%", Percent(s.PassCompletions, s.PassAttempts)),
    COLUMN("Yds", Whole(s.PassYards)),
    COLUMN("Yd/A", Ratio(s.PassYards, s.PassAttempts, s.PassCompletions >= 1 && s.PassAttempts != 0)),
    COLUMN("Yd/C", Ratio(s.PassYards, s.PassCompletions, s.PassCompletions >= 1)),
    COLUMN("  TD", Whole(s.PassTouchdowns)),
    COLUMN(" TD%", Percent(s.PassTouchdowns, s.PassAttempts)),
    COLUMN(" Int", Whole(s.InterceptionsThrown)),
    COLUMN(" Int%", Percent(s.InterceptionsThrown, s.PassAttempts)),
    COLUMN("Sack", Whole(s.TimesSacked)),
    COLUMN("Rate", Tenths(DatabasePasserRating(PassingFiguresOf(s)))),
};

// Titles such as "Yds" and "Long" occur twice, so only the position tells rushing from receiving.
// "Tot" adds the yards of both, 80 + 45 = 125, and widens the first operand so that the sum is
// computed as long long.
constexpr std::array kRushingReceiving{
    kRushing[0], kRushing[1], kRushing[2], kRushing[3], kRushing[4],
    kReceiving[0], kReceiving[1], kReceiving[2], kReceiving[3], kReceiving[4], kReceiving[5],
    COLUMN(" Tot", Whole(static_cast<long long>(s.RushYards) + s.ReceivingYards)),
};

constexpr std::array kPuntReturns{
    COLUMN("  No", Whole(s.PuntReturns)),
    COLUMN("  FC", Whole(s.FairCatches)),
    COLUMN("Yds", Whole(s.PuntReturnYards)),
    COLUMN(" Ave", Ratio(s.PuntReturnYards, s.PuntReturns, s.PuntReturns >= 1)),
    COLUMN("Long", Whole(s.PuntReturnLong)),
    COLUMN("  TD", Whole(s.PuntReturnTouchdowns)),
};

constexpr std::array kKickReturns{
    COLUMN("  No", Whole(s.KickReturns)),
    COLUMN("Yds", Whole(s.KickReturnYards)),
    COLUMN(" Ave", Ratio(s.KickReturnYards, s.KickReturns, s.KickReturns != 0)),
    COLUMN("Long", Whole(s.KickReturnLong)),
    COLUMN("  TD", Whole(s.KickReturnTouchdowns)),
};

// "Pts" holds the number of punts. The net average takes off return yards and 20 yards per
// touchback: 10 punts for 420 yards with 50 returned and 2 touchbacks give (420 - 50 - 40) / 10 =
// 33.0.
constexpr std::array kPunting{
    COLUMN("Pts", Whole(s.Punts)),
    COLUMN("Yds", Whole(s.PuntYards)),
    COLUMN("Long", Whole(s.PuntLong)),
    COLUMN(" Ave", Ratio(s.PuntYards, s.Punts, s.Punts != 0)),
    COLUMN("  Tb", Whole(s.PuntTouchbacks)),
    COLUMN("  20", Whole(s.PuntsInside20)),
    COLUMN(" Blk", Whole(s.PuntsBlocked)),
    COLUMN(" Ret", Whole(s.PuntReturnsAllowed)),
    COLUMN(" Yds", Whole(s.PuntReturnYardsAllowed)),
    COLUMN(" Net", Ratio(static_cast<double>(s.PuntYards) - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks,
                         s.Punts, s.Punts != 0)),
};

// kDatabaseKicking takes these columns by index and retitles 8, 9, 11, 12 and 13, so a column
// added or moved here must be followed there.
constexpr std::array kKicking{
    COLUMN(" Pts", Whole(KickingPoints(s))),
    COLUMN(" FGA", Whole(s.FieldGoalAttempts)),
    COLUMN(" FGM", Whole(s.FieldGoalsMade)),
    COLUMN(" FG%", Ratio(100.0 * s.FieldGoalsMade, s.FieldGoalAttempts, s.FieldGoalAttempts != 0)),
    COLUMN(" XPA", Whole(s.ExtraPointAttempts)),
    COLUMN(" XPM", Whole(s.ExtraPointsMade)),
    COLUMN(" XP%", Ratio(100.0 * s.ExtraPointsMade, s.ExtraPointAttempts, s.ExtraPointAttempts != 0)),
    COLUMN(" Long", Whole(s.FieldGoalLong)),
    COLUMN(" 40A", Whole(s.FieldGoalAttempts40Plus)),
    COLUMN(" 40M", Whole(s.FieldGoalsMade40Plus)),
    COLUMN(" 40%", Ratio(100.0 * s.FieldGoalsMade40Plus, s.FieldGoalAttempts40Plus, s.FieldGoalAttempts40Plus != 0)),
    COLUMN(" 50A", Whole(s.FieldGoalAttempts50Plus)),
    COLUMN(" 50M", Whole(s.FieldGoalsMade50Plus)),
    COLUMN(" 50%", Ratio(100.0 * s.FieldGoalsMade50Plus, s.FieldGoalAttempts50Plus, s.FieldGoalAttempts50Plus != 0)),
};

constexpr std::array kInterceptions{
    COLUMN(" Int", Whole(s.Interceptions)),
    COLUMN("Yds", Whole(s.InterceptionYards)),
    COLUMN(" Ave", Ratio(s.InterceptionYards, s.Interceptions, s.Interceptions != 0)),
    COLUMN("Long", Whole(s.InterceptionLong)),
    COLUMN("  TD", Whole(s.InterceptionTouchdowns)),
};

// "TD" is the sum of the six touchdown columns after it, Run to Fmb. "FG" and "XP" are numbers of
// kicks made, not points.
constexpr std::array kScoring{
    COLUMN(" Pts", Whole(ScoredPoints(s))),
    COLUMN("  FG", Whole(s.FieldGoalsMade)),
    COLUMN("  XP", Whole(s.ExtraPointsMade)),
    COLUMN(" Two", Whole(s.TwoPointConversions)),
    COLUMN("  TD", Whole(ScoredTouchdowns(s))),
    COLUMN(" Run", Whole(s.RushTouchdowns)),
    COLUMN(" Rec", Whole(s.ReceivingTouchdowns)),
    COLUMN(" Int", Whole(s.InterceptionTouchdowns)),
    COLUMN("PRet", Whole(s.PuntReturnTouchdowns)),
    COLUMN("KRet", Whole(s.KickReturnTouchdowns)),
    COLUMN("Fmb", Whole(s.FumbleTouchdowns)),
    COLUMN("Sfty", Whole(s.Safeties)),
};

constexpr std::array kDefensiveStatistics{
    COLUMN(" Tkl", Whole(s.Tackles)),
    COLUMN("Sack", Whole(s.Sacks)),
    COLUMN("Yds", Whole(s.SackYards)),
    COLUMN("Stf", Whole(s.Stuffs)),
    COLUMN("Yds", Whole(s.StuffYards)),
    COLUMN("Defl", Whole(s.Deflections)),
    COLUMN("Hry", Whole(s.Hurries)),
    COLUMN("FF", Whole(s.ForcedFumbles)),
    COLUMN("Frec", Whole(s.FumblesRecovered)),
};

constexpr std::array kDefensiveRating{
    COLUMN(" Tot", Whole(p.RunDefense + p.PassRush + p.PassDefense)),
    COLUMN(" Run", Whole(p.RunDefense)),
    COLUMN("Pass", Whole(p.PassDefense)),
    COLUMN("Rush", Whole(p.PassRush)),
};

constexpr std::array kBlockingRating{
    COLUMN(" Tot", BlockingMeanText(p)),
    COLUMN(" Run", Whole(p.RunBlock)),
    COLUMN("Pass", Whole(p.PassBlock)),
};

// The player database's own columns: the kicking distances under their titles there, the
// blocking value of a lineman or a runner, and the roster information.
constexpr std::array kDatabaseKicking{
    kKicking[0], kKicking[1], kKicking[2], kKicking[3], kKicking[4], kKicking[5], kKicking[6], kKicking[7],
    DatabaseColumn{"Att40", kKicking[8].cell},
    DatabaseColumn{"  40", kKicking[9].cell},
    kKicking[10],
    DatabaseColumn{"Att50", kKicking[11].cell},
    DatabaseColumn{"  50", kKicking[12].cell},
    DatabaseColumn{"  50%", kKicking[13].cell},
};

// Only the total differs from kBlockingRating: with pass block 4 and run block 7, a lineman shows
// 5.5 and any other player 7.
constexpr std::array kDatabaseBlocking{
    COLUMN(" Tot", BlockingValueText(p)),
    kBlockingRating[1],
    kBlockingRating[2],
};

// Of the two columns without a title, the first holds the specialist marks and the second is an
// empty cell between the defensive and blocking ratings. "Def" is first the position, then the sum
// of the three defensive ratings.
constexpr std::array kRosterInfo{
    COLUMN("Off", std::string(p.OffensePosition)),
    COLUMN("Def", std::string(p.DefensePosition)),
    COLUMN("Spe", std::string(p.SpecialPosition)),
    COLUMN("", SpecialistMarks(p)),
    COLUMN("Def", Whole(p.RunDefense + p.PassDefense + p.PassRush)),
    COLUMN("Run", Whole(p.RunDefense)),
    COLUMN("Pass", Whole(p.PassDefense)),
    COLUMN("Rush", Whole(p.PassRush)),
    COLUMN("", std::string()),
    COLUMN("Blk", BlockingValueText(p)),
    COLUMN("Run", Whole(p.RunBlock)),
    COLUMN("Pass", Whole(p.PassBlock)),
    COLUMN("Dur", Whole(p.Durability)),
};

#undef COLUMN

// The size is written out, so adding a report means changing it too. Names must differ even when
// case is ignored, since a search stops at the first match.
const std::array<DatabaseReport, 13> kReports{{
    {"Rushing", kRushing},
    {"Receiving", kReceiving},
    {"Passing", kPassing},
    {"Rushing & Receiving", kRushingReceiving},
    {"Punt Returns", kPuntReturns},
    {"Kick Returns", kKickReturns},
    {"Punting", kPunting},
    {"Kicking", kKicking},
    {"Interceptions", kInterceptions},
    {"Scoring", kScoring},
    {"Defensive Statistics", kDefensiveStatistics},
    {"Defensive Rating", kDefensiveRating},
    {"Blocking Rating", kBlockingRating},
}};

// "Kicking" and "Blocking Rating" name other tables here than in kReports, so the list searched
// decides which columns a caller gets.
const std::array<DatabaseReport, 14> kDatabaseReports{{
    {"Rushing", kRushing},
    {"Receiving", kReceiving},
    {"Passing", kPassing},
    {"Rushing & Receiving", kRushingReceiving},
    {"Punt Returns", kPuntReturns},
    {"Kick Returns", kKickReturns},
    {"Punting", kPunting},
    {"Kicking", kDatabaseKicking},
    {"Interceptions", kInterceptions},
    {"Scoring", kScoring},
    {"Defensive Statistics", kDefensiveStatistics},
    {"Defensive Rating", kDefensiveRating},
    {"Blocking Rating", kDatabaseBlocking},
    {"Roster Info", kRosterInfo},
}};

// Both names are upper-cased before comparing, so "punting" finds "Punting". The result points
// into a static array, so the caller must not free it; an unknown name gives null, which must be
// checked before use.
const DatabaseReport* FindIn(std::span<const DatabaseReport> reports, std::string_view name) {
  const std::string wanted = UpperCase(name);
  for (const DatabaseReport& r : reports)
    if (UpperCase(r.name) == wanted) return &r;
  return nullptr;
}

}  // namespace column_cells


std::span<const DatabaseReport> StatisticalReports() { return column_cells::kReports; }

const DatabaseReport* FindDatabaseReport(std::string_view name) {
  return column_cells::FindIn(column_cells::kReports, name);
}

std::span<const DatabaseReport> PlayerDatabaseReports() { return column_cells::kDatabaseReports; }

const DatabaseReport* FindPlayerDatabaseReport(std::string_view name) {
  return column_cells::FindIn(column_cells::kDatabaseReports, name);
}

bool IsOffensiveLinemanCode(std::string_view code) {
  const positions::CodeSet c = positions::CodeOfFieldAsWritten(code);
  return positions::In(c, positions::Codes({"G", "T", "C", "C-G", "C-T", "G-T", "OL"}));
}

std::string BlockingValueText(const PlayerRecord& p) {
  return IsOffensiveLinemanCode(p.OffensePosition) ? BlockingMeanText(p) : std::to_string(p.RunBlock);
}

// A flag counts only when it is exactly 1. Each mark brings its own leading space, so a long
// snapper who also holds gets " LS HLD", and a player without marks gets an empty string.
std::string SpecialistMarks(const PlayerRecord& p) {
  std::string marks;
  if (p.LongSnapSpecialist == 1) marks += " LS";
  if (p.GunnerSpecialist == 1) marks += " GN";
  if (p.HoldSpecialist == 1) marks += " HLD";
  return marks;
}

int KickingPoints(const StatLineRecord& s) { return 3 * s.FieldGoalsMade + s.ExtraPointsMade; }

// Touchdown passes are left out because the receiver is credited with the score; counting them
// would credit one touchdown to two players.
int ScoredTouchdowns(const StatLineRecord& s) {
  return s.RushTouchdowns + s.ReceivingTouchdowns + s.InterceptionTouchdowns + s.KickReturnTouchdowns +
         s.PuntReturnTouchdowns + s.FumbleTouchdowns;
}

// 2 field goals, 3 extra points, 1 two-point conversion and 4 touchdowns give 9 + 2 + 24 = 35.
int ScoredPoints(const StatLineRecord& s) {
  return KickingPoints(s) + 2 * s.TwoPointConversions + 6 * ScoredTouchdowns(s);
}

// Halving in whole numbers and adding ".5" for an odd sum keeps the mean exact: 7 and 8 give
// "7.5", while 8 and 8 give "8" with no decimal, unlike the averages made by Tenths. This relies
// on ratings that are not negative.
std::string BlockingMeanText(const PlayerRecord& p) {
  const int sum = p.PassBlock + p.RunBlock;
  return std::to_string(sum / 2) + (sum % 2 != 0 ? ".5" : "");
}

}  // namespace tolvane
