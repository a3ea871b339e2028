#pragma once

#include <array>

#include "engine/assets/asset_ref.h"
#include "engine/core/rect.h"
#include "engine/scene/transform.h"

// Conversions between the screen and the world. The forms without a camera use the main one.

namespace tl {

class Camera;
class Texture;

namespace CommonTools {

Vector3 WorldToScreen(const Ref<Camera>& camera, Vector3 world);
Vector3 WorldToScreen(Vector3 world);

/// Where the ray through the point meets the plane z = 0.
Vector3 ScreenToWorldOnPlane(const Ref<Camera>& camera, Vector2 screenPoint);
Vector3 ScreenToWorldOnPlane(Vector2 screenPoint);

/// What an orthographic camera sees, in design pixels.
Vector2 OrthoViewSize(float orthographicSize);
Vector2 OrthoViewSize(const Ref<Camera>& camera);

AssetRef<Texture> CaptureScreenRect(const Rect& screenRect);

}  // namespace CommonTools

namespace MathTools {

/// In screen pixels.
float DistanceToWorldQuad(const std::array<Vector3, 4>& corners, Vector2 point,
                          const Ref<Camera>& camera);

/// The point that `uiCamera` shows where `worldCamera` shows `position`; as a local position for
/// `relativeTo`, when that is given.
Vector3 WorldToCameraLocal(const Ref<Camera>& worldCamera, const Ref<Camera>& uiCamera,
                           const Ref<Transform>& relativeTo, Vector3 position);
/// Moves `target` to that point.
void PlaceOverlay(const Ref<Transform>& target, Vector3 position, const Ref<Camera>& worldCamera,
                  const Ref<Camera>& uiCamera);

}  // namespace MathTools

}  // namespace tl
