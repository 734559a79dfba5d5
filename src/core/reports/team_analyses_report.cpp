// The team report's analyses of the league season by kind of play: passing and receiving
// by pass call (with third down and the fourth quarter), rushing by run call.
#include <algorithm>
#include <array>
#include <numeric>

#include "core/data/exchange_sorts.hpp"
#include "core/data/lineups.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/passer_rating.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/reports/team_report_sections.hpp"

namespace tolvane {

namespace {

// Labels for splits 1 to 8, read at index i - 1, so their order must match the split arrays. The
// last two are situations, not calls, so the eight rows are not a breakdown that sums to the
// totals.
constexpr std::array<const char*, 8> kPassSplitLabels = {"Screen", "Short",    "Medium",  "Long",
                                                         "Bomb",   "Misc",     "3rd Down", "4th Qtr"};
constexpr std::array<const char*, 7> kRunSplitLabels = {"Dive", "Draw", "Trap", "Off Tackle", "Sweep", "Pitch", "Misc"};

// A column: the value through its pattern, right-aligned in its width.
void Column(PrintedText& out, double value, const char* pattern, int width) {
  out.Field(PatternText(value, pattern), width);
}

// A shown ratio: rounded half up to one decimal, 0 over nothing.
double Rate(double numerator, double divisor) { return RoundedTenth(Quotient(numerator, divisor)); }

// The players of the slot in the order of their league-season key, most first.
std::vector<int> ByLeagueSeason(const SlotState& ts, int slot, double (*key)(const StatLineRecord&)) {
  // Player numbers start at 1, and the count is held to kMaxPlayers so that a larger stored count
  // cannot lead past the last player.
  const int count = std::min<int>(ts.PlayerCounts[slot], kMaxPlayers);
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 1);
  ExchangeSortForward(order, [&](int p) { return key(ts.PlayerStats(StatKind::Season, slot, p)); });
  return order;
}

// `title` brings its own leading blank, as the city is trimmed.
void Heading(const SlotState& ts, int slot, const char* title, PrintedText& out) {
  out.Text(" ").Text(Trim(ts.SlotTeams[slot].City)).Text(title).EndLine();
  out.EndLine();
}

// The name is cut or padded to exactly 10 characters; the column heads start at tab 14, the same
// stop the rows use for their figures.
void PlayerHeading(const PlayerRecord& p, const char* columns, PrintedText& out) {
  std::string name = p.ShortName.substr(0, 10);
  name.resize(10, ' ');
  out.Text(" ").Text(name).Tab(14).Text(columns).EndLine();
}

// Filled by position, in an order that differs from SplitPasserRating's arguments: yards come
// third here and last there. All members are doubles, so swapped values would still compile.
struct PassingColumns {
  double attempts, completions, yards, interceptions, sacks, touchdowns, rating;
};

// 20 attempts, 12 completions, 150 yards, 1 interception and 2 touchdowns show C% 60.0, Ave 12.5,
// I% 5.0 and TD% 10.0. Ave is yards per completion, not per attempt.
void PassingRow(PrintedText& out, const PassingColumns& c) {
  Column(out, c.attempts, "##0", 3);
  Column(out, c.completions, "##0", 4);
  Column(out, Rate(100 * c.completions, c.attempts), "##0.0", 6);
  Column(out, c.yards, "###0", 5);
  Column(out, Rate(c.yards, c.completions), "##0.0", 5);
  Column(out, c.interceptions, "#0", 4);
  Column(out, Rate(100 * c.interceptions, c.attempts), "##0.0", 6);
  Column(out, c.sacks, "##0", 5);
  Column(out, c.touchdowns, "#0", 4);
  Column(out, Rate(100 * c.touchdowns, c.attempts), "##0.0", 6);
  Column(out, c.rating, "##0.0", 6);
  out.EndLine();
}

// The "Att" column holds targets: 9 receptions on 15 targets for 120 yards show C% 60.0 and Ave
// 13.3.
void ReceivingRow(PrintedText& out, double receptions, double targets, double yards, double touchdowns) {
  Column(out, receptions, "##0", 3);
  Column(out, targets, "##0", 4);
  Column(out, Rate(100 * receptions, targets), "##0.0", 6);
  Column(out, yards, "###0", 5);
  Column(out, Rate(yards, receptions), "##0.0", 5);
  Column(out, touchdowns, "#0", 4);
  out.EndLine();
}

// 50 attempts, 210 yards and 30 gains show Ave 4.2 and Gain% 60.0. The yards pattern is passed in
// because split rows use one digit place more than the totals.
void RushingRow(PrintedText& out, double attempts, double yards, const char* yardsPattern, double gains,
                double touchdowns) {
  Column(out, attempts, "##0", 3);
  Column(out, yards, yardsPattern, 5);
  Column(out, Rate(yards, attempts), "##0.0", 6);
  Column(out, Rate(100 * gains, attempts), "##0.0", 7);
  Column(out, touchdowns, "#0", 4);
  out.EndLine();
}

}  // namespace

// Reorders its arguments into PassingFigures, where yards come before touchdowns and
// interceptions.
double SplitPasserRating(double attempts, double completions, double touchdowns, double interceptions,
                         double yards) {
  return PasserRating(PassingFigures{attempts, completions, yards, touchdowns, interceptions},
                      PasserRatingScale::HundredSixths);
}

// Players are visited by season pass attempts, most first. A quarterback without attempts still
// gets his block, with 0 in the columns that go through Rate, unlike receivers and rushers, who
// need a target or an attempt to be listed.
void QbAnalysisReport(const Game& game, int slot, int team, PrintedText& out) {
  const SlotState& ts = game.teamSlots;
  Heading(ts, slot, " Quarterback Analysis", out);
  for (int p : ByLeagueSeason(ts, slot, [](const StatLineRecord& s) { return double(s.PassAttempts); })) {
    const PlayerRecord& r = ts.Players(slot, p);
    // The tests come before the heading, so a player passed over leaves no empty block.
    if (r.TeamNumber != team || positions::CodeOfField(r.OffensePosition) != positions::Codes({"QB"})) continue;
    PlayerHeading(r, "Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate", out);
    const PassSplitsRecord& split = ts.PassSplits(StatKind::Season, slot, p);
    for (int i = 1; i <= 8; ++i) {
      out.Text(" ").Text(kPassSplitLabels[static_cast<std::size_t>(i - 1)]).Tab(14);
      PassingRow(out, {double(split.Attempts[i]), double(split.Completions[i]), double(split.Yards[i]),
                       double(split.Interceptions[i]), double(split.Sacks[i]), double(split.Touchdowns[i]),
                       SplitPasserRating(split.Attempts[i], split.Completions[i], split.Touchdowns[i],
                                         split.Interceptions[i], split.Yards[i])});
    }
    // The totals come from the season stat line and are not added up from the rows above; the
    // rating, too, is computed for the player and not averaged from the splits.
    const StatLineRecord& s = ts.PlayerStats(StatKind::Season, slot, p);
    out.Text(" Totals").Tab(14);
    PassingRow(out, {double(s.PassAttempts), double(s.PassCompletions), double(s.PassYards),
                     double(s.InterceptionsThrown), double(s.TimesSacked), double(s.PassTouchdowns),
                     ComputeRosterPasserRating(game, StatKind::Season, slot, p)});
    out.EndLine();
  }
}

// Sorted by receptions but chosen by targets: a player with 3 targets and no catch is listed,
// after those with catches, showing 0 for C% and Ave. Split and total rows go through the same
// ReceivingRow, so their columns stay aligned.
void ReceivingAnalysisReport(const Game& game, int slot, int team, PrintedText& out) {
  const SlotState& ts = game.teamSlots;
  Heading(ts, slot, " Receiving Analysis", out);
  for (int p : ByLeagueSeason(ts, slot, [](const StatLineRecord& s) { return double(s.Receptions); })) {
    const PlayerRecord& r = ts.Players(slot, p);
    const StatLineRecord& s = ts.PlayerStats(StatKind::Season, slot, p);
    if (r.TeamNumber != team || s.Targets <= 0) continue;
    PlayerHeading(r, "Rec Att    C%  Yds  Ave  TD", out);
    const RushReceiveSplitsRecord& split = ts.RushReceiveSplits(StatKind::Season, slot, p);
    for (int i = 1; i <= 8; ++i) {
      out.Text(" ").Text(kPassSplitLabels[static_cast<std::size_t>(i - 1)]).Tab(14);
      ReceivingRow(out, split.Receptions[i], split.Targets[i], split.ReceivingYards[i], split.ReceivingTouchdowns[i]);
    }
    out.Text(" Totals").Tab(14);
    ReceivingRow(out, s.Receptions, s.Targets, s.ReceivingYards, s.ReceivingTouchdowns);
    out.EndLine();
  }
}

// Sorted by rushing yards but chosen by attempts, so a runner with 2 attempts for 0 yards still
// gets his block.
void RunAnalysisReport(const Game& game, int slot, int team, PrintedText& out) {
  const SlotState& ts = game.teamSlots;
  Heading(ts, slot, " Rushing Analysis", out);
  for (int p : ByLeagueSeason(ts, slot, [](const StatLineRecord& s) { return double(s.RushYards); })) {
    const PlayerRecord& r = ts.Players(slot, p);
    const StatLineRecord& s = ts.PlayerStats(StatKind::Season, slot, p);
    if (r.TeamNumber != team || s.RushAttempts <= 0) continue;
    PlayerHeading(r, "Att Yards  Ave  Gain%  TD", out);
    const RushReceiveSplitsRecord& split = ts.RushReceiveSplits(StatKind::Season, slot, p);
    double gains = 0;  // the runs that gained, of every call but "Misc"
    for (int i = 1; i <= 7; ++i) {
      out.Text(" ").Text(kRunSplitLabels[static_cast<std::size_t>(i - 1)]).Tab(14);
      RushingRow(out, split.RushAttempts[i], split.RushYards[i], "####0", split.RushGains[i], split.RushTouchdowns[i]);
      if (i <= 6) gains += split.RushGains[i];
    }
    out.Text(" Totals").Tab(14);
    // Attempts, yards and touchdowns come from the stat line; the gains are the sum collected in
    // the loop.
    RushingRow(out, s.RushAttempts, s.RushYards, "###0", gains, s.RushTouchdowns);
    out.EndLine();
  }
}

}  // namespace tolvane
