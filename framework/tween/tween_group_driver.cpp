#include "framework/tween/tween_group_driver.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(TweenGroupDriver, TransitionPlayer);

void TweenGroupDriver::Describe(Type<TweenGroupDriver>& type) {
  type.Field("template", &TweenGroupDriver::templateObject);
}

void TweenGroupDriver::Awake() {
  TransitionPlayer::Awake();
  Initialize();
}

void TweenGroupDriver::Initialize() {
  EnsurePlayTween();
  Setup();
}

void TweenGroupDriver::EnsurePlayTween() {
  if (playTween_) return;
  if (!templateObject) Debug::LogError("{}: no template to put the tweens on", Path());
  groupId_ = ++*groupCounter_;
  playTween_ = gameObject->AddComponent<PlayTween>();
  playTween_->resetMode = PlayTween::kResetIfDisabled;
  playTween_->target = templateObject;
  playTween_->activateMode = PlayTween::kActivate;
  playTween_->AddFinishedListener({this, &TweenGroupDriver::OnPlayTweenFinished});
}

void TweenGroupDriver::Play(bool forward) {
  if (!playTween_) return;
  playTween_->tweenGroup = GroupId();
  playTween_->Play(forward);
}

void TweenGroupDriver::OnStop() {
  if (playTween_) playTween_->StopAll();
}

}  // namespace tl
