#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace tl {

/// What a coroutine can `co_yield`, besides a shared pointer to anything with an `IsDone()`, such
/// as a web request or a scene load.
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
  float seconds;  // of game time
};

/// Work spread over frames. `MonoBehaviour::StartCoroutine` runs it. Take parameters by value: a
/// reference dies at the first wait.
class [[nodiscard]] Coroutine {
 public:
  /// A wait ends in a later frame than it began, unless it is for the end of this one.
  struct Wait {
    bool endOfFrame = false;
    float seconds = 0;
    std::function<bool()> isDone;
  };

  struct promise_type {
    Wait wait;
    std::exception_ptr error;

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(NextFrame) { return Await({}); }
    std::suspend_always yield_value(WaitForEndOfFrame) { return Await({true, 0, {}}); }
    std::suspend_always yield_value(WaitForSeconds w) { return Await({false, w.seconds, {}}); }
    template <class Operation>
    requires requires(const Operation& operation) { operation->IsDone(); }
    std::suspend_always yield_value(const Operation& operation) {
      return Await({false, 0, [operation] { return operation->IsDone(); }});
    }

    std::suspend_always Await(Wait next) {
      wait = std::move(next);
      return {};
    }
  };

  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }

  /// Runs to the next wait, or to the end. Throws what the body threw.
  void Resume() {
    handle_.resume();
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }
  bool IsFinished() const { return handle_.done(); }
  const Wait& CurrentWait() const { return handle_.promise().wait; }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Coroutine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace tl
