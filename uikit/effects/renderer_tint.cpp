#include "uikit/effects/renderer_tint.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(RendererTint, MonoBehaviour);

void RendererTint::Describe(Type<RendererTint>& type) {
  type.Field("intensity", &RendererTint::intensity_)
      .Field("useTint", &RendererTint::useTint_)
      .Field("tintColor", &RendererTint::tintColor_)
      .Method("SetIntensity", &RendererTint::SetIntensity)
      .Method("SetUseTint", &RendererTint::SetUseTint)
      .Method("Refresh", &RendererTint::Refresh)
      .Method("RefreshIfEnabled", &RendererTint::RefreshIfEnabled);
}

const AssetRef<Material>& RendererTint::SharedTintMaterial() {
  static Static<AssetRef<Material>> material;
  if (!*material) *material = Resources::Load<Material>("materials/tint");
  return *material;
}

const Ref<Renderer>& RendererTint::GetRenderer() {
  if (!renderer_) renderer_ = GetComponent<Renderer>();
  return renderer_;
}

void RendererTint::Apply(float intensity) {
  MaterialPropertyBlock& block = GetRenderer()->propertyBlock;
  block.SetFloat("_Intensity", intensity);
  block.SetColor("_TintColor", tintColor_);
  block.SetFloat("_UseTint", useTint_ ? 1 : 0);
}

void RendererTint::RefreshIfEnabled() {
  if (Enabled()) Refresh();
}

void RendererTint::OnEnable() {
  originalMaterial = std::exchange(GetRenderer()->sharedMaterial, SharedTintMaterial());
  Refresh();
}

void RendererTint::OnDisable() {
  if (renderer_) renderer_->sharedMaterial = originalMaterial;
}

}  // namespace tl
