/*
 * Queues scene loads and carries them out at the end of the frame. `EndFrame` first removes the
 * scenes marked for unloading, then serves requests from the front of the queue. For each, the
 * file is built into sleeping objects under a holder, the old scenes are removed if the mode is
 * `Single`, and the objects are moved into the new scene and woken. Pending `Start`s run after
 * that, and only then are the operations marked done.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <deque>

#include "engine/core/debug.h"
#include "engine/core/errors.h"
#include "engine/scene/behaviour_loop.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/object_file.h"
#include "engine/scene/world.h"

namespace tl {
namespace {

struct Request {
  std::string name;
  LoadSceneMode mode;
  std::shared_ptr<AsyncOperation> operation;
};

Static<std::deque<Request>> requests;

/// The scene's objects, asleep under one temporary parent. False when the file is unusable.
Ref<GameObject> BuildContents(const std::string& name) try {
  const auto file = Resources::Load<ObjectFile>("scenes/" + name);
  if (!file) throw DataError("cannot load the scene '" + name + "'");
  file->root.ExpectKeys({"objects"});
  // Wrapping the list as the children of an otherwise empty node lets one `BuildObject` call build
  // the whole scene.
  Node holder;
  holder.Set("children", file->root.At("objects"));
  return BuildObject(holder, name);
} catch (const DataError& error) {
  Debug::LogError("{}", error.what());
  return nullptr;
}

void RemoveUnloadingScenes() {
  World& world = World::Get();
  for (Scene& scene : world.scenes) {
    if (scene.unloading) world.DestroyContents(scene);
  }
  world.scenes.remove_if([](const Scene& scene) { return scene.unloading && scene.roots.empty(); });
}

bool Serve(const Request& request) {
  const Ref<GameObject> contents = BuildContents(request.name);
  // Nothing has been touched yet, so a failed load leaves the present scenes as they were.
  if (!contents) return false;

  World& world = World::Get();
  if (request.mode == LoadSceneMode::Single) {
    for (Scene& old : world.scenes) old.unloading = true;
    Resources::UnloadUnusedAssets();
  }
  // Added before the old scenes go, so that callbacks during their destruction find a scene that
  // is staying; otherwise `ActiveScene` would create an "untitled" one. The list keeps this
  // reference valid while others are erased.
  Scene& scene = world.scenes.emplace_back(Scene{request.name});
  RemoveUnloadingScenes();

  std::vector<Ref<GameObject>> roots;
  // Walks a copy, because `Link` takes each root out of the holder's children.
  for (Transform* root : std::vector(contents->transform->Children())) {
    roots.push_back(root->gameObject);
    world.Link(*root, nullptr, scene);
  }
  DestroyImmediate(contents);
  for (const Ref<GameObject>& root : roots) {
    // Waking one root may destroy a later one, whose `Ref` then tests false.
    if (root) world.RefreshActivity(*root);
  }

  try {
    SceneManager::SceneLoaded->Raise(scene, request.mode);
  } catch (const std::exception& error) {
    // The scene is already in place, so a throwing handler is logged and the load still counts as
    // a success.
    Debug::LogError("after loading the scene '{}': {}", request.name, error.what());
  }
  return true;
}

}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
  requests->push_back({std::move(name), mode, std::make_shared<AsyncOperation>()});
  return requests->back().operation;
}

bool SceneManager::UnloadSceneAsync(Scene& scene) {
  const auto& scenes = World::Get().scenes;
  const auto otherStays = [&](const Scene& other) { return &other != &scene && !other.unloading; };
  // With scenes A and B, unloading A marks it, and B is then refused because A no longer counts as
  // staying. A scene already marked stays marked and gives true again.
  scene.unloading |= std::any_of(scenes.begin(), scenes.end(), otherStays);
  return scene.unloading;
}

bool SceneManager::UnloadSceneAsync(std::string_view name) {
  for (Scene& scene : World::Get().scenes) {
    if (scene.name == name && !scene.unloading) return UnloadSceneAsync(scene);
  }
  return false;
}

int SceneManager::SceneCount() { return static_cast<int>(World::Get().scenes.size()); }

Scene& SceneManager::GetSceneAt(int index) {
  if (index < 0 || index >= SceneCount())
    throw std::out_of_range(fmt::format("no scene {}", index));
  return *std::next(World::Get().scenes.begin(), index);
}

Scene& SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }

void SceneManager::EndFrame() {
  RemoveUnloadingScenes();

  // A request that a waking scene makes is left for the next frame.
  std::vector<std::shared_ptr<AsyncOperation>> served;
  for (auto left = requests->size(); left > 0; --left) {
    // Stops instead of skipping, which keeps the requests in order.
    if (!requests->front().operation->allowSceneActivation) break;
    const Request request = std::move(requests->front());
    requests->pop_front();
    request.operation->failed_ = !Serve(request);
    served.push_back(request.operation);
  }
  BehaviourLoop::RunPendingStarts();
  for (const auto& operation : served) operation->done_ = true;
}

}  // namespace tl
