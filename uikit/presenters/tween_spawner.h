#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// Whenever it is enabled: shows its target, scales it, fades it out, and destroys its own object.
class TweenSpawner : public RuvoBehaviour {
 public:
  Ref<GameObject> target;
  Vector3 targetScale = Vector3::kOne;
  float fadeDuration = 3;  // seconds

  void StartSequence();
  void ActivateTarget();
  void SpawnScaleTween();
  void SpawnFadeTween();
  void DestroySelf() { Destroy(gameObject); }

  static void Describe(Type<TweenSpawner>& type);

 protected:
  void OnEnable() override;
};

}  // namespace tl
