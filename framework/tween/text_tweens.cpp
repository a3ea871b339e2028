#include "framework/tween/text_tweens.h"

#include "engine/core/describe.h"
#include "engine/text/text_mesh_pro.h"
#include "engine/ui/curve_effect.h"

namespace tl {

REGISTER_TYPE(TweenGraphicAlpha, TweenBase);
REGISTER_TYPE(TweenTextFloat, TweenBase);
REGISTER_TYPE(TweenCurveText, TweenBase);

void TweenGraphicAlpha::Describe(Type<TweenGraphicAlpha>& type) {
  DescribeEnds(type, TweenCommands::Capture);
}

Ref<TweenGraphicAlpha> TweenGraphicAlpha::Begin(const Ref<GameObject>& target, float duration,
                                                float alpha) {
  return BeginToward<TweenGraphicAlpha>(target, duration, alpha);
}

float TweenGraphicAlpha::Value() {
  const auto text = GetComponent<TextMeshPro>();
  return text ? text->color.a : 1;
}

void TweenGraphicAlpha::SetValue(float alpha) {
  if (const auto text = GetComponent<TextMeshPro>()) text->color.a = alpha;
}

void TweenTextFloat::Describe(Type<TweenTextFloat>& type) {
  DescribeEnds(type, TweenCommands::Capture);
}

Ref<TweenTextFloat> TweenTextFloat::Begin(const Ref<GameObject>& target, float duration,
                                          float spacing) {
  return BeginToward<TweenTextFloat>(target, duration, spacing);
}

float TweenTextFloat::Value() {
  const auto text = GetComponent<TextMeshPro>();
  return text ? text->characterSpacing : 1;
}

void TweenTextFloat::SetValue(float spacing) {
  if (const auto text = GetComponent<TextMeshPro>()) text->characterSpacing = spacing;
}

void TweenCurveText::Describe(Type<TweenCurveText>& type) {
  DescribeEnds(type, TweenCommands::None)
      .Field("target", &TweenCurveText::target)
      .Menu("Ruvo/Tween/Tween Curve Text");
}

float TweenCurveText::Value() { return target->strength; }
void TweenCurveText::SetValue(float bend) { target->strength = bend; }

}  // namespace tl
