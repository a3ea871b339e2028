#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace tl {

/// The one optional value that a call by name carries: a number (bools and enums too), a text, a
/// vector or an object. Read as another kind than it holds, it gives that kind's empty value.
class Argument {
 public:
  Argument() = default;

  template <class V>
  requires std::is_arithmetic_v<V> || std::is_enum_v<V> Argument(V number)
      : number_(static_cast<double>(number)) {}
  Argument(const char* text) : text_(text) {}
  Argument(std::string text) : text_(std::move(text)) {}
  Argument(Vector2 vector) : vector_(vector) {}
  template <class T>
  Argument(const Ref<T>& object) : object_(object.template As<Object>()) {}

  template <class V>
  V As() const {
    if constexpr (std::is_enum_v<V>) {
      return static_cast<V>(As<std::underlying_type_t<V>>());
    } else if constexpr (std::is_arithmetic_v<V>) {
      return static_cast<V>(number_);
    } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
      return text_;
    } else if constexpr (std::is_same_v<V, Vector2>) {
      return vector_;
    } else {
      return object_.As<std::remove_pointer_t<decltype(V{}.Get())>>();
    }
  }

 private:
  double number_ = 0;
  std::string text_;
  Vector2 vector_;
  Ref<Object> object_;
};

}  // namespace tl
