/*
 * Collects arriving bytes in one buffer, where start_ separates the bytes handed over from those
 * still waiting, and cuts whole messages off the front. A caller appends each piece and then calls
 * Next until it yields nothing. No timer runs here, so a silent link is found stalled only if
 * CheckStall is called from outside. Once broken, the receiver ignores input until Reset.
 */
#include "core/network/message_receiver.hpp"

#include <algorithm>

namespace tolvane {

void MessageReceiver::Append(std::span<const Byte> bytes, LinkClock::time_point now) {
  if (broken_ || bytes.empty()) return;
  // Buffered() never exceeds kMostHeld because of this very test, so the subtraction cannot wrap.
  if (bytes.size() > kMostHeld - Buffered()) {
    Break(BreakCause::TooMuch);
    return;
  }
  if (Buffered() == 0) {
    buffer_.clear();
    start_ = 0;
    // Set only when nothing was held: later pieces of the same message do not extend its time, so
    // a slow trickle still stalls.
    headSince_ = now;
  }
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> MessageReceiver::Next(LinkClock::time_point now) {
  while (!broken_) {
    const std::size_t held = Buffered();
    if (held == 0) return std::nullopt;
    const std::span<const Byte> rest(buffer_.data() + start_, held);
    // The client passes over stray blanks between messages, one at a time.
    if (side_ == LinkSide::Client && rest.front() == ' ') {
      ++start_;
      headSince_ = now;
      continue;
    }
    if (held < kHeaderLength) {
      CheckStall(now);
      return std::nullopt;
    }
    const std::optional<MessageKind> kind = KindOfHeader(rest.first(kHeaderLength));
    // Judged from the header alone, so a wrong kind breaks the link without waiting for its body.
    if (!kind || !ReceivedBy(side_, *kind)) {
      Break(BreakCause::Unreadable);
      return std::nullopt;
    }
    const std::size_t length = MessageLength(*kind);
    if (held < length) {
      CheckStall(now);
      return std::nullopt;
    }
    // Copied out before start_ moves and Compact runs, because `rest` points into the buffer.
    Frame frame{*kind, Bytes(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(length))};
    start_ += length;
    headSince_ = now;
    Compact();
    return frame;
  }
  return std::nullopt;
}

void MessageReceiver::CheckStall(LinkClock::time_point now) {
  if (broken_ || Buffered() == 0) return;
  // No whole message can be longer than the set-up message: more held without one is no
  // stream of this program's messages.
  if (Buffered() > kLongestMessage) {
    const std::optional<MessageKind> kind =
        KindOfHeader(std::span<const Byte>(buffer_.data() + start_, kHeaderLength));
    if (!kind || MessageLength(*kind) > Buffered()) Break(BreakCause::Unreadable);
  }
  if (!broken_ && now - headSince_ > stallLimit_) {
    // Only an unfinished message stalls; a whole one waits for its taker.
    const std::size_t held = Buffered();
    if (held < kHeaderLength) {
      Break(BreakCause::Stalled);
      return;
    }
    const std::optional<MessageKind> kind =
        KindOfHeader(std::span<const Byte>(buffer_.data() + start_, kHeaderLength));
    if (!kind) Break(BreakCause::Unreadable);
    else if (held < MessageLength(*kind)) Break(BreakCause::Stalled);
  }
}

// headSince_ needs no reset, as the first Append to an empty buffer sets it.
void MessageReceiver::Reset() {
  buffer_.clear();
  start_ = 0;
  broken_ = false;
  cause_ = BreakCause::None;
}

void MessageReceiver::Break(BreakCause cause) {
  broken_ = true;
  cause_ = cause;
  buffer_.clear();
  buffer_.shrink_to_fit();
  start_ = 0;
}

void MessageReceiver::Compact() {
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  } else if (start_ > 65536 && start_ * 2 > buffer_.size()) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
}

}  // namespace tolvane
