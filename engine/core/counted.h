#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace tl {

/// A count and its noun, in agreement: "1 line", "0 lines". A plural that is more than the noun and
/// an "s" is given, and so may a verb be: Counted(n, "line ends", "lines end"). Only a header, so
/// that the tools outside the engine can use it too.
template <std::integral Count>
std::string Counted(Count count, std::string_view noun, std::string_view plural = {}) {
  std::string text = std::to_string(count) + ' ';
  if (count == 1) return text.append(noun);
  return plural.empty() ? text.append(noun).append("s") : text.append(plural);
}

}  // namespace tl
