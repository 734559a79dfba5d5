/*
 * Describes fixed-length file records as pairs: a plain struct holds the values in memory, and a
 * RecordLayout specialization gives each member's name, byte offset, width and member pointer.
 * Offsets run from 0 without gaps, and the last field ends at the layout's size. That size may be
 * smaller than the file's record length constant, which also counts the unused bytes at the end of
 * a record. A changed field therefore touches three places: the struct, the layout entry and the
 * size.
 */
#pragma once
// Records of the program folder (preferences, stadiums) and of the league's season files
// (team directory, schedule, record book, playoff bracket).

#include <string>

#include "core/data/coach_kind.hpp"
#include "core/data/schedule_status.hpp"
#include "core/data/record.hpp"

namespace tolvane {

// ---- SETUP2001: the user's preferences (record 1, record length 10000) ----

inline constexpr std::size_t kSetupRecordLength = 10000;

// Members stand in file order, but the struct is not an image of the record: its strings live
// elsewhere and the compiler may pad it. Bytes have to move field by field through the layout
// below.
struct SettingsRecord {
  Arr<Byte, 1, 12> LeaderCategoryChecks;
  // Arr bounds are inclusive: 0..15 makes 16 Integers of two bytes, the 32 bytes the layout gives
  // this field.
  Arr<Integer, 0, 15> LeaderCounts;
  Arr<Integer, 0, 15> LeaderOptions;
  Byte DatabaseStatScope = 0;
  Byte DatabaseTeam = 0;
  Byte DatabaseReport = 0;
  Byte DatabasePosition = 0;
  Byte DatabaseFreeAgents = 0;
  Byte DatabaseShowPositions = 0;
  Byte DatabaseShowAge = 0;
  // Counted from 1, so element k lies at byte 82 + k of the record: element 1 at 83, element 21 at
  // 103.
  Arr<Byte, 1, 21> DatabaseMinimums;
  Byte DatabasePrintMax = 0;
  Byte ShortPlayByPlay = 0;
  Byte UsePlayClock = 0;
  Integer DefensePlayClock = 0;
  Integer OffensePlayClock = 0;
  Byte OffensiveStatsOnField = 0;
  Byte DefensiveStatsOnField = 0;
  Byte PlayerFontSize = 0;
  Byte SpareByte1 = 0;
  Byte ShowVideo = 0;
  Long PbpBackColor = 0;
  Long PbpForeColor = 0;
  Byte ShowUniformNumbers = 0;
  Byte ShowEndZoneLogos = 0;
  Byte SpareByte2 = 0;
  Byte VideoSpeed = 0;
  Byte FieldView = 0;
  Byte PbpFontMark = 0;
  Byte PbpFontBold = 0;
  Byte PbpFontSize = 0;
  Byte PlayerFontBold = 0;
  Byte HideOffensiveOptions = 0;
  Byte SoundEffects = 0;
  Byte TeamTouchdownMusic = 0;
  Byte LeaderSource = 0;
  Byte LeaderTeamFilter = 0;
  Byte NewsFontSize = 0;
  Byte NewsFontMark = 0;
  Byte NewsLeadersSort = 0;
  Byte NewsSortMark = 0;
  Byte WhistleSound = 0;
  Byte WhistleMark = 0;
  Byte DatabaseShowValue = 0;
  // The member can grow freely, but the record has only 25 bytes for it, and the next field starts
  // directly behind.
  std::string ScreenName;
  std::string OwnAddress;
  Byte ReceiveLiveUpdates = 0;
  Byte SendLiveUpdates = 0;
  Byte PbpPause = 0;
  Byte PlayerCardSize = 0;
  Arr<Byte, 1, 2> LineupTabs;
  Byte AlwaysClickToHidePbp = 0;
  Byte PenaltyDisplayPause = 0;
  Byte PlayerLabelBorder = 0;
  Long PenaltyWindowTop = 0;
  Long PenaltyWindowLeft = 0;
  Byte AlwaysShowLiveUpdates = 0;
  Long LiveUpdatesTop = 0;
  Long LiveUpdatesLeft = 0;
  Byte ScreenTabFont = 0;
  Byte ScreenTabFontMark = 0;
  Byte DisplayInsetField = 0;
  // How many games of a week the autoplay window plays at once: 0 for one per free processor.
  // Kept in the record's unused room, where older files hold zero.
  Byte AutoplayJobs = 0;
  // Compares every member, spare and mark bytes included, so two records that differ only in a
  // spare byte count as different.
  bool operator==(const SettingsRecord&) const = default;
};

// The constraint limits this specialization to SettingsRecord, and R serves as its short name in
// the member pointers below.
template <class R>
  requires std::same_as<R, SettingsRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "SettingsRecord";
  // The last field starts at 224 and is one byte wide, which gives 225. The remaining 9775 bytes
  // of the 10000-byte record belong to no field; a further one would start at 225 and raise this
  // size by its width.
  static constexpr std::size_t size = 225;
  // Each entry's offset is the previous offset plus the previous width, for example LeaderOptions
  // at 12 + 32 = 44. Four-byte values can fall on odd offsets, such as LiveUpdatesTop at 213, so
  // widening or inserting a field in the middle would shift everything behind it and misread
  // existing files.
  static constexpr auto fields = std::make_tuple(
      field("LeaderCategoryChecks", 0, 12, &R::LeaderCategoryChecks),
      field("LeaderCounts", 12, 32, &R::LeaderCounts), field("LeaderOptions", 44, 32, &R::LeaderOptions),
      field("DatabaseStatScope", 76, 1, &R::DatabaseStatScope), field("DatabaseTeam", 77, 1, &R::DatabaseTeam),
      field("DatabaseReport", 78, 1, &R::DatabaseReport), field("DatabasePosition", 79, 1, &R::DatabasePosition),
      field("DatabaseFreeAgents", 80, 1, &R::DatabaseFreeAgents),
      field("DatabaseShowPositions", 81, 1, &R::DatabaseShowPositions),
      field("DatabaseShowAge", 82, 1, &R::DatabaseShowAge),
      field("DatabaseMinimums", 83, 21, &R::DatabaseMinimums),
      field("DatabasePrintMax", 104, 1, &R::DatabasePrintMax),
      field("ShortPlayByPlay", 105, 1, &R::ShortPlayByPlay), field("UsePlayClock", 106, 1, &R::UsePlayClock),
      field("DefensePlayClock", 107, 2, &R::DefensePlayClock),
      field("OffensePlayClock", 109, 2, &R::OffensePlayClock),
      field("OffensiveStatsOnField", 111, 1, &R::OffensiveStatsOnField),
      field("DefensiveStatsOnField", 112, 1, &R::DefensiveStatsOnField),
      field("PlayerFontSize", 113, 1, &R::PlayerFontSize), field("SpareByte1", 114, 1, &R::SpareByte1),
      field("ShowVideo", 115, 1, &R::ShowVideo), field("PbpBackColor", 116, 4, &R::PbpBackColor),
      field("PbpForeColor", 120, 4, &R::PbpForeColor),
      field("ShowUniformNumbers", 124, 1, &R::ShowUniformNumbers),
      field("ShowEndZoneLogos", 125, 1, &R::ShowEndZoneLogos), field("SpareByte2", 126, 1, &R::SpareByte2),
      field("VideoSpeed", 127, 1, &R::VideoSpeed), field("FieldView", 128, 1, &R::FieldView),
      field("PbpFontMark", 129, 1, &R::PbpFontMark), field("PbpFontBold", 130, 1, &R::PbpFontBold),
      field("PbpFontSize", 131, 1, &R::PbpFontSize), field("PlayerFontBold", 132, 1, &R::PlayerFontBold),
      field("HideOffensiveOptions", 133, 1, &R::HideOffensiveOptions),
      field("SoundEffects", 134, 1, &R::SoundEffects),
      field("TeamTouchdownMusic", 135, 1, &R::TeamTouchdownMusic),
      field("LeaderSource", 136, 1, &R::LeaderSource), field("LeaderTeamFilter", 137, 1, &R::LeaderTeamFilter),
      field("NewsFontSize", 138, 1, &R::NewsFontSize), field("NewsFontMark", 139, 1, &R::NewsFontMark),
      field("NewsLeadersSort", 140, 1, &R::NewsLeadersSort), field("NewsSortMark", 141, 1, &R::NewsSortMark),
      field("WhistleSound", 142, 1, &R::WhistleSound), field("WhistleMark", 143, 1, &R::WhistleMark),
      field("DatabaseShowValue", 144, 1, &R::DatabaseShowValue), field("ScreenName", 145, 25, &R::ScreenName),
      field("OwnAddress", 170, 25, &R::OwnAddress),
      field("ReceiveLiveUpdates", 195, 1, &R::ReceiveLiveUpdates),
      field("SendLiveUpdates", 196, 1, &R::SendLiveUpdates), field("PbpPause", 197, 1, &R::PbpPause),
      field("PlayerCardSize", 198, 1, &R::PlayerCardSize), field("LineupTabs", 199, 2, &R::LineupTabs),
      field("AlwaysClickToHidePbp", 201, 1, &R::AlwaysClickToHidePbp),
      field("PenaltyDisplayPause", 202, 1, &R::PenaltyDisplayPause),
      field("PlayerLabelBorder", 203, 1, &R::PlayerLabelBorder),
      field("PenaltyWindowTop", 204, 4, &R::PenaltyWindowTop),
      field("PenaltyWindowLeft", 208, 4, &R::PenaltyWindowLeft),
      field("AlwaysShowLiveUpdates", 212, 1, &R::AlwaysShowLiveUpdates),
      field("LiveUpdatesTop", 213, 4, &R::LiveUpdatesTop), field("LiveUpdatesLeft", 217, 4, &R::LiveUpdatesLeft),
      field("ScreenTabFont", 221, 1, &R::ScreenTabFont), field("ScreenTabFontMark", 222, 1, &R::ScreenTabFontMark),
      field("DisplayInsetField", 223, 1, &R::DisplayInsetField),
      field("AutoplayJobs", 224, 1, &R::AutoplayJobs));
};

// ---- FBPARKS: the stadium table (65-byte records, record 1 the neutral park) ----

inline constexpr std::size_t kParkRecordLength = 65;
inline constexpr int kMaxStadiums = 3000;

// Its fields fill the 65-byte record completely, so the five bytes of SpareText are the only room
// left for another value.
struct ParkRecord {
  std::string StadiumName;
  std::string Location;
  // The default 0 is none of the three codes, so a fresh record has no surface until one is set.
  Byte Surface = 0;  // 1 dome, 2 artificial turf, 3 grass
  Byte Precipitation = 0;
  Byte Wind = 0;
  Byte HomeAdvantage = 0;
  // Six monthly values, August to January, one byte each and in season order. A Byte is unsigned,
  // so none of them can go below zero.
  Byte AugTemp = 0;
  Byte SepTemp = 0;
  Byte OctTemp = 0;
  Byte NovTemp = 0;
  Byte DecTemp = 0;
  Byte JanTemp = 0;
  std::string SpareText;
  bool operator==(const ParkRecord&) const = default;
};

template <class R>
  requires std::same_as<R, ParkRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "ParkRecord";
  // SpareText starts at 60 and is five bytes wide: 60 + 5 = 65, equal to kParkRecordLength.
  static constexpr std::size_t size = 65;
  static constexpr auto fields = std::make_tuple(
      field("StadiumName", 0, 25, &R::StadiumName), field("Location", 25, 25, &R::Location),
      field("Surface", 50, 1, &R::Surface), field("Precipitation", 51, 1, &R::Precipitation),
      field("Wind", 52, 1, &R::Wind), field("HomeAdvantage", 53, 1, &R::HomeAdvantage),
      field("AugTemp", 54, 1, &R::AugTemp), field("SepTemp", 55, 1, &R::SepTemp),
      field("OctTemp", 56, 1, &R::OctTemp), field("NovTemp", 57, 1, &R::NovTemp),
      field("DecTemp", 58, 1, &R::DecTemp), field("JanTemp", 59, 1, &R::JanTemp),
      field("SpareText", 60, 5, &R::SpareText));
};

// ---- CITY: the team directory, 192 names of 15 characters ----

inline constexpr std::size_t kCityRecordLength = 15;

// The record holds nothing but the name, so an entry is identified by its position in the file
// alone; reordering records would give names to the wrong entries.
struct CityRecord {
  std::string Name;
  bool operator==(const CityRecord&) const = default;
};

template <class R>
  requires std::same_as<R, CityRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "CityRecord";
  static constexpr std::size_t size = 15;
  static constexpr auto fields = std::make_tuple(field("Name", 0, 15, &R::Name));
};

// ---- SKED: the schedule (350-byte records; the older file had 15-byte records) ----

inline constexpr std::size_t kScheduleRecordLength = 350;
// Old and new records agree in their first 11 bytes, Status to Score. From byte 11 on they differ:
// the old one has four bytes of spare text where the new one starts with FormatVersion.
inline constexpr std::size_t kOldScheduleRecordLength = 15;
inline constexpr Integer kScheduleFormatVersion = 2005;
inline constexpr int kMaxScheduleWeek = 30;

// One game of the schedule: the pairing and its result first, then text lines about the game. The
// first seven members match OldScheduleGameRecord in type, offset and width, so they can be
// carried over one to one.
struct ScheduleGameRecord {
  ScheduleStatus Status = ScheduleStatus::Unset;
  Byte Week = 0;
  Byte HomeTeam = 0;
  CoachKind HomeCoach = CoachKind::Unset;
  Byte VisitorTeam = 0;
  CoachKind VisitorCoach = CoachKind::Unset;
  std::string Score;
  // Starts at 0, not at kScheduleFormatVersion, so code that builds a new record has to set the
  // version itself.
  Integer FormatVersion = 0;
  std::string RushingLeaderLine;
  std::string ReceivingLeaderLine;
  std::string PassingLeaderLine;
  std::string SpareLine;
  std::string StarLine;
  // Two bytes at offset 213, behind the five 40-byte text lines: 13 + 5 x 40 = 213.
  Integer BoxNumber = 0;
  std::string SpareText;
  bool operator==(const ScheduleGameRecord&) const = default;
};

template <class R>
  requires std::same_as<R, ScheduleGameRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "ScheduleGameRecord";
  // SpareText ends at 215 + 130 = 345, which leaves five bytes of the 350-byte record outside the
  // layout.
  static constexpr std::size_t size = 345;
  static constexpr auto fields = std::make_tuple(
      field("Status", 0, 1, &R::Status), field("Week", 1, 1, &R::Week), field("HomeTeam", 2, 1, &R::HomeTeam),
      field("HomeCoach", 3, 1, &R::HomeCoach), field("VisitorTeam", 4, 1, &R::VisitorTeam),
      field("VisitorCoach", 5, 1, &R::VisitorCoach), field("Score", 6, 5, &R::Score),
      field("FormatVersion", 11, 2, &R::FormatVersion),
      field("RushingLeaderLine", 13, 40, &R::RushingLeaderLine),
      field("ReceivingLeaderLine", 53, 40, &R::ReceivingLeaderLine),
      field("PassingLeaderLine", 93, 40, &R::PassingLeaderLine), field("SpareLine", 133, 40, &R::SpareLine),
      field("StarLine", 173, 40, &R::StarLine), field("BoxNumber", 213, 2, &R::BoxNumber),
      field("SpareText", 215, 130, &R::SpareText));
};

// The 15-byte form of a game. It has no version field, so the record itself does not tell which
// layout it is in; the reader has to know that before choosing a record length.
struct OldScheduleGameRecord {
  ScheduleStatus Status = ScheduleStatus::Unset;
  Byte Week = 0;
  Byte HomeTeam = 0;
  CoachKind HomeCoach = CoachKind::Unset;
  Byte VisitorTeam = 0;
  CoachKind VisitorCoach = CoachKind::Unset;
  std::string Score;
  std::string SpareText;
  bool operator==(const OldScheduleGameRecord&) const = default;
};

template <class R>
  requires std::same_as<R, OldScheduleGameRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "OldScheduleGameRecord";
  static constexpr std::size_t size = 15;
  static constexpr auto fields = std::make_tuple(
      field("Status", 0, 1, &R::Status), field("Week", 1, 1, &R::Week), field("HomeTeam", 2, 1, &R::HomeTeam),
      field("HomeCoach", 3, 1, &R::HomeCoach), field("VisitorTeam", 4, 1, &R::VisitorTeam),
      field("VisitorCoach", 5, 1, &R::VisitorCoach), field("Score", 6, 5, &R::Score),
      field("SpareText", 11, 4, &R::SpareText));
};

// ---- RECORDS: the record book, 200 entries in 30-byte records ----
// Entry k (1..63) is the single-game record of category k, entry 100 + k its season record.

inline constexpr std::size_t kRecordsRecordLength = 30;
// With the numbering above, categories use entries 1..63 and 101..163; 64..100 and 164..200 belong
// to no category. For category 5 the single-game record is entry 5 and the season record entry
// 105.
inline constexpr int kLeagueRecordEntries = 200;

struct LeagueRecordEntry {
  // A signed two-byte number in the file, so a record value can be at most 32767.
  Integer Value = 0;
  std::string Holder;
  std::string TeamCode;
  std::string When;
  bool operator==(const LeagueRecordEntry&) const = default;
};

template <class R>
  requires std::same_as<R, LeagueRecordEntry>
struct RecordLayout<R> {
  static constexpr const char* name = "LeagueRecordEntry";
  // When ends at 15 + 12 = 27; the last three bytes of each 30-byte record are outside the layout.
  static constexpr std::size_t size = 27;
  static constexpr auto fields = std::make_tuple(
      field("Value", 0, 2, &R::Value), field("Holder", 2, 10, &R::Holder), field("TeamCode", 12, 3, &R::TeamCode),
      field("When", 15, 12, &R::When));
};

// ---- PLAYOFFS: the bracket (record 1, record length 5000) ----

inline constexpr std::size_t kPlayoffsRecordLength = 5000;

// The five game arrays share one index: element g of each describes the same game g.
struct PlayoffsRecord {
  // Element 0 is not a seed but still takes a byte in the file, so seed s lies at offset s and the
  // array needs 17 bytes. The game arrays likewise carry an element 0 and take 16 bytes each.
  Arr<Byte, 0, 16> Seeds;         // 1..16; 1..8 first bracket, 9..16 second
  Arr<Byte, 0, 15> HomeTeams;     // games 1..15
  Arr<Byte, 0, 15> VisitorTeams;
  Arr<Byte, 0, 15> Winners;
  // Here the visitors come before the home side, the reverse of the team arrays above. For game 1
  // the home team is byte 18 and the visitor byte 34, but the visitor's score is byte 66 and the
  // home score byte 82.
  Arr<Byte, 0, 15> VisitorScores;
  Arr<Byte, 0, 15> HomeScores;
  Byte KeepSeasonStats = 0;
  bool operator==(const PlayoffsRecord&) const = default;
};

template <class R>
  requires std::same_as<R, PlayoffsRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "PlayoffsRecord";
  // 17 bytes of seeds, five arrays of 16 and one flag: 17 + 80 + 1 = 98.
  static constexpr std::size_t size = 98;
  static constexpr auto fields = std::make_tuple(
      field("Seeds", 0, 17, &R::Seeds), field("HomeTeams", 17, 16, &R::HomeTeams),
      field("VisitorTeams", 33, 16, &R::VisitorTeams), field("Winners", 49, 16, &R::Winners),
      field("VisitorScores", 65, 16, &R::VisitorScores), field("HomeScores", 81, 16, &R::HomeScores),
      field("KeepSeasonStats", 97, 1, &R::KeepSeasonStats));
};

}  // namespace tolvane
