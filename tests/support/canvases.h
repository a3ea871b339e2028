#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"

namespace tl {

/// The middle of the screen, where an object on a canvas lies unless it is placed.
inline constexpr Vector2 kMiddle{960, 540};

/// The text of a prefab: a canvas that pointers can hit, with this list of children.
inline std::string CanvasWith(const std::string& children, const std::string& canvas = "{}") {
  return "rect: {}\ncomponents: {Canvas: " + canvas +
         ", CanvasScaler: {}, GraphicRaycaster: {}}\nchildren:\n" + children;
}

/// A component of the active object of that name.
template <class T>
Ref<T> The(std::string_view name) {
  return GameObject::Find(name)->GetComponent<T>();
}

}  // namespace tl
