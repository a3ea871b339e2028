#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tl {

/// Runs tasks in the order given, on up to one thread a core. Threads start as they are needed.
class WorkerPool {
 public:
  /// Waits for the running tasks, and drops the rest.
  ~WorkerPool();

  /// The task must not throw.
  void Add(std::function<void()> task);

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace tl
