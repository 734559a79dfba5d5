#pragma once
// Cuts the byte stream of a game link into whole messages, in the order they came. Bytes
// are taken as they arrive, in pieces of any size; a message is handed over only when its
// last byte is there. What no peer of this program sends breaks the link: a header that
// names no kind, a kind the other machine never sends to this side, a message left
// unfinished longer than the stall limit, or more bytes waiting than kMostHeld (no peer of
// this program sends that much before the other side has answered). A broken receiver
// hands over nothing more, and says why.

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>

#include "core/data/record.hpp"
#include "core/network/game_messages.hpp"

namespace tolvane {

using LinkClock = std::chrono::steady_clock;

inline constexpr LinkClock::duration kDefaultStallLimit = std::chrono::seconds(60);
// The most bytes held not yet handed over: a few set-up messages' worth.
inline constexpr std::size_t kMostHeld = 4 * kLongestMessage;

enum class BreakCause { None, Unreadable, Stalled, TooMuch };

struct Frame {
  MessageKind kind;
  Bytes bytes;  // the whole message, header included
};

class MessageReceiver {
 public:
  explicit MessageReceiver(LinkSide side, LinkClock::duration stallLimit = kDefaultStallLimit)
      : side_(side), stallLimit_(stallLimit) {}

  // Takes the bytes that arrived at `now`.
  void Append(std::span<const Byte> bytes, LinkClock::time_point now);
  // The next whole message, or nothing when none is whole yet or the receiver is broken.
  std::optional<Frame> Next(LinkClock::time_point now);
  // Breaks the receiver when a message has been left unfinished past the stall limit.
  void CheckStall(LinkClock::time_point now);

  bool Broken() const { return broken_; }
  BreakCause Cause() const { return cause_; }
  // Bytes held that are not yet handed over.
  std::size_t Buffered() const { return buffer_.size() - start_; }
  // Drops what is held and starts again (a new connection).
  void Reset();

 private:
  void Break(BreakCause cause);
  void Compact();

  LinkSide side_;
  LinkClock::duration stallLimit_;
  Bytes buffer_;
  std::size_t start_ = 0;  // where the next message begins in buffer_
  LinkClock::time_point headSince_{};  // when the first byte of the next message arrived
  bool broken_ = false;
  BreakCause cause_ = BreakCause::None;
};

}  // namespace tolvane
