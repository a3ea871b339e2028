/*
 * Swaps an object for an animated title and back again. Show puts the title where the hidden
 * object stands and plays the intro; the outro's spacing tween ends in OnOutroFinished, which
 * undoes the swap. Tweens are components added to the text's own object and tracked in
 * spawnedTweens, so that either animation can stop the other halfway.
 */
#include "uikit/presenters/child_presenter.h"

#include "engine/core/describe.h"
#include "engine/text/tmp_text.h"
#include "framework/tween/text_tweens.h"
#include "framework/tween/transform_tweens.h"
#include "framework/tween/tween_alpha.h"

namespace tl {

REGISTER_TYPE(ChildPresenter, RuvoBehaviour);

namespace {

constexpr float kIntroRise = 0.5f;  // local units
constexpr float kOutroSpacing = 20;

}  // namespace

void ChildPresenter::Describe(Type<ChildPresenter>& type) {
  type.Field("hiddenObject", &ChildPresenter::hiddenObject)
      .Field("extraObject", &ChildPresenter::extraObject)
      .Field("anchoredObject", &ChildPresenter::anchoredObject)
      .Field("text", &ChildPresenter::text)
      .Method("Show", &ChildPresenter::Show)
      .Method("Enter", &ChildPresenter::Enter)
      .Method("Leave", &ChildPresenter::Leave);
}

void ChildPresenter::RegisterTween(const Ref<TweenBase>& tween) {
  tween->style = TweenStyle::Once;
  tween->ignoreTimeScale = false;
  spawnedTweens.push_back(tween);
}

void ChildPresenter::ClearTweens() {
  // The list is emptied before the loop, so anything registered while a tween is being disabled
  // goes into the fresh list and does not disturb the iteration.
  for (const Ref<TweenBase>& tween : std::exchange(spawnedTweens, {})) {
    if (tween) tween->Disable();  // it lives until the end of the frame, and must not finish
    Destroy(tween);
  }
}

template <class T>
Ref<T> ChildPresenter::PlayOnText(decltype(T::from) from, decltype(T::to) to) {
  const Ref<T> tween = text.As<Component>()->gameObject->AddComponent<T>();
  RegisterTween(tween);
  tween->from = from;
  tween->to = to;
  // A finished tween removes itself but its entry stays in the list, so ClearTweens has to expect
  // dead references.
  tween->onFinished.Add([tween] { Destroy(tween); });
  tween->PlayForward();
  return tween;
}

void ChildPresenter::Show() {
  if (anchoredObject) {
    anchoredObject->transform->SetPosition(hiddenObject->transform->Position());
    anchoredObject->SetActive(true);
    PlayIntro();
    extraObject->SetActive(true);
  }
  // Runs even without an anchored object, in which case nothing takes the hidden object's place.
  hiddenObject->SetActive(false);
}

void ChildPresenter::PlayIntro() {
  ClearTweens();
  PlayOnText<TweenAlpha>(0, 1);
  PlayOnText<TweenScale>({0, 0, 1}, Vector3::kOne);
  PlayOnText<TweenPosition>(Vector3::kZero, {0, kIntroRise, 0});
}

void ChildPresenter::PlayOutro() {
  ClearTweens();
  PlayOnText<TweenAlpha>(1, 0);
  // The swap back hangs on this tween alone. If an intro interrupts it, ClearTweens disables it
  // and the title stays.
  PlayOnText<TweenTextFloat>(0, kOutroSpacing)
      ->onFinished.Add(this, &ChildPresenter::OnOutroFinished);
}

void ChildPresenter::OnOutroFinished() {
  // The tween leaves the spacing at kOutroSpacing, which the next intro would not reset.
  text->characterSpacing = 0;
  hiddenObject->SetActive(true);
  anchoredObject->SetActive(false);
  extraObject->SetActive(false);
}

}  // namespace tl
