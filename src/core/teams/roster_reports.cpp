/*
 * Prints the injury and salary lists of one slot's team into a PrintedText and hands back its
 * lines. Both pick players with OnSlotTeam, so entries of the slot that are not on the team are
 * left out. The slot number is used as an index without a test and must be valid.
 */
#include "core/teams/roster_reports.hpp"

#include <algorithm>
#include <cmath>

#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/text.hpp"
#include "core/teams/roster.hpp"

namespace tolvane {

namespace {

std::string Padded(const std::string& formatted) {
  // The width counts only the part before ",000": 850 becomes "   850,000" and 12,500 gets no
  // blanks. Longer numbers are not cut; they push the column wider.
  const int blanks = 6 - static_cast<int>(formatted.size());
  return std::string(static_cast<std::size_t>(std::max(blanks, 0)), ' ') + formatted + ",000";
}

}  // namespace

std::string SalaryAmountText(long long thousands) { return Padded(PatternText(static_cast<double>(thousands), "##,##0")); }

std::vector<std::string> InjuryReportLines(const SlotState& ts, int slot) {
  PrintedText out;
  out.Line(Trim(ts.SlotTeams[slot].City) + " Injury Report");
  out.EndLine();
  bool listed = false;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const PlayerRecord& r = ts.Players(slot, p);
    if (!OnSlotTeam(ts, slot, p) || r.InjuryGames == 0) continue;
    out.Text(Trim(r.FullName)).Tab(22).Text(NumberText(r.InjuryGames)).Text(" game(s)").EndLine();
    listed = true;
  }
  if (!listed) out.Line("No injured players");
  return out.TakeLines();
}

std::vector<std::string> SalaryReportLines(const SlotState& ts, int slot) {
  std::vector<int> players;
  const int count = std::min<int>(ts.PlayerCounts[slot], kMaxPlayers);
  for (int p = 1; p <= count; ++p)
    if (OnSlotTeam(ts, slot, p)) players.push_back(p);
  // Only strictly higher pay causes a swap below, yet ties do not keep their order: players 1 and
  // 2 at 500 and player 3 at 900 come out as 3, 2, 1.
  auto salary = [&](int p) { return static_cast<long long>(ts.Players(slot, p).Salary); };
  // For each position, every later entry paid more is swapped into it.
  for (std::size_t s = 0; s < players.size(); ++s)
    for (std::size_t i = s + 1; i < players.size(); ++i)
      if (salary(players[i]) > salary(players[s])) std::swap(players[i], players[s]);

  PrintedText out;
  out.Line(Trim(ts.SlotTeams[slot].City) + " Salary Report");
  out.EndLine();
  const int n = static_cast<int>(players.size());
  // Rounds n / 3 up: 7 players give 2.33 + 0.99, so 3 rows, and 6 give 2.99, so 2. The columns are
  // read downwards, so with 7 players row 1 shows numbers 1, 4 and 7.
  const int rows = static_cast<int>(Int(n / 3.0 + 0.99));
  // A number past the end gives 0, which marks an empty cell in the last rows.
  auto at = [&](int k) { return k >= 1 && k <= n ? players[static_cast<std::size_t>(k - 1)] : 0; };
  auto name = [&](int p) { return Trim(ts.Players(slot, p).ShortName); };
  long long total = 0;
  for (int p : players) total += salary(p);
  for (int i = 1; i <= rows; ++i) {
    const int first = at(i), second = at(i + rows), third = at(i + 2 * rows);
    out.Text(" ").Text(name(first)).Tab(18).Text(SalaryAmountText(salary(first)));
    if (second != 0 && salary(second) != 0)
      out.Tab(31).Text(" ").Text(name(second)).Tab(46).Text(SalaryAmountText(salary(second)));
    else
      out.EndLine();
    if (third != 0 && salary(third) != 0)
      out.Tab(63).Text(" ").Text(name(third)).Tab(78).Text(SalaryAmountText(salary(third))).EndLine();
    else
      out.EndLine();
  }
  out.EndLine();
  out.Text(" Total Payroll:").Tab(18).Text(Padded(PatternText(static_cast<double>(total), "#,###,##0"))).EndLine();
  return out.TakeLines();
}

}  // namespace tolvane
