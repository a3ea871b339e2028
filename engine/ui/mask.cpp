/*
 * Clips drawing with the stencil buffer. `Open` sets the mask's own bit over its shape, what lies
 * inside is drawn with the state from `Inside`, and `Close` draws the shape again to clear the bit
 * for the next mask at that depth.
 */
#include "engine/ui/mask.h"

#include "engine/core/describe.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform_utility.h"

namespace tl {

REGISTER_TYPE(Mask, UIBehaviour);

void Mask::Describe(Type<Mask>& type) { type.Field("showMaskGraphic", &Mask::showMaskGraphic); }

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) const {
  // A disabled mask lets every point pass.
  return !IsActiveAndEnabled() || RectTransformUtility::RectangleContainsScreenPoint(
                                      *GetRectTransform(), screenPoint, eventCamera);
}

StencilState Mask::Inside(int depth) {
  if (depth <= 0) return {};
  // Three masks give 7, so a pixel needs all three lowest bits.
  const int bits = (1 << depth) - 1;
  return {.id = bits, .comparison = CompareFunction::Equal, .readMask = bits, .writeMask = 0};
}

void Mask::Open(DrawList& list, int depth) const { Stamp(list, depth, StencilOp::Replace); }
void Mask::Close(DrawList& list, int depth) const { Stamp(list, depth, StencilOp::Zero); }

void Mask::Stamp(DrawList& list, int depth, StencilOp operation) const {
  // At depth 2 these are 4 and 3: the shape counts only where both outer masks have set their
  // bits, and just bit 4 is written.
  const int ownBit = 1 << depth, outerBits = ownBit - 1;
  const StencilState stencil{.id = ownBit | outerBits,
                             .operation = operation,
                             .comparison = CompareFunction::Equal,
                             .colorWriteMask = ColorWriteMask::None,
                             .readMask = outerBits,
                             .writeMask = ownBit};
  if (const auto graphic = GetEnabled<Graphic>(*gameObject)) return graphic->Draw(list, 1, stencil);
  Mesh rectangle;
  rectangle.AddQuad(GetRectTransform()->GetRect());
  list.Add(rectangle, transform->LocalToWorld(), Color::kWhite, {.stencil = stencil});
}

}  // namespace tl
