#pragma once

#include "engine/core/animation_curve.h"
#include "engine/core/listener.h"
#include "engine/scene/game_object.h"

namespace tl {

/// How long a move takes, in seconds of game time, and how it is eased.
struct Pace {
  float duration = 1;
  AnimationCurve curve = AnimationCurve::Linear();
};

/// Adds a tween to the object and plays it forward. At its end it calls `done` and removes itself.
template <class Tween>
Ref<Tween> PlayOnce(const Ref<GameObject>& object, decltype(Tween::from) from,
                    decltype(Tween::to) to, const Pace& pace, const UnityAction& done = {}) {
  const Ref<Tween> tween = object->AddComponent<Tween>();
  tween->from = from;
  tween->to = to;
  tween->duration = pace.duration;
  tween->animationCurve = pace.curve;
  tween->ignoreTimeScale = false;
  tween->AddOnFinished([tween, done] {
    Destroy(tween);
    done();
  });
  tween->PlayForward();
  return tween;
}

}  // namespace tl
