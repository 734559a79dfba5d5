#include "core/game/play_options.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "core/coach/defense_calls.hpp"
#include "core/coach/player_codes.hpp"
#include "core/coach/position_codes.hpp"
#include "core/data/code_tables.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"
#include "core/game/coverage_orders.hpp"
#include "core/game/game_common.hpp"

namespace tolvane {

bool IsOffensePhase(PlayPhase phase) { return phase == PlayPhase::Offense || phase == PlayPhase::ExtraPointOffense; }
bool IsDefensePhase(PlayPhase phase) { return phase == PlayPhase::Defense || phase == PlayPhase::ExtraPointDefense; }

namespace {

bool IsLineman(positions::CodeSet position) { return positions::In(position, positions::Codes({"DE", "DT", "DL"})); }

std::string ShortNameOf(const Game& state, int slot, int player) {
  if (!ValidSlot(slot) || !ValidPlayer(player)) return "";
  return Trim(state.teamSlots.Players(slot, player).ShortName);
}

void Toggle(bool& option) { option = !option; }

}  // namespace

void ApplyOptionKey(Game& state, GameDisplay& display) {
  const PlayPhase& phase = state.situation.PlayCallMode;
  const int key = state.situation.PlayChoice;
  Calls& c = state.calls;
  if (IsOffensePhase(phase)) {
    switch (key) {
      case 1: Toggle(c.MotionOption); break;
      case 2:
        Toggle(c.PlayFakeOption);
        if (c.PlayFakeOption) c.RunCounterOption = false;
        break;
      case 3:
        Toggle(c.RolloutOption);
        if (c.RolloutOption) c.RunCounterOption = false;
        break;
      case 4:
        Toggle(c.ShotgunOption);
        // No I-formation from the shotgun.
        if (state.situation.SpecialFormation == 1) state.situation.SpecialFormation = 0;
        if (Shown(state)) {
          display.DrawOffenseFormation(state);
          UpdateGameDisplay(state, display);
        }
        break;
      case 5:
        Toggle(c.RunCounterOption);
        if (c.RunCounterOption) c.PlayFakeOption = false;
        break;
      case 6: Toggle(c.NoScrambleOption); break;
      case 7:
        Toggle(c.HeadOutOfBoundsOption);
        if (c.HeadOutOfBoundsOption) c.StayInBoundsOption = false;
        break;
      case 8:
        Toggle(c.StayInBoundsOption);
        if (c.StayInBoundsOption) c.HeadOutOfBoundsOption = false;
        break;
      case 0:
      case 9:
      case 10: Toggle(c.MaxProtectOption); break;
      default: break;
    }
    if (Shown(state)) display.ShowPlayOptions(state);
    return;
  }
  if (!IsDefensePhase(phase)) return;
  switch (key) {
    case 0: case 200: c.DefenseStyle = Aggression::Normal; break;
    case 8: case 201: c.DefenseStyle = Aggression::Aggressive; break;
    case 9: case 202: c.DefenseStyle = Aggression::Conservative; break;
    case 1: c.CoverageType = Coverage::Zone; break;
    case 2: c.CoverageType = Coverage::Man; break;
    case 3: c.CoverageDepth = CoverDepth::Normal; break;
    case 4: c.CoverageDepth = CoverDepth::Tight; break;
    case 5: c.CoverageDepth = CoverDepth::Short; break;
    case 6: c.CoverageDepth = CoverDepth::Deep; break;
    case 7: c.CoverageDepth = CoverDepth::VeryDeep; break;
    case 91: case 191: c.LineShading = Shade::Normal; break;
    case 92: case 192: c.LineShading = Shade::Inside; break;
    case 93: case 193: c.LineShading = Shade::Outside; break;
    case 94: case 194: c.LineShading = Shade::Left; break;
    case 95: case 195: c.LineShading = Shade::Right; break;
    case 96: case 196: c.PassSpread = Spread::Normal; break;
    case 97: case 197: c.PassSpread = Spread::Out; break;
    case 98: case 198: c.PassSpread = Spread::In; break;
    case 99:
    case 199: {
      const int d = state.situation.DefenseSlot;
      if (ValidSlot(d)) c.SwapCornersFlags[d] = c.SwapCornersFlags[d] == 1 ? 0 : 1;
      AssignPassCoverage(state);
      if (Shown(state)) {
        display.DrawDefenseFormation(state);
        display.DrawOffenseFormation(state);
      }
      break;
    }
    default: return;
  }
  if (Shown(state)) {
    if (key == 3 || key == 4) display.DrawDefenseFormation(state);
    display.ShowPlayOptions(state);
  }
}

void ListBlitzers(Game& state) {
  GameFlow& f = state.flow;
  Calls& c = state.calls;
  c.BlitzingPlayers.fill(0);
  f.BlitzCandidateChecks.fill(0);
  f.BlitzCandidates.fill(0);
  f.BlitzBoxTexts.fill("");
  c.BlitzerCount = 0;
  f.BlitzStrength = 0;

  const int d = state.situation.DefenseSlot;
  const int platoon = state.situation.DefenseLineupNumber;
  f.FirstBlitzSlot = IsLineman(DefenseCode(state, d, DefensePlayerAt(state, 4))) ? 5 : 4;
  if (IsRunPlatoon(platoon)) f.FirstBlitzSlot = platoon;

  int k = 0;
  for (int place = f.FirstBlitzSlot; place <= kLineupPlaces && k < 8; ++place) {
    const int player = DefensePlayerAt(state, place);
    ++k;
    f.BlitzCandidates[k] = player;
    const std::string position = DefensePositionOf(state, d, player);
    if (IsLineman(DefenseCode(state, d, player)) || !ValidPlayer(player) || !ValidSlot(d)) continue;
    const PlayerRecord& r = state.teamSlots.Players(d, player);
    std::string text = "8" + std::to_string(k) + " " + Trim(TrimRight(r.ShortName).substr(0, 10)) + " " + position;
    text = Trim(text.substr(0, 11)) + " " + std::to_string(r.PassRush + 1);
    f.BlitzBoxTexts[k] = text;
  }
}

void FindBestBlitzers(Game& state) {
  GameFlow& f = state.flow;
  Calls& c = state.calls;
  const int d = state.situation.DefenseSlot;
  auto rush = [&](int player) { return ValidSlot(d) && ValidPlayer(player) ? state.teamSlots.Players(d, player).PassRush + 1 : 0; };
  c.BestBlitzer = 0;
  c.SecondBlitzer = 0;
  int best = -1;
  for (int k = 1; k <= 8; ++k) {
    const int player = f.BlitzCandidates[k];
    if (player >= 1 && rush(player) > best) {
      best = rush(player);
      c.BestBlitzer = player;
    }
  }
  best = -1;
  for (int k = 1; k <= 8; ++k) {
    const int player = f.BlitzCandidates[k];
    if (player >= 1 && player != c.BestBlitzer && rush(player) > best) {
      best = rush(player);
      c.SecondBlitzer = player;
    }
  }
}

void SetupPlayOptions(Game& state, GameDisplay& display) {
  GameFlow& f = state.flow;
  Calls& c = state.calls;
  const PlayPhase& phase = state.situation.PlayCallMode;
  if (IsOffensePhase(phase)) {
    // Each item names the switch its position toggles, as the typed option numbers do.
    f.OptionListTexts = {" 01-Motion",      " 02-Play Fake",  " 03-QB Rollout",      " 04-Shotgun",
                         " 05-RunCounter",  " 06-No Scramble", " 07-Head OB",        " 08-Stay In Bounds",
                         " 09-Max Protect", " 00-Max Protect"};
    c.RbWidePlayers.fill(0);
    c.RbWideSlots.fill(0);
    c.RbWideFlags.fill(0);
    f.SplitWideTexts.fill("");
    const int o = state.situation.OffenseSlot;
    int back = 0;
    for (int place = 1; place <= 5 && back < 2; ++place) {
      const int player = OffensePlayerAt(state, place);
      if (OffenseCode(state, o, player) != positions::Codes({"RB"})) continue;
      ++back;
      c.RbWidePlayers[back] = player;
      c.RbWideSlots[back] = place;
      f.SplitWideTexts[back] = ShortNameOf(state, o, player).substr(0, 9) + "-wide";
    }
  } else if (IsDefensePhase(phase)) {
    ListBlitzers(state);
    ListQBSpies(state);
  } else {
    return;
  }
  if (Shown(state)) display.ShowPlayOptions(state);
}

void ListQBSpies(Game& state) {
  GameFlow& f = state.flow;
  const Calls& c = state.calls;
  const int d = state.situation.DefenseSlot;
  f.QBSpyListTexts.assign(1, "None");
  f.QBSpySelected = 0;
  if (!ValidSlot(d)) return;
  for (int e = 0; e <= 11; ++e) f.QBSpyCandidates(d, e) = 0;
  int entry = 0;
  for (int place = f.FirstBlitzSlot; place <= kLineupPlaces; ++place) {
    const int player = DefensePlayerAt(state, place);
    const std::string position = DefensePositionOf(state, d, player);
    const positions::CodeSet code = DefenseCode(state, d, player);
    if (!ValidPlayer(player) || IsLineman(code) || positions::In(code, positions::Codes({"CB", "S", "DB"}))) continue;
    ++entry;
    f.QBSpyListTexts.push_back(position + " " + ShortNameOf(state, d, player));
    f.QBSpyCandidates(d, entry) = player;
    if (c.QBSpies[d] == player && player != 0) f.QBSpySelected = entry;
  }
}

namespace {

// Exchange sort: for k, for i, when key i is below key k, swap i and k.
// It fixes the order of equal keys the same way every time. The first pass leaves the
// smallest key at 1, and pass k leaves it at k (key k - 1 is the smallest when pass k
// reaches it), so no later key is ever below key k: pass k stops before k. Keys 1 to
// k - 1 are in falling order by then, so when key k - 1 is not below key k, neither is
// any before it and pass k swaps nothing.
// Key k and its item are held apart while pass k runs (the one i of a pass that is k
// itself never swaps: key k is not below itself). key[0] and item[0] are the first.
void ExchangeSort(int* key, int* item, int n) {
  for (int k = 0; k < n; ++k) {
    if (k > 0 && !(key[k - 1] < key[k])) continue;
    int heldKey = key[k], heldItem = item[k];
    const int end = k == 0 ? n : k;
    for (int i = 0; i < end; ++i) {
      if (!(key[i] < heldKey)) continue;
      std::swap(key[i], heldKey);
      std::swap(item[i], heldItem);
      // Past the first pass the keys before key[k] fall, so key[k - 1] is the least of
      // those still to come: when it is not below the held key, no later one is and the
      // pass would swap nothing more (the noughts of the linemen and the empty places at
      // the end are not walked through on every pass).
      if (k > 0 && !(key[k - 1] < heldKey)) break;
    }
    key[k] = heldKey;
    item[k] = heldItem;
  }
}

// The order the exchange sort left N keys in: the keys it was given and, for each place
// of the sorted list, the place (1..N) its key came from; From[1] is 0 before any sort.
// The items last put in that order are kept too, as given and as sorted.
template <int N>
struct SortOrder {
  Arr<int, 1, N> Keys;
  Arr<int, 1, N> From;
  Arr<int, 1, N> Items;
  Arr<int, 1, N> SortedKeys;
  Arr<int, 1, N> SortedItems;
};

// The last two sorts of a line-up, the later one in `newest`: a rested player who comes
// back brings the keys of the sort before last again.
template <int N>
struct SortOrders {
  std::array<SortOrder<N>, 2> ways;
  int newest = 0;
};

// The last sorts of the receivers of each offensive line-up and of the defenders of each
// platoon, by slot; the defenders also by how many of them are considered (8 to 10), which
// changes with the offence's receivers from play to play. Which key goes where depends on
// the keys alone, so an order is taken again only for the very keys it was worked out
// from: it never changes a pairing, it only spares the sort, and it may be kept from game
// to game.
inline constexpr int kFewestCoverCandidates = 8, kMostCoverCandidates = 10;
struct CoverageOrders {
  Arr2<SortOrders<6>, 1, kLineups, 1, kSlots> receivers;
  Arr3<SortOrders<11>, 1, kLineups, 1, kSlots, kFewestCoverCandidates, kMostCoverCandidates> defenders;
};
thread_local CoverageOrders lastOrders;

// Puts keys and items in the exchange sort's order, into sortedKeys and sortedItems. From
// play to play a line-up brings the same keys, so the order of one of its last two sorts
// is taken again when its keys are the same and the sort runs only when they differ (in
// place of the older one); with the same players as well, the sorted lists are the ones of
// that sort.
template <int N>
void SortByCoverKey(const Arr<int, 1, N>& keys, const Arr<int, 1, N>& items, SortOrders<N>& orders,
                    Arr<int, 1, N>& sortedKeys, Arr<int, 1, N>& sortedItems) {
  auto sortedFrom = [&keys](const SortOrder<N>& order) { return order.From[1] != 0 && order.Keys == keys; };
  bool sameKeys = sortedFrom(orders.ways[orders.newest]);
  if (!sameKeys) {
    orders.newest = 1 - orders.newest;
    sameKeys = sortedFrom(orders.ways[orders.newest]);
  }
  SortOrder<N>& last = orders.ways[orders.newest];
  if (!sameKeys || last.Items != items) {
    if (!sameKeys) {
      last.Keys = keys;
      Arr<int, 1, N> sorted = keys;
      for (int i = 1; i <= N; ++i) last.From[i] = i;
      ExchangeSort(sorted.items.data(), last.From.items.data(), N);
    }
    last.Items = items;
    for (int i = 1; i <= N; ++i) {
      last.SortedKeys[i] = keys[last.From[i]];
      last.SortedItems[i] = items[last.From[i]];
    }
  }
  sortedKeys = last.SortedKeys;
  sortedItems = last.SortedItems;
}

int LineupIndex(int lineup) { return lineup >= 1 && lineup <= kLineups ? lineup : 1; }

constexpr coach::CodeSet CountedReceiverPosition(coach::CodeSet position, int place) {
  if (position == coach::Codes({"TE-WR"})) return place <= 3 ? coach::Codes({"WR"}) : coach::Codes({"TE"});
  if (position == coach::Codes({"HB"})) return place <= 2 ? coach::Codes({"RB"}) : coach::Codes({"TE"});
  if (position == coach::Codes({"RB-WR"})) return place <= 2 ? coach::Codes({"RB"}) : coach::Codes({"WR"});
  if (position == coach::Codes({"QB-RB"})) return place == 6 ? coach::Codes({"QB"}) : coach::Codes({"RB"});
  if (position == coach::Codes({"QB"}) && place <= 5) return coach::Codes({"RB"});
  return position;
}

constexpr coach::CodeSet CountedDefenderPosition(coach::CodeSet position, int place) {
  if (position == coach::Codes({"LB-S"})) return place > 6 ? coach::Codes({"S"}) : coach::Codes({"LB"});
  return position;
}

// A receiver's key is his catches plus 2000 as a wide receiver, 1000 as a tight end; both
// count as wide at places 1 to 5. By place 1..6, then by code.
struct ReceiverKind {
  int keyBase = 0;
  bool wide = false;
};
constexpr auto kReceiverKinds = [] {
  std::array<std::array<ReceiverKind, positions::kNoCodeBit + 1>, 7> table{};
  for (int place = 1; place <= 6; ++place)
    table[place] = positions::TableByCode([place](coach::CodeSet code) {
      const coach::CodeSet position = CountedReceiverPosition(code, place);
      const int keyBase = position == coach::Codes({"WR"}) ? 2000 : position == coach::Codes({"TE"}) ? 1000 : 0;
      return ReceiverKind{keyBase, place <= 5 && (position & coach::Codes({"WR", "TE"})) != 0};
    });
  return table;
}();

// A defender's key is his pass defence plus 400 as a corner, 300 as a back, 200 as a
// safety, 100 as a linebacker; anyone else is keyed 0. By place 1..11, then by code.
constexpr auto kDefenderKeyBases = [] {
  std::array<std::array<int, positions::kNoCodeBit + 1>, kLineupPlaces + 1> table{};
  for (int place = 1; place <= kLineupPlaces; ++place)
    table[place] = positions::TableByCode([place](coach::CodeSet code) {
      const coach::CodeSet position = CountedDefenderPosition(code, place);
      return position == coach::Codes({"CB"})                             ? 400
             : position == coach::Codes({"DB"})                           ? 300
             : position == coach::Codes({"S"})                            ? 200
             : (position & coach::Codes({"OLB", "ILB", "LB"})) != 0 ? 100
                                                                          : 0;
    });
  return table;
}();

// What a defensive platoon brings to the pairing: its linemen (who leave fewer men to
// cover), the 20 two of its places add to their men's keys (by place 1..11), and the place
// of the extra defensive back of the pass platoons, who always takes part (0: none). By
// platoon 1..7; 0 for a platoon out of range.
struct PlatoonCover {
  int linemen = 4;
  std::array<int, kLineupPlaces + 1> bonusKeys{};
  int extraBack = 0;
};
constexpr auto kPlatoonCovers = [] {
  std::array<PlatoonCover, 8> table{};
  auto set = [&table](int platoon, int linemen, int bonusPlace, int extraBack) {
    table[platoon].linemen = linemen;
    if (bonusPlace != 0) table[platoon].bonusKeys[bonusPlace] = table[platoon].bonusKeys[bonusPlace + 1] = 20;
    table[platoon].extraBack = extraBack;
  };
  set(1, 4, 8, 0);
  set(2, 4, 8, 0);
  set(3, 5, 7, 11);
  set(4, 6, 6, 10);
  set(5, 7, 5, 9);
  set(6, 3, 0, 0);
  set(7, 2, 0, 0);
  return table;
}();

}  // namespace

void ForgetCoverageOrders() { lastOrders = {}; }

void AssignPassCoverage(Game& state) {
  GameFlow& f = state.flow;
  Calls& c = state.calls;
  const int o = state.situation.OffenseSlot;
  const int d = state.situation.DefenseSlot;
  c.CoverageAssignments.fill(0);
  if (!ValidSlot(o) || !ValidSlot(d)) {
    f.ReceiverCoverKeys.fill(0);
    f.CoverCandidates.fill(0);
    f.CoverCandidateKeys.fill(0);
    f.SortedIndexes.fill(0);
    return;
  }

  // The places of the two platoons in use, read as OffensePlayerAt and DefensePlayerAt
  // read them, with both slots known to be valid: a number past the roster is no player.
  const SlotState& t = state.teamSlots;
  const int offenseLineup = LineupIndex(state.situation.OffenseLineupNumber);
  const int platoon = state.situation.DefenseLineupNumber;
  const int defenseLineup = LineupIndex(platoon);
  auto playerIn = [](Byte entry) { return entry <= kMaxPlayers ? static_cast<int>(entry) : 0; };

  // Eligible players, keyed by how much they catch.
  Arr<int, 1, 6> receivers, receiverKeys;
  int wideReceivers = 0;
  for (int i = 1; i <= 6; ++i) {
    const int player = playerIn(t.OffenseLineups(offenseLineup, i, o));
    receivers[i] = player;
    if (player == 0) continue;  // no position, no catches: key 0, not wide
    const ReceiverKind& kind = kReceiverKinds[i][positions::CodeBit(t.PositionCodes(o, player).offenseAsWritten)];
    const StatLineRecord& real = t.PlayerStats(StatKind::RealLife, o, player);
    receiverKeys[i] = kind.keyBase + real.Receptions;
    if (kind.wide || (i <= 5 && real.ReceivingYards > 800)) ++wideReceivers;
  }
  SortByCoverKey(receiverKeys, receivers, lastOrders.receivers(offenseLineup, o), f.ReceiverCoverKeys,
                 f.SortedIndexes);
  f.WideReceiverCount = wideReceivers;

  // Defenders considered: more with more receivers, 8 to 10.
  const PlatoonCover& cover = kPlatoonCovers[platoon >= 1 && platoon <= 7 ? platoon : 0];
  const int n = std::clamp(wideReceivers + 11 - cover.linemen, kFewestCoverCandidates, kMostCoverCandidates);
  Arr<int, 1, 11> candidates, candidateKeys;
  for (int j = 1; j <= n; ++j) {
    const int player = playerIn(t.DefenseLineups(defenseLineup, j, d));
    candidates[j] = player;
    int key = cover.bonusKeys[j];
    if (player != 0) {  // an empty place has no position and is keyed 0 (or 20 at a bonus place)
      const int keyBase = kDefenderKeyBases[j][positions::CodeBit(t.PositionCodes(d, player).defenseAsWritten)];
      if (keyBase != 0) key += keyBase + t.Players(d, player).PassDefense;
    }
    candidateKeys[j] = key;
  }
  if (const int extra = cover.extraBack; extra != 0) {
    candidates[extra] = playerIn(t.DefenseLineups(defenseLineup, extra, d));
    candidateKeys[extra] = 400;
  }
  SortByCoverKey(candidateKeys, candidates, lastOrders.defenders(defenseLineup, d, n), f.CoverCandidateKeys,
                 f.CoverCandidates);

  // Best defender on the best receiver; the sixth eligible player has no man.
  for (int i = 1; i <= 5; ++i)
    if (f.CoverCandidates[i] != 0 && ValidPlayer(f.SortedIndexes[i]))
      c.CoverageAssignments[f.SortedIndexes[i]] = f.CoverCandidates[i];
  if (c.SwapCornersFlags[d] == 1 && ValidPlayer(f.SortedIndexes[1]) && ValidPlayer(f.SortedIndexes[2]))
    std::swap(c.CoverageAssignments[f.SortedIndexes[1]], c.CoverageAssignments[f.SortedIndexes[2]]);

  f.FreeDefenderCount = 0;
  f.FreeDefenderSlots.clear();
  f.FreeDefenderLabel.clear();
  if (!Shown(state)) return;
  std::string label = "Free:";
  for (int place = 11; place >= 1; --place) {
    const int player = DefensePlayerAt(state, place);
    const coach::CodeSet position =
        CountedDefenderPosition(CodesOf(state, d, player).defenseAsWritten, place);
    if (!ValidPlayer(player) || !coach::In(position, coach::Codes({"DB", "CB", "S"}))) continue;
    bool covers = false;
    for (int i = 1; i <= 5; ++i) {
      const int receiver = OffensePlayerAt(state, i);
      if (ValidPlayer(receiver) && c.CoverageAssignments[receiver] == player) covers = true;
    }
    if (covers) continue;
    label += ShortNameOf(state, d, player) + " ";
    f.FreeDefenderSlots.push_back(place);
    ++f.FreeDefenderCount;
  }
  f.FreeDefenderLabel = label;
}

}  // namespace tolvane
