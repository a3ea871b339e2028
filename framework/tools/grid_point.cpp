#include "framework/tools/grid_point.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "engine/core/application.h"
#include "engine/core/errors.h"

namespace tl {

namespace {

/// The two zeros are equal, so they hash alike.
int HashOf(float value) { return value == 0 ? 0 : std::bit_cast<int>(value); }

std::string TextOf(float value) {
  std::string text = fmt::format("{}", value);
  std::replace(text.begin(), text.end(), '.', Application::Profile().decimalMark);
  return text;
}

}  // namespace

bool GridPoint::Equals(const std::any& other) const {
  if (!other.has_value()) throw NullReferenceError("a GridPoint was compared with nothing");
  return *this == std::any_cast<GridPoint>(other);
}

int GridPoint::GetHashCode() const { return HashOf(x) ^ HashOf(y); }

std::string GridPoint::ToString() const { return TextOf(x) + ", " + TextOf(y); }

}  // namespace tl
