#pragma once

#include "engine/render/stencil.h"
#include "engine/ui/ui_behaviour.h"

namespace tl {

class DrawList;

/// Clips the graphics below it to the shape of its object's graphic, or to its rectangle when it
/// has none. Pointers reach them inside the rectangle only.
///
/// Each mask owns one bit of the stencil buffer: inside `depth` masks, the lowest `depth` are set.
class Mask : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  static constexpr int kMaxDepth = 7;

  bool showMaskGraphic = true;

  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) const override;

  /// Draws only inside all of `depth` masks.
  static StencilState Inside(int depth);

  /// For the canvas, before and after the children. `depth` counts the masks above this one.
  void Open(DrawList& list, int depth) const;
  void Close(DrawList& list, int depth) const;

  static void Describe(Type<Mask>& type);

 private:
  void Stamp(DrawList& list, int depth, StencilOp operation) const;
};

}  // namespace tl
