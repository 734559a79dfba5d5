#pragma once
// The messages of a head-to-head game on its one TCP connection (port 1451): a 20-byte
// header that holds the kind's name, left-aligned and filled with blanks, then a body whose
// layout and length the kind fixes. One byte a character; texts are Windows-1252 as the
// league files hold them.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/data/record.hpp"

namespace tolvane {

inline constexpr unsigned short kGamePort = 1451;
inline constexpr std::size_t kHeaderLength = 20;

// Who sends a kind: the host, the client, or either machine.
enum class Sender : unsigned char { Host, Client, Either };
// Which end of the link a program is.
enum class LinkSide : unsigned char { Host, Client };

enum class MessageKind : unsigned char {
  IdRequest,
  HereIsMyName,
  CallAccepted,
  Declined,
  GameComing,
  GameReady,
  PlayBox,
  Scoreboard,
  Clock,
  ClockDone,
  Referee,
  PlayByPlay,
  Update,
  UpdateSpecial,
  GameDone,
  Offense,
  ExtraPointOffense,
  OffPlayer,
  ExtraPointOffPlayer,
  Defense,
  ExtraPointDefense,
  Kickoff,
  KickReturn,
  Punt,
  PuntReturn,
  FieldGoal,
  FieldGoalReturn,
  ExtraPoint,
  Timeout,
  ClientClockUp,
  ClockChoice,
  ClockEnabled,
  Penalty,
  Lineup,
  Chat,
  CoinTossForm,
  CoinFormHide,
  ClientCoinReceive,
  ClientCoinKick,
  ClientCoinDefer,
  DisplayChallenge,
  ReplayNoChallenge,
  ChallengeResults,
  ChallengeYes,
  ChallengeCancel,
};

struct MessageKindInfo {
  MessageKind kind;
  std::string_view name;  // as it stands in the header, before its blanks
  std::size_t length;     // of the whole message, header included
  Sender sender;
};

// Every kind, in the order of the enum.
std::span<const MessageKindInfo> MessageKinds();
const MessageKindInfo& KindInfo(MessageKind kind);
inline std::size_t MessageLength(MessageKind kind) { return KindInfo(kind).length; }

// The longest message: the game set-up, GAME-COMING.
inline constexpr std::size_t kLongestMessage = 160860;

// The kind a 20-byte header names: its exact name (the case as sent, "CLIENTclockup"
// included) followed by blanks only; nothing for any other header.
std::optional<MessageKind> KindOfHeader(std::span<const Byte> header);
// Whether `side` may receive a kind: the one the other machine sends, or either's.
bool ReceivedBy(LinkSide side, MessageKind kind);

// The header of a kind, the name and its blanks.
Bytes MessageHeader(MessageKind kind);
// A whole message of `kind` with `body` after its header, cut or filled with blanks to the
// kind's length.
Bytes MakeMessage(MessageKind kind, std::span<const Byte> body = {});

// HERE IS MY NAME: the caller's screen name at 20..44, cut to 25 characters.
inline constexpr std::size_t kScreenNameLength = 25;
Bytes HereIsMyNameMessage(std::string_view screenName);
// The caller's name of a HERE IS MY NAME: its last 25 characters, trimmed.
std::string CallerNameOf(std::span<const Byte> message);

// CHAT: the text at 20..79, its first 60 characters.
inline constexpr std::size_t kChatTextLength = 60;
Bytes ChatMessage(std::string_view text);
// The text of a CHAT: its last 60 characters, trimmed on both sides.
std::string ChatTextOf(std::span<const Byte> message);

// What a peer cannot do to a program: the message every side shows when it closes the link
// on data it cannot read.
inline constexpr const char* kUnreadableData =
    "The other computer sent data this program cannot read; the connection was closed.";

}  // namespace tolvane
