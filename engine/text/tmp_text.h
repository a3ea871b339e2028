#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/text/text_block.h"

namespace tl {

/// A rich text component, in the world (`TextMeshPro`) or on a canvas (`TextMeshProUGUI`).
class TMP_Text : public TextBlock {
 public:
  TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;

  virtual Color GetColor() const = 0;
  virtual void SetColor(Color value) = 0;
  virtual Ref<RectTransform> GetRectTransform() const = 0;

  /// Builds the mesh anew, now, whether or not anything has changed.
  virtual void ForceMeshUpdate() = 0;
  void UpdateFontAsset() { ForceMeshUpdate(); }

 protected:
  Vector2 TextPivot() const override { return PivotOf(alignment); }
};

}  // namespace tl
