#pragma once
// The records of a box file (BOX<n>.BOX, the halted-game autosaves and exported games):
// the game header, one team header per slot, the game situation, and the text lines of
// the scoring summary, the printed box score and the fine print. The file itself and its
// regions are laid out by core/results/box_file.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/data/coach_kind.hpp"
#include "core/data/legacy_records.hpp"
#include "core/data/record.hpp"
#include "core/data/slots.hpp"

namespace tolvane {

// A box file's length in the current layout, and in the older one.
inline constexpr std::size_t kBoxFileBytes = 74000;
inline constexpr std::size_t kOldBoxFileBytes = 60000;

// A text field that is read back as stored, trailing blanks included (trailing zero
// bytes of a field never written are dropped). Written like any text: blank-filled or cut.
struct UntrimmedText {
  std::string text;
  bool operator==(const UntrimmedText&) const = default;
};

template <>
struct Codec<UntrimmedText> {
  static constexpr std::size_t count = 1;
  static constexpr bool fits(std::size_t width) { return width > 0; }
  static void read(const Byte* p, std::size_t width, UntrimmedText& out) {
    std::size_t n = width;
    while (n > 0 && p[n - 1] == 0) --n;
    out.text.assign(reinterpret_cast<const char*>(p), n);
  }
  static void write(Byte* p, std::size_t width, const UntrimmedText& v) {
    Codec<std::string>::write(p, width, v.text);
  }
};

// Record 1: the game header.
struct BoxGameRecord {
  std::string ScoreLine;  // "ABC 21 XYZ 14"
  std::string CallPhase;
  std::string ScheduledGame;  // "Y" / "N"
  Integer AutoplayGame = 0;
  Integer ScheduleGame = 0;
  std::string GameKind;
  std::string OffensiveCall;
  std::string DefensiveCall;
  Byte OffenseSlot = 0;
  Byte DefenseSlot = 0;
  Byte WindTeam = 0;  // the slot that won the opening toss
  Integer ParkNumber = 0;
  std::string WindText;
  std::string WeatherText;
  Integer Temperature = 0;
  double WindStrength = 0;
  double FieldFactor = 0;
  std::string NetworkGame;  // "Y" / "N"
  bool operator==(const BoxGameRecord&) const = default;
};

template <class R>
  requires std::same_as<R, BoxGameRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "BoxGameRecord";
  static constexpr std::size_t size = 99;
  static constexpr auto fields = std::make_tuple(
      field("ScoreLine", 0, 20, &R::ScoreLine), field("CallPhase", 20, 15, &R::CallPhase),
      field("ScheduledGame", 35, 1, &R::ScheduledGame), field("AutoplayGame", 36, 2, &R::AutoplayGame),
      field("ScheduleGame", 38, 2, &R::ScheduleGame), field("GameKind", 40, 1, &R::GameKind),
      field("OffensiveCall", 41, 8, &R::OffensiveCall), field("DefensiveCall", 49, 8, &R::DefensiveCall),
      field("OffenseSlot", 57, 1, &R::OffenseSlot), field("DefenseSlot", 58, 1, &R::DefenseSlot),
      field("WindTeam", 59, 1, &R::WindTeam), field("ParkNumber", 60, 2, &R::ParkNumber),
      field("WindText", 62, 10, &R::WindText), field("WeatherText", 72, 8, &R::WeatherText),
      field("Temperature", 80, 2, &R::Temperature), field("WindStrength", 82, 8, &R::WindStrength),
      field("FieldFactor", 90, 8, &R::FieldFactor), field("NetworkGame", 98, 1, &R::NetworkGame));
};

// Records 2 and 3: one side's game totals.
struct BoxTeamRecord {
  Arr<Byte, 1, 2> SpareBytes;
  Byte SeasonGames = 0;
  Byte TimeoutsLeft = 0;
  Byte KickoffTimeouts = 0;
  Byte TeamNumber = 0;
  Byte PlayerCount = 0;
  CoachKind CoachType = CoachKind::Unset;
  Byte Fumbles = 0;
  Byte RushAttempts = 0;
  Integer RushYards = 0;
  Byte RushTouchdowns = 0;
  Byte PassAttempts = 0;
  Byte PassCompletions = 0;
  Integer PassYards = 0;
  Byte TimesSacked = 0;
  Byte InterceptionsThrown = 0;
  Byte PassTouchdowns = 0;
  Byte Safeties = 0;
  Integer SpareInteger = 0;
  Byte ThirdDownConversions = 0;
  Byte ThirdDownAttempts = 0;
  Integer NetOffense = 0;
  Byte Penalties = 0;
  Byte PenaltyYards = 0;
  Byte SackYardsLost = 0;
  Byte Turnovers = 0;
  Byte FirstDowns = 0;
  Byte Points = 0;
  Byte Punts = 0;
  Integer PuntYards = 0;
  Byte PuntReturns = 0;
  Integer PuntReturnYards = 0;
  Byte KickReturns = 0;
  Integer KickReturnYards = 0;
  Byte ExtraPointAttempts = 0;
  Byte ExtraPointsMade = 0;
  Byte FieldGoalAttempts = 0;
  Byte FieldGoalsMade = 0;
  Arr<Byte, 1, 5> PointsByPeriod;  // four quarters and overtime
  Long PossessionSeconds = 0;
  Byte FourthDownConversions = 0;
  Byte FourthDownAttempts = 0;
  Byte ChallengesLeft = 0;
  std::string InjuryText;  // 40 characters of the game's injury list
  bool operator==(const BoxTeamRecord&) const = default;
};

template <class R>
  requires std::same_as<R, BoxTeamRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "BoxTeamRecord";
  static constexpr std::size_t size = 98;
  static constexpr auto fields = std::make_tuple(
      field("SpareBytes", 0, 2, &R::SpareBytes), field("SeasonGames", 2, 1, &R::SeasonGames),
      field("TimeoutsLeft", 3, 1, &R::TimeoutsLeft), field("KickoffTimeouts", 4, 1, &R::KickoffTimeouts),
      field("TeamNumber", 5, 1, &R::TeamNumber), field("PlayerCount", 6, 1, &R::PlayerCount),
      field("CoachType", 7, 1, &R::CoachType), field("Fumbles", 8, 1, &R::Fumbles),
      field("RushAttempts", 9, 1, &R::RushAttempts), field("RushYards", 10, 2, &R::RushYards),
      field("RushTouchdowns", 12, 1, &R::RushTouchdowns), field("PassAttempts", 13, 1, &R::PassAttempts),
      field("PassCompletions", 14, 1, &R::PassCompletions), field("PassYards", 15, 2, &R::PassYards),
      field("TimesSacked", 17, 1, &R::TimesSacked), field("InterceptionsThrown", 18, 1, &R::InterceptionsThrown),
      field("PassTouchdowns", 19, 1, &R::PassTouchdowns), field("Safeties", 20, 1, &R::Safeties),
      field("SpareInteger", 21, 2, &R::SpareInteger),
      field("ThirdDownConversions", 23, 1, &R::ThirdDownConversions),
      field("ThirdDownAttempts", 24, 1, &R::ThirdDownAttempts), field("NetOffense", 25, 2, &R::NetOffense),
      field("Penalties", 27, 1, &R::Penalties), field("PenaltyYards", 28, 1, &R::PenaltyYards),
      field("SackYardsLost", 29, 1, &R::SackYardsLost), field("Turnovers", 30, 1, &R::Turnovers),
      field("FirstDowns", 31, 1, &R::FirstDowns), field("Points", 32, 1, &R::Points),
      field("Punts", 33, 1, &R::Punts), field("PuntYards", 34, 2, &R::PuntYards),
      field("PuntReturns", 36, 1, &R::PuntReturns), field("PuntReturnYards", 37, 2, &R::PuntReturnYards),
      field("KickReturns", 39, 1, &R::KickReturns), field("KickReturnYards", 40, 2, &R::KickReturnYards),
      field("ExtraPointAttempts", 42, 1, &R::ExtraPointAttempts),
      field("ExtraPointsMade", 43, 1, &R::ExtraPointsMade),
      field("FieldGoalAttempts", 44, 1, &R::FieldGoalAttempts),
      field("FieldGoalsMade", 45, 1, &R::FieldGoalsMade), field("PointsByPeriod", 46, 5, &R::PointsByPeriod),
      field("PossessionSeconds", 51, 4, &R::PossessionSeconds),
      field("FourthDownConversions", 55, 1, &R::FourthDownConversions),
      field("FourthDownAttempts", 56, 1, &R::FourthDownAttempts),
      field("ChallengesLeft", 57, 1, &R::ChallengesLeft), field("InjuryText", 58, 40, &R::InjuryText));
};

// Record 4: the situation of the game, as needed to go on playing.
struct BoxStateRecord {
  std::string GameKind;
  Arr<CoachKind, 1, 2> CoachTypes;
  Byte Down = 0;
  Byte YardsToGo = 0;
  std::string TwoMinuteWarningHalf1;  // "Y" / "N"
  std::string TwoMinuteWarningHalf2;
  Byte ScoringLines = 0;
  std::string GameUnderWay;
  double SpareDouble1 = 0;
  Arr<Byte, 1, 2> SpareBytes;
  Byte OffensePlatoon = 0;
  Byte DefensePlatoon = 0;
  Byte BallSpot = 0;
  std::string ScheduledGame;
  Integer SpareInteger = 0;
  Byte Quarter = 0;
  Integer SecondsLeft = 0;
  double SpareDouble2 = 0;
  double FieldFactor = 0;
  Byte WindStrength = 0;
  Byte WindCounter = 0;
  Byte TossOffenseSlot = 0;
  Byte TossDefenseSlot = 0;
  double PlayByPlaySpeed = 0;
  Integer Temperature = 0;
  UntrimmedText WindText;
  std::string WeatherText;
  UntrimmedText PlayerOfGame;
  Byte SnowLevel = 0;
  Byte RainLevel = 0;
  Byte Week = 0;
  Byte PlayLogLines = 0;
  Integer ScheduleGame = 0;
  std::string NetworkGame;
  std::string PlayoffGame;
  Byte PlayoffGameNumber = 0;
  bool operator==(const BoxStateRecord&) const = default;
};

template <class R>
  requires std::same_as<R, BoxStateRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "BoxStateRecord";
  static constexpr std::size_t size = 97;
  static constexpr auto fields = std::make_tuple(
      field("GameKind", 0, 1, &R::GameKind), field("CoachTypes", 1, 2, &R::CoachTypes),
      field("Down", 3, 1, &R::Down), field("YardsToGo", 4, 1, &R::YardsToGo),
      field("TwoMinuteWarningHalf1", 5, 1, &R::TwoMinuteWarningHalf1),
      field("TwoMinuteWarningHalf2", 6, 1, &R::TwoMinuteWarningHalf2),
      field("ScoringLines", 7, 1, &R::ScoringLines), field("GameUnderWay", 8, 1, &R::GameUnderWay),
      field("SpareDouble1", 9, 8, &R::SpareDouble1), field("SpareBytes", 17, 2, &R::SpareBytes),
      field("OffensePlatoon", 19, 1, &R::OffensePlatoon), field("DefensePlatoon", 20, 1, &R::DefensePlatoon),
      field("BallSpot", 21, 1, &R::BallSpot), field("ScheduledGame", 22, 1, &R::ScheduledGame),
      field("SpareInteger", 23, 2, &R::SpareInteger), field("Quarter", 25, 1, &R::Quarter),
      field("SecondsLeft", 26, 2, &R::SecondsLeft), field("SpareDouble2", 28, 8, &R::SpareDouble2),
      field("FieldFactor", 36, 8, &R::FieldFactor), field("WindStrength", 44, 1, &R::WindStrength),
      field("WindCounter", 45, 1, &R::WindCounter), field("TossOffenseSlot", 46, 1, &R::TossOffenseSlot),
      field("TossDefenseSlot", 47, 1, &R::TossDefenseSlot),
      field("PlayByPlaySpeed", 48, 8, &R::PlayByPlaySpeed), field("Temperature", 56, 2, &R::Temperature),
      field("WindText", 58, 6, &R::WindText), field("WeatherText", 64, 12, &R::WeatherText),
      field("PlayerOfGame", 76, 12, &R::PlayerOfGame), field("SnowLevel", 88, 1, &R::SnowLevel),
      field("RainLevel", 89, 1, &R::RainLevel), field("Week", 90, 1, &R::Week),
      field("PlayLogLines", 91, 1, &R::PlayLogLines), field("ScheduleGame", 92, 2, &R::ScheduleGame),
      field("NetworkGame", 94, 1, &R::NetworkGame), field("PlayoffGame", 95, 1, &R::PlayoffGame),
      field("PlayoffGameNumber", 96, 1, &R::PlayoffGameNumber));
};

// One text line of the current layout (100 characters) and of the older one (80).
struct BoxTextLine {
  std::string Text;
  bool operator==(const BoxTextLine&) const = default;
};

template <class R>
  requires std::same_as<R, BoxTextLine>
struct RecordLayout<R> {
  static constexpr const char* name = "BoxTextLine";
  static constexpr std::size_t size = 100;
  static constexpr auto fields = std::make_tuple(field("Text", 0, 100, &R::Text));
};

struct OldBoxTextLine {
  std::string Text;
  bool operator==(const OldBoxTextLine&) const = default;
};

template <class R>
  requires std::same_as<R, OldBoxTextLine>
struct RecordLayout<R> {
  static constexpr const char* name = "OldBoxTextLine";
  static constexpr std::size_t size = 80;
  static constexpr auto fields = std::make_tuple(field("Text", 0, 80, &R::Text));
};

// Files of a game's end made ahead of it, by the thread that played the game: the box
// file's bytes, the printed text left beside it and the date both carry, and each slot's
// roster as its team save writes it (for the team number beside it).
struct PreparedEndFiles {
  Bytes boxFile;
  Bytes reportText;
  std::string date;
  PerSlot<std::optional<Bytes>> rosters;
  PerSlot<int> rosterTeams{};
};

// The box file in hand: its name, the header records as last read, and the import's
// team-extras records that replace the loaded teams' while a game is imported.
struct BoxFileState {
  std::string GameFileName;  // a bare name in the league folder
  // Files the end of this game writes, made ahead: the box file, taken by the end's save of
  // it when made for the same date, and the rosters, taken by the team saves.
  std::shared_ptr<PreparedEndFiles> Prepared;
  bool ImportingGames = false;
  PerSlot<TeamMiscRecord> ImportedGameTeamStats;
  BoxGameRecord BoxGameHeader;
  PerSlot<BoxTeamRecord> BoxTeamHeaders;
  BoxStateRecord BoxGameState;
};

}  // namespace tolvane
