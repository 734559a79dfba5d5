#pragma once
// Arrays with the index ranges the league files and the game use (most of them start at 1).
// Multi-dimensional arrays keep their first index varying fastest, which is also the order
// in which the record files store them.

#include <array>
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace tolvane {

// Index check that stays on in the usual optimised build (NDEBUG is only set for benchmarks).
#define TOLVANE_CHECK_INDEX(cond) assert(cond)

// The items of a large table kept apart from the object that holds the table, in a block of
// their own: a table of records with texts moves from one game to another by handing its
// block over, not record by record (a game set up on one thread is played on another and
// its end applied on the first). A copy copies the items. The block is made with the
// table, and a table moved from keeps a block (the other one's), so every table has one.
template <class T, std::size_t N>
class ItemsApart {
 public:
  using value_type = T;
  using iterator = typename std::array<T, N>::iterator;
  using const_iterator = typename std::array<T, N>::const_iterator;

  // Items made as a std::array<T, N>{} makes them. A block that cannot be had ends the
  // program, as a stack or static table that does not fit would.
  ItemsApart() noexcept : block_(new std::array<T, N>{}) {}
  ItemsApart(const ItemsApart& other) : block_(std::make_unique<std::array<T, N>>(*other.block_)) {}
  ItemsApart(ItemsApart&& other) noexcept : block_(new std::array<T, N>{}) { block_.swap(other.block_); }
  ItemsApart& operator=(const ItemsApart& other) {
    if (this != &other) *block_ = *other.block_;
    return *this;
  }
  ItemsApart& operator=(ItemsApart&& other) noexcept {
    block_.swap(other.block_);
    return *this;
  }
  ~ItemsApart() = default;

  T& operator[](std::size_t i) { return (*block_)[i]; }
  const T& operator[](std::size_t i) const { return (*block_)[i]; }
  T* data() { return block_->data(); }
  const T* data() const { return block_->data(); }
  static constexpr std::size_t size() { return N; }
  void fill(const T& v) { block_->fill(v); }
  iterator begin() { return block_->begin(); }
  iterator end() { return block_->end(); }
  const_iterator begin() const { return block_->begin(); }
  const_iterator end() const { return block_->end(); }
  bool operator==(const ItemsApart& other) const { return *block_ == *other.block_; }
  // Every item made again where it stands, as a new table holds it; the block stays.
  void MakeItemsNew() noexcept {
    static_assert(std::is_nothrow_default_constructible_v<T>);
    for (T& item : *block_) {
      std::destroy_at(&item);
      std::construct_at(&item);
    }
  }

 private:
  std::unique_ptr<std::array<T, N>> block_;
};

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

// Two indexes; (i, j) with i varying fastest in storage. `Items` keeps them in the table
// (std::array) or apart (ItemsApart).
template <class T, int Lo1, int Hi1, int Lo2, int Hi2, template <class, std::size_t> class Items = std::array>
struct Arr2 {
  static constexpr std::size_t N1 = static_cast<std::size_t>(Hi1 - Lo1 + 1);
  static constexpr std::size_t N2 = static_cast<std::size_t>(Hi2 - Lo2 + 1);
  static constexpr std::size_t Count = N1 * N2;
  Items<T, Count> items{};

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

// Three indexes; (i, j, k) with i varying fastest, then j. `Items` as for Arr2.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3,
          template <class, std::size_t> class Items = std::array>
struct Arr3 {
  static constexpr std::size_t N1 = static_cast<std::size_t>(Hi1 - Lo1 + 1);
  static constexpr std::size_t N2 = static_cast<std::size_t>(Hi2 - Lo2 + 1);
  static constexpr std::size_t N3 = static_cast<std::size_t>(Hi3 - Lo3 + 1);
  static constexpr std::size_t Count = N1 * N2 * N3;
  Items<T, Count> items{};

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
