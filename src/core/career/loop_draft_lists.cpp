/*
 * Turns a free-agent pool into the sorted, fixed-width text lists of the loop draft.
 * SortLoopDraftAgents drives the work: it picks the available agents of a group, takes their sort
 * keys, orders them and then has LoopDraftRowText format them in the new order. The group number
 * selects the name, the header, the columns and the ordering value in parallel, so a change to a
 * group has to be made in all of these places. The finished list carries agent numbers, not
 * records, so FindLoopDraftAgentRow needs the same pool again, while LoopDraftAgentReportBlock
 * works from the stored texts alone.
 */
#include "core/career/loop_draft_lists.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/career/draft_list.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/passer_rating.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Entry group - 1 names the group, so the order here has to match kHeaders and the case numbers in
// GroupColumns and LoopDraftValue.
const std::array<std::string, kLoopDraftGroups> kGroupNames = {
    "Quarterbacks",       "Running Backs",       "Wide Receivers", "Tight Ends",     "Centers",
    "Guards",             "Tackles",             "Defensive Tackles", "Defensive Ends", "Inside Linebackers",
    "Outside Linebackers", "Cornerbacks",        "Safeties",       "Kick Returners", "Punt Returners",
    "Kickers",            "Punters",             "Long Snappers",  "Holders",        "Special Teams Gunners",
    "All Players"};

const std::array<std::string, 4> kSortNames = {"Alphabetical", "Rating/Value", "Salary", "Age"};

// The blanks are part of the layout: they place the titles over the columns whose widths
// GroupColumns sets. The last three groups have no columns of their own and so an empty title.
const std::array<std::string, kLoopDraftGroups> kHeaders = {
    "Att   C%  Int%  TD% Y/C  SK%  Rate  F Dur",
    "Att  Yds  Ave Lg TD    Rec     Bk   F Dur",
    " No  Yds  Ave Lg  TD    Run     F Dur",
    " No  Yds  Ave Lg TD     Run    Bk F Dur",
    " Run Pass  Dur",
    " Run Pass  Dur",
    " Run Pass  Dur",
    "      Tot R  P  K  In Sk  Dur",
    "      Tot R  P  K  In Sk  Dur",
    "      Tot R  P  K  In Sk  Dur",
    "      Tot R  P  K  In Sk  Dur",
    "      Tot R  P  K  In Sk  Dur",
    "      Tot R  P  K  In Sk  Dur",
    "       No Yards Lg TD  Ave  F",
    "       No  Fc Yards Lg TD  Ave  F",
    "       FGA  FG%  Lg  XPA  XP%",
    "       No Bk Lg Gross   Net",
    "Off   Def  Spe   ",
    "",
    "",
    ""};

// A column: the value right-aligned in `width` characters (a wider value written whole).
std::string Col(long long v, int width) {
  // 7 in width 3 gives two blanks and the digit, while 1234 in width 3 stays whole and pushes the
  // rest of the row to the right. The length is compared first because the subtraction is unsigned
  // and would wrap for a longer number.
  const std::string digits = std::to_string(v);
  return digits.size() >= static_cast<std::size_t>(width) ? digits
                                                          : std::string(width - digits.size(), ' ') + digits;
}
// A column of one decimal.
std::string Dec(double v, int width) {
  const std::string digits = TenthsText(v);
  return digits.size() >= static_cast<std::size_t>(width) ? digits
                                                          : std::string(width - digits.size(), ' ') + digits;
}
// A value written with one blank in front and no fill.
std::string Led(long long v) { return " " + std::to_string(v); }

// A code as stored, in its 5 characters.
std::string Code(const std::string& code) { return Padded(code, 5); }

long Rounded(double x) { return static_cast<long>(RoundHalfEven(x)); }

std::string QuarterbackColumns(const PlayerRecord& p, const StatLineRecord& s) {
  // Held as a double so that the divisions below keep their fractions: 18 completions in 30
  // attempts give 60, where whole numbers would give 0.
  const double att = s.PassAttempts;
  const bool none = s.PassAttempts == 0;
  const double cPct = none ? 0 : s.PassCompletions / att * 100;
  const double iPct = none ? 0 : s.InterceptionsThrown / att * 100;
  const double tPct = none ? 0 : s.PassTouchdowns / att * 100;
  // Yards are divided by completions, not attempts, so this needs a second guard: a passer with 5
  // attempts and no completion gets 0.
  const double yc = none || s.PassCompletions < 1 ? 0 : static_cast<double>(s.PassYards) / s.PassCompletions;
  const double sk = none ? 0 : s.TimesSacked / att * 100;
  return Col(s.PassAttempts, 3) + Dec(cPct, 5) + Dec(iPct, 5) + Dec(tPct, 5) + Dec(yc, 5) + Dec(sk, 5) +
         Dec(DraftPasserRating(s), 6) + " " + Col(s.Fumbles, 2) + "  " + Led(p.Durability);
}

// 90 yards on 20 carries give 4.5, and a count of 0 gives 0, so callers can pass an empty
// statistics line.
double Per(double total, double count) { return count < 1 ? 0 : total / count; }

// Builds the part of a row that depends on the group; its pieces must follow the titles in
// kHeaders from left to right. A group outside 1 to 18 adds nothing.
std::string GroupColumns(const PlayerRecord& p, const StatLineRecord& s, int group) {
  const double rushAverage = Per(s.RushYards, s.RushAttempts);
  const double receivingAverage = Per(s.ReceivingYards, s.Receptions);
  switch (group) {
    case 1: return QuarterbackColumns(p, s);
    case 2:
      return Col(s.RushAttempts, 3) + Col(s.RushYards, 5) + Dec(rushAverage, 5) + Col(s.RushLong, 3) +
             Col(s.RushTouchdowns, 3) + " " + Col(s.Receptions, 4) + Dec(receivingAverage, 5) + "   " +
             std::to_string(p.RunBlock) + "  " + Col(s.Fumbles, 2) + "  " + Led(p.Durability);
    case 3:
      return Col(s.Receptions, 3) + Col(s.ReceivingYards, 5) + Dec(receivingAverage, 5) + Col(s.ReceivingLong, 3) +
             Col(s.ReceivingTouchdowns, 3) + " " + Col(s.RushAttempts, 4) + Dec(rushAverage, 5) + "  " +
             Col(s.Fumbles, 2) + "  " + Led(p.Durability);
    case 4:
      return Col(s.Receptions, 3) + Col(s.ReceivingYards, 5) + Dec(receivingAverage, 5) + Col(s.ReceivingLong, 3) +
             Col(s.ReceivingTouchdowns, 3) + " " + Col(s.RushAttempts, 4) + Dec(rushAverage, 5) + "  " +
             Led(p.RunBlock) + Col(s.Fumbles, 2) + "  " + Led(p.Durability);
    case 5:
    case 6:
    case 7: return Col(p.RunBlock, 3) + " " + Col(p.PassBlock, 3) + "  " + Col(p.Durability, 3);
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
      // The first figure is the sum of the three ratings that follow it, the same sum by which
      // LoopDraftValue orders these groups.
      return Code(p.DefensePosition) + Col(p.RunDefense + p.PassDefense + p.PassRush, 3) + Col(p.RunDefense, 3) +
             Col(p.PassDefense, 3) + Col(p.PassRush, 3) + " " + Col(s.Interceptions, 3) + Col(s.Sacks, 3) + " " +
             Col(p.Durability, 3);
    case 14:
      return Code(p.SpecialPosition) + Col(s.KickReturns, 4) + Col(s.KickReturnYards, 5) + Col(s.KickReturnLong, 4) +
             Col(s.KickReturnTouchdowns, 2) + Dec(Per(s.KickReturnYards, s.KickReturns), 6) + " " + Col(s.Fumbles, 2);
    case 15:
      return Code(p.SpecialPosition) + Col(s.PuntReturns, 4) + Col(s.FairCatches, 4) + Col(s.PuntReturnYards, 5) +
             Col(s.PuntReturnLong, 4) + Col(s.PuntReturnTouchdowns, 2) + Dec(Per(s.PuntReturnYards, s.PuntReturns), 6) +
             " " + Col(s.Fumbles, 2);
    case 16:
      return Code(p.SpecialPosition) + Col(s.FieldGoalAttempts, 4) +
             Dec(Per(s.FieldGoalsMade * 100.0, s.FieldGoalAttempts), 6) + Col(s.FieldGoalLong, 4) +
             Col(s.ExtraPointAttempts, 4) + Dec(Per(s.ExtraPointsMade * 100.0, s.ExtraPointAttempts), 6);
    case 17: {
      // Net average takes the yards returned and 20 for each touchback off the gross. With 40
      // punts for 1,700 yards, 200 returned and 5 touchbacks it is (1700 - 200 - 100) / 40 = 35,
      // beside a gross of 42.5.
      const double net = s.Punts < 1 ? 0
                                     : (s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks) / s.Punts;
      return Code(p.SpecialPosition) + Col(s.Punts, 4) + Col(s.PuntsBlocked, 2) + " " + Col(s.PuntLong, 3) +
             Dec(Per(s.PuntYards, s.Punts), 5) + " " + Dec(net, 6);
    }
    case 18: return Code(p.OffensePosition) + " " + Code(p.DefensePosition) + " " + Code(p.SpecialPosition);
    default: return {};
  }
}

}  // namespace

// A group out of range takes the nearest name, so 0 reads as group 1 and 25 as group 21; the index
// never leaves the array.
const std::string& LoopDraftGroupName(int group) {
  return kGroupNames[static_cast<std::size_t>(std::clamp(group, 1, kLoopDraftGroups) - 1)];
}

const std::string& LoopDraftSortName(int sort) {
  return kSortNames[static_cast<std::size_t>(std::clamp(sort, 1, 4) - 1)];
}

// Unlike the name and the header, which clamp the number, a group out of range has no members.
bool InLoopDraftGroup(const PlayerRecord& a, int group) {
  // The loop draft's groups are the draft board's filters; its group 21 lists everybody.
  return group >= 1 && group <= kLoopDraftGroups && ListedUnderFilter(a, group);
}

// These numbers rank agents within one group and are not comparable between groups. Several mix an
// average with a bonus for volume, so that a man with a few lucky plays does not head the list.
long LoopDraftValue(const PlayerRecord& a, const StatLineRecord& s, int group) {
  // The added 1 avoids a division by zero and holds down small samples. One return of 90 yards is
  // worth 45, while 20 returns for 480 yards give 23 plus the bonus of 110, or 133.
  auto returnValue = [](double yards, double returns) {
    return Rounded(yards / (returns + 1)) + (returns > 16 ? 110 : 0);
  };
  auto puntValue = [&] { return Rounded(s.PuntYards / (s.Punts + 1.0)) + (s.Punts > 30 ? 110 : 0); };
  switch (group) {
    // The bonus needs more than 200 attempts; exactly 200 earns none.
    case 1: return Rounded(DraftPasserRating(s)) + (s.PassAttempts > 200 ? 200 : 0);
    case 2: return s.RushYards;
    case 3:
    case 4: return s.Receptions;
    case 5:
    case 6:
    case 7: return a.PassBlock + a.RunBlock;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13: return a.RunDefense + a.PassDefense + a.PassRush;
    case 14: return returnValue(s.KickReturnYards, s.KickReturns);
    case 15: return returnValue(s.PuntReturnYards, s.PuntReturns);
    case 16:
      // 24 field goals in 29 attempts give 24 / 30 * 100 = 80, and with the bonus for more than 20
      // attempts 280.
      return Rounded(s.FieldGoalsMade / (s.FieldGoalAttempts + 1.0) * 100) + (s.FieldGoalAttempts > 20 ? 200 : 0);
    case 17:
    case 21: return puntValue();
    case 18:
    case 19: return s.Games;
    case 20: return s.Tackles;
    default: return 0;
  }
}

std::string LoopDraftRowText(const PlayerRecord& a, const StatLineRecord& s, int group, bool salaryCap) {
  // Name and age: the stored name's first 12 characters, its blanks kept.
  std::string row = Padded(Padded(a.FullName, 20).substr(0, 12) + "  " + std::to_string(a.Age), 20);
  // The marks add up, so an agent who both holds and snaps shows "HLS".
  std::string tag;
  if (a.HoldSpecialist == 1) tag += "H";
  if (a.LongSnapSpecialist == 1) tag += "LS";
  if (a.GunnerSpecialist == 1) tag += "ST";
  row += " " + Padded(tag, 4);
  row += GroupColumns(a, s, group);
  if (salaryCap) {
    // The dollar sign counts toward the six characters: 850 gets two blanks in front, and 12000
    // fills the field exactly.
    const std::string money = "$" + std::to_string(a.Salary);
    row += "  " + (money.size() >= 6 ? money : std::string(6 - money.size(), ' ') + money);
  }
  return row;
}

// Title and blanks take 25 characters, as do the name, age and tag fields of a row, so the group's
// titles start where its columns start.
std::string LoopDraftListHeader(int group) {
  return "Free Agent   Age     " + std::string(4, ' ') +
         kHeaders[static_cast<std::size_t>(std::clamp(group, 1, kLoopDraftGroups) - 1)];
}

LoopDraftAgentList SortLoopDraftAgents(const FreeAgentPool& pool, int group, int sort, bool salaryCap) {
  // The sort keys are copied out of the pool, so ordering the list never moves the records
  // themselves.
  struct Entry {
    std::string name;
    long value;
    long salary;
    long age;
    int agent;
  };
  std::vector<Entry> e;
  // The smallest of the three bounds is used, so a count larger than the loaded records or
  // statistics does not read past them.
  const int count = std::min({pool.AgentCount, pool.Agents.size(), pool.AgentStats.size()});
  for (int a = 1; a <= count; ++a) {
    const PlayerRecord& agent = pool.Agents[a];
    if (agent.TeamNumber != 255 || !InLoopDraftGroup(agent, group)) continue;
    e.push_back({Trim(agent.FullName), LoopDraftValue(agent, pool.AgentStats[a][1], group), agent.Salary, agent.Age, a});
  }
  // The exchanges swap the key and the agent number only, in the loops the list always had:
  // equal keys end in the order these loops leave them.
  const int n = static_cast<int>(e.size());
  auto at = [&](int i) -> Entry& { return e[static_cast<std::size_t>(i - 1)]; };
  // After an exchange the other fields of an entry may belong to a different agent. Once the list
  // is sorted, only the agent number can be relied on, and the rows below are built from it alone.
  auto exchange = [&](int i, int j, auto key) {
    std::swap(key(at(i)), key(at(j)));
    std::swap(at(i).agent, at(j).agent);
  };
  switch (sort) {
    case 1:
      // Ascending by name, in plain character order, so capitals come before small letters. The
      // inner loop runs downward: C, A, B becomes B, A, C and then A, B, C in the first pass.
      for (int j = 1; j <= n; ++j)
        for (int i = n; i >= j; --i)
          if (at(j).name > at(i).name) exchange(i, j, [](Entry& x) -> std::string& { return x.name; });
      break;
    case 3:
      // Highest salary first. The inner loop starts at 1 again in each pass: 100, 300, 200 becomes
      // 300, 100, 200 in the second pass and 300, 200, 100 in the third.
      for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i)
          if (at(i).salary < at(j).salary) exchange(i, j, [](Entry& x) -> long& { return x.salary; });
      break;
    case 4:
      // The comparison is turned round here, which puts the youngest first: 30, 22, 26 ends as 22,
      // 26, 30.
      for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i)
          if (at(j).age < at(i).age) exchange(i, j, [](Entry& x) -> long& { return x.age; });
      break;
    default:
      // Highest value first; sort 2 and any number without a case of its own come here.
      for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i)
          if (at(i).value < at(j).value) exchange(i, j, [](Entry& x) -> long& { return x.value; });
      break;
  }
  LoopDraftAgentList list;
  // Both vectors grow together, so index k means the same agent in each.
  for (const Entry& entry : e) {
    list.rows.push_back(entry.agent);
    list.rowTexts.push_back(LoopDraftRowText(pool.Agents[entry.agent], pool.AgentStats[entry.agent][1], group, salaryCap));
  }
  list.available = std::to_string(n) + " " + LoopDraftGroupName(group) + " available";
  list.header = LoopDraftListHeader(group);
  return list;
}

int FindLoopDraftAgentRow(const LoopDraftAgentList& list, const FreeAgentPool& pool, const std::string& typed) {
  // Tested before the typed text, since an empty text would otherwise select row 0 of a list that
  // has none.
  if (list.rows.empty()) return -1;
  const std::string wanted = UpperCase(TrimRight(typed));
  if (wanted.empty()) return 0;
  // The search follows the list's present order, so the same letters can find another agent after
  // a new sort.
  for (std::size_t k = 0; k < list.rows.size(); ++k)
    if (UpperCase(pool.Agents[list.rows[k]].FullName).starts_with(wanted)) return static_cast<int>(k);
  return -1;
}

int LoopDraftTopCount(const std::string& showTop) {
  const double n = LeadingNumber(showTop);
  // Written as a negation so that a value that is not a number also gives 0.
  if (!(n > 0)) return 0;
  // The cap comes before the conversion, because a double beyond the range of int has no defined
  // result; 12.7 becomes 12.
  return static_cast<int>(std::min(n, 1e6));
}

std::vector<std::string> LoopDraftAgentReportBlock(const LoopDraftAgentList& list, int group, int top) {
  std::vector<std::string> lines{LoopDraftGroupName(group), "", list.header};
  // A negative count is raised to 0 before it becomes unsigned, where it would turn into a huge
  // number. A top of 10 on a list of 4 rows shows 4.
  const std::size_t shown = std::min(list.rowTexts.size(), static_cast<std::size_t>(std::max(top, 0)));
  lines.insert(lines.end(), list.rowTexts.begin(), list.rowTexts.begin() + static_cast<std::ptrdiff_t>(shown));
  lines.emplace_back("");
  return lines;
}

}  // namespace tolvane
