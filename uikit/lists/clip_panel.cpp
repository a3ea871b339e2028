/*
 * Keeps a clip window in the panel's local space and tells listeners when it shifts. `MoveTo` is
 * the way to move panel and window together.
 */
#include "uikit/lists/clip_panel.h"

#include "engine/core/describe.h"
#include "uikit/lists/wrap_content.h"

namespace tl {

REGISTER_TYPE(ClipPanel, RuvoBehaviour);

void ClipPanel::Describe(Type<ClipPanel>& type) {
  type.Field("clipOffset", &ClipPanel::clipOffset)
      .Field("clipCenter", &ClipPanel::clipCenter)
      .Field("clipSize", &ClipPanel::clipSize)
      .Field("wrapContent", &ClipPanel::wrapContent)
      .Method("CenterOnMiddleItem", &ClipPanel::CenterOnMiddleItem);
}

void ClipPanel::SetClipOffset(Vector2 offset) {
  constexpr float kLeastChange = 0.001f;
  const Vector2 change = offset - clipOffset;
  // An ignored change leaves `clipOffset` as it was, so small steps in one direction add up until
  // they are reported.
  if (std::abs(change.x) <= kLeastChange && std::abs(change.y) <= kLeastChange) return;
  clipOffset = offset;
  onClipMove.Raise(this);
}

std::array<Vector3, 4>& ClipPanel::WorldCorners() const {
  const Vector2 lowerLeft = clipOffset + clipCenter - clipSize * 0.5f;
  const auto corner = [&](float x, float y) {
    return transform->TransformPoint(lowerLeft + Scale(clipSize, {x, y}));
  };
  return *corners_ = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

void ClipPanel::MoveTo(Vector3 localPosition) {
  if (localPosition == LocalPosition()) return;
  transform->SetLocalPosition(localPosition);
  // A panel at (30, 0) gets the offset (-30, 0), and the two cancel out in the parent's space.
  SetClipOffset(-localPosition.XY());
}

void ClipPanel::CenterOnMiddleItem() {
  // Without a listener the search for the middle item is spared.
  if (onCenterItem.ListenerCount() == 0 || !wrapContent) return;
  if (const Ref<Transform> item = wrapContent->GetMiddleVisible()) onCenterItem.Raise(item);
}

}  // namespace tl
