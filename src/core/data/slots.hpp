#pragma once
// The two team slots of the game in progress (slot 1 the visitor, slot 2 the home team),
// or of whatever tool has loaded a team: the team's records, its players with their
// statistics lines, and what the loader and the line-up builder derive from them.
// Player indexes are 1..75.

#include <string>

#include "core/data/arrays.hpp"
#include "core/data/file_mark.hpp"
#include "core/data/legacy_records.hpp"
#include "core/data/player_records.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/stat_kind.hpp"
#include "core/data/team_records.hpp"

namespace tolvane {

inline constexpr int kSlots = 2;
inline constexpr int kMaxPlayers = 75;
inline constexpr int kLineups = 7;
inline constexpr int kLineupPlaces = 11;

template <class T>
using PerSlot = Arr<T, 1, kSlots>;
template <class T>
using PerSlotPlayer = Arr2<T, 1, kSlots, 1, kMaxPlayers>;          // (slot, player)
// A roster table of records: its items kept apart (ItemsApart), so that a game moves from
// one place to another by handing its roster tables over, not record by record.
template <class T>
using PlayerTable = Arr2<T, 1, kSlots, 1, kMaxPlayers, ItemsApart>;  // (slot, player)

// (kind, slot, player), for the kinds from `First` on; the items kept apart like a
// PlayerTable's.
template <class T, StatKind First = StatKind::RealLife>
struct PerKindSlotPlayer {
  Arr3<T, static_cast<int>(First), static_cast<int>(StatKind::Game), 1, kSlots, 1, kMaxPlayers, ItemsApart> lines;
  T& operator()(StatKind kind, int slot, int player) { return lines(static_cast<int>(kind), slot, player); }
  const T& operator()(StatKind kind, int slot, int player) const {
    return lines(static_cast<int>(kind), slot, player);
  }
  void fill(const T& v) { lines.fill(v); }
  bool operator==(const PerKindSlotPlayer&) const = default;
};
template <class T>
using PerLineupSlotPlayer = Arr3<T, 1, kLineups, 1, kSlots, 1, kMaxPlayers>;  // (line-up, slot, player)
template <class T>
using PerLineupPlaceSlot = Arr3<T, 1, kLineups, 1, kLineupPlaces, 1, kSlots>;  // (line-up, place, slot)
template <class T>
using PerLineupSlot = Arr2<T, 1, kLineups, 1, kSlots>;  // (line-up, slot)

// Record `team` of a league file as a load read it, with the mark that tells whether the file
// still holds it: a save compares what it would write with these bytes rather than reading
// the file again. Not part of what a slot holds, so two slots compare alike whatever they
// keep of it.
struct LoadedRecord {
  int team = 0;  // none kept
  FileMark file;
  Bytes bytes;   // what the file held of the record, as short as the file left it
  // The bytes, when the file at `path` is as the load found it and they are record `n`'s;
  // `now`, when given, is the file's identity on the disk as a look just made found it.
  const Bytes* StillHeld(const fs::path& path, int n, const DiskIdentity* now = nullptr) const {
    if (team == 0 || team != n) return nullptr;
    return (now ? file.Holds(path, *now) : file.Holds(path)) ? &bytes : nullptr;
  }
  bool operator==(const LoadedRecord&) const { return true; }
};

struct SlotState {
  StatKind ReportStatKind = StatKind::Game;  // the statistics line the lists and reports read
  PerSlot<int> SlotTeamNumbers;  // team number held by each slot

  PerSlot<TeamRecord> SlotTeams;
  PerSlot<TeamMiscRecord> TeamMiscs;
  PerSlot<CoachProgramRecord> CoachPrograms;
  PerSlot<Byte> PlayerCounts;
  PlayerTable<PlayerRecord> Players;
  // The position codes of every roster entry, read from its position texts, so the coach
  // and the formulas never read a text during a game. The texts stay the file's data; whatever
  // changes a text or a roster entry of a slot reads the codes again (ReadPositionCodes):
  // the team load, the sample league and the season conversion, emptying the slots of a
  // resumed game, and tests that set positions. The windows, the league tools and the quick
  // substitution change places, jobs and figures, never a position text; a whole slot copied
  // brings its codes along.
  PlayerTable<positions::PlayerCodes> PositionCodes;
  PerKindSlotPlayer<StatLineRecord> PlayerStats;
  PerKindSlotPlayer<PassSplitsRecord, StatKind::Season> PassSplits;
  PerKindSlotPlayer<RushReceiveSplitsRecord, StatKind::Season> RushReceiveSplits;
  PlayerTable<PlayerExtraRecord> PlayerExtras;
  PlayerTable<DepthRankRecord> DepthRanks;
  PlayerTable<std::string> PlayerLastNames;
  PlayerTable<std::string> PlayerFirstNames;

  // Line-up maps: the player's place 1..11 in each line-up, 0 = not in it.
  PerLineupSlotPlayer<Byte> OffenseLineupSlots;
  PerLineupSlotPlayer<Byte> DefenseLineupSlots;
  // Line-up tables: the player index in each place, 0 = empty. Offence places 1-2 backs,
  // 3-4 receivers, 5 tight end, 6 quarterback, 7-11 the line; defence 1-2 ends, 3-4
  // tackles (or a linebacker at 4), 5 inside and 6-7 outside linebackers, 8-9 corners,
  // 10-11 safeties.
  PerLineupPlaceSlot<Byte> OffenseLineups;
  PerLineupPlaceSlot<Byte> DefenseLineups;

  // Special-team roles: player index, 0 = none.
  Arr2<Byte, 1, 3, 1, kSlots> KickReturners;  // (returner, slot)
  PerSlot<int> PuntReturners;
  PerSlot<int> Punters;
  PerSlot<int> FieldGoalKickers;
  PerSlot<int> KickoffKickers;
  PerSlot<int> Holders;
  PerSlot<int> LongSnappers;
  Arr2<int, 1, 2, 1, kSlots> SpecialTeamers;  // (1..2, slot)

  // Strength of each line-up as it stands, rebuilt whenever line-ups change. Left and
  // right are the offence's.
  PerLineupSlot<int> OffenseRunRatings;
  PerLineupSlot<int> OffensePassRatings;
  PerLineupSlot<int> RunBlockLeftRatings;
  PerLineupSlot<int> RunBlockMiddleRatings;
  PerLineupSlot<int> RunBlockRightRatings;
  PerLineupSlot<int> DefenseRunRatings;
  PerLineupSlot<int> DefensePassRatings;
  PerLineupSlot<int> DefenseRushRatings;
  PerLineupSlot<int> DefenseTotalRatings;
  PerLineupSlot<int> RunStopLeftRatings;
  PerLineupSlot<int> RunStopMiddleRatings;
  PerLineupSlot<int> RunStopRightRatings;
  PerLineupSlot<int> ShortZoneRatings;
  PerLineupSlot<int> MediumZoneRatings;

  // Season length and usage.
  PerSlot<int> SeasonGames;
  PerSlot<int> SlotGamesPlayed;
  PerSlot<double> SeasonLengthRatios;
  PerSlotPlayer<Byte> RealGamesByPlayer;
  PerSlotPlayer<Byte> RushingUsagePenalties;
  PerSlotPlayer<Byte> ReceivingUsagePenalties;
  PerSlotPlayer<Byte> PassingUsagePenalties;
  PerSlotPlayer<int> RestedPlayers;
  // 1 when the player has left the current game (injury, ejection, rest).
  PerSlotPlayer<int> OutOfGameFlags;
  // The places a player held in each line-up when he left shaken up or for a rest, 0 = none;
  // he takes them back when he returns.
  PerLineupSlotPlayer<Byte> SavedOffenseLineupSlots;
  PerLineupSlotPlayer<Byte> SavedDefenseLineupSlots;

  // Split lines of the players: set 2 read from the older league file STAT2000, set 3
  // from a box-score file.
  PerKindSlotPlayer<CombinedSplitsRecord, StatKind::Season> PlayerGameLogTable;

  bool RawTeamLoad = false;              // the league-modelling tool's load from another league
  bool AgentsConversionPending = false;  // read by LoadRules
  // The slot's roster tables still hold the entries of the team before, left for the load
  // of its next team (MakeSlotsNewForLoad): that load reads the entries of its roster over
  // them and makes those past it new.
  PerSlot<bool> RosterLeftOver;
  // The coach program of each slot's team as its load read it from COACHES.
  PerSlot<LoadedRecord> LoadedCoachPrograms;

  bool operator==(const SlotState&) const = default;
};

// Every table of the slots made again where it stands, as a new SlotState holds them: the
// teams they held are gone. No second set of 250 KB is built, copied over them and taken
// apart.
void MakeSlotsNew(SlotState& ts);
// The slots made new for a game whose two teams are loaded next (LoadGameTeams): as
// MakeSlotsNew, but the roster tables, which the load reads for every entry of a roster
// (player records, real-life and season lines and splits, extras, depth ranks, names and
// position codes, some 190 KB of the 260), are left to it (RosterLeftOver). The load
// makes the entries past its roster new, so the slots it leaves are those MakeSlotsNew and
// the load would leave. Nothing but the load may read the slots in between.
void MakeSlotsNewForLoad(SlotState& ts);
// Makes entries `first`..kMaxPlayers of the slot's roster tables new, as a new slot holds
// them.
void MakeRosterEntriesNew(SlotState& ts, int slot, int first);

// Reads the position codes of every roster entry of `slot`, or of one player, from the
// texts.
void ReadPositionCodes(SlotState& ts, int slot);
// Here, where a team's load reads every player's codes in its loop without a call.
inline void ReadPositionCodes(SlotState& ts, int slot, int player) {
  ts.PositionCodes(slot, player) = positions::CodesOf(ts.Players(slot, player));
}
// Whether the codes kept for the roster of `slot` (the players a game can put on the
// field) are those of their texts: a check for the start of a game, where a writer that
// forgot to read them again shows.
bool PositionCodesMatchTexts(const SlotState& ts, int slot);

}  // namespace tolvane
