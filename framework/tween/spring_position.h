#pragma once

#include "engine/core/listener.h"
#include "engine/core/static.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// Springs an object toward a position, snaps it there when it is close, and disables itself.
class SpringPosition : public RuvoBehaviour {
 public:
  using FinishedHandler = Listener<>;

  /// The one whose `onFinished` is running.
  static inline Static<Ref<SpringPosition>> Current;

  Vector3 target;
  float strength = 10;
  bool worldSpace = false;
  bool ignoreTimeScale = false;
  FinishedHandler onFinished;
  /// The squared distance that counts as arrival. At 0 it is taken from the distance to go.
  float threshold = 0;

  /// Drops `onFinished`. A spring that is already moving keeps its threshold.
  static Ref<SpringPosition> Begin(const Ref<GameObject>& object, Vector3 target, float strength);

  void NotifyFinished();

  static void Describe(Type<SpringPosition>& type);

 protected:
  void Update() override;
};

}  // namespace tl
