#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace tl {

/// Decimal digits with a plus, a minus or no sign, and nothing else; none when they do not fit an
/// int. Only a header, so that the tools outside the engine read numbers as the engine does.
inline std::optional<int> WholeNumber(std::string_view digits) {
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  int value = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace tl
