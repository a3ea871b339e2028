#pragma once

#include "engine/scene/mono_behaviour.h"
#include "engine/scene/rect_transform.h"

namespace tl {

class Camera;

/// The base of the components that live in a rectangle.
class UIBehaviour : public MonoBehaviour {
 public:
  /// Throws when the object was made without a rectangle.
  Ref<RectTransform> GetRectTransform() const;
};

/// A component that can keep pointers off its object and all below it.
struct ICanvasRaycastFilter {
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint,
                                      const Ref<Camera>& eventCamera) const = 0;
};

/// A component that knows how large its rectangle would like to be.
struct ILayoutElement {
  virtual ~ILayoutElement() = default;
  virtual float PreferredWidth() = 0;
  /// At the rectangle's present width.
  virtual float PreferredHeight() = 0;
};

/// The first `T` of the object, if it is enabled.
template <class T>
Ref<T> GetEnabled(const GameObject& object) {
  const Ref<T> component = object.GetComponent<T>();
  return component && component->Enabled() ? component : nullptr;
}

}  // namespace tl
