/*
 * Draws a line as a mesh built from a stroke, which is made anew from the fields on each draw. The
 * mesh is rebuilt when that stroke differs from the last one.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(LineRenderer, Renderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("roundCaps", &LineRenderer::roundCaps);
}

void LineRenderer::SetPositionCount(int count) {
  if (count < 0)
    throw std::invalid_argument("a line cannot have " + std::to_string(count) + " points");
  positions.resize(static_cast<std::size_t>(count));
}

void LineRenderer::Draw(DrawList& list) {
  Stroke stroke{positions, startWidth, endWidth, startColor, endColor, roundCaps};
  if (!useWorldSpace) {
    // The stroke has its own copy of the points, so `positions` stays in local space.
    for (Vector3& point : stroke.points) point = transform->TransformPoint(point);
  }
  // With `useWorldSpace` off, moving the object changes the points and so rebuilds the mesh too.
  if (stroke != built_) {
    built_ = std::move(stroke);
    mesh_.Clear();
    built_.AppendMesh(mesh_);
  }
  list.Add(mesh_, {}, Color::kWhite, StateWith(nullptr));
}

}  // namespace tl
