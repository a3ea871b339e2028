#pragma once

#include "engine/core/named_enum.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"

namespace tl {

struct Sprite;

NAMED_ENUM(ImageType, Simple, Sliced, Tiled, Filled);

/// A sprite in a rectangle; without one, a plain rectangle.
class Image : public MaskableGraphic, public ILayoutElement {
 public:
  AssetRef<Sprite> sprite;
  ImageType type = ImageType::Simple;

  bool preserveAspect = false;        // simple and filled
  bool fillCenter = true;             // sliced and tiled
  float pixelsPerUnitMultiplier = 1;  // sliced and tiled: 2 halves the borders and the tiles

  FillMethod fillMethod = FillMethod::Radial360;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  bool fillClockwise = true;
  float fillAmount = 1;

  /// Above 0, pointers pass through where the picture has less alpha than this.
  float alphaHitTestMinimumThreshold = 0;

  /// Gives the rectangle the size of the sprite, if there is one.
  void SetNativeSize();

  float PreferredWidth() override { return NativeSize().x; }
  float PreferredHeight() override { return NativeSize().y; }
  bool IsHitAt(Vector2 localPoint) const override;

  static void Describe(Type<Image>& description);

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override { Build(mesh); }
  bool InputsChanged() override;
  AssetRef<Texture> MainTexture() const override;

 private:
  struct Inputs {
    AssetRef<Sprite> sprite;
    ImageType type;
    bool preserveAspect, fillCenter;
    float pixelsPerUnitMultiplier;
    Fill fill;
    bool operator==(const Inputs&) const = default;
  };

  Fill GetFill() const { return {fillMethod, fillOrigin, fillClockwise, fillAmount}; }
  float UnitsPerPixel() const;
  Vector2 NativeSize() const;
  Rect PictureArea() const;
  void Build(Mesh& mesh) const;

  Inputs built_{};
};

}  // namespace tl
