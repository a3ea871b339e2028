#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tl {

class LevelController;
class SpriteRenderer;

/// Kept for the look that the design asks for: each decade shifts the backdrop.
/// The wallpaper behind a board, which changes with the decade. It stays still while its board
/// slides, and an arriving board's fades in over the old one.
class DecadeBackdrop : public Renderer {
 public:
  struct Wallpaper {
    Color color;
    AssetRef<Sprite> pattern;

    static void Describe(Type<Wallpaper>& type);
  };

  Ref<LevelController> board;
  Ref<SpriteRenderer> floor;       // opaque, so the wallpaper is left out beneath it
  std::vector<Wallpaper> decades;  // from the decade of the first level on

  void Draw(DrawList& list) override;

  static void Describe(Type<DecadeBackdrop>& type);
};

}  // namespace tl
