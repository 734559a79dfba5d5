#include "core/data/slots.hpp"

#include <algorithm>
#include <memory>
#include <new>
#include <type_traits>

namespace tolvane {

void MakeSlotsNew(SlotState& ts) {
  // Default-initialised: value initialisation would clear every table once more before
  // their initialisers set them. Building them cannot throw, so the slots are never left
  // taken apart.
  static_assert(std::is_nothrow_default_constructible_v<SlotState>);
  std::destroy_at(&ts);
  ::new (static_cast<void*>(&ts)) SlotState;
}

namespace {

// A table made again where it stands, as a new SlotState holds it. One whose items are
// kept apart keeps its block and makes the items in it new.
template <class Table>
void MakeNew(Table& table) {
  static_assert(std::is_class_v<Table> && std::is_nothrow_default_constructible_v<Table>);
  if constexpr (requires { table.lines.items.MakeItemsNew(); }) {
    table.lines.items.MakeItemsNew();
  } else {
    std::destroy_at(&table);
    ::new (static_cast<void*>(&table)) Table;
  }
}

}  // namespace

void MakeSlotsNewForLoad(SlotState& ts) {
  // The binding names every member, so a member added to the slots stops the build here
  // until it is sorted among those made new and those the load reads.
  [[maybe_unused]] auto& [ReportStatKind, SlotTeamNumbers, SlotTeams, TeamMiscs, CoachPrograms, PlayerCounts, Players, PositionCodes,
         PlayerStats, PassSplits, RushReceiveSplits, PlayerExtras, DepthRanks, PlayerLastNames, PlayerFirstNames,
         OffenseLineupSlots, DefenseLineupSlots, OffenseLineups, DefenseLineups, KickReturners, PuntReturners, Punters,
         FieldGoalKickers, KickoffKickers, Holders, LongSnappers, SpecialTeamers, OffenseRunRatings, OffensePassRatings,
         RunBlockLeftRatings, RunBlockMiddleRatings, RunBlockRightRatings, DefenseRunRatings, DefensePassRatings,
         DefenseRushRatings, DefenseTotalRatings, RunStopLeftRatings, RunStopMiddleRatings, RunStopRightRatings,
         ShortZoneRatings, MediumZoneRatings, SeasonGames, SlotGamesPlayed, SeasonLengthRatios, RealGamesByPlayer,
         RushingUsagePenalties, ReceivingUsagePenalties, PassingUsagePenalties, RestedPlayers, OutOfGameFlags,
         SavedOffenseLineupSlots, SavedDefenseLineupSlots, PlayerGameLogTable, RawTeamLoad, AgentsConversionPending,
         RosterLeftOver, LoadedCoachPrograms] = ts;
  // What the load does not read for every entry of a roster is made new, as MakeSlotsNew
  // makes it.
  ReportStatKind = StatKind::Game;
  RawTeamLoad = false;
  AgentsConversionPending = false;
  auto makeNew = [](auto&... tables) { (MakeNew(tables), ...); };
  makeNew(SlotTeamNumbers, SlotTeams, TeamMiscs, CoachPrograms, PlayerCounts, OffenseLineupSlots, DefenseLineupSlots,
          OffenseLineups, DefenseLineups, KickReturners, PuntReturners, Punters, FieldGoalKickers, KickoffKickers,
          Holders, LongSnappers, SpecialTeamers, OffenseRunRatings, OffensePassRatings, RunBlockLeftRatings,
          RunBlockMiddleRatings, RunBlockRightRatings, DefenseRunRatings, DefensePassRatings, DefenseRushRatings,
          DefenseTotalRatings, RunStopLeftRatings, RunStopMiddleRatings, RunStopRightRatings, ShortZoneRatings,
          MediumZoneRatings, SeasonGames, SlotGamesPlayed, SeasonLengthRatios, RealGamesByPlayer, RushingUsagePenalties,
          ReceivingUsagePenalties, PassingUsagePenalties, RestedPlayers, OutOfGameFlags, SavedOffenseLineupSlots,
          SavedDefenseLineupSlots, PlayerGameLogTable, LoadedCoachPrograms);
  // The lines of this game start at zero; the load reads only the real-life and season ones.
  for (int slot = 1; slot <= kSlots; ++slot)
    for (int p = 1; p <= kMaxPlayers; ++p) {
      PlayerStats(StatKind::Game, slot, p) = StatLineRecord{};
      PassSplits(StatKind::Game, slot, p) = PassSplitsRecord{};
      RushReceiveSplits(StatKind::Game, slot, p) = RushReceiveSplitsRecord{};
    }
  // Left to the load: Players, PositionCodes, PlayerExtras, DepthRanks, PlayerLastNames,
  // PlayerFirstNames and the real-life and season lines and splits.
  RosterLeftOver.fill(true);
}

void MakeRosterEntriesNew(SlotState& ts, int slot, int first) {
  for (int p = std::max(first, 1); p <= kMaxPlayers; ++p) {
    MakeNew(ts.Players(slot, p));
    for (const StatKind kind : kStatKinds) ts.PlayerStats(kind, slot, p) = StatLineRecord{};
    for (const StatKind kind : {StatKind::Season, StatKind::Game}) {
      ts.PassSplits(kind, slot, p) = PassSplitsRecord{};
      ts.RushReceiveSplits(kind, slot, p) = RushReceiveSplitsRecord{};
    }
    MakeNew(ts.PlayerExtras(slot, p));
    MakeNew(ts.DepthRanks(slot, p));
    ts.PlayerLastNames(slot, p).clear();
    ts.PlayerFirstNames(slot, p).clear();
    ts.PositionCodes(slot, p) = positions::PlayerCodes{};
  }
}

void ReadPositionCodes(SlotState& ts, int slot) {
  for (int p = 1; p <= kMaxPlayers; ++p) ReadPositionCodes(ts, slot, p);
}

bool PositionCodesMatchTexts(const SlotState& ts, int slot) {
  const int roster = ts.PlayerCounts[slot] < kMaxPlayers ? ts.PlayerCounts[slot] : kMaxPlayers;
  for (int p = 1; p <= roster; ++p)
    if (ts.PositionCodes(slot, p) != positions::CodesOf(ts.Players(slot, p))) return false;
  return true;
}

}  // namespace tolvane
