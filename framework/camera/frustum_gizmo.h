#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

class Camera;

/// Outlines a perspective camera's view at two distances, with debug lines.
class FrustumGizmo : public MonoBehaviour {
 public:
  Ref<Camera> camera;  // by default the main one
  float nearDistance = 8.5f;
  float farDistance = 12;

  void Init();
  void Draw();
  void DrawNear() { DrawAt(nearDistance, Color::kYellow); }
  void DrawFar() { DrawAt(farDistance, Color::kRed); }

  /// Top-left, top-right, bottom-left, bottom-right.
  std::array<Vector3, 4> Corners(float distance) const;

  static void Describe(Type<FrustumGizmo>& type);

 protected:
  void Start() override { Init(); }
  void Update() override { Draw(); }

 private:
  void DrawAt(float distance, Color color);
};

}  // namespace tl
