/*
 * Draws a sprite from a mesh kept between frames. Sprite, mode and bounds shape the mesh, while
 * colour, flips and masking are applied at each draw, so changing them costs no rebuild.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(SpriteRenderer, Renderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size)
      .Field("maskInteraction", &SpriteRenderer::maskInteraction);
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  if (drawMode == SpriteDrawMode::Simple) return sprite->Bounds();
  // With a pivot of (0.5, 0.5) and a size of 4 by 2 this is {-2, -1, 4, 2}, which puts the pivot
  // on the origin.
  return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(DrawList& list) {
  // Losing the sprite also counts as a change, and empties the mesh.
  if (Shape shape{sprite, drawMode, LocalBounds()}; shape != built_) {
    built_ = std::move(shape);
    Mesh& mesh = mesh_.Edit();
    mesh.Clear();
    if (sprite) sprite->AppendMesh(mesh, built_.bounds, drawMode, 1 / sprite->pixelsPerUnit);
  }
  if (!sprite) return;

  DrawState state = StateWith(sprite->texture);
  if (maskInteraction != SpriteMaskInteraction::None) {
    const bool inside = maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
    state.stencil = {.id = StencilState::kSpriteMaskBit,
                     .comparison = inside ? CompareFunction::Equal : CompareFunction::NotEqual,
                     .readMask = StencilState::kSpriteMaskBit};
  }
  Matrix4x4 placement = transform->LocalToWorld();
  if (flipX || flipY) {
    // Multiplied on the right, the mirror acts on local points before the object's transform, so
    // the sprite turns over about its pivot.
    placement = placement * Matrix4x4::TRS({}, {}, {flipX ? -1.0f : 1, flipY ? -1.0f : 1, 1});
  }
  list.Add(mesh_, placement, color, state);
}

}  // namespace tl
