#pragma once

#include <vector>

#include "engine/core/static.h"

namespace tl {

/// The enabled components of one kind, oldest first, for the system that serves them. The kind
/// calls `Add` in its `OnEnable` and `Remove` in its `OnDisable`. Walk a copy if the walk calls
/// game code; the pointers in it stay valid until the end of the frame.
template <class T>
class ActiveList {
 public:
  static void Add(T* component) { all_->push_back(component); }
  static void Remove(T* component) { std::erase(*all_, component); }
  static const std::vector<T*>& All() { return *all_; }

 private:
  static inline Static<std::vector<T*>> all_;
};

}  // namespace tl
