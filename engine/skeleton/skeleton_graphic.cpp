#include "engine/skeleton/skeleton_graphic.h"

#include "engine/core/describe.h"
#include "engine/scene/rect_transform.h"

namespace tl {

REGISTER_TYPE(SkeletonGraphic, MaskableGraphic);
void SkeletonGraphic::Describe(Type<SkeletonGraphic>& type) {
  DescribePlayer(type);
  type.Field("stretchedSize", &SkeletonGraphic::stretchedSize);
}

Matrix4x4 SkeletonGraphic::SkeletonToWorld() const {
  if (stretchedSize.x == 0 || stretchedSize.y == 0) return transform->LocalToWorld();
  const Rect& rect = transform.As<RectTransform>()->GetRect();
  const Vector3 scale{rect.width / stretchedSize.x, rect.height / stretchedSize.y, 1};
  return transform->LocalToWorld() * Matrix4x4::TRS(rect.Center(), {}, scale);
}

void SkeletonGraphic::OnDraw(const GraphicPainter& painter) {
  const Matrix4x4 toWorld = SkeletonToWorld();
  const GraphicPainter placed{painter.list, toWorld, painter.tint, painter.material,
                              painter.stencil};
  ForEachMesh([&](const Mesh& mesh, const AssetRef<Texture>& shown) { placed.Draw(mesh, shown); });
}

}  // namespace tl
