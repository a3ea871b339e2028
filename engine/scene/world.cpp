/*
 * Creates, links, wakes and destroys the game objects, which it owns through a map keyed by their
 * address. An object starts asleep in the `inert` scene; `Link` moves it in the hierarchy, and
 * `RefreshActivity` then brings its flags and behaviours into line with its new place. Destruction
 * first tells the behaviours, then marks the objects destroyed and moves them to a graveyard.
 * Their memory is freed in `EndFrame`, so code that is still running on a destroyed object does
 * not lose it midway.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/static.h"
#include "engine/scene/behaviour_loop.h"
#include "engine/scene/scheduler.h"

namespace tl {
namespace {

Static<World> world;

}  // namespace

World& World::Get() { return *world; }

Scene& World::ActiveScene() {
  const auto staying = std::find_if(scenes.begin(), scenes.end(),
                                    [](const Scene& scene) { return !scene.unloading; });
  // With no scene staying, an empty one is added, so there is always a scene to return.
  return staying != scenes.end() ? *staying : scenes.emplace_back(Scene{"untitled"});
}

GameObject& World::CreateInert(std::string name, std::unique_ptr<Transform> transform,
                               Transform* parent) {
  auto* object = new GameObject;
  objects_[object].reset(object);
  object->name = std::move(name);
  object->transform = transform.get();
  // `Adopt` copies `object.transform` and sets the transform's `gameObject`, which `Link` reads;
  // hence the order of these steps.
  Adopt(*object, std::move(transform));
  Link(*object->transform, parent, inert);
  return *object;
}

Component& World::Adopt(GameObject& object, std::unique_ptr<Component> component) {
  component->gameObject = &object;
  component->transform = object.transform;
  return *object.components_.emplace_back(std::move(component));
}

void World::Link(Transform& transform, Transform* parent, Scene& scene) {
  GameObject& object = *transform.gameObject;
  // Must happen while the old parent and scene are still set, since `SiblingsOf` finds the list
  // through them. A new object has no scene yet and is in no list.
  if (object.scene_) std::erase(SiblingsOf(transform), &transform);
  transform.parent_ = parent;
  // A parent's scene wins over the argument, so a hierarchy never spans two scenes.
  Scene* const home = parent ? parent->gameObject->scene_ : &scene;
  if (object.scene_ != home) {
    for (GameObject* each : object.Subtree(true)) each->scene_ = home;
  }
  SiblingsOf(transform).push_back(&transform);
  transform.Invalidate();
  transform.OnParentChanged();
}

void World::RefreshActivity(GameObject& object) {
  const auto shouldBeActive = [this](const GameObject& each) {
    const Transform* parent = each.transform->parent_;
    return each.activeSelf_ &&
           (parent ? parent->gameObject->activeInHierarchy_ : each.scene_ != &inert);
  };
  if (!object.IsAlive()) return;
  const bool active = shouldBeActive(object);
  // If the top of the hierarchy keeps its state, nothing below it is affected by the change.
  if (active == object.activeInHierarchy_) return;

  // Every flag is right before the first callback can look at any of them.
  for (GameObject* each : object.Subtree(true)) each->activeInHierarchy_ = shouldBeActive(*each);
  if (!active) Scheduler::StopRoutinesOfInactiveObjects();
  // The flags have already changed, so when disabling, the behaviours sit on inactive objects and
  // these must be included.
  for (const Ref<Behaviour>& behaviour : object.GetComponentsInChildren<Behaviour>(!active)) {
    // An earlier callback may have destroyed this one.
    if (behaviour) BehaviourLoop::Reconcile(*behaviour);
  }
}

void World::Place(GameObject& object, Transform* parent, Scene& scene) {
  Link(*object.transform, parent, scene);
  RefreshActivity(object);
}

std::vector<Transform*>& World::SiblingsOf(const Transform& transform) {
  return transform.parent_ ? transform.parent_->children_ : transform.gameObject->scene_->roots;
}

void World::DestroyNow(const Ref<Object>& object) {
  if (const auto gameObject = object.As<GameObject>()) {
    DestroyObject(*gameObject);
  } else if (object.As<Transform>()) {
    // Tested before the general component case, which a transform would match as well.
    Debug::LogError("{}: a transform goes only with its object", object->Path());
  } else if (const auto component = object.As<Component>()) {
    DestroyComponent(*component);
  }
}

// Takes the front root afresh each time, because destroying one removes it from the list and its
// callbacks may change the rest.
void World::DestroyContents(Scene& scene) {
  while (!scene.roots.empty()) DestroyObject(*scene.roots.front()->gameObject);
}

void World::EndFrame() {
  // Callbacks may ask for more destruction. The exchange lets those requests gather in a fresh
  // list while the old one is walked, and the loop repeats until none are left.
  while (!doomed_.empty()) {
    for (const Ref<Object>& object : std::exchange(doomed_, {})) DestroyNow(object);
  }
  dying_.clear();
  graveyard_.clear();
}

void World::DestroyEverything() {
  for (Scene& scene : scenes) DestroyContents(scene);
  DestroyContents(kept);
  DestroyContents(inert);
  EndFrame();
}

void World::DestroyObject(GameObject& object) {
  // The whole hierarchy can still be used while its behaviours hear of their end. Those callbacks
  // may add more behaviours to it, which must hear of it too.
  for (bool told = true; told && object.IsAlive();) {
    auto behaviours = object.GetComponentsInChildren<Behaviour>(true);
    // Those already told are dropped, so each further round handles only behaviours added by the
    // callbacks, and an empty round ends the loop.
    std::erase_if(behaviours, [this](auto& each) { return dying_.contains(each.Get()); });
    for (const Ref<Behaviour>& behaviour : behaviours) {
      // All are disabled before the first is destroyed, so none is still enabled when the
      // `Destroy` calls of its round begin.
      if (behaviour) BehaviourLoop::Disable(*behaviour);
    }
    for (const Ref<Behaviour>& behaviour : behaviours) {
      if (behaviour && dying_.insert(behaviour.Get()).second) BehaviourLoop::Destroy(*behaviour);
    }
    told = !behaviours.empty();
  }
  // A callback may have destroyed this object already, and then it is in no list or map any more.
  if (!object.IsAlive()) return;

  // Only the top is unhung; the descendants are buried along with it.
  std::erase(SiblingsOf(*object.transform), object.transform.Get());
  for (GameObject* each : object.Subtree(true)) Bury(*each);
}

void World::DestroyComponent(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (behaviour) BehaviourLoop::Disable(*behaviour);
  // A behaviour that asks for its own destruction from within its last callback comes back here,
  // and the failed insertion ends the recursion.
  if (!dying_.insert(&component).second) return;
  if (behaviour) BehaviourLoop::Destroy(*behaviour);
  // The callback may have destroyed the whole object, which has then marked this component too.
  if (!component.IsAlive()) return;

  auto& siblings = component.gameObject->components_;
  const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  component.MarkDestroyed();
  // Ownership moves out before the slot is erased, or erasing it would free the component at once.
  graveyard_.push_back(std::move(*slot));
  siblings.erase(slot);
}

void World::Bury(GameObject& object) {
  for (const auto& component : object.components_) component->MarkDestroyed();
  object.MarkDestroyed();
  object.activeInHierarchy_ = false;
  // `extract` takes the entry out of the map without deleting the object, whose owner then moves
  // to the graveyard.
  graveyard_.push_back(std::move(objects_.extract(&object).mapped()));
}

}  // namespace tl
