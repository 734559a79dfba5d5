#pragma once
// Arrays with the index ranges the league files and the game use (most of them start at 1).
// Multi-dimensional arrays keep their first index varying fastest, which is also the order
// in which the record files store them.

#include <array>
#include <cassert>
#include <cstddef>
#include <vector>

namespace tolvane {

// Index check that stays on in the usual optimised build (NDEBUG is only set for benchmarks).
#define TOLVANE_CHECK_INDEX(cond) assert(cond)

template <class T, int Lo, int Hi>
struct Arr {
  static_assert(Hi >= Lo);
  static constexpr int Low = Lo;
  static constexpr int High = Hi;
  static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);
  std::array<T, Count> items{};

  constexpr T& operator[](int i) {
    TOLVANE_CHECK_INDEX(i >= Lo && i <= Hi);
    return items[static_cast<std::size_t>(i - Lo)];
  }
  constexpr const T& operator[](int i) const {
    TOLVANE_CHECK_INDEX(i >= Lo && i <= Hi);
    return items[static_cast<std::size_t>(i - Lo)];
  }
  constexpr T& operator()(int i) { return (*this)[i]; }
  constexpr const T& operator()(int i) const { return (*this)[i]; }
  void fill(const T& v) { items.fill(v); }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
  bool operator==(const Arr&) const = default;
};

// Two indexes; (i, j) with i varying fastest in storage.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
struct Arr2 {
  static constexpr std::size_t N1 = static_cast<std::size_t>(Hi1 - Lo1 + 1);
  static constexpr std::size_t N2 = static_cast<std::size_t>(Hi2 - Lo2 + 1);
  static constexpr std::size_t Count = N1 * N2;
  std::array<T, Count> items{};

  static constexpr std::size_t pos(int i, int j) {
    return static_cast<std::size_t>(i - Lo1) + N1 * static_cast<std::size_t>(j - Lo2);
  }
  constexpr T& operator()(int i, int j) {
    TOLVANE_CHECK_INDEX(i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2);
    return items[pos(i, j)];
  }
  constexpr const T& operator()(int i, int j) const {
    TOLVANE_CHECK_INDEX(i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2);
    return items[pos(i, j)];
  }
  void fill(const T& v) { items.fill(v); }
  bool operator==(const Arr2&) const = default;
};

// Three indexes; (i, j, k) with i varying fastest, then j.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
struct Arr3 {
  static constexpr std::size_t N1 = static_cast<std::size_t>(Hi1 - Lo1 + 1);
  static constexpr std::size_t N2 = static_cast<std::size_t>(Hi2 - Lo2 + 1);
  static constexpr std::size_t N3 = static_cast<std::size_t>(Hi3 - Lo3 + 1);
  static constexpr std::size_t Count = N1 * N2 * N3;
  std::array<T, Count> items{};

  static constexpr std::size_t pos(int i, int j, int k) {
    return static_cast<std::size_t>(i - Lo1) +
           N1 * (static_cast<std::size_t>(j - Lo2) + N2 * static_cast<std::size_t>(k - Lo3));
  }
  constexpr T& operator()(int i, int j, int k) {
    TOLVANE_CHECK_INDEX(i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2 && k >= Lo3 && k <= Hi3);
    return items[pos(i, j, k)];
  }
  constexpr const T& operator()(int i, int j, int k) const {
    TOLVANE_CHECK_INDEX(i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2 && k >= Lo3 && k <= Hi3);
    return items[pos(i, j, k)];
  }
  void fill(const T& v) { items.fill(v); }
  bool operator==(const Arr3&) const = default;
};

// A growable list indexed from 1 (the schedule, the free agents, ...).
template <class T>
class List1 {
 public:
  int size() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  T& operator[](int i) {
    TOLVANE_CHECK_INDEX(i >= 1 && i <= size());
    return items_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    TOLVANE_CHECK_INDEX(i >= 1 && i <= size());
    return items_[static_cast<std::size_t>(i - 1)];
  }
  void push_back(T v) { items_.push_back(std::move(v)); }
  void resize(int n) { items_.resize(static_cast<std::size_t>(n)); }
  void clear() { items_.clear(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  std::vector<T>& raw() { return items_; }
  const std::vector<T>& raw() const { return items_; }
  bool operator==(const List1&) const = default;

 private:
  std::vector<T> items_;
};

}  // namespace tolvane
