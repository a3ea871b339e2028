/*
 * Enabling swaps the renderer's shared material for one common tint material and then fills the
 * property block; disabling puts the remembered material back. The setters, `Refresh` and an
 * outside `Apply` all end in the same three block writes.
 */
#include "uikit/effects/renderer_tint.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(RendererTint, MonoBehaviour);

void RendererTint::Describe(Type<RendererTint>& type) {
  type.Field("intensity", &RendererTint::intensity)
      .Field("useTint", &RendererTint::useTint)
      .Field("tintColor", &RendererTint::tintColor)
      .Method("SetIntensity", &RendererTint::SetIntensity)
      .Method("SetUseTint", &RendererTint::SetUseTint)
      .Method("Refresh", &RendererTint::Refresh)
      .Method("RefreshIfEnabled", &RendererTint::RefreshIfEnabled);
}

const AssetRef<Material>& RendererTint::SharedTintMaterial() {
  static Static<AssetRef<Material>> material;
  // Loaded on the first request and kept for all later ones.
  if (!*material) *material = Resources::Load<Material>("materials/tint");
  return *material;
}

const Ref<Renderer>& RendererTint::GetRenderer() {
  if (!renderer_) renderer_ = GetComponent<Renderer>();
  return renderer_;
}

void RendererTint::Apply(float shown) {
  MaterialPropertyBlock& block = GetRenderer()->propertyBlock;
  block.SetFloat("_Intensity", shown);
  block.SetColor("_TintColor", tintColor);
  block.SetFloat("_UseTint", useTint ? 1 : 0);
}

void RendererTint::RefreshIfEnabled() {
  if (Enabled()) Refresh();
}

void RendererTint::OnEnable() {
  // The old material must be remembered in the same step that replaces it, since `OnDisable` has
  // nothing else to restore from.
  originalMaterial = std::exchange(GetRenderer()->sharedMaterial, SharedTintMaterial());
  Refresh();
}

void RendererTint::OnDisable() {
  if (renderer_) renderer_->sharedMaterial = originalMaterial;
}

}  // namespace tl
