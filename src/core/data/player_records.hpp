/*
 * Defines the in-memory form of a player's records and, beside each, the table that places its
 * fields in the file. A record struct holds the values; its RecordLayout gives, for each field, a
 * name, a start byte, a width and the member it fills, and decoding and encoding go by those
 * numbers and not by the struct's memory layout. PlayerEntry then joins the seven records, and the
 * entry functions lay them out 100 bytes apart. Changing a start or width changes how existing
 * files are read, so a struct and its table must be changed together.
 */
#pragma once
// A player's entry: seven consecutive 100-byte records (identity and ratings, the
// real-life statistics line, the league-season line, pass splits, run and catch splits,
// extras, depth-chart ranks). Rosters FB3.<n>, the free agents (AGENTS) and the
// encyclopedia all use it. Older files keep three records per player.

#include <string>

#include "core/data/record.hpp"

namespace tolvane {

// One player's identity, ratings and duties. The members stand in file order, but the struct is
// not a byte image: its strings and padding differ from the file, so it has to be filled field by
// field.
struct PlayerRecord {
  Byte UniformNumber = 0;
  Byte Spare1 = 0;
  // IsEmptyRosterEntry takes 0 and 255 alike, so code that looks for free agents cannot rely on it
  // to tell a released player from a vacant entry.
  Byte TeamNumber = 0;  // 1..192; 0 empty entry; 255 released / available free agent
  Byte Spare3 = 0;
  Byte Durability = 0;
  Byte InjuryGames = 0;
  Byte Status = 0;  // 99 inactive
  std::string RushingStyle;  // "I", "O", "B"
  Byte Breakaway = 0;
  Byte ShortYardage = 0;
  std::string FullName;   // "Last,First"
  // An empty short name alone makes the entry count as empty, whatever the team and positions say.
  std::string ShortName;
  Byte Age = 0;
  Byte Audible = 0;
  Byte Pressure = 0;
  Byte IsKickoffKicker = 0;
  Byte LongSnapSpecialist = 0;
  Byte HoldSpecialist = 0;
  Byte GunnerSpecialist = 0;
  Byte IsLongSnapper = 0;
  Byte IsHolder = 0;
  Byte GunnerSlot = 0;
  // Each of the three positions has five characters in the file. One of them is enough to keep a
  // named player on a team from counting as empty, so a pure kicker may leave the other two blank.
  std::string OffensePosition;
  std::string DefensePosition;
  std::string SpecialPosition;
  // Indexed from 1 to 7, one byte each: OffenseSlots[1] is at byte 65, OffenseSlots[7] at 71, and
  // DefenseSlots starts right after at 72.
  Arr<Byte, 1, 7> OffenseSlots;
  Arr<Byte, 1, 7> DefenseSlots;
  Byte KickReturnerSlot = 0;
  Byte IsPuntReturner = 0;
  Byte IsPunter = 0;
  Byte IsFieldGoalKicker = 0;
  Byte PassBlock = 0;
  Byte RunBlock = 0;
  Byte RunDefense = 0;
  Byte PassDefense = 0;
  Byte PassRush = 0;
  Byte KickoffDistance = 0;
  // Two bytes at the odd offset 89, with no padding before them, so the file's bytes cannot be
  // laid over an ordinarily aligned struct.
  Integer KickReturnAdjust = 0;
  Byte RushingUsage = 0;
  Byte ReceivingUsage = 0;
  Byte PassingUsage = 0;
  Byte Spare94 = 0;
  Byte GamesStarted = 0;
  Long Salary = 0;
  // Compares every member, the spares included, so two players who differ only in Spare94 are
  // unequal.
  bool operator==(const PlayerRecord&) const = default;
};

// A partial specialization held to one type by the constraint. Being still a template, it has its
// field table instantiated only where some code uses it, and the table can say &R:: for the
// members.
template <class R>
  requires std::same_as<R, PlayerRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "PlayerRecord";
  static constexpr std::size_t size = 100;
  // Each row is name, first byte, width, member. The rows run on without gap or overlap: FullName
  // covers bytes 10 to 29, ShortName 30 to 39, and Age is at 40. Widening a field therefore shifts
  // every one after it and breaks the reading of files already written.
  static constexpr auto fields = std::make_tuple(
      field("UniformNumber", 0, 1, &R::UniformNumber), field("Spare1", 1, 1, &R::Spare1),
      field("TeamNumber", 2, 1, &R::TeamNumber), field("Spare3", 3, 1, &R::Spare3),
      field("Durability", 4, 1, &R::Durability), field("InjuryGames", 5, 1, &R::InjuryGames),
      field("Status", 6, 1, &R::Status), field("RushingStyle", 7, 1, &R::RushingStyle),
      field("Breakaway", 8, 1, &R::Breakaway), field("ShortYardage", 9, 1, &R::ShortYardage),
      field("FullName", 10, 20, &R::FullName), field("ShortName", 30, 10, &R::ShortName),
      field("Age", 40, 1, &R::Age), field("Audible", 41, 1, &R::Audible),
      field("Pressure", 42, 1, &R::Pressure), field("IsKickoffKicker", 43, 1, &R::IsKickoffKicker),
      field("LongSnapSpecialist", 44, 1, &R::LongSnapSpecialist),
      field("HoldSpecialist", 45, 1, &R::HoldSpecialist),
      field("GunnerSpecialist", 46, 1, &R::GunnerSpecialist),
      field("IsLongSnapper", 47, 1, &R::IsLongSnapper), field("IsHolder", 48, 1, &R::IsHolder),
      field("GunnerSlot", 49, 1, &R::GunnerSlot), field("OffensePosition", 50, 5, &R::OffensePosition),
      field("DefensePosition", 55, 5, &R::DefensePosition),
      field("SpecialPosition", 60, 5, &R::SpecialPosition),
      field("OffenseSlots", 65, 7, &R::OffenseSlots), field("DefenseSlots", 72, 7, &R::DefenseSlots),
      field("KickReturnerSlot", 79, 1, &R::KickReturnerSlot),
      field("IsPuntReturner", 80, 1, &R::IsPuntReturner), field("IsPunter", 81, 1, &R::IsPunter),
      field("IsFieldGoalKicker", 82, 1, &R::IsFieldGoalKicker), field("PassBlock", 83, 1, &R::PassBlock),
      field("RunBlock", 84, 1, &R::RunBlock), field("RunDefense", 85, 1, &R::RunDefense),
      field("PassDefense", 86, 1, &R::PassDefense), field("PassRush", 87, 1, &R::PassRush),
      field("KickoffDistance", 88, 1, &R::KickoffDistance),
      field("KickReturnAdjust", 89, 2, &R::KickReturnAdjust),
      field("RushingUsage", 91, 1, &R::RushingUsage), field("ReceivingUsage", 92, 1, &R::ReceivingUsage),
      field("PassingUsage", 93, 1, &R::PassingUsage), field("Spare94", 94, 1, &R::Spare94),
      field("GamesStarted", 95, 1, &R::GamesStarted), field("Salary", 96, 4, &R::Salary));
};

// One statistics line. Kind 1 real-life season, 2 league season, 3 current game.
struct StatLineRecord {
  Byte Games = 0;
  Byte Fumbles = 0;
  Byte FumblesRecovered = 0;
  Byte FumbleTouchdowns = 0;
  Integer RushAttempts = 0;
  Integer RushYards = 0;
  Byte RushTouchdowns = 0;
  Integer RushLong = 0;
  Byte Rushes10Plus = 0;
  Byte RushFirstDowns = 0;
  Integer Targets = 0;
  // One byte although Targets has two, so a line can record more than 255 targets but not more
  // than 255 receptions.
  Byte Receptions = 0;
  Integer ReceivingYards = 0;
  Integer ReceivingLong = 0;
  Byte ReceivingTouchdowns = 0;
  Byte Receptions25Plus = 0;
  Byte ReceivingFirstDowns = 0;
  Byte Drops = 0;
  Integer RunAfterCatchYards = 0;
  Integer PassAttempts = 0;
  Integer PassCompletions = 0;
  Integer PassYards = 0;
  Byte PassTouchdowns = 0;
  Byte InterceptionsThrown = 0;
  Integer PassLong = 0;
  Byte TimesSacked = 0;
  Byte Passes25Plus = 0;
  Byte BadPasses = 0;
  Byte Tackles = 0;
  Byte Stuffs = 0;
  Integer StuffYards = 0;
  Byte Deflections = 0;
  Byte Hurries = 0;
  Byte Sacks = 0;
  Integer SackYards = 0;
  Byte Safeties = 0;
  Byte Interceptions = 0;
  Integer InterceptionYards = 0;
  Integer InterceptionLong = 0;
  Byte InterceptionTouchdowns = 0;
  Byte KickReturns = 0;
  Integer KickReturnYards = 0;
  Integer KickReturnLong = 0;
  Byte KickReturnTouchdowns = 0;
  Integer PuntReturns = 0;
  Integer PuntReturnYards = 0;
  Byte FairCatches = 0;
  Byte PuntReturnTouchdowns = 0;
  Integer PuntReturnLong = 0;
  Byte ExtraPointAttempts = 0;
  Byte ExtraPointsMade = 0;
  Byte FieldGoalAttempts = 0;
  Byte FieldGoalsMade = 0;
  Byte FieldGoalLong = 0;
  Byte FieldGoalsMade40Plus = 0;
  Byte FieldGoalAttempts40Plus = 0;
  Byte FieldGoalsMade50Plus = 0;
  Byte FieldGoalAttempts50Plus = 0;
  Byte Punts = 0;
  Integer PuntYards = 0;
  Integer PuntLong = 0;
  Byte PuntTouchbacks = 0;
  Byte PuntsBlocked = 0;
  Byte PuntReturnsAllowed = 0;
  Integer PuntReturnYardsAllowed = 0;
  Byte PuntsInside20 = 0;
  Byte TwoPointConversions = 0;
  Byte InjuryGamesOut = 0;
  // Season 1985 is kept as 135, and the byte reaches as far as 2105. Add 1850 before showing it or
  // comparing it with a full year.
  Byte SeasonYear = 0;  // season minus 1850
  Integer Reserved92 = 0;
  Integer Reserved94 = 0;
  Integer Reserved96 = 0;
  Byte ForcedFumbles = 0;
  Byte Spare99 = 0;
  bool operator==(const StatLineRecord&) const = default;
};

template <class R>
  requires std::same_as<R, StatLineRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "StatLineRecord";
  static constexpr std::size_t size = 100;
  // The widths follow the member types, one for Byte and two for Integer, so changing a counter's
  // type means changing its width and every later start. RushAttempts takes bytes 4 and 5,
  // RushYards 6 and 7, RushTouchdowns 8.
  static constexpr auto fields = std::make_tuple(
      field("Games", 0, 1, &R::Games), field("Fumbles", 1, 1, &R::Fumbles),
      field("FumblesRecovered", 2, 1, &R::FumblesRecovered),
      field("FumbleTouchdowns", 3, 1, &R::FumbleTouchdowns), field("RushAttempts", 4, 2, &R::RushAttempts),
      field("RushYards", 6, 2, &R::RushYards), field("RushTouchdowns", 8, 1, &R::RushTouchdowns),
      field("RushLong", 9, 2, &R::RushLong), field("Rushes10Plus", 11, 1, &R::Rushes10Plus),
      field("RushFirstDowns", 12, 1, &R::RushFirstDowns), field("Targets", 13, 2, &R::Targets),
      field("Receptions", 15, 1, &R::Receptions), field("ReceivingYards", 16, 2, &R::ReceivingYards),
      field("ReceivingLong", 18, 2, &R::ReceivingLong),
      field("ReceivingTouchdowns", 20, 1, &R::ReceivingTouchdowns),
      field("Receptions25Plus", 21, 1, &R::Receptions25Plus),
      field("ReceivingFirstDowns", 22, 1, &R::ReceivingFirstDowns), field("Drops", 23, 1, &R::Drops),
      field("RunAfterCatchYards", 24, 2, &R::RunAfterCatchYards),
      field("PassAttempts", 26, 2, &R::PassAttempts), field("PassCompletions", 28, 2, &R::PassCompletions),
      field("PassYards", 30, 2, &R::PassYards), field("PassTouchdowns", 32, 1, &R::PassTouchdowns),
      field("InterceptionsThrown", 33, 1, &R::InterceptionsThrown), field("PassLong", 34, 2, &R::PassLong),
      field("TimesSacked", 36, 1, &R::TimesSacked), field("Passes25Plus", 37, 1, &R::Passes25Plus),
      field("BadPasses", 38, 1, &R::BadPasses), field("Tackles", 39, 1, &R::Tackles),
      field("Stuffs", 40, 1, &R::Stuffs), field("StuffYards", 41, 2, &R::StuffYards),
      field("Deflections", 43, 1, &R::Deflections), field("Hurries", 44, 1, &R::Hurries),
      field("Sacks", 45, 1, &R::Sacks), field("SackYards", 46, 2, &R::SackYards),
      field("Safeties", 48, 1, &R::Safeties), field("Interceptions", 49, 1, &R::Interceptions),
      field("InterceptionYards", 50, 2, &R::InterceptionYards),
      field("InterceptionLong", 52, 2, &R::InterceptionLong),
      field("InterceptionTouchdowns", 54, 1, &R::InterceptionTouchdowns),
      field("KickReturns", 55, 1, &R::KickReturns), field("KickReturnYards", 56, 2, &R::KickReturnYards),
      field("KickReturnLong", 58, 2, &R::KickReturnLong),
      field("KickReturnTouchdowns", 60, 1, &R::KickReturnTouchdowns),
      field("PuntReturns", 61, 2, &R::PuntReturns), field("PuntReturnYards", 63, 2, &R::PuntReturnYards),
      field("FairCatches", 65, 1, &R::FairCatches),
      field("PuntReturnTouchdowns", 66, 1, &R::PuntReturnTouchdowns),
      field("PuntReturnLong", 67, 2, &R::PuntReturnLong),
      field("ExtraPointAttempts", 69, 1, &R::ExtraPointAttempts),
      field("ExtraPointsMade", 70, 1, &R::ExtraPointsMade),
      field("FieldGoalAttempts", 71, 1, &R::FieldGoalAttempts),
      field("FieldGoalsMade", 72, 1, &R::FieldGoalsMade), field("FieldGoalLong", 73, 1, &R::FieldGoalLong),
      field("FieldGoalsMade40Plus", 74, 1, &R::FieldGoalsMade40Plus),
      field("FieldGoalAttempts40Plus", 75, 1, &R::FieldGoalAttempts40Plus),
      field("FieldGoalsMade50Plus", 76, 1, &R::FieldGoalsMade50Plus),
      field("FieldGoalAttempts50Plus", 77, 1, &R::FieldGoalAttempts50Plus),
      field("Punts", 78, 1, &R::Punts), field("PuntYards", 79, 2, &R::PuntYards),
      field("PuntLong", 81, 2, &R::PuntLong), field("PuntTouchbacks", 83, 1, &R::PuntTouchbacks),
      field("PuntsBlocked", 84, 1, &R::PuntsBlocked),
      field("PuntReturnsAllowed", 85, 1, &R::PuntReturnsAllowed),
      field("PuntReturnYardsAllowed", 86, 2, &R::PuntReturnYardsAllowed),
      field("PuntsInside20", 88, 1, &R::PuntsInside20),
      field("TwoPointConversions", 89, 1, &R::TwoPointConversions),
      field("InjuryGamesOut", 90, 1, &R::InjuryGamesOut), field("SeasonYear", 91, 1, &R::SeasonYear),
      field("Reserved92", 92, 2, &R::Reserved92), field("Reserved94", 94, 2, &R::Reserved94),
      field("Reserved96", 96, 2, &R::Reserved96), field("ForcedFumbles", 98, 1, &R::ForcedFumbles),
      field("Spare99", 99, 1, &R::Spare99));
};

// A passer's league-season line split by pass call: 1 Screen, 2 Short, 3 Medium, 4 Long,
// 5 Bomb, 6 Misc, 7 3rd Down, 8 4th Qtr (9 and 10 unused).
struct PassSplitsRecord {
  // Each array has ten entries though eight are in use; index with the pass call itself, so medium
  // passes are Attempts[3].
  Arr<Integer, 1, 10> Attempts;
  Arr<Integer, 1, 10> Completions;
  Arr<Integer, 1, 10> Yards;
  Arr<Byte, 1, 10> Touchdowns;
  Arr<Byte, 1, 10> Interceptions;
  Arr<Byte, 1, 10> Sacks;
  bool operator==(const PassSplitsRecord&) const = default;
};

template <class R>
  requires std::same_as<R, PassSplitsRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "PassSplitsRecord";
  // Ten bytes short of the 100-byte slot. The record is decoded at this size, and the next record
  // still starts at the slot's end, not right after byte 89.
  static constexpr std::size_t size = 90;
  static constexpr auto fields = std::make_tuple(
      field("Attempts", 0, 20, &R::Attempts), field("Completions", 20, 20, &R::Completions),
      field("Yards", 40, 20, &R::Yards), field("Touchdowns", 60, 10, &R::Touchdowns),
      field("Interceptions", 70, 10, &R::Interceptions), field("Sacks", 80, 10, &R::Sacks));
};

// Receiving arrays by pass depth (as PassSplitsRecord); rushing arrays by run call:
// 1 Dive, 2 Draw, 3 Trap, 4 Off Tackle, 5 Sweep, 6 Pitch, 7 Misc.
struct RushReceiveSplitsRecord {
  // Targets and rush attempts are single bytes here but two bytes in StatLineRecord, so one split
  // tops out at 255 while the season total can go beyond.
  Arr<Byte, 1, 10> Targets;
  Arr<Byte, 1, 10> Receptions;
  Arr<Integer, 1, 10> ReceivingYards;
  Arr<Byte, 1, 10> ReceivingTouchdowns;
  // From here on the index is the run call, not the pass depth: entry 3 is the traps, while in the
  // arrays above it is the medium passes.
  Arr<Byte, 1, 10> RushAttempts;
  Arr<Integer, 1, 10> RushYards;
  Arr<Byte, 1, 10> RushTouchdowns;
  Arr<Byte, 1, 10> RushGains;
  bool operator==(const RushReceiveSplitsRecord&) const = default;
};

template <class R>
  requires std::same_as<R, RushReceiveSplitsRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "RushReceiveSplitsRecord";
  static constexpr std::size_t size = 100;
  static constexpr auto fields = std::make_tuple(
      field("Targets", 0, 10, &R::Targets), field("Receptions", 10, 10, &R::Receptions),
      field("ReceivingYards", 20, 20, &R::ReceivingYards),
      field("ReceivingTouchdowns", 40, 10, &R::ReceivingTouchdowns),
      field("RushAttempts", 50, 10, &R::RushAttempts), field("RushYards", 60, 20, &R::RushYards),
      field("RushTouchdowns", 80, 10, &R::RushTouchdowns), field("RushGains", 90, 10, &R::RushGains));
};

struct PlayerExtraRecord {
  // Held in a room of its own: nearly every photo name is longer than a string holds
  // without a heap block, and every load of a team reads one for each player.
  ShortText<40> PhotoFile;
  std::string TeamAbbreviation;
  Byte Spare43 = 0;
  std::string ContractText;
  std::string Spare54;
  bool operator==(const PlayerExtraRecord&) const = default;
};

template <class R>
  requires std::same_as<R, PlayerExtraRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "PlayerExtraRecord";
  // The fields end at byte 54, so 45 bytes of the slot lie outside this record and are not
  // decoded.
  static constexpr std::size_t size = 55;
  static constexpr auto fields = std::make_tuple(
      field("PhotoFile", 0, 40, &R::PhotoFile), field("TeamAbbreviation", 40, 3, &R::TeamAbbreviation),
      field("Spare43", 43, 1, &R::Spare43), field("ContractText", 44, 10, &R::ContractText),
      field("Spare54", 54, 1, &R::Spare54));
};

// Ranks on the five depth charts: 11 minus the chart row (10 first choice, 0 not on it).
struct DepthRankRecord {
  // Row 1 gives 11 - 1 = 10 and row 10 gives 1, so a greater rank is an earlier choice and 0 sorts
  // behind every ranked player.
  Byte QuarterbackRank = 0;
  Byte RunningBackRank = 0;
  Byte BlockingBackRank = 0;
  Byte WideReceiverRank = 0;
  Byte TightEndRank = 0;
  // Carries bytes 5 to 94 as one text, so the rest of the record is kept without a field for each
  // byte.
  std::string SpareText;
  bool operator==(const DepthRankRecord&) const = default;
};

template <class R>
  requires std::same_as<R, DepthRankRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "DepthRankRecord";
  static constexpr std::size_t size = 95;
  static constexpr auto fields = std::make_tuple(
      field("QuarterbackRank", 0, 1, &R::QuarterbackRank), field("RunningBackRank", 1, 1, &R::RunningBackRank),
      field("BlockingBackRank", 2, 1, &R::BlockingBackRank),
      field("WideReceiverRank", 3, 1, &R::WideReceiverRank), field("TightEndRank", 4, 1, &R::TightEndRank),
      field("SpareText", 5, 90, &R::SpareText));
};

// The seven records of one player.
struct PlayerEntry {
  // The entry owns copies of its records. EntryAt fills all seven; OldEntryAt fills the first
  // three and leaves the others at their defaults.
  PlayerRecord Player;
  StatLineRecord RealLine;    // kind 1
  StatLineRecord SeasonLine;  // kind 2
  PassSplitsRecord PassSplits;
  RushReceiveSplitsRecord RushReceiveSplits;
  PlayerExtraRecord Extra;
  DepthRankRecord DepthRanks;
  bool operator==(const PlayerEntry&) const = default;
};

// The distance between record starts, not the size of each record: the layouts above take 90, 55
// and 95 bytes for pass splits, extras and depth ranks. ReadEntryRest steps by it, but EntryAt and
// OldEntryAt use the plain numbers 100 to 600, so a change must reach them too.
inline constexpr std::size_t kEntrySlot = 100;         // every record of an entry has 100 bytes
inline constexpr std::size_t kEntryBytes = 700;        // seven records
// Doubles as the mark of the older layout: ReadEntryRest clears the last four records when given
// exactly this length, and reads any other as seven records.
inline constexpr std::size_t kOldEntryBytes = 300;     // older layout: player, real line, season line
// Caps RosterEntryCount: a roster of 60000 bytes, 85 whole entries and a rest of 500, counts 86
// and is cut to 75, while AgentEntryCount has no such limit.
inline constexpr int kMaxRosterPlayers = 75;

// Entry p (from 1) of a file held in memory; missing bytes read as zeros.
PlayerEntry EntryAt(std::span<const Byte> data, int p);
// Entry p of an older three-record file: splits, extras and ranks empty.
PlayerEntry OldEntryAt(std::span<const Byte> data, int p);
// The 700 bytes of an entry.
Bytes EncodeEntry(const PlayerEntry& e);
// Adds the same 700 bytes to the end of `out` and leaves what is there, so a whole file can be
// built by calling it for each player in turn.
void AppendEntry(Bytes& out, const PlayerEntry& e);

// Number of entries in a roster file of `length` bytes (halves to even, at most 75).
int RosterEntryCount(std::size_t length, std::size_t entryBytes = kEntryBytes);
// Number of entries in AGENTS or the encyclopedia: a trailing part of 70 bytes or more
// (30 for the older layout) counts as one more.
int AgentEntryCount(std::size_t length, std::size_t entryBytes = kEntryBytes);

// An entry that holds no player: no team, no short name, or no position at all.
bool IsEmptyRosterEntry(const PlayerRecord& p);

}  // namespace tolvane
