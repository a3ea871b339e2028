#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tl {

/// The nearest `int`. A total of seconds or money must not wrap round to a small one.
constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace tl
