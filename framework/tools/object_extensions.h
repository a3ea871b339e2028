#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

/// Ways to reach components and elements that do not fail on missing objects or bad indices.
namespace tl::ObjectExtensions {

/// The first `T` on or under `parent`, or else one on a new child of that name.
template <class T>
Ref<T> GetOrAddChild(const Ref<Transform>& parent, std::string name) {
  if (Ref<T> existing = parent->gameObject->GetComponentInChildren<T>(true)) return existing;
  const Ref<GameObject> child = GameObject::Create(std::move(name));
  child->transform->SetParent(parent);
  return child->AddComponent<T>();
}

/// The object's `T`; false when the object is missing or destroyed.
template <class T>
Ref<T> SafeCall(const Ref<GameObject>& object) {
  return object ? object->GetComponent<T>() : nullptr;
}
template <class T>
Ref<T> SafeCall(const Ref<Component>& component) {
  return component ? component->GetComponent<T>() : nullptr;
}

/// The element of a list or an array, or the default value for an index outside it.
template <class List>
auto SafeGet(const List& list, int index) {
  using Element = std::remove_cvref_t<decltype(*std::begin(list))>;
  return index >= 0 && index < std::ssize(list) ? std::begin(list)[index] : Element{};
}

/// Of the active objects.
template <class T>
std::vector<Ref<T>> FindAll() {
  return FindObjectsOfType<T>();
}

}  // namespace tl::ObjectExtensions
