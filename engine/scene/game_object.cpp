/*
 * Implements what game objects do beyond holding data: creation, activity, messages, paths and
 * walks over hierarchies. Work that touches scenes, such as placing, linking and destroying, is
 * handed to the one `World`, while a newly attached behaviour goes on to `BehaviourLoop` for its
 * first callbacks. Searches by name or type rest on `ActiveObjects`, which gathers subtrees into a
 * plain list before the caller looks at them.
 */
#include "engine/scene/game_object.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/scene/behaviour_loop.h"
#include "engine/scene/world.h"

namespace tl {

REGISTER_TYPE(GameObject, Object);

namespace {

Ref<GameObject> CreateRoot(std::string name, std::unique_ptr<Transform> transform) {
  World& world = World::Get();
  GameObject& object = world.CreateInert(std::move(name), std::move(transform), nullptr);
  world.Place(object, nullptr, world.ActiveScene());
  return &object;
}

// Depth first, parent before children. The first object is taken unchecked, so callers that want
// only active ones test it themselves. An inactive child cuts off all below it, even objects whose
// own flag is on.
void AppendSubtree(const GameObject& object, bool includeInactive, std::vector<GameObject*>& out) {
  out.push_back(const_cast<GameObject*>(&object));
  for (const Transform* child : object.transform->Children()) {
    const GameObject& below = *child->gameObject;
    if (includeInactive || below.ActiveSelf()) AppendSubtree(below, includeInactive, out);
  }
}

}  // namespace

void GameObject::Describe(Type<GameObject>& type) {
  type.Method("SetActive", &GameObject::SetActive);
}

Ref<GameObject> GameObject::Create(std::string name) {
  return CreateRoot(std::move(name), std::make_unique<Transform>());
}

Ref<GameObject> GameObject::Find(std::string_view name) {
  for (GameObject* object : ActiveObjects()) {
    if (object->name == name) return object;
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  World::Get().RefreshActivity(*this);
}

std::vector<GameObject*> GameObject::Subtree(bool includeInactive) const {
  std::vector<GameObject*> objects;
  AppendSubtree(*this, includeInactive, objects);
  return objects;
}

void GameObject::SendMessage(std::string_view method, const Argument& argument,
                             SendMessageOptions options) {
  if (!Deliver(method, argument)) ReportNoReceiver(method, options);
}

void GameObject::SendMessageUpwards(std::string_view method, const Argument& argument,
                                    SendMessageOptions options) {
  bool received = false;
  // A receiver may destroy the object that the walk stands on, so `step` is tested again before
  // its parent is read. The parent is read after delivery, so a move made by a receiver is
  // followed.
  for (Ref<Transform> step = transform; step; step = step ? step->Parent() : nullptr) {
    // `|=` always makes the call; `||` would stop delivering after the first receiver.
    received |= step->gameObject->Deliver(method, argument);
  }
  if (!received) ReportNoReceiver(method, options);
}

std::string GameObject::Path() const {
  const Ref<Transform> parent = transform ? transform->Parent() : nullptr;
  return parent ? parent->gameObject->Path() + "/" + name : name;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // Adoption comes first, because `Reconcile` reads the component's `gameObject`.
  Component& added = World::Adopt(*this, std::move(component));
  if (auto* behaviour = dynamic_cast<Behaviour*>(&added)) BehaviourLoop::Reconcile(*behaviour);
}

bool GameObject::Deliver(std::string_view method, const Argument& argument) {
  bool received = false;
  // `GetComponents` returns a separate list of `Ref`s, so receivers may add or destroy components
  // during the walk. Those added meanwhile miss this message, and those destroyed are skipped by
  // the test below.
  for (const Ref<Component>& component : GetComponents<Component>()) {
    if (component) received |= CallByName(*component, method, argument);
  }
  return received;
}

void GameObject::ReportNoReceiver(std::string_view method, SendMessageOptions options) const {
  if (options == SendMessageOptions::DontRequireReceiver) return;
  Debug::LogError("{}: the message '{}' has no receiver", Path(), method);
}

void Destroy(const Ref<Object>& object) { World::Get().DestroyLater(object); }

void DestroyImmediate(const Ref<Object>& object) { World::Get().DestroyNow(object); }

void DontDestroyOnLoad(const Ref<GameObject>& object) {
  // The root is what gets moved, since a child cannot be in another scene than its parents.
  Ref<Transform> root = object->transform;
  while (root->Parent()) root = root->Parent();
  World& world = World::Get();
  // A hierarchy that is already kept is not linked a second time.
  if (object->GetScene() != &world.kept) world.Link(*root, nullptr, world.kept);
}

std::vector<GameObject*> ActiveObjects() {
  std::vector<GameObject*> objects;
  const auto append = [&](const Scene& scene) {
    for (const Transform* root : scene.roots) {
      if (root->gameObject->ActiveSelf()) AppendSubtree(*root->gameObject, false, objects);
    }
  };
  for (const Scene& scene : World::Get().scenes) append(scene);
  append(World::Get().kept);
  return objects;
}

}  // namespace tl
