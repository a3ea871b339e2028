#pragma once

#include "engine/core/named_enum.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/scene/behaviour.h"

namespace tl {

NAMED_ENUM(ShadowCastingMode, Off, On);

/// The base of what draws a mesh in the world, for every camera whose mask has its layer.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these.
class Renderer : public Behaviour, public Drawable {
 public:
  AssetRef<Material> sharedMaterial;  // none: the default shader
  MaterialPropertyBlock propertyBlock;

  /// Shadows fall from a `Light` on what the shader "lit" draws.
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::Off;
  bool receiveShadows = false;
  int renderingLayerMask = 1;  // a light reaches the renderers that share a bit with its own mask

  /// A material that this renderer alone uses: the first call replaces the shared one by a copy.
  const AssetRef<Material>& GetMaterial();
  /// Uses this very material, as its own.
  void SetMaterial(AssetRef<Material> material);

  bool IsSeenBy(const Camera& camera) const override;
  Vector3 SortingPosition() const override { return transform->Position(); }
  int RenderQueue() const override;

  static void Describe(Type<Renderer>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// The renderer's material and properties, with a texture.
  DrawState StateWith(AssetRef<Texture> texture) const;

 private:
  std::weak_ptr<Material> own_;
  mutable MaterialPropertyBlock litProperties_;
};

}  // namespace tl
