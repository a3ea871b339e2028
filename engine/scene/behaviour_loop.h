#pragma once

#include "engine/scene/behaviour.h"

namespace tl {

/// Sends behaviours their callbacks, each guarded, in the order in which they were enabled.
class BehaviourLoop {
 public:
  /// Sends the `Awake`, `OnEnable` or `OnDisable` that the behaviour's present state calls for.
  static void Reconcile(Behaviour& behaviour);

  /// The two halves of a behaviour's end. After `Disable` it is never enabled again.
  static void Disable(Behaviour& behaviour);
  static void Destroy(Behaviour& behaviour);

  /// Includes the behaviours that these very `Start`s create.
  static void RunPendingStarts();
  static void Update();
  static void LateUpdate();
  static void DrawGui();
  static void NotifyPause(bool paused);

 private:
  template <class Callback>
  static void ForEachStarted(Callback callback);
};

}  // namespace tl
