/*
 * Builds a graphic's mesh when it is asked for and draws it with the tint of the moment. `Draw`
 * works out the tint and hands a painter to `OnDraw`, which by default takes the mesh from
 * `GetMesh` and adds it to the draw list. `GetMesh` rebuilds only when marked dirty or when the
 * rectangle, the graphic or an effect reports a change.
 */
#include "engine/ui/graphic.h"

#include "engine/core/describe.h"
#include "engine/render/draw_list.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/mask.h"

namespace tl {

REGISTER_TYPE(Graphic, UIBehaviour);
REGISTER_TYPE(MaskableGraphic, Graphic);

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("material", &Graphic::material);
}

void MaskableGraphic::Describe(Type<MaskableGraphic>& type) {
  type.Field("maskable", &MaskableGraphic::maskable);
}

void GraphicPainter::Draw(const Mesh& mesh, const AssetRef<Texture>& texture) const {
  list.Add(mesh, localToWorld, tint, {texture, material, nullptr, stencil});
}

const VertexHelper& Graphic::GetMesh() {
  dirty_ |= Changed(builtRect_, GetRectTransform()->GetRect());
  dirty_ |= InputsChanged();
  const auto effects = gameObject->GetComponents<BaseMeshEffect>();
  // `|=` asks every effect even when the mesh is already dirty. A skipped one would report its
  // change next time and cause a second rebuild.
  for (const Ref<BaseMeshEffect>& effect : effects) dirty_ |= effect->InputsChanged();
  // Cleared before building, so a `SetVerticesDirty` made meanwhile counts for the next use.
  if (!std::exchange(dirty_, false)) return mesh_;

  mesh_.Clear();
  OnPopulateMesh(mesh_);
  for (const Ref<BaseMeshEffect>& effect : effects) {
    if (effect && effect->IsActive()) effect->ModifyMesh(mesh_);
  }
  return mesh_;
}

bool Graphic::IsHitAt(Vector2 localPoint) const {
  return GetRectTransform()->GetRect().Contains(localPoint);
}

void Graphic::Draw(DrawList& list, float alpha, const StencilState& stencil) {
  // A mask's shape does not depend on how its graphic is coloured.
  const bool shapeOnly = stencil.colorWriteMask == ColorWriteMask::None;
  // White also has alpha 1, so a shape passes the test below even under a transparent `color`.
  const Color tint = shapeOnly ? Color::kWhite : MeshTint() * stateTint * Color{1, 1, 1, alpha};
  if (tint.a > 0) OnDraw({list, transform->LocalToWorld(), tint, material, stencil});
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) { mesh.AddQuad(GetRectTransform()->GetRect()); }

void Graphic::OnDraw(const GraphicPainter& painter) {
  const Mesh& mesh = GetMesh();
  painter.Draw(mesh, MainTexture());
}

StencilState MaskableGraphic::GetModifiedStencil(int stencilDepth) const {
  return maskable ? Mask::Inside(stencilDepth) : StencilState{};
}

}  // namespace tl
