#pragma once

#include "engine/core/named_enum.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace tl {

NAMED_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);

/// A rectangle of a texture, with what it takes to place and stretch it. It does not change once
/// it is in use, so a cache need only compare the reference.
struct Sprite {
  std::string name;
  AssetRef<Texture> texture;
  Rect rect;                  // in the texture's pixels
  Vector2 pivot{0.5f, 0.5f};  // a fraction of the rectangle
  float pixelsPerUnit = 100;
  Vector4 border;  // pixels that do not stretch: left, bottom, right, top

  static AssetRef<Sprite> Create(AssetRef<Texture> texture, Rect rect, Vector2 pivot,
                                 float pixelsPerUnit = 100);

  static constexpr std::string_view kExtensions[] = {".svg", ".png"};
  static AssetRef<Sprite> FromFile(const ResourceFile& file);

  /// In world units, around the pivot.
  Rect Bounds() const;
  /// The rectangle in texture coordinates.
  Rect Uv() const;

  /// Appends the quads that cover `area`. `unitsPerPixel` is the size, in the mesh's units, of one
  /// pixel of a border or a tile. Borders shrink in an area too small for them; tiles start at the
  /// lower left.
  void AppendMesh(Mesh& mesh, const Rect& area, SpriteDrawMode mode, float unitsPerPixel,
                  Color32 color = {255, 255, 255, 255}, bool fillCenter = true) const;
};

}  // namespace tl
