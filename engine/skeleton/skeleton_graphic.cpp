/*
 * Draws the skeleton through the canvas painter, optionally scaled to cover the rectangle.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/scene/rect_transform.h"

namespace tl {

REGISTER_TYPE(SkeletonGraphic, MaskableGraphic);
void SkeletonGraphic::Describe(Type<SkeletonGraphic>& type) {
  DescribePlayer(type);
  type.Field("coverSize", &SkeletonGraphic::coverSize);
}

Matrix4x4 SkeletonGraphic::SkeletonToWorld() const {
  // A zero on either side turns covering off, which also keeps the divisions below from dividing
  // by zero.
  if (coverSize.x == 0 || coverSize.y == 0) return transform->LocalToWorld();
  const Rect& rect = transform.As<RectTransform>()->GetRect();
  // The larger ratio leaves no gap: a 200 by 100 rectangle with a `coverSize` of 100 by 100 gives
  // max(2, 1) = 2, and the height overflows.
  const float scale = std::max(rect.width / coverSize.x, rect.height / coverSize.y);
  // When covering, the drawing's origin goes to the rectangle's centre.
  return transform->LocalToWorld() * Matrix4x4::TRS(rect.Center(), {}, {scale, scale, 1});
}

void SkeletonGraphic::OnDraw(const GraphicPainter& painter) {
  const Matrix4x4 toWorld = SkeletonToWorld();
  // The same list, tint, material and stencil, with just the matrix exchanged.
  const GraphicPainter placed{painter.list, toWorld, painter.tint, painter.material,
                              painter.stencil};
  ForEachMesh([&](const Mesh& mesh, const AssetRef<Texture>& shown) { placed.Draw(mesh, shown); });
}

}  // namespace tl
