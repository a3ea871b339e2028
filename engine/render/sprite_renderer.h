#pragma once

#include "engine/render/kept_mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tl {

NAMED_ENUM(SpriteMaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

/// Draws a sprite in the world, with its pivot at the object's origin.
class SpriteRenderer : public Renderer {
 public:
  AssetRef<Sprite> sprite;
  Color color = Color::kWhite;
  bool flipX = false, flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size = Vector2::kOne;  // units; a simple sprite has its own size
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  /// What it covers, in local space and before any flip. Empty without a sprite.
  Rect LocalBounds() const;

  void Draw(DrawList& list) override;

  static void Describe(Type<SpriteRenderer>& type);

 private:
  struct Shape {
    AssetRef<Sprite> sprite;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Rect bounds;
    bool operator==(const Shape&) const = default;
  };

  Shape built_;
  KeptMesh mesh_;
};

}  // namespace tl
