#pragma once
// The messages a head-to-head game's client sends with its calls and decisions: the
// offence's call (OFFENSE, 451 bytes), the defence's (DEFENSE, 199), the call of a kicking
// phase (99), the line-ups of its team (LINEUP, 270, sent by either machine), the penalty
// decision (PENALTY, 35) and the clock choice (CLOCKCHOICE, 21). Each record is laid out
// once below; a builder fills it from the game (keeping every Byte in range) and a reader
// checks every field before anything reads it, so a message that fails is refused whole.

#include <optional>
#include <span>
#include <string>

#include "core/data/record.hpp"
#include "core/data/state.hpp"
#include "core/network/game_messages.hpp"

namespace tolvane {

inline constexpr int kMaxBlitzers = 8;
inline constexpr int kAudibleLooks = 11;  // looks 0..10 on the wire; the game keeps 1..8

struct OffenseCallRecord {
  std::string Kind;  // "OFFENSE" or "EXTRAPOINTOFFENSE"
  Integer PlayChoice = 0;
  std::string PlayCall;
  Byte PlayKind = 0;
  std::string PassRoute;
  Byte BallCarrier = 0;
  Byte Passer = 0;
  Byte OffenseLineupNumber = 0;
  // RunSide, Motion, PlayFake, Shotgun, Rollout, RunCounter, StrongSide, HeadOutOfBounds,
  // StayInBounds, MaxProtect, NoDumpOff, RunSafe.
  Arr<std::string, 1, 12> Options;
  std::string Spare63;
  std::string Spare64;
  std::string TryField;  // "TRYTWO" on a two-point try
  std::string HurryUpRequested;
  Arr<std::string, 1, 2> ShowClockFlags;
  std::string NoScrambleOption;
  Arr<Byte, 1, 2> RbWideFlags;
  Arr<Byte, 1, 2> RbWideSlots;
  Arr<Byte, 1, 2> RbWidePlayers;
  Byte Spare86 = 0;
  std::string Spare87;
  Byte Pace = 0;
  Arr<Byte, 0, 10> Audibles;  // by defensive look
  Byte SpecialFormation = 0;
};

template <class R>
  requires std::same_as<R, OffenseCallRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "OffenseCallRecord";
  static constexpr std::size_t size = 115;
  static constexpr auto fields = std::make_tuple(
      field("Kind", 0, 20, &R::Kind), field("PlayChoice", 20, 2, &R::PlayChoice), field("PlayCall", 22, 15, &R::PlayCall),
      field("PlayKind", 37, 1, &R::PlayKind), field("PassRoute", 38, 10, &R::PassRoute),
      field("BallCarrier", 48, 1, &R::BallCarrier), field("Passer", 49, 1, &R::Passer),
      field("OffenseLineupNumber", 50, 1, &R::OffenseLineupNumber), field("Options", 51, 12, &R::Options),
      field("Spare63", 63, 1, &R::Spare63), field("Spare64", 64, 3, &R::Spare64), field("TryField", 67, 7, &R::TryField),
      field("HurryUpRequested", 74, 3, &R::HurryUpRequested), field("ShowClockFlags", 77, 2, &R::ShowClockFlags),
      field("NoScrambleOption", 79, 1, &R::NoScrambleOption), field("RbWideFlags", 80, 2, &R::RbWideFlags),
      field("RbWideSlots", 82, 2, &R::RbWideSlots), field("RbWidePlayers", 84, 2, &R::RbWidePlayers),
      field("Spare86", 86, 1, &R::Spare86), field("Spare87", 87, 15, &R::Spare87), field("Pace", 102, 1, &R::Pace),
      field("Audibles", 103, 11, &R::Audibles), field("SpecialFormation", 114, 1, &R::SpecialFormation));
};

struct DefenseCallRecord {
  std::string Kind;  // "DEFENSE" or "EXTRAPOINTDEFENSE"
  std::string DefenseCall;
  std::string CoverageType;
  std::string CoverageDepth;
  Byte KeyedPlayer = 0;
  Arr<Byte, 1, 2> DoubledReceivers;
  Byte BlitzerCount = 0;
  std::string LineShading;
  Byte DefenseLineupNumber = 0;
  std::string SuppressTouchdown;
  std::string TryState;
  Arr<Byte, 1, kMaxPlayers> BlitzingPlayers;
  Arr<std::string, 1, 2> ShowClockFlags;
  Arr<Byte, 1, 2> SwapCornersFlags;
  std::string DefenseStyle;
  std::string PassSpread;
  Byte TripleCoveredReceiver = 0;
  Byte QBSpy = 0;
  Byte Pace = 0;
};

template <class R>
  requires std::same_as<R, DefenseCallRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "DefenseCallRecord";
  static constexpr std::size_t size = 181;
  static constexpr auto fields = std::make_tuple(
      field("Kind", 0, 20, &R::Kind), field("DefenseCall", 20, 15, &R::DefenseCall),
      field("CoverageType", 35, 10, &R::CoverageType), field("CoverageDepth", 45, 10, &R::CoverageDepth),
      field("KeyedPlayer", 55, 1, &R::KeyedPlayer), field("DoubledReceivers", 56, 2, &R::DoubledReceivers),
      field("BlitzerCount", 58, 1, &R::BlitzerCount), field("LineShading", 59, 7, &R::LineShading),
      field("DefenseLineupNumber", 66, 1, &R::DefenseLineupNumber),
      field("SuppressTouchdown", 67, 3, &R::SuppressTouchdown), field("TryState", 70, 7, &R::TryState),
      field("BlitzingPlayers", 77, 75, &R::BlitzingPlayers), field("ShowClockFlags", 152, 2, &R::ShowClockFlags),
      field("SwapCornersFlags", 154, 2, &R::SwapCornersFlags), field("DefenseStyle", 156, 12, &R::DefenseStyle),
      field("PassSpread", 168, 10, &R::PassSpread), field("TripleCoveredReceiver", 178, 1, &R::TripleCoveredReceiver),
      field("QBSpy", 179, 1, &R::QBSpy), field("Pace", 180, 1, &R::Pace));
};

struct KickCallRecord {
  std::string Kind;  // the phase
  std::string PlayCall;
  std::string ReturnTeamCall;
  std::string WatchFakeCall;
  std::string WatchOnsideCall;
  Arr2<Byte, 1, 2, 1, 3> KickReturners;  // (slot, returner)
  Arr<Byte, 1, 2> PuntReturners;
  Arr<Byte, 1, 2> FieldGoalKickers;
  Arr<Byte, 1, 2> Punters;
  Arr<Byte, 1, 2> KickoffKickers;
  std::string PhaseAgain;
  std::string Spare95;
};

template <class R>
  requires std::same_as<R, KickCallRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "KickCallRecord";
  static constexpr std::size_t size = 99;
  static constexpr auto fields = std::make_tuple(
      field("Kind", 0, 20, &R::Kind), field("PlayCall", 20, 20, &R::PlayCall),
      field("ReturnTeamCall", 40, 15, &R::ReturnTeamCall), field("WatchFakeCall", 55, 3, &R::WatchFakeCall),
      field("WatchOnsideCall", 58, 3, &R::WatchOnsideCall), field("KickReturners", 61, 6, &R::KickReturners),
      field("PuntReturners", 67, 2, &R::PuntReturners), field("FieldGoalKickers", 69, 2, &R::FieldGoalKickers),
      field("Punters", 71, 2, &R::Punters), field("KickoffKickers", 73, 2, &R::KickoffKickers),
      field("PhaseAgain", 75, 20, &R::PhaseAgain), field("Spare95", 95, 4, &R::Spare95));
};

// LINEUP: the sending machine's own team. Block byte b stands at message offset 20 + b.
struct LineupRecord {
  std::string Kind;
  Arr<Byte, 0, 204> Block;
};

template <class R>
  requires std::same_as<R, LineupRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "LineupRecord";
  static constexpr std::size_t size = 225;
  static constexpr auto fields = std::make_tuple(field("Kind", 0, 20, &R::Kind), field("Block", 20, 205, &R::Block));
};

// The block bytes of LINEUP.
constexpr int LineupOffenseByte(int lineup, int place) { return 12 * lineup + place; }
constexpr int LineupDefenseByte(int lineup, int place) { return 96 + 12 * lineup + place; }
inline constexpr int kLineupKickReturnerByte = 192;  // + returner 1..3
inline constexpr int kLineupPuntReturnerByte = 196;
inline constexpr int kLineupKickoffKickerByte = 197;
inline constexpr int kLineupFieldGoalKickerByte = 198;
inline constexpr int kLineupPunterByte = 199;
inline constexpr int kLineupFirstSpecialTeamerByte = 200;
inline constexpr int kLineupSecondSpecialTeamerByte = 201;
inline constexpr int kLineupHolderByte = 202;
inline constexpr int kLineupLongSnapperByte = 203;
inline constexpr int kLineupNumberByte = 204;

// ---- building ---------------------------------------------------------------------

// The offence's call. `tryForTwo`: the call of a two-point try ("EXTRAPOINTOFFENSE").
Bytes OffenseCallMessage(const Game& game, bool tryForTwo);
// The defence's call of the current phase. What cannot travel is put in range first, in
// the game as well: a key, double or triple coverage outside 0..75 (999, none) becomes 0,
// a platoon outside 1..7 becomes 1, more than 8 blitzers 8, and a flag above 1 0.
Bytes DefenseCallMessage(Game& game);
// The call of kicking phase `phase`.
Bytes KickCallMessage(const Game& game, PlayPhase phase);
// LINEUP with the line-ups and kicking jobs of slot `slot`.
Bytes LineupMessage(const Game& game, int slot);
Bytes PenaltyMessage(bool accept);
// CLOCKCHOICE with the one-letter code of the clock window ("N" nothing chosen).
Bytes ClockChoiceMessage(char code);

// ---- reading ----------------------------------------------------------------------

// What a received message is checked against: the number of players of each slot.
struct MessageBounds {
  PerSlot<int> playerCounts{};
  bool Player(int slot, int player) const;  // 0 (none) or one of the slot's players
};
MessageBounds BoundsOf(const Game& game);

// Each reader gives the record when every field holds what a peer of this program sends,
// and nothing, with `error` naming the field, otherwise. `slot` is the team whose players
// the message names (the sender's own, or the side the phase gives it).
std::optional<OffenseCallRecord> ReadOffenseCall(std::span<const Byte> message, const MessageBounds& bounds, int slot,
                                                 std::string& error);
std::optional<DefenseCallRecord> ReadDefenseCall(std::span<const Byte> message, const MessageBounds& bounds, int slot,
                                                 std::string& error);
std::optional<KickCallRecord> ReadKickCall(std::span<const Byte> message, const MessageBounds& bounds,
                                           std::string& error);
std::optional<LineupRecord> ReadLineup(std::span<const Byte> message, const MessageBounds& bounds, int slot,
                                       std::string& error);
// "A" accept, "D" decline; nothing for any other letter.
std::optional<bool> ReadPenaltyDecision(std::span<const Byte> message);
// The code of a CLOCKCHOICE: its last character.
char ClockChoiceOf(std::span<const Byte> message);

// ---- applying ---------------------------------------------------------------------

// The offence's call into the game, as the host stores it (a platoon above 7 becomes 1).
void StoreOffenseCall(Game& game, const OffenseCallRecord& r);
// The defence's call into the game.
void StoreDefenseCall(Game& game, const DefenseCallRecord& r);
// A received LINEUP onto the team of slot `slot`: each place takes the received player,
// the player who left a place loses his entry for it, the kicking jobs and the platoon in
// use are taken.
void ApplyOpponentLineup(Game& game, const LineupRecord& r, int slot);

}  // namespace tolvane
