/*
 * Lets a widget follow the pointer and then glide back inside the screen. OnDrag() sets no bounds,
 * so the widget may hang over an edge until SnapBack() is called.
 */
#include "regulation/widgets/drag_keep_on_screen.h"

#include "engine/core/describe.h"
#include "engine/core/screen.h"
#include "engine/scene/rect_transform.h"
#include "framework/tween/transform_tweens.h"

namespace tl {
namespace {

constexpr float kSnapSeconds = 0.2f;

// A length of 100 on a screen of 1080 keeps the middle between 50 and 1030.
float KeepWithin(float middle, float length, int screenLength) {
  return Mathf::Clamp(middle, length / 2, static_cast<float>(screenLength) - length / 2);
}

}  // namespace

REGISTER_TYPE(DragKeepOnScreen, MonoBehaviour);

void DragKeepOnScreen::OnBeginDrag(PointerEventData& eventData) {
  const Vector3 position = transform->Position();
  // Keeps the grip: without the offset the widget would jump onto the pointer when the drag
  // starts.
  dragOffset = Vector2{position.x, position.y} - eventData.position;
}

void DragKeepOnScreen::OnDrag(PointerEventData& eventData) {
  const Vector2 position = eventData.position + dragOffset;
  transform->SetPosition({position.x, position.y, 0});
}

void DragKeepOnScreen::SnapBack() {
  const Ref<RectTransform> rectTransform = transform.As<RectTransform>();
  const Vector2 size = rectTransform->SizeDelta();
  // SizeDelta() leaves the scale out, so the two are multiplied before the comparison with the
  // screen's size.
  const Vector3 scale = rectTransform->LossyScale();
  Vector3 position = rectTransform->Position();
  position.x = KeepWithin(position.x, size.x * scale.x, Screen::Width());
  position.y = KeepWithin(position.y, size.y * scale.y, Screen::Height());
  TweenPosition::Begin(gameObject, kSnapSeconds, position, true);
}

}  // namespace tl
