/*
 * Makes sprites from parts of textures and turns them into quads. A simple sprite is one quad. For
 * the other modes `Cut` divides each axis into spans, and `AppendMesh` draws a quad for each
 * pairing of a row with a column. Spans carry positions in the target area along with texels of
 * the texture, which become uv at the end.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/render/image_file.h"

namespace tl {
namespace {

constexpr float kMaxTiles = 128;  // along one axis; beyond it the tiles grow

/// A stretch of one axis, and the texels that it shows.
struct Span {
  // `from` exceeds `to` when the area has a negative size, which mirrors the image.
  float from, to;
  float texelFrom, texelTo;
  bool isBorder = false;
};

/// Cuts one axis into its two borders and what lies between them.
std::vector<Span> Cut(Span whole, float lowBorder, float highBorder, float unitsPerPixel,
                      bool tiled, bool textureRepeats) {
  const float length = std::abs(whole.to - whole.from);
  const float direction = Mathf::Sign(whole.to - whole.from);
  const float borders = lowBorder + highBorder;
  // Borders that do not fit shrink in proportion. Borders of 10 and 30 pixels at 0.1 units need 4
  // units; in a length of 2 the unit becomes 0.05, giving 0.5 and 1.5. Without borders the test is
  // false, so nothing is divided by zero.
  const float unit = borders * unitsPerPixel > length ? length / borders : unitsPerPixel;
  Span middle{whole.from + direction * lowBorder * unit, whole.to - direction * highBorder * unit,
              whole.texelFrom + lowBorder, whole.texelTo - highBorder};

  std::vector<Span> spans;
  if (lowBorder > 0) {
    spans.push_back({whole.from, middle.from, whole.texelFrom, middle.texelFrom, true});
  }
  if (highBorder > 0) spans.push_back({middle.to, whole.to, middle.texelTo, whole.texelTo, true});

  const float room = (middle.to - middle.from) * direction;
  // The borders have taken up the whole length, or the length is zero.
  if (!(room > 0)) return spans;
  const float texels = middle.texelTo - middle.texelFrom;
  // Tiles of no size would mean dividing by zero below, so the middle is stretched instead.
  if (!tiled || !(texels * unitsPerPixel > 0)) {
    spans.push_back(middle);
  } else if (textureRepeats && borders == 0) {
    // One quad is enough when the texture itself repeats: its texels run past the edge. A room of
    // 10 units at 0.01 units per pixel shows texels 0 to 1000.
    spans.push_back({middle.from, middle.to, 0, room / unitsPerPixel});
  } else {
    // A room of 2.5 tiles gives two whole spans and a last one that is half as long and shows half
    // the texels. At the limit, tiles are stretched to fill the room: where 256 would fit, each of
    // the 128 is twice as long.
    const float tiles = std::min(room / (texels * unitsPerPixel), kMaxTiles);
    for (float tile = 0; tile < tiles; ++tile) {
      const float end = std::min(tile + 1, tiles);
      spans.push_back({std::lerp(middle.from, middle.to, tile / tiles),
                       std::lerp(middle.from, middle.to, end / tiles), middle.texelFrom,
                       middle.texelFrom + texels * (end - tile)});
    }
  }
  return spans;
}

Vector2 SizeOf(const Texture& texture) {
  return {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

}  // namespace

AssetRef<Sprite> Sprite::Create(AssetRef<Texture> texture, Rect rect, Vector2 pivot,
                                float pixelsPerUnit) {
  const Vector2 size = SizeOf(*texture);
  // Written as a negated condition so that NaN is refused too.
  if (!(rect.x >= 0 && rect.y >= 0 && rect.XMax() <= size.x && rect.YMax() <= size.y)) {
    throw std::invalid_argument("a sprite's rectangle must lie within its texture");
  }
  if (!(pixelsPerUnit > 0)) throw std::invalid_argument("pixels per unit must be above 0");
  return MakeAsset<Sprite>(Sprite{texture->name, texture, rect, pivot, pixelsPerUnit, {}});
}

AssetRef<Sprite> Sprite::FromFile(const ResourceFile& file) {
  const AssetRef<Texture> texture = Resources::Load<Texture>(file.path);
  if (!texture) return nullptr;
  const Vector2 size = SizeOf(*texture);
  AssetRef<Sprite> sprite = Create(texture, {0, 0, size.x, size.y}, texture->Source()->pivot);
  sprite->border = texture->Source()->border;
  return sprite;
}

// Puts the pivot at the origin. 100 by 50 pixels at 100 pixels per unit, with a central pivot,
// give x = -0.5, y = -0.25, width 1 and height 0.5.
Rect Sprite::Bounds() const {
  const Vector2 size = rect.Size() / pixelsPerUnit;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect Sprite::Uv() const {
  const Vector2 size = SizeOf(*texture);
  return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

void Sprite::AppendMesh(Mesh& mesh, const Rect& area, SpriteDrawMode mode, float unitsPerPixel,
                        Color32 color, bool fillCenter) const {
  if (mode == SpriteDrawMode::Simple) return mesh.AddQuad(area, Uv(), color);

  const Vector2 size = SizeOf(*texture);
  const bool tiled = mode == SpriteDrawMode::Tiled;
  // Repeating wraps at the texture's edges, so it would show neighbouring texels if the sprite
  // were only a part of it.
  const bool repeats = texture->wrapMode == TextureWrapMode::Repeat && rect.Size() == size;
  // Without a border there would be nothing left to draw, so the centre is filled regardless.
  const bool hollow = !fillCenter && border != Vector4{};
  const std::vector<Span> columns = Cut({area.x, area.XMax(), rect.x, rect.XMax()}, border.x,
                                        border.z, unitsPerPixel, tiled, repeats);
  const std::vector<Span> rows = Cut({area.y, area.YMax(), rect.y, rect.YMax()}, border.y, border.w,
                                     unitsPerPixel, tiled, repeats);
  for (const Span& row : rows) {
    for (const Span& column : columns) {
      // Only quads in the middle of both axes are left out. A sliced sprite with four borders has
      // nine quads, or eight when hollow.
      if (hollow && !row.isBorder && !column.isBorder) continue;
      // Neighbours get the very same edges, which a corner plus a size would not give them.
      const auto corner = [&](bool right, bool top) {
        return Vertex{{right ? column.to : column.from, top ? row.to : row.from, 0},
                      {(right ? column.texelTo : column.texelFrom) / size.x,
                       (top ? row.texelTo : row.texelFrom) / size.y},
                      color};
      };
      mesh.AddQuad(corner(false, false), corner(false, true), corner(true, true),
                   corner(true, false));
    }
  }
}

}  // namespace tl
