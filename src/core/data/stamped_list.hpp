#pragma once
// A list that knows which of its items may have changed since a given moment, so that a
// copy of it can be kept up to date by looking at those items only.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/data/arrays.hpp"

namespace tolvane {

// The moment of a change: one counter for the whole program, so a later change always has a
// higher stamp, whichever list (or copy of a list) it is made to.
inline std::uint64_t NextChangeStamp() {
  static std::atomic<std::uint64_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

// A List1 with change stamps. Every way to reach it that could change it (every access that
// is not const) stamps what it reaches: an item reached by its index gets a stamp of its
// own; everything else (iterating, the vector itself, adding, removing, assigning, making
// it from another list) stamps the whole list. A reference to an item is taken, and its
// change made, before the next moment anyone asks about; the const accesses change nothing.
// Changes since a moment (a stamp read from lastChange()) are then: none, when lastChange()
// is still that stamp; all items, when the whole list was stamped since; otherwise the items
// whose own stamps are later.
template <class T>
class StampedList1 {
 public:
  StampedList1() = default;
  StampedList1(const List1<T>& items) : items_(items), itemStamps_(items.raw().size(), 0) {}
  StampedList1(const StampedList1& other) : items_(other.items_), itemStamps_(other.itemStamps_.size(), 0) {}
  StampedList1(StampedList1&& other) noexcept
      : items_(std::move(other.items_)), itemStamps_(std::move(other.itemStamps_)) {
    other.Reshaped();
  }
  StampedList1& operator=(const StampedList1& other) { return *this = other.items_; }
  StampedList1& operator=(StampedList1&& other) noexcept {
    items_ = std::move(other.items_);
    Reshaped();
    other.Reshaped();
    return *this;
  }
  StampedList1& operator=(const List1<T>& items) {
    items_ = items;
    Reshaped();
    return *this;
  }

  // What reads it sees: the plain list.
  operator const List1<T>&() const { return items_; }
  const List1<T>& items() const { return items_; }

  int size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](int i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& raw() const { return items_.raw(); }

  T& operator[](int i) {
    T& item = items_[i];
    // The vector may have been resized through raw() since the stamps were last sized.
    if (itemStamps_.size() != items_.raw().size()) itemStamps_.resize(items_.raw().size(), 0);
    const std::uint64_t stamp = NextChangeStamp();
    if (reachedCount_ == reached_.size()) {
      // Full: those noted so far are dropped, and a reader asking about an earlier moment
      // looks at every item's stamp.
      reachedFrom_ = last_;
      reachedCount_ = 0;
    }
    reached_[reachedCount_++] = {stamp, i};
    itemStamps_[static_cast<std::size_t>(i - 1)] = last_ = stamp;
    return item;
  }
  auto begin() {
    Stamp();
    return items_.begin();
  }
  auto end() {
    Stamp();
    return items_.end();
  }
  std::vector<T>& raw() {
    Reshaped();  // the vector may be resized through the reference
    return items_.raw();
  }
  void push_back(T v) {
    items_.push_back(std::move(v));
    Reshaped();
  }
  void resize(int n) {
    items_.resize(n);
    Reshaped();
  }
  void clear() {
    items_.clear();
    Reshaped();
  }

  // The stamp of the latest change.
  std::uint64_t lastChange() const { return last_; }
  // Whether the whole list has been stamped after `since`.
  bool wholeChangedSince(std::uint64_t since) const { return whole_ > since || itemStamps_.size() != items_.raw().size(); }
  // Calls f(i) for every item i stamped after `since` (all of them are, when the whole list was).
  // In the order of the items, each once.
  template <class F>
  void forItemsChangedSince(std::uint64_t since, F&& f) const {
    const bool all = wholeChangedSince(since);
    if (!all && since >= reachedFrom_) {
      // Every item reached since is among the few noted: a list of 1,536 games asked after
      // each game has had one or two of them reached.
      std::array<int, kReachedNoted> items;
      std::size_t n = 0;
      for (std::size_t k = reachedCount_; k > 0 && reached_[k - 1].stamp > since; --k)
        items[n++] = reached_[k - 1].item;
      std::sort(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(n));
      for (std::size_t k = 0; k < n; ++k)
        if (k == 0 || items[k] != items[k - 1]) f(items[k]);
      return;
    }
    for (std::size_t k = 0; k < items_.raw().size(); ++k)
      if (all || itemStamps_[k] > since) f(static_cast<int>(k + 1));
  }

  friend bool operator==(const StampedList1& a, const StampedList1& b) { return a.items_ == b.items_; }
  friend bool operator==(const StampedList1& a, const List1<T>& b) { return a.items_ == b; }

 private:
  void Stamp() {
    whole_ = last_ = NextChangeStamp();
    reachedFrom_ = whole_;
    reachedCount_ = 0;
  }
  // After a change that may have added or removed items: one item stamp for each item.
  void Reshaped() {
    itemStamps_.resize(items_.raw().size(), 0);
    Stamp();
  }

  List1<T> items_;
  std::vector<std::uint64_t> itemStamps_;  // item i at [i - 1]; 0 until it is reached alone
  std::uint64_t whole_ = NextChangeStamp();
  std::uint64_t last_ = whole_;
  // The items reached by their index lately, in the order reached: every item stamped
  // after reachedFrom_ is among them.
  static constexpr std::size_t kReachedNoted = 32;
  struct Reached {
    std::uint64_t stamp;
    int item;
  };
  std::array<Reached, kReachedNoted> reached_{};
  std::size_t reachedCount_ = 0;
  std::uint64_t reachedFrom_ = whole_;
};

}  // namespace tolvane
