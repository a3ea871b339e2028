/*
 * Keeps the mesh of a text in the world and draws it by atlas page. GetMesh() compares the
 * layout's revision and the opaque colour with those it last built from; Draw() goes through it,
 * so changes are picked up at the next draw.
 */
#include "engine/text/text_renderer.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/text/font.h"

namespace tl {

REGISTER_TYPE(TextRenderer, Renderer);
void TextRenderer::Describe(Type<TextRenderer>& type) {
  type.Field("color", &TextRenderer::color).Field("hideFromBehind", &TextRenderer::hideFromBehind);
}

Mesh& TextRenderer::GetMesh() {
  const int revision = Block().LayoutRevision();
  const Color opaque = color.WithAlpha(1);  // alpha is left to the tint, so that fades are free
  if (revision == builtRevision_ && opaque == builtColor_) return geometry_.mesh;

  TextGeometry fresh = TextGeometry::Of(Block().Layout(), opaque, QuadsFor::Ink, 1 / kSizePerUnit);
  // If only the colour changed, positions written into the old mesh are carried over and `rebuilt`
  // is not raised.
  const bool onlyRecolored =
      revision == builtRevision_ && fresh.mesh.vertices.size() == geometry_.mesh.vertices.size();
  for (std::size_t i = 0; onlyRecolored && i < fresh.mesh.vertices.size(); ++i) {
    fresh.mesh.vertices[i].position = geometry_.mesh.vertices[i].position;
  }
  geometry_ = std::move(fresh);
  builtRevision_ = revision;
  builtColor_ = opaque;
  // Raised last, so a listener that calls GetMesh() gets the new mesh instead of starting another
  // build.
  if (!onlyRecolored) rebuilt.Raise();
  return geometry_.mesh;
}

bool TextRenderer::IsSeenBy(const Camera& camera) const {
  if (!Renderer::IsSeenBy(camera)) return false;
  if (!hideFromBehind) return true;
  const auto onScreen = [&](Vector3 local) {
    return camera.WorldToScreenPoint(transform->TransformPoint(local)).XY();
  };
  const Vector2 origin = onScreen(Vector3::kZero);
  const Vector2 right = onScreen(Vector3::kRight) - origin, up = onScreen(Vector3::kUp) - origin;
  // Compares the turn from right to up on screen. Axes at (1, 0) and (0, 1) give 1 > 0 and show;
  // mirrored, right is (-1, 0) and -1 > 0 fails. Edge-on text gives 0 > 0 and is hidden too.
  return right.x * up.y > right.y * up.x;
}

void TextRenderer::Draw(DrawList& list) {
  if (color.a <= 0) return;
  const Mesh& mesh = GetMesh();
  const Matrix4x4& localToWorld = transform->LocalToWorld();
  ForEachRun(mesh, geometry_.runs, [&](const Mesh& run, const AssetRef<Texture>& page) {
    DrawState state = StateWith(page);
    if (!state.material) state.material = Font::GetMaterial();
    list.Add(run, localToWorld, Color::kWhite.WithAlpha(color.a), state);
  });
}

}  // namespace tl
