#pragma once

#include "engine/render/graphics.h"
#include "uikit/effects/image_effect_base.h"

namespace tl {

/// Adjusts the colours of its camera's picture, with the shader "color_adjust" or one like it.
/// Without a usable shader the picture stays as it is.
class RenderImageBlit : public ImageEffectBase, public IImageEffect {
 public:
  float floatA = 1;  // brightness
  float floatB = 1;  // contrast
  float floatC = 1;  // saturation

  void OnRenderImage(const AssetRef<Texture>& source,
                     const AssetRef<Texture>& destination) override;

  static void Describe(Type<RenderImageBlit>& type);
};

}  // namespace tl
