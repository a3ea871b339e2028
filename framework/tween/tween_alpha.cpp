/*
 * Fades an object without being told what draws it. `FindAlpha()` picks one alpha on the object,
 * and `Value()` and `SetValue()` go through the pointer it returns. The search runs again at each
 * call and the pointer is not stored, so a component added or removed during the fade is taken
 * into account.
 */
#include "framework/tween/tween_alpha.h"

#include "engine/core/describe.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh_pro.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_mesh_pro_ugui.h"

namespace tl {

REGISTER_TYPE(TweenAlpha, TweenBase);

void TweenAlpha::Describe(Type<TweenAlpha>& type) {
  DescribeEnds(type, TweenCommands::Capture).Menu("Ruvo/Tween/Tween Alpha");
}

Ref<TweenAlpha> TweenAlpha::Begin(const Ref<GameObject>& target, float duration, float alpha) {
  return BeginToward<TweenAlpha>(target, duration, alpha);
}

// The order decides what fades when several components match. Special types come before the
// general ones they derive from: a sprite renderer is also a `Renderer`, and asked for as such it
// would yield the alpha of its material instead of its own colour. A canvas group comes before an
// image, so an object with both fades the group.
float* TweenAlpha::FindAlpha() const {
  if (const auto text = GetComponent<TextMeshPro>()) return &text->color.a;
  if (const auto text = GetComponent<TextMeshProUGUI>()) return &text->color.a;
  if (const auto group = GetComponent<CanvasGroup>()) return &group->alpha;
  if (const auto image = GetComponent<Image>()) return &image->color.a;
  if (const auto sprite = GetComponent<SpriteRenderer>()) return &sprite->color.a;
  if (const auto renderer = GetComponent<Renderer>()) return &renderer->GetMaterial()->color.a;
  if (const auto graphic = GetComponent<Graphic>()) return &graphic->color.a;
  return nullptr;
}

float TweenAlpha::Value() {
  const float* alpha = FindAlpha();
  return alpha ? *alpha : 1;
}

void TweenAlpha::SetValue(float alpha) {
  if (float* target = FindAlpha()) *target = alpha;
}

}  // namespace tl
