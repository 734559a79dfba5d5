/*
 * Turns a slot's line-up tables into printed text: a table for the offence and one for the
 * defence, with a column for each line-up, a row for each place and the rating rows beneath. The
 * rating helpers add up the players' figures place by place and store the sums in the slot's
 * state, and the printing reads them back from there. So the line-ups have to be built first, then
 * rated, then printed.
 */
#include "core/coach/depth_chart_report.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/coach/lineups.hpp"
#include "core/data/lineups.hpp"
#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Whether an offensive lineman listed at `position` belongs at line place 7..11.
bool FitsLinePlace(int place, positions::CodeSet position) {
  // Tackles belong at 7 and 11 and guards at 8 and 10. The default stands for the centre's place
  // 9, which holds because the caller asks only about places 7 to 11.
  switch (place) {
    case 7:
    case 11: return positions::In(position, positions::Codes({"T", "G-T", "C-T", "OL"}));
    case 8:
    case 10: return positions::In(position, positions::Codes({"G", "G-T", "C-G", "OL"}));
    default: return positions::In(position, positions::Codes({"C", "C-T", "C-G", "OL"}));
  }
}

bool IsLinePosition(positions::CodeSet position) {
  return positions::In(position, positions::Codes({"C", "G", "T", "C-G", "OL", "C-T", "G-T"}));
}

// The first `width` characters of a field of `stored` characters as the file holds it.
std::string Cell(const std::string& text, std::size_t stored, std::size_t width) {
  // Padding to the stored length before the second cut gives exactly `width` characters as long as
  // `width` is no more than `stored`: "TE" with 5 and 3 becomes "TE" and one blank.
  std::string field = text.substr(0, stored);
  field.resize(stored, ' ');
  return field.substr(0, width);
}

// Run strength adds up the filled places other than 6; pass strength comes from the line places 7
// to 11 alone.
void RateOffense(SlotState& ts, int slot, int platoon) {
  int run = 0;
  int pass = 0;
  for (int place = 1; place <= kLineupPlaces; ++place) {
    const int p = ts.OffenseLineups(platoon, place, slot);
    if (p < 1 || p > kMaxPlayers || place == 6) continue;
    const PlayerRecord& r = ts.Players(slot, p);
    const positions::CodeSet position = positions::CodeOfField(r.OffensePosition);
    if (place >= 7) {
      int runBlock = r.RunBlock;
      int passBlock = r.PassBlock;
      if (!FitsLinePlace(place, position)) {
        // The cut is made man by man before adding, so each misplaced lineman loses his own
        // fraction: a 5 becomes 3.5 and counts as 3.
        runBlock = static_cast<int>(Int(runBlock * 0.7));
        passBlock = static_cast<int>(Int(passBlock * 0.7));
      }
      run += runBlock;
      pass += passBlock;
    } else {
      // A lineman in one of places 1 to 5 counts two points less but at least 1: a 6 gives 4, a 2
      // gives 1.
      run += IsLinePosition(position) ? std::max(r.RunBlock - 2, 1) : r.RunBlock;
    }
  }
  ts.OffenseRunRatings(platoon, slot) = run;
  ts.OffensePassRatings(platoon, slot) = pass;
}

void RateDefense(SlotState& ts, int slot, int platoon) {
  int run = 0;
  int pass = 0;
  int rush = 0;
  for (int place = 1; place <= kLineupPlaces; ++place) {
    const int p = ts.DefenseLineups(platoon, place, slot);
    if (p < 1 || p > kMaxPlayers) continue;
    const PlayerRecord& r = ts.Players(slot, p);
    if (CheckDefenseSlotFit(platoon, place, Trimmed(r.DefensePosition))) {
      run += r.RunDefense;
      pass += r.PassDefense;
      rush += r.PassRush;
    } else {
      // The running sum is rounded here, not the player's share, so the result can depend on the
      // order of the places: a misplaced 5 takes 10 to 13.5 and then 14, but 11 to 14.5 and also
      // 14.
      run = static_cast<int>(RoundHalfEven(run + 0.7 * r.RunDefense));
      pass = static_cast<int>(RoundHalfEven(pass + 0.7 * r.PassDefense));
      rush = static_cast<int>(RoundHalfEven(rush + 0.7 * r.PassRush));
    }
  }
  ts.DefenseRunRatings(platoon, slot) = run;
  ts.DefensePassRatings(platoon, slot) = pass;
  ts.DefenseRushRatings(platoon, slot) = rush;
  ts.DefenseTotalRatings(platoon, slot) = run + pass + rush;
}

template <class Text>
void RatingRow(PrintedText& out, Text text) {
  // The stops at 12, 24 and so on match the player cells, which are 12 characters wide in both
  // tables.
  for (int platoon = 1; platoon <= kLineups; ++platoon) out.Text(text(platoon)).Tab(12 * platoon);
  out.EndLine();
}

std::string LeftTrimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return std::string(s);
}

}  // namespace

void DepthChartReport(Game& game, int slot, std::string_view teamName, PrintedText& out) {
  SlotState& ts = game.teamSlots;
  out.Text(" Offensive Depth Chart: ").Text(LeftTrimmed(teamName)).EndLine();
  out.EndLine();
  BuildLineups(game, slot);
  for (int platoon = 1; platoon <= kLineups; ++platoon) {
    RateOffense(ts, slot, platoon);
    RateDefense(ts, slot, platoon);
  }

  auto player = [&](int p) -> const PlayerRecord& {
    // An empty place still needs a cell, or the later columns would shift left. The blank record
    // is static because the lambda returns a reference to it.
    static const PlayerRecord kNobody;
    return p >= 1 && p <= kMaxPlayers ? ts.Players(slot, p) : kNobody;
  };

  out.Line(" Basic-1     Basic-2     Basic-3     Pass-1      Pass-2      Run-1       Run-2");
  for (int place = 1; place <= kLineupPlaces; ++place) {
    for (int platoon = 1; platoon <= kLineups; ++platoon) {
      const PlayerRecord& r = player(ts.OffenseLineups(platoon, place, slot));
      out.Text(Cell(r.OffensePosition, 5, 3)).Text(Cell(r.ShortName, 10, 7)).Spc(2);
    }
    out.EndLine();
  }
  out.EndLine();
  RatingRow(out, [&](int k) { return "  Run:" + std::to_string(ts.OffenseRunRatings(k, slot)); });
  RatingRow(out, [&](int k) { return "  Pass:" + std::to_string(ts.OffensePassRatings(k, slot)); });
  out.EndLine().EndLine().EndLine();

  out.Text(" Defensive Depth Chart: ").Text(LeftTrimmed(teamName)).EndLine();
  out.EndLine();
  out.Line(" Basic-1     Basic-2     Nickel      Dime        Quarter     Run-1       Run-2");
  for (int place = 1; place <= kLineupPlaces; ++place) {
    for (int platoon = 1; platoon <= kLineups; ++platoon) {
      const PlayerRecord& r = player(ts.DefenseLineups(platoon, place, slot));
      // Two characters, a blank, seven of the name and two more blanks make 12. Longer codes lose
      // their end: "DE-LB" prints as "DE".
      out.Text(Cell(r.DefensePosition, 5, 2)).Text(" ").Text(Cell(r.ShortName, 10, 7)).Spc(2);
    }
    out.EndLine();
  }
  out.EndLine();
  RatingRow(out, [&](int k) { return "  Run:" + std::to_string(ts.DefenseRunRatings(k, slot)); });
  RatingRow(out, [&](int k) { return "  Pass:" + NumberText(ts.DefensePassRatings(k, slot)); });
  RatingRow(out, [&](int k) { return "  Rush:" + NumberText(ts.DefenseRushRatings(k, slot)); });
  RatingRow(out, [&](int k) { return "  Tot:" + NumberText(ts.DefenseTotalRatings(k, slot)); });
}

}  // namespace tolvane
