#pragma once

#include <functional>
#include <span>

#include "engine/render/mesh.h"
#include "engine/text/text_layout.h"

namespace tl {

class Texture;

/// Which characters of a text get a quad. Those without ink get an empty one at their place.
enum class QuadsFor { Ink, EveryCharacter };

/// Glyphs of a text that follow each other on one page of the atlas: the mesh's indices up to
/// `end`, from the end of the run before.
struct GlyphRun {
  AssetRef<Texture> page;
  std::size_t end = 0;
};

/// A laid-out text as something to draw, with `Font::GetMaterial`.
struct TextGeometry {
  /// Four vertices to a character: bottom-left, top-left, top-right, bottom-right.
  Mesh mesh;
  /// In the order of the quads. Most texts lie on one page; one whose glyphs lie on several has a
  /// run each time it goes from one page to another.
  std::vector<GlyphRun> runs;

  /// `scale` leads from the layout's units to the mesh's.
  static TextGeometry Of(const TextLayout& layout, Color color, QuadsFor quads = QuadsFor::Ink,
                         float scale = 1);
};

/// Hands the runs of a text's mesh to `draw`, all those of a page together, with the page. The mesh
/// may have been changed since it was built, as long as its triangles kept their order; the last
/// run takes all that follows.
void ForEachRun(const Mesh& mesh, std::span<const GlyphRun> runs,
                const std::function<void(const Mesh&, const AssetRef<Texture>&)>& draw);

}  // namespace tl
