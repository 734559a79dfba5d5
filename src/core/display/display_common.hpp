#pragma once
// Small pieces the display code shares: number texts, the platoon in use, a valid player
// index, an array index from a line-up place, and the receivers' keys by real-life catches.

#include <array>
#include <string>
#include <vector>

#include "core/data/position_codes.hpp"
#include "core/data/numbers.hpp"
#include "core/data/state.hpp"
#include "core/data/word_lists.hpp"

namespace tolvane::display::detail {

inline std::string Plain(long long n) { return TrimmedNumber(n); }
// A platoon number outside 1..7 reads as "Basic 1".
inline int Platoon(int number) { return number >= 1 && number <= kLineups ? number : 1; }
inline bool ValidPlayer(int player) { return player >= 1 && player <= kMaxPlayers; }
inline std::size_t At(int place) { return static_cast<std::size_t>(place - 1); }

// Keys of the receivers (places 1..5 whose role is the code "WR"): listed in place order with their
// real-life receptions, sorted most first by exchange (each later entry with more catches
// changes places with the entry at the current position); the w-th receiver in place order
// takes the place-order number found at rank w. Places without a key get 0.
inline std::array<int, 5> ReceiverKeys(const Game& state, int slot, int platoon,
                                       const std::array<positions::CodeSet, 5>& roles) {
  std::vector<int> receivers;
  for (int place = 1; place <= 5; ++place) {
    if (roles[At(place)] == positions::Codes({"WR"})) receivers.push_back(place);
  }
  std::vector<int> order(receivers.size());
  std::vector<int> catches(receivers.size());
  for (std::size_t i = 0; i < receivers.size(); ++i) {
    order[i] = static_cast<int>(i) + 1;
    const int p = state.teamSlots.OffenseLineups(platoon, receivers[i], slot);
    catches[i] = ValidPlayer(p) ? state.teamSlots.PlayerStats(StatKind::RealLife, slot, p).Receptions : 0;
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      if (catches[At(order[j])] > catches[At(order[i])]) std::swap(order[i], order[j]);
    }
  }
  std::array<int, 5> keys{};
  for (std::size_t w = 0; w < receivers.size(); ++w) keys[At(receivers[w])] = order[w];
  return keys;
}

}  // namespace tolvane::display::detail
