#pragma once
// A reader that keeps something per entry of a stamped list, brought up to date from the
// list's change stamps.

#include <cstdint>

#include "core/data/stamped_list.hpp"

namespace tolvane {

// Brings what a reader keeps of a list up to date: `whole()` when the list is another one
// than last time, was made or reshaped since (whatever its address), or `again` asks for it;
// otherwise `changed(g)` for each entry changed since the last call, and nothing when none
// changed.
template <class T>
class StampedFollower {
 public:
  template <class Whole, class Changed>
  void Follow(const StampedList1<T>& list, bool again, Whole&& whole, Changed&& changed) {
    if (list_ != &list || again || list.wholeChangedSince(stamp_)) {
      list_ = &list;
      whole();
    } else if (list.lastChange() != stamp_) {
      list.forItemsChangedSince(stamp_, changed);
    }
    stamp_ = list.lastChange();
  }

 private:
  const StampedList1<T>* list_ = nullptr;
  std::uint64_t stamp_ = 0;
};

}  // namespace tolvane
