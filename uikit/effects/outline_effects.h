#pragma once

#include "engine/render/graphics.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// The base of the image effects that outline what their camera sees.
class OutlineEffect : public MonoBehaviour, public IImageEffect {
 public:
  AssetRef<Material> effectMaterial;  // made on waking
  Color colorA = Color::kBlack;       // the lines
  Color colorB = Color::kWhite;       // the paper
  int intValue = 1;                   // pixels between the samples: more gives bolder lines

  static void Describe(Type<OutlineEffect>& type);

 protected:
  /// The effect's material, with the settings above put into it.
  Material& PreparedMaterial();
};

/// Draws lines where the colour changes.
class ColorImageEffect : public OutlineEffect {
 public:
  float floatValue = 1;  // how strongly a change counts
  int pass = 0;          // 0 draws over the picture, 1 on plain paper

  void OnRenderImage(const AssetRef<Texture>& source,
                     const AssetRef<Texture>& destination) override;

  static void Describe(Type<ColorImageEffect>& type);

 protected:
  void Awake() override;
};

/// Draws lines along silhouettes and creases, whatever their colour. The paper tints the picture.
class DepthImageEffect : public OutlineEffect {
 public:
  float floatA = 0.2f;  // the least step in depth that is an edge, in units
  float floatB = 2;     // how strongly a crease counts

  void OnRenderImage(const AssetRef<Texture>& source,
                     const AssetRef<Texture>& destination) override;

  static void Describe(Type<DepthImageEffect>& type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tl
