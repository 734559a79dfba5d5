// The league-leaders report: one section per category.

#include <algorithm>

#include "core/data/league_records.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/state.hpp"
#include "core/reports/leaders.hpp"

namespace tolvane {

namespace {

// Turns saved settings into report choices and back, and prints each checked category as a section
// of primary leaders followed by secondary lists. A category must be ranked before its section is
// printed, because ranking supplies the primary lines and leaves the candidate order from which
// the secondary sorts start. All sorting works on the shared LeaderSet, so the order of the calls
// affects how ties come out. The blocks pick rows out of finished lists and let missing lines
// print as empty text.
enum class Columns { One, Two, Three };

// The default takes rushing, receiving, interceptions, kick returns and punt returns.
Columns PrimaryColumns(LeaderCategory c) {
  switch (c) {
    case LeaderCategory::Passing:
    case LeaderCategory::Kicking:
    case LeaderCategory::Punting:
    case LeaderCategory::Scoring: return Columns::One;
    case LeaderCategory::Tackles:
    case LeaderCategory::Sacks:
    case LeaderCategory::Fumbles: return Columns::Three;
    default: return Columns::Two;
  }
}

// Line i (from 1) of a list; an empty text past its end.
const std::string& At(const std::vector<std::string>& lines, long long i) {
  // Static, because a reference to it is returned; a local string would be gone before the caller
  // used it.
  static const std::string none;
  return i >= 1 && i <= static_cast<long long>(lines.size()) ? lines[static_cast<std::size_t>(i - 1)] : none;
}

// A negative count gives no blanks; cast directly to size_t it would become an enormous length.
std::string Blanks(long long n) { return std::string(static_cast<std::size_t>(std::max(0LL, n)), ' '); }

void PrimaryBlock(PrintedText& out, const CategoryLines& ranked, long long n) {
  const std::string& h = ranked.heading;
  const std::vector<std::string>& lines = ranked.lines;
  switch (PrimaryColumns(ranked.category)) {
    case Columns::One:
      out.Line(Blanks(20) + h);
      for (long long r = 1; r <= n; ++r) out.Line(At(lines, r));
      break;
    case Columns::Two: {
      const int l = ranked.category == LeaderCategory::Interceptions ? 20 : 21;
      // The second margin is l + 2 because the rows put two blanks between their columns.
      out.Line(Blanks(l) + h + Blanks(l + 2) + h);
      const long long rows = (n + 1) / 2;
      for (long long r = 1; r <= rows; ++r) out.Line(At(lines, r) + "  " + At(lines, rows + r));
      break;
    }
    case Columns::Three: {
      // Each 24 is the 4 blanks between columns plus the 20 of the margin.
      out.Line(Blanks(20) + h + Blanks(24) + h + Blanks(24) + h + Blanks(10));
      const long long rows = (n + 2) / 3;
      for (long long r = 1; r <= rows; ++r)
        out.Line(At(lines, r) + Blanks(4) + At(lines, rows + r) + Blanks(4) + At(lines, 2 * rows + r));
      break;
    }
  }
}

void SecondaryBlock(PrintedText& out, LeaderSet& set, LeaderCategory c, long long k) {
  const int n = SecondaryCount(c);
  std::vector<std::vector<std::string>> columns;
  // All lists are built before any is printed, in statistic order. Each call sorts the same
  // candidates again, so another order could change the ties.
  for (int i = 1; i <= n; ++i) {
    std::vector<std::string> lines = ListLeaders(set, c, i, static_cast<std::size_t>(std::max(0LL, k)));
    columns.push_back(std::move(lines));
  }
  if (c == LeaderCategory::KickReturns) out.EndLine();
  // Only the list lines of fumbles shift; the second heading stays at tab 31.
  const int secondTab = c == LeaderCategory::Fumbles ? 25 : 26;
  // Takes the statistics three at a time: with n = 7, p is 1, 4 and 7 and the widths are 3, 3 and
  // 1. The width tests also keep the column indexes below n.
  for (int p = 1; p <= n; p += 3) {
    if (p > 1) out.EndLine();
    const int width = std::min(3, n - p + 1);
    out.Tab(6).Text(SecondaryHeading(c, p));
    if (width >= 2) out.Tab(31).Text(SecondaryHeading(c, p + 1));
    if (width >= 3) out.Tab(56).Text(SecondaryHeading(c, p + 2));
    out.EndLine();
    // Prints k rows even where the lists are shorter, since a list may leave candidates out.
    for (long long j = 1; j <= k; ++j) {
      out.Text(At(columns[static_cast<std::size_t>(p - 1)], j));
      if (width >= 2) out.Tab(secondTab).Text(At(columns[static_cast<std::size_t>(p)], j));
      if (width >= 3) out.Tab(51).Text(At(columns[static_cast<std::size_t>(p + 1)], j));
      out.EndLine();
    }
  }
  out.EndLine().EndLine().EndLine();
}

}  // namespace

std::optional<std::vector<std::string>> PrintLeagueLeaders(LeaderSet& set, const CategoryLines& ranked,
                                                           const std::string& leagueName, long long primaryCount,
                                                           long long secondaryCount) {
  long long n = primaryCount;
  long long k = secondaryCount;
  // Tested before the count is lowered to the candidates. A category with a positive count but no
  // candidates therefore still gets its title and heading, not std::nullopt.
  if (n <= 0) return std::nullopt;
  const long long candidates = static_cast<long long>(set.Candidates(ranked.category).size());
  n = std::min(n, candidates);
  k = std::min(k, candidates);

  PrintedText out;
  out.Line("  League Leaders:" + leagueName + " " + std::string(CategoryWord(ranked.category)));
  out.EndLine();
  PrimaryBlock(out, ranked, n);
  out.EndLine();
  // With k at 0 or below no secondary sort runs, and the candidates stay in primary order.
  if (k >= 1) SecondaryBlock(out, set, ranked.category, k);
  return out.TakeLines();
}

void RankShownLeaders(LeaderSet& set) {
  // The returned lines are dropped; what counts is the order left in the set, from which the
  // report's own ranking starts.
  for (LeaderCategory c : {LeaderCategory::Rushing, LeaderCategory::Receiving, LeaderCategory::Passing})
    RankLeaders(set, c);
}

std::vector<std::string> LeadersReportLines(League& league, LeaderSet& set, const LeaderChoices& choices) {
  std::vector<std::string> report;
  for (LeaderCategory c : LeaderCategories()) {
    const std::size_t k = static_cast<std::size_t>(CategoryNumber(c) - 1);
    // An unchecked category is not ranked either, so its candidates keep their order.
    if (!choices.checked[k]) continue;
    // The columns of the primary block are filled alike, so the last row may show up to two
    // lines past the count.
    const CategoryLines ranked = RankLeaders(set, c, static_cast<std::size_t>(std::max(0LL, choices.primaryCounts[k])) + 2);
    const auto section =
        PrintLeagueLeaders(set, ranked, league.rules.LeagueName, choices.primaryCounts[k], choices.secondaryCounts[k]);
    // The message comes once for each checked category whose count is 0 or less, and the loop goes
    // on to the next.
    if (!section) {
      league.messages->MessageBox(kZeroLeadersText, kZeroLeadersTitle, MessageIcon::None);
      continue;
    }
    report.insert(report.end(), section->begin(), section->end());
  }
  return report;
}

LeaderChoices LeaderChoicesFromSettings(const SettingsRecord& s) {
  LeaderChoices c;
  // Only 1 means the league season; every other stored value reads as real life.
  c.source = s.LeaderSource == 1 ? StatKind::Season : StatKind::RealLife;
  c.teamFilter = s.LeaderTeamFilter;
  for (int k = 1; k <= kLeaderCategories; ++k) {
    // The settings' arrays count from 1, those of the choices from 0.
    const std::size_t i = static_cast<std::size_t>(k - 1);
    c.checked[i] = s.LeaderCategoryChecks[k] != 0;
    c.primaryCounts[i] = s.LeaderCounts[k];
    c.secondaryCounts[i] = s.LeaderOptions[k];
  }
  // Settings that never kept a count (a new program folder) start from the window's own
  // defaults, so the first report lists leaders; a count set to 0 beside others is kept.
  const auto zero = [](long long n) { return n == 0; };
  // Both sets must be all zero. One secondary count of 5 is enough to keep every primary count at
  // 0.
  if (std::all_of(c.primaryCounts.begin(), c.primaryCounts.end(), zero) &&
      std::all_of(c.secondaryCounts.begin(), c.secondaryCounts.end(), zero)) {
    c.primaryCounts.fill(kDefaultPrimaryLeaders);
    c.secondaryCounts.fill(kDefaultSecondaryLeaders);
  }
  return c;
}

void StoreLeaderChoices(const LeaderChoices& c, SettingsRecord& s) {
  s.LeaderSource = c.source == StatKind::Season ? 1 : 0;
  // Held to 0..20, the indexes FilterDivisions knows; 25 would be stored as 20, the last division.
  s.LeaderTeamFilter = static_cast<Byte>(std::clamp(c.teamFilter, 0, kLeaderTeamFilters - 1));
  for (int k = 1; k <= kLeaderCategories; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    s.LeaderCategoryChecks[k] = c.checked[i] ? 1 : 0;
    // The counts' fields hold -32768..32767; a larger typed count is kept at the end.
    s.LeaderCounts[k] = static_cast<Integer>(std::clamp<long long>(c.primaryCounts[i], -32768, 32767));
    s.LeaderOptions[k] = static_cast<Integer>(std::clamp<long long>(c.secondaryCounts[i], -32768, 32767));
  }
}

std::vector<std::string> SavedLeadersReport(League& league, std::vector<std::string>& problems,
                                            const LeaderLoadProgress& progress) {
  LeaderChoices choices = LeaderChoicesFromSettings(league.setup.Settings);
  // Overrides the saved check marks in this local copy only; the settings are not written.
  choices.checked.fill(true);
  LeaderSet set = LoadLeaders(league, choices.source, choices.teamFilter, progress);
  // Appended, so problems the caller has already gathered remain.
  problems.insert(problems.end(), set.problems.begin(), set.problems.end());
  // Must stand between the load, which starts again from roster order, and the report, whose ties
  // depend on the order left here.
  RankShownLeaders(set);
  return LeadersReportLines(league, set, choices);
}

}  // namespace tolvane
