#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

// Making, destroying, switching and naming scene objects.

namespace tl {

namespace CommonTools {

/// The copy wakes as a root, and then goes under `parent` with the prefab's local placement.
Ref<GameObject> InstantiateUnder(const Ref<GameObject>& prefab, const Ref<Transform>& parent);

/// At the end of the frame while the game plays, at once in a tool.
void DestroyObject(const Ref<Object>& object);
template <class T>
void DestroyAll(const std::vector<Ref<T>>& objects) {
  for (const Ref<T>& object : objects) DestroyObject(object);
}
/// The children are detached first, so the transform has none when this returns.
void DestroyChildren(const Ref<Transform>& transform);

/// Makes a rectangle fill its anchors. Any other transform is left alone.
void StretchToAnchors(const Ref<Transform>& transform);

/// All three are false for what is missing or destroyed. A node is its own descendant.
bool IsActive(const Ref<Behaviour>& behaviour);
bool IsActiveInHierarchy(const Ref<GameObject>& object);
bool IsDescendantOf(const Ref<Transform>& ancestor, const Ref<Transform>& node);

/// With `compatibility`, children that are all switched off are activated too, and so on down.
void Activate(const Ref<Transform>& transform, bool compatibility);
void Deactivate(const Ref<Transform>& transform);
/// One of those two; nothing for a missing object.
void SetActive(const Ref<GameObject>& object, bool state, bool compatibility = true);
inline void SetActiveSelf(const Ref<GameObject>& object, bool state) { object->SetActive(state); }
void SetChildrenActive(const Ref<GameObject>& object, bool state);

/// Neither the object nor a receiver need exist.
void SendMessageTo(std::string_view objectName, std::string_view method, const Argument& argument);

/// "Board/Card 3/Picture"; empty for a missing object.
std::string HierarchyPath(const Ref<GameObject>& object);

}  // namespace CommonTools

namespace HelperUtils {

/// An empty object at its parent's origin.
Ref<GameObject> CreateChild(std::string name, const Ref<Transform>& parent);

}  // namespace HelperUtils

}  // namespace tl
