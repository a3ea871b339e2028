#pragma once

#include "engine/ui/image.h"
#include "engine/ui/mask.h"

// These two cut a hole into a veil. The filter goes on an object the size of the hole, and the
// modifier on its child, which is the veil. What lies below both shows and takes taps there.

namespace tl {

/// A mask whose children take pointers only outside its rectangle.
class RectRaycastFilter : public Mask {
 public:
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) const override;
};

/// An image that shows only outside the masks above it.
class StencilMaterialModifier : public Image {
 public:
  StencilState GetModifiedStencil(int stencilDepth) const override;
};

}  // namespace tl
