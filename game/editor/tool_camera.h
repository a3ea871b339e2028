#pragma once

#include "framework/camera/ortho_size_fitter.h"

namespace tl {

/// Keeps a tool whole in a window that is resized, as the application manager does for the game.
class ToolCamera : public OrthoSizeFitter {
 protected:
  void Update() override { Fit(); }
};

}  // namespace tl
