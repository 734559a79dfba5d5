#include "core/season/game_pool.hpp"

#include <algorithm>

namespace tolvane {

int AllCoresJobs() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

GamePool::GamePool(int jobs) {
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

void GamePool::Begin(int count, const std::function<void(int, int)>& task, bool each) {
  {
    std::lock_guard lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    finished_ = 0;
    each_ = each;
    busy_ = static_cast<int>(threads_.size());
    ++run_;
  }
  wake_.notify_all();
}

void GamePool::End() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return busy_ == 0; });
  task_ = nullptr;
  each_ = false;
}

void GamePool::Run(int count, const std::function<void(int task, int job)>& task) {
  if (count <= 0) return;
  // One task, or one job, runs on the calling thread alone.
  if (threads_.empty() || count == 1) {
    for (int t = 0; t < count; ++t) task(t, 0);
    return;
  }
  Begin(count, task, false);
  TakeTasks(0);
  End();
}

void GamePool::Each(const std::function<void(int job)>& task) {
  if (threads_.empty()) {
    task(0);
    return;
  }
  const std::function<void(int, int)> own = [&task](int, int job) { task(job); };
  Begin(jobs(), own, true);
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
  if (threads_.empty()) {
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
    {
      std::unique_lock lock(mutex_);
      next_ = count_;
    }
    End();
    throw;
  }
  End();
}

void GamePool::TakeTasks(int job) {
  for (;;) {
    int t = job;
    bool each = false;
    {
      std::lock_guard lock(mutex_);
      each = each_;
      if (!each) {
        if (next_ >= count_) return;
        t = next_++;
      }
    }
    (*task_)(t, job);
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
    TakeTasks(job);
    {
      std::lock_guard lock(mutex_);
      --busy_;
    }
    done_.notify_one();
  }
}

}  // namespace tolvane
