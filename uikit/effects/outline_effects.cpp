/*
 * Draws outlines as a pass over the camera's finished picture. Each effect makes its material on
 * waking; for every picture, PreparedMaterial puts in the shared settings, the effect adds its
 * own, and Blit draws with the result. Settings changed while the game runs therefore show in the
 * next picture.
 */
#include "uikit/effects/outline_effects.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"

namespace tl {

REGISTER_TYPE(OutlineEffect, MonoBehaviour);
REGISTER_TYPE(ColorImageEffect, OutlineEffect);
REGISTER_TYPE(DepthImageEffect, OutlineEffect);

void OutlineEffect::Describe(Type<OutlineEffect>& type) {
  type.Field("effectMaterial", &OutlineEffect::effectMaterial)
      .Field("colorA", &OutlineEffect::colorA)
      .Field("colorB", &OutlineEffect::colorB)
      .Field("intValue", &OutlineEffect::intValue);
}

// Needs the material that the derived class makes in Awake.
Material& OutlineEffect::PreparedMaterial() {
  effectMaterial->SetColor("_LineColor", colorA);
  effectMaterial->SetColor("_PaperColor", colorB);
  effectMaterial->SetFloat("_SampleDistance", static_cast<float>(intValue));
  return *effectMaterial;
}

void ColorImageEffect::Describe(Type<ColorImageEffect>& type) {
  type.Field("floatValue", &ColorImageEffect::floatValue).Field("pass", &ColorImageEffect::pass);
}

void ColorImageEffect::Awake() {
  // Replaces any material that the scene has set.
  effectMaterial = MakeAsset<Material>(Shader::Find("color_outline"));
}

void ColorImageEffect::OnRenderImage(const AssetRef<Texture>& source,
                                     const AssetRef<Texture>& destination) {
  PreparedMaterial().SetFloat("_Strength", floatValue);
  Graphics::Blit(source, destination, effectMaterial, pass);
}

void DepthImageEffect::Describe(Type<DepthImageEffect>& type) {
  type.Field("floatA", &DepthImageEffect::floatA).Field("floatB", &DepthImageEffect::floatB);
}

void DepthImageEffect::Awake() {
  effectMaterial = MakeAsset<Material>(Shader::Find("depth_outline"));
}

void DepthImageEffect::OnEnable() {
  Camera& camera = *GetComponent<Camera>();
  // Adds to the camera's modes, so textures that others have asked for are still made. The shader
  // needs depth and normals to find silhouettes and creases.
  camera.depthTextureMode = camera.depthTextureMode | DepthTextureMode::DepthNormals;
}

void DepthImageEffect::OnDisable() {
  // The camera may already be gone when the object is being torn down.
  if (const auto camera = GetComponent<Camera>()) camera->depthTextureMode = DepthTextureMode::None;
}

void DepthImageEffect::OnRenderImage(const AssetRef<Texture>& source,
                                     const AssetRef<Texture>& destination) {
  Material& material = PreparedMaterial();
  material.SetFloat("_DepthStep", floatA);
  material.SetFloat("_CreaseStrength", floatB);
  Graphics::Blit(source, destination, effectMaterial);
}

}  // namespace tl
