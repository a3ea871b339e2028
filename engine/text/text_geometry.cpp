#include "engine/text/text_geometry.h"

#include "engine/core/counted.h"
#include "engine/core/debug.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace tl {
namespace {

/// False when the atlas had no room for some glyph, whose quad is then empty.
bool Fill(Mesh& mesh, const TextLayout& layout, Color color, QuadsFor quads, float scale) {
  bool complete = true;
  mesh.Clear();
  for (const PlacedCharacter& c : layout.characters) {
    if (!c.face && quads == QuadsFor::Ink) continue;
    GlyphAtlas::Glyph glyph;
    if (c.face && complete) {
      const auto found = GlyphAtlas::Get().Find(*c.face, c.code, c.size);
      complete = found.has_value();
      glyph = found.value_or(glyph);
    }
    const Vector2 corner = (c.pen + glyph.area.Min() * c.size) * scale;
    const Vector2 size = glyph.area.Size() * (c.size * scale);
    const Color ink = c.color ? c.color->ToColor() * Color::kWhite.WithAlpha(color.a) : color;
    mesh.AddQuad({corner.x, corner.y, size.x, size.y}, glyph.uv, Color32::From(ink));
  }
  return complete;
}

}  // namespace

TextGeometry TextGeometry::Of(const TextLayout& layout, Color color, QuadsFor quads, float scale) {
  TextGeometry geometry;
  if (layout.characters.empty()) return geometry;
  if (!Fill(geometry.mesh, layout, color, quads, scale)) {
    GlyphAtlas::Get().TurnPage();
    if (!Fill(geometry.mesh, layout, color, quads, scale)) {
      Debug::LogError("A text of {} has more glyphs than the atlas holds",
                      Counted(layout.characters.size(), "character"));
    }
  }
  geometry.texture = GlyphAtlas::Get().Page();
  geometry.texture->Apply();
  return geometry;
}

}  // namespace tl
