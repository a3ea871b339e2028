/*
 * Drives the "_Amount" of a dissolve material from the tween's factor. `Awake` prepares the
 * material and the tween's settings, `OnEnable` puts the material on the renderer, and `OnUpdate`
 * writes the interpolated value.
 */
#include "uikit/effects/tween_material_float.h"

#include "engine/core/describe.h"
#include "framework/tools/material_tools.h"

namespace tl {

REGISTER_TYPE(TweenMaterialFloat, TweenBase);

void TweenMaterialFloat::Describe(Type<TweenMaterialFloat>& type) {
  type.Field("material", &TweenMaterialFloat::material)
      .Field("value", &TweenMaterialFloat::value)
      .Field("tweenDuration", &TweenMaterialFloat::tweenDuration)
      .Field("from", &TweenMaterialFloat::from)
      .Field("to", &TweenMaterialFloat::to)
      .Field("targetRenderer", &TweenMaterialFloat::targetRenderer);
}

void TweenMaterialFloat::Awake() {
  TweenBase::Awake();
  if (!material) material = HelperUtils::LoadMaterial("dissolve", false);
  const AssetRef<Material> look = Resources::Load<Material>("materials/dissolve");
  // An assigned material gets these as well, so its own noise and edge settings are overwritten.
  for (const char* name : {"_NoiseTex", "_EdgeRamp"}) {
    material->SetTexture(name, look->GetTexture(name));
  }
  for (const char* name : {"_NoiseScale", "_Roughness", "_EdgeWidth", "_EdgeOpacity"}) {
    material->SetFloat(name, look->GetFloat(name));
  }
  material->renderQueue = Material::kTransparentQueue;

  // Stored values of `value` and `from` are lost here, while `to` is kept.
  value = 0;
  style = TweenStyle::Once;
  from = 0;
  duration = tweenDuration;
  ignoreTimeScale = false;
}

void TweenMaterialFloat::OnEnable() {
  TweenBase::OnEnable();
  if (!material) return;
  targetRenderer = GetComponent<Renderer>();
  targetRenderer->SetMaterial(material);
}

void TweenMaterialFloat::OnUpdate(float factor, bool) {
  // From 0 to 1, a factor of 0.25 gives an amount of 0.25.
  value = Mathf::Lerp(from, to, factor);
  material->SetFloat("_Amount", value);
}

}  // namespace tl
