/*
 * Gives components their transform as a rectangle, or an error that names the object.
 */
#include "engine/ui/ui_behaviour.h"

#include "engine/core/describe.h"
#include "engine/core/errors.h"

namespace tl {

REGISTER_TYPE(UIBehaviour, MonoBehaviour);

Ref<RectTransform> UIBehaviour::GetRectTransform() const {
  const Ref<RectTransform> rect = transform.As<RectTransform>();
  // Throwing here lets callers use the result without a null check.
  if (!rect) throw NullReferenceError(Path() + " needs a rectangle: give its object a 'rect'");
  return rect;
}

}  // namespace tl
