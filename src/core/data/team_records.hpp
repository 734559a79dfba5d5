/*
 * Maps the three fixed-length team records between raw file bytes and C++ structs. Each struct
 * holds a record's values in memory, and the RecordLayout specialization after it lists the byte
 * offset and width of every member, while a Codec chosen by the member's type does the conversion.
 * Counters kept per scope sit in small array wrappers that take a StatKind in place of a column
 * number. The password functions work on the coach record through its two password texts and
 * PasswordSet. Offsets are written out by hand, so a struct, its layout and the stored files have
 * to change together.
 */
#pragma once
// The three team files of a league folder, each keyed by team number 1..192:
// TEAMS (TeamRecord, 420-byte records), TEAMMISC (TeamMiscRecord, 1000) and
// COACHES (CoachProgramRecord in 2500-byte records).

#include <string>

#include "core/data/record.hpp"
#include "core/data/stat_kind.hpp"
#include "core/data/team_type.hpp"

namespace tolvane {

// Team numbers up to 192 fit in one byte, which is what CoachProgramRecord::TeamNumber relies on.
// A limit above 255 would need a wider field there.
inline constexpr int kMaxTeams = 192;
// Equal to RecordLayout<TeamRecord>::size: the layout fills the whole file record and leaves no
// room at the end for another field.
inline constexpr std::size_t kTeamsRecordLength = 420;
inline constexpr std::size_t kTeamMiscRecordLength = 1000;
// Larger than the 1481 bytes that the coach layout describes, so 1019 bytes at the end of each
// file record belong to no field.
inline constexpr std::size_t kCoachesRecordLength = 2500;
inline constexpr Integer kTeamFormatVersion = 2004;      // seven records per player in FB3.<n>
inline constexpr Integer kTeamMiscFormatVersion = 2000;

// Members stand in file order, but the struct is not an image of the record: strings are
// std::string and the compiler may pad between members. Reading and writing must go through the
// layout, field by field, never by copying the struct's memory. The strings have no length limit
// of their own; the layout's widths bound what a record can hold, such as 3 bytes for
// Abbreviation.
struct TeamRecord {
  std::string City;
  std::string Nickname;
  std::string CoachName;
  Byte PenaltyRating = 0;
  TeamType TeamKind = TeamType::Unset;
  std::string Abbreviation;
  Byte OldParkNumber = 0;
  Integer BaseYear = 0;
  Byte OldHomeColor = 0;
  Byte OldRoadColor = 0;
  // The won, lost and tied counts take one byte each in the file, so none can be stored above 255;
  // the statistics after them have two bytes each.
  Byte Wins = 0;
  Byte Losses = 0;
  Byte Ties = 0;
  Integer SpareStat1 = 0;
  Integer SpareStat2 = 0;
  Integer SackYardsLost = 0;
  Integer OppSackYardsLost = 0;
  Integer Penalties = 0;
  Integer OppPenalties = 0;
  Integer PenaltyYards = 0;
  Integer OppPenaltyYards = 0;
  Integer PointsFor = 0;
  Integer PointsAgainst = 0;
  Integer Fumbles = 0;
  Integer RushAttempts = 0;
  Integer RushYards = 0;
  Integer RushTouchdowns = 0;
  Integer PassAttempts = 0;
  Integer PassCompletions = 0;
  Integer PassYards = 0;
  Integer TimesSacked = 0;
  Integer InterceptionsThrown = 0;
  Integer PassTouchdowns = 0;
  Integer Safeties = 0;
  Integer Turnovers = 0;
  Integer FirstDowns = 0;
  // The spare statistics are numbered straight through: 1 and 2 are single members, 3 to 10 stand
  // here, 11 to 15 and 16 to 22 further down. The array bounds carry on that numbering, so the
  // first element here is index 3, not 0 or 1.
  Arr<Integer, 3, 10> SpareStats3to10;
  Integer ThirdDownConversions = 0;
  Integer ThirdDownAttempts = 0;
  Integer OppThirdDownConversions = 0;
  Integer OppThirdDownAttempts = 0;
  Arr<Integer, 11, 15> SpareStats11to15;
  // From here the opponents' figures repeat the order of the team's own, from fumbles to first
  // downs. The kicking figures below follow the same pattern, own block first and then the
  // opponents' block.
  Integer OppFumbles = 0;
  Integer OppRushAttempts = 0;
  Integer OppRushYards = 0;
  Integer OppRushTouchdowns = 0;
  Integer OppPassAttempts = 0;
  Integer OppPassCompletions = 0;
  Integer OppPassYards = 0;
  Integer OppTimesSacked = 0;
  Integer OppInterceptionsThrown = 0;
  Integer OppPassTouchdowns = 0;
  Integer OppSafeties = 0;
  Integer OppTurnovers = 0;
  Integer OppFirstDowns = 0;
  Arr<Integer, 16, 22> SpareStats16to22;
  Integer PuntReturns = 0;
  Integer PuntReturnYards = 0;
  Integer KickReturns = 0;
  Integer KickReturnYards = 0;
  Integer ExtraPointAttempts = 0;
  Integer ExtraPointsMade = 0;
  Integer FieldGoalAttempts = 0;
  Integer FieldGoalsMade = 0;
  Integer Punts = 0;
  Integer PuntYards = 0;
  Integer OppPuntReturns = 0;
  Integer OppPuntReturnYards = 0;
  Integer OppKickReturns = 0;
  Integer OppKickReturnYards = 0;
  Integer OppExtraPointAttempts = 0;
  Integer OppExtraPointsMade = 0;
  Integer OppFieldGoalAttempts = 0;
  Integer OppFieldGoalsMade = 0;
  Integer OppPunts = 0;
  Integer OppPuntYards = 0;
  Arr<Byte, 1, 10> PresetFlags;
  Arr<Byte, 1, 10> PairedFlags;
  Arr<Byte, 1, 40> SpareBytes1;
  Arr<Byte, 1, 10> PairedFlagSources;
  Arr<Byte, 1, 20> SpareBytes2;
  Byte ScheduleStrength = 0;
  Integer SpareInteger = 0;
  std::string ContactAddress;
  std::string ContactCity;
  std::string ContactState;
  std::string ContactZip;
  std::string ContactPhone;
  std::string ContactEmail;
  Byte ContactValid = 0;
  Integer FormatVersion = 0;
  // A two-byte park number in the last two bytes of the record, apart from the one-byte
  // OldParkNumber at offset 55. Widening that older field where it stands would have moved each
  // field behind it.
  Integer ParkNumber = 0;
  // Compares member by member, spare fields included, so two records that differ only in a spare
  // value count as different.
  bool operator==(const TeamRecord&) const = default;
};

// The constraint makes this partial specialization match TeamRecord and no other type. R stays a
// template parameter, so the member pointers below are written as &R::name and are resolved when
// the layout is used.
template <class R>
  requires std::same_as<R, TeamRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "TeamRecord";
  static constexpr std::size_t size = 420;
  // Each entry gives a name, a byte offset, a width in bytes and the member. The fields follow one
  // another without gaps: an offset is the previous offset plus the previous width, as with
  // SpareStats3to10 at 109, whose 8 two-byte integers take 16 bytes and put ThirdDownConversions
  // at 125. Many integers start at odd offsets, so nothing here may assume alignment. Changing one
  // width shifts all that follows and makes stored files unreadable.
  static constexpr auto fields = std::make_tuple(
      field("City", 0, 15, &R::City), field("Nickname", 15, 15, &R::Nickname),
      field("CoachName", 30, 20, &R::CoachName), field("PenaltyRating", 50, 1, &R::PenaltyRating),
      field("TeamKind", 51, 1, &R::TeamKind), field("Abbreviation", 52, 3, &R::Abbreviation),
      field("OldParkNumber", 55, 1, &R::OldParkNumber), field("BaseYear", 56, 2, &R::BaseYear),
      field("OldHomeColor", 58, 1, &R::OldHomeColor), field("OldRoadColor", 59, 1, &R::OldRoadColor),
      field("Wins", 60, 1, &R::Wins), field("Losses", 61, 1, &R::Losses), field("Ties", 62, 1, &R::Ties),
      field("SpareStat1", 63, 2, &R::SpareStat1), field("SpareStat2", 65, 2, &R::SpareStat2),
      field("SackYardsLost", 67, 2, &R::SackYardsLost), field("OppSackYardsLost", 69, 2, &R::OppSackYardsLost),
      field("Penalties", 71, 2, &R::Penalties), field("OppPenalties", 73, 2, &R::OppPenalties),
      field("PenaltyYards", 75, 2, &R::PenaltyYards), field("OppPenaltyYards", 77, 2, &R::OppPenaltyYards),
      field("PointsFor", 79, 2, &R::PointsFor), field("PointsAgainst", 81, 2, &R::PointsAgainst),
      field("Fumbles", 83, 2, &R::Fumbles), field("RushAttempts", 85, 2, &R::RushAttempts),
      field("RushYards", 87, 2, &R::RushYards), field("RushTouchdowns", 89, 2, &R::RushTouchdowns),
      field("PassAttempts", 91, 2, &R::PassAttempts), field("PassCompletions", 93, 2, &R::PassCompletions),
      field("PassYards", 95, 2, &R::PassYards), field("TimesSacked", 97, 2, &R::TimesSacked),
      field("InterceptionsThrown", 99, 2, &R::InterceptionsThrown),
      field("PassTouchdowns", 101, 2, &R::PassTouchdowns), field("Safeties", 103, 2, &R::Safeties),
      field("Turnovers", 105, 2, &R::Turnovers), field("FirstDowns", 107, 2, &R::FirstDowns),
      field("SpareStats3to10", 109, 16, &R::SpareStats3to10),
      field("ThirdDownConversions", 125, 2, &R::ThirdDownConversions),
      field("ThirdDownAttempts", 127, 2, &R::ThirdDownAttempts),
      field("OppThirdDownConversions", 129, 2, &R::OppThirdDownConversions),
      field("OppThirdDownAttempts", 131, 2, &R::OppThirdDownAttempts),
      field("SpareStats11to15", 133, 10, &R::SpareStats11to15), field("OppFumbles", 143, 2, &R::OppFumbles),
      field("OppRushAttempts", 145, 2, &R::OppRushAttempts), field("OppRushYards", 147, 2, &R::OppRushYards),
      field("OppRushTouchdowns", 149, 2, &R::OppRushTouchdowns),
      field("OppPassAttempts", 151, 2, &R::OppPassAttempts),
      field("OppPassCompletions", 153, 2, &R::OppPassCompletions),
      field("OppPassYards", 155, 2, &R::OppPassYards), field("OppTimesSacked", 157, 2, &R::OppTimesSacked),
      field("OppInterceptionsThrown", 159, 2, &R::OppInterceptionsThrown),
      field("OppPassTouchdowns", 161, 2, &R::OppPassTouchdowns), field("OppSafeties", 163, 2, &R::OppSafeties),
      field("OppTurnovers", 165, 2, &R::OppTurnovers), field("OppFirstDowns", 167, 2, &R::OppFirstDowns),
      field("SpareStats16to22", 169, 14, &R::SpareStats16to22), field("PuntReturns", 183, 2, &R::PuntReturns),
      field("PuntReturnYards", 185, 2, &R::PuntReturnYards), field("KickReturns", 187, 2, &R::KickReturns),
      field("KickReturnYards", 189, 2, &R::KickReturnYards),
      field("ExtraPointAttempts", 191, 2, &R::ExtraPointAttempts),
      field("ExtraPointsMade", 193, 2, &R::ExtraPointsMade),
      field("FieldGoalAttempts", 195, 2, &R::FieldGoalAttempts),
      field("FieldGoalsMade", 197, 2, &R::FieldGoalsMade), field("Punts", 199, 2, &R::Punts),
      field("PuntYards", 201, 2, &R::PuntYards), field("OppPuntReturns", 203, 2, &R::OppPuntReturns),
      field("OppPuntReturnYards", 205, 2, &R::OppPuntReturnYards),
      field("OppKickReturns", 207, 2, &R::OppKickReturns),
      field("OppKickReturnYards", 209, 2, &R::OppKickReturnYards),
      field("OppExtraPointAttempts", 211, 2, &R::OppExtraPointAttempts),
      field("OppExtraPointsMade", 213, 2, &R::OppExtraPointsMade),
      field("OppFieldGoalAttempts", 215, 2, &R::OppFieldGoalAttempts),
      field("OppFieldGoalsMade", 217, 2, &R::OppFieldGoalsMade), field("OppPunts", 219, 2, &R::OppPunts),
      field("OppPuntYards", 221, 2, &R::OppPuntYards), field("PresetFlags", 223, 10, &R::PresetFlags),
      field("PairedFlags", 233, 10, &R::PairedFlags), field("SpareBytes1", 243, 40, &R::SpareBytes1),
      field("PairedFlagSources", 283, 10, &R::PairedFlagSources),
      field("SpareBytes2", 293, 20, &R::SpareBytes2), field("ScheduleStrength", 313, 1, &R::ScheduleStrength),
      field("SpareInteger", 314, 2, &R::SpareInteger), field("ContactAddress", 316, 30, &R::ContactAddress),
      field("ContactCity", 346, 20, &R::ContactCity), field("ContactState", 366, 2, &R::ContactState),
      field("ContactZip", 368, 5, &R::ContactZip), field("ContactPhone", 373, 12, &R::ContactPhone),
      field("ContactEmail", 385, 30, &R::ContactEmail), field("ContactValid", 415, 1, &R::ContactValid),
      field("FormatVersion", 416, 2, &R::FormatVersion), field("ParkNumber", 418, 2, &R::ParkNumber));
};

// Per-scope counters of the team extras, indexed by their scope: the league season to
// date (StatKind::Season, column 2 of the record) and the game in progress (StatKind::Game,
// column 3). The team extras keep no real-life column: the index check refuses
// StatKind::RealLife. Stored as the plain arrays they extend, so the records keep their
// layout; only the scope may index them.
constexpr int ScopeColumn(StatKind scope) { return static_cast<int>(scope); }

// One counter with two columns, 2 for the season and 3 for the game. It derives from the plain
// array and adds no data, so a Scoped<Integer> still takes 4 bytes in the record.
template <class T>
struct Scoped : Arr<T, 2, 3> {
  using Columns = Arr<T, 2, 3>;
  // Declaring this operator hides the base class's own operator[], and an int does not convert to
  // an enumeration, so counter[2] does not compile while counter[StatKind::Season] does. The call
  // has to be qualified with Columns:: to reach the hidden base operator.
  constexpr T& operator[](StatKind scope) { return Columns::operator[](ScopeColumn(scope)); }
  constexpr const T& operator[](StatKind scope) const { return Columns::operator[](ScopeColumn(scope)); }
  // Hides and refuses the call form as well, so that counter(2) cannot be used to get round the
  // scope index.
  void operator()(int) const = delete;
  // Compares the base array, so both scopes count: records whose season figures agree still differ
  // if their game figures do.
  bool operator==(const Scoped&) const = default;
};

// (i, scope).
template <class T, int N>
struct ScopedBy : Arr2<T, 1, N, 2, 3> {
  using Columns = Arr2<T, 1, N, 2, 3>;
  // Only the scope is typed; i is a plain row number from 1 to N. Since the base operator is
  // hidden, c(1, 3) does not compile, which also catches a row and a scope passed in the wrong
  // order.
  constexpr T& operator()(int i, StatKind scope) { return Columns::operator()(i, ScopeColumn(scope)); }
  constexpr const T& operator()(int i, StatKind scope) const { return Columns::operator()(i, ScopeColumn(scope)); }
  bool operator==(const ScopedBy&) const = default;
};

// Zeroes one scope of a per-scope counter, or of every row of one.
template <class T>
void ZeroScope(Scoped<T>& c, StatKind scope) {
  // Touches one column only. Clearing the game scope leaves the season total in the other column
  // as it was.
  c[scope] = 0;
}
// Chosen by overload resolution for counters with rows. The two overloads cover Scoped and
// ScopedBy; a ScopedGrid or a ScopeFirst matches neither and has to be cleared through its own
// index operator.
template <class T, int N>
void ZeroScope(ScopedBy<T, N>& c, StatKind scope) {
  // Rows are numbered from 1, so the loop runs up to and including N; a loop from 0 to N - 1 would
  // miss the last row and ask for one that does not exist.
  for (int i = 1; i <= N; ++i) c(i, scope) = 0;
}

// (i, j, scope).
template <class T, int N1, int N2>
struct ScopedGrid : Arr3<T, 1, N1, 1, N2, 2, 3> {
  using Columns = Arr3<T, 1, N1, 1, N2, 2, 3>;
  // Both row indexes start at 1 and the scope comes last. A 3 by 5 grid of integers holds 3 * 5 *
  // 2 = 30 values, hence the 60 bytes the layout gives each situation table.
  constexpr T& operator()(int i, int j, StatKind scope) { return Columns::operator()(i, j, ScopeColumn(scope)); }
  constexpr const T& operator()(int i, int j, StatKind scope) const {
    return Columns::operator()(i, j, ScopeColumn(scope));
  }
  bool operator==(const ScopedGrid&) const = default;
};

// (scope, k): the scope the first index.
template <class T, int N>
struct ScopeFirst : Arr2<T, 2, 3, 1, N> {
  using Columns = Arr2<T, 2, 3, 1, N>;
  // The index order is part of the file format. Changing such a member to ScopedBy would keep its
  // 6 bytes but put the counters in a different order within them.
  constexpr T& operator()(StatKind scope, int k) { return Columns::operator()(ScopeColumn(scope), k); }
  constexpr const T& operator()(StatKind scope, int k) const { return Columns::operator()(ScopeColumn(scope), k); }
  bool operator==(const ScopeFirst&) const = default;
};

// A Codec specialization written for an array type does not match a class derived from it, so each
// wrapper needs one of its own. They inherit the array conversion unchanged and add nothing to the
// stored form.
template <class T>
struct Codec<Scoped<T>> : ArrayCodec<Scoped<T>> {};
template <class T, int N>
struct Codec<ScopedBy<T, N>> : ArrayCodec<ScopedBy<T, N>> {};
template <class T, int N1, int N2>
struct Codec<ScopedGrid<T, N1, N2>> : ArrayCodec<ScopedGrid<T, N1, N2>> {};
template <class T, int N>
struct Codec<ScopeFirst<T, N>> : ArrayCodec<ScopeFirst<T, N>> {};

// Most counters here hold a season and a game value side by side in the same record, so saving the
// record writes both. Colors, file names, win and loss counts and the injury arrays are not split
// by scope.
struct TeamMiscRecord {
  Long HomeForeColor = 0;
  Long HomeBackColor = 0;
  Long RoadForeColor = 0;
  Long RoadBackColor = 0;
  std::string LogoFile;
  Byte ColorsSet = 0;
  Scoped<Integer> RunPlays;
  Scoped<Integer> PassPlays;
  ScopedBy<Integer, 7> RunsByType;
  ScopedBy<Integer, 6> PassesByDepth;
  ScopedBy<Integer, 6> PassesByRoute;
  ScopedBy<Integer, 7> OffensiveFormationUse;
  std::string SpareText;
  Scoped<Byte> ChallengesMade;
  Scoped<Byte> ChallengesWon;
  Byte ParkConvertedMark = 0;
  ScopedBy<Integer, 6> PointsByPeriod;
  ScopedBy<Integer, 6> OppPointsByPeriod;
  ScopedBy<Integer, 20> DefensiveStyleUse;
  Scoped<Integer> SpareCounter;
  Scoped<Integer> TightCoverage;
  Scoped<Integer> VeryDeepCoverage;
  Scoped<Integer> BasicBlitzes;
  Scoped<Integer> RunBlitzes;
  Scoped<Integer> PassBlitzes;
  // Down class runs from 1 to 3 and distance class from 1 to 5 here, whereas d and t in the coach
  // program's situation number start at 0. An index taken from one to the other has to be shifted
  // by one.
  ScopedGrid<Integer, 3, 5> RunCallsBySituation;   // (down class, distance class, scope)
  ScopedGrid<Integer, 3, 5> PassCallsBySituation;
  ScopedBy<Integer, 2> RunsBySide;                       // (1 left, 2 right; scope)
  Scoped<Integer> BasicDefenseCalls;
  Scoped<Integer> RunDefenseCalls;
  Scoped<Integer> PassDefenseCalls;
  Scoped<Integer> PreventDefenseCalls;
  Scoped<Integer> GoalLineDefenseCalls;
  std::string SpareCode;
  Scoped<Integer> ManCoverage;
  Scoped<Integer> ZoneCoverage;
  Scoped<Integer> ShortCoverage;
  Scoped<Integer> NormalCoverage;
  Scoped<Integer> DeepCoverage;
  ScopedBy<Integer, 7> DefensiveFormationUse;
  std::string FightSongFile;
  Scoped<Integer> RushFirstDowns;
  Scoped<Integer> PassFirstDowns;
  Scoped<Integer> PenaltyFirstDowns;
  Scoped<Integer> OppRushFirstDowns;
  Scoped<Integer> OppPassFirstDowns;
  Scoped<Integer> OppPenaltyFirstDowns;
  Scoped<Integer> FourthDownAttempts;
  Scoped<Integer> FourthDownConversions;
  Scoped<Integer> OppFourthDownAttempts;
  Scoped<Integer> OppFourthDownConversions;
  // Here the scope is the first index, unlike in the other two-index counters of this record:
  // write (scope, counter), not (counter, scope).
  ScopeFirst<Byte, 3> SpareGameCounters;     // (scope, counter)
  ScopeFirst<Byte, 3> OppSpareGameCounters;
  Scoped<Byte> FumblesLost;
  Scoped<Byte> OppFumblesLost;
  // Stored as 8-byte doubles, two per member, which accounts for the 16 bytes in the layout.
  Scoped<double> PossessionSeconds;
  Scoped<double> OppPossessionSeconds;
  Byte SpareByte = 0;
  Byte HomeWins = 0;
  Byte HomeLosses = 0;
  Byte HomeTies = 0;
  Byte DivisionWins = 0;
  Byte DivisionLosses = 0;
  Byte DivisionTies = 0;
  Integer FormatVersion = 0;
  // Both injury arrays run from 0 to 75, which makes 76 entries of one byte each; index 0 has its
  // own byte in the file.
  Arr<Byte, 0, 75> PlayerInjuryWeeks;
  Arr<Byte, 0, 75> PlayerInjuredInGame;
  Byte InternetWins = 0;
  Byte InternetLosses = 0;
  Byte InternetTies = 0;
  Byte ConferenceWins = 0;
  Byte ConferenceLosses = 0;
  Byte ConferenceTies = 0;
  // The two end zone names share 60 bytes and the three field names below share 90, which gives 30
  // bytes to each name. VerticalEndZoneFile has only the 19 bytes left at the end of the record.
  Arr<std::string, 1, 2> EndZoneFiles;   // 1 left, 2 right
  Arr<std::string, 1, 3> FieldFiles;     // 1 dry, 2 rain, 3 snow
  Byte FieldFilesSet = 0;
  std::string VerticalEndZoneFile;
  bool operator==(const TeamMiscRecord&) const = default;
};

template <class R>
  requires std::same_as<R, TeamMiscRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "TeamMiscRecord";
  // The last field starts at 981 and is 19 bytes wide, so the layout ends exactly at 1000, the
  // same as kTeamMiscRecordLength. A new field can only come out of a spare one.
  static constexpr std::size_t size = 1000;
  // Array widths are the number of elements times the element size, both scopes counted:
  // RunsByType has 7 rows, 2 scopes and 2 bytes, which is 28, and DefensiveStyleUse has 20 * 2 * 2
  // = 80. A change to an array's bounds must be matched by its width and by every offset after it.
  static constexpr auto fields = std::make_tuple(
      field("HomeForeColor", 0, 4, &R::HomeForeColor), field("HomeBackColor", 4, 4, &R::HomeBackColor),
      field("RoadForeColor", 8, 4, &R::RoadForeColor), field("RoadBackColor", 12, 4, &R::RoadBackColor),
      field("LogoFile", 16, 50, &R::LogoFile), field("ColorsSet", 66, 1, &R::ColorsSet),
      field("RunPlays", 67, 4, &R::RunPlays), field("PassPlays", 71, 4, &R::PassPlays),
      field("RunsByType", 75, 28, &R::RunsByType), field("PassesByDepth", 103, 24, &R::PassesByDepth),
      field("PassesByRoute", 127, 24, &R::PassesByRoute),
      field("OffensiveFormationUse", 151, 28, &R::OffensiveFormationUse),
      field("SpareText", 179, 15, &R::SpareText), field("ChallengesMade", 194, 2, &R::ChallengesMade),
      field("ChallengesWon", 196, 2, &R::ChallengesWon),
      field("ParkConvertedMark", 198, 1, &R::ParkConvertedMark),
      field("PointsByPeriod", 199, 24, &R::PointsByPeriod),
      field("OppPointsByPeriod", 223, 24, &R::OppPointsByPeriod),
      field("DefensiveStyleUse", 247, 80, &R::DefensiveStyleUse),
      field("SpareCounter", 327, 4, &R::SpareCounter), field("TightCoverage", 331, 4, &R::TightCoverage),
      field("VeryDeepCoverage", 335, 4, &R::VeryDeepCoverage), field("BasicBlitzes", 339, 4, &R::BasicBlitzes),
      field("RunBlitzes", 343, 4, &R::RunBlitzes), field("PassBlitzes", 347, 4, &R::PassBlitzes),
      field("RunCallsBySituation", 351, 60, &R::RunCallsBySituation),
      field("PassCallsBySituation", 411, 60, &R::PassCallsBySituation),
      field("RunsBySide", 471, 8, &R::RunsBySide), field("BasicDefenseCalls", 479, 4, &R::BasicDefenseCalls),
      field("RunDefenseCalls", 483, 4, &R::RunDefenseCalls),
      field("PassDefenseCalls", 487, 4, &R::PassDefenseCalls),
      field("PreventDefenseCalls", 491, 4, &R::PreventDefenseCalls),
      field("GoalLineDefenseCalls", 495, 4, &R::GoalLineDefenseCalls),
      field("SpareCode", 499, 4, &R::SpareCode), field("ManCoverage", 503, 4, &R::ManCoverage),
      field("ZoneCoverage", 507, 4, &R::ZoneCoverage), field("ShortCoverage", 511, 4, &R::ShortCoverage),
      field("NormalCoverage", 515, 4, &R::NormalCoverage), field("DeepCoverage", 519, 4, &R::DeepCoverage),
      field("DefensiveFormationUse", 523, 28, &R::DefensiveFormationUse),
      field("FightSongFile", 551, 24, &R::FightSongFile), field("RushFirstDowns", 575, 4, &R::RushFirstDowns),
      field("PassFirstDowns", 579, 4, &R::PassFirstDowns),
      field("PenaltyFirstDowns", 583, 4, &R::PenaltyFirstDowns),
      field("OppRushFirstDowns", 587, 4, &R::OppRushFirstDowns),
      field("OppPassFirstDowns", 591, 4, &R::OppPassFirstDowns),
      field("OppPenaltyFirstDowns", 595, 4, &R::OppPenaltyFirstDowns),
      field("FourthDownAttempts", 599, 4, &R::FourthDownAttempts),
      field("FourthDownConversions", 603, 4, &R::FourthDownConversions),
      field("OppFourthDownAttempts", 607, 4, &R::OppFourthDownAttempts),
      field("OppFourthDownConversions", 611, 4, &R::OppFourthDownConversions),
      field("SpareGameCounters", 615, 6, &R::SpareGameCounters),
      field("OppSpareGameCounters", 621, 6, &R::OppSpareGameCounters),
      field("FumblesLost", 627, 2, &R::FumblesLost), field("OppFumblesLost", 629, 2, &R::OppFumblesLost),
      field("PossessionSeconds", 631, 16, &R::PossessionSeconds),
      field("OppPossessionSeconds", 647, 16, &R::OppPossessionSeconds),
      field("SpareByte", 663, 1, &R::SpareByte), field("HomeWins", 664, 1, &R::HomeWins),
      field("HomeLosses", 665, 1, &R::HomeLosses), field("HomeTies", 666, 1, &R::HomeTies),
      field("DivisionWins", 667, 1, &R::DivisionWins), field("DivisionLosses", 668, 1, &R::DivisionLosses),
      field("DivisionTies", 669, 1, &R::DivisionTies), field("FormatVersion", 670, 2, &R::FormatVersion),
      field("PlayerInjuryWeeks", 672, 76, &R::PlayerInjuryWeeks),
      field("PlayerInjuredInGame", 748, 76, &R::PlayerInjuredInGame),
      field("InternetWins", 824, 1, &R::InternetWins), field("InternetLosses", 825, 1, &R::InternetLosses),
      field("InternetTies", 826, 1, &R::InternetTies), field("ConferenceWins", 827, 1, &R::ConferenceWins),
      field("ConferenceLosses", 828, 1, &R::ConferenceLosses),
      field("ConferenceTies", 829, 1, &R::ConferenceTies), field("EndZoneFiles", 830, 60, &R::EndZoneFiles),
      field("FieldFiles", 890, 90, &R::FieldFiles), field("FieldFilesSet", 980, 1, &R::FieldFilesSet),
      field("VerticalEndZoneFile", 981, 19, &R::VerticalEndZoneFile));
};

// The computer coach's program. Situation s = d + 3t + 15z (0..44): down class d,
// distance class t, field zone z. Special situation i + 7j (0..62): game-time class i,
// score class j.
inline constexpr int kSituations = 45;
// Seven game-time classes (i from 0 to 6) times nine score classes (j from 0 to 8). Class i = 3
// with j = 2 gives 3 + 7 * 2 = 17, and the last pair gives 6 + 56 = 62.
inline constexpr int kSpecialSituations = 63;
inline constexpr Byte kCoachValidMark = 56;

// A text whose field is padded with zero bytes rather than blanks: the coach record's tail,
// which every save has always written as zeros, stays byte for byte as it was while it holds
// nothing.
struct ZeroPaddedText {
  // The wrapper exists to be a type of its own: the codec is picked by type, and a bare
  // std::string would get the ordinary text codec with its blank padding.
  std::string text;
  bool operator==(const ZeroPaddedText&) const = default;
};

// Reading is left to the ordinary text codec; only writing differs, in the byte used for padding.
template <>
struct Codec<ZeroPaddedText> {
  static constexpr std::size_t count = 1;
  static constexpr bool fits(std::size_t width) { return width > 0; }
  static void read(const Byte* p, std::size_t width, ZeroPaddedText& out) { Codec<std::string>::read(p, width, out.text); }
  static void write(Byte* p, std::size_t width, const ZeroPaddedText& v) {
    // Text longer than the field is cut without an error. That would ruin a password hash, which
    // no longer verifies once shortened, so the field must stay wide enough. libsodium's hash
    // string takes at most 128 bytes with its closing zero, so in a 128-byte field it is written
    // whole.
    const std::size_t n = v.text.size() < width ? v.text.size() : width;
    std::memcpy(p, v.text.data(), n);
    // Fills the rest of the field so that nothing of a longer earlier text stays behind in the
    // buffer. For an empty text n is 0 and the whole field becomes zeros.
    std::memset(p + n, 0, width - n);
  }
};

// The kinds of offensive play a coach program weighs, k of OffensePlayWeights.
enum OffensePlayKind : int { kDraw, kInside, kOutside, kScreen, kShort, kMedium, kLong, kBomb };

// The tables come in two sizes: 45 entries indexed by the situation s, and 63 indexed by the
// special situation i + 7j. The two numberings are unrelated, so an index for one must not be used
// on the other.
struct CoachProgramRecord {
  Byte ValidMark = 0;
  // Eight blocks of 45 weights, one block for each OffensePlayKind. With d = 1, t = 2 and z = 1
  // the situation is 1 + 6 + 15 = 22, and the weight of kMedium (5) there is entry 45 * 5 + 22 =
  // 247. The enumerators' order is thus part of the file format: moving one would give its block
  // to another kind.
  Arr<Byte, 0, 359> OffensePlayWeights;      // 45k + s, kind k 0..7
  Arr<Byte, 0, 44> OffensePlatoons;
  Arr<Byte, 0, 62> OffenseSpecialPlatoons;
  Arr<Byte, 0, 62> OffenseSpecialPlays;
  // Five blocks of 45, laid out like the offense weights, so the last entry is 45 * 4 + 44 = 224.
  Arr<Byte, 0, 224> DefensePlayWeights;      // 45k + s, call k 0..4
  // Holds its 45 bytes in the middle of the record; dropping it would move DefensePlatoons and
  // everything after it.
  Arr<Byte, 0, 44> SpareSituationBlock;
  Arr<Byte, 0, 44> DefensePlatoons;
  Arr<Byte, 0, 62> DefenseSpecialPlatoons;
  Arr<Byte, 0, 62> DefenseSpecialPlays;
  // Consulted by TeamPasswordMatches only while PasswordHash is empty. Once a hash is present,
  // text placed here does not take part in the check until HashClearPassword turns it into the new
  // hash.
  std::string Password;
  // TeamProtected takes the value 1 and nothing else as protected. HashClearPassword leaves this
  // byte alone, so replacing a clear text by its hash neither turns protection on nor off.
  Byte PasswordSet = 0;
  Byte MotionPct = 0;
  Byte PlayFakePct = 0;
  Byte ShotgunPct = 0;
  Byte TrickPlayPct = 0;
  Byte RunCounterPct = 0;
  Byte RunWeakPct = 0;
  // This and the seven arrays after it hold one percentage for each situation s, while the single
  // percentages above apply without regard to the situation.
  Arr<Byte, 0, 44> ManCoveragePct;
  Arr<Byte, 0, 44> Blitz1Pct;
  Arr<Byte, 0, 44> Blitz2Pct;
  Arr<Byte, 0, 44> Blitz3Pct;
  Arr<Byte, 0, 44> LineSlantPct;
  Arr<Byte, 0, 44> VaryDepthPct;
  Arr<Byte, 0, 44> KeyRunnerPct;
  Arr<Byte, 0, 44> DoubleReceiverPct;
  Byte TeamNumber = 0;
  // The team password as a salted hash (team_password.hpp), in the record's unused tail;
  // `Password` itself stays blank once the team is saved, and a file of an older copy that
  // still holds the clear text there is given the hash at the team's next save.
  ZeroPaddedText PasswordHash;
  bool operator==(const CoachProgramRecord&) const = default;
};

template <class R>
  requires std::same_as<R, CoachProgramRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "CoachProgramRecord";
  // The end of the last field, 1353 + 128, not the length of the file record. Code that steps
  // through the file has to use kCoachesRecordLength instead.
  static constexpr std::size_t size = 1481;
  // PasswordHash comes last, after TeamNumber at 1352, so adding it moved no other field. Password
  // keeps its 12 bytes at 973 even when blank, because the offsets behind it depend on them.
  static constexpr auto fields = std::make_tuple(
      field("ValidMark", 0, 1, &R::ValidMark), field("OffensePlayWeights", 1, 360, &R::OffensePlayWeights),
      field("OffensePlatoons", 361, 45, &R::OffensePlatoons),
      field("OffenseSpecialPlatoons", 406, 63, &R::OffenseSpecialPlatoons),
      field("OffenseSpecialPlays", 469, 63, &R::OffenseSpecialPlays),
      field("DefensePlayWeights", 532, 225, &R::DefensePlayWeights),
      field("SpareSituationBlock", 757, 45, &R::SpareSituationBlock),
      field("DefensePlatoons", 802, 45, &R::DefensePlatoons),
      field("DefenseSpecialPlatoons", 847, 63, &R::DefenseSpecialPlatoons),
      field("DefenseSpecialPlays", 910, 63, &R::DefenseSpecialPlays), field("Password", 973, 12, &R::Password),
      field("PasswordSet", 985, 1, &R::PasswordSet), field("MotionPct", 986, 1, &R::MotionPct),
      field("PlayFakePct", 987, 1, &R::PlayFakePct), field("ShotgunPct", 988, 1, &R::ShotgunPct),
      field("TrickPlayPct", 989, 1, &R::TrickPlayPct), field("RunCounterPct", 990, 1, &R::RunCounterPct),
      field("RunWeakPct", 991, 1, &R::RunWeakPct), field("ManCoveragePct", 992, 45, &R::ManCoveragePct),
      field("Blitz1Pct", 1037, 45, &R::Blitz1Pct), field("Blitz2Pct", 1082, 45, &R::Blitz2Pct),
      field("Blitz3Pct", 1127, 45, &R::Blitz3Pct), field("LineSlantPct", 1172, 45, &R::LineSlantPct),
      field("VaryDepthPct", 1217, 45, &R::VaryDepthPct), field("KeyRunnerPct", 1262, 45, &R::KeyRunnerPct),
      field("DoubleReceiverPct", 1307, 45, &R::DoubleReceiverPct), field("TeamNumber", 1352, 1, &R::TeamNumber),
      field("PasswordHash", 1353, 128, &R::PasswordHash));
};

}  // namespace tolvane
