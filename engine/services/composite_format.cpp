#include "engine/services/composite_format.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/counted.h"
#include "engine/core/strings.h"

namespace tl {

std::string FormatTexts(std::string_view format, std::initializer_list<std::string> values) {
  std::string result;
  for (std::string_view rest = format; !rest.empty();) {
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      result += rest[0];
      rest.remove_prefix(2);
    } else if (rest[0] != '{' && rest[0] != '}') {
      result += rest[0];
      rest.remove_prefix(1);
    } else {
      const auto close = rest.find('}');
      const bool enclosed = rest[0] == '{' && close != rest.npos;
      const int index = enclosed ? TryParseInt(rest.substr(1, close - 1)).value_or(-1) : -1;
      if (index < 0 || index >= std::ssize(values)) {
        throw std::invalid_argument(fmt::format("the format '{}' does not fit {}", format,
                                                Counted(values.size(), "value")));
      }
      result += values.begin()[index];
      rest.remove_prefix(close + 1);
    }
  }
  return result;
}

}  // namespace tl
