#pragma once
// Threads that play games side by side. The pool is made with a number of jobs: the
// calling thread is the first of them, and jobs - 1 threads of the pool's own wait for
// work beside it. Run hands out tasks 0..count-1, each once, to whichever job is free and
// returns when every task is done; one job, or a run of one task, runs on the calling
// thread alone.

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tolvane {

// The most jobs a command line may ask for.
inline constexpr int kMaxJobs = 256;

// The jobs of a run that asks for all: one per processor the system gives the program.
int AllCoresJobs();

// The jobs a preference asks for: `preferred` games at once, all cores for 0.
inline int PreferredJobs(int preferred) { return preferred > 0 ? preferred : AllCoresJobs(); }

class GamePool {
 public:
  explicit GamePool(int jobs);
  ~GamePool();
  GamePool(const GamePool&) = delete;
  GamePool& operator=(const GamePool&) = delete;

  int jobs() const { return static_cast<int>(threads_.size()) + 1; }

  // Runs task(t, job) for every t of 0..count-1; `job` (0..jobs()-1) names the job that
  // runs it, so that each job may keep a place of its own to work in. A task must not
  // throw: one that does ends the program.
  void Run(int count, const std::function<void(int task, int job)>& task);

  // Runs task(job) once for every job, side by side: each job readies its own place.
  void Each(const std::function<void(int job)>& task);

  // Runs the tasks as Run does while the calling thread follows them with work of its own:
  // it calls follow() again and again, which does the next piece of that work that it can
  // and returns whether there was one. When there was none, the calling thread runs a task
  // itself, or waits for one to end. Returns once every task has ended and follow() has
  // nothing left. What follow() throws is thrown once every task it may depend on has
  // ended (the tasks not begun then are not run).
  void RunAlongside(int count, const std::function<void(int task, int job)>& task,
                    const std::function<bool()>& follow);

 private:
  void Work(int job);
  // Takes and runs tasks of the current run until none is left.
  void TakeTasks(int job);
  // Hands out the run's tasks to the pool's threads.
  void Begin(int count, const std::function<void(int, int)>& task, bool each);
  // Waits until the pool's threads have left the run.
  void End();

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;   // a run has begun, or the pool is ending
  std::condition_variable done_;   // a job has run out of tasks
  std::condition_variable ended_;  // a task has ended
  const std::function<void(int, int)>* task_ = nullptr;
  int count_ = 0;
  int next_ = 0;      // the next task to hand out
  int finished_ = 0;  // tasks of the run that have ended
  bool each_ = false; // each job runs the task of its own number, once
  int busy_ = 0;      // jobs of the pool's threads still taking tasks of this run
  unsigned run_ = 0;  // counts the runs, so that a thread joins each one once
  bool ending_ = false;
};

}  // namespace tolvane
