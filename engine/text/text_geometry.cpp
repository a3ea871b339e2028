/*
 * Builds one mesh of quads for a laid-out text, noting which stretch of its indices uses which
 * atlas page, and later hands the mesh out page by page. Of() records the runs in text order;
 * ForEachRun() regroups them. Runs are offsets into the index list, so they hold only while the
 * triangles keep their order.
 */
#include "engine/text/text_geometry.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace tl {

TextGeometry TextGeometry::Of(const TextLayout& layout, Color color, QuadsFor quads, float scale) {
  TextGeometry geometry;
  GlyphAtlas& atlas = GlyphAtlas::Get();
  atlas.Prepare(layout.characters);
  Mesh& mesh = geometry.mesh;
  for (const PlacedCharacter& c : layout.characters) {
    if (!c.face && quads == QuadsFor::Ink) continue;
    const GlyphAtlas::Glyph glyph =
        c.face ? atlas.Find(*c.face, c.code, c.size) : GlyphAtlas::Glyph{};
    // A quad without ink goes with the run before it.
    if (geometry.runs.empty()) {
      geometry.runs.push_back({glyph.page ? glyph.page : atlas.Page()});
    } else if (glyph.page && glyph.page != geometry.runs.back().page) {
      // A run's end is known only when the next one starts, or after the loop for the last.
      geometry.runs.back().end = mesh.indices.size();
      geometry.runs.push_back({glyph.page});
    }
    const Vector2 corner = (c.pen + glyph.area.Min() * c.size) * scale;
    const Vector2 size = glyph.area.Size() * (c.size * scale);
    // A tag's colour replaces the text's but is still faded by its alpha: 0.5 in both gives 0.25.
    const Color ink = c.color ? c.color->ToColor() * Color::kWhite.WithAlpha(color.a) : color;
    mesh.AddQuad({corner.x, corner.y, size.x, size.y}, glyph.uv, Color32::From(ink));
  }
  if (geometry.runs.empty()) return geometry;
  geometry.runs.back().end = mesh.indices.size();
  for (const GlyphRun& run : geometry.runs) run.page->Apply();
  return geometry;
}

void ForEachRun(const Mesh& mesh, std::span<const GlyphRun> runs,
                const std::function<void(const Mesh&, const AssetRef<Texture>&)>& draw) {
  if (runs.size() == 1) return draw(mesh, runs.front().page);
  // One draw for each page, however often the text comes back to it.
  struct Part {
    std::size_t begin, end;
    const GlyphRun* run;
    std::size_t page;  // pages are counted in the order that the text first reaches them
  };
  std::vector<Part> parts;
  std::vector<const Texture*> pages;
  for (std::size_t begin = 0; const GlyphRun& run : runs) {
    const bool last = &run == &runs.back();
    // The other ends are clamped, so a mesh that has lost triangles since it was built still gives
    // ranges inside its index list.
    const std::size_t end = last ? mesh.indices.size() : std::min(run.end, mesh.indices.size());
    const auto page = std::ranges::find(pages, run.page.get()) - pages.begin();
    if (page == std::ssize(pages)) pages.push_back(run.page.get());
    // Empty parts are left out because minmax below needs at least one index.
    if (end > begin) parts.push_back({begin, end, &run, static_cast<std::size_t>(page)});
    begin = std::max(begin, end);
  }
  // Being stable, the sort keeps text order within a page: runs on pages A, B, A become A, A, B
  // and take two draws.
  std::ranges::stable_sort(parts, {}, &Part::page);
  Mesh batch;
  for (auto part = parts.begin(); part != parts.end(); ++part) {
    const std::span indices = std::span(mesh.indices).subspan(part->begin, part->end - part->begin);
    const auto range = std::ranges::minmax(indices);
    if (range.max >= mesh.vertices.size()) throw std::out_of_range("a mesh's index has no vertex");
    // May wrap below zero, which the unsigned addition undoes. With 4 vertices in the batch and
    // indices from 8 to 15, the shift is -4 and they become 4 to 11.
    const auto shift = static_cast<std::uint32_t>(batch.vertices.size()) - range.min;
    batch.vertices.insert(batch.vertices.end(), mesh.vertices.begin() + range.min,
                          mesh.vertices.begin() + range.max + 1);
    std::ranges::transform(indices, std::back_inserter(batch.indices),
                           [shift](std::uint32_t i) { return i + shift; });
    if (part + 1 == parts.end() || (part + 1)->page != part->page) {
      draw(batch, part->run->page);
      batch.Clear();
    }
  }
}

}  // namespace tl
