/*
 * Builds a material from the shader when first asked and keeps it; a null result is tried again at
 * the next call.
 */
#include "uikit/effects/image_effect_base.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(ImageEffectBase, MonoBehaviour);

void ImageEffectBase::Describe(Type<ImageEffectBase>& type) {
  type.Field("shader", &ImageEffectBase::shader);
}

const AssetRef<Material>& ImageEffectBase::GetMaterial() {
  if (!material) material = CreateMaterial(shader);
  return material;
}

AssetRef<Material> ImageEffectBase::CreateMaterial(const AssetRef<Shader>& shader) {
  if (!shader || !shader->IsSupported()) return nullptr;
  auto made = MakeAsset<Material>(shader);
  // The material is made at run time and must not be saved with the scene.
  made->hideFlags = HideFlags::DontSave;
  return made;
}

}  // namespace tl
