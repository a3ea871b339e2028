#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

namespace tl {

/// Marks the area of a sprite, unseen. A `SpriteRenderer` can then show only inside all such areas
/// together, or only outside, whatever its sorting.
class SpriteMask : public Behaviour, public Drawable {
 public:
  AssetRef<Sprite> sprite;
  float alphaCutoff = 0.2f;  // pixels with less alpha are outside

  bool IsSeenBy(const Camera& camera) const override;
  Vector3 SortingPosition() const override { return transform->Position(); }
  int SortingLayerValue() const override;
  void Draw(DrawList& list) override;

  static void Describe(Type<SpriteMask>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tl
