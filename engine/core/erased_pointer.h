#pragma once

#include <cstring>

namespace tl {

/// A pointer to a function or a member with its type set aside, so that it can be kept in a plain
/// table and compared. Whoever reads it back must know the type.
class ErasedPointer {
 public:
  ErasedPointer() = default;

  template <class Pointer>
  explicit ErasedPointer(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof bytes_);
    std::memcpy(bytes_, &pointer, sizeof pointer);
  }

  template <class Pointer>
  Pointer As() const {
    Pointer pointer;
    std::memcpy(&pointer, bytes_, sizeof pointer);
    return pointer;
  }

  bool operator==(const ErasedPointer&) const = default;

 private:
  unsigned char bytes_[2 * sizeof(void*)] = {};
};

}  // namespace tl
