#pragma once

#include "engine/core/static.h"
#include "engine/render/camera.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// Publishes its object's camera, unless one that was published earlier still exists.
class CameraService : public RuvoBehaviour {
 public:
  static Ref<CameraService> Instance() { return *instance_; }
  static Ref<Camera> GetCamera() { return *camera_; }

  /// A perspective camera gives the viewport point instead.
  static Vector3 ScreenToWorld(Vector3 screenPoint);

  /// Puts the camera over a point, at its present depth. Nothing while a tool edits the scene.
  static void CenterOn(Vector2 point);

 protected:
  void Awake() override;

 private:
  static inline Static<Ref<CameraService>> instance_;
  static inline Static<Ref<Camera>> camera_;
};

/// Gives its object's canvas the published camera.
class CanvasCameraBinder : public RuvoBehaviour {
 protected:
  void Start() override;
};

}  // namespace tl
