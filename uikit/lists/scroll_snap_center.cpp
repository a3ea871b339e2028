/*
 * Scrolling calls `OnScrollChanged`, which picks the nearest child and sets `watching`; `Update`
 * then sees the finger lift and calls `CenterOn`. That stops listening and, after a short delay,
 * lets `BeginMove` set the target. `Glide` moves the content there frame by frame, and
 * `ListenAgain` closes the circle after another delay. `currentIndex` links the steps, and the
 * delayed ones are invoked by name.
 */
#include "uikit/lists/scroll_snap_center.h"

#include "engine/core/describe.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace tl {
namespace {

constexpr float kStepDelay = 0.02f;  // seconds, in which the scroll view's last change goes by
constexpr float kDecelerationRate = 0.01f;
constexpr float kArrivalDistance = 5;
constexpr float kFadePerItem = 0.1f;
constexpr float kEdgeOnDegrees = 90;

// Compares the exact type, so a class derived from `Group` does not match.
template <class Group>
bool IsExactly(const LayoutGroup& group) {
  return typeid(group) == typeid(Group);
}

}  // namespace

REGISTER_TYPE(ScrollSnapCenter, MonoBehaviour);

void ScrollSnapCenter::Describe(Type<ScrollSnapCenter>& type) {
  type.Field("snapSpeed", &ScrollSnapCenter::snapSpeed)
      .Field("itemFontSize", &ScrollSnapCenter::itemFontSize)
      .Method(
          "CenterOn", +[](ScrollSnapCenter& self, int index) { self.CenterOn(index); })
      .Method("BeginMove", &ScrollSnapCenter::BeginMove)
      .Method("ListenAgain", &ScrollSnapCenter::ListenAgain);
}

void ScrollSnapCenter::Awake() {
  // Set before anything can call `Refresh`.
  onRefresh = {this, &ScrollSnapCenter::ApplyFalloff};
  layoutGroup = gameObject->GetComponentInChildren<LayoutGroup>();
  scrollRect = gameObject->GetComponentInParent<ScrollRect>();
  ListenAgain();
  targetPosition = Content()->AnchoredPosition();
}

void ScrollSnapCenter::Update() {
  if (watching && Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended) {
    CenterOn(currentIndex);
  }
  if (moving) Glide();
}

void ScrollSnapCenter::CenterOn(int index) {
  // With no children every index is refused below, so the old choice must be cleared first.
  if (Content()->ChildCount() == 0) currentIndex = -1;
  if (index < 0 || index >= Content()->ChildCount()) return;

  // Or the glide itself would pick another child.
  scrollRect->onValueChanged.Remove(this, &ScrollSnapCenter::OnScrollChanged);
  currentIndex = index;
  onCenterBegin();
  watching = false;
  Invoke("BeginMove", kStepDelay);
}

void ScrollSnapCenter::CenterOn(const Ref<Transform>& child) {
  // The index is looked up at the time of the call, so it is right even after the children were
  // reordered.
  if (child && child->Parent() == layoutGroup->transform) CenterOn(child->SiblingIndex());
}

void ScrollSnapCenter::CenterOn(const std::string& name, const NameMatcher& matcher) {
  for (Transform* child : Content()->Children()) {
    if (matcher ? matcher(*child, name) : child->gameObject->name == name) return CenterOn(child);
  }
  // With no children this still sets the current index to -1.
  CenterOn(0);
}

void ScrollSnapCenter::WireButtons(const UnityAction& extra) {
  for (const Ref<Transform> child : Content()->Children()) {
    const Ref<Button> button = child->GetComponent<Button>();
    if (!button) continue;
    // Keeps a repeated call from stacking listeners, but also drops those that others have added.
    button->onClick.Clear();
    button->onClick.Add(this, [this, child] { CenterOn(child); });
    if (extra) button->onClick.Add(extra);
  }
  if (Content()->ChildCount() > 0) CenterOn(0);
}

void ScrollSnapCenter::ApplyFalloff() {
  for (int index = 0; index < Content()->ChildCount(); ++index) {
    const Ref<Transform> child = Content()->GetChild(index);
    const Ref<Text> text = child->GetComponent<Text>();
    if (!text) continue;
    const float steps = static_cast<float>(std::abs(index - currentIndex));
    text->fontSize = itemFontSize;
    text->color = Color::kBlack.WithAlpha(1 - kFadePerItem * steps);
    // The tilt runs 0, 45, 60, 67.5 degrees and so on, nearing 90 without reaching it. The alpha
    // falls by a tenth per item.
    child->SetLocalEulerAngles({kEdgeOnDegrees * steps / (steps + 1), 0, 0});
  }
}

void ScrollSnapCenter::OnScrollChanged(Vector2) {
  if (Content()->ChildCount() == 0) return;
  watching = true;
  // `Glide` switches inertia off, so it comes back here with the next scroll.
  scrollRect->inertia = true;
  scrollRect->decelerationRate = kDecelerationRate;
  // For any other kind of group the current index stays as it was.
  if (!IsExactly<VerticalLayoutGroup>(*layoutGroup) &&
      !IsExactly<HorizontalLayoutGroup>(*layoutGroup)) {
    return;
  }

  const auto offset = [this](int index) {
    return Distance(RestingPlaceFor(index), Content()->AnchoredPosition());
  };
  currentIndex = 0;
  for (int index = 1; index < Content()->ChildCount(); ++index) {
    // On a tie the earlier child stays current.
    if (offset(index) < offset(currentIndex)) currentIndex = index;
  }
  Refresh();
}

void ScrollSnapCenter::BeginMove() {
  // The child may have gone during the delay.
  if (currentIndex < 0 || currentIndex >= Content()->ChildCount()) return ListenAgain();
  targetPosition = RestingPlaceFor(currentIndex);
  moving = true;
}

void ScrollSnapCenter::Glide() {
  // Otherwise the scroll view's own momentum would move the content during the glide.
  scrollRect->inertia = false;
  // At speed 20 and 60 frames a second each frame covers a third of the rest: 300 units become
  // 200, then about 133. The steps keep shrinking, so the last 5 units are jumped.
  const Vector2 position =
      Lerp(Content()->AnchoredPosition(), targetPosition, Time::DeltaTime() * snapSpeed);
  const bool arrived = Distance(position, targetPosition) <= kArrivalDistance;
  Content()->SetAnchoredPosition(arrived ? targetPosition : position);
  if (!arrived) return;
  Refresh();
  moving = false;
  // The change from the last step would otherwise count as a new scroll.
  Invoke("ListenAgain", kStepDelay);
}

void ScrollSnapCenter::ListenAgain() {
  scrollRect->onValueChanged.Add(this, &ScrollSnapCenter::OnScrollChanged);
}

Ref<RectTransform> ScrollSnapCenter::Content() const { return layoutGroup->GetRectTransform(); }

Vector2 ScrollSnapCenter::RestingPlaceFor(int index) const {
  const Vector2 child = Content()->GetChild(index).As<RectTransform>()->AnchoredPosition();
  const Vector2 content = Content()->AnchoredPosition();
  const RectOffset& padding = layoutGroup->padding;
  // With a top padding of 10 and a child at y -150, the content rests at y 160. The other axis
  // keeps its present value, so distances count only along the scrolling direction.
  return IsExactly<VerticalLayoutGroup>(*layoutGroup) ? Vector2{content.x, padding.top - child.y}
                                                      : Vector2{padding.left - child.x, content.y};
}

}  // namespace tl
