/*
 * Shapes a sprite, or a plain rectangle without one, into a mesh, and tests hits against its
 * pixels. `Build` picks the geometry by `type`, using `PictureArea` for the simple and filled
 * kinds and the full rectangle for the sliced and tiled ones. `IsHitAt` builds the same geometry
 * again to find which pixel lies under the point.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <optional>

#include "engine/core/describe.h"
#include "engine/render/sprite.h"

namespace tl {
namespace {

/// A sprite with this many pixels to a world unit has one pixel to a canvas unit.
constexpr float kReferencePixelsPerUnit = 100;

/// The texture coordinate of a flat mesh at a point; none where it has no triangle.
std::optional<Vector2> UvAt(const Mesh& mesh, Vector2 point) {
  // Tolerance for rounding, so that a point on the edge between two triangles is not refused by
  // both.
  constexpr float kSeam = 1e-4f;
  const auto area = [](Vector2 u, Vector2 v) { return u.x * v.y - u.y * v.x; };
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const Vector2 toB = (b.position - a.position).XY(), toC = (c.position - a.position).XY();
    const Vector2 toPoint = point - a.position.XY();
    const float whole = area(toB, toC);
    // A triangle without area covers nothing and would divide by zero.
    if (whole == 0) continue;
    // Weights of the corners, independent of winding. With corners (0, 0), (10, 0) and (0, 10),
    // the point (2, 3) gives 20 / 100 = 0.2 and 30 / 100 = 0.3.
    const float ofB = area(toPoint, toC) / whole, ofC = area(toB, toPoint) / whole;
    if (ofB < -kSeam || ofC < -kSeam || ofB + ofC > 1 + kSeam) continue;
    return a.uv + (b.uv - a.uv) * ofB + (c.uv - a.uv) * ofC;
  }
  return std::nullopt;
}

}  // namespace

REGISTER_TYPE(Image, MaskableGraphic);

void Image::Describe(Type<Image>& description) {
  description.Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillCenter", &Image::fillCenter)
      .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillAmount", &Image::fillAmount)
      .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
      .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  const Ref<RectTransform> rect = GetRectTransform();
  // The size delta is added to the span between the anchors, so it equals the size only once they
  // coincide.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta(NativeSize());
}

bool Image::IsHitAt(Vector2 localPoint) const {
  if (!MaskableGraphic::IsHitAt(localPoint)) return false;
  if (alphaHitTestMinimumThreshold <= 0 || !MainTexture()) return true;
  // Built without the mesh effects, so hits follow the undistorted picture. Where the mesh has no
  // triangle, the point misses.
  Mesh mesh;
  Build(mesh);
  const std::optional<Vector2> uv = UvAt(mesh, localPoint);
  return uv && MainTexture()->GetPixelBilinear(*uv).a >= alphaHitTestMinimumThreshold;
}

bool Image::InputsChanged() {
  return Changed(built_,
                 {sprite, type, preserveAspect, fillCenter, pixelsPerUnitMultiplier, GetFill()});
}

AssetRef<Texture> Image::MainTexture() const { return sprite ? sprite->texture : nullptr; }

// Needs a sprite. One with 50 pixels to a unit gives 2 canvas units to a pixel.
float Image::UnitsPerPixel() const { return kReferencePixelsPerUnit / sprite->pixelsPerUnit; }

Vector2 Image::NativeSize() const {
  return sprite ? sprite->rect.Size() * UnitsPerPixel() : Vector2{};
}

Rect Image::PictureArea() const {
  const Ref<RectTransform> rect = GetRectTransform();
  const Rect area = rect->GetRect();
  const Vector2 native = NativeSize();
  if (!preserveAspect || native.x <= 0 || native.y <= 0) return area;
  // The smaller ratio makes it fit both ways: a 50 by 50 picture in an area of 200 by 100 becomes
  // 100 by 100.
  const Vector2 size = native * std::min(area.width / native.x, area.height / native.y);
  // Local space has its origin at the pivot, so the shrunken picture keeps its pivot there; a
  // central one gives (-50, -50) for that size.
  const Vector2 corner = -Scale(size, rect->Pivot());
  return {corner.x, corner.y, size.x, size.y};
}

void Image::Build(Mesh& mesh) const {
  const Rect area = GetRectTransform()->GetRect();
  if (area.width <= 0 || area.height <= 0) return;
  const Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
  if (type == ImageType::Filled) return GetFill().AppendMesh(mesh, PictureArea(), uv);
  // Slicing and tiling need a sprite, so without one those types fall back to a quad.
  if (type == ImageType::Simple || !sprite) return mesh.AddQuad(PictureArea(), uv);

  constexpr float kLeastMultiplier = 0.01f;
  // A larger multiplier makes borders and tiles smaller. The lower bound keeps zero and negative
  // values out of the division.
  sprite->AppendMesh(mesh, area,
                     type == ImageType::Sliced ? SpriteDrawMode::Sliced : SpriteDrawMode::Tiled,
                     UnitsPerPixel() / std::max(pixelsPerUnitMultiplier, kLeastMultiplier),
                     Color32::From(Color::kWhite), fillCenter);
}

}  // namespace tl
