#pragma once

#include "engine/render/draw_list.h"

namespace tl {

class Camera;
class Drawable;
class Light;

/// Turns the enabled cameras and drawables into the passes of a draw list. It serves `Graphics`.
class FrameBuilder {
 public:
  DrawList list;
  MaterialPropertyBlock effectInputs;  // what the present camera offers its image effects

  /// Each with its shadows, its depth texture and its image effects.
  void AddCameras();
  /// Leaves its pass open for more.
  void AddOverlays();

  /// Empties the list, and frees the render targets that this frame had no use for.
  void EndFrame();

 private:
  void AddCamera(Camera& camera);
  MaterialPropertyBlock AddLighting(const Light& light, const std::vector<Drawable*>& seen);
  DrawList::Pass DepthPass(int width, int height, const Matrix4x4& view,
                           const Matrix4x4& projection, float far);
  void Draw(const std::vector<Drawable*>& drawables);
  AssetRef<Texture> TakeTarget(int width, int height);

  std::vector<AssetRef<Texture>> usedTargets_, spareTargets_;
};

}  // namespace tl
