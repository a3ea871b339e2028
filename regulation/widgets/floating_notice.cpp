/*
 * Puts a one-line notice on screen and takes it away again with no help from the caller. Show
 * places a copy of the prefab and Setup starts its fade in; the end of that fade schedules Hide,
 * whose fade out ends in the object's destruction. Both fades report to OnFadeFinished, which
 * tells them apart by `showing`.
 */
#include "regulation/widgets/floating_notice.h"

#include "engine/core/describe.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "framework/tween/tween_alpha.h"
#include "regulation/anti_addiction_manager.h"
#include "regulation/widgets/place_widget.h"

namespace tl {
namespace {

constexpr char kPrefab[] = "regulation/floating_notice";
constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldSeconds = 2;

}  // namespace

REGISTER_TYPE(FloatingNotice, MonoBehaviour);

void FloatingNotice::Describe(Type<FloatingNotice>& type) {
  type.Field("text", &FloatingNotice::text)
      .Field("background", &FloatingNotice::background)
      .Field("normalColor", &FloatingNotice::normalColor)
      .Field("errorColor", &FloatingNotice::errorColor)
      .Method("Hide", &FloatingNotice::Hide);
}

void FloatingNotice::Show(const std::string& message, NoticeStyle style) {
  const auto notice = PlaceWidget(kPrefab, AntiAddictionManager::Instance()->NoticeParent());
  if (notice) notice->GetComponent<FloatingNotice>()->Setup(message, style);
}

void FloatingNotice::Setup(const std::string& message, NoticeStyle style) {
  showing = true;
  text->text = message;
  background->color = style == NoticeStyle::Error ? errorColor : normalColor;
  const Ref<TweenAlpha> fade = TweenAlpha::Begin(gameObject, kFadeSeconds, 1);
  // The start is set and applied by hand, so that the notice rises from clear whatever alpha the
  // prefab was saved with.
  fade->from = 0;
  fade->SetCurrentValueToStart();
  fade->SetOnFinished({this, &FloatingNotice::OnFadeFinished});
}

void FloatingNotice::Hide() {
  showing = false;
  TweenAlpha::Begin(gameObject, kFadeSeconds, 0)
      ->SetOnFinished({this, &FloatingNotice::OnFadeFinished});
}

void FloatingNotice::OnFadeFinished() {
  if (showing) {
    // Called by the name that Describe registers, so the two must change together. In all a notice
    // lasts 0.5 + 2 + 0.5 = 3 seconds.
    Invoke("Hide", kHoldSeconds);
  } else {
    Destroy(gameObject);
  }
}

}  // namespace tl
