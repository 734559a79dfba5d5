#pragma once
// GAME-COMING, the game set-up message: the whole game as the host holds it when the
// client's team is chosen, in 160,860 bytes. The header; the game block (GameSetupRecord,
// 4601 bytes, filled to 5000); both slots' TeamMiscRecord (1000 each), CoachProgramRecord
// (filled to 1500) and TeamRecord (420); then 150 player blocks of ten 100-byte chunks:
// slot 1's players 1..75, then slot 2's, every block sent, empty beyond a team's count.
//
// What the client needs none of goes out blank: the coach programs' passwords (and their
// flags and hashes) and the contact data of the team records.

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/data/record.hpp"
#include "core/data/state.hpp"

namespace tolvane {

inline constexpr std::size_t kGameSetupLength = 160860;
inline constexpr std::size_t kGameBlockAt = 20;
inline constexpr std::size_t kGameBlockLength = 5000;
inline constexpr std::size_t kTeamMiscAt = 5020;
inline constexpr std::size_t kCoachProgramAt = 7020;
inline constexpr std::size_t kCoachProgramChunk = 1500;
inline constexpr std::size_t kTeamRecordAt = 10020;
inline constexpr std::size_t kPlayerBlocksAt = 10860;
inline constexpr std::size_t kPlayerBlockLength = 1000;
inline constexpr int kSetupScoringLines = 40;

// The offset of player `player` of slot `slot` in the message.
constexpr std::size_t PlayerBlockOffset(int slot, int player) {
  return kPlayerBlocksAt + 75 * kPlayerBlockLength * static_cast<std::size_t>(slot - 1) +
         kPlayerBlockLength * static_cast<std::size_t>(player - 1);
}

// The game block. Pairs hold slot 1, then slot 2; spares go out as zero bytes.
struct GameSetupRecord {
  Byte ClientSlot = 0;
  Byte HostSlot = 0;
  std::string TwoPointRule;  // "YES" / "NO"
  Arr<Byte, 1, 2> SlotTeamNumbers;
  Arr<Byte, 1, 2> PlayerCounts;
  Integer ParkNumber = 0;
  Byte Quarter = 0;
  Integer QuarterClock = 0;
  Byte Down = 0;
  Byte YardsToGo = 0;
  std::string PlayCallMode;
  Arr<Byte, 1, 2> Spare50;
  Byte ScoringLineCount = 0;
  Arr<Byte, 1, 80> Spare53;  // the unused line 0
  Arr<std::string, 1, kSetupScoringLines> ScoringSummaryLines;
  std::string GameStarted;  // "Y" once the game has started
  Arr<Byte, 1, 8> Spare3334;
  Byte OffenseSlot = 0;
  Byte DefenseSlot = 0;
  Byte OffenseLineupNumber = 0;
  Byte DefenseLineupNumber = 0;
  Byte YardsToGoal = 0;
  Arr<Byte, 1, 19> Spare3347;
  Byte WindCounter = 0;
  Byte OpeningKickerSlot = 0;
  Byte OpeningReceiverSlot = 0;
  Arr<Byte, 1, 2> Spare3369;
  std::string WindShort;  // the wind text's first six characters
  std::string WeatherText;
  Byte SnowLevel = 0;
  Byte RainLevel = 0;
  Arr<Byte, 1, 2> ScoreBySlot;
  Arr2<Byte, 1, 7, 1, 2> ScoreByQuarter;  // (period, slot)
  // The kind of game as its letter ('L' league, 'E' exhibition), so that the client's box
  // score shows the teams' records as the host's does; 0 from a host that does not say.
  Byte GameTypeLetter = 0;
  Byte Month = 0;  // 8 August .. 13 January; 0 none
  Arr3<Byte, 1, 2, 1, 11, 1, 7> OffenseLineups;  // (slot, place, line-up)
  Arr3<Byte, 1, 2, 1, 11, 1, 7> DefenseLineups;
  Arr<Byte, 1, 2> FieldGoalKickers;
  Arr<Byte, 1, 2> KickoffKickers;
  Arr<Byte, 1, 2> Punters;
  Arr<Byte, 1, 2> PuntReturners;
  Arr2<Byte, 1, 2, 1, 3> KickReturners;  // (slot, returner)
  Arr<Byte, 1, 8> Spare3731;
  Arr<Byte, 1, 2> KickReturns;
  Arr<Integer, 1, 2> KickReturnYards;
  Arr<Byte, 1, 2> Spare3745;
  Arr<Byte, 1, 2> Safeties;
  Arr<Byte, 1, 8> Spare3749;
  Arr<Byte, 1, 2> RushAttempts;
  Arr<Integer, 1, 2> RushYards;
  Arr<Byte, 1, 2> PassAttempts;
  Arr<Byte, 1, 2> PassCompletions;
  Arr<Integer, 1, 2> PassYards;
  Arr<Byte, 1, 2> RushingTouchdowns;
  Arr<Byte, 1, 2> InterceptionsThrown;
  Arr<Byte, 1, 2> TimesSacked;
  Arr<Byte, 1, 2> TouchdownPasses;
  Arr<Byte, 1, 2> ExtraPointAttempts;
  Arr<Byte, 1, 2> ExtraPointsMade;
  Arr<Byte, 1, 2> FieldGoalAttempts;
  Arr<Byte, 1, 2> FieldGoalsMade;
  Arr<Byte, 1, 2> Punts;
  Arr<Integer, 1, 2> PuntYards;
  Arr<Byte, 1, 2> PuntReturns;
  Arr<Integer, 1, 2> PuntReturnYards;
  Arr<Byte, 1, 2> Spare3799;
  Arr2<Byte, 1, 75, 1, 2> RushingUsagePenalties;  // (player, slot)
  Arr2<Byte, 1, 75, 1, 2> ReceivingUsagePenalties;
  Arr2<Byte, 1, 75, 1, 2> PassingUsagePenalties;
  Arr<Byte, 1, 20> Spare4251;
  Integer Temperature = 0;
  std::string WindText;
  Arr<std::string, 1, 2> LogoFiles;
  Arr<Byte, 1, 2> FirstSpecialTeamers;
  Arr<Byte, 1, 2> SecondSpecialTeamers;
  Arr<Byte, 1, 2> LongSnappers;
  Arr<Byte, 1, 2> Holders;
  Arr<Byte, 1, 4> Spare4351;
  Arr<Byte, 1, 246> Spare4355;
  bool operator==(const GameSetupRecord&) const = default;
};

template <class R>
  requires std::same_as<R, GameSetupRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "GameSetupRecord";
  static constexpr std::size_t size = 4601;
  static constexpr auto fields = std::make_tuple(
      field("ClientSlot", 0, 1, &R::ClientSlot), field("HostSlot", 1, 1, &R::HostSlot),
      field("TwoPointRule", 2, 7, &R::TwoPointRule), field("SlotTeamNumbers", 9, 2, &R::SlotTeamNumbers),
      field("PlayerCounts", 11, 2, &R::PlayerCounts), field("ParkNumber", 13, 2, &R::ParkNumber),
      field("Quarter", 15, 1, &R::Quarter), field("QuarterClock", 16, 2, &R::QuarterClock),
      field("Down", 18, 1, &R::Down), field("YardsToGo", 19, 1, &R::YardsToGo),
      field("PlayCallMode", 20, 30, &R::PlayCallMode), field("Spare50", 50, 2, &R::Spare50),
      field("ScoringLineCount", 52, 1, &R::ScoringLineCount), field("Spare53", 53, 80, &R::Spare53),
      field("ScoringSummaryLines", 133, 3200, &R::ScoringSummaryLines),
      field("GameStarted", 3333, 1, &R::GameStarted), field("Spare3334", 3334, 8, &R::Spare3334),
      field("OffenseSlot", 3342, 1, &R::OffenseSlot), field("DefenseSlot", 3343, 1, &R::DefenseSlot),
      field("OffenseLineupNumber", 3344, 1, &R::OffenseLineupNumber),
      field("DefenseLineupNumber", 3345, 1, &R::DefenseLineupNumber),
      field("YardsToGoal", 3346, 1, &R::YardsToGoal), field("Spare3347", 3347, 19, &R::Spare3347),
      field("WindCounter", 3366, 1, &R::WindCounter), field("OpeningKickerSlot", 3367, 1, &R::OpeningKickerSlot),
      field("OpeningReceiverSlot", 3368, 1, &R::OpeningReceiverSlot), field("Spare3369", 3369, 2, &R::Spare3369),
      field("WindShort", 3371, 6, &R::WindShort), field("WeatherText", 3377, 12, &R::WeatherText),
      field("SnowLevel", 3389, 1, &R::SnowLevel), field("RainLevel", 3390, 1, &R::RainLevel),
      field("ScoreBySlot", 3391, 2, &R::ScoreBySlot), field("ScoreByQuarter", 3393, 14, &R::ScoreByQuarter),
      field("GameTypeLetter", 3407, 1, &R::GameTypeLetter), field("Month", 3408, 1, &R::Month),
      field("OffenseLineups", 3409, 154, &R::OffenseLineups),
      field("DefenseLineups", 3563, 154, &R::DefenseLineups),
      field("FieldGoalKickers", 3717, 2, &R::FieldGoalKickers), field("KickoffKickers", 3719, 2, &R::KickoffKickers),
      field("Punters", 3721, 2, &R::Punters), field("PuntReturners", 3723, 2, &R::PuntReturners),
      field("KickReturners", 3725, 6, &R::KickReturners), field("Spare3731", 3731, 8, &R::Spare3731),
      field("KickReturns", 3739, 2, &R::KickReturns), field("KickReturnYards", 3741, 4, &R::KickReturnYards),
      field("Spare3745", 3745, 2, &R::Spare3745), field("Safeties", 3747, 2, &R::Safeties),
      field("Spare3749", 3749, 8, &R::Spare3749), field("RushAttempts", 3757, 2, &R::RushAttempts),
      field("RushYards", 3759, 4, &R::RushYards), field("PassAttempts", 3763, 2, &R::PassAttempts),
      field("PassCompletions", 3765, 2, &R::PassCompletions), field("PassYards", 3767, 4, &R::PassYards),
      field("RushingTouchdowns", 3771, 2, &R::RushingTouchdowns),
      field("InterceptionsThrown", 3773, 2, &R::InterceptionsThrown),
      field("TimesSacked", 3775, 2, &R::TimesSacked), field("TouchdownPasses", 3777, 2, &R::TouchdownPasses),
      field("ExtraPointAttempts", 3779, 2, &R::ExtraPointAttempts),
      field("ExtraPointsMade", 3781, 2, &R::ExtraPointsMade),
      field("FieldGoalAttempts", 3783, 2, &R::FieldGoalAttempts),
      field("FieldGoalsMade", 3785, 2, &R::FieldGoalsMade), field("Punts", 3787, 2, &R::Punts),
      field("PuntYards", 3789, 4, &R::PuntYards), field("PuntReturns", 3793, 2, &R::PuntReturns),
      field("PuntReturnYards", 3795, 4, &R::PuntReturnYards), field("Spare3799", 3799, 2, &R::Spare3799),
      field("RushingUsagePenalties", 3801, 150, &R::RushingUsagePenalties),
      field("ReceivingUsagePenalties", 3951, 150, &R::ReceivingUsagePenalties),
      field("PassingUsagePenalties", 4101, 150, &R::PassingUsagePenalties),
      field("Spare4251", 4251, 20, &R::Spare4251), field("Temperature", 4271, 2, &R::Temperature),
      field("WindText", 4273, 20, &R::WindText), field("LogoFiles", 4293, 50, &R::LogoFiles),
      field("FirstSpecialTeamers", 4343, 2, &R::FirstSpecialTeamers),
      field("SecondSpecialTeamers", 4345, 2, &R::SecondSpecialTeamers),
      field("LongSnappers", 4347, 2, &R::LongSnappers), field("Holders", 4349, 2, &R::Holders),
      field("Spare4351", 4351, 4, &R::Spare4351), field("Spare4355", 4355, 246, &R::Spare4355));
};

// One player's block: his record and lines of the three kinds, his splits of the season and
// of this game, his extras and depth ranks.
struct SetupPlayerBlock {
  PlayerRecord Player;
  StatLineRecord RealLine;    // kind 1
  StatLineRecord SeasonLine;  // kind 2
  StatLineRecord GameLine;    // kind 3
  PassSplitsRecord SeasonPassSplits;
  PassSplitsRecord GamePassSplits;
  RushReceiveSplitsRecord SeasonRushReceiveSplits;
  RushReceiveSplitsRecord GameRushReceiveSplits;
  PlayerExtraRecord Extra;
  DepthRankRecord DepthRanks;
  bool operator==(const SetupPlayerBlock&) const = default;
};

// The message read into its records.
struct GameSetupMessage {
  GameSetupRecord game;
  PerSlot<TeamMiscRecord> teamMiscs;
  PerSlot<CoachProgramRecord> coachPrograms;
  PerSlot<TeamRecord> teams;
  Arr2<SetupPlayerBlock, 1, 2, 1, 75> players;  // (slot, player)
};

// Builds GAME-COMING from the game in progress. Line-up entries above 100 are first set
// to 0 in the game itself, and a negative YardsToGoal to 0. `twoPointRule` is the league's.
Bytes BuildGameSetupMessage(Game& game, bool twoPointRule);

// Reads a GAME-COMING (the whole message, header included). Nothing, with `error` set, when
// it cannot be a game: the wrong length, slots that are not 1 and 2, a situation no game
// has. What a client needs in range is put in range: counts above 75 read as 75, more
// than 40 scoring lines as 40, line-up and job entries that name no player as 0, file
// names that are not bare names as blank; the password and contact fields read as blank.
std::unique_ptr<GameSetupMessage> ReadGameSetupMessage(std::span<const Byte> message, std::string& error);

}  // namespace tolvane
