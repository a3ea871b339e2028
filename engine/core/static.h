#pragma once

#include <optional>
#include <utility>

namespace tl {

class StaticBase {
 public:
  /// Forgets the value of every `Static`, newest first. The end of a run calls it.
  static void ResetAll();

 protected:
  ~StaticBase() = default;
  void Enlist();

 private:
  virtual void Reset() = 0;

  StaticBase* older_ = nullptr;
};

/// Static state that lives as long as one run of the engine. It is made on first use.
///
///     static inline Static<int> counter{100};   ++*counter;
///     static inline Static<Event<>> Paused;     Paused->Raise();
template <class T>
class Static final : StaticBase {
 public:
  Static() = default;
  explicit Static(T initial)
      : initial_(std::move(initial)), seed_([](Static& self) { *self.value_ = *self.initial_; }) {}
  Static(const Static&) = delete;
  Static& operator=(const Static&) = delete;

  T& operator*() {
    if (!value_) Make();
    return *value_;
  }

  /// Reaches through a `Ref` or a pointer to the object itself.
  decltype(auto) operator->() {
    if constexpr (requires(T & value) { value.operator->(); } || std::is_pointer_v<T>) {
      return **this;
    } else {
      return &**this;
    }
  }

 private:
  void Make() {
    value_.emplace();
    if (seed_) seed_(*this);
    Enlist();
  }
  void Reset() override { value_.reset(); }

  std::optional<T> initial_;
  void (*seed_)(Static&) = nullptr;  // so that only a T with an initial value must be copyable
  std::optional<T> value_;
};

}  // namespace tl
