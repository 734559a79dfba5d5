/*
 * Builds the text lists of free agents and of a team's draft choices. A filter number from 1 to 21
 * drives everything about an agent list: who is on it, which figures its rows show, the heading
 * above them and the key for sorting by rating. Sorting works on small entries that hold the
 * agent's place in the pool, and the rows are formatted only once the order is settled. The list
 * keeps agent numbers beside its rows, so a chosen row leads back to its agent. The combined
 * listing repeats this for one filter after another.
 */
#include "core/career/draft_list.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/career/free_agent_pool.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/passer_rating.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Stands in filter order, with filter n at index n - 1. The numbers are also used in the switches
// below, so a filter moved here must be moved in each of them.
constexpr std::array<std::string_view, kDraftFilters> kFilterCaptions = {
    "Quarterbacks",        "Running Backs",       "Wide Receivers",      "Tight Ends",     "Centers",
    "Guards",              "Tackles",             "Defensive Tackles",   "Defensive Ends", "Inside Linebackers",
    "Outside Linebackers", "Cornerbacks",         "Safeties",            "Kick Returners", "Punt Returners",
    "Kickers",             "Punters",             "Long Snappers",       "Holders",        "Special Teams Gunners",
    "All Players"};

bool CodeIn(const std::string& code, std::initializer_list<std::string_view> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Padded with blanks or cut to `width`.
std::string Fit(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, std::min(width, text.size())));
  out.resize(width, ' ');
  return out;
}

// A value through a pattern, right-aligned in `width` (a longer text is kept whole).
std::string Column(double value, std::string_view pattern, std::size_t width) {
  std::string t = PatternText(value, pattern);
  if (t.size() < width) t.insert(0, width - t.size(), ' ');
  return t;
}

// Rounds halves to even, so 22.5 becomes 22 and 23.5 becomes 24. Agents whose figures differ only
// in the fraction can therefore tie.
long WholeKey(double v) { return static_cast<long>(RoundHalfEven(v)); }

// Fumbles, two blanks and the durability with its leading blank: the end of filters 1..4.
std::string RowTail(const PlayerRecord& p, const StatLineRecord& s) {
  return Column(s.Fumbles, "0", 2) + "  " + NumberText(p.Durability);
}

// Receptions to yards per carry, the columns filters 3 and 4 share.
std::string CatchColumns(const StatLineRecord& s) {
  return Column(s.Receptions, "##0", 3) + Column(s.ReceivingYards, "###0", 5) +
         Column(Quotient(s.ReceivingYards, s.Receptions), "#0.0", 5) + Column(s.ReceivingLong, "#0", 3) +
         Column(s.ReceivingTouchdowns, "#0", 3) + " " + Column(s.RushAttempts, "##0", 4) +
         Column(Quotient(s.RushYards, s.RushAttempts), "#0.0", 5);
}

std::string FilterColumns(const PlayerRecord& p, const StatLineRecord& s, int filter) {
  const double att = s.PassAttempts;
  switch (filter) {
    case 1:
      // Rates are per 100 attempts: 12 interceptions in 400 attempts show as 3.0. Yards are
      // divided by completions instead, and that column is 0 when there were no attempts.
      return Column(s.PassAttempts, "##0", 3) + Column(Quotient(s.PassCompletions * 100.0, att), "##0.0", 5) +
             Column(Quotient(s.InterceptionsThrown * 100.0, att), "##0.0", 5) +
             Column(Quotient(s.PassTouchdowns * 100.0, att), "##0.0", 5) +
             Column(att == 0 ? 0 : Quotient(s.PassYards, s.PassCompletions), "##0.0", 5) +
             Column(Quotient(s.TimesSacked * 100.0, att), "##0.0", 5) + Column(DraftPasserRating(s), "##0.0", 6) +
             " " + RowTail(p, s);
    case 2:
      return Column(s.RushAttempts, "##0", 3) + Column(s.RushYards, "###0", 5) +
             Column(Quotient(s.RushYards, s.RushAttempts), "#0.0", 5) + Column(s.RushLong, "#0", 3) +
             Column(s.RushTouchdowns, "#0", 3) + " " + Column(s.Receptions, "##0", 4) +
             Column(Quotient(s.ReceivingYards, s.Receptions), "#0.0", 5) + "   " + std::to_string(p.RunBlock) + "  " +
             RowTail(p, s);
    case 3:
      return CatchColumns(s) + "  " + RowTail(p, s);
    case 4:
      return CatchColumns(s) + "  " + NumberText(p.RunBlock) + RowTail(p, s);
    case 5:
    case 6:
    case 7:
      return " " + Column(p.RunBlock, "0", 3) + "  " + Column(p.PassBlock, "0", 3) + "  " + Column(p.Durability, "0", 3);
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
      // The first figure is the sum of the three defensive ratings that follow it, so 3, 2 and 4
      // show a total of 9. The same sum is the rating key of these filters.
      return Fit(p.DefensePosition, 5) + Column(p.RunDefense + p.PassDefense + p.PassRush, "0", 3) +
             Column(p.RunDefense, "0", 3) + Column(p.PassDefense, "0", 3) + Column(p.PassRush, "0", 3) + " " +
             Column(s.Interceptions, "0", 3) + Column(s.Sacks, "0", 3) + " " + Column(p.Durability, "0", 3) + " ";
    case 14:
      return Fit(p.SpecialPosition, 5) + Column(s.KickReturns, "##0", 4) + Column(s.KickReturnYards, "###0", 5) +
             Column(s.KickReturnLong, "##0", 4) + Column(s.KickReturnTouchdowns, "0", 2) +
             Column(Quotient(s.KickReturnYards, s.KickReturns), "##0.0", 6) + " " + Column(s.Fumbles, "0", 2);
    case 15:
      return Fit(p.SpecialPosition, 5) + Column(s.PuntReturns, "##0", 4) + Column(s.FairCatches, "#0", 4) +
             Column(s.PuntReturnYards, "###0", 5) + Column(s.PuntReturnLong, "##0", 4) +
             Column(s.PuntReturnTouchdowns, "0", 2) + Column(Quotient(s.PuntReturnYards, s.PuntReturns), "##0.0", 6) +
             " " + Column(s.Fumbles, "0", 2);
    case 16:
      return Fit(p.SpecialPosition, 5) + Column(s.FieldGoalAttempts, "##0", 4) +
             Column(Quotient(s.FieldGoalsMade * 100.0, s.FieldGoalAttempts), "##0.0", 6) +
             Column(s.FieldGoalLong, "##0", 4) + Column(s.ExtraPointAttempts, "##0", 4) +
             Column(Quotient(s.ExtraPointsMade * 100.0, s.ExtraPointAttempts), "##0.0", 6);
    case 17:
      // Gross is yards per punt; net first takes off the return yards allowed and 20 yards for
      // each touchback. With 40 punts, 1800 yards, 200 return yards and 5 touchbacks, gross is
      // 45.0 and net is (1800 - 200 - 100) / 40 = 37.5.
      return Fit(p.SpecialPosition, 5) + Column(s.Punts, "##0", 4) + Column(s.PuntsBlocked, "0", 2) + " " +
             Column(s.PuntLong, "#0", 3) + Column(Quotient(s.PuntYards, s.Punts), "##0.0", 5) + " " +
             Column(Quotient(s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks, s.Punts), "##0.0", 6);
    case 18:
      return Fit(p.OffensePosition, 5) + " " + Fit(p.DefensePosition, 5) + " " + Fit(p.SpecialPosition, 5);
    default:
      // Filters 19 to 21 end up here: their rows have only name, age and tags, and their headings
      // add nothing either.
      return "";
  }
}

// The spacing is matched by hand to the widths in FilterColumns, so a width changed there needs
// the same change here.
std::string_view FilterHeading(int filter) {
  switch (filter) {
    case 1: return "Att   C%  Int%  TD% Y/C  SK%  Rate  F Dur";
    case 2: return "Att  Yds  Ave Lg TD    Rec     Bk   F Dur";
    case 3: return " No  Yds  Ave Lg  TD    Run     F Dur";
    case 4: return " No  Yds  Ave Lg TD     Run    Bk F Dur";
    case 5:
    case 6:
    case 7: return " Run Pass  Dur";
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13: return "      Tot R  P  K  In Sk  Dur";
    case 14: return "       No Yards Lg TD  Ave  F";
    case 15: return "       No  Fc Yards Lg TD  Ave  F";
    case 16: return "       FGA  FG%  Lg  XPA  XP%";
    case 17: return "       No Bk Lg Gross   Net";
    case 18: return "Off   Def  Spe   ";
    default: return "";
  }
}

// What sorting needs of one agent. The agent number is his 1-based place in the pool and travels
// with the entry through the swaps.
struct ListEntry {
  int agent = 0;
  std::string name;
  long rating = 0;
  long salary = 0;
  int age = 0;
};

// Equal entries need not keep their pool order: with names B, B, A the first pass swaps the first
// B with A and so puts it behind the second. A stable library sort would list such ties
// differently.
void SortEntries(std::vector<ListEntry>& e, AgentSort sort) {
  const std::size_t n = e.size();
  switch (sort) {
    case AgentSort::Alphabetical:
      // Each pass brings the smallest remaining name to place s. Names compare by character code,
      // so capitals come before small letters.
      for (std::size_t s = 0; s < n; ++s)
        for (std::size_t i = n; i-- > s;)
          if (e[s].name > e[i].name) std::swap(e[s], e[i]);
      break;
    case AgentSort::Rating:
    case AgentSort::Salary: {
      auto key = [sort](const ListEntry& x) { return sort == AgentSort::Rating ? x.rating : x.salary; };
      // The inner loop must run over the whole list. Pass s inserts entry s among the earlier
      // ones, highest first: keys 1, 3, 2 become 3, 1, 2 and then 3, 2, 1. Starting it after s
      // would give the lowest first.
      for (std::size_t s = 0; s < n; ++s)
        for (std::size_t i = 0; i < n; ++i)
          if (key(e[i]) < key(e[s])) std::swap(e[s], e[i]);
      break;
    }
    case AgentSort::Age:
      // The same full-range scheme with the comparison turned round, which puts the youngest
      // first.
      for (std::size_t s = 0; s < n; ++s)
        for (std::size_t i = 0; i < n; ++i)
          if (e[s].age < e[i].age) std::swap(e[s], e[i]);
      break;
  }
}

}  // namespace

std::string_view DraftFilterCaption(int filter) {
  // The clamp keeps the index inside the table: filter 0 gives "Quarterbacks" and 25 gives "All
  // Players".
  return kFilterCaptions[static_cast<std::size_t>(std::clamp(filter, 1, kDraftFilters) - 1)];
}

// A combined code belongs to several filters, so an agent coded "RB-WR" is listed under both 2 and
// 3. Codes are compared whole after the trailing blanks are cut, and one not named here is found
// only under "All Players". Filters 18 to 20 go by the specialist marks and ignore the positions.
bool ListedUnderFilter(const PlayerRecord& p, int filter) {
  const std::string off = TrimRight(p.OffensePosition);
  const std::string def = TrimRight(p.DefensePosition);
  const std::string spe = TrimRight(p.SpecialPosition);
  switch (filter) {
    case 1: return CodeIn(off, {"QB", "QB-RB", "QB-WR"});
    case 2: return CodeIn(off, {"RB", "QB-RB", "RB-WR", "HB"});
    case 3: return CodeIn(off, {"WR", "TE-WR", "RB-WR"});
    case 4: return CodeIn(off, {"TE", "TE-WR", "HB"});
    case 5: return CodeIn(off, {"C", "C-G", "C-T", "OL"});
    case 6: return CodeIn(off, {"G", "C-G", "G-T", "OL"});
    case 7: return CodeIn(off, {"T", "G-T", "C-T", "OL"});
    case 8: return CodeIn(def, {"DT", "DL"});
    case 9: return CodeIn(def, {"DE", "DL", "DE-LB"});
    case 10: return CodeIn(def, {"ILB", "LB", "LB-S"});
    case 11: return CodeIn(def, {"OLB", "LB", "DE-LB", "LB-S"});
    case 12: return CodeIn(def, {"CB", "DB"});
    case 13: return CodeIn(def, {"S", "DB", "LB-S"});
    case 14: return CodeIn(spe, {"KR", "RET", "ALL"});
    case 15: return CodeIn(spe, {"PR", "RET", "ALL"});
    case 16: return CodeIn(spe, {"K", "K-P", "ALL"});
    case 17: return CodeIn(spe, {"P", "K-P", "ALL"});
    case 18: return p.LongSnapSpecialist == 1;
    case 19: return p.HoldSpecialist == 1;
    case 20: return p.GunnerSpecialist == 1;
    default: return true;
  }
}

// The key used for sorting by rating, higher being better. Keys of different filters are on
// different scales and can't be compared with each other.
long AgentRatingKey(const PlayerRecord& p, const StatLineRecord& s, int filter) {
  switch (filter) {
    // More than 200 attempts earn a bonus that lifts regular passers over occasional ones: a
    // rating of 80 on 250 attempts gives 280, while 100 on 50 attempts stays 100.
    case 1: return WholeKey(DraftPasserRating(s)) + (s.PassAttempts > 200 ? 200 : 0);
    case 2: return s.RushYards;
    case 3:
    case 4: return s.Receptions;
    case 5:
    case 6:
    case 7: return p.PassBlock + p.RunBlock;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13: return p.RunDefense + p.PassDefense + p.PassRush;
    // The extra return in the divisor avoids a division by zero and holds down small samples: one
    // return of 40 yards counts as 20. With 20 returns for 500 yards, 500 / 21 rounds to 24, and
    // the bonus for more than 16 returns makes 134.
    case 14: return WholeKey(s.KickReturnYards / (s.KickReturns + 1.0)) + (s.KickReturns > 16 ? 110 : 0);
    case 15: return WholeKey(s.PuntReturnYards / (s.PuntReturns + 1.0)) + (s.PuntReturns > 16 ? 110 : 0);
    case 16:
      // 24 goals in 29 attempts give 24 / 30 x 100 = 80, and 280 with the bonus for more than 20
      // attempts. Exactly 20 attempts earn none.
      return WholeKey(s.FieldGoalsMade / (s.FieldGoalAttempts + 1.0) * 100) + (s.FieldGoalAttempts > 20 ? 200 : 0);
    case 18:
    case 19: return s.Games;
    case 20: return s.Tackles;
    // "All Players" shares the punting key, so agents without punts or punt yards tie at 0 there.
    default: return WholeKey(s.PuntYards / (s.Punts + 1.0)) + (s.Punts > 30 ? 110 : 0);  // 17, 21
  }
}

std::string AgentRowText(const PlayerRecord& p, const StatLineRecord& s, int filter, bool salaryColumn) {
  std::string tags;
  if (p.HoldSpecialist == 1) tags += "H";
  if (p.LongSnapSpecialist == 1) tags += "LS";
  if (p.GunnerSpecialist == 1) tags += "ST";
  // Name and age fill 26 places, then come a blank and four places for tags, so the filter's
  // columns start after 31 characters whatever the length of the name.
  std::string row = Fit(Fit(p.FullName, 18) + "  " + std::to_string(p.Age), 26) + " " + Fit(tags, 4);
  row += FilterColumns(p, s, filter);
  if (salaryColumn) row += "   " + Column(p.Salary, "#####0", 6);
  return row;
}

std::string AgentListHeading(int filter, bool salaryColumn) {
  // 18 characters of caption, 9 for the age part and 4 blanks make the same 31 characters that a
  // row has before its columns. The salary part is 9 wide in both.
  std::string heading = Fit(DraftFilterCaption(filter), 18) + " Age     " + "    " + std::string(FilterHeading(filter));
  if (salaryColumn) heading += "   Salary";
  return heading;
}

AgentList SortAgents(const FreeAgentPool& pool, int filter, AgentSort sort, bool salaryColumn) {
  AgentList list;
  list.filter = std::clamp(filter, 1, kDraftFilters);
  std::vector<ListEntry> entries;
  // Bounds the walk by the array too, in case the stored count is larger than the array.
  const int count = std::min(pool.AgentCount, pool.Agents.size());
  for (int a = 1; a <= count; ++a) {
    const PlayerRecord& p = pool.Agents[a];
    if (p.TeamNumber != kAvailableAgentTeam || !ListedUnderFilter(p, list.filter)) continue;
    // The statistics at index 1 supply both this key and the figures of the row, so order and
    // display agree.
    entries.push_back({a, TrimRight(p.FullName), AgentRatingKey(p, pool.AgentStats[a][1], list.filter), p.Salary, p.Age});
  }
  SortEntries(entries, sort);
  for (const ListEntry& e : entries) {
    // Both lists grow together, so entry i of one belongs to entry i of the other; add to them
    // only in pairs.
    list.rowAgents.push_back(e.agent);
    list.rows.push_back(AgentRowText(pool.Agents[e.agent], pool.AgentStats[e.agent][1], list.filter, salaryColumn));
  }
  list.heading = AgentListHeading(list.filter, salaryColumn);
  list.countLabel = std::to_string(entries.size()) + " " + std::string(DraftFilterCaption(list.filter)) + " available";
  return list;
}

std::vector<std::string> AgentListLines(const AgentList& list) {
  std::vector<std::string> lines{list.heading};
  lines.insert(lines.end(), list.rows.begin(), list.rows.end());
  return lines;
}

std::vector<std::string> AllAgentListLines(const FreeAgentPool& pool, AgentSort sort, bool salaryColumn) {
  std::vector<std::string> lines{"Free Agents", ""};
  // Stops before the last filter, "All Players", which would list everyone again. An agent who
  // fits several filters still appears in each of those parts, and each part is sorted afresh
  // because the rating key depends on the filter.
  for (int filter = 1; filter <= kDraftFilters - 1; ++filter) {
    const std::vector<std::string> part = AgentListLines(SortAgents(pool, filter, sort, salaryColumn));
    lines.insert(lines.end(), part.begin(), part.end());
    lines.emplace_back();
  }
  return lines;
}

std::vector<std::string> DraftPicksLines(const DraftState& state, const LeagueTables& tables, int team) {
  std::vector<std::string> lines{TrimRight(tables.TeamCities[team]) + " Draft choices", ""};
  for (int r = 1; r <= std::min<int>(state.log.Rounds, kDraftRounds); ++r)
    for (int p = 1; p <= kDraftPicks; ++p) {
      // Cells are matched by the team in the order, made or not, so choices still to come are
      // listed too.
      if (state.log.DraftOrder(r, p) != team) continue;
      std::string line = Column(r, "0", 2) + "-" + Column(p, "0", p >= 100 ? 3 : 2) + "  ";
      // A choice not yet made gets a blank instead of the stored text, so only its round and pick
      // numbers show.
      line += state.log.PicksMade(r, p) == 1 ? Fit(StoredPickText(state, r, p), kPickTextWidth) : std::string(" ");
      lines.push_back(line);
    }
  return lines;
}

}  // namespace tolvane
