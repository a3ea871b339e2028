#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/argument.h"
#include "engine/scene/transform.h"

namespace tl {

struct Scene;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

/// A thing in a scene: a name, a place, and the components that give it looks and behaviour.
/// In the searches, `T` is a component class or an interface that components implement.
class GameObject final : public Object {
 public:
  std::string name;
  std::string tag;
  int layer = 0;
  Ref<Transform> transform;  // only the engine writes it

  /// An active root of the active scene, at the origin.
  static Ref<GameObject> Create(std::string name);

  /// The first active object of that name in any scene.
  static Ref<GameObject> Find(std::string_view name);

  bool ActiveSelf() const { return activeSelf_; }
  /// Never true of a prefab.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// On an active object the component's `Awake` and `OnEnable` run inside this call.
  template <class T>
  Ref<T> AddComponent() {
    T* component = new T;
    Attach(std::unique_ptr<Component>(component));
    return component;
  }

  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }

  /// In the order added, the transform first.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  /// Of this object and its descendants, parents before children.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    for (const GameObject* object : Subtree(includeInactive)) object->Collect(found);
    return found;
  }

  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    for (const GameObject* object : Subtree(includeInactive)) {
      if (Ref<T> match = object->GetComponent<T>()) return match;
    }
    return nullptr;
  }

  /// Of this object or its nearest ancestor that has one.
  template <class T>
  Ref<T> GetComponentInParent() const {
    if (Ref<T> match = GetComponent<T>()) return match;
    const Ref<Transform> parent = transform->Parent();
    return parent ? parent->gameObject->GetComponentInParent<T>() : nullptr;
  }

  /// This object, whether active or not, then its descendants.
  std::vector<GameObject*> Subtree(bool includeInactive) const;

  /// Calls the described method on every component that has it; upwards, on the ancestors' too.
  void SendMessage(std::string_view method, const Argument& argument = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  void SendMessageUpwards(std::string_view method, const Argument& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

  Scene* GetScene() const { return scene_; }

  /// The names from the root down: "Board/Card 3/Picture".
  std::string Path() const override;

  static void Describe(Type<GameObject>& type);

 private:
  friend class World;

  GameObject() = default;

  void Attach(std::unique_ptr<Component> component);
  bool Deliver(std::string_view method, const Argument& argument);
  void ReportNoReceiver(std::string_view method, SendMessageOptions options) const;

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }

  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return gameObject->GetComponent<T>();
}

/// A copy of a prefab or a scene object, as it is now. References inside the copy point into the
/// copy. Under a parent it keeps the original's local placement. It wakes inside this call.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent = {});

/// Copies the component's whole object, and gives the copy's first component of that kind.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = {}) {
  return Instantiate(original->gameObject, parent)->template GetComponent<T>();
}

/// A component, or a game object with all below it, at the end of the frame. A false `Ref` is
/// ignored.
void Destroy(const Ref<Object>& object);
void DestroyImmediate(const Ref<Object>& object);

/// Keeps the object, and the whole hierarchy it is in, across scene loads.
void DontDestroyOnLoad(const Ref<GameObject>& object);

/// Every active object: scene by scene in the order loaded, then those kept across loads.
std::vector<GameObject*> ActiveObjects();

template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
  std::vector<Ref<T>> found;
  for (const GameObject* object : ActiveObjects()) {
    for (const Ref<T>& match : object->GetComponents<T>()) found.push_back(match);
  }
  return found;
}

template <class T>
Ref<T> FindObjectOfType() {
  for (const GameObject* object : ActiveObjects()) {
    if (Ref<T> match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

}  // namespace tl
