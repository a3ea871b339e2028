#include "framework/tween/play_tween.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/tools/object_tools.h"

namespace tl {

REGISTER_TYPE(PlayTween, RuvoBehaviour);

void PlayTween::Describe(Type<PlayTween>& type) {
  type.Field("target", &PlayTween::target)
      .Field("tweenGroup", &PlayTween::tweenGroup)
      .Field("direction", &PlayTween::direction)
      .Field("resetMode", &PlayTween::resetMode)
      .Field("activateMode", &PlayTween::activateMode)
      .Field("disableCondition", &PlayTween::disableCondition)
      .Field("includeChildren", &PlayTween::includeChildren)
      .Field("onFinished", &PlayTween::onFinished)
      .Method("Play", &PlayTween::Play)
      .Method("Stop", &PlayTween::Stop)
      .Method("StopAll", &PlayTween::StopAll);
}

void PlayTween::Start() {
  RuvoBehaviour::Start();
  if (!target) target = gameObject;
}

std::vector<Ref<TweenBase>> PlayTween::Group() const {
  std::vector<Ref<TweenBase>> group = tweens;
  std::erase_if(group, [this](const Ref<TweenBase>& tween) {
    return !tween || tween->tweenGroup != tweenGroup;
  });
  return group;
}

void PlayTween::Play(bool forward) {
  activeCount = 0;
  const Ref<GameObject> object = target ? target : gameObject;
  if (!CommonTools::IsActiveInHierarchy(object)) {
    if (activateMode != kActivate) return;
    CommonTools::SetActive(object, true);
  }

  tweens = includeChildren ? object->GetComponentsInChildren<TweenBase>()
                           : object->GetComponents<TweenBase>();
  if (tweens.empty() && disableCondition != 0) CommonTools::SetActive(target, false);

  // All are counted first: one without a duration finishes inside its own play.
  const std::vector<Ref<TweenBase>> group = Group();
  activeCount = static_cast<int>(group.size());
  for (const Ref<TweenBase>& tween : group) PlayOne(*tween, forward != (direction == kReverse));
}

void PlayTween::PlayOne(TweenBase& tween, bool forward) {
  // The listener comes off for the rewind and goes on again, so each finish is heard once.
  const UnityAction listener{this, &PlayTween::OnTweenFinished};
  tween.RemoveOnFinished(listener);
  const bool rewind =
      resetMode == kResetAlways || (resetMode == kResetIfDisabled && !tween.Enabled());
  if (rewind && direction != kToggle) tween.PlayFromStart(forward);
  tween.AddOnFinished(listener);
  direction == kToggle ? tween.Toggle() : tween.Play(forward);
}

void PlayTween::Stop(bool resetToStart) {
  for (const Ref<TweenBase>& tween : Group()) tween->Stop(resetToStart);
}

void PlayTween::OnTweenFinished() {
  if (activeCount-- != 1 || *current) return;
  *current = this;
  Guarded(*this, [this] { onFinished.Raise(); });
  *current = nullptr;
}

void PlayTween::Update() {
  if (disableCondition == 0 || tweens.empty()) return;
  bool allMatch = true;
  for (const Ref<TweenBase>& tween : Group()) {
    if (tween->Enabled()) return;
    allMatch = allMatch && tween->Direction() == disableCondition;
  }
  tweens.clear();
  if (allMatch) CommonTools::SetActive(target, false);
}

}  // namespace tl
