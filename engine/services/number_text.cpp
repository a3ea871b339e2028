#include "engine/services/number_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/strings.h"

namespace tl {
namespace {

std::string WithRegionalMark(std::string number) {
  std::ranges::replace(number, '.', Application::Profile().decimalMark);
  return number;
}

}  // namespace

std::string FloatText(float value) {
  return value == 0 ? "0" : WithRegionalMark(fmt::format("{:.7G}", value));  // never "-0"
}

std::string FixedText(double value, int decimals) {
  return WithRegionalMark(fmt::format("{:.{}f}", value, decimals));
}

std::optional<float> TryParseFloat(std::string_view text) {
  std::string plain(Trim(text));
  if (plain.starts_with('+') && !plain.starts_with("+-")) plain.erase(0, 1);

  if (const auto last = plain.find_last_of(".,"); last != plain.npos) {
    const char mark = plain[last];
    const char other = mark == '.' ? ',' : '.';
    std::erase(plain, std::ranges::count(plain, mark) > 1 ? mark : other);
    std::ranges::replace(plain, ',', '.');
  }

  float value = 0;
  const char* const end = plain.data() + plain.size();
  const auto result = std::from_chars(plain.data(), end, value);
  return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

float ParseFloat(std::string_view text) {
  if (const auto value = TryParseFloat(text)) return *value;
  throw std::invalid_argument(fmt::format("'{}' is not a number", text));
}

}  // namespace tl
