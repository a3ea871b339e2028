/*
 * Draws a sprite's quad into the stencil buffer and not into the colours, setting one bit wherever
 * the sprite is opaque enough.
 */
#include "engine/render/sprite_mask.h"

#include <limits>

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/active_list.h"

namespace tl {

REGISTER_TYPE(SpriteMask, Behaviour);

void SpriteMask::Describe(Type<SpriteMask>& type) {
  type.Field("sprite", &SpriteMask::sprite).Field("alphaCutoff", &SpriteMask::alphaCutoff);
}

bool SpriteMask::IsSeenBy(const Camera& camera) const { return camera.Sees(*gameObject); }

// The lowest int there is, so no drawable's layer value can be below a mask's.
int SpriteMask::SortingLayerValue() const { return std::numeric_limits<int>::min(); }

void SpriteMask::Draw(DrawList& list) {
  if (!sprite) return;
  Mesh quad;
  quad.AddQuad(sprite->Bounds(), sprite->Uv());
  // Id and write mask are the same bit, so Replace sets it and leaves the canvas's seven bits
  // alone. The comparison always holds, so overlapping masks add up to one area.
  const StencilState mark{.id = StencilState::kSpriteMaskBit,
                          .operation = StencilOp::Replace,
                          .comparison = CompareFunction::Always,
                          .colorWriteMask = ColorWriteMask::None,
                          .writeMask = StencilState::kSpriteMaskBit,
                          .alphaCutoff = alphaCutoff};
  list.Add(quad, transform->LocalToWorld(), Color::kWhite,
           {.texture = sprite->texture, .stencil = mark});
}

void SpriteMask::OnEnable() { ActiveList<Drawable>::Add(this); }
void SpriteMask::OnDisable() { ActiveList<Drawable>::Remove(this); }

}  // namespace tl
