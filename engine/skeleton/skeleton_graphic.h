#pragma once

#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/graphic.h"

namespace tl {

/// Shows a skeleton on a canvas, with the drawing's origin at the rectangle's pivot. Pointers hit
/// the rectangle, not the figure.
class SkeletonGraphic : public MaskableGraphic, public SkeletonPlayer {
 public:
  /// Unless it is zero, a part of the drawing this large is stretched over the rectangle.
  Vector2 stretchedSize;

  Matrix4x4 SkeletonToWorld() const override;

  static void Describe(Type<SkeletonGraphic>& type);

 protected:
  void LateUpdate() override { Advance(); }
  void OnDraw(const GraphicPainter& painter) override;
};

}  // namespace tl
