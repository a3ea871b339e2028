#pragma once

#include <optional>

#include "engine/core/describe.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"

/// Records (see describe.h) as compact JSON objects. Only source files need this header.
namespace tl::JsonUtility {

template <Described Record>
std::string ToJson(const Record& record) {
  return WriteJson(Codec<Record>::Write(record));
}

/// None for an empty text. Unknown members are ignored; missing ones keep their defaults. Throws
/// `DataError` when the text is not a JSON object or a member is of the wrong kind.
template <Described Record>
std::optional<Record> FromJson(std::string_view text) {
  if (Trim(text).empty()) return std::nullopt;
  const Node node = ParseJson(text);
  if (!node.IsMap()) throw DataError("the JSON text is not an object");
  return ReadValue<Record>(node, ReadContext(false));
}

}  // namespace tl::JsonUtility
