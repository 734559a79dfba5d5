#pragma once
// The sorts the reports put their lists in order with. Each works in place over positions
// 1..n of a list (any random-access range: a vector, a span, an Arr) and exchanges two
// entries whole; `key(entry)` gives the value an entry is ordered by, and `order` which end
// comes first. The three give different orders among equal keys, and every report names
// the one it uses, so a list keeps exactly the order of ties that report always had:
//
//   - ExchangeSortBackward: for each position s, each position i from 1 to s, keys read
//     afresh; when key i ranks below key s the two entries change places. Not stable: each
//     time an entry is placed ahead of a run of equal entries, the first of that run moves
//     to its end. (The leaders' count statistics.)
//   - ExchangeSortForward: for each position s, each position i from s to n; when key s
//     ranks below key i the two change places. (Power rankings, salary lists, team lists.)
//   - StableInsertionSort: for each position s, its key v taken once; each position i from
//     1 to s in turn; when the key now at i ranks below v, the entries at i and s change
//     places. Equal keys keep their order. (Standings, team comparisons, the leaders' rate
//     statistics.)
//
// A key ranks below another when it is smaller (HighFirst) or larger (LowFirst).
//
// The three take time in the square of the list's length. KeyedExchangeSortBackward and
// KeyedStableInsertionSort give exactly the orders of ExchangeSortBackward and
// StableInsertionSort, ties included, in n log n, taking each entry's key once (so a key
// must not depend on where the entries stand): the long lists, such as the leaders of a
// league of 192 teams, use them. Keys that are not ordered among themselves (a floating
// NaN) go through the square-time sort, whose order then is whatever its comparisons give.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <numeric>
#include <ranges>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace tolvane {

enum class SortOrder { HighFirst, LowFirst };

namespace sort_detail {

template <class K>
bool RanksBelow(const K& a, const K& b, SortOrder order) {
  return order == SortOrder::HighFirst ? a < b : b < a;
}

template <class K>
bool Unordered(const K& k) {
  if constexpr (requires { k != k; }) return k != k;  // NaN
  return false;
}

// Counts over the places 0..n-1; finds the place where the running sum reaches a value.
class Counts {
 public:
  explicit Counts(std::size_t n) : tree_(n + 1, 0) {}
  // A count of 1 at every place.
  void AllOnes() {
    for (std::size_t i = 1; i < tree_.size(); ++i) tree_[i] = static_cast<int>(i & (~i + 1));
  }
  void Add(std::size_t place, int amount) {
    for (std::size_t i = place + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += amount;
  }
  // The sum over places 0..place-1.
  int Before(std::size_t place) const {
    int sum = 0;
    for (std::size_t i = place; i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
  }
  // The place of the (k+1)-th unit, counting from place 0 (the counts being 0 or 1).
  std::size_t Select(int k) const {
    std::size_t pos = 0;
    std::size_t step = 1;
    while (step * 2 < tree_.size()) step *= 2;
    for (; step > 0; step /= 2)
      if (pos + step < tree_.size() && tree_[pos + step] <= k) {
        pos += step;
        k -= tree_[pos];
      }
    return pos;
  }

 private:
  std::vector<int> tree_;
};

// The entries 0..n-1 from the highest-ranking key down, equal keys in list order. Whole
// keys of a range not much wider than the list are counted into place; others are sorted
// with the list position as the last key.
template <class K>
std::vector<std::size_t> RankedByKey(const std::vector<K>& keys, SortOrder order) {
  const std::size_t n = keys.size();
  std::vector<std::size_t> byKey(n);
  if (n == 0) return byKey;
  if constexpr (std::is_integral_v<K>) {
    const auto extremes = std::ranges::minmax_element(keys);
    const long long low = static_cast<long long>(*extremes.min);
    const auto span = static_cast<unsigned long long>(static_cast<long long>(*extremes.max) - low);
    if (span <= 4 * n + 1024) {
      // How many keys rank above each value, then each entry to the next place of its value.
      std::vector<std::size_t> next(static_cast<std::size_t>(span) + 1, 0);
      const auto slot = [&](const K& k) {
        const auto up = static_cast<std::size_t>(static_cast<long long>(k) - low);
        return order == SortOrder::HighFirst ? static_cast<std::size_t>(span) - up : up;
      };
      for (const K& k : keys) ++next[slot(k)];
      std::size_t before = 0;
      for (std::size_t& count : next) before += std::exchange(count, before);
      for (std::size_t i = 0; i < n; ++i) byKey[next[slot(keys[i])]++] = i;
      return byKey;
    }
  }
  std::vector<std::pair<K, std::size_t>> tagged;
  tagged.reserve(n);
  for (std::size_t i = 0; i < n; ++i) tagged.emplace_back(keys[i], i);
  std::sort(tagged.begin(), tagged.end(), [order](const auto& a, const auto& b) {
    if (RanksBelow(b.first, a.first, order)) return true;
    if (RanksBelow(a.first, b.first, order)) return false;
    return a.second < b.second;
  });
  for (std::size_t j = 0; j < n; ++j) byKey[j] = tagged[j].second;
  return byKey;
}

// For keys[0..n-1] in list order: the place (0..n-1) each entry ends at under
// ExchangeSortBackward.
//
// That sort inserts the entry at s after every entry of the sorted places 0..s-1 whose key
// ranks as high as its own, and carries the entry it displaces along: an entry it carries
// goes past the equal keys after it and drops into place before the next lower key, taking
// the entry found there along instead. Every run of equal keys ranked below the new entry
// thereby has its first entry moved to its end, and the other runs stay as they are. So each
// key's entries end, together, in the key's place of the sorted order, and among themselves
// in the order that arriving at the end of their run (in list order), with one turn of the
// run for each later entry of a higher key, gives. The turns are counted per run, and the
// places are found from the last entry back.
template <class K>
std::vector<std::size_t> BackwardPlaces(const std::vector<K>& keys, SortOrder order) {
  const std::size_t n = keys.size();
  // Runs of equal keys, numbered from the highest-ranking.
  const std::vector<std::size_t> byKey = RankedByKey(keys, order);
  auto above = [&](std::size_t a, std::size_t b) { return RanksBelow(keys[b], keys[a], order); };
  std::vector<std::size_t> run(n);
  std::vector<std::size_t> runStart;  // where each run's places begin
  for (std::size_t j = 0; j < n; ++j) {
    if (j == 0 || above(byKey[j - 1], byKey[j])) runStart.push_back(j);
    run[byKey[j]] = runStart.size() - 1;
  }
  const std::size_t runs = runStart.size();

  // Each run's entries in list order (run r at fill[r] from runStart[r]), and the turns
  // of the run after each arrives (until the next arrives, or the end).
  std::vector<std::size_t> members(n);
  std::vector<long long> turns(n, 0);
  std::vector<std::size_t> filled(runs, 0);
  std::vector<int> higherAtLast(runs, 0);
  Counts arrived(runs);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t r = run[i];
    const int higher = arrived.Before(r);
    std::size_t& k = filled[r];
    if (k > 0) turns[runStart[r] + k - 1] = higher - higherAtLast[r];
    members[runStart[r] + k] = i;
    ++k;
    higherAtLast[r] = higher;
    arrived.Add(r, 1);
  }

  // Each run takes its places from the last of its entries back: before the run's entry k
  // (from 1) arrived, its k entries stood at the free places of the run from index o on
  // (cyclically), and entry k at the end of them before its turns. The runs are done in
  // order, so the free places left are those of the run at hand.
  Counts free(n);
  free.AllOnes();
  std::vector<std::size_t> place(n);
  for (std::size_t r = 0; r < runs; ++r) {
    const std::size_t start = runStart[r];
    const std::size_t size = filled[r];
    turns[start + size - 1] = static_cast<long long>(start) - higherAtLast[r];
    std::size_t o = 0;
    for (std::size_t k = size; k >= 1; --k) {
      const std::size_t turn = static_cast<std::size_t>(turns[start + k - 1] % static_cast<long long>(k));
      const std::size_t at = (o + (k - 1) + (k - turn)) % k;
      const std::size_t p = free.Select(static_cast<int>(at));
      place[members[start + k - 1]] = p;
      free.Add(p, -1);
      o = at == k - 1 ? 0 : at;
    }
  }
  return place;
}

// Puts entries in the order of `place` (entry i to place[i]).
template <class It, class Place>
void Arrange(It first, std::size_t n, const Place& place) {
  using V = std::iter_value_t<It>;
  std::vector<V> out(n);
  for (std::size_t i = 0; i < n; ++i) out[place[i]] = std::move(first[i]);
  for (std::size_t i = 0; i < n; ++i) first[i] = std::move(out[i]);
}

}  // namespace sort_detail

template <std::ranges::random_access_range R, class Key>
void ExchangeSortBackward(R&& entries, Key key, SortOrder order = SortOrder::HighFirst) {
  auto first = std::ranges::begin(entries);
  const auto n = std::ranges::distance(entries);
  for (std::ranges::range_difference_t<R> s = 0; s < n; ++s)
    for (std::ranges::range_difference_t<R> i = 0; i <= s; ++i)
      if (sort_detail::RanksBelow(key(first[i]), key(first[s]), order)) std::ranges::iter_swap(first + i, first + s);
}

template <std::ranges::random_access_range R, class Key>
void ExchangeSortForward(R&& entries, Key key, SortOrder order = SortOrder::HighFirst) {
  auto first = std::ranges::begin(entries);
  const auto n = std::ranges::distance(entries);
  for (std::ranges::range_difference_t<R> s = 0; s < n; ++s)
    for (std::ranges::range_difference_t<R> i = s; i < n; ++i)
      if (sort_detail::RanksBelow(key(first[s]), key(first[i]), order)) std::ranges::iter_swap(first + s, first + i);
}

template <std::ranges::random_access_range R, class Key>
void StableInsertionSort(R&& entries, Key key, SortOrder order = SortOrder::HighFirst) {
  auto first = std::ranges::begin(entries);
  const auto n = std::ranges::distance(entries);
  for (std::ranges::range_difference_t<R> s = 0; s < n; ++s) {
    const auto v = key(first[s]);
    for (std::ranges::range_difference_t<R> i = 0; i < s; ++i)
      if (sort_detail::RanksBelow(key(first[i]), v, order)) std::ranges::iter_swap(first + i, first + s);
  }
}

namespace sort_detail {

// Each entry's key, worked out once; nothing when a key has no order (NaN), which the
// keyed sorts leave to the sorts that compare as they go.
template <std::ranges::random_access_range R, class Key>
auto OrderedKeys(R& entries, Key& key) {
  auto first = std::ranges::begin(entries);
  const auto n = static_cast<std::size_t>(std::ranges::distance(entries));
  using K = std::remove_cvref_t<decltype(key(first[0]))>;
  std::vector<K> keys;
  keys.reserve(n);
  for (std::size_t i = 0; i < n; ++i) keys.push_back(key(first[i]));
  if (std::ranges::any_of(keys, [](const K& k) { return Unordered(k); })) return std::optional<std::vector<K>>();
  return std::optional<std::vector<K>>(std::move(keys));
}

}  // namespace sort_detail

template <std::ranges::random_access_range R, class Key>
void KeyedExchangeSortBackward(R&& entries, Key key, SortOrder order = SortOrder::HighFirst) {
  auto keys = sort_detail::OrderedKeys(entries, key);
  if (!keys) {
    ExchangeSortBackward(entries, key, order);
    return;
  }
  sort_detail::Arrange(std::ranges::begin(entries), keys->size(), sort_detail::BackwardPlaces(*keys, order));
}

template <std::ranges::random_access_range R, class Key>
void KeyedStableInsertionSort(R&& entries, Key key, SortOrder order = SortOrder::HighFirst) {
  const auto found = sort_detail::OrderedKeys(entries, key);
  if (!found) {
    StableInsertionSort(entries, key, order);
    return;
  }
  const auto& keys = *found;
  auto first = std::ranges::begin(entries);
  const std::size_t n = keys.size();
  const std::vector<std::size_t> byKey = sort_detail::RankedByKey(keys, order);
  std::vector<std::size_t> place(n);
  for (std::size_t j = 0; j < n; ++j) place[byKey[j]] = j;
  sort_detail::Arrange(first, n, place);
}

}  // namespace tolvane
