#include "uikit/dials/swipe_detector.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(SwipeDetector, DragHandlerBase);

void SwipeDetector::OnDragStart(Vector2 position) {
  swipeStart_ = position;
  swipeFired_ = false;
}

void SwipeDetector::OnDragMove(Vector2 position, Vector2) {
  constexpr float kSlack = 1;  // pixels
  const float rise = position.y - swipeStart_.y;
  if (swipeFired_ || std::abs(rise) <= kSlack) return;
  swipeFired_ = true;
  if (rise > 0) {
    RaiseSwipeUp();
  } else {
    RaiseSwipeDown();
  }
}

}  // namespace tl
