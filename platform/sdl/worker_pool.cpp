/*
 * Threads take tasks from a shared queue under one lock, which they release while a task runs.
 */
#include "platform/sdl/worker_pool.h"

#include <SDL_thread.h>

namespace tl {

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Add(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  // The core count may be reported as 0, and one thread is still needed.
  const unsigned most = std::max(1u, std::thread::hardware_concurrency());
  if (idle_ < tasks_.size() && threads_.size() < most) {
    threads_.emplace_back([this] {
      Work();
      SDL_TLSCleanup();  // SDL keeps its last error for each thread
    });
  }
  wake_.notify_one();
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    --idle_;
    if (stopping_) return;
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task();
    // What the task captured is destroyed before the lock is retaken, so a slow destructor holds
    // up nobody else.
    task = nullptr;
    lock.lock();
  }
}

}  // namespace tl
