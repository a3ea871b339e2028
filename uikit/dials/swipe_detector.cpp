/*
 * Measures each move from where the drag began, so a slow swipe adds up until it passes the slack;
 * swipeFired then silences the rest of that drag.
 */
#include "uikit/dials/swipe_detector.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(SwipeDetector, DragHandlerBase);

void SwipeDetector::OnDragStart(Vector2 position) {
  swipeStart = position;
  swipeFired = false;
}

void SwipeDetector::OnDragMove(Vector2 position, Vector2) {
  constexpr float kSlack = 1;  // pixels
  const float rise = position.y - swipeStart.y;
  if (swipeFired || std::abs(rise) <= kSlack) return;
  swipeFired = true;
  if (rise > 0) {
    RaiseSwipeUp();
  } else {
    RaiseSwipeDown();
  }
}

}  // namespace tl
