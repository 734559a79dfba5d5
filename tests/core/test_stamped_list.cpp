#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/data/stamped_list.hpp"

namespace tolvane {
namespace {

List1<int> ListOf(std::initializer_list<int> values) {
  List1<int> l;
  for (int v : values) l.push_back(v);
  return l;
}

// The items reported changed since `since`, or {0} for the whole list.
std::set<int> ChangedSince(const StampedList1<int>& list, std::uint64_t since) {
  if (list.wholeChangedSince(since)) return {0};
  std::set<int> items;
  list.forItemsChangedSince(since, [&](int i) { items.insert(i); });
  return items;
}

TEST(StampedList, EveryWayToReachTheListIsSeen) {
  struct Case {
    const char* what;
    std::function<void(StampedList1<int>&)> reach;
    std::set<int> changed;  // {0}: the whole list
  };
  const std::vector<Case> cases = {
      {"read through const", [](StampedList1<int>& l) {
         const StampedList1<int>& c = l;
         int sum = 0;
         for (int v : c) sum += v;
         sum += c[2] + c.raw()[0] + c.items()[3] + c.size();
         const List1<int>& plain = l;
         sum += plain[1];
         EXPECT_GT(sum, 0);
       }, {}},
      {"an item by its index", [](StampedList1<int>& l) { l[2] = 7; }, {2}},
      {"two items, one reached twice", [](StampedList1<int>& l) { l[4] += l[1] + l[4]; }, {1, 4}},
      {"an item reached but left as it was", [](StampedList1<int>& l) { (void)l[3]; }, {3}},
      {"iterated", [](StampedList1<int>& l) { for (int& v : l) v += 0; }, {0}},
      {"the vector itself", [](StampedList1<int>& l) { l.raw()[1] = 9; }, {0}},
      {"the vector itself grown, then an item by its index", [](StampedList1<int>& l) {
         std::vector<int>& v = l.raw();
         v.push_back(5);
         v.push_back(6);
         l[6] = 7;
       }, {0}},
      {"an item added", [](StampedList1<int>& l) { l.push_back(5); }, {0}},
      {"resized", [](StampedList1<int>& l) { l.resize(2); }, {0}},
      {"cleared", [](StampedList1<int>& l) { l.clear(); }, {0}},
      {"a plain list assigned", [](StampedList1<int>& l) { l = ListOf({1, 2, 3, 4}); }, {0}},
      {"another stamped list assigned", [](StampedList1<int>& l) { l = StampedList1<int>(ListOf({4, 3})); }, {0}},
      {"a copy of itself assigned", [](StampedList1<int>& l) {
         const StampedList1<int> copy = l;
         l = copy;
       }, {0}},
      {"moved from", [](StampedList1<int>& l) { StampedList1<int> taken = std::move(l); }, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StampedList1<int> list(ListOf({1, 2, 3, 4}));
    list[1] = 1;  // an item stamped before the moment is not reported
    const std::uint64_t since = list.lastChange();
    EXPECT_EQ(ChangedSince(list, since), std::set<int>{});
    c.reach(list);
    EXPECT_EQ(ChangedSince(list, since), c.changed);
    EXPECT_EQ(list.lastChange() == since, c.changed.empty());
  }
}

TEST(StampedList, TheItemsReachedAreReportedExactlyHoweverMany) {
  // Items reached by their index between two looks, from none to many more than the list
  // notes one by one: exactly those are reported, each once and in order, whether the
  // earlier moment is before the first reach or between two of them.
  std::mt19937 rng(20261216);
  for (const int reaches : {0, 1, 2, 31, 32, 33, 64, 65, 200}) {
    SCOPED_TRACE(reaches);
    StampedList1<int> list;
    for (int k = 0; k < 300; ++k) list.push_back(k);
    (void)list[5];
    const std::uint64_t before = list.lastChange();
    std::vector<int> order;
    std::vector<std::uint64_t> stampAfter;  // the list's last change after each reach
    for (int r = 0; r < reaches; ++r) {
      order.push_back(1 + std::uniform_int_distribution<int>(0, r % 3 == 0 ? 9 : 299)(rng));
      list[order.back()] += 1;
      stampAfter.push_back(list.lastChange());
    }
    for (std::size_t from = 0; from <= order.size(); from += 1 + order.size() / 7) {
      const std::uint64_t since = from == 0 ? before : stampAfter[from - 1];
      std::vector<int> reported;
      list.forItemsChangedSince(since, [&](int i) { reported.push_back(i); });
      const std::set<int> want(order.begin() + static_cast<std::ptrdiff_t>(from), order.end());
      EXPECT_EQ(reported, std::vector<int>(want.begin(), want.end())) << "since reach " << from;
    }
  }
}

TEST(StampedList, ACopyOrAnotherListIsNeverTakenForTheOneStamped) {
  // Stamps come from one counter: a list made later, as a copy or anew, is changed since
  // any moment read from an earlier one, so a list put in the place of another is seen.
  StampedList1<int> first(ListOf({1, 2}));
  const std::uint64_t since = first.lastChange();
  const StampedList1<int> copy = first;
  const StampedList1<int> fresh;
  EXPECT_TRUE(copy.wholeChangedSince(since));
  EXPECT_TRUE(fresh.wholeChangedSince(since));
  EXPECT_EQ(copy, first);
  EXPECT_EQ(copy, ListOf({1, 2}));
}

TEST(StampedList, TheItemsReportedHoldEveryChangeOfRandomEdits) {
  // A copy taken at a moment, then random edits of every kind: every item that differs
  // from the copy is among those reported, and a copy kept up to date from the reported
  // items alone is the list again.
  std::mt19937 rng(20261215);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  StampedList1<int> list;
  for (int k = 0; k < 40; ++k) list.push_back(pick(100));
  List1<int> kept = list;
  std::uint64_t since = list.lastChange();
  int wholeRounds = 0;
  for (int round = 0; round < 2000; ++round) {
    const int edits = pick(4);
    for (int e = 0; e < edits; ++e) {
      const int n = list.size();
      switch (pick(n > 0 ? 8 : 2)) {
        case 0: list.push_back(pick(100)); break;
        case 1: if (pick(10) == 0) list.resize(pick(50)); break;
        case 2: list[1 + pick(n)] = pick(100); break;
        case 3: (void)list[1 + pick(n)]; break;
        case 4: { const StampedList1<int>& c = list; (void)c[1 + pick(n)]; } break;
        case 5: if (pick(20) == 0) for (int& v : list) v ^= 1; break;
        case 6:
          if (pick(20) == 0) {
            std::vector<int>& v = list.raw();
            v[pick(n)] = pick(100);
            if (pick(2) == 0) v.push_back(pick(100));
          }
          break;
        case 7: list[1 + pick(n)] += 0; break;
      }
    }
    const StampedList1<int>& view = list;  // read without stamping
    if (view.wholeChangedSince(since) || kept.size() != view.size()) {
      ++wholeRounds;
      kept = view;
    } else {
      std::set<int> reported;
      view.forItemsChangedSince(since, [&](int i) { reported.insert(i); });
      for (int i = 1; i <= view.size(); ++i)
        if (kept[i] != view[i] && !reported.count(i))
          ADD_FAILURE() << "round " << round << ": item " << i << " changed unreported";
      for (int i : reported) kept[i] = view[i];
    }
    ASSERT_EQ(kept, view.items()) << "round " << round;
    since = list.lastChange();
  }
  EXPECT_GT(wholeRounds, 0);
  EXPECT_LT(wholeRounds, 1000);
}

}  // namespace
}  // namespace tolvane
