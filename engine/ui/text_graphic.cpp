/*
 * Builds the text's mesh from its layout and draws it run by run, over any marks. OnPopulateMesh
 * keeps the glyph runs that OnDraw needs to pair each part of the mesh with its texture page.
 */
#include "engine/ui/text_graphic.h"

#include "engine/core/describe.h"
#include "engine/text/font.h"

namespace tl {

REGISTER_TYPE(TextGraphic, MaskableGraphic);

void TextGraphic::OnPopulateMesh(VertexHelper& mesh) {
  // The mesh is built opaque and MeshTint supplies the alpha, so a fade needs no rebuild.
  TextGeometry geometry = TextGeometry::Of(Block().Layout(), color.WithAlpha(1), quads_);
  static_cast<Mesh&>(mesh) = std::move(geometry.mesh);
  glyphs_ = std::move(geometry.runs);
}

bool TextGraphic::InputsChanged() {
  // Evaluated apart from the return, so that || cannot skip the colour check when the revision has
  // changed too.
  const bool recolored = Changed(builtColor_, color.WithAlpha(1));
  return Changed(builtRevision_, Block().LayoutRevision()) || recolored;
}

void TextGraphic::OnDraw(const GraphicPainter& painter) {
  if (!marks.empty()) {
    Mesh behind;
    for (const Mark& mark : marks) behind.AddQuad(mark.area, {}, Color32::From(mark.color));
    // Drawn first to lie under the letters, and without the text's material.
    GraphicPainter{painter.list, painter.localToWorld, painter.tint, nullptr, painter.stencil}.Draw(
        behind, nullptr);
  }
  const Mesh& letters = GetMesh();
  const AssetRef<Material> ink = painter.material ? painter.material : Font::GetMaterial();
  const GraphicPainter inked{painter.list, painter.localToWorld, painter.tint, ink,
                             painter.stencil};
  ForEachRun(letters, glyphs_,
             [&](const Mesh& run, const AssetRef<Texture>& page) { inked.Draw(run, page); });
}

}  // namespace tl
