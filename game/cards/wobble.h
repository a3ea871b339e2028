#pragma once

#include "engine/core/animation_curve.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// Shakes an object from side to side: how a card says that it has nothing on its back.
class Wobble : public RuvoBehaviour {
 public:
  Ref<GameObject> target;  // its own object by default
  AnimationCurve curve;    // from the curve library by default; 0.5 is upright
  Vector2 angles{-5, 5};   // degrees, at the curve's 0 and 1
  float duration = 1;

  /// Nothing while a wobble runs.
  void Play();
  void Init();
  void Run();

  static void Describe(Type<Wobble>& type);

 private:
  bool busy = false;
};

}  // namespace tl
