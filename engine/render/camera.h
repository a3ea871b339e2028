#pragma once

#include "engine/core/color.h"
#include "engine/core/named_enum.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"

namespace tl {

/// `Depth` draws over what the earlier cameras drew.
NAMED_ENUM(CameraClearFlags, SolidColor = 2, Depth = 3);

/// Flags. With either, image effects can read the texture `_CameraDepthNormalsTexture`.
NAMED_ENUM(DepthTextureMode, None = 0, Depth = 1, DepthNormals = 2);

constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
  return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}

/// Shows the world on the whole screen, looking along its object's z axis.
///
/// Screen points are pixels and viewport points fractions, both from the lower-left corner; their z
/// is the distance in front of the camera, in world units.
class Camera : public Behaviour {
 public:
  bool orthographic = true;
  float orthographicSize = 5;  // half the height of the view, in units
  float fieldOfView = 60;      // degrees, vertical
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;  // cameras draw from the lowest up
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = Color::kBlack;
  int cullingMask = Layers::kEverything;
  DepthTextureMode depthTextureMode = DepthTextureMode::None;

  /// The first enabled camera with the tag "MainCamera".
  static Ref<Camera> Main();

  /// Width over height.
  float Aspect() const;
  bool Sees(const GameObject& object) const { return Layers::MaskHas(cullingMask, object.layer); }

  /// The object's scale plays no part.
  Matrix4x4 WorldToCamera() const;
  Matrix4x4 Projection() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  /// Starts on the near plane. The point's z is ignored.
  Ray ScreenPointToRay(Vector3 screen) const;

  static void Describe(Type<Camera>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half the width and height of the view at a distance.
  Vector2 HalfExtent(float distance) const;
};

}  // namespace tl
