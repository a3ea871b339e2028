#pragma once

#include "engine/scene/mono_behaviour.h"

namespace tl {

/// At its start, gives its rectangle the size of the application's canvas.
class CanvasSizeFitter : public MonoBehaviour {
 public:
  void Fit();

 protected:
  void Start() override { Fit(); }
};

}  // namespace tl
