/*
 * Reverses two tests of the user interface: where a mask lets pointers through, and where the
 * stencil lets an image show.
 */
#include "uikit/effects/inverted_mask.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(RectRaycastFilter, Mask);
REGISTER_TYPE(StencilMaterialModifier, Image);

bool RectRaycastFilter::IsRaycastLocationValid(Vector2 screenPoint,
                                               const Ref<Camera>& eventCamera) const {
  // While disabled, the filter lets pointers through everywhere.
  return !IsActiveAndEnabled() || !Mask::IsRaycastLocationValid(screenPoint, eventCamera);
}

StencilState StencilMaterialModifier::GetModifiedStencil(int stencilDepth) const {
  StencilState stencil = Image::GetModifiedStencil(stencilDepth);
  // Without a stencil test there is nothing to reverse.
  if (stencil.IsEnabled() && !GetEnabled<Mask>(*gameObject)) {
    stencil.comparison = CompareFunction::NotEqual;
  }
  return stencil;
}

}  // namespace tl
