#pragma once

#include "engine/core/listener.h"
#include "framework/input/drag_handler_base.h"

namespace tl {

/// Reports one swipe, up or down, for each drag.
class SwipeDetector : public DragHandlerBase {
 public:
  using SwipeHandler = Listener<Ref<SwipeDetector>>;

  SwipeHandler onSwipeUp;
  SwipeHandler onSwipeDown;

  void RaiseSwipeUp() { onSwipeUp(this); }
  void RaiseSwipeDown() { onSwipeDown(this); }

 protected:
  void OnDragStart(Vector2 position) override;
  void OnDragMove(Vector2 position, Vector2 delta) override;

 private:
  Vector2 swipeStart;
  bool swipeFired = false;
};

}  // namespace tl
