#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class Scrollbar;

/// Moves an object along one axis, from where it was when this was enabled, as a scrollbar's value
/// changes. When disabled it removes all of the scrollbar's listeners, not only its own.
class ScrollbarMoveObject : public RuvoBehaviour {
 public:
  static constexpr int kAlongY = 0;

  Ref<GameObject> target;
  float moveFactor = 1;  // units over the whole bar
  Ref<Scrollbar> scrollbar;
  int moveAxis = kAlongY;  // any other value: along x

  void OnValue(float value);
  void SetValue(float value) { OnValue(value); }

  static void Describe(Type<ScrollbarMoveObject>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 origin;
};

}  // namespace tl
