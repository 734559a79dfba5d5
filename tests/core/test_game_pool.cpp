// The pool that plays a week's games side by side: every task runs once, each job readies
// its own place, and the calling thread follows the tasks in their order as they end.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <string>
#include <string_view>
#include <utility>
#include <algorithm>
#include <vector>

#include "core/season/game_pool.hpp"

namespace tolvane {
namespace {

TEST(GamePool, EachJobReadiesItsOwnPlaceOnce) {
  for (const int jobs : {1, 2, 8}) {
    SCOPED_TRACE(jobs);
    GamePool pool(jobs);
    std::vector<int> runs(static_cast<std::size_t>(jobs), 0);
    pool.Each([&](int job) { ++runs[static_cast<std::size_t>(job)]; });
    EXPECT_EQ(runs, std::vector<int>(static_cast<std::size_t>(jobs), 1));
  }
}

// The follower takes the tasks' results strictly in order, each once it has ended, as the
// league's thread applies the ends of a week's games; every task runs once, whatever the
// number of jobs, and the run returns only when the last result has been taken.
TEST(GamePool, TheCallingThreadFollowsTheTasksInTheirOrder) {
  for (const int jobs : {1, 2, 4, 8}) {
    SCOPED_TRACE(jobs);
    GamePool pool(jobs);
    for (const int count : {0, 1, 3, 200}) {
      SCOPED_TRACE(count);
      const auto ended = std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(count) + 1);
      std::vector<int> followed;
      int next = 0;
      pool.RunAlongside(
          count,
          [&](int t, int job) {
            ASSERT_GE(job, 0);
            ASSERT_LT(job, jobs);
            // Uneven lengths, so that tasks end out of their order.
            volatile long spin = 0;
            for (long k = 0; k < (t % 7) * 2000; ++k) spin = spin + k;
            ended[static_cast<std::size_t>(t)].fetch_add(1, std::memory_order_release);
          },
          [&] {
            if (next >= count || ended[static_cast<std::size_t>(next)].load(std::memory_order_acquire) == 0)
              return false;
            followed.push_back(next++);
            return true;
          });
      ASSERT_EQ(static_cast<int>(followed.size()), count);
      for (int t = 0; t < count; ++t) {
        EXPECT_EQ(followed[static_cast<std::size_t>(t)], t);
        EXPECT_EQ(ended[static_cast<std::size_t>(t)].load(), 1) << "task " << t;
      }
    }
  }
}

// What the follower throws reaches the caller once no task runs any more, the tasks held
// by the pool's threads when it threw among them; the pool serves the next run as before.
// (How many tasks begin before the error stops the handing out depends on the threads'
// timing, so it is not counted.)
TEST(GamePool, AFollowerThatThrowsEndsTheRunOnceNoTaskRuns) {
  for (const int jobs : {1, 4}) {
    SCOPED_TRACE(jobs);
    GamePool pool(jobs);
    std::atomic<int> running{0};
    std::atomic<int> begun{0};
    std::atomic<int> ended{0};
    std::atomic<bool> thrown{false};
    int followed = 0;
    EXPECT_THROW(pool.RunAlongside(
                     1000,
                     [&](int t, int job) {
                       ++begun;
                       ++running;
                       // Past the tenth, a task of the pool's threads lasts until the follower
                       // has thrown: tasks are running when it throws.
                       if (t >= 10 && job != 0)
                         while (!thrown.load()) std::this_thread::yield();
                       --running;
                       ++ended;
                     },
                     [&] {
                       if (followed >= ended.load()) return false;
                       if (++followed == 10) {
                         thrown = true;
                         throw std::runtime_error("cannot apply this game's end");
                       }
                       return true;
                     }),
                 std::runtime_error);
    EXPECT_EQ(running.load(), 0);
    EXPECT_EQ(begun.load(), ended.load());
    std::atomic<int> ran{0};
    pool.Run(50, [&](int, int) { ++ran; });
    EXPECT_EQ(ran.load(), 50);
  }
}

// A pool limited to fewer jobs hands its tasks only to those; the limit is the calling
// thread alone at its least and the whole pool at its most. The jobs a busy machine leaves
// free are at least one and never more than asked for.
TEST(GamePool, ALimitKeepsTheTasksToTheFirstJobs) {
  GamePool pool(4);
  for (const auto& [limit, most] : std::vector<std::pair<int, int>>{{1, 1}, {0, 1}, {2, 2}, {3, 3}, {9, 4}}) {
    SCOPED_TRACE(limit);
    pool.Limit(limit);
    std::atomic<int> tooHigh{0};
    std::atomic<int> ran{0};
    auto task = [&](int, int job) {
      if (job >= most) ++tooHigh;
      // Long enough that the pool's threads wake while tasks are left.
      volatile long spin = 0;
      for (long k = 0; k < 20000; ++k) spin = spin + k;
      ++ran;
    };
    pool.Run(64, task);
    pool.RunAlongside(64, task, [] { return false; });
    EXPECT_EQ(ran.load(), 128);
    EXPECT_EQ(tooHigh.load(), 0);
  }
  for (const int most : {-1, 0, 1, 3, 256}) {
    const int free = FreeCoresJobs(most);
    EXPECT_GE(free, 1) << most;
    EXPECT_LE(free, std::max(1, most)) << most;
  }
}

// The free cores come from the system's load line: the threads that run there, less the
// caller and this program's own other running threads, are the other programs'.
TEST(GamePool, TheFreeCoresAreThoseTheOtherProgramsLeave) {
  struct Case {
    int most, cores;
    std::string_view line;
    int ownRunning, expected;
  };
  for (const Case& c : std::vector<Case>{
           {8, 8, "0.10 0.20 0.30 1/400 999", 0, 8},    // a quiet machine: every core
           {8, 8, "3.10 2.20 1.30 4/400 999", 0, 5},    // three other programs run
           {8, 8, "3.10 2.20 1.30 4/400 999", 3, 8},    // those three are this program's own
           {8, 8, "3.10 2.20 1.30 4/400 999", 5, 8},    // counted later, when more of its own ran
           {8, 8, "9.00 9.00 9.00 12/400 999", 1, 1},   // more others than cores: one job still
           {4, 8, "0.10 0.20 0.30 1/400 999", 0, 4},    // never more than asked for
           {0, 8, "0.10 0.20 0.30 1/400 999", 0, 1},
           {6, 8, "not a load line", 0, 6},             // the system does not tell: all asked for
           {6, 8, "0.1 0.2 0.3 0/400 1", 0, 6},
       }) {
    SCOPED_TRACE(std::string(c.line) + " own " + std::to_string(c.ownRunning));
    EXPECT_EQ(FreeCoresJobs(c.most, c.cores, c.line, c.ownRunning), c.expected);
  }
}

// Runs of every kind back to back, most of them shorter than it takes the pool's threads to
// wake: a run returns once its own tasks have ended, so a thread may come for a task of a
// run that is over, or of the next one. Every task still runs once, in the run it belongs
// to, and every job readies its place once for each Each.
TEST(GamePool, RunsBackToBackRunEachTaskOnceWhateverThreadsComeLate) {
  for (const int jobs : {2, 3, 8}) {
    SCOPED_TRACE(jobs);
    GamePool pool(jobs);
    for (int round = 0; round < 300; ++round) {
      const int count = round % 5;  // 0..4 tasks, fewer than the jobs as often as not
      std::vector<std::atomic<int>> ran(static_cast<std::size_t>(count) + 1);
      std::atomic<int> wrongJob{0};
      auto task = [&](int t, int job) {
        if (job < 0 || job >= jobs) ++wrongJob;
        ran[static_cast<std::size_t>(t)].fetch_add(1);
      };
      switch (round % 3) {
        case 0:
          pool.Run(count, task);
          break;
        case 1: {
          int followed = 0;
          pool.RunAlongside(count, task, [&] {
            if (followed >= count || ran[static_cast<std::size_t>(followed)].load() == 0) return false;
            ++followed;
            return true;
          });
          EXPECT_EQ(followed, count);
          break;
        }
        default: {
          std::vector<std::atomic<int>> readied(static_cast<std::size_t>(jobs));
          pool.Each([&](int job) { readied[static_cast<std::size_t>(job)].fetch_add(1); });
          for (int job = 0; job < jobs; ++job) ASSERT_EQ(readied[static_cast<std::size_t>(job)].load(), 1) << job;
          pool.Run(count, task);
          break;
        }
      }
      EXPECT_EQ(wrongJob.load(), 0);
      for (int t = 0; t < count; ++t) ASSERT_EQ(ran[static_cast<std::size_t>(t)].load(), 1) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace tolvane
