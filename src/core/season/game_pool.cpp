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

void GamePool::Run(int count, const std::function<void(int task, int job)>& task) {
  if (count <= 0) return;
  // One task, or one job, runs on the calling thread alone.
  if (threads_.empty() || count == 1) {
    for (int t = 0; t < count; ++t) task(t, 0);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    busy_ = static_cast<int>(threads_.size());
    ++run_;
  }
  wake_.notify_all();
  TakeTasks(0);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return busy_ == 0; });
  task_ = nullptr;
}

void GamePool::TakeTasks(int job) {
  for (;;) {
    int t = 0;
    {
      std::lock_guard lock(mutex_);
      if (next_ >= count_) return;
      t = next_++;
    }
    (*task_)(t, job);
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
