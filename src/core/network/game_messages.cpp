/*
 * Keeps the fixed table of message kinds and turns headers, caller names and chat lines into bytes
 * and back. A kind's name and length are looked up by its enum value; an incoming header goes the
 * other way, from its name to the kind. The builders write a text into a blank-filled message of
 * the kind's length, and the readers take it from the message's end. The table is constant and
 * nothing else is shared, so the functions need no order of calls.
 */
#include "core/network/game_messages.hpp"

#include <algorithm>
#include <array>
#include <cassert>

#include "core/data/text.hpp"

namespace tolvane {

namespace {

using K = MessageKind;
using S = Sender;

// A row's position is its enum value, since KindInfo indexes the table with it. A new kind goes at
// the same place here and in the enum, and the array's size grows with it.
constexpr std::array<MessageKindInfo, 45> kKinds{{
    {K::IdRequest, "ID-REQUEST", 20, S::Host},
    {K::HereIsMyName, "HERE IS MY NAME", 45, S::Client},
    {K::CallAccepted, "CALLACCEPTED", 20, S::Host},
    {K::Declined, "DECLINED", 20, S::Host},
    {K::GameComing, "GAME-COMING", 160860, S::Host},
    {K::GameReady, "GAMEREADY", 20, S::Client},
    {K::PlayBox, "PLAYBOX", 477, S::Host},
    {K::Scoreboard, "SCOREBOARD", 87, S::Host},
    {K::Clock, "CLOCK", 39, S::Host},
    {K::ClockDone, "CLOCKDONE", 20, S::Host},
    {K::Referee, "REFEREE", 124, S::Host},
    {K::PlayByPlay, "PLAYBYPLAY", 1977, S::Host},
    {K::Update, "UPDATE", 2485, S::Host},
    {K::UpdateSpecial, "UPDATESPECIAL", 785, S::Host},
    {K::GameDone, "GAMEDONE", 20, S::Host},
    {K::Offense, "OFFENSE", 451, S::Client},
    {K::ExtraPointOffense, "EXTRAPOINTOFFENSE", 451, S::Client},
    {K::OffPlayer, "OFFPLAYER", 451, S::Client},
    {K::ExtraPointOffPlayer, "EXTRAPOINTOFFPLAYER", 451, S::Client},
    {K::Defense, "DEFENSE", 199, S::Client},
    {K::ExtraPointDefense, "EXTRAPOINTDEFENSE", 199, S::Client},
    {K::Kickoff, "KICKOFF", 99, S::Client},
    {K::KickReturn, "KICKRETURN", 99, S::Client},
    {K::Punt, "PUNT", 99, S::Client},
    {K::PuntReturn, "PUNTRETURN", 99, S::Client},
    {K::FieldGoal, "FIELDGOAL", 99, S::Client},
    {K::FieldGoalReturn, "FIELDGOALRETURN", 99, S::Client},
    {K::ExtraPoint, "EXTRAPOINT", 99, S::Client},
    {K::Timeout, "TIMEOUT", 20, S::Client},
    {K::ClientClockUp, "CLIENTclockup", 20, S::Client},
    {K::ClockChoice, "CLOCKCHOICE", 21, S::Client},
    {K::ClockEnabled, "CLOCKENABLED", 20, S::Either},
    {K::Penalty, "PENALTY", 35, S::Either},
    {K::Lineup, "LINEUP", 270, S::Either},
    {K::Chat, "CHAT", 80, S::Either},
    {K::CoinTossForm, "COINTOSSFORM", 72, S::Host},
    {K::CoinFormHide, "COINFORMHIDE", 20, S::Host},
    {K::ClientCoinReceive, "CLIENTCOIN-RECEIVE", 20, S::Client},
    {K::ClientCoinKick, "CLIENTCOIN-KICK", 20, S::Client},
    {K::ClientCoinDefer, "CLIENTCOIN-DEFER", 20, S::Client},
    {K::DisplayChallenge, "DISPLAY-CHALLENGE", 225, S::Host},
    {K::ReplayNoChallenge, "REPLAY-NO-CHALLENGE", 20, S::Host},
    {K::ChallengeResults, "CHALLENGE-RESULTS", 170, S::Host},
    {K::ChallengeYes, "CHALLENGE-YES", 20, S::Client},
    {K::ChallengeCancel, "CHALLENGE-CANCEL", 20, S::Client},
}};

consteval bool KindsInOrder() {
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
    // MakeMessage subtracts the header's length from the kind's; both are unsigned, so a length
    // under 20 would wrap round to a huge body.
    if (kKinds[i].name.size() > kHeaderLength || kKinds[i].length < kHeaderLength) return false;
    if (kKinds[i].length > kLongestMessage) return false;
  }
  return true;
}
static_assert(KindsInOrder(), "the table of kinds follows the enum, every name fits its header");

std::string_view AsText(std::span<const Byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// `out` must already hold at + width bytes. CHAT in a header of 20 gives 4 letters and 16 blanks;
// a text longer than `width` loses its end.
void PutText(Bytes& out, std::size_t at, std::string_view text, std::size_t width) {
  const std::size_t n = std::min(text.size(), width);
  std::copy_n(text.begin(), n, out.begin() + static_cast<std::ptrdiff_t>(at));
  std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(at + n), width - n, Byte{' '});
}

}  // namespace

std::span<const MessageKindInfo> MessageKinds() { return kKinds; }

const MessageKindInfo& KindInfo(MessageKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

std::optional<MessageKind> KindOfHeader(std::span<const Byte> header) {
  if (header.size() < kHeaderLength) return std::nullopt;
  const std::string_view text = AsText(header.first(kHeaderLength));
  // The cut falls after the last character that is not a blank, and all that is left must equal a
  // name, so PUNTRETURN is not taken for PUNT. A header of blanks only names no kind.
  const std::size_t end = text.find_last_not_of(' ');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view name = text.substr(0, end + 1);
  for (const MessageKindInfo& info : kKinds)
    if (info.name == name) return info.kind;
  return std::nullopt;
}

bool ReceivedBy(LinkSide side, MessageKind kind) {
  switch (KindInfo(kind).sender) {
    case Sender::Either: return true;
    case Sender::Host: return side == LinkSide::Client;
    case Sender::Client: return side == LinkSide::Host;
  }
  return false;
}

Bytes MessageHeader(MessageKind kind) {
  Bytes out(kHeaderLength);
  PutText(out, 0, KindInfo(kind).name, kHeaderLength);
  return out;
}

Bytes MakeMessage(MessageKind kind, std::span<const Byte> body) {
  const std::size_t length = MessageLength(kind);
  // The blanks go in first, so a short body needs no filling of its own. A CHAT of 80 bytes takes
  // 60 of body and drops the rest; a kind of 20 takes none.
  Bytes out(length, Byte{' '});
  PutText(out, 0, KindInfo(kind).name, kHeaderLength);
  const std::size_t n = std::min(body.size(), length - kHeaderLength);
  std::copy_n(body.begin(), n, out.begin() + static_cast<std::ptrdiff_t>(kHeaderLength));
  return out;
}

Bytes HereIsMyNameMessage(std::string_view screenName) {
  Bytes out = MakeMessage(MessageKind::HereIsMyName);
  PutText(out, kHeaderLength, screenName, kScreenNameLength);
  return out;
}

std::string CallerNameOf(std::span<const Byte> message) {
  // In a whole message of 45 bytes the name starts at 45 - 25 = 20, just behind the header.
  const std::size_t n = std::min(message.size(), kScreenNameLength);
  return Trim(AsText(message.last(n)));
}

Bytes ChatMessage(std::string_view text) {
  Bytes out = MakeMessage(MessageKind::Chat);
  PutText(out, kHeaderLength, text, kChatTextLength);
  return out;
}

std::string ChatTextOf(std::span<const Byte> message) {
  const std::size_t n = std::min(message.size(), kChatTextLength);
  // A chat line is shown as plain text: control characters of the peer become blanks.
  std::string text(AsText(message.last(n)));
  // Blanked before the trim, so a tab at either end goes too. The cast matters where char is
  // signed: a Windows-1252 letter such as 0xE9 would be negative there, count as below 0x20 and be
  // lost.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return Trim(text);
}

}  // namespace tolvane
