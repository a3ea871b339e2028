#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/services/number_text.h"

namespace tl {

std::string FormatTexts(std::string_view format, std::initializer_list<std::string> values);

/// Fills a format that is data, not code: `{0}` is the first value, and `{{` and `}}` are braces.
/// Values are texts, numbers and flags ("True", "False"). Throws std::invalid_argument, naming the
/// format, when it is malformed or asks for a value that is not there.
template <class... Values>
std::string FormatComposite(std::string_view format, const Values&... values) {
  [[maybe_unused]] const auto text = []<class V>(const V& value) -> std::string {
    if constexpr (std::is_same_v<V, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<V>) {
      return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<V>) {
      return FloatText(static_cast<float>(value));
    } else {
      return std::string(value);
    }
  };
  return FormatTexts(format, {text(values)...});
}

}  // namespace tl
