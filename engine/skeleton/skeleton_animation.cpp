/*
 * Draws the skeleton's meshes into the world's draw list, all under one matrix and one colour,
 * with a render state for each mesh's texture.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(SkeletonAnimation, Renderer);
void SkeletonAnimation::Describe(Type<SkeletonAnimation>& type) {
  DescribePlayer(type);
  type.Field("color", &SkeletonAnimation::color);
}

void SkeletonAnimation::Draw(DrawList& list) {
  const Matrix4x4 toWorld = SkeletonToWorld();
  ForEachMesh([&](const Mesh& mesh, const AssetRef<Texture>& texture) {
    list.Add(mesh, toWorld, color, StateWith(texture));
  });
}

Matrix4x4 SkeletonAnimation::SkeletonToWorld() const {
  constexpr float kUnitsPerPixel = 0.01f;
  // The pixel scale is applied first and the object's own transform after it, so a point 250
  // pixels from the origin lies 2.5 local units away.
  return transform->LocalToWorld() * Matrix4x4::TRS({}, {}, {kUnitsPerPixel, kUnitsPerPixel, 1});
}

}  // namespace tl
