/*
 * Stores chat lines sent and received, drops the oldest past the limit, and decides which received
 * lines earn a beep.
 */
#include "core/network/chat_log.hpp"

namespace tolvane {

bool ChatLog::AddReceived(std::string_view text, std::chrono::steady_clock::time_point now) {
  Add(text);
  // A silent line leaves lastBeep_ alone, so steady chatter still beeps.
  if (beeped_ && now - lastBeep_ < std::chrono::seconds(1)) return false;
  beeped_ = true;
  lastBeep_ = now;
  return true;
}

void ChatLog::AddSent(std::string_view text) { Add(text); }

void ChatLog::Add(std::string_view text) {
  lines_.push_back(">" + std::string(text));
  while (lines_.size() > kMaxLines) {
    lines_.pop_front();
    ++dropped_;
  }
}

}  // namespace tolvane
