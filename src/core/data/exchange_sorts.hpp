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

#include <iterator>
#include <ranges>
#include <utility>

namespace tolvane {

enum class SortOrder { HighFirst, LowFirst };

namespace sort_detail {

template <class K>
bool RanksBelow(const K& a, const K& b, SortOrder order) {
  return order == SortOrder::HighFirst ? a < b : b < a;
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

}  // namespace tolvane
