#include "core/season/game_pool.hpp"

#include <dirent.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace tolvane {

// The cores the process may run on (under taskset or a container's limit, fewer than the
// machine has), or the machine's where the system does not tell.
int AllCoresJobs() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0) return CPU_COUNT(&cores);
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int FreeCoresJobs(int most, int cores, std::string_view loadLine, int ownRunning) {
  most = std::max(1, most);
  std::istringstream load{std::string(loadLine)};
  double averages[3] = {};
  int running = 0;
  char slash = 0;
  if (!(load >> averages[0] >> averages[1] >> averages[2] >> running >> slash) || slash != '/' || running < 1)
    return most;
  // The caller is one of the threads that run; the two counts are taken one after the
  // other, so this program's may pass what the line counted.
  const int others = std::max(0, running - 1 - std::max(0, ownRunning));
  return std::clamp(cores - others, 1, most);
}

namespace {

// The threads of this program other than the caller that run or wait for a core now, as
// each one's state ("R") in /proc/self/task tells; 0 where it cannot be read.
int OwnRunningThreads() {
  const std::string self = std::to_string(::gettid());
  DIR* tasks = ::opendir("/proc/self/task");
  if (tasks == nullptr) return 0;
  int running = 0;
  while (const dirent* entry = ::readdir(tasks)) {
    const std::string_view name = entry->d_name;
    if (name.empty() || name.front() == '.' || name == self) continue;
    std::ifstream stat("/proc/self/task/" + std::string(name) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // The state follows the thread's name, which is in parentheses and may hold anything.
    const std::size_t close = line.rfind(')');
    if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'R') ++running;
  }
  ::closedir(tasks);
  return running;
}

}  // namespace

int FreeCoresJobs(int most) {
  std::ifstream load("/proc/loadavg");
  std::string line;
  if (!std::getline(load, line)) return std::max(1, most);
  const int cores = AllCoresJobs();
  // Only a machine that looks busy is asked which of its threads are this program's.
  const int unasked = FreeCoresJobs(most, cores, line, 0);
  if (unasked >= std::max(1, most)) return unasked;
  return FreeCoresJobs(most, cores, line, OwnRunningThreads());
}

GamePool::GamePool(int jobs) : limit_(std::max(1, jobs)) {
  for (int job = 1; job < jobs; ++job) threads_.emplace_back([this, job] { Work(job); });
}

GamePool::~GamePool() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void GamePool::Limit(int jobs) {
  std::lock_guard lock(mutex_);
  limit_ = std::clamp(jobs, 1, this->jobs());
}

unsigned GamePool::Begin(int count, const std::function<void(int, int)>& task, bool each) {
  unsigned run = 0;
  {
    std::lock_guard lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    finished_ = 0;
    each_ = each;
    run = ++run_;
  }
  wake_.notify_all();
  return run;
}

void GamePool::End() {
  std::unique_lock lock(mutex_);
  // A thread of the pool that comes for a task from here on finds none; those running one
  // end it before the run does.
  if (!each_) count_ = next_;
  ended_.wait(lock, [this] { return finished_ == count_; });
  task_ = nullptr;
  each_ = false;
}

void GamePool::Run(int count, const std::function<void(int task, int job)>& task) {
  if (count <= 0) return;
  // One task, or one job, runs on the calling thread alone.
  if (threads_.empty() || count == 1 || limit_ == 1) {
    for (int t = 0; t < count; ++t) task(t, 0);
    return;
  }
  const unsigned run = Begin(count, task, false);
  TakeTasks(0, run);
  End();
}

void GamePool::Each(const std::function<void(int job)>& task) {
  if (threads_.empty()) {
    task(0);
    return;
  }
  const std::function<void(int, int)> own = [&task](int, int job) { task(job); };
  Begin(static_cast<int>(threads_.size()), own, true);
  task(0);
  End();
}

void GamePool::RunAlongside(int count, const std::function<void(int task, int job)>& task,
                            const std::function<bool()>& follow) {
  if (count <= 0) {
    while (follow()) {
    }
    return;
  }
  if (threads_.empty() || limit_ == 1) {
    // One job: each task in turn, followed as far as it goes.
    for (int t = 0; t < count; ++t) {
      task(t, 0);
      while (follow()) {
      }
    }
    return;
  }
  Begin(count, task, false);
  try {
    int seen = -1;  // the tasks ended when the calling thread last found nothing to follow
    for (;;) {
      if (follow()) continue;
      int t = -1;
      {
        std::unique_lock lock(mutex_);
        if (next_ < count_) {
          t = next_++;
        } else if (finished_ == seen) {
          // Nothing new has ended since follow() last had nothing: wait for a task to end.
          if (finished_ == count_) break;
          ended_.wait(lock, [&] { return finished_ != seen; });
        }
        seen = finished_;
      }
      if (t < 0) continue;
      task(t, 0);
      std::lock_guard lock(mutex_);
      ++finished_;
    }
  } catch (...) {
    // The tasks not begun are not run; those running end before the error goes on.
    End();
    throw;
  }
  End();
}

void GamePool::TakeTasks(int job, unsigned run) {
  for (;;) {
    int t = job;
    bool each = false;
    const std::function<void(int, int)>* task = nullptr;
    {
      std::lock_guard lock(mutex_);
      // A thread that comes late finds its run over, or a later one it takes part in anew.
      if (run_ != run || task_ == nullptr) return;
      each = each_;
      if (!each) {
        if (next_ >= count_ || job >= limit_) return;
        t = next_++;
      }
      task = task_;
    }
    (*task)(t, job);
    {
      std::lock_guard lock(mutex_);
      ++finished_;
    }
    ended_.notify_all();
    if (each) return;
  }
}

void GamePool::Work(int job) {
  unsigned seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return ending_ || run_ != seen; });
      if (ending_) return;
      seen = run_;
    }
    TakeTasks(job, seen);
  }
}

}  // namespace tolvane
