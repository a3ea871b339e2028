#include "framework/tween/size_tweens.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(TweenSize, TweenBase);
REGISTER_TYPE(TweenWidth, TweenBase);
REGISTER_TYPE(TweenHeight, TweenBase);

void TweenSize::Describe(Type<TweenSize>& type) {
  DescribeEnds(type, TweenCommands::CaptureAndAssume).Menu("Ruvo/Tween/Tween Size");
}

Ref<TweenSize> TweenSize::Begin(const Ref<RectTransform>& rect, float duration, Vector2 size) {
  return BeginToward<TweenSize>(rect->gameObject, duration, size);
}

Vector2 TweenSize::Value() { return transform.As<RectTransform>()->SizeDelta(); }
void TweenSize::SetValue(Vector2 size) { transform.As<RectTransform>()->SetSizeDelta(size); }

void TweenWidth::Describe(Type<TweenWidth>& type) {
  DescribeEnds(type, TweenCommands::CaptureAndAssume).Menu("Ruvo/Tween/Tween Width");
}

Ref<TweenWidth> TweenWidth::Begin(const Ref<RectTransform>& rect, float duration, int width) {
  return BeginToward<TweenWidth>(rect->gameObject, duration, static_cast<float>(width));
}

void TweenHeight::Describe(Type<TweenHeight>& type) {
  DescribeEnds(type, TweenCommands::CaptureAndAssume).Menu("Ruvo/Tween/Tween Height");
}

Ref<TweenHeight> TweenHeight::Begin(const Ref<RectTransform>& rect, float duration, int height) {
  return BeginToward<TweenHeight>(rect->gameObject, duration, static_cast<float>(height));
}

}  // namespace tl
