#pragma once

#include <string>

#include "engine/core/vector.h"

namespace tl {

class Camera;
class DrawList;

/// A component that draws. It joins `ActiveList<Drawable>` while it is enabled. Each camera draws
/// those it sees by sorting layer, sorting order and render queue, then from far to near, then in
/// the order enabled. Overlays come after all cameras, in the same order.
class Drawable {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  virtual ~Drawable() = default;

  /// An overlay is drawn once, with world positions as screen pixels and z ignored.
  virtual bool IsOverlay() const { return false; }
  /// Not asked of an overlay.
  virtual bool IsSeenBy(const Camera& camera) const = 0;
  /// The world position that its distance from a camera is measured to.
  virtual Vector3 SortingPosition() const = 0;
  virtual int RenderQueue() const;

  virtual void Draw(DrawList& list) = 0;

  /// The sorting layer's place in the drawing order.
  virtual int SortingLayerValue() const;

 private:
  mutable std::string resolvedName_ = "Default";
  mutable int resolvedValue_ = 0;
};

}  // namespace tl
