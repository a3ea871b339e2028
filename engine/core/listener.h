#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/erased_pointer.h"
#include "engine/core/ref.h"

namespace tl {

/// What all listeners have in common: who they are, and whether their owner still exists.
class ListenerBase {
 public:
  /// False when empty, or when the owner is a scene object that has been destroyed.
  explicit operator bool() const { return target_ && (!target_->guarded || target_->guard); }

  /// Equal when they name the same function of the same owner, or are copies of one another.
  bool operator==(const ListenerBase& other) const;

 protected:
  struct Target {
    Target();
    virtual ~Target();

    const void* owner = nullptr;
    ErasedPointer function;  // empty for a lambda, which cannot be named again
    bool guarded = false;
    Ref<Object> guard;
  };

  std::shared_ptr<const Target> target_;

 public:
  /// How many distinct listeners are in memory.
  static int LiveCount();
};

/// One thing to call back. Calling an empty listener, or one whose owner is gone, does nothing.
///
///     {this, &Door::Open}          a member function
///     {this, [this] { Open(); }}   a lambda that lives as long as its owner
///     &Door::OpenAll               a free or static function, or a lambda with no owner
template <class... Args>
class Listener : public ListenerBase {
 public:
  Listener() = default;
  Listener(std::nullptr_t) {}

  template <class F>
  requires(!std::is_base_of_v<ListenerBase, F> && std::is_invocable_v<F&, Args...>)
      Listener(F function)
      : Listener(static_cast<const void*>(nullptr), std::move(function)) {}

  template <class Owner, class F>
  Listener(const Ref<Owner>& owner, F function) : Listener(&*owner, std::move(function)) {}

  template <class Owner, class F>
  Listener(Owner* owner, F function) {
    Target* target;
    if constexpr (std::is_member_function_pointer_v<F>) {
      target = Bind([owner, function](Args... args) { (owner->*function)(args...); });
    } else {
      target = Bind(function);
    }
    target_.reset(target);
    target->owner = owner;
    if constexpr (!std::is_class_v<F>) target->function = ErasedPointer(function);
    if constexpr (std::is_base_of_v<Object, Owner>) {
      target->guard = const_cast<std::remove_const_t<Owner>*>(owner);
      target->owner = target->guard.Get();
      target->guarded = true;
    }
  }

  void operator()(Args... args) const { Call(*this, args...); }

  /// `listener` must have been made as a listener of this type. It is taken by value because the
  /// call may overwrite the original.
  static void Call(ListenerBase listener, Args... args) {
    if (!listener) return;
    static_cast<const Callable&>(*(listener.*&Listener::target_)).Call(args...);
  }

 private:
  struct Callable : Target {
    virtual void Call(Args... args) const = 0;
  };

  template <class F>
  static Target* Bind(F function) {
    struct Bound final : Callable {
      explicit Bound(F f) : body(std::move(f)) {}
      void Call(Args... args) const override { body(args...); }
      mutable F body;
    };
    return new Bound(std::move(function));
  }
};

/// A listener without arguments.
using UnityAction = Listener<>;

}  // namespace tl
