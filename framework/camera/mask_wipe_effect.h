#pragma once

#include <span>

#include "engine/render/texture.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// Covers the design area with a white sheet that is also a sprite mask, and rubs it out with a
/// brush: one stamp a frame, in a zig-zag from left to right. The sheet's lower-left corner is the
/// world's origin.
class MaskWipeEffect : public RuvoBehaviour {
 public:
  static constexpr int kWidth = 1920, kHeight = 1080;

  const AssetRef<Texture>& MaskTexture() const { return maskTexture_; }
  const AssetRef<Texture>& Brush() const { return brush_; }

  /// Makes the sheet. It runs at start.
  void Setup();
  /// Starts the sweep, whose first stamp falls in the next frame.
  void Begin();
  void StartSweep() { StartCoroutine(Sweep()); }

  /// `pixels` are those of the mask texture. What falls beyond it is left out.
  void EraseBrush(std::span<Color32> pixels, int y, int x) const;
  static void ErasePixel(std::span<Color32> pixels, int x, int y);

  static void Describe(Type<MaskWipeEffect>& type);

 protected:
  void Start() override;

 private:
  Coroutine Sweep();

  AssetRef<Texture> maskTexture_, brush_;
};

}  // namespace tl
