/*
 * Adjusts the brightness, saturation and contrast of the camera's picture, with a material that
 * the base class makes on demand.
 */
#include "uikit/effects/render_image_blit.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(RenderImageBlit, ImageEffectBase);

void RenderImageBlit::Describe(Type<RenderImageBlit>& type) {
  type.Field("floatA", &RenderImageBlit::floatA)
      .Field("floatB", &RenderImageBlit::floatB)
      .Field("floatC", &RenderImageBlit::floatC);
}

void RenderImageBlit::OnRenderImage(const AssetRef<Texture>& source,
                                    const AssetRef<Texture>& destination) {
  const AssetRef<Material>& material = GetMaterial();
  if (material) {
    material->SetFloat("_Brightness", floatA);
    material->SetFloat("_Saturation", floatC);
    // The letters do not follow the order here: floatB is the contrast and floatC the saturation.
    material->SetFloat("_Contrast", floatB);
  }
  // Also runs without a material, or the destination would receive no picture.
  Graphics::Blit(source, destination, material);
}

}  // namespace tl
