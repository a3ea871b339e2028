/*
 * Animates one number of a text: its alpha, its character spacing, or the bend of a curve effect.
 * The first two differ in the reference that `Number()` hands out; the shared `Value()` and
 * `SetValue()` look the text up on the object at each call and go through that reference. The
 * curve tween is given its effect in `target` instead.
 */
#include "framework/tween/text_tweens.h"

#include "engine/core/describe.h"
#include "engine/text/text_mesh_pro.h"
#include "engine/ui/curve_effect.h"

namespace tl {

REGISTER_TYPE(TweenGraphicAlpha, TweenBase);
REGISTER_TYPE(TweenTextFloat, TweenBase);
REGISTER_TYPE(TweenCurveText, TweenBase);

float TextNumberTween::Value() {
  const auto text = GetComponent<TextMeshPro>();
  return text ? Number(*text) : 1;
}

void TextNumberTween::SetValue(float value) {
  // Assigns through the reference, so one `Number()` per subclass serves both reading and writing.
  if (const auto text = GetComponent<TextMeshPro>()) Number(*text) = value;
}

void TweenGraphicAlpha::Describe(Type<TweenGraphicAlpha>& type) {
  DescribeEnds(type, TweenCommands::Capture);
}

Ref<TweenGraphicAlpha> TweenGraphicAlpha::Begin(const Ref<GameObject>& target, float duration,
                                                float alpha) {
  return BeginToward<TweenGraphicAlpha>(target, duration, alpha);
}

float& TweenGraphicAlpha::Number(TextMeshPro& text) const { return text.color.a; }

void TweenTextFloat::Describe(Type<TweenTextFloat>& type) {
  DescribeEnds(type, TweenCommands::Capture);
}

Ref<TweenTextFloat> TweenTextFloat::Begin(const Ref<GameObject>& target, float duration,
                                          float spacing) {
  return BeginToward<TweenTextFloat>(target, duration, spacing);
}

float& TweenTextFloat::Number(TextMeshPro& text) const { return text.characterSpacing; }

void TweenCurveText::Describe(Type<TweenCurveText>& type) {
  DescribeEnds(type, TweenCommands::None)
      .Field("target", &TweenCurveText::target)
      .Menu("Ruvo/Tween/Tween Curve Text");
}

// Goes straight through `target`, which has to be set before the tween is sampled.
float TweenCurveText::Value() { return target->strength; }
void TweenCurveText::SetValue(float bend) { target->strength = bend; }

}  // namespace tl
