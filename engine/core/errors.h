#pragma once

#include <stdexcept>

// The engine's own failures. Bad indices and keys are std::out_of_range, bad arguments
// std::invalid_argument.

namespace tl {

/// Something was used through a reference that is empty, or whose object is destroyed.
struct NullReferenceError : std::logic_error {
  using std::logic_error::logic_error;
};

/// A file or text does not say what it must. The message starts with the place.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace tl
