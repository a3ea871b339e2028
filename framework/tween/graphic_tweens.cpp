#include "framework/tween/graphic_tweens.h"

#include "engine/core/describe.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"

namespace tl {

REGISTER_TYPE(TweenColor, TweenBase);
REGISTER_TYPE(TweenFill, TweenBase);

void TweenColor::Describe(Type<TweenColor>& type) {
  DescribeEnds(type, TweenCommands::CaptureAndAssume).Menu("Ruvo/Tween/Tween Color");
}

Ref<TweenColor> TweenColor::Begin(const Ref<GameObject>& target, float duration, Color color) {
  return BeginToward<TweenColor>(target, duration, color);
}

Color* TweenColor::FindColor() const {
  if (const auto sprite = GetComponent<SpriteRenderer>()) return &sprite->color;
  if (const auto image = GetComponent<Image>()) return &image->color;
  if (const auto renderer = GetComponent<Renderer>()) return &renderer->GetMaterial()->color;
  if (const auto skeleton = GetComponent<SkeletonGraphic>()) return &skeleton->color;
  if (const auto light = GetComponent<Light>()) return &light->color;
  return nullptr;
}

Color TweenColor::Value() {
  const Color* color = FindColor();
  return color ? *color : Color::kBlack;
}

void TweenColor::SetValue(Color color) {
  constexpr float kDark = 0.01f;  // the sum of the channels
  Color* target = FindColor();
  if (target) *target = color;
  const auto light = GetComponent<Light>();
  if (light && target == &light->color) light->SetEnabled(color.r + color.g + color.b > kDark);
}

void TweenFill::Describe(Type<TweenFill>& type) {
  DescribeEnds(type, TweenCommands::Capture).Menu("Ruvo/Tween/Tween Fill");
}

Ref<TweenFill> TweenFill::Begin(const Ref<GameObject>& target, float duration, float fill) {
  return BeginToward<TweenFill>(target, duration, fill);
}

float TweenFill::Value() {
  const auto image = GetComponent<Image>();
  return image ? image->fillAmount : 0;
}

void TweenFill::SetValue(float fill) {
  if (const auto image = GetComponent<Image>()) image->fillAmount = fill;
}

}  // namespace tl
