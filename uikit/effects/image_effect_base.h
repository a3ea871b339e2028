#pragma once

#include "engine/render/material.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// The base of an effect that draws with one shader, which a scene names.
class ImageEffectBase : public MonoBehaviour {
 public:
  AssetRef<Shader> shader;

  /// Made on first use; none while `CreateMaterial` gives none.
  const AssetRef<Material>& GetMaterial();

  /// None for a shader that is missing, or that the device cannot run.
  static AssetRef<Material> CreateMaterial(const AssetRef<Shader>& shader);

  static void Describe(Type<ImageEffectBase>& type);

 private:
  AssetRef<Material> material;
};

}  // namespace tl
