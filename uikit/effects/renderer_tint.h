#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// While enabled, washes its object's renderer with a colour, or with grey when `UseTint` is off.
/// The values travel in the renderer's property block, so all tinted objects share one material.
class RendererTint : public MonoBehaviour {
 public:
  float intensity = 1;  // 0 leaves the colours alone; 1 keeps only their lightness
  bool useTint = true;
  Color tintColor = Color::kWhite;
  AssetRef<Material> originalMaterial;  // given back when the tint is disabled

  static const AssetRef<Material>& SharedTintMaterial();

  /// The setters show a change at once.
  float Intensity() const { return intensity; }
  void SetIntensity(float value) { Change(intensity, value); }
  bool UseTint() const { return useTint; }
  void SetUseTint(bool use) { Change(useTint, use); }
  Color TintColor() const { return tintColor; }
  void SetTintColor(Color color) { Change(tintColor, color); }

  /// Shows this intensity without keeping it.
  void Apply(float shown);

  /// For whoever wrote the fields past the setters, as an animation or an editor does.
  void Refresh() { Apply(intensity); }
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
};

}  // namespace tl
