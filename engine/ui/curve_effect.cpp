/*
 * Moves existing vertices only, so a plain quad, with none between its ends, stays flat.
 */
#include "engine/ui/curve_effect.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(CurveEffect, BaseMeshEffect);
void CurveEffect::Describe(Type<CurveEffect>& type) {
  type.Field("strength", &CurveEffect::strength).Menu("UI/Text Effects/Curve Effect");
}

void CurveEffect::ModifyMesh(VertexHelper& mesh) {
  if (!IsActive()) return;
  const auto [left, right] = HorizontalSpan(mesh.vertices);
  for (UIVertex& vertex : mesh.vertices) {
    const float across = Mathf::InverseLerp(left, right, vertex.position.x);
    // The factor is 0 at both ends and 1 midway; strength 10 lifts a vertex a quarter across by
    // 7.5.
    vertex.position.y += strength * 4 * across * (1 - across);
  }
}

}  // namespace tl
