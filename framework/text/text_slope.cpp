/*
 * Shears a graphic's mesh upwards from left to right and mirrors its vertices with marker objects.
 * The vertices are taken out as a stream, raised, and put back in place of the old ones.
 */
#include "framework/text/text_slope.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/tools/object_tools.h"

namespace tl {

REGISTER_TYPE(TextSlope, BaseMeshEffect);
void TextSlope::Describe(Type<TextSlope>& type) {
  type.Field("factor", &TextSlope::factor)
      .Field("markerTemplate", &TextSlope::markerTemplate)
      .Field("markerParent", &TextSlope::markerParent)
      .Method("ClearMarkers", &TextSlope::ClearMarkers);
}

void TextSlope::ModifyMesh(VertexHelper& mesh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream = mesh.GetUIVertexStream();
  Debug::Log("Vertices to tilt: {}", stream.size());
  if (stream.empty()) return;

  const auto [left, right] = HorizontalSpan(stream);
  int index = 0;
  for (UIVertex& vertex : stream) {
    // With a span from 0 to 200 and a factor of 10, a vertex at x = 50 rises by 2.5. The left edge
    // stays put.
    vertex.position.y += Mathf::InverseLerp(left, right, vertex.position.x) * factor;
    PlaceMarker(index++, vertex.position);
  }
  // Without this the untilted triangles would remain beside the tilted ones.
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(stream);
}

void TextSlope::PlaceMarker(int index, Vector3 position) {
  // Indices arrive in order from 0, so one new marker at a time is enough. Without a template only
  // the children already there are moved, and markers beyond the last vertex stay until
  // `ClearMarkers`.
  if (index >= markerParent->ChildCount() && markerTemplate) {
    CommonTools::InstantiateUnder(markerTemplate, markerParent)->name = std::to_string(index);
  }
  if (index < markerParent->ChildCount()) markerParent->GetChild(index)->SetLocalPosition(position);
}

void TextSlope::ClearMarkers() { CommonTools::DestroyChildren(markerParent); }

}  // namespace tl
