/*
 * Turns one slot's roster into the table of a chosen tab, sizes its columns, and counts and saves
 * the team. ListRosterTab walks the slot's entries, lets ListingOf decide whether a player belongs
 * on the tab and with what sort key, has FillTabColumns write the tab's own cells, and sorts the
 * finished rows. The widths are then worked out from the headers of that table. Listing and
 * counting are not read-only: both can correct values in the slot, in memory, and such corrections
 * reach the files only through a save.
 */
#include "core/teams/roster.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "core/data/files.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/startup.hpp"
#include "core/data/lineups.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Indexed by the numeric value of RosterTab, so the order here has to follow the enum.
constexpr std::array<const char*, kRosterTabs> kCaptions = {"Skill ", "QB", "Off Line", "Def Line", "LB", "DB", "Kicking", "Returns", "Special", "Alpha"};

bool OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

std::string Whole(long long n) { return std::to_string(n); }

// The quarterback columns pass attempts and completions without testing them, so a divisor of zero
// can arrive here and is left to Quotient.
std::string Average(double numerator, double divisor, std::string_view pattern) {
  return PatternText(Quotient(numerator, divisor), pattern);
}

// Column headers of each tab from column 5 on.
std::vector<std::string> TabHeaders(RosterTab tab) {
  // The first header of a list belongs to cell 5, the next to cell 6, and so on; FillTabColumns
  // writes by those same numbers. Skill has 17 headers for cells 5 to 21. A header added or moved
  // here needs the matching change there, because the row is made exactly as long as the header
  // list.
  switch (tab) {
    case RosterTab::Skill:
      return {"Att", "Yds", " Ave", "Lg", "TD", " Rec", "Drop", "Yds", "Ave", "Lg", "TD", " F", "Run", "Sho", "Bky", "Blk", "Dur"};
    case RosterTab::Quarterbacks:
      return {"Att", "Comp", "  C%", "Yds", "Y/A", "Y/C", "TD", "TD%", " I", "Int%", "Sack", "Lg", "Rate", " F", "Aud", "Pre", "Dur"};
    case RosterTab::OffensiveLine: return {"Blk", "Run", "Pass", "Dur"};
    case RosterTab::DefensiveLine:
    case RosterTab::Linebackers:
    case RosterTab::DefensiveBacks:
      return {"Def", "Run", "Pass", "Rush", " Sk", "Tkle", "Stuf", "Hur", "Defl", "F-F", " I", "Yds", "Ave", "Lg", "TD", "Dur"};
    case RosterTab::Kicking:
      return {"FGM", "FGA", "FG%", "Lg", "XPM", "XPA", "XP%", "KO", "Ret", " Pt", "Yds", "Lg", "Tb", "Bk", "Ave"};
    case RosterTab::Returns: return {"KR", "Yds", "Lg", "Ave", "TD", "PR", "FC", "Yds", "Lg", "Ave", "TD"};
    case RosterTab::Special: return {"Long Snapper", "Holder", "Gunner"};
    case RosterTab::Alpha: return {"Uniform", "Contract"};
  }
  return {};
}

// What a player shows and sorts by on a tab: nothing when he is not listed there.
struct Listing {
  bool listed = false;
  std::string position;
  // Stays false on the Special and Alpha tabs, whose rows then have an empty key cell.
  bool hasKey = false;
  double key = 0;
};

Listing ListingOf(RosterTab tab, const PlayerRecord& r, const StatLineRecord& real) {
  Listing l;
  const std::string off = Trim(r.OffensePosition);
  const std::string def = Trim(r.DefensePosition);
  std::string special = Trim(r.SpecialPosition);
  // A player with no position at all counts as a kick returner, so he turns up on the Returns tab
  // and not just under Alpha. Only this local copy changes; his record keeps the blank.
  if (off.empty() && def.empty() && special.empty()) special = "KR";
  const positions::CodeSet offCode = positions::CodeOf(off);
  const positions::CodeSet defCode = positions::CodeOf(def);
  const positions::CodeSet specialCode = positions::CodeOf(special);
  const double defense = r.RunDefense + r.PassRush + r.PassDefense;
  auto keyed = [&](std::string position, double key) {
    l.listed = true;
    l.position = std::move(position);
    l.hasKey = true;
    l.key = key;
  };
  // A key is a base for the position group plus a statistic or rating sum, so one descending sort
  // orders by group first and by figure within it: a WR with 80 receptions gets 3080 and stands
  // above a TE-WR with 95, who gets 2095. The groups stay apart only while the figure is smaller
  // than the gap to the next base, which is 1000 in most places but 500 between HB and TE.
  switch (tab) {
    case RosterTab::Skill: {
      // The upper-case copy is used for the comparison only; the position cell shows the code as
      // it is stored.
      const std::string p = UpperCase(off);
      const positions::CodeSet pCode = positions::CodeOf(p);
      if (pCode == positions::Codes({"RB"})) keyed(off, 5000 + real.RushAttempts);
      else if (pCode == positions::Codes({"RB-WR"})) keyed(off, 4000 + real.RushAttempts);
      else if (pCode == positions::Codes({"WR"})) keyed(off, 3000 + real.Receptions);
      else if (pCode == positions::Codes({"TE-WR"})) keyed(off, 2000 + real.Receptions);
      else if (pCode == positions::Codes({"TE"})) keyed(off, 1000 + real.Receptions);
      else if (pCode == positions::Codes({"HB"})) keyed(off, 500 + real.Receptions);
      // Quarterbacks who also run or catch sort with the runners or the receivers.
      else if (pCode == positions::Codes({"QB-RB"})) keyed(off, 5000 + real.RushAttempts);
      else if (pCode == positions::Codes({"QB-WR"})) keyed(off, 3000 + real.Receptions);
      break;
    }
    case RosterTab::Quarterbacks:
      // The three codes share one ranking by pass attempts, with no base. A QB-RB or QB-WR is
      // listed on the Skill tab as well, under a different key.
      if (positions::In(offCode, positions::Codes({"QB", "QB-RB", "QB-WR"}))) keyed(off, real.PassAttempts);
      break;
    case RosterTab::OffensiveLine: {
      // Mixed codes get no base and so fall below the pure ones: with blocking ratings 5 and 4 a G
      // has key 3009, a G-T only 9.
      const double sum = r.RunBlock + r.PassBlock;
      if (offCode == positions::Codes({"G"})) keyed(off, 3000 + sum);
      else if (offCode == positions::Codes({"C"})) keyed(off, 2000 + sum);
      else if (offCode == positions::Codes({"T"})) keyed(off, 1000 + sum);
      else if (positions::In(offCode, positions::Codes({"G-T", "C-G", "C-T", "OL"}))) keyed(off, sum);
      break;
    }
    // The mixed codes appear on two tabs, DE-LB here and under Linebackers, LB-S under Linebackers
    // and Defensive Backs. They carry the bare rating sum each time and so follow the pure
    // positions.
    case RosterTab::DefensiveLine:
      if (defCode == positions::Codes({"DT"})) keyed(def, 3000 + defense);
      else if (defCode == positions::Codes({"DE"})) keyed(def, 2000 + defense);
      else if (positions::In(defCode, positions::Codes({"DL", "DE-LB"}))) keyed(def, defense);
      break;
    case RosterTab::Linebackers:
      if (defCode == positions::Codes({"ILB"})) keyed(def, 3000 + defense);
      else if (defCode == positions::Codes({"OLB"})) keyed(def, 2000 + defense);
      else if (defCode == positions::Codes({"LB"})) keyed(def, 1000 + defense);
      else if (positions::In(defCode, positions::Codes({"DE-LB", "LB-S"}))) keyed(def, defense);
      break;
    case RosterTab::DefensiveBacks:
      if (defCode == positions::Codes({"CB"})) keyed(def, 3000 + defense);
      else if (defCode == positions::Codes({"S"})) keyed(def, 2000 + defense);
      else if (defCode == positions::Codes({"DB"})) keyed(def, 1000 + defense);
      else if (defCode == positions::Codes({"LB-S"})) keyed(def, defense);
      break;
    // ALL is listed both here and under Returns: here it ranks level with the kickers, there in
    // the lowest group. A K-P with no field goals still has 3000 and stays above a P with 60 punts
    // at 1060.
    case RosterTab::Kicking:
      if (specialCode == positions::Codes({"K"})) keyed(special, 3000 + real.FieldGoalsMade);
      else if (specialCode == positions::Codes({"P"})) keyed(special, 1000 + real.Punts);
      // Kickers who also punt sort with the kickers.
      else if (positions::In(specialCode, positions::Codes({"ALL", "K-P"}))) keyed(special, 3000 + real.FieldGoalsMade);
      break;
    case RosterTab::Returns:
      if (specialCode == positions::Codes({"KR"})) keyed(special, 3000 + real.KickReturns);
      else if (specialCode == positions::Codes({"RET"})) keyed(special, 2000 + real.KickReturns);
      else if (specialCode == positions::Codes({"PR"})) keyed(special, 1000 + real.PuntReturns);
      else if (specialCode == positions::Codes({"ALL"})) keyed(special, real.KickReturns);
      break;
    case RosterTab::Special:
      // No key is set, so these rows keep the order of their roster entries.
      if (r.LongSnapSpecialist == 1 || r.HoldSpecialist == 1 || r.GunnerSpecialist == 1) {
        l.listed = true;
        l.position = Trim(off + " " + def + " " + special);
      }
      break;
    case RosterTab::Alpha:
      l.listed = true;
      // Trim takes blanks off the ends only. An empty code in the middle leaves its separator
      // behind, so WR, no defense code and KR give two blanks between WR and KR.
      l.position = Trim(off + " " + def + " " + special);
      break;
  }
  return l;
}

std::string StyleText(const std::string& style) {
  if (style == "I") return "In";
  if (style == "O") return "Out";
  return "Both";
}

// Columns 5 on of one row.
void FillTabColumns(RosterTab tab, const PlayerRecord& r, const StatLineRecord& s, const PlayerExtraRecord& extra,
                    std::vector<std::string>& c) {
  // The column is not checked against the row's length; the caller must have sized `c` to the
  // tab's headers. Cells that are not set keep the empty text they were given.
  auto set = [&c](int column, std::string text) { c[static_cast<std::size_t>(column)] = std::move(text); };
  const double defense = r.RunDefense + r.PassRush + r.PassDefense;
  switch (tab) {
    case RosterTab::Skill:
      if (s.RushAttempts > 0) {
        set(5, Whole(s.RushAttempts));
        set(6, Whole(s.RushYards));
        set(7, Average(s.RushYards, s.RushAttempts, "##0.0"));
        set(8, Whole(s.RushLong));
        set(9, Whole(s.RushTouchdowns));
      }
      // Drops stand inside this test, so a player who dropped passes but caught none shows the
      // whole receiving group blank.
      if (s.Receptions != 0) {
        set(10, Whole(s.Receptions));
        set(11, Whole(s.Drops));
        set(12, Whole(s.ReceivingYards));
        set(13, Average(s.ReceivingYards, s.Receptions, "##0.0"));
        set(14, Whole(s.ReceivingLong));
        set(15, Whole(s.ReceivingTouchdowns));
      }
      set(16, Whole(s.Fumbles));
      set(17, StyleText(Trim(r.RushingStyle)));
      set(18, Whole(r.ShortYardage));
      set(19, Whole(r.Breakaway));
      set(20, Whole(r.RunBlock));
      set(21, Whole(r.Durability));
      break;
    // Nothing is tested first on this tab, so a quarterback who has not thrown shows zero counts
    // where other tabs leave blanks. Yards per attempt is put at zero when no pass was completed,
    // even if there were attempts.
    case RosterTab::Quarterbacks:
      set(5, Whole(s.PassAttempts));
      set(6, Whole(s.PassCompletions));
      set(7, Average(100.0 * s.PassCompletions, s.PassAttempts, "##0.0"));
      set(8, Whole(s.PassYards));
      set(9, s.PassCompletions == 0 ? PatternText(0, "#0.0") : Average(s.PassYards, s.PassAttempts, "#0.0"));
      set(10, Average(s.PassYards, s.PassCompletions, "#0.0"));
      set(11, Whole(s.PassTouchdowns));
      set(12, Average(100.0 * s.PassTouchdowns, s.PassAttempts, "##0.0"));
      set(13, Whole(s.InterceptionsThrown));
      set(14, Average(100.0 * s.InterceptionsThrown, s.PassAttempts, "##0.0"));
      set(15, Whole(s.TimesSacked));
      set(16, Whole(s.PassLong));
      set(17, PatternText(PasserRating(s), "##0.0"));
      set(18, Whole(s.Fumbles));
      set(19, Whole(r.Audible));
      set(20, Whole(r.Pressure));
      set(21, Whole(r.Durability));
      break;
    // The first column is the mean of the two ratings while the sort key uses their sum: 6 and 5
    // show as 5.5 and add 11 to the key.
    case RosterTab::OffensiveLine:
      set(5, PatternText((r.RunBlock + r.PassBlock) / 2.0, "#0.0"));
      set(6, Whole(r.RunBlock));
      set(7, Whole(r.PassBlock));
      set(8, Whole(r.Durability));
      break;
    // One layout serves all three defensive tabs. The first figure is the rating sum that also
    // goes into the sort key, without the group base: 5, 4 and 3 show as 12 for a DT whose key is
    // 3012.
    case RosterTab::DefensiveLine:
    case RosterTab::Linebackers:
    case RosterTab::DefensiveBacks:
      set(5, Whole(static_cast<long long>(defense)));
      set(6, Whole(r.RunDefense));
      set(7, Whole(r.PassDefense));
      set(8, Whole(r.PassRush));
      set(9, Whole(s.Sacks));
      set(10, Whole(s.Tackles));
      set(11, Whole(s.Stuffs));
      set(12, Whole(s.Hurries));
      set(13, Whole(s.Deflections));
      set(14, Whole(s.ForcedFumbles));
      set(15, Whole(s.Interceptions));
      set(16, Whole(s.InterceptionYards));
      set(17, Average(s.InterceptionYards, s.Interceptions, "##0.0"));
      set(18, Whole(s.InterceptionLong));
      set(19, Whole(s.InterceptionTouchdowns));
      set(20, Whole(r.Durability));
      break;
    // The four groups are tested separately, so a kicker who does not punt has his punting cells
    // blank and a pure punter his field goals.
    case RosterTab::Kicking:
      if (s.FieldGoalAttempts != 0) {
        set(5, Whole(s.FieldGoalsMade));
        set(6, Whole(s.FieldGoalAttempts));
        set(7, Average(100.0 * s.FieldGoalsMade, s.FieldGoalAttempts, "##0.0"));
        set(8, Whole(s.FieldGoalLong));
      }
      if (s.ExtraPointAttempts != 0) {
        set(9, Whole(s.ExtraPointsMade));
        set(10, Whole(s.ExtraPointAttempts));
        set(11, Average(100.0 * s.ExtraPointsMade, s.ExtraPointAttempts, "##0.0"));
      }
      // These two come from the player's record and not from the statistics line, so they show
      // even when he has no kicks on that line.
      if (r.KickoffDistance != 0) {
        set(12, Whole(r.KickoffDistance));
        set(13, Whole(r.KickReturnAdjust));
      }
      if (s.Punts != 0) {
        set(14, Whole(s.Punts));
        set(15, Whole(s.PuntYards));
        set(16, Whole(s.PuntLong));
        set(17, Whole(s.PuntTouchbacks));
        set(18, Whole(s.PuntsBlocked));
        set(19, Average(s.PuntYards, s.Punts, "#0.0"));
      }
      break;
    case RosterTab::Returns:
      if (s.KickReturns != 0) {
        set(5, Whole(s.KickReturns));
        set(6, Whole(s.KickReturnYards));
        set(7, Whole(s.KickReturnLong));
        set(8, Average(s.KickReturnYards, s.KickReturns, "##0.0"));
        set(9, Whole(s.KickReturnTouchdowns));
      }
      // Fair catches alone are enough to open the group. With 3 fair catches and no return the
      // average is asked for with a divisor of zero.
      if (s.PuntReturns + s.FairCatches >= 1) {
        set(10, Whole(s.PuntReturns));
        set(11, Whole(s.FairCatches));
        set(12, Whole(s.PuntReturnYards));
        set(13, Whole(s.PuntReturnLong));
        set(14, Average(s.PuntReturnYards, s.PuntReturns, "##0.0"));
        set(15, Whole(s.PuntReturnTouchdowns));
      }
      break;
    case RosterTab::Special:
      set(5, r.LongSnapSpecialist == 1 ? "Yes" : "");
      set(6, r.HoldSpecialist == 1 ? "Yes" : "");
      set(7, r.GunnerSpecialist == 1 ? "Yes" : "");
      break;
    case RosterTab::Alpha:
      set(5, r.UniformNumber == 0 ? std::string() : Whole(r.UniformNumber));
      set(6, extra.ContractText.substr(0, 10));
      break;
  }
}

int BaseWidthOf(std::string header) {
  // Several headers carry leading blanks, such as " F" and " I", and would miss the lists below
  // without the trim. A header in none of the lists, "Comp" for instance, gets the 500 at the end.
  header = UpperCase(Trim(header));
  if (OneOf(header, {"BKY", "AUD", "PRE", "RET", "KO", "SACK", "HUR", "F-F", "ATT", "BLK"})) return 380;
  if (OneOf(header, {"RUN", "PASS", "RUSH", "YDS"})) return 530;
  if (OneOf(header, {"I", "F", "TD", "LG"})) return 330;
  if (OneOf(header, {"SHO", "DUR"})) return 350;
  if (OneOf(header, {"LONG SNAPPER", "HOLDER", "GUNNER", "CONTRACT"})) return 1250;
  return 500;
}

}  // namespace

const char* RosterTabCaption(RosterTab tab) { return kCaptions[static_cast<std::size_t>(tab)]; }

RosterTab RosterTabOf(int number) {
  // The range test has to precede the cast, since the result is used as an index into the
  // captions. A number outside the tabs opens Skill.
  return number >= 0 && number < kRosterTabs ? static_cast<RosterTab>(number) : RosterTab::Skill;
}

// Entry numbers in row order, so after sorting the element at an index belongs to the row at that
// index.
std::vector<int> RosterTable::Players() const {
  std::vector<int> players;
  players.reserve(rows.size());
  for (const RosterRow& row : rows) players.push_back(row.player);
  return players;
}

std::string AvailabilityText(const PlayerRecord& player, int outOfGame) {
  // Later tests overwrite earlier ones, so an injury outranks both other states: a player out of
  // the game with 3 injury games shows "In-3".
  std::string text;
  if (outOfGame == 1) text = "Out";
  if (player.Status == 99) text = "N/A";
  if (player.InjuryGames != 0) text = "In-" + Whole(player.InjuryGames);
  return text;
}

bool OnSlotTeam(const SlotState& ts, int slot, int player) {
  // The second half matters for a slot without a team: erased entries have team byte 0 and would
  // otherwise match its team number 0.
  return ts.Players(slot, player).TeamNumber == ts.SlotTeamNumbers[slot] && ts.SlotTeamNumbers[slot] != 0;
}

RosterTable ListRosterTab(SlotState& ts, int slot, RosterTab tab) {
  RosterTable table;
  table.tab = tab;
  // Five fixed columns come first, which is why the tab's own headers and cells begin at 5.
  table.headers = {"", "", "Avail", "Pos", "Player"};
  for (std::string& h : TabHeaders(tab)) table.headers.push_back(std::move(h));
  const std::size_t columns = table.headers.size();
  std::vector<double> keys;
  const int count = std::min<int>(ts.PlayerCounts[slot], kMaxPlayers);
  for (int p = 1; p <= count; ++p) {
    if (!OnSlotTeam(ts, slot, p)) continue;
    PlayerRecord& r = ts.Players(slot, p);
    const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, slot, p);
    const Listing l = ListingOf(tab, r, real);
    if (!l.listed) continue;
    // This writes to the slot itself and not just to the row, which is why `ts` is not const here.
    // Only players listed on the tab are given the name.
    if (Trim(r.ShortName).empty()) {
      r.ShortName = "Noname";
      ts.PlayerLastNames(slot, p) = "Noname";
    }
    RosterRow row;
    row.player = p;
    row.cells.assign(columns, std::string());
    row.cells[kRosterIndexColumn] = Whole(p);
    // The key is stored as whole-number text, and the sort below reads it back from this cell.
    if (l.hasKey) row.cells[kRosterKeyColumn] = Whole(static_cast<long long>(l.key));
    row.cells[kRosterAvailColumn] = AvailabilityText(r, ts.OutOfGameFlags(slot, p));
    row.cells[kRosterPositionColumn] = l.position;
    row.cells[kRosterNameColumn] = Trim(r.ShortName);
    FillTabColumns(tab, r, real, ts.PlayerExtras(slot, p), row.cells);
    table.rows.push_back(std::move(row));
    keys.push_back(l.key);
  }
  if (tab == RosterTab::Alpha) {
    // The stable sort leaves players of the same name in entry order, and the upper-case copies
    // keep case from affecting the order.
    std::stable_sort(table.rows.begin(), table.rows.end(), [](const RosterRow& a, const RosterRow& b) {
      return UpperCase(a.cells[kRosterNameColumn]) < UpperCase(b.cells[kRosterNameColumn]);
    });
  } else if (tab != RosterTab::Special) {
    std::stable_sort(table.rows.begin(), table.rows.end(), [](const RosterRow& a, const RosterRow& b) {
      // Compared as numbers because text order would put "980" above "3012". The leading "0" gives
      // an empty cell the value 0, where stoll would throw on empty text. Equal keys keep their
      // entry order.
      return std::stoll("0" + a.cells[kRosterKeyColumn]) > std::stoll("0" + b.cells[kRosterKeyColumn]);
    });
  }
  return table;
}

std::vector<int> RosterBaseColumnWidths(const RosterTable& table) {
  // These are widths for a window 12000 units wide; RosterColumnWidths scales them. The index and
  // key columns get 0, so they hold data for the program without taking up room.
  std::vector<int> widths(table.headers.size(), 0);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    switch (c) {
      case kRosterIndexColumn:
      case kRosterKeyColumn: widths[c] = 0; break;
      case kRosterAvailColumn: widths[c] = 495; break;
      case kRosterPositionColumn: widths[c] = 475; break;
      case kRosterNameColumn: widths[c] = 985; break;
      default: widths[c] = BaseWidthOf(table.headers[c]); break;
    }
  }
  // Column 17 is "Rate" on this tab, which would otherwise get the general 500.
  if (table.tab == RosterTab::Quarterbacks && widths.size() > 17) widths[17] = 525;
  if (table.tab == RosterTab::Alpha) {
    // On this tab the position cell can hold three codes side by side, so it needs more than the
    // usual 475.
    widths[kRosterPositionColumn] = 775;
    if (widths.size() > 5) widths[5] = 775;
  }
  return widths;
}

std::vector<int> RosterColumnWidths(const RosterTable& table, int windowWidth) {
  std::vector<int> widths = RosterBaseColumnWidths(table);
  // Each column is rounded by itself: at a window width of 6000 the 495 of the availability column
  // becomes 247.5 and then 248. The total can therefore differ by a few units from the scaled sum.
  for (int& w : widths) w = static_cast<int>(std::lround(w * static_cast<double>(windowWidth) / 12000.0));
  return widths;
}

RosterCount CountRoster(SlotState& ts, int slot) {
  RosterCount count;
  if (slot < 1 || slot > kSlots) return count;
  // The cap is written back to the slot, so later loops over its count stay within the entries
  // too.
  if (ts.PlayerCounts[slot] > kMaxPlayers) ts.PlayerCounts[slot] = kMaxPlayers;
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    PlayerRecord& r = ts.Players(slot, p);
    // Done before the team test, so entries that are not the team's are corrected as well. A
    // salary of 40000 becomes 0 and adds nothing to the payroll.
    if (r.Salary < 0 || r.Salary > 32000) r.Salary = 0;
    if (!OnSlotTeam(ts, slot, p)) continue;
    ++count.players;
    count.payroll += r.Salary;
  }
  return count;
}

std::string PlayerCountText(const RosterCount& count) { return Whole(count.players) + " players"; }

std::string PayrollText(const RosterCount& count, bool salaryCapInUse) {
  if (!salaryCapInUse) return {};
  // The payroll is a sum in thousands and the fixed ending supplies the last three digits: 45210
  // reads as $45,210,000.
  return "$" + PatternText(static_cast<double>(count.payroll), "##,###,###") + ",000";
}

std::string RosterCaption(const TeamRecord& team) {
  std::string caption = NumberText(team.BaseYear) + " " + Trim(team.City);
  const std::string nickname = Trim(team.Nickname);
  // The word Roster is added together with the nickname, so a team whose nickname equals its city
  // has a caption of year and city alone.
  if (nickname != Trim(team.City)) caption += " " + nickname + " Roster";
  return caption;
}

bool SaveRosterTeam(League& league, Game& game, int slot) {
  if (slot < 1 || slot > kSlots) return false;
  // The lock is taken before the transaction opens, so a refusal leaves the files untouched. If
  // SaveTeam throws, Commit is not reached and the exception goes on to the caller; false stands
  // only for a slot out of range or a refused lock.
  if (!HoldLeague(league, league.setup.LeagueFolder)) return false;
  FileTransaction saving;
  SaveTeam(league, game, slot, game.teamSlots.SlotTeamNumbers[slot]);
  saving.Commit();
  return true;
}

}  // namespace tolvane
