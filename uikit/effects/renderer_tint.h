#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// While enabled, washes its object's renderer with a colour, or with grey when `UseTint` is off.
/// The values travel in the renderer's property block, so all tinted objects share one material.
class RendererTint : public MonoBehaviour {
 public:
  AssetRef<Material> originalMaterial;  // given back when the tint is disabled

  static const AssetRef<Material>& SharedTintMaterial();

  /// 0 leaves the colours alone; 1 keeps only their lightness.
  float Intensity() const { return intensity_; }
  void SetIntensity(float intensity) { Change(intensity_, intensity); }
  bool UseTint() const { return useTint_; }
  void SetUseTint(bool use) { Change(useTint_, use); }
  Color TintColor() const { return tintColor_; }
  void SetTintColor(Color color) { Change(tintColor_, color); }

  /// Shows this intensity without keeping it.
  void Apply(float intensity);

  /// For whoever wrote the fields past the setters, as an animation or an editor does.
  void Refresh() { Apply(intensity_); }
  void RefreshIfEnabled();

  static void Describe(Type<RendererTint>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class V>
  void Change(V& field, V value) {
    if (field == value) return;
    field = value;
    Refresh();
  }
  const Ref<Renderer>& GetRenderer();

  Ref<Renderer> renderer_;
  float intensity_ = 1;
  bool useTint_ = true;
  Color tintColor_ = Color::kWhite;
};

}  // namespace tl
