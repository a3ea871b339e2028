#pragma once

#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/core/static.h"

namespace tl {

/// How the engine reaches the machine. A folder of the engine declares the interface `D` that it
/// needs; the host provides one at the start of a run and keeps it alive until the run has ended.
template <class D>
class Device {
 public:
  static void Provide(D& device) { *current_ = &device; }

  /// None when the host has no such device.
  static D* Find() { return *current_; }

  static D& Get() {
    if (!*current_) ThrowNullReference(typeid(Device));
    return **current_;
  }

 private:
  static inline Static<D*> current_;
};

}  // namespace tl
