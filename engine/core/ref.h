#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

#include "engine/core/object.h"

namespace tl {

/// `holder` is the type of the empty reference, which names what is missing.
[[noreturn]] void ThrowNullReference(const std::type_info& holder);

/// How anything holds a scene object. It is false once the object is destroyed, and `->` on a
/// false one throws. `T` is an `Object`, or an interface that one implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if constexpr (std::derived_from<T, Object>) {
      lifeline_ = Lifeline(object);
    } else {
      lifeline_ = Lifeline(dynamic_cast<const Object*>(object));
    }
  }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : object_(other.Get()), lifeline_(other.lifeline_) {}

  /// None once the object is destroyed. Do not keep the pointer beyond the frame.
  T* Get() const { return lifeline_.IsAlive() ? object_ : nullptr; }
  explicit operator bool() const { return lifeline_.IsAlive(); }

  T& operator*() const {
    if (!lifeline_.IsAlive()) ThrowNullReference(typeid(Ref));
    return *object_;
  }
  T* operator->() const { return &**this; }

  /// The same object as a `U`; false when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class>
  friend class Ref;

  T* object_ = nullptr;
  Lifeline lifeline_;
};

}  // namespace tl
