/*
 * Declares fixed-width records in which the host's game travels as bytes, and the functions at
 * both ends of that trip. A host function fills a record from the Game and encodes it through its
 * RecordLayout; on the client a Read function decodes the same layout into a record or an error,
 * and an Apply function writes the accepted record into the client's Game. The layout is thus the
 * contract between two machines: a changed width or offset must change on both. The layouts here
 * open with a 20-character Kind, and team arrays are indexed by slot 1 or 2.
 */
#pragma once
// The messages a head-to-head game's host sends to keep the client's copy of the game in
// step: the next call due with both teams' line-ups (PLAYBOX), the scoreboard, the clock
// situation, the penalty called (REFEREE), the coin-toss and replay windows' texts, the
// play's narration and analysis (PLAYBYPLAY) and the statistics after a play (UPDATE).
// Each record is laid out once below; a builder reads the game, a reader checks every
// field, and an applier copies what the client keeps into its game. The client computes
// no play and no statistics: it keeps the host's.

#include <optional>
#include <span>
#include <string>

#include "core/data/record.hpp"
#include "core/data/state.hpp"
#include "core/network/call_messages.hpp"

namespace tolvane {

// At most this many narration lines travel with a play.
inline constexpr int kSentNarrationLines = 20;

// Holds the line-ups, kickers and returners of both slots, not only of the units on the field. The
// slot and line-up numbers near the top choose among them: with OffenseSlot 2 and
// OffenseLineupNumber 3, the offense stands in OffenseLineups(2, 1 to 11, 3). The numbers start at
// 0, which lies outside those arrays' ranges, so they must be filled in before they are used as an
// index.
struct PlayboxRecord {
  std::string Kind;
  std::string PlayCallMode;
  Byte OffenseSlot = 0;
  Byte DefenseSlot = 0;
  Byte OffenseLineupNumber = 0;
  Byte DefenseLineupNumber = 0;
  // The layout gives this array 154 bytes: 2 slots x 11 places x 7 line-ups, one byte each. A
  // change to kLineupPlaces or kLineups therefore shifts whatever follows it in the record.
  Arr3<Byte, 1, 2, 1, kLineupPlaces, 1, kLineups> OffenseLineups;  // (slot, place, line-up)
  Arr3<Byte, 1, 2, 1, kLineupPlaces, 1, kLineups> DefenseLineups;
  Arr2<Byte, 1, 2, 1, 3> KickReturners;  // (slot, returner)
  Arr<Byte, 1, 2> PuntReturners;
  Arr<Byte, 1, 2> Punters;
  Arr<Byte, 1, 2> FieldGoalKickers;
  Arr<Byte, 1, 2> KickoffKickers;
  std::string HurryUpRequested;
  std::string SafetyFlag;
  std::string WindSign;
  Arr<Byte, 1, 2> SwapCornersFlags;
  std::string PlayClockOn;
  Byte OffensePlayClock = 0;
  Byte DefensePlayClock = 0;
  Arr<Byte, 1, 2> FirstSpecialTeamers;
  Arr<Byte, 1, 2> SecondSpecialTeamers;
  Arr<Byte, 1, 2> LongSnappers;
  Arr<Byte, 1, 2> Holders;
  Byte SpecialFormation = 0;
  Byte Pace = 0;
  std::string ShotgunOption;
  Arr<Byte, 1, 2> RbWideFlags;
  Arr<Byte, 1, 2> RbWideSlots;
  Arr<Byte, 1, 2> RbWidePlayers;
};

// The constraint makes this partial specialization match PlayboxRecord alone and leaves the short
// name R for the member pointers below. It has to be declared before RecordLayout<PlayboxRecord>
// is first used, as the language requires of a specialization.
template <class R>
  requires std::same_as<R, PlayboxRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "PlayboxRecord";
  // The end of the last field: RbWidePlayers at 396 plus its 2 bytes. The fields leave no gaps, so
  // the size is also the sum of their widths.
  static constexpr std::size_t size = 398;
  // An entry gives name, offset from 0, width in bytes and member. An offset is the previous
  // offset plus the previous width: PlayCallMode starts at 20 and takes 25, so OffenseSlot stands
  // at 45. The numbers are written out by hand, so widening one field means moving the offsets
  // after it and the size. The order and padding of the struct itself play no part.
  static constexpr auto fields = std::make_tuple(
      field("Kind", 0, 20, &R::Kind), field("PlayCallMode", 20, 25, &R::PlayCallMode),
      field("OffenseSlot", 45, 1, &R::OffenseSlot), field("DefenseSlot", 46, 1, &R::DefenseSlot),
      field("OffenseLineupNumber", 47, 1, &R::OffenseLineupNumber),
      field("DefenseLineupNumber", 48, 1, &R::DefenseLineupNumber), field("OffenseLineups", 49, 154, &R::OffenseLineups),
      field("DefenseLineups", 203, 154, &R::DefenseLineups), field("KickReturners", 357, 6, &R::KickReturners),
      field("PuntReturners", 363, 2, &R::PuntReturners), field("Punters", 365, 2, &R::Punters),
      field("FieldGoalKickers", 367, 2, &R::FieldGoalKickers), field("KickoffKickers", 369, 2, &R::KickoffKickers),
      field("HurryUpRequested", 371, 3, &R::HurryUpRequested), field("SafetyFlag", 374, 1, &R::SafetyFlag),
      field("WindSign", 375, 1, &R::WindSign), field("SwapCornersFlags", 376, 2, &R::SwapCornersFlags),
      field("PlayClockOn", 378, 1, &R::PlayClockOn), field("OffensePlayClock", 379, 1, &R::OffensePlayClock),
      field("DefensePlayClock", 380, 1, &R::DefensePlayClock),
      field("FirstSpecialTeamers", 381, 2, &R::FirstSpecialTeamers),
      field("SecondSpecialTeamers", 383, 2, &R::SecondSpecialTeamers),
      field("LongSnappers", 385, 2, &R::LongSnappers), field("Holders", 387, 2, &R::Holders),
      field("SpecialFormation", 389, 1, &R::SpecialFormation), field("Pace", 390, 1, &R::Pace),
      field("ShotgunOption", 391, 1, &R::ShotgunOption), field("RbWideFlags", 392, 2, &R::RbWideFlags),
      field("RbWideSlots", 394, 2, &R::RbWideSlots), field("RbWidePlayers", 396, 2, &R::RbWidePlayers));
};

// Carries line-up numbers but no players, so those numbers mean something only beside line-ups the
// client already holds.
struct ScoreboardRecord {
  std::string Kind;
  Byte Quarter = 0;
  Byte Down = 0;
  // This and YardsToGoal are both Byte and neighbours in the layout (22 and 23). Mixing them up
  // compiles, and shows only as a wrong distance on the client.
  Byte YardsToGo = 0;
  Byte YardsToGoal = 0;
  Integer QuarterClock = 0;
  Byte OffenseSlot = 0;
  Byte DefenseSlot = 0;
  Byte OffenseLineupNumber = 0;
  Byte DefenseLineupNumber = 0;
  Arr<Byte, 1, 2> ScoreBySlot;
  Arr<Byte, 1, 2> TimeoutsLeft;
  std::string HurryUpRequested;
  Byte DrivePlays = 0;
  Integer DriveYards = 0;
  // Two bytes wide, so a drive longer than 255 seconds (4:15) still fits.
  Integer DriveSeconds = 0;
};

// An Integer takes 2 bytes here, and an array of Byte by slot takes one byte per slot: ScoreBySlot
// at 30 puts TimeoutsLeft at 32 and HurryUpRequested at 34. The last field, DriveSeconds at 40,
// ends the record at 42.
template <class R>
  requires std::same_as<R, ScoreboardRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "ScoreboardRecord";
  static constexpr std::size_t size = 42;
  static constexpr auto fields = std::make_tuple(
      field("Kind", 0, 20, &R::Kind), field("Quarter", 20, 1, &R::Quarter), field("Down", 21, 1, &R::Down),
      field("YardsToGo", 22, 1, &R::YardsToGo), field("YardsToGoal", 23, 1, &R::YardsToGoal),
      field("QuarterClock", 24, 2, &R::QuarterClock), field("OffenseSlot", 26, 1, &R::OffenseSlot),
      field("DefenseSlot", 27, 1, &R::DefenseSlot), field("OffenseLineupNumber", 28, 1, &R::OffenseLineupNumber),
      field("DefenseLineupNumber", 29, 1, &R::DefenseLineupNumber), field("ScoreBySlot", 30, 2, &R::ScoreBySlot),
      field("TimeoutsLeft", 32, 2, &R::TimeoutsLeft), field("HurryUpRequested", 34, 3, &R::HurryUpRequested),
      field("DrivePlays", 37, 1, &R::DrivePlays), field("DriveYards", 38, 2, &R::DriveYards),
      field("DriveSeconds", 40, 2, &R::DriveSeconds));
};

// Names the two teams in two ways, by machine (ClientSlot, HostSlot) and by side of the ball
// (OffenseSlot, DefenseSlot). Comparing them tells who has the ball: ClientSlot 2 with OffenseSlot
// 1 means the client's team is defending.
struct ClockRecord {
  std::string Kind;
  Byte Down = 0;
  Byte YardsToGo = 0;
  Integer QuarterClock = 0;
  Byte Quarter = 0;
  Byte ClientSlot = 0;
  Byte HostSlot = 0;
  Byte OffenseSlot = 0;
  Byte DefenseSlot = 0;
};

// Facts shared with ScoreboardRecord stand elsewhere here: Down is at 20 instead of 21,
// QuarterClock at 22 instead of 24. Kind must therefore settle which layout applies before a later
// byte is interpreted.
template <class R>
  requires std::same_as<R, ClockRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "ClockRecord";
  static constexpr std::size_t size = 29;
  static constexpr auto fields = std::make_tuple(
      field("Kind", 0, 20, &R::Kind), field("Down", 20, 1, &R::Down), field("YardsToGo", 21, 1, &R::YardsToGo),
      field("QuarterClock", 22, 2, &R::QuarterClock), field("Quarter", 24, 1, &R::Quarter),
      field("ClientSlot", 25, 1, &R::ClientSlot), field("HostSlot", 26, 1, &R::HostSlot),
      field("OffenseSlot", 27, 1, &R::OffenseSlot), field("DefenseSlot", 28, 1, &R::DefenseSlot));
};

// The six fields from PenaltyLossOfDown to PenaltyEnforced are one-character texts, not bool or
// Byte. They start out empty, so a test has to compare the character and cannot rely on zero or
// non-zero.
struct RefereeRecord {
  std::string Kind;
  std::string PenaltyKind;
  std::string PenaltyLossOfDown;
  std::string PenaltyAutoFirstDown;
  std::string PenaltyAddedToPlay;
  std::string PenaltyAutoAccept;
  std::string PenaltyAutoDecline;
  std::string PenaltyEnforced;
  Byte PenaltyDecidingSlot = 0;
  std::string PenaltyText;
  // An Integer, because a play can lose ground and a Byte has no room for a negative number.
  Integer PlayYards = 0;
  Integer PenaltyYards = 0;
  std::string FlaggedPenaltyName;
};

// The texts have fixed room: 10 characters for PenaltyKind, 40 for PenaltyText and 30 for
// FlaggedPenaltyName. Anything longer cannot travel whole, so new penalty wording has to fit these
// widths.
template <class R>
  requires std::same_as<R, RefereeRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "RefereeRecord";
  static constexpr std::size_t size = 111;
  static constexpr auto fields = std::make_tuple(
      field("Kind", 0, 20, &R::Kind), field("PenaltyKind", 20, 10, &R::PenaltyKind),
      field("PenaltyLossOfDown", 30, 1, &R::PenaltyLossOfDown),
      field("PenaltyAutoFirstDown", 31, 1, &R::PenaltyAutoFirstDown),
      field("PenaltyAddedToPlay", 32, 1, &R::PenaltyAddedToPlay),
      field("PenaltyAutoAccept", 33, 1, &R::PenaltyAutoAccept),
      field("PenaltyAutoDecline", 34, 1, &R::PenaltyAutoDecline), field("PenaltyEnforced", 35, 1, &R::PenaltyEnforced),
      field("PenaltyDecidingSlot", 36, 1, &R::PenaltyDecidingSlot), field("PenaltyText", 37, 40, &R::PenaltyText),
      field("PlayYards", 77, 2, &R::PlayYards), field("PenaltyYards", 79, 2, &R::PenaltyYards),
      field("FlaggedPenaltyName", 81, 30, &R::FlaggedPenaltyName));
};

struct CoinTossFormRecord {
  std::string Kind;
  // A character and not a number: slot 1 travels as "1", whose byte is 49, while OffenseSlot in
  // the other records holds the value 1 itself. Convert it before indexing an array by slot.
  std::string WinnerSlot;   // one digit
  std::string ChooserSlot;  // one digit
  std::string Caption;
};

// The caption has 50 characters of room, from 22 to the end at 72. CoinTossFormMessage receives
// its text from the caller, so the caller's wording has to fit.
template <class R>
  requires std::same_as<R, CoinTossFormRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "CoinTossFormRecord";
  static constexpr std::size_t size = 72;
  static constexpr auto fields =
      std::make_tuple(field("Kind", 0, 20, &R::Kind), field("WinnerSlot", 20, 1, &R::WinnerSlot),
                      field("ChooserSlot", 21, 1, &R::ChooserSlot), field("Caption", 22, 50, &R::Caption));
};

struct DisplayChallengeRecord {
  std::string Kind;
  std::string Text;
  // A chance of 45 travels as " 45" and one of 5 as "  5"; 100 fills the field. Blanks in front
  // are therefore normal and must be accepted when the number is read back.
  std::string ReversalChance;  // right-aligned in three characters
  std::string ChallengingSlot; // one digit
  std::string BoothReview;     // "Y" / "N"
};

template <class R>
  requires std::same_as<R, DisplayChallengeRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "DisplayChallengeRecord";
  static constexpr std::size_t size = 225;
  static constexpr auto fields = std::make_tuple(
      field("Kind", 0, 20, &R::Kind), field("Text", 20, 200, &R::Text),
      field("ReversalChance", 220, 3, &R::ReversalChance), field("ChallengingSlot", 223, 1, &R::ChallengingSlot),
      field("BoothReview", 224, 1, &R::BoothReview));
};

// Three groups share this record: the narration with its per-line data, the two calls with the
// odds that belong to them, and the players and yards of the result. Fields of one group do not
// always stand together: PlayYards follows the odds, while PlayCall and PassRoute come after it,
// far from DefenseCall.
struct PlayByPlayRecord {
  std::string Kind;
  // Tells how many entries of Lines hold narration. A play told in 27 lines goes out with its
  // first 20 and a count of 20; a count of 27 would lead a loop past the end of Lines.
  Byte PbpLineCount = 0;
  // Twenty lines of 40 characters fill the layout's 800 bytes. The constant sets the number of
  // entries, but the widths in the layout (800 here, 20 for SoundCodes) are plain numbers, so
  // raising it means changing both widths and the offsets after them.
  Arr<std::string, 1, kSentNarrationLines> Lines;
  Byte PenaltyFlagLine = 0;
  Arr<Byte, 1, kSentNarrationLines> SoundCodes;
  std::string DefenseCall;
  std::string CoverageType;
  std::string CoverageDepth;
  std::string LineShading;
  Byte PlayKind = 0;
  Byte KeyedPlayer = 0;
  Arr<Byte, 1, 2> DoubledReceivers;
  std::string PassSpread;
  std::string DefenseStyle;
  Byte TripleCoveredReceiver = 0;
  Byte PlayKindByPlay = 0;
  // Four lines of 30 characters make the 120 bytes of this field; the defense has six such lines,
  // 180 bytes.
  Arr<std::string, 1, 4> OffenseCallLines;
  Arr<std::string, 1, 6> DefenseCallLines;
  double RunAverageGain = 0;
  Integer RunGainChance = 0;
  double RunGain10Chance = 0;
  double RunGain30Chance = 0;
  Integer RunWorstGain = 0;
  double FumbleChance = 0;
  std::string PlayResult;
  double CompletionChance = 0;
  double IncompletionChance = 0;
  double InterceptionChance = 0;
  double SackChance = 0;
  double QbRunChance = 0;
  // A text among doubles: a chance of 12.5 travels as the characters "12.5" in a field of 30. It
  // has to be parsed before it can be used as a number, and the reader must be ready for
  // characters that form none.
  std::string DumpoffChance;  // the number in decimal
  double PassAverageGain = 0;
  Arr<double, 1, 6> KickOdds;
  // Runs from 0 to 25, so 26 entries of 2 bytes make 52, while Lines runs from 1 to 20. A loop
  // written for one range does not suit the other.
  Arr<Integer, 0, 25> LineBallSpots;
  Arr<Integer, 0, 25> LineBallInAirFlags;
  Integer BadSnapOdds = 0;
  Integer BustedPlayOdds = 0;
  Integer PlayYards = 0;
  std::string PassRoute;
  std::string PlayCall;
  std::string RunSide;
  std::string ShotgunOption;
  std::string RolloutOption;
  // The layout's 75 bytes, one per entry, tie kMaxPlayers to 75. The five player tables of
  // StatsUpdateRecord depend on the same number, with 150 bytes for 75 players in two slots.
  Arr<Byte, 1, kMaxPlayers> BlitzingPlayers;
  Byte BallCarrier = 0;
  Byte Tackler = 0;
  Byte SpecialFormation = 0;
  Integer PuntDistance = 0;
  std::string PassOutcome;
  std::string PuntResult;
  std::string PlayCallMode;
  Byte YardsToGoal = 0;
  Byte Interceptor = 0;
  Integer Spare1647 = 0;
  Byte OffenseLineupNumber = 0;
  Byte DefenseLineupNumber = 0;
  Byte KickoffDistance = 0;
  Byte KickReturnerUsed = 0;
  Byte Sacker = 0;
  Byte HurryingRusher = 0;
  Integer PuntReturnYards = 0;
};

// A double takes 8 bytes and starts wherever the field before it ends, RunAverageGain at the odd
// offset 1203 for example. The message therefore cannot be read by laying a struct over it; values
// have to be copied out field by field.
template <class R>
  requires std::same_as<R, PlayByPlayRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "PlayByPlayRecord";
  static constexpr std::size_t size = 1657;
  static constexpr auto fields = std::make_tuple(
      field("Kind", 0, 20, &R::Kind), field("PbpLineCount", 20, 1, &R::PbpLineCount), field("Lines", 21, 800, &R::Lines),
      field("PenaltyFlagLine", 821, 1, &R::PenaltyFlagLine), field("SoundCodes", 822, 20, &R::SoundCodes),
      field("DefenseCall", 842, 10, &R::DefenseCall), field("CoverageType", 852, 4, &R::CoverageType),
      field("CoverageDepth", 856, 10, &R::CoverageDepth), field("LineShading", 866, 12, &R::LineShading),
      field("PlayKind", 878, 1, &R::PlayKind), field("KeyedPlayer", 879, 1, &R::KeyedPlayer),
      field("DoubledReceivers", 880, 2, &R::DoubledReceivers), field("PassSpread", 882, 7, &R::PassSpread),
      field("DefenseStyle", 889, 12, &R::DefenseStyle), field("TripleCoveredReceiver", 901, 1, &R::TripleCoveredReceiver),
      field("PlayKindByPlay", 902, 1, &R::PlayKindByPlay), field("OffenseCallLines", 903, 120, &R::OffenseCallLines),
      field("DefenseCallLines", 1023, 180, &R::DefenseCallLines), field("RunAverageGain", 1203, 8, &R::RunAverageGain),
      field("RunGainChance", 1211, 2, &R::RunGainChance), field("RunGain10Chance", 1213, 8, &R::RunGain10Chance),
      field("RunGain30Chance", 1221, 8, &R::RunGain30Chance), field("RunWorstGain", 1229, 2, &R::RunWorstGain),
      field("FumbleChance", 1231, 8, &R::FumbleChance), field("PlayResult", 1239, 30, &R::PlayResult),
      field("CompletionChance", 1269, 8, &R::CompletionChance),
      field("IncompletionChance", 1277, 8, &R::IncompletionChance),
      field("InterceptionChance", 1285, 8, &R::InterceptionChance), field("SackChance", 1293, 8, &R::SackChance),
      field("QbRunChance", 1301, 8, &R::QbRunChance), field("DumpoffChance", 1309, 30, &R::DumpoffChance),
      field("PassAverageGain", 1339, 8, &R::PassAverageGain), field("KickOdds", 1347, 48, &R::KickOdds),
      field("LineBallSpots", 1395, 52, &R::LineBallSpots), field("LineBallInAirFlags", 1447, 52, &R::LineBallInAirFlags),
      field("BadSnapOdds", 1499, 2, &R::BadSnapOdds), field("BustedPlayOdds", 1501, 2, &R::BustedPlayOdds),
      field("PlayYards", 1503, 2, &R::PlayYards), field("PassRoute", 1505, 12, &R::PassRoute),
      field("PlayCall", 1517, 20, &R::PlayCall), field("RunSide", 1537, 1, &R::RunSide),
      field("ShotgunOption", 1538, 1, &R::ShotgunOption), field("RolloutOption", 1539, 1, &R::RolloutOption),
      field("BlitzingPlayers", 1540, 75, &R::BlitzingPlayers), field("BallCarrier", 1615, 1, &R::BallCarrier),
      field("Tackler", 1616, 1, &R::Tackler), field("SpecialFormation", 1617, 1, &R::SpecialFormation),
      field("PuntDistance", 1618, 2, &R::PuntDistance), field("PassOutcome", 1620, 2, &R::PassOutcome),
      field("PuntResult", 1622, 3, &R::PuntResult), field("PlayCallMode", 1625, 20, &R::PlayCallMode),
      field("YardsToGoal", 1645, 1, &R::YardsToGoal), field("Interceptor", 1646, 1, &R::Interceptor),
      field("Spare1647", 1647, 2, &R::Spare1647), field("OffenseLineupNumber", 1649, 1, &R::OffenseLineupNumber),
      field("DefenseLineupNumber", 1650, 1, &R::DefenseLineupNumber),
      field("KickoffDistance", 1651, 1, &R::KickoffDistance), field("KickReturnerUsed", 1652, 1, &R::KickReturnerUsed),
      field("Sacker", 1653, 1, &R::Sacker), field("HurryingRusher", 1654, 1, &R::HurryingRusher),
      field("PuntReturnYards", 1655, 2, &R::PuntReturnYards));
};

// Has two sets of slots and line-up numbers: those prefixed with Play, and a plain set after them.
// One record can thus name one offense for the play and another for the game as it now stands,
// such as PlayOffenseSlot 1 and OffenseSlot 2 once the ball has changed hands. Code that credits
// the play and code that sets up the next call must not take each other's set.
struct StatsUpdateRecord {
  std::string Kind;
  Byte PlayOffenseSlot = 0;
  Byte PlayDefenseSlot = 0;
  Byte PlayOffenseLineupNumber = 0;
  Byte PlayDefenseLineupNumber = 0;
  Byte OffenseSlot = 0;
  Byte DefenseSlot = 0;
  Byte OffenseLineupNumber = 0;
  Byte DefenseLineupNumber = 0;
  Arr<Byte, 1, kLineupPlaces> OffensePlayers;
  Arr<Byte, 1, kLineupPlaces> DefensePlayers;
  Byte LineZeroSlot = 0;
  Byte LineZeroPlayer = 0;
  Byte BallCarrier = 0;
  Byte Passer = 0;
  Byte Tackler = 0;
  Byte PassDefender = 0;
  Byte Interceptor = 0;
  Byte HurryingRusher = 0;
  Arr2<Byte, 1, 100, 0, 6> Lines;  // (byte, line)
  Arr<Byte, 1, 2> FirstDowns;
  Arr<Byte, 1, 2> Turnovers;
  Arr<Byte, 1, 2> ThirdDownAttempts;
  Arr<Byte, 1, 2> ThirdDownConversions;
  Arr<Byte, 1, 2> FourthDownAttempts;
  Arr<Byte, 1, 2> FourthDownConversions;
  // The period comes first and the slot second: slot 2 in period 1 is (1, 2). PlayboxRecord's
  // arrays put the slot first, and since both indexes are plain numbers, a swapped pair compiles
  // and picks another entry. The 14 bytes are 7 periods x 2 slots.
  Arr2<Byte, 1, kScorePeriods, 1, 2> ScoreByQuarter;  // (period, slot)
  Arr<Byte, 1, 2> KickReturns;
  Arr<Integer, 1, 2> KickReturnYards;
  Arr<Byte, 1, 2> Fumbles;
  Arr<Byte, 1, 2> Safeties;
  // Ten bytes per variant: the double's 8 and 2 more, so the second variant begins at entry 11.
  // The bytes cannot be read as two doubles in a row.
  Arr<Byte, 1, 20> SeasonLengthRatios;  // two variants holding a double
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
  Arr<Integer, 1, 2> SackYardsLost;
  Arr<Byte, 1, 2> Penalties;
  Arr<Integer, 1, 2> PenaltyYards;
  Arr<Long, 1, 2> PossessionSeconds;
  Arr<Byte, 1, 2> TimeoutsLeft;
  // Only one row of the log travels with this count. The client's log therefore grows message by
  // message, and a later UPDATE does not bring back the rows of an earlier one.
  Integer PlayLogCount = 0;
  Arr<Byte, 1, 100> PlayLogRow;
  Byte ScoringLineCount = 0;
  std::string ScoringLine;
  std::string HurryUpRequested;
  // The builder gets this as a bool, but it travels as a text of up to three characters, so
  // builder and reader must agree on the wording.
  std::string TwoPointRule;
  Arr2<Byte, 1, kMaxPlayers, 1, 2> RushingUsage;  // (player, slot)
  Arr2<Byte, 1, kMaxPlayers, 1, 2> ReceivingUsage;
  Arr2<Byte, 1, kMaxPlayers, 1, 2> PassingUsage;
  // Indexed (player, slot). Together with InjuryGames it tells ApplyStatsUpdate who can no longer
  // play, so a mark here also changes line-ups on the client, not just a statistic.
  Arr2<Byte, 1, kMaxPlayers, 1, 2> OutOfGame;
  Arr2<Byte, 1, kMaxPlayers, 1, 2> InjuryGames;
  Byte ReplayChallenges = 0;
  Arr<Byte, 1, 2> ChallengesLeft;
  Integer Temperature = 0;
  std::string WindText;
  std::string WeatherText;
  Byte RainLevel = 0;
  Byte SnowLevel = 0;
  std::string StadiumName;
  std::string City;
};

// Two blocks make up most of the 1912 bytes: Lines with 700 from 58, and the five player tables
// with 750 from 1065. Pairs by slot take 2 bytes as Byte, 4 as Integer and 8 as Long: RushYards at
// 816 puts PassAttempts at 820, and PossessionSeconds at 866 puts TimeoutsLeft at 874.
template <class R>
  requires std::same_as<R, StatsUpdateRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "StatsUpdateRecord";
  static constexpr std::size_t size = 1912;
  static constexpr auto fields = std::make_tuple(
      field("Kind", 0, 20, &R::Kind), field("PlayOffenseSlot", 20, 1, &R::PlayOffenseSlot),
      field("PlayDefenseSlot", 21, 1, &R::PlayDefenseSlot),
      field("PlayOffenseLineupNumber", 22, 1, &R::PlayOffenseLineupNumber),
      field("PlayDefenseLineupNumber", 23, 1, &R::PlayDefenseLineupNumber), field("OffenseSlot", 24, 1, &R::OffenseSlot),
      field("DefenseSlot", 25, 1, &R::DefenseSlot), field("OffenseLineupNumber", 26, 1, &R::OffenseLineupNumber),
      field("DefenseLineupNumber", 27, 1, &R::DefenseLineupNumber), field("OffensePlayers", 28, 11, &R::OffensePlayers),
      field("DefensePlayers", 39, 11, &R::DefensePlayers), field("LineZeroSlot", 50, 1, &R::LineZeroSlot),
      field("LineZeroPlayer", 51, 1, &R::LineZeroPlayer), field("BallCarrier", 52, 1, &R::BallCarrier),
      field("Passer", 53, 1, &R::Passer), field("Tackler", 54, 1, &R::Tackler),
      field("PassDefender", 55, 1, &R::PassDefender), field("Interceptor", 56, 1, &R::Interceptor),
      field("HurryingRusher", 57, 1, &R::HurryingRusher), field("Lines", 58, 700, &R::Lines),
      field("FirstDowns", 758, 2, &R::FirstDowns), field("Turnovers", 760, 2, &R::Turnovers),
      field("ThirdDownAttempts", 762, 2, &R::ThirdDownAttempts),
      field("ThirdDownConversions", 764, 2, &R::ThirdDownConversions),
      field("FourthDownAttempts", 766, 2, &R::FourthDownAttempts),
      field("FourthDownConversions", 768, 2, &R::FourthDownConversions),
      field("ScoreByQuarter", 770, 14, &R::ScoreByQuarter), field("KickReturns", 784, 2, &R::KickReturns),
      field("KickReturnYards", 786, 4, &R::KickReturnYards), field("Fumbles", 790, 2, &R::Fumbles),
      field("Safeties", 792, 2, &R::Safeties), field("SeasonLengthRatios", 794, 20, &R::SeasonLengthRatios),
      field("RushAttempts", 814, 2, &R::RushAttempts), field("RushYards", 816, 4, &R::RushYards),
      field("PassAttempts", 820, 2, &R::PassAttempts), field("PassCompletions", 822, 2, &R::PassCompletions),
      field("PassYards", 824, 4, &R::PassYards), field("RushingTouchdowns", 828, 2, &R::RushingTouchdowns),
      field("InterceptionsThrown", 830, 2, &R::InterceptionsThrown), field("TimesSacked", 832, 2, &R::TimesSacked),
      field("TouchdownPasses", 834, 2, &R::TouchdownPasses), field("ExtraPointAttempts", 836, 2, &R::ExtraPointAttempts),
      field("ExtraPointsMade", 838, 2, &R::ExtraPointsMade), field("FieldGoalAttempts", 840, 2, &R::FieldGoalAttempts),
      field("FieldGoalsMade", 842, 2, &R::FieldGoalsMade), field("Punts", 844, 2, &R::Punts),
      field("PuntYards", 846, 4, &R::PuntYards), field("PuntReturns", 850, 2, &R::PuntReturns),
      field("PuntReturnYards", 852, 4, &R::PuntReturnYards), field("SackYardsLost", 856, 4, &R::SackYardsLost),
      field("Penalties", 860, 2, &R::Penalties), field("PenaltyYards", 862, 4, &R::PenaltyYards),
      field("PossessionSeconds", 866, 8, &R::PossessionSeconds), field("TimeoutsLeft", 874, 2, &R::TimeoutsLeft),
      field("PlayLogCount", 876, 2, &R::PlayLogCount), field("PlayLogRow", 878, 100, &R::PlayLogRow),
      field("ScoringLineCount", 978, 1, &R::ScoringLineCount), field("ScoringLine", 979, 80, &R::ScoringLine),
      field("HurryUpRequested", 1059, 3, &R::HurryUpRequested), field("TwoPointRule", 1062, 3, &R::TwoPointRule),
      field("RushingUsage", 1065, 150, &R::RushingUsage), field("ReceivingUsage", 1215, 150, &R::ReceivingUsage),
      field("PassingUsage", 1365, 150, &R::PassingUsage), field("OutOfGame", 1515, 150, &R::OutOfGame),
      field("InjuryGames", 1665, 150, &R::InjuryGames), field("ReplayChallenges", 1815, 1, &R::ReplayChallenges),
      field("ChallengesLeft", 1816, 2, &R::ChallengesLeft), field("Temperature", 1818, 2, &R::Temperature),
      field("WindText", 1820, 10, &R::WindText), field("WeatherText", 1830, 20, &R::WeatherText),
      field("RainLevel", 1850, 1, &R::RainLevel), field("SnowLevel", 1851, 1, &R::SnowLevel),
      field("StadiumName", 1852, 30, &R::StadiumName), field("City", 1882, 30, &R::City));
};

// ---- building (host) ----------------------------------------------------------------

// PLAYBOX of the call now due. On a kicking phase the host's own coverage is first set to
// zone (the message carries none).
Bytes PlayboxMessage(ProgramState& state);
// Takes the game as const, unlike PlayboxMessage and PlayByPlayMessage, so building it leaves the
// host's game as it was.
Bytes ScoreboardMessage(const Game& game);
Bytes ClockMessage(const Game& game);
Bytes RefereeMessage(const Game& game);
Bytes CoinTossFormMessage(const Game& game, const std::string& caption);
Bytes DisplayChallengeMessage(const Game& game, const std::string& text);
Bytes ChallengeResultsMessage(const std::string& text);
// PLAYBYPLAY of the play just run: its first 20 narration lines, with a count to match.
Bytes PlayByPlayMessage(Game& game);
// UPDATE after a play; `replayChallenges` and `twoPointRule` are the league's.
Bytes StatsUpdateMessageOf(const Game& game, int replayChallenges, bool twoPointRule);
// UPDATESPECIAL of game.stats.SpecialUpdate.
Bytes SpecialUpdateMessageOf(const Game& game);

// ---- reading and applying (client) --------------------------------------------------

// Each reader gives the record when every field holds what the host of this program
// sends; nothing, with `error` naming the field, otherwise.
std::optional<PlayboxRecord> ReadPlaybox(std::span<const Byte> message, const MessageBounds& bounds,
                                         std::string& error);
// Takes no MessageBounds, like the clock and referee readers; the readers of records that carry
// player numbers do take one.
std::optional<ScoreboardRecord> ReadScoreboard(std::span<const Byte> message, std::string& error);
std::optional<ClockRecord> ReadClock(std::span<const Byte> message, std::string& error);
std::optional<RefereeRecord> ReadReferee(std::span<const Byte> message, std::string& error);
// Player numbers such as BallCarrier and Tackler later serve as indexes, so they have to be
// checked against the bounds here, before the record reaches ApplyPlayByPlay.
std::optional<PlayByPlayRecord> ReadPlayByPlay(std::span<const Byte> message, const MessageBounds& bounds,
                                               std::string& error);
std::optional<StatsUpdateRecord> ReadStatsUpdate(std::span<const Byte> message, const MessageBounds& bounds,
                                                 std::string& error);
// Keeps the same contract as the other readers: look at the optional first, and at `error` only
// when it is empty.
std::optional<SpecialUpdateMessage> ReadSpecialUpdate(std::span<const Byte> message, const MessageBounds& bounds,
                                                      std::string& error);

// The down and distance the game window shows: "3rd and 7" and "3rd  7"; "1st and goal";
// "4th and inches" and "4th inches". Empty texts on the calls that have none (tries and
// kickoffs), whose panel is hidden.
struct DownTexts {
  std::string downLabel;
  std::string offenseDownLabel;
  // False until set, so a DownTexts nobody has filled leaves the panel hidden.
  bool shown = false;
};
// Works from the Situation alone and changes nothing, so it can be called again whenever the
// situation has changed.
DownTexts DownAndDistance(const Situation& s);

// The client's appliers. Each copies what the host sent into the game; the front end then
// draws from the game as in a local game.
void ApplyPlaybox(Game& game, SettingsRecord& settings, const PlayboxRecord& r);
// Returns nothing and so cannot report a bad value. Pass it only a record that ReadScoreboard has
// accepted; the same holds for the other appliers and their readers.
void ApplyScoreboard(Game& game, const ScoreboardRecord& r);
void ApplyReferee(Game& game, const RefereeRecord& r);
void ApplyPlayByPlay(Game& game, const PlayByPlayRecord& r);
// Players marked injured or out are taken off every line-up; the slots that lost one are
// given back, for the line-up builder to fill their empty places.
PerSlot<bool> ApplyStatsUpdate(Game& game, RulesState& rules, const StatsUpdateRecord& r);
void ApplySpecialUpdate(Game& game, const SpecialUpdateMessage& r);

// The turn light: whether this machine makes the call now due. Off a network game, or in a
// phase that is nobody's call, it is this machine's.
bool MyTurnToCall(const GameSwitches& w, const Situation& s);
// The team that decides the call of `phase`; 0 for none.
int DecidingSlot(const Situation& s);

}  // namespace tolvane
