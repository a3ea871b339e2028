#include "uikit/effects/image_effect_base.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(ImageEffectBase, MonoBehaviour);

void ImageEffectBase::Describe(Type<ImageEffectBase>& type) {
  type.Field("shader", &ImageEffectBase::shader);
}

const AssetRef<Material>& ImageEffectBase::GetMaterial() {
  if (!material_) material_ = CreateMaterial(shader);
  return material_;
}

AssetRef<Material> ImageEffectBase::CreateMaterial(const AssetRef<Shader>& shader) {
  if (!shader || !shader->IsSupported()) return nullptr;
  auto material = MakeAsset<Material>(shader);
  material->hideFlags = HideFlags::DontSave;
  return material;
}

}  // namespace tl
