#pragma once

#include "engine/ui/sliding_control.h"

namespace tl {

/// A value of 0..1, with a handle as long as the share of something that is in view.
class Scrollbar : public SlidingControl {
 public:
  float size = 0.2f;

  static void Describe(Type<Scrollbar>& type);

 protected:
  float HandleSpan() const override { return Mathf::Clamp01(size); }
};

}  // namespace tl
