#pragma once

#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tl {

/// Owns every game object of the run, and keeps the hierarchy sound. It serves the rest of this
/// folder; game code goes through `GameObject`, `Transform` and `SceneManager`.
class World {
 public:
  static World& Get();

  std::list<Scene> scenes;  // in the order loaded
  Scene kept{"kept across loads"};
  Scene inert{"prefabs"};  // nothing here is ever active

  /// Where new root objects go: the oldest scene that is staying.
  Scene& ActiveScene();

  /// A new object that sleeps until it is placed. `parent` is none or itself inert.
  GameObject& CreateInert(std::string name, std::unique_ptr<Transform> transform,
                          Transform* parent);
  /// Adds a component without waking it.
  static Component& Adopt(GameObject& object, std::unique_ptr<Component> component);

  /// Hangs a transform last under `parent`, or among the roots of `scene` when there is none.
  void Link(Transform& transform, Transform* parent, Scene& scene);
  /// Wakes, enables or disables the hierarchy to match its active flags and its place.
  void RefreshActivity(GameObject& object);
  /// `Link`, then `RefreshActivity`.
  void Place(GameObject& object, Transform* parent, Scene& scene);
  static std::vector<Transform*>& SiblingsOf(const Transform& transform);

  void DestroyLater(const Ref<Object>& object) { doomed_.push_back(object); }
  void DestroyNow(const Ref<Object>& object);
  void DestroyContents(Scene& scene);

  /// Destroys what was asked for, and frees the memory of all that was destroyed this frame.
  void EndFrame();
  void DestroyEverything();

 private:
  void DestroyObject(GameObject& object);
  void DestroyComponent(Component& component);
  void Bury(GameObject& object);

  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
  std::vector<Ref<Object>> doomed_;
  std::unordered_set<const Object*> dying_;  // told of their end this frame; never told twice
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace tl
