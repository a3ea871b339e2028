#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

class LevelController;
class SpriteRenderer;

/// The wallpaper behind a board, which changes with the decade. It stays still while its board
/// slides, and an arriving board's fades in over the old one.
class DecadeBackdrop : public MonoBehaviour {
 public:
  struct Wallpaper {
    Color color;
    AssetRef<Sprite> pattern;

    static void Describe(Type<Wallpaper>& type);
  };

  Ref<LevelController> board;
  Ref<SpriteRenderer> paper;
  std::vector<Wallpaper> decades;  // from the decade of the first level on

  static void Describe(Type<DecadeBackdrop>& type);

 protected:
  void LateUpdate() override;
};

}  // namespace tl
