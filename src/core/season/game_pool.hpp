#pragma once
// Threads that play games side by side. The pool is made with a number of jobs: the
// calling thread is the first of them, and jobs - 1 threads of the pool's own wait for
// work beside it. Run hands out tasks 0..count-1, each once, to whichever job is free and
// returns when every task is done; one job, or a run of one task, runs on the calling
// thread alone. A run waits only for the tasks it handed out, never for a thread of the
// pool that has not come for one: on a machine whose other programs hold the cores, the
// calling thread takes the tasks the threads that are not given a core leave.

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace tolvane {

// The most jobs a command line may ask for.
inline constexpr int kMaxJobs = 256;

// The jobs of a run that asks for all: one per processor the system gives the program.
int AllCoresJobs();

// Of at most `most` jobs, as many as the cores the machine's other programs leave free
// at this moment (at least 1): a run started now with more would share cores with them,
// and its games would wait on one another's threads. All `most` where the system does
// not tell how busy it is. This program's own threads that run (the file writer's, a run
// just ending) are not counted as other programs.
int FreeCoresJobs(int most);

// The same from what the system tells: `loadLine`, the system's load line ("0.52 0.58 0.59
// 5/923 4242": its fourth field counts the threads that run or wait for a core, the caller
// among them), and `ownRunning`, how many other threads of this program were running.
int FreeCoresJobs(int most, int cores, std::string_view loadLine, int ownRunning);

class GamePool {
 public:
  explicit GamePool(int jobs);
  ~GamePool();
  GamePool(const GamePool&) = delete;
  GamePool& operator=(const GamePool&) = delete;

  int jobs() const { return static_cast<int>(threads_.size()) + 1; }

  // Only the first `jobs` jobs (at least the calling thread) take tasks of the runs from
  // here on: the pool's other threads leave them alone. All of them at first.
  void Limit(int jobs);

  // Runs task(t, job) for every t of 0..count-1; `job` (0..jobs()-1) names the job that
  // runs it, so that each job may keep a place of its own to work in. A task must not
  // throw: one that does ends the program.
  void Run(int count, const std::function<void(int task, int job)>& task);

  // Runs task(job) once for every job, side by side: each job readies its own place.
  // Unlike the other runs, it waits for every thread of the pool.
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
  // Takes and runs tasks of run `run` until none is left, or that run is over.
  void TakeTasks(int job, unsigned run);
  // Hands out the run's tasks to the pool's threads; the run's number.
  unsigned Begin(int count, const std::function<void(int, int)>& task, bool each);
  // Hands out no further task and waits until every task handed out has ended.
  void End();

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;   // a run has begun, or the pool is ending
  std::condition_variable ended_;  // a task has ended
  const std::function<void(int, int)>* task_ = nullptr;  // null between runs
  int count_ = 0;     // the tasks of the run; lowered to those handed out when it stops early
  int next_ = 0;      // the next task to hand out
  int finished_ = 0;  // tasks of the run that have ended
  bool each_ = false; // each thread of the pool runs the task of its own job number, once
  unsigned run_ = 0;  // counts the runs, so that a thread takes part in each one once
  int limit_ = 0;     // the jobs that take tasks of Run and RunAlongside
  bool ending_ = false;
};

}  // namespace tolvane
