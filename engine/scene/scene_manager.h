#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/scene.h"

namespace tl {

enum class LoadSceneMode { Single, Additive };

/// A scene load in progress. A coroutine can `co_yield` the pointer to it.
class AsyncOperation {
 public:
  /// While false, the load waits, and so do those asked for after it.
  bool allowSceneActivation = true;

  /// By then the new scene's `Start`s have run.
  bool IsDone() const { return done_; }
  /// Done, but the file was missing or broken: the log says why, and no scene has changed.
  bool Failed() const { return failed_; }

 private:
  friend class SceneManager;
  bool done_ = false;
  bool failed_ = false;
};

/// Loads the resource "scenes/<name>". No scene changes in the middle of a frame: every request
/// waits for the end of the frame, once it has been drawn, and they are served in order. So the
/// frame that first draws a new scene does not also carry the work of loading it.
class SceneManager {
 public:
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single) {
    LoadSceneAsync(std::move(name), mode);
  }

  /// False when refused: the last scene that would remain is never unloaded.
  static bool UnloadSceneAsync(Scene& scene);
  static bool UnloadSceneAsync(std::string_view name);

  /// In the order loaded. A scene is counted until its unloading has happened.
  static int SceneCount();
  static Scene& GetSceneAt(int index);
  static Scene& GetActiveScene();

  /// After the scene's `Awake`s and `OnEnable`s, before its `Start`s.
  static inline Static<Event<const Scene&, LoadSceneMode>> SceneLoaded;

  /// Serves the requests, then runs all pending `Start`s. The frame loop calls it last.
  static void EndFrame();
};

}  // namespace tl
