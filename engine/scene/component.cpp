/*
 * Names a component by its object's path and its own in brackets, even after the object is gone.
 */
#include "engine/scene/component.h"

#include "engine/core/describe.h"
#include "engine/scene/game_object.h"

namespace tl {

REGISTER_TYPE(Component, Object);

std::string Component::Path() const {
  return (gameObject ? gameObject->Path() : "(destroyed)") + " [" + Object::Path() + "]";
}

}  // namespace tl
