#pragma once

#include "engine/render/mesh.h"
#include "engine/text/text_layout.h"

namespace tl {

class Texture;

/// Which characters of a text get a quad. Those without ink get an empty one at their place.
enum class QuadsFor { Ink, EveryCharacter };

/// A laid-out text as something to draw, with `Font::GetMaterial`.
struct TextGeometry {
  /// Four vertices to a character: bottom-left, top-left, top-right, bottom-right.
  Mesh mesh;
  AssetRef<Texture> texture;

  /// `scale` leads from the layout's units to the mesh's.
  static TextGeometry Of(const TextLayout& layout, Color color, QuadsFor quads = QuadsFor::Ink,
                         float scale = 1);
};

}  // namespace tl
