/*
 * Bends a text by rewriting only the y of its mesh vertices. Apply subscribes Capture to the
 * text's rebuilds, Capture copies the unbent positions, and Warp computes from that copy, so it
 * can run any number of times.
 */
#include "game/board/text_mesh_warp.h"

#include "engine/core/describe.h"
#include "engine/text/text_mesh_pro.h"

namespace tl {

REGISTER_TYPE(TextMeshWarp, RuvoBehaviour);

void TextMeshWarp::Describe(Type<TextMeshWarp>& type) {
  type.Field("topStart", &TextMeshWarp::topStart)
      .Field("bottomStart", &TextMeshWarp::bottomStart)
      .Field("topEnd", &TextMeshWarp::topEnd)
      .Field("bottomEnd", &TextMeshWarp::bottomEnd)
      .Field("text", &TextMeshWarp::text)
      .Method("Apply", &TextMeshWarp::Apply);
}

void TextMeshWarp::Start() {
  RuvoBehaviour::Start();
  Apply();
}

void TextMeshWarp::Apply() {
  if (!mesh) {
    text->rebuilt.Add(this, &TextMeshWarp::Capture);
    text->ForceMeshUpdate();
  }
  Warp();
}

void TextMeshWarp::Capture() {
  mesh = &text->GetMesh();
  baseVertices.clear();
  for (const Vertex& vertex : mesh->vertices) baseVertices.push_back(vertex.position);
  Warp();
}

void TextMeshWarp::Warp() {
  if (!mesh || !text) return;
  std::vector<Vertex>& vertices = mesh->vertices;
  const std::vector<Vector3>& base = baseVertices;
  const std::size_t count = base.size();
  // Below 6 vertices, count - 6 would wrap around. A copy whose length differs from the mesh no
  // longer matches it vertex for vertex.
  if (count < 6 || count != vertices.size()) return;

  const auto slope = [](float rise, float run) { return run != 0 ? rise / run : 0; };
  const float topSlope = slope(topEnd.y - topStart.y, base[count - 5].x - base[1].x);
  const float bottomSlope = slope(bottomEnd.y - bottomStart.y, base[count - 6].x - base[0].x);
  for (std::size_t i = 0; i < count; ++i) {
    const bool onTop = i % 4 == 1 || i % 4 == 2;
    // The line's height is added to the vertex's own y, with x measured from the text's origin: a
    // topStart.y of 1 and a slope of 0.5 raise a top vertex at x = 4 by 3.
    vertices[i].position.y = base[i].y + (onTop ? topSlope * base[i].x + topStart.y
                                                : bottomSlope * base[i].x + bottomStart.y);
  }
}

}  // namespace tl
