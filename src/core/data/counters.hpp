#pragma once
// Statistics counters kept in the fields of the record files. A count that would run past
// the end of its field stops there instead of wrapping: a one-byte count stops at 255 (or
// at a lower limit such as the 250 tackles a game line holds), a two-byte count at 32767,
// and neither goes below the field's smallest value.

#include <algorithm>
#include <limits>

namespace tolvane {

template <class T>
constexpr void AddToCounter(T& counter, long long amount,
                            long long limit = static_cast<long long>(std::numeric_limits<T>::max())) {
  const long long low = static_cast<long long>(std::numeric_limits<T>::min());
  const long long high = std::min(limit, static_cast<long long>(std::numeric_limits<T>::max()));
  counter = static_cast<T>(std::clamp(static_cast<long long>(counter) + amount, low, high));
}

// One more of a count that stops at its field's largest value: AddToCounter(counter, 1),
// as nearly every count of a play is made, written as the one test it comes to. A count one
// higher is never below the field's smallest value, so only its largest is tested.
template <class T>
[[gnu::always_inline]] constexpr void CountOne(T& counter) {
  if (counter < std::numeric_limits<T>::max()) ++counter;
}

// A "longest" figure: raised to `value` when that is larger, within the field's range.
template <class T>
constexpr void KeepLarger(T& longest, long long value) {
  if (value > static_cast<long long>(longest)) AddToCounter(longest, value - static_cast<long long>(longest));
}

}  // namespace tolvane
