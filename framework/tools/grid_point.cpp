#include "framework/tools/grid_point.h"

#include <bit>

#include "engine/core/errors.h"
#include "engine/services/number_text.h"

namespace tl {

namespace {

/// The two zeros are equal, so they hash alike.
int HashOf(float value) { return value == 0 ? 0 : std::bit_cast<int>(value); }

}  // namespace

bool GridPoint::Equals(const std::any& other) const {
  if (!other.has_value()) throw NullReferenceError("a GridPoint was compared with nothing");
  return *this == std::any_cast<GridPoint>(other);
}

int GridPoint::GetHashCode() const { return HashOf(x) ^ HashOf(y); }

std::string GridPoint::ToString() const { return FloatText(x) + ", " + FloatText(y); }

}  // namespace tl
