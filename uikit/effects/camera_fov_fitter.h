#pragma once

#include "engine/render/camera.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// Gives its object's camera the field of view at which the design's height fills the screen from
/// as far away as the design is wide.
class CameraFovFitter : public MonoBehaviour {
 public:
  Ref<Camera> targetCamera;

 protected:
  void Start() override;
};

}  // namespace tl
