#include "engine/text/text_geometry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace tl {
namespace {

/// What to do when the atlas's page has no room for a glyph.
enum class Overflow { GiveUp, TurnPage };

/// False, with the geometry half filled, when the page ran out of room and `overflow` says to give
/// up.
bool Fill(TextGeometry& geometry, const TextLayout& layout, Color color, QuadsFor quads,
          float scale, Overflow overflow) {
  GlyphAtlas& atlas = GlyphAtlas::Get();
  Mesh& mesh = geometry.mesh;
  mesh.Clear();
  geometry.runs.assign(1, {atlas.Page()});
  for (const PlacedCharacter& c : layout.characters) {
    if (!c.face && quads == QuadsFor::Ink) continue;
    GlyphAtlas::Glyph glyph;
    if (c.face) {
      std::optional<GlyphAtlas::Glyph> found = atlas.Find(*c.face, c.code, c.size);
      if (!found) {
        if (overflow == Overflow::GiveUp) return false;
        geometry.runs.back().end = mesh.indices.size();
        atlas.TurnPage();
        geometry.runs.push_back({atlas.Page()});
        found = atlas.Find(*c.face, c.code, c.size);  // a blank page has room for any glyph
      }
      glyph = found.value_or(glyph);
    }
    const Vector2 corner = (c.pen + glyph.area.Min() * c.size) * scale;
    const Vector2 size = glyph.area.Size() * (c.size * scale);
    const Color ink = c.color ? c.color->ToColor() * Color::kWhite.WithAlpha(color.a) : color;
    mesh.AddQuad({corner.x, corner.y, size.x, size.y}, glyph.uv, Color32::From(ink));
  }
  geometry.runs.back().end = mesh.indices.size();
  return true;
}

}  // namespace

TextGeometry TextGeometry::Of(const TextLayout& layout, Color color, QuadsFor quads, float scale) {
  TextGeometry geometry;
  if (layout.characters.empty()) return geometry;
  if (!Fill(geometry, layout, color, quads, scale, Overflow::GiveUp)) {
    // A text that does not fit on what is left of the page starts on a blank one, rather than
    // lie on two, which would take two batches to draw.
    GlyphAtlas::Get().TurnPage();
    Fill(geometry, layout, color, quads, scale, Overflow::TurnPage);
  }
  for (const GlyphRun& run : geometry.runs) run.page->Apply();
  return geometry;
}

void ForEachRun(const Mesh& mesh, std::span<const GlyphRun> runs,
                const std::function<void(const Mesh&, const AssetRef<Texture>&)>& draw) {
  if (runs.size() == 1) return draw(mesh, runs.front().page);
  Mesh part;
  std::size_t begin = 0;
  for (const GlyphRun& run : runs) {
    const bool last = &run == &runs.back();
    const std::size_t end = last ? mesh.indices.size() : std::min(run.end, mesh.indices.size());
    if (end <= begin) continue;
    const std::span indices = std::span(mesh.indices).subspan(begin, end - begin);
    const auto range = std::ranges::minmax(indices);
    const std::uint32_t low = range.min;
    if (range.max >= mesh.vertices.size()) throw std::out_of_range("a mesh's index has no vertex");
    part.vertices.assign(mesh.vertices.begin() + low, mesh.vertices.begin() + range.max + 1);
    part.indices.resize(indices.size());
    std::ranges::transform(indices, part.indices.begin(), [low](auto i) { return i - low; });
    draw(part, run.page);
    begin = end;
  }
}

}  // namespace tl
