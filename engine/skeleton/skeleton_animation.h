#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_player.h"

namespace tl {

/// Shows a skeleton in the world, at 100 design pixels to the unit.
class SkeletonAnimation : public Renderer, public SkeletonPlayer {
 public:
  Color color = Color::kWhite;

  void Draw(DrawList& list) override;
  Matrix4x4 SkeletonToWorld() const override;

  static void Describe(Type<SkeletonAnimation>& type);

 protected:
  void LateUpdate() override { Advance(); }
};

}  // namespace tl
