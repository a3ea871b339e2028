#pragma once

#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/graphic.h"

namespace tl {

/// Shows a skeleton on a canvas, with the drawing's origin at the rectangle's pivot. Pointers hit
/// the rectangle, not the figure.
class SkeletonGraphic : public MaskableGraphic, public SkeletonPlayer {
 public:
  /// Unless it is zero, the drawing is scaled evenly until this much of it covers the rectangle.
  Vector2 coverSize;

  Matrix4x4 SkeletonToWorld() const override;

  static void Describe(Type<SkeletonGraphic>& type);

 protected:
  void LateUpdate() override { Advance(); }
  void OnDraw(const GraphicPainter& painter) override;
};

}  // namespace tl
