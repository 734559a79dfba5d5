#pragma once
// The lines of the chat between the two machines of a game, sent and received, each shown
// after ">". The newest 500 are kept; a received line asks for a beep, at most one a
// second, so that a flood of lines does not turn into a flood of sounds.

#include <chrono>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace tolvane {

class ChatLog {
 public:
  static constexpr std::size_t kMaxLines = 500;

  // A line received; true when the machine is to beep for it.
  bool AddReceived(std::string_view text, std::chrono::steady_clock::time_point now);
  void AddSent(std::string_view text);
  void Clear() { lines_.clear(); }
  const std::deque<std::string>& Lines() const { return lines_; }
  // Lines dropped from the front since the log began (for a view that mirrors it).
  std::size_t Dropped() const { return dropped_; }

 private:
  void Add(std::string_view text);

  std::deque<std::string> lines_;
  std::size_t dropped_ = 0;
  std::chrono::steady_clock::time_point lastBeep_{};
  bool beeped_ = false;
};

}  // namespace tolvane
