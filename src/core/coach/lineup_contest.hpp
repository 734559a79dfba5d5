#pragma once
// The line-up filler's contests: the set of a slot's players it offers a place to, and the
// best candidate of a place or job as scores are offered.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "core/data/slots.hpp"

namespace tolvane::coach {

// A low score: `offset` plus a number from 1 to `n`.
struct LowScore {
  long long offset;
  long n;
  constexpr long long Highest() const { return offset + std::max(n, 1L); }
};

// A set of a slot's players as bits, walked in rising index order: the filler asks "who of
// the line-up's candidates plays this place" at every place, for a few players of many.
class PlayerSet {
  static constexpr int kWords = 2;
  static_assert(kMaxPlayers < 64 * kWords);
  using Words = std::array<std::uint64_t, kWords>;

 public:
  PlayerSet() = default;
  void Add(int player) { words_[Word(player)] |= Bit(player); }
  void Remove(int player) { words_[Word(player)] &= ~Bit(player); }
  bool Has(int player) const { return (words_[Word(player)] & Bit(player)) != 0; }
  bool Empty() const { return (words_[0] | words_[1]) == 0; }
  PlayerSet operator|(const PlayerSet& other) const {
    return PlayerSet({words_[0] | other.words_[0], words_[1] | other.words_[1]});
  }
  PlayerSet operator&(const PlayerSet& other) const {
    return PlayerSet({words_[0] & other.words_[0], words_[1] & other.words_[1]});
  }
  PlayerSet Without(const PlayerSet& other) const {
    return PlayerSet({words_[0] & ~other.words_[0], words_[1] & ~other.words_[1]});
  }
  // The players 0..63 by the bits of `low` and 64..127 by those of `high`.
  static PlayerSet Of(std::uint64_t low, std::uint64_t high) { return PlayerSet({low, high}); }

  // Calls `visit` with each player in rising index order.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    ForEachWhile([&](int player) {
      visit(player);
      return true;
    });
  }
  // The same while `visit` returns true.
  template <class Visit>
  void ForEachWhile(Visit&& visit) const {
    for (int w = 0; w < kWords; ++w)
      for (std::uint64_t bits = words_[w]; bits != 0; bits &= bits - 1)
        if (!visit(w * 64 + std::countr_zero(bits))) return;
  }

 private:
  explicit PlayerSet(const Words& words) : words_(words) {}
  static int Word(int player) { return player >> 6; }
  static std::uint64_t Bit(int player) { return std::uint64_t{1} << (player & 63); }

  Words words_{};
};

// The best candidate for one place when some scores are draws. The fixed scores are
// offered first; then the low scores, in rising player order, each drawn only while it
// could still win (ties go to the lower player index). So a place somebody fits is
// filled without a draw for everyone who does not, and the pick is as likely as if every
// score were drawn.
class Contest {
 public:
  void Clear() {
    best_ = 0;
    bestScore_ = 0;
  }
  void Offer(int player, long long score) {
    if (Beats(best_, bestScore_, player, score)) {
      best_ = player;
      bestScore_ = score;
    }
  }
  // Whether a player from `player` on with a score up to `highest` could still take over.
  bool CouldTakeOver(int player, long long highest) const { return Beats(best_, bestScore_, player, highest); }
  // After every fixed score, in rising player order.
  template <class Draw>
  void OfferLow(int player, LowScore low, Draw&& draw) {
    if (!Beats(best_, bestScore_, player, low.Highest())) return;
    Offer(player, low.offset + draw(low.n));
  }
  int Best() const { return best_; }  // 0 while nobody was offered
  long long BestScore() const { return bestScore_; }

 private:
  // Whether `player` with `score` takes over from `best` (0: nobody yet); ties go to the
  // lower player index.
  static bool Beats(int best, long long bestScore, int player, long long score) {
    return best == 0 || score > bestScore || (score == bestScore && player < best);
  }

  int best_ = 0;
  long long bestScore_ = 0;
};

// The best candidate so far for one place or job. A strictly higher score takes over, so
// equal scores keep the lower player index; `laterTies` lets an equal score take over.
class Best {
 public:
  explicit Best(bool laterTies = false) : laterTies_(laterTies) {}
  void Offer(int player, long long score) {
    if (player_ == 0 || score > score_ || (laterTies_ && score == score_)) {
      score_ = score;
      player_ = player;
    }
  }
  int player() const { return player_; }  // 0 while nobody was offered

 private:
  bool laterTies_;
  long long score_ = 0;
  int player_ = 0;
};

}  // namespace tolvane::coach
