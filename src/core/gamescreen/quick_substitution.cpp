/*
 * Lets the user replace one player in the line-up now in use and brings up to date what depends on
 * it. QuickSubAllowed gates the request, SubstituteCandidates lists who may take the place and
 * Substitute writes the swap; AfterQuickSub and SendSubstitutedLineup belong after it, since they
 * work on the changed line-up. Each platoon is held twice, as place to player and as player to
 * place, and the two tables have to agree. The side picks the offence or the defence tables
 * throughout. The remaining functions build the captions and statistics shown for a player.
 */
#include "core/gamescreen/quick_substitution.hpp"

#include <algorithm>
#include <initializer_list>

#include "core/coach/lineups.hpp"
#include "core/data/lineups.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/game/personnel.hpp"
#include "core/game/play_options.hpp"
#include "core/results/play_reports.hpp"

namespace tolvane {

namespace {

bool IsLinePosition(positions::CodeSet position) {
  return positions::In(position, positions::Codes({"C", "G", "T", "C-G", "C-T", "OL", "G-T"}));
}

// An "LB-S" plays linebacker in the front places of each defensive line-up and safety in
// the back ones; the first four places are the line, where nobody replaces him.
bool FitsLinebackerSafety(positions::CodeSet candidate, int lineup, int place) {
  if (place <= 4) return false;
  if (candidate == positions::Codes({"LB-S"})) return true;
  // In line-ups 1 and 2 linebackers fit places 5 to 7 and safeties 10 and up, while 8 and 9 take
  // only another LB-S. Line-up 4 leaves linebackers place 5 alone and gives safeties 8 and up. In
  // line-up 5 the limit of 4 lies within the places already refused, so no plain linebacker fits.
  // In 6 and 7 both limits are 9, which leaves no gap between the two.
  int lastLinebacker = 7, lastBeforeSafety = 9;
  switch (lineup) {
    case 3: lastLinebacker = 6; lastBeforeSafety = 8; break;
    case 4: lastLinebacker = 5; lastBeforeSafety = 7; break;
    case 5: lastLinebacker = 4; lastBeforeSafety = 6; break;
    case 6:
    case 7: lastLinebacker = 9; lastBeforeSafety = 9; break;
    default: break;
  }
  if (positions::In(candidate, positions::Codes({"LB", "OLB", "ILB"}))) return place <= lastLinebacker;
  if (candidate == positions::Codes({"S"})) return place > lastBeforeSafety;
  return false;
}

// A number outside 1 to kLineups falls back to platoon 1, so the line-up tables are not indexed
// with it.
int PlatoonOf(const Game& state, LineupSide side) {
  const int n = side == LineupSide::Offense ? state.situation.OffenseLineupNumber : state.situation.DefenseLineupNumber;
  return n >= 1 && n <= kLineups ? n : 1;
}

std::string PositionOf(const PlayerRecord& r, LineupSide side) {
  return TrimRight(side == LineupSide::Offense ? r.OffensePosition : r.DefensePosition);
}

// Reads the player-to-place table, where 0 means that he is not in this platoon.
Byte PlaceIn(const Game& state, const SubstitutionPlace& at, int player) {
  const SlotState& t = state.teamSlots;
  const int lineup = PlatoonOf(state, at.side);
  return at.side == LineupSide::Offense ? t.OffenseLineupSlots(lineup, at.slot, player)
                                        : t.DefenseLineupSlots(lineup, at.slot, player);
}

bool Valid(const SubstitutionPlace& at) { return ValidSlot(at.slot) && at.place >= 1 && at.place <= kLineupPlaces; }

// The count is tested before dividing, so a player without attempts shows 0.0. The cast keeps the
// fraction: 45 yards on 10 carries give 4.5, not 4.
std::string Average(int total, int count) { return count > 0 ? PatternText(static_cast<double>(total) / count, "#0.0") : "0.0"; }

}  // namespace

// The rows work one way only: an LB-S may replace an OLB but not an LB, and a TE may replace an HB
// but not the reverse. The line-up and place matter only when an LB-S is replaced. A replaced
// position without a row gets no candidates.
bool FitsReplacedPosition(positions::CodeSet replaced, positions::CodeSet candidate, int defenseLineup, int place) {
  if (replaced == positions::Codes({"LB-S"})) return FitsLinebackerSafety(candidate, defenseLineup, place);
  if (replaced == positions::Codes({"QB"})) return positions::In(candidate, positions::Codes({"QB", "QB-RB", "QB-WR"}));
  if (replaced == positions::Codes({"RB"})) return positions::In(candidate, positions::Codes({"RB", "QB-RB", "RB-WR", "HB"}));
  if (replaced == positions::Codes({"RB-WR"})) return positions::In(candidate, positions::Codes({"RB", "TE-WR", "RB-WR", "HB"}));
  if (replaced == positions::Codes({"HB"})) return positions::In(candidate, positions::Codes({"RB", "TE-WR", "RB-WR", "HB", "TE"}));
  if (replaced == positions::Codes({"WR"})) return positions::In(candidate, positions::Codes({"WR", "TE-WR", "RB-WR", "TE"}));
  if (replaced == positions::Codes({"TE"})) return positions::In(candidate, positions::Codes({"TE", "TE-WR", "WR"}));
  if (replaced == positions::Codes({"C"})) return positions::In(candidate, positions::Codes({"C", "C-G", "OL", "C-T"}));
  if (replaced == positions::Codes({"G"})) return positions::In(candidate, positions::Codes({"G", "C-G", "OL", "G-T"}));
  if (replaced == positions::Codes({"T"})) return positions::In(candidate, positions::Codes({"T", "C-T", "OL", "G-T"}));
  if (replaced == positions::Codes({"DE-LB"})) return positions::In(candidate, positions::Codes({"DE", "DL", "OLB", "LB"}));
  if (replaced == positions::Codes({"DT"})) return positions::In(candidate, positions::Codes({"DT", "DL"}));
  if (replaced == positions::Codes({"DL"})) return positions::In(candidate, positions::Codes({"DT", "DL", "DE"}));
  if (replaced == positions::Codes({"DE"})) return positions::In(candidate, positions::Codes({"DE", "DL"}));
  if (replaced == positions::Codes({"OLB"})) return positions::In(candidate, positions::Codes({"OLB", "LB", "LB-S"}));
  if (replaced == positions::Codes({"LB"})) return positions::In(candidate, positions::Codes({"LB", "OLB", "ILB"}));
  if (replaced == positions::Codes({"ILB"})) return positions::In(candidate, positions::Codes({"LB", "ILB"}));
  if (replaced == positions::Codes({"CB"})) return positions::In(candidate, positions::Codes({"CB", "DB"}));
  if (replaced == positions::Codes({"DB"})) return positions::In(candidate, positions::Codes({"DB", "CB", "S"}));
  if (replaced == positions::Codes({"S"})) return positions::In(candidate, positions::Codes({"S", "DB", "LB-S"}));
  return false;
}

int PlaceHolder(const Game& state, const SubstitutionPlace& at) {
  if (!Valid(at)) return 0;
  const SlotState& t = state.teamSlots;
  const int lineup = PlatoonOf(state, at.side);
  const int player = at.side == LineupSide::Offense ? t.OffenseLineups(lineup, at.place, at.slot)
                                                    : t.DefenseLineups(lineup, at.place, at.slot);
  // An empty place and an invalid one both come out as 0, so callers need only that one test.
  return ValidPlayer(player) ? player : 0;
}

std::vector<SubstituteEntry> SubstituteCandidates(const Game& state, const SubstitutionPlace& at) {
  std::vector<SubstituteEntry> entries;
  if (!Valid(at)) return entries;
  const SlotState& t = state.teamSlots;
  const int holder = PlaceHolder(state, at);
  const positions::CodeSet replaced =
      positions::CodeOf(holder != 0 ? PositionOf(t.Players(at.slot, holder), at.side) : "");
  const int lineup = PlatoonOf(state, at.side);
  const int team = t.SlotTeamNumbers[at.slot];
  for (int p = 1; p <= t.PlayerCounts[at.slot] && p <= kMaxPlayers; ++p) {
    const PlayerRecord& r = t.Players(at.slot, p);
    const std::string position = PositionOf(r, at.side);
    if (!FitsReplacedPosition(replaced, positions::CodeOf(position), lineup, at.place)) continue;
    const int place = PlaceIn(state, at, p);
    // The current holder passes, because his place equals at.place; if his own position fits, he
    // stays in the list and gets the star.
    if (place != 0 && place != at.place) continue;  // placed elsewhere in this platoon
    // Any one of these rules a player out, and the holder is tested like the rest, so an injured
    // holder is not listed.
    if (t.OutOfGameFlags(at.slot, p) == 1 || r.Status == 99 || r.TeamNumber != team || r.InjuryGames != 0) continue;
    std::string text = position + "  " + TrimRight(r.ShortName);
    if (at.side == LineupSide::Offense) {
      // The replaced position decides, not the candidate's own, so either all entries of a list
      // show the blocking ratings or none does.
      if (IsLinePosition(replaced))
        text += " " + TrimmedNumber(r.RunBlock) + "/" + TrimmedNumber(r.PassBlock);
    } else {
      // The three ratings are followed by their sum: 5, 3 and 4 end with 12.
      text += "  " + TrimmedNumber(r.RunDefense) + "/" + TrimmedNumber(r.PassRush) + "/" +
              TrimmedNumber(r.PassDefense) + "    " + NumberText(r.RunDefense + r.PassRush + r.PassDefense);
    }
    if (p == holder) text += " *";
    entries.push_back({p, text});
  }
  return entries;
}

// Tests neither the fit nor whether the player is free, so he should come from
// SubstituteCandidates. A man already at another place of this platoon would stand twice in the
// place table, while the player table kept only his new place.
void Substitute(Game& state, const SubstitutionPlace& at, int player) {
  if (!Valid(at) || !ValidPlayer(player)) return;
  SlotState& t = state.teamSlots;
  const int lineup = PlatoonOf(state, at.side);
  const int holder = PlaceHolder(state, at);
  if (at.side == LineupSide::Offense) {
    // The old holder is cleared before the new man is written. In the other order, choosing the
    // holder himself would wipe the place just given to him.
    if (holder != 0) t.OffenseLineupSlots(lineup, at.slot, holder) = 0;
    t.OffenseLineupSlots(lineup, at.slot, player) = static_cast<Byte>(at.place);
    t.OffenseLineups(lineup, at.place, at.slot) = static_cast<Byte>(player);
  } else {
    if (holder != 0) t.DefenseLineupSlots(lineup, at.slot, holder) = 0;
    t.DefenseLineupSlots(lineup, at.slot, player) = static_cast<Byte>(at.place);
    t.DefenseLineups(lineup, at.place, at.slot) = static_cast<Byte>(player);
  }
}

std::string QuickSubCaption(const Game& state, int slot, int player) {
  if (!ValidSlot(slot) || !ValidPlayer(player)) return "Quick Sub";
  return "Quick sub for " + Trim(state.teamSlots.Players(slot, player).ShortName);
}

std::string HolderLabel(const Game& state, const SubstitutionPlace& at, int player) {
  if (!ValidSlot(at.slot) || !ValidPlayer(player)) return "";
  const PlayerRecord& r = state.teamSlots.Players(at.slot, player);
  return Trim(r.ShortName) + " " + PositionOf(r, at.side);
}

std::vector<StatsLine> HolderStatsLines(const Game& state, const SubstitutionPlace& at, int player) {
  std::vector<StatsLine> lines;
  if (!ValidSlot(at.slot) || !ValidPlayer(player)) return lines;
  const SlotState& t = state.teamSlots;
  const PlayerRecord& r = t.Players(at.slot, player);
  // real feeds the first block and the passer rating, today the block below the rule. The
  // defence's list takes nothing from real.
  const StatLineRecord& real = t.PlayerStats(StatKind::RealLife, at.slot, player);
  const StatLineRecord& today = t.PlayerStats(StatKind::Game, at.slot, player);
  auto add = [&](std::string text, bool bold = false) { lines.push_back({std::move(text), bold}); };
  auto n = [](long long v) { return NumberText(v); };
  const std::string rule(40, '-');

  if (at.side == LineupSide::Defense) {
    add("Total Defense:" + n(r.RunDefense + r.PassRush + r.PassDefense), true);
    add("  Run Defense:" + n(r.RunDefense));
    add("  Pass Rush:" + n(r.PassRush));
    add("  Pass Defense:" + n(r.PassDefense));
    add(rule);
    add("    Today", true);
    add("  Tackles:" + n(today.Tackles));
    add("  Sacks:" + n(today.Sacks));
    add("  Interceptions:" + n(today.Interceptions));
    add("  Stuffs:" + n(today.Stuffs));
    add("  Deflections:" + n(today.Deflections));
    return lines;
  }

  // Shared by both blocks so that their lines stay alike: attempts, yards and touchdowns, then
  // yards per attempt. The receiving line divides by catches instead.
  auto rushing = [&](const StatLineRecord& s) {
    return " Rushing:" + n(s.RushAttempts) + "-" + n(s.RushYards) + "-" + n(s.RushTouchdowns) + "    " +
           Average(s.RushYards, s.RushAttempts);
  };
  auto receiving = [&](const StatLineRecord& s) {
    return " Receiving:" + n(s.Receptions) + "-" + n(s.ReceivingYards) + "-" + n(s.ReceivingTouchdowns) + "    " +
           Average(s.ReceivingYards, s.Receptions);
  };
  // Without real-life carries, or with a style other than these three, no line is added, so the
  // length of the list varies.
  if (real.RushAttempts > 0) {
    const std::string style = Trim(r.RushingStyle);
    if (style == "I") add(" Inside Runner");
    else if (style == "O") add(" Outside Runner");
    else if (style == "B") add(" Balanced Runner");
  }
  add(" Short:" + n(r.ShortYardage) + "    Breakaway:" + n(r.Breakaway));
  add("");
  add(" Run Block:" + n(r.RunBlock) + " Pass Block:" + n(r.PassBlock));
  add("");
  add(rushing(real));
  add(receiving(real));
  // Attempts come before completions. This line has no yards, while the one for today puts them
  // third.
  add(" Passing:" + n(real.PassAttempts) + "-" + n(real.PassCompletions) + "  " + n(real.PassTouchdowns) + " Td " +
      n(real.InterceptionsThrown) + " Int");
  add("             (" + PatternText(ComputeRosterPasserRating(state, StatKind::RealLife, at.slot, player), "##0.0") +
      ")");
  add(rule);
  add("       Today", true);
  add(rushing(today));
  add(receiving(today));
  add(" Passing:" + n(today.PassAttempts) + "-" + n(today.PassCompletions) + "-" + n(today.PassYards) + "  " +
      n(today.PassTouchdowns) + " Td " + n(today.InterceptionsThrown) + " Int");
  return lines;
}

bool QuickSubAllowed(Game& state, GameDisplay& display, Messages& messages, LineupSide side) {
  // Outside the user's turn the request is turned down without a box; the later refusals each
  // explain themselves.
  if (!state.flow.MyTurnToCall) return false;
  const Situation& s = state.situation;
  const int slot = side == LineupSide::Offense ? s.OffenseSlot : s.DefenseSlot;
  // Returns false in every case, so a test can show its box and leave in one statement. The redraw
  // happens only if the caller asks for it and the game is shown.
  auto refuse = [&](const std::string& text, const std::string& title, bool redraw) {
    messages.MessageBox(text, title, MessageIcon::Exclamation);
    if (redraw && Shown(state)) RedrawGame(state, display);
    return false;
  };
  // ValidSlot has to come first, since it keeps a bad slot from indexing CoachTypes.
  if (!ValidSlot(slot) || s.CoachTypes[slot] != CoachKind::Human)
    return refuse("You can only change your team!", "Illegal choice", true);
  const bool hurryUp = state.switches.HurryUpActive;
  const std::string kHurryText = "Invalid choice!";
  const std::string kHurryTitle = "Lineups can't be changed while in a hurry up";
  // The two sides test in opposite order. If a hurry-up is on and the phase is wrong too, the
  // offence hears about the hurry-up and the defence about the phase.
  if (side == LineupSide::Offense) {
    if (hurryUp) return refuse(kHurryText, kHurryTitle, false);
    if (s.PlayCallMode != PlayPhase::Offense)
      return refuse("You can't change the offense now", "Invalid choice!", true);
  } else {
    if (s.PlayCallMode != PlayPhase::Defense)
      return refuse("You can't change the defense now", "Invalid choice!", false);
    if (hurryUp) return refuse(kHurryText, kHurryTitle, false);
  }
  return true;
}

void AfterQuickSub(Game& state, const RulesState& rules, Random& rng, GameDisplay& display, LineupSide side) {
  const Situation& s = state.situation;
  const int slot = side == LineupSide::Offense ? s.OffenseSlot : s.DefenseSlot;
  // The swap can take out a defender whom these lists name, so they are made again while the
  // defence is still calling.
  if (side == LineupSide::Defense && IsDefensePhase(s.PlayCallMode)) {
    ListBlitzers(state);
    ListQBSpies(state);
  }
  if (ValidSlot(slot)) {
    // The filler goes first, so that coverage and the personnel count are worked out from the
    // finished line-ups.
    FillLineups(state, rules, rng, slot);
    AssignPassCoverage(state);
    CountOffensePersonnel(state);  // the filler's rating leaves its own count of backs
  }
  // Drawing comes last and so shows the refilled line-ups.
  if (Shown(state)) {
    RedrawGame(state, display);
    display.ShowPlayOptions(state);
  }
}

// On a host with HostSlot 1, a change in slot 1 is sent and one in slot 2 is not. In a game
// without a network link neither test holds and nothing goes out.
void SendSubstitutedLineup(const Game& state, PlayReports* reports, LineupSide side) {
  const Situation& s = state.situation;
  const GameSwitches& w = state.switches;
  const int slot = side == LineupSide::Offense ? s.OffenseSlot : s.DefenseSlot;
  // Each machine sends only its own team's.
  if ((w.InternetHost && slot == w.HostSlot) || (w.InternetClient && slot == w.ClientSlot))
    SendSlotLineup(state, reports, slot);
}

}  // namespace tolvane
