#include "framework/tween/camera_tweens.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(TweenFieldOfView, TweenBase);
REGISTER_TYPE(TweenOrthographicSize, TweenBase);

void TweenFieldOfView::Describe(Type<TweenFieldOfView>& type) {
  DescribeEnds(type, TweenCommands::CaptureAndAssume).Menu("Ruvo/Tween/Tween Field of View");
}

Ref<TweenFieldOfView> TweenFieldOfView::Begin(const Ref<GameObject>& target, float duration,
                                              float degrees) {
  return BeginToward<TweenFieldOfView>(target, duration, degrees);
}

void TweenOrthographicSize::Describe(Type<TweenOrthographicSize>& type) {
  DescribeEnds(type, TweenCommands::Capture).Menu("Ruvo/Tween/Tween Orthographic Size");
}

Ref<TweenOrthographicSize> TweenOrthographicSize::Begin(const Ref<GameObject>& target,
                                                        float duration, float size) {
  return BeginToward<TweenOrthographicSize>(target, duration, size);
}

}  // namespace tl
