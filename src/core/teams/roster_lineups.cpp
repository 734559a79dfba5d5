/*
 * Turns a slot's platoons and kicking jobs into list texts, and changes who fills them. The data
 * is held in two directions: tables that lead from platoon and place to a player, and reverse maps
 * and record marks that lead from a player to his place or job. The list reads the tables, while a
 * placement writes the reverse maps or the job entries and marks and then has BuildLineups
 * rebuild. A caller should run CheckPlacement first and act on its verdict, because PlacePlayer
 * itself tests only ranges. Slots, platoons, places and players count from 1, and 0 means nobody.
 */
#include "core/teams/roster_lineups.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/coach/lineups.hpp"
#include "core/data/lineups.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// A number out of range falls back to platoon 1, so 0 and 8 both give 1. The defensive labels are
// indexed with platoon - 1, so the fallback has to come before they are read.
int ShownPlatoon(int platoon) { return platoon >= 1 && platoon <= kLineups ? platoon : 1; }

// An empty place holds 0, so this tells filled from empty as well as keeping the index inside the
// player tables.
bool ValidPlayer(int p) { return p >= 1 && p <= kMaxPlayers; }

std::string LastName(const SlotState& ts, int slot, int p) {
  return ValidPlayer(p) ? Trim(ts.PlayerLastNames(slot, p)) : std::string();
}

enum class Role { Back, Receiver, TightEnd };

// The role of an offensive place 1..5 by the trimmed position of its player.
Role RoleAt(std::string_view position, int place) {
  // The plain codes decide alone, the mixed ones are split by place: an RB-WR is a back at 1 and 2
  // and a receiver from 3 on, a TE-WR a receiver up to 4 and a tight end at 5. A position that
  // matches none of the codes takes the usual role of the place.
  const positions::CodeSet code = positions::CodeOf(position);
  if (code == positions::Codes({"RB"})) return Role::Back;
  if (code == positions::Codes({"WR"})) return Role::Receiver;
  if (code == positions::Codes({"TE"})) return Role::TightEnd;
  if (code == positions::Codes({"HB"})) return place <= 4 ? Role::Back : Role::TightEnd;
  if (code == positions::Codes({"TE-WR"})) return place <= 4 ? Role::Receiver : Role::TightEnd;
  if (code == positions::Codes({"RB-WR"})) return place <= 2 ? Role::Back : Role::Receiver;
  if (code == positions::Codes({"QB-RB"})) return Role::Back;
  if (code == positions::Codes({"QB-WR"})) return Role::Receiver;
  return place <= 2 ? Role::Back : place <= 4 ? Role::Receiver : Role::TightEnd;
}

const char* RoleText(Role role) {
  switch (role) {
    case Role::Back: return "RB";
    case Role::Receiver: return "WR";
    case Role::TightEnd: return "TE";
  }
  return "";
}

// The blanks pad each label to six characters, here and in the table below, so the names after
// them start at the same character.
constexpr std::array<const char*, 4> kDefenseLine = {"   LDE", "   RDE", "   LDT", "DT/ILB"};
// Places 5..11 of each defensive platoon.
constexpr std::array<std::array<const char*, 7>, kLineups> kDefenseBack = {{
    {"  RILB", "  LOLB", "  ROLB", "    CB", "    CB", "     S", "    FS"},
    {"  RILB", "  LOLB", "  ROLB", "    CB", "    CB", "     S", "    FS"},
    {"    LB", "   OLB", "    CB", "    CB", "     S", "     S", " DB/FS"},
    {"    LB", "    CB", "    CB", "     S", "     S", "    DB", " DB/FS"},
    {"    CB", "    CB", "     S", "     S", "    DB", "    DB", " DB/FS"},
    {"    DL", "  RILB", "  LOLB", "  ROLB", "    CB", "     S", "    DB"},
    {"    DL", "    DL", "  RILB", "  LOLB", "  ROLB", "    DB", "    DB"},
}};
// Five characters each, the last a blank, so the name is appended without a separator.
constexpr std::array<const char*, kSpecialJobs> kJobLabels = {"  FG ", "  KO ", "   P ", "  PR ", " KR1 ", " KR2 ",
                                                                " KR3 ", "  LS ", " HLD ", "Gun1 ", "Gun2 "};
// Places 6..11, indexed with place - 6; these labels do not depend on the player's position.
constexpr std::array<const char*, 6> kOffenseInside = {" QB", " LT", " LG", "  C", " RG", " RT"};

// The holder of job 1..11 of the slot.
int JobHolder(const SlotState& ts, int slot, int job) {
  // The numbered jobs are shifted to their own count: job 6 is kick returner 2, job 11 is gunner
  // 2.
  switch (job) {
    case 1: return ts.FieldGoalKickers[slot];
    case 2: return ts.KickoffKickers[slot];
    case 3: return ts.Punters[slot];
    case 4: return ts.PuntReturners[slot];
    case 5:
    case 6:
    case 7: return ts.KickReturners(job - 4, slot);
    case 8: return ts.LongSnappers[slot];
    case 9: return ts.Holders[slot];
    case 10:
    case 11: return ts.SpecialTeamers(job - 9, slot);
    default: return 0;
  }
}

std::vector<std::string> OffenseEntries(Game& game, int slot, int platoon) {
  SlotState& ts = game.teamSlots;
  GameFlow& f = game.flow;
  // These fields live in the game's flow and outlast the call, so they start from zero each time;
  // otherwise showing a platoon twice would double its counts.
  f.RunningBackCount = f.TightEndCount = f.WideReceiverCount = 0;
  f.LeadBlocker = f.LeadBlockerSlot = 0;
  // Index 0 stays unused so that the place number is the index.
  std::array<Role, 6> roles{};
  int candidate = 0, candidatePlace = 0;
  // This pass has to end before any label is written, because the lead blocker is known only once
  // places 1..5 have been compared.
  for (int place = 1; place <= 5; ++place) {
    const int p = ts.OffenseLineups(platoon, place, slot);
    const Role role = RoleAt(ValidPlayer(p) ? Trim(ts.Players(slot, p).OffensePosition) : std::string(), place);
    roles[static_cast<std::size_t>(place)] = role;
    if (role == Role::Back) {
      ++f.RunningBackCount;
      // An empty place still counts as a back, but it cannot become the lead blocker.
      if (!ValidPlayer(p)) continue;
      if (candidate == 0) {
        candidate = p;
        candidatePlace = place;
        continue;
      }
      // The best run blocker so far stays unless he is beaten. With backs rated 3 and then 5 the
      // second takes over; with 4 and 4 he does so only when he has fewer real-life rushing
      // attempts, say 40 against 210.
      const int block = ts.Players(slot, p).RunBlock;
      const int best = ts.Players(slot, candidate).RunBlock;
      // On an equal rating the back who carries less is the blocker.
      if (block > best || (block == best && ts.PlayerStats(StatKind::RealLife, slot, p).RushAttempts <
                                                ts.PlayerStats(StatKind::RealLife, slot, candidate).RushAttempts)) {
        candidate = p;
        candidatePlace = place;
      }
    } else if (role == Role::TightEnd) {
      ++f.TightEndCount;
    } else {
      ++f.WideReceiverCount;
    }
  }
  // At least two places must count as backs and the best blocker must be rated 2 or more. A lone
  // back, or a pair rated 1 and 0, leaves both fields at 0 and no entry reads FB.
  if (f.RunningBackCount >= 2 && candidate != 0 && ts.Players(slot, candidate).RunBlock >= 2) {
    f.LeadBlocker = candidate;
    f.LeadBlockerSlot = candidatePlace;
  }

  std::vector<std::string> entries;
  for (int place = 1; place <= kLineupPlaces; ++place) {
    const int p = ts.OffenseLineups(platoon, place, slot);
    std::string label;
    // An empty place among the first five shows its number, such as " 3-", in place of a role. FB
    // replaces the role text in the list only; the man stays counted as a running back.
    if (place <= 5) {
      if (!ValidPlayer(p))
        label = " " + std::to_string(place) + "-";
      else if (place == f.LeadBlockerSlot)
        label = " FB";
      else
        label = std::string(" ") + RoleText(roles[static_cast<std::size_t>(place)]);
    } else {
      label = kOffenseInside[static_cast<std::size_t>(place - 6)];
    }
    entries.push_back(label + " " + LastName(ts, slot, p));
  }
  return entries;
}

std::vector<std::string> DefenseEntries(const SlotState& ts, int slot, int platoon) {
  std::vector<std::string> entries;
  for (int place = 1; place <= kLineupPlaces; ++place) {
    std::string label;
    // Places 1..4 share their labels over the platoons, except that place 4 reads DT/LB in
    // platoons 4 and 5. From place 5 on the platoon's own row is read at place - 5, so `platoon`
    // must already be in range.
    if (place <= 4)
      label = place == 4 && (platoon == 4 || platoon == 5) ? " DT/LB" : kDefenseLine[static_cast<std::size_t>(place - 1)];
    else
      label = kDefenseBack[static_cast<std::size_t>(platoon - 1)][static_cast<std::size_t>(place - 5)];
    entries.push_back(label + " " + LastName(ts, slot, ts.DefenseLineups(platoon, place, slot)));
  }
  return entries;
}

bool OffenseFits(std::string_view position, int place) {
  // Places 1..5 accept the same codes whichever of the five it is. A mixed line code fits at each
  // of its places: a G-T is in position at 7, 8, 10 and 11, a C-G at 8, 9 and 10.
  const positions::CodeSet code = positions::CodeOf(position);
  if (place <= 5) return positions::In(code, positions::Codes({"RB", "WR", "TE", "QB-RB", "RB-WR", "TE-WR", "QB-WR", "HB"}));
  if (place == 6) return positions::In(code, positions::Codes({"QB", "QB-WR", "QB-RB"}));
  if (place == 7 || place == 11) return positions::In(code, positions::Codes({"T", "G-T", "C-T", "OL"}));
  if (place == 8 || place == 10) return positions::In(code, positions::Codes({"G", "G-T", "C-G", "OL"}));
  return positions::In(code, positions::Codes({"C", "C-G", "C-T", "OL"}));
}

bool JobFits(const PlayerRecord& r, int job) {
  // Kicking, punting and returning go by the special-teams position, where ALL fits each of them.
  // Snapping, holding and the gunner jobs go by their own flags, so ALL does not help there.
  const positions::CodeSet special = positions::CodeOfField(r.SpecialPosition);
  switch (job) {
    case 1:
    case 2: return positions::In(special, positions::Codes({"ALL", "K", "K-P"}));
    case 3: return positions::In(special, positions::Codes({"ALL", "P", "K-P"}));
    case 4: return positions::In(special, positions::Codes({"ALL", "RET", "PR"}));
    case 5:
    case 6:
    case 7: return positions::In(special, positions::Codes({"ALL", "KR", "RET"}));
    case 8: return r.LongSnapSpecialist != 0;
    case 9: return r.HoldSpecialist != 0;
    default: return r.GunnerSpecialist != 0;
  }
}

// A job held by one player at a time, kept as a slot entry and a mark in his record.
void GiveSingleJob(SlotState& ts, int slot, int player, int& entry, Byte PlayerRecord::*mark) {
  const int count = std::min<int>(ts.PlayerCounts[slot], kMaxPlayers);
  // The old holder is cleared through his entry too, since his number may lie above the player
  // count that bounds the loop.
  if (ValidPlayer(entry)) ts.Players(slot, entry).*mark = 0;
  // Whoever else carries the mark loses it too, so that the rebuild finds one holder.
  for (int p = 1; p <= count; ++p)
    if (p != player) ts.Players(slot, p).*mark = 0;
  // Set after the clearing, so that giving the job to the man who already holds it leaves him
  // marked.
  ts.Players(slot, player).*mark = 1;
  entry = player;
}

// A numbered job (kick returner 1..3, gunner 1..2): the player leaves the other numbers.
template <class Entry>
void GiveNumberedJob(SlotState& ts, int slot, int player, int n, int numbers, Entry entry, Byte PlayerRecord::*mark) {
  // A record has room for one number per kind of job. A man moved from kick returner 1 to 3 must
  // leave entry 1, or he would stand in two entries with a single mark.
  for (int m = 1; m <= numbers; ++m)
    if (m != n && static_cast<int>(entry(m)) == player) entry(m) = 0;
  const int previous = entry(n);
  // This comes before the new mark is set: when the previous holder is the same player, the other
  // order would wipe his mark.
  if (ValidPlayer(previous)) ts.Players(slot, previous).*mark = 0;
  ts.Players(slot, player).*mark = static_cast<Byte>(n);
  // The entry is a Byte for kick returners and an int for gunners, so the cast takes its type from
  // the reference the callback returns.
  entry(n) = static_cast<std::remove_reference_t<decltype(entry(n))>>(player);
  // A mark of this number left on anyone else would bring him back at the rebuild.
  const int count = std::min<int>(ts.PlayerCounts[slot], kMaxPlayers);
  for (int p = 1; p <= count; ++p)
    if (p != player && ts.Players(slot, p).*mark == n) ts.Players(slot, p).*mark = 0;
}

void PlaceInPlatoon(PerLineupSlotPlayer<Byte>& places, int slot, int platoon, int place, int player) {
  // The map keeps one place per player and platoon. Moving a man from place 2 to 4 puts the former
  // holder of 4 at 0, and overwriting the man's own value leaves 2 empty without a further step.
  for (int p = 1; p <= kMaxPlayers; ++p)
    if (places(platoon, slot, p) == place) places(platoon, slot, p) = 0;
  places(platoon, slot, player) = static_cast<Byte>(place);
}

}  // namespace

const std::vector<std::string>& RosterOffensePlatoons() {
  // The order is the platoon numbering, so index 0 is platoon 1. The list is built once and handed
  // out by reference.
  static const std::vector<std::string> names = {"   Basic 1", "   Basic 2", "   Basic 3", "   Pass 1",
                                                 "   Pass 2",  "   Run 1",   "   Run 2"};
  return names;
}

const std::vector<std::string>& RosterDefensePlatoons() {
  // The order must match the rows of kDefenseBack, which are picked by the same platoon number.
  static const std::vector<std::string> names = {"   Basic 1", "   Basic 2", "   Nickel", "   Dime",
                                                 "   Quarter", "   Run 1",   "   Run 2"};
  return names;
}

std::vector<std::string> LineupListEntries(Game& game, int slot, PlatoonSide side, int platoon) {
  if (slot < 1 || slot > kSlots) return {};
  // Done before the side is chosen, since both entry builders use the number as an index without
  // testing it. The jobs ignore it.
  platoon = ShownPlatoon(platoon);
  switch (side) {
    case PlatoonSide::Offense: return OffenseEntries(game, slot, platoon);
    case PlatoonSide::Defense: return DefenseEntries(game.teamSlots, slot, platoon);
    case PlatoonSide::Special: break;
  }
  std::vector<std::string> entries;
  for (int job = 1; job <= kSpecialJobs; ++job)
    entries.push_back(std::string(kJobLabels[static_cast<std::size_t>(job - 1)]) +
                      LastName(game.teamSlots, slot, JobHolder(game.teamSlots, slot, job)));
  return entries;
}

PlatoonStrengths RatePlatoonStrengths(Game& game, const RulesState& rules, Random& rng, int slot, int offensePlatoon,
                                      int defensePlatoon) {
  PlatoonStrengths out;
  if (slot < 1 || slot > kSlots) return out;
  // The switch is saved and put back, not just turned off, so a caller that already had it on
  // keeps it on.
  const bool skipped = game.switches.SkipLineupFill;
  game.switches.SkipLineupFill = true;
  FillLineups(game, rules, rng, slot);
  game.switches.SkipLineupFill = skipped;
  // The ratings are read from the slot's tables, so this has to follow the FillLineups call.
  const SlotState& ts = game.teamSlots;
  const int o = ShownPlatoon(offensePlatoon), d = ShownPlatoon(defensePlatoon);
  out.offense = "Run:" + std::to_string(ts.OffenseRunRatings(o, slot)) + "  Pass:" +
                std::to_string(ts.OffensePassRatings(o, slot)) + " ";
  out.defense = "Run:" + std::to_string(ts.DefenseRunRatings(d, slot)) + "  Pass:" +
                std::to_string(ts.DefensePassRatings(d, slot)) + "  Rush:" +
                std::to_string(ts.DefenseRushRatings(d, slot)) + " ";
  return out;
}

bool LineupEditAllowed(const Game& game, int slot, bool hurryUpCounts) {
  const GameSwitches& sw = game.switches;
  // In a network game a client may change only its own slot and a host only its own. With neither
  // switch on, the slot is not restricted.
  if (sw.InternetClient && slot != sw.ClientSlot) return false;
  if (sw.InternetHost && slot != sw.HostSlot) return false;
  // CheckPlacement counts the hurry-up; filling and erasing pass false and are not held back by
  // it.
  return !(hurryUpCounts && sw.HurryUpActive);
}

PlacementCheck CheckPlacement(const Game& game, int slot, PlatoonSide side, int platoon, int place, int player) {
  // Numbers out of range share the silent verdict with the guards, so the tables below are not
  // read with them.
  if (!LineupEditAllowed(game, slot, true) || slot < 1 || slot > kSlots || place < 1 || place > kLineupPlaces)
    return {PlacementVerdict::Ignored, {}, {}};
  // Jobs belong to no platoon, so the special side passes. With neither platoon nor player
  // highlighted, the platoon is asked for first.
  if (side != PlatoonSide::Special && (platoon < 1 || platoon > kLineups))
    return {PlacementVerdict::NeedPlatoon, "You must highlight a specific platoon!", {}};
  const SlotState& ts = game.teamSlots;
  if (ValidPlayer(player)) {
    const PlayerRecord& r = ts.Players(slot, player);
    const std::string name = Trim(r.ShortName);
    // Any one of the three conditions is enough. They are tested before the position, so an
    // injured man out of position is refused outright and the user is not asked whether to use
    // him.
    if (r.InjuryGames != 0 || ts.OutOfGameFlags(slot, player) > 0 || r.Status == 99)
      return {PlacementVerdict::NotAvailable, name + " is not available.", "Illegal Substitution"};
    bool fits = true;
    switch (side) {
      case PlatoonSide::Offense: fits = OffenseFits(Trim(r.OffensePosition), place); break;
      // The platoon matters here because one place number means different positions: place 7 is a
      // ROLB in Basic 1 and a CB in Nickel.
      case PlatoonSide::Defense: fits = CheckDefenseSlotFit(platoon, place, Trim(r.DefensePosition)); break;
      case PlatoonSide::Special: fits = JobFits(r, place); break;
    }
    if (!fits) return {PlacementVerdict::OutOfPosition, "Use " + name + " out of position?", "Player Out Of Position!"};
    return {PlacementVerdict::Fits, {}, {}};
  }
  return {PlacementVerdict::NoPlayer, "You must highlight a player to enter in the current lineup.", "Lineup Changes"};
}

void PlacePlayer(Game& game, int slot, PlatoonSide side, int platoon, int place, int player) {
  // Availability and position are not tested again, which is what lets a confirmed out-of-position
  // player through.
  if (slot < 1 || slot > kSlots || !ValidPlayer(player) || place < 1 || place > kLineupPlaces) return;
  SlotState& ts = game.teamSlots;
  switch (side) {
    case PlatoonSide::Offense:
      // Corrected before the Basic 1 test below, so a platoon number of 0 also passes its
      // quarterback on to the others.
      platoon = ShownPlatoon(platoon);
      PlaceInPlatoon(ts.OffenseLineupSlots, slot, platoon, place, player);
      // The quarterback of "Basic 1" is the quarterback of every platoon.
      if (platoon == 1 && place == 6)
        for (int other = 2; other <= kLineups; ++other) PlaceInPlatoon(ts.OffenseLineupSlots, slot, other, 6, player);
      break;
    case PlatoonSide::Defense:
      PlaceInPlatoon(ts.DefenseLineupSlots, slot, ShownPlatoon(platoon), place, player);
      break;
    case PlatoonSide::Special:
      // `place` is the job number here. Each case pairs the slot's entry with the matching mark in
      // the record, and the two must change together.
      switch (place) {
        case 1: GiveSingleJob(ts, slot, player, ts.FieldGoalKickers[slot], &PlayerRecord::IsFieldGoalKicker); break;
        case 2: GiveSingleJob(ts, slot, player, ts.KickoffKickers[slot], &PlayerRecord::IsKickoffKicker); break;
        case 3: GiveSingleJob(ts, slot, player, ts.Punters[slot], &PlayerRecord::IsPunter); break;
        case 4: GiveSingleJob(ts, slot, player, ts.PuntReturners[slot], &PlayerRecord::IsPuntReturner); break;
        case 5:
        case 6:
        case 7:
          // The callback returns a reference because the helper both reads the entries and
          // overwrites them.
          GiveNumberedJob(ts, slot, player, place - 4, 3, [&](int m) -> Byte& { return ts.KickReturners(m, slot); },
                          &PlayerRecord::KickReturnerSlot);
          break;
        case 8: GiveSingleJob(ts, slot, player, ts.LongSnappers[slot], &PlayerRecord::IsLongSnapper); break;
        case 9: GiveSingleJob(ts, slot, player, ts.Holders[slot], &PlayerRecord::IsHolder); break;
        default:
          GiveNumberedJob(ts, slot, player, place - 9, 2, [&](int m) -> int& { return ts.SpecialTeamers(m, slot); },
                          &PlayerRecord::GunnerSlot);
          break;
      }
      break;
  }
  // Must come last: the offence and defence cases change only the reverse maps, while the list is
  // read from the tables.
  BuildLineups(game, slot);
}

std::optional<std::string> AutofillLineups(Game& game, const RulesState& rules, Random& rng, int slot) {
  // nullopt stands for a finished fill as well as for a silent refusal, so only a returned text
  // needs showing.
  if (!LineupEditAllowed(game, slot, false) || slot < 1 || slot > kSlots) return std::nullopt;
  // A count of 19 is refused, 20 goes on.
  if (game.teamSlots.PlayerCounts[slot] <= 19) return std::string(kAutofillRefusal);
  FillLineups(game, rules, rng, slot);
  return std::nullopt;
}

void EraseLineups(Game& game, int slot) {
  if (!LineupEditAllowed(game, slot, false) || slot < 1 || slot > kSlots) return;
  SlotState& ts = game.teamSlots;
  const bool inGame = game.switches.GameInProgress;
  // Runs over the whole player table and not just the slot's count, so no entry above the count
  // keeps a place.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    for (int f = 1; f <= kLineups; ++f) {
      ts.OffenseLineupSlots(f, slot, p) = 0;
      ts.DefenseLineupSlots(f, slot, p) = 0;
    }
    // During a game the marks stay in the records, though the slot's job entries below are emptied
    // all the same.
    if (inGame) continue;
    PlayerRecord& r = ts.Players(slot, p);
    r.IsPuntReturner = r.KickReturnerSlot = r.IsFieldGoalKicker = r.IsPunter = r.IsKickoffKicker = 0;
    r.GunnerSlot = r.IsHolder = r.IsLongSnapper = 0;
  }
  // No rebuild is called here, so the tables are emptied directly along with the reverse maps.
  for (int f = 1; f <= kLineups; ++f)
    for (int place = 1; place <= kLineupPlaces; ++place) {
      ts.OffenseLineups(f, place, slot) = 0;
      ts.DefenseLineups(f, place, slot) = 0;
    }
  ts.KickoffKickers[slot] = ts.FieldGoalKickers[slot] = ts.Punters[slot] = ts.PuntReturners[slot] = 0;
  for (int k = 1; k <= 3; ++k) ts.KickReturners(k, slot) = 0;
  for (int k = 1; k <= 2; ++k) ts.SpecialTeamers(k, slot) = 0;
  ts.Holders[slot] = ts.LongSnappers[slot] = 0;
}

}  // namespace tolvane
