/*
 * Builds the texts and column-aligned tables of a player's card. CardPlayerOfSlot or
 * CardPlayerOfAgent first gathers the player's records and names into one CardPlayer, from which
 * the captions and tables are then made. For a statistics page, CardStatisticsPanels turns the
 * player into labelled sets and passes them to the page's panel function, which lets CardSetPanel
 * write the heading and one row per set. CardPlayAnalysisPanels goes its own way: it prints the
 * season splits row by row and closes each table with totals from the season line. Nothing is kept
 * between calls; the functions read their arguments and return new values.
 */
#include "core/teams/player_card.hpp"

#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/passer_rating.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// One statistics set of a panel: its label and its line.
struct CardSet {
  const char* label;
  // Not owned: it points into the CardPlayer the sets were made from, which must outlive them.
  const StatLineRecord* line;
};

// The order here is the order of the rows in each panel. The pointers refer to members of `p`, so
// the result must not be kept longer than the player it was built from.
std::vector<CardSet> CardSets(const CardPlayer& p, bool inGame) {
  std::vector<CardSet> sets = {{"Real", &p.records.RealLine}, {"Computer", &p.records.SeasonLine}};
  if (inGame) sets.push_back({"Game", &p.gameLine});
  return sets;
}

// A derived average or percentage as shown after rounding half up; 0 without a divisor.
double CardRounded(double numerator, double divisor) { return RoundedTenth(Quotient(numerator, divisor)); }

// A panel of one heading and one line per set, each set's line written by `row` after its
// label.
template <class Row>
CardPanel CardSetPanel(std::string heading, int widthTwips, const std::vector<CardSet>& sets, Row row) {
  // The label is written before `row` runs, so each row function starts with a tab that must lie
  // beyond the longest label. "Computer" has eight characters, and the smallest tab in use is
  // column 10.
  PrintedText out;
  out.Line(std::move(heading));
  for (const CardSet& set : sets) {
    out.Text(set.label);
    row(out, *set.line);
    out.EndLine();
  }
  return {out.TakeLines(), widthTwips};
}

// A heading whose columns start at `column`.
std::string TabbedHeading(const char* label, int column, const char* columns) {
  // Printing the heading with the same Tab call as the rows keeps its columns on the rows'
  // starting column. The line is not ended here, so front() relies on TakeLines giving back a line
  // that is still open.
  PrintedText out;
  out.Text(label).Tab(column).Text(columns);
  return out.TakeLines().front();
}

// Both helpers return the printer so that calls can be chained. The widths passed to them have to
// add up to the heading's spacing, since nothing else ties a value to its column title.
PrintedText& CardWhole(PrintedText& out, long long value, int width) { return out.Field(WholeText(value), width); }
PrintedText& CardTenths(PrintedText& out, double value, int width) { return out.Field(TenthsText(value), width); }

// The index in `panels` tells the card which panel it is, so the fumbles panel belongs to index 0
// although it is built last.
CardPanels OffensePanels(const std::vector<CardSet>& sets) {
  CardPanels panels;
  panels[1] = CardSetPanel(TabbedHeading("Rushing", 12, "Att  Yds  Ave 10  FD Lg TD"), 4100, sets,
                           [](PrintedText& o, const StatLineRecord& s) {
                             o.Tab(12);
                             // Each width equals a heading part with the blanks before it: "Att"
                             // 3, "  Yds" 5, "  Ave" 5, " 10" 3, "  FD" 4, " Lg" 3, " TD" 3,
                             // together the 26 characters of the heading. Change a width only
                             // along with its title.
                             CardWhole(o, s.RushAttempts, 3);
                             CardWhole(o, s.RushYards, 5);
                             // 25 yards in 20 attempts are 1.25 and show as 1.3; with no attempts
                             // the average is 0.
                             CardTenths(o, CardRounded(s.RushYards, s.RushAttempts), 5);
                             CardWhole(o, s.Rushes10Plus, 3);
                             CardWhole(o, s.RushFirstDowns, 4);
                             CardWhole(o, s.RushLong, 3);
                             CardWhole(o, s.RushTouchdowns, 3);
                           });
  panels[2] = CardSetPanel("Receiving  No Dp  Yds  Ave 25 FD Lg TD", 4200, sets,
                           [](PrintedText& o, const StatLineRecord& s) {
                             o.Tab(10);
                             CardWhole(o, s.Receptions, 4);
                             CardWhole(o, s.Drops, 3);
                             CardWhole(o, s.ReceivingYards, 5);
                             CardTenths(o, CardRounded(s.ReceivingYards, s.Receptions), 5);
                             CardWhole(o, s.Receptions25Plus, 3);
                             CardWhole(o, s.ReceivingFirstDowns, 3);
                             CardWhole(o, s.ReceivingLong, 3);
                             CardWhole(o, s.ReceivingTouchdowns, 3);
                           });
  panels[3] = CardSetPanel(
      "Passing     Att Cmp    C%  Yds  Ave  Lg  Bd 25  In    I%   Sk  TD   TD%  Rate", 8300, sets,
      [](PrintedText& o, const StatLineRecord& s) {
        o.Tab(13);
        CardWhole(o, s.PassAttempts, 3);
        CardWhole(o, s.PassCompletions, 4);
        // 20 completions in 32 attempts give 2000 / 32 = 62.5.
        CardTenths(o, CardRounded(s.PassCompletions * 100.0, s.PassAttempts), 6);
        CardWhole(o, s.PassYards, 5);
        // Yards per completion, not per attempt: 300 yards on 20 completions show as 15.0.
        CardTenths(o, CardRounded(s.PassYards, s.PassCompletions), 5);
        CardWhole(o, s.PassLong, 4);
        CardWhole(o, s.BadPasses, 4);
        CardWhole(o, s.Passes25Plus, 3);
        CardWhole(o, s.InterceptionsThrown, 4);
        CardTenths(o, CardRounded(s.InterceptionsThrown * 100.0, s.PassAttempts), 6);
        CardWhole(o, s.TimesSacked, 5);
        CardWhole(o, s.PassTouchdowns, 4);
        CardTenths(o, CardRounded(s.PassTouchdowns * 100.0, s.PassAttempts), 6);
        // The play-analysis rows get their rating from a separate PasserRating call with an
        // explicit scale, so a change here does not reach them.
        CardTenths(o, CardPasserRating(PassingFiguresOf(s)), 6);
      });
  panels[0] = CardSetPanel("Fumbles", 1500, sets, [](PrintedText& o, const StatLineRecord& s) {
    o.Tab(11);
    CardWhole(o, s.Fumbles, 2);
  });
  return panels;
}

// Only indexes 1 and 2 are filled; the other panels stay as CardPanels creates them.
CardPanels ReturnPanels(const std::vector<CardSet>& sets) {
  CardPanels panels;
  // The return averages are shown as they come, without the rounding half up first.
  panels[1] = CardSetPanel("Kick Returns  No Yards  Ave   Lg TD", 4000, sets,
                           [](PrintedText& o, const StatLineRecord& s) {
                             o.Tab(14);
                             CardWhole(o, s.KickReturns, 3);
                             CardWhole(o, s.KickReturnYards, 6);
                             CardTenths(o, Quotient(s.KickReturnYards, s.KickReturns), 6);
                             CardWhole(o, s.KickReturnLong, 4);
                             CardWhole(o, s.KickReturnTouchdowns, 3);
                             // The fields take 3 + 6 + 6 + 4 + 3 = 22 columns from column 14 and
                             // so end in column 35; this tab moves on to 45 with no text after it.
                             o.Tab(45);
                           });
  panels[2] = CardSetPanel("Punt Returns  No FC Yards  Ave  Lg TD", 4200, sets,
                           [](PrintedText& o, const StatLineRecord& s) {
                             o.Tab(14);
                             CardWhole(o, s.PuntReturns, 3);
                             CardWhole(o, s.FairCatches, 3);
                             CardWhole(o, s.PuntReturnYards, 6);
                             CardTenths(o, Quotient(s.PuntReturnYards, s.PuntReturns), 5);
                             CardWhole(o, s.PuntReturnLong, 4);
                             CardWhole(o, s.PuntReturnTouchdowns, 3);
                           });
  return panels;
}

CardPanels KickingPanels(const std::vector<CardSet>& sets) {
  CardPanels panels;
  panels[1] = CardSetPanel(
      TabbedHeading("Kicking", 14, "XPA XPM   XP%  FGA FGM   FG%    40+   50+   Lg   Pts"), 7200, sets,
      [](PrintedText& o, const StatLineRecord& s) {
        o.Tab(14);
        CardWhole(o, s.ExtraPointAttempts, 3);
        CardWhole(o, s.ExtraPointsMade, 4);
        CardTenths(o, CardRounded(s.ExtraPointsMade * 100.0, s.ExtraPointAttempts), 6);
        CardWhole(o, s.FieldGoalAttempts, 5);
        CardWhole(o, s.FieldGoalsMade, 4);
        CardTenths(o, CardRounded(s.FieldGoalsMade * 100.0, s.FieldGoalAttempts), 6);
        // The two distance percentages skip CardRounded, unlike XP% and FG%, and leave the
        // rounding to TenthsText. 3 made of 4 give 0.75 * 100 = 75; without attempts the quotient,
        // and so the percentage, is 0.
        CardTenths(o, Quotient(s.FieldGoalsMade40Plus, s.FieldGoalAttempts40Plus) * 100, 7);
        CardTenths(o, Quotient(s.FieldGoalsMade50Plus, s.FieldGoalAttempts50Plus) * 100, 6);
        CardWhole(o, s.FieldGoalLong, 5);
        // One point per extra point and three per field goal: 30 and 20 make 30 + 60 = 90.
        // Touchdowns the player scored are not included.
        CardWhole(o, s.ExtraPointsMade + 3 * s.FieldGoalsMade, 6);
      });
  return panels;
}

CardPanels PuntingPanels(const std::vector<CardSet>& sets) {
  CardPanels panels;
  panels[1] = CardSetPanel(
      TabbedHeading("Punting", 14, "Punts Yards  Lg TB BK 20   Ret  Yds    Net   Gross "), 6800, sets,
      [](PrintedText& o, const StatLineRecord& s) {
        o.Tab(14);
        CardWhole(o, s.Punts, 4);
        CardWhole(o, s.PuntYards, 7);
        CardWhole(o, s.PuntLong, 4);
        CardWhole(o, s.PuntTouchbacks, 3);
        CardWhole(o, s.PuntsBlocked, 3);
        CardWhole(o, s.PuntsInside20, 3);
        CardWhole(o, s.PuntReturnsAllowed, 6);
        CardWhole(o, s.PuntReturnYardsAllowed, 5);
        // Net yards take off the return yards and 20 yards for each touchback. 10 punts for 420
        // yards with 50 returned and 2 touchbacks leave 420 - 50 - 40 = 330, a net of 33.0 against
        // a gross of 42.0. The result may be negative when returns outweigh the punts.
        const double net = s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks;
        CardTenths(o, CardRounded(net, s.Punts), 7);
        CardTenths(o, CardRounded(s.PuntYards, s.Punts), 8);
      });
  return panels;
}

CardPanels DefensePanels(const std::vector<CardSet>& sets) {
  CardPanels panels;
  panels[1] = CardSetPanel("Defense    Tackles  Sacks  Deflections  Hurries  Stuffs", 6000, sets,
                           [](PrintedText& o, const StatLineRecord& s) {
                             o.Tab(12);
                             CardWhole(o, s.Tackles, 5);
                             CardWhole(o, s.Sacks, 7);
                             CardWhole(o, s.Deflections, 11);
                             CardWhole(o, s.Hurries, 10);
                             CardWhole(o, s.Stuffs, 9);
                           });
  panels[2] = CardSetPanel("Interceptions No Yds  Ave  Lg TD", 3600, sets,
                           [](PrintedText& o, const StatLineRecord& s) {
                             o.Tab(15);
                             CardWhole(o, s.Interceptions, 2);
                             CardWhole(o, s.InterceptionYards, 4);
                             CardTenths(o, CardRounded(s.InterceptionYards, s.Interceptions), 5);
                             CardWhole(o, s.InterceptionLong, 4);
                             CardWhole(o, s.InterceptionTouchdowns, 3);
                           });
  // The last three values are written one after another, not in fields: a recovery count
  // of two digits moves the rest one column on.
  panels[3] = CardSetPanel("Fumbles    No  Rec Forced  TD", 3300, sets, [](PrintedText& o, const StatLineRecord& s) {
    o.Tab(12);
    // The same field as in the fumbles panel of the offense page, so both pages show one count.
    CardWhole(o, s.Fumbles, 2);
    o.Spc(3).Text(WholeText(s.FumblesRecovered)).Spc(5).Text(WholeText(s.ForcedFumbles)).Spc(5);
    o.Text(WholeText(s.FumbleTouchdowns));
  });
  return panels;
}

// A play-analysis row: its label, then the fields from column 12.
PrintedText& AnalysisRow(PrintedText& out, const char* label) { return out.Text(label).Tab(12); }

// Writes the fields of one passing row but does not end the line; the caller does. The parameters
// are doubles so that split values and season totals can share the function, and the casts drop
// any fraction in the whole-number columns.
void PassingAnalysisFields(PrintedText& o, double att, double cmp, double yds, double in, double sk, double td) {
  CardWhole(o, static_cast<long long>(att), 3);
  CardWhole(o, static_cast<long long>(cmp), 4);
  CardTenths(o, CardRounded(cmp * 100, att), 6);
  CardWhole(o, static_cast<long long>(yds), 5);
  CardTenths(o, CardRounded(yds, cmp), 5);
  CardWhole(o, static_cast<long long>(in), 4);
  CardTenths(o, CardRounded(in * 100, att), 6);
  CardWhole(o, static_cast<long long>(sk), 5);
  CardWhole(o, static_cast<long long>(td), 4);
  CardTenths(o, CardRounded(td * 100, att), 6);
  // PassingFigures takes touchdowns before interceptions, the reverse of this function's
  // parameters. Since all are doubles, the compiler would not notice a swap.
  CardTenths(o, PasserRating(PassingFigures{att, cmp, yds, td, in}, PasserRatingScale::HundredSixths), 6);
}

// The labels are tied to the split numbers by position: split i has label i - 1. "Misc" has to
// stay seventh, because the gain total stops after the sixth row.
constexpr const char* kRunCallRows[7] = {"Dive", "Draw", "Trap", "Off Tackle", "Sweep", "Pitch", "Misc"};
// Shared by the receiving and passing tables, so both kinds of splits must keep this order.
constexpr const char* kPassSplitRows[8] = {"Screen", "Short", "Medium", "Long", "Bomb", "Misc", "3rd Down", "4th Qtr"};

}  // namespace

// Copies the records out of the slot, so a card already built does not follow later changes to the
// team. Splits are taken for the season only, while the statistics line is taken for real life,
// season and game.
CardPlayer CardPlayerOfSlot(const SlotState& ts, int slot, int player) {
  CardPlayer p;
  p.entry = player;
  p.records.Player = ts.Players(slot, player);
  p.records.RealLine = ts.PlayerStats(StatKind::RealLife, slot, player);
  p.records.SeasonLine = ts.PlayerStats(StatKind::Season, slot, player);
  p.records.PassSplits = ts.PassSplits(StatKind::Season, slot, player);
  p.records.RushReceiveSplits = ts.RushReceiveSplits(StatKind::Season, slot, player);
  p.records.Extra = ts.PlayerExtras(slot, player);
  p.gameLine = ts.PlayerStats(StatKind::Game, slot, player);
  p.firstName = ts.PlayerFirstNames(slot, player);
  p.lastName = ts.PlayerLastNames(slot, player);
  return p;
}

// A free agent has no slot to read a game line from, so `gameLine` keeps its initial value. The
// entry number marks the player as an agent for CardNameText.
CardPlayer CardPlayerOfAgent(const PlayerEntry& agent) {
  CardPlayer p;
  p.entry = kFreeAgentEntry;
  p.records = agent;
  // "Last,First" split at its first comma, as a team's players are.
  const std::string& full = agent.Player.FullName;
  const std::size_t comma = full.find(',');
  // Without a comma find returns npos, and substr then takes the whole text as the last name while
  // the first name stays empty.
  p.lastName = full.substr(0, comma);
  if (comma != std::string::npos) p.firstName = full.substr(comma + 1);
  return p;
}

// The switch has no default, so compilers that check enum switches can point out a new page that
// lacks a caption.
const char* CardPageCaption(CardPage page) {
  switch (page) {
    case CardPage::Offense: return "Offense";
    case CardPage::Returns: return "Returns";
    case CardPage::Kicking: return "Kicking";
    case CardPage::Punting: return "Punting";
    case CardPage::Defense: return "Defense";
    case CardPage::PlayAnalysis: break;
  }
  return "Play Analysis";
}

// Offense goes before defense and defense before special teams, so a player with both an offensive
// and a defensive position opens on offense. Trim makes a field of blanks count as empty. A player
// with no position at all ends on the returns page.
CardPage CardOpeningPage(const PlayerRecord& player) {
  if (!Trim(player.OffensePosition).empty()) return CardPage::Offense;
  if (!Trim(player.DefensePosition).empty()) return CardPage::Defense;
  const std::string special = Trim(player.SpecialPosition);
  if (special == "K") return CardPage::Kicking;
  if (special == "P") return CardPage::Punting;
  return CardPage::Returns;
}

// The roster tab the card was opened from decides first; the player's own position counts only for
// the remaining tabs. A quarterback opened from one of those gets view 0, not 2, as only receivers
// and tight ends are singled out there.
int CardOpeningLogView(RosterTab rosterTab, const PlayerRecord& player) {
  switch (rosterTab) {
    case RosterTab::Quarterbacks: return 2;
    case RosterTab::DefensiveLine:
    case RosterTab::Linebackers:
    case RosterTab::DefensiveBacks: return 3;
    default: break;
  }
  const positions::CodeSet offense = positions::CodeOfFieldAsWritten(player.OffensePosition);
  return positions::In(offense, positions::Codes({"WR", "TE", "TE-WR"})) ? 1 : 0;
}

// Looks at the first three players only: a single nonzero number among them is enough, and numbers
// further down the roster are not considered.
bool TeamUsesNumbers(const SlotState& ts, int slot) {
  for (int p = 1; p <= 3; ++p)
    if (ts.Players(slot, p).UniformNumber != 0) return true;
  return false;
}

std::string CardCaption(const CardPlayer& player) {
  return TrimRight(player.firstName) + " " + TrimRight(player.lastName);
}

std::string CardNameText(const CardPlayer& player, bool usesNumbers) {
  // Entry numbers from kFreeAgentEntry up are agents, whose stored full name is shown unsplit and
  // without a number.
  if (player.entry >= kFreeAgentEntry) return TrimRight(player.records.Player.FullName);
  std::string number;
  const int n = player.records.Player.UniformNumber;
  if (usesNumbers) {
    // In a team that uses numbers, 0 is a number too and shows as "00"; 7 shows as "7", and
    // anything above 99 is left out. Two blanks part the number from the name.
    if (n == 0) number = "00  ";
    else if (n <= 99) number = std::to_string(n) + "  ";
  }
  return number + CardCaption(player);
}

// The separating blanks are written even around empty positions, so a player with only the
// defensive position LB yields " LB ".
std::string CardPositionsText(const PlayerRecord& player) {
  return TrimRight(player.OffensePosition) + " " + TrimRight(player.DefensePosition) + " " +
         TrimRight(player.SpecialPosition);
}

// Only a flag of exactly 1 counts. Each role brings its own blanks, so two roles stand two blanks
// apart, as in "Gunner  Holder", and the final Trim removes those at the ends.
std::string CardSpecialRoles(const PlayerRecord& player) {
  std::string roles;
  if (player.GunnerSpecialist == 1) roles = "Gunner ";
  if (player.HoldSpecialist == 1) roles += " Holder ";
  if (player.LongSnapSpecialist == 1) roles += " Long Snapper ";
  return Trim(roles);
}

// Compares the stored text exactly; any value other than "I" or "O", an empty one included, reads
// as "Both".
std::string CardRunStyle(const PlayerRecord& player) {
  if (player.RushingStyle == "I") return "In";
  if (player.RushingStyle == "O") return "Out";
  return "Both";
}

std::string CardSalaryText(const PlayerRecord& player) {
  // The salary is stored in thousands: 750 is printed from 750000. Converting to double before
  // multiplying keeps the product from overflowing an integer.
  return PatternText(static_cast<double>(player.Salary) * 1000, "##,###,##0");
}

// R and C stand for the same lines as the "Real" and "Computer" rows of the panels; 16 and 9 games
// give "R:16 C:9".
std::string CardGamesText(const CardPlayer& player) {
  return "R:" + WholeText(player.records.RealLine.Games) + " C:" + WholeText(player.records.SeasonLine.Games);
}

// Picks the first position that is not blank, in the same order as CardOpeningPage, so the list
// and the opening page agree on a player with several positions.
std::string CardListLine(const SlotState& ts, int slot, int player) {
  const PlayerRecord& p = ts.Players(slot, player);
  std::string position = Trim(p.OffensePosition);
  if (position.empty()) position = Trim(p.DefensePosition);
  if (position.empty()) position = Trim(p.SpecialPosition);
  return Trim(ts.PlayerLastNames(slot, player)) + " " + position;
}

// The play-analysis page yields panels without content here; its tables come from
// CardPlayAnalysisPanels, which has another return type.
CardPanels CardStatisticsPanels(CardPage page, const CardPlayer& player, bool inGame) {
  const std::vector<CardSet> sets = CardSets(player, inGame);
  switch (page) {
    case CardPage::Offense: return OffensePanels(sets);
    case CardPage::Returns: return ReturnPanels(sets);
    case CardPage::Kicking: return KickingPanels(sets);
    case CardPage::Punting: return PuntingPanels(sets);
    case CardPage::Defense: return DefensePanels(sets);
    case CardPage::PlayAnalysis: break;
  }
  return {};
}

// Each table has one row per split instead of one per set, so CardSetPanel does not fit and the
// rows are printed directly. Only season figures are used.
std::array<CardPanel, 3> CardPlayAnalysisPanels(const CardPlayer& player) {
  const RushReceiveSplitsRecord& rr = player.records.RushReceiveSplits;
  const PassSplitsRecord& ps = player.records.PassSplits;
  const StatLineRecord& s = player.records.SeasonLine;
  std::array<CardPanel, 3> panels;

  PrintedText rush;
  AnalysisRow(rush, "Rushing").Text("Att Yards  Ave  Gain%  TD").EndLine();
  // The gain percentage comes in ready-made because the split rows and the totals row get their
  // gains from different places.
  const auto rushFields = [&rush](double att, double yds, double gainPct, double td) {
    CardWhole(rush, static_cast<long long>(att), 3);
    CardWhole(rush, static_cast<long long>(yds), 5);
    CardTenths(rush, CardRounded(yds, att), 6);
    CardTenths(rush, gainPct, 7);
    CardWhole(rush, static_cast<long long>(td), 4);
    rush.EndLine();
  };
  double gains = 0;
  // The split accessors count from 1 and the label array from 0, hence the i - 1.
  for (int i = 1; i <= 7; ++i) {
    AnalysisRow(rush, kRunCallRows[i - 1]);
    rushFields(rr.RushAttempts(i), rr.RushYards(i), CardRounded(rr.RushGains(i) * 100.0, rr.RushAttempts(i)),
               rr.RushTouchdowns(i));
    // The totals count the gaining runs of the six named run calls only.
    if (i <= 6) gains += rr.RushGains(i);
  }
  AnalysisRow(rush, "Totals");
  // Apart from the gains, the totals are read from the season line and not added up from the rows,
  // so they need not equal the sum of what is shown above. 54 gains in 120 attempts make 45.0.
  rushFields(s.RushAttempts, s.RushYards, CardRounded(gains * 100, s.RushAttempts), s.RushTouchdowns);
  panels[0] = {rush.TakeLines(), 4000};

  PrintedText rec;
  AnalysisRow(rec, "Receiving").Text("Rec Att    C%  Yds  Ave  TD").EndLine();
  // The percentage is receptions per target and the average is yards per reception: 24 catches of
  // 40 targets for 300 yards show 60.0 and 12.5.
  const auto recFields = [&rec](double no, double att, double yds, double td) {
    CardWhole(rec, static_cast<long long>(no), 3);
    CardWhole(rec, static_cast<long long>(att), 4);
    CardTenths(rec, CardRounded(no * 100, att), 6);
    CardWhole(rec, static_cast<long long>(yds), 5);
    CardTenths(rec, CardRounded(yds, no), 5);
    CardWhole(rec, static_cast<long long>(td), 4);
    rec.EndLine();
  };
  for (int i = 1; i <= 8; ++i) {
    AnalysisRow(rec, kPassSplitRows[i - 1]);
    recFields(rr.Receptions(i), rr.Targets(i), rr.ReceivingYards(i), rr.ReceivingTouchdowns(i));
  }
  AnalysisRow(rec, "Totals");
  recFields(s.Receptions, s.Targets, s.ReceivingYards, s.ReceivingTouchdowns);
  panels[1] = {rec.TakeLines(), 4150};

  PrintedText pass;
  AnalysisRow(pass, "Passing").Text("Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate").EndLine();
  for (int i = 1; i <= 8; ++i) {
    AnalysisRow(pass, kPassSplitRows[i - 1]);
    // Interceptions, sacks and touchdowns go in the order of the printed columns, which is also
    // the parameter order; the totals call below must match it.
    PassingAnalysisFields(pass, ps.Attempts(i), ps.Completions(i), ps.Yards(i), ps.Interceptions(i), ps.Sacks(i),
                          ps.Touchdowns(i));
    pass.EndLine();
  }
  AnalysisRow(pass, "Totals");
  PassingAnalysisFields(pass, s.PassAttempts, s.PassCompletions, s.PassYards, s.InterceptionsThrown, s.TimesSacked,
                        s.PassTouchdowns);
  pass.EndLine();
  panels[2] = {pass.TakeLines(), 7100};
  return panels;
}

}  // namespace tolvane
