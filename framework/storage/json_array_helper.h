#pragma once

#include "engine/services/json_utility.h"

namespace tl {

/// Makes a record of a list, since `JsonUtility` reads and writes only records.
template <class T>
struct JsonArrayWrapper {
  static constexpr std::string_view kOpening = R"({"list":)";

  T list;

  static void Describe(Type<JsonArrayWrapper>& type) {
    type.Field("list", &JsonArrayWrapper::list);
  }
};

/// JSON for a record or a `std::vector`. Only source files need this header.
namespace JsonArrayHelper {

template <class T>
std::string ToJson(const T& value) {
  if constexpr (Described<T>) {
    return JsonUtility::ToJson(value);
  } else {
    const std::string wrapped = JsonUtility::ToJson(JsonArrayWrapper<T>{value});
    const std::size_t start = JsonArrayWrapper<T>::kOpening.size();
    return wrapped.substr(start, wrapped.size() - start - 1);
  }
}

/// None for "null". Throws `DataError` on a text that is not a `T`, which for a list includes the
/// empty text.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  if (text == "null") return std::nullopt;
  if constexpr (Described<T>) {
    return JsonUtility::FromJson<T>(text);
  } else {
    const std::string wrapped = std::string(JsonArrayWrapper<T>::kOpening).append(text) + '}';
    return JsonUtility::FromJson<JsonArrayWrapper<T>>(wrapped).value().list;
  }
}

}  // namespace JsonArrayHelper

}  // namespace tl
