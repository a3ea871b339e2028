#pragma once

#include <string>

#include "engine/core/ref.h"

namespace tl {

class GameObject;
class Transform;

/// A part of a game object.
class Component : public Object {
 public:
  /// Set when the component is added, before any callback. Only the engine writes them.
  Ref<GameObject> gameObject;
  Ref<Transform> transform;

  /// A component of the same object; false when there is none. Defined in game_object.h.
  template <class T>
  Ref<T> GetComponent() const;

  std::string Path() const override;

 private:
  friend class World;
};

}  // namespace tl
