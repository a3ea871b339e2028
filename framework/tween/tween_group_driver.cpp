/*
 * Plays a set of tweens on a template as one transition. Waking creates a `PlayTween` on the
 * driver's own object, aimed at the template, and then lets the subclass add its tweens in
 * `Setup()`. A group number ties the two together: `CreateTween()` stamps it and `Play()` selects
 * by it. When the group finishes, the listener passes that on through `NotifyFinished()`.
 */
#include "framework/tween/tween_group_driver.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(TweenGroupDriver, TransitionPlayer);

void TweenGroupDriver::Describe(Type<TweenGroupDriver>& type) {
  // `template` is a reserved word in C++, hence the different member name.
  type.Field("template", &TweenGroupDriver::templateObject);
}

void TweenGroupDriver::Awake() {
  TransitionPlayer::Awake();
  Initialize();
}

void TweenGroupDriver::Initialize() {
  // Must come before `Setup()`, because it assigns the group number that new tweens are stamped
  // with.
  EnsurePlayTween();
  Setup();
}

void TweenGroupDriver::EnsurePlayTween() {
  if (playTween) return;
  if (!templateObject) Debug::LogError("{}: no template to put the tweens on", Path());
  // Counting starts above 100, so the first driver gets 101, clear of the group 0 that
  // `TweenBase::Begin` reuses.
  groupId = ++*groupCounter;
  playTween = gameObject->AddComponent<PlayTween>();
  playTween->resetMode = PlayTween::kResetIfDisabled;
  playTween->target = templateObject;
  playTween->activateMode = PlayTween::kActivate;
  playTween->AddFinishedListener({this, &TweenGroupDriver::OnPlayTweenFinished});
}

void TweenGroupDriver::Play(bool forward) {
  if (!playTween) return;
  // Asked for at each play, so a subclass can choose another group through `GroupId()`.
  playTween->tweenGroup = GroupId();
  playTween->Play(forward);
}

void TweenGroupDriver::OnStop() {
  if (playTween) playTween->StopAll();
}

}  // namespace tl
