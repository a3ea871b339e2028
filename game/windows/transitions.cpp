/*
 * Plays transitions that report their progress through events. The skeleton's is a chain: a
 * delayed start applies it, the end of the in state raises the first event and starts the out
 * state, and the end of that destroys the object. The tween's can be played again, and completes
 * whenever its group of tweens reports that it has finished.
 */
#include "game/windows/transitions.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/tween/play_tween.h"
#include "game/story/spine_ui_control.h"

namespace tl {

REGISTER_TYPE(SkeletonTransition, DualEventBehaviour);
REGISTER_TYPE(ClosingWindow, DualEventBehaviour);
REGISTER_TYPE(PlayTweenTransition, CallbackTransition);

namespace {

constexpr float kBeginDelay = 0.5f;

}  // namespace

void SkeletonTransition::Describe(Type<SkeletonTransition>& type) {
  type.Field("inState", &SkeletonTransition::inState)
      .Field("outState", &SkeletonTransition::outState)
      .Field("skeleton", &SkeletonTransition::skeleton)
      .Method("Begin", &SkeletonTransition::Begin);
}

void SkeletonTransition::Start() {
  DualEventBehaviour::Start();
  // The name must match the one registered in Describe.
  Invoke("Begin", kBeginDelay);
}

void SkeletonTransition::OnApply(const Argument& value) {
  DualEventBehaviour::OnApply(value);
  skeleton->gameObject->SetActive(true);
  skeleton->defaultComplete.Add(this, &SkeletonTransition::OnCovered);
  skeleton->SetState(inState);
}

void SkeletonTransition::OnCovered() {
  Guarded(*this, [this] { RaiseFirst(); });  // the screen must not stay covered
  PlayOut();
}

void SkeletonTransition::PlayOut() {
  // Both states end through the same event. Were OnCovered still listening, the end of the out
  // state would raise the first event again and replay that state.
  skeleton->defaultComplete.Clear();
  skeleton->defaultComplete.Add(this, &SkeletonTransition::OnUncovered);
  skeleton->SetState(outState);
}

void ClosingWindow::Describe(Type<ClosingWindow>& type) {
  type.Method("Close", &ClosingWindow::Close);
}

void ClosingWindow::Close() {
  Destroy(gameObject);
  RaiseFirst();
}

void PlayTweenTransition::Describe(Type<PlayTweenTransition>& type) {
  type.Field("playTween", &PlayTweenTransition::playTween)
      .Field("forward", &PlayTweenTransition::forward);
}

void PlayTweenTransition::OnPlay() {
  gameObject->SetActive(true);
  // Only the first play adds the listener. Adding it on each would make the second play complete
  // twice.
  if (!std::exchange(listening, true)) {
    playTween->AddFinishedListener({this, &PlayTweenTransition::OnTweenFinished});
  }
  playTween->Play(forward);
}

void PlayTweenTransition::OnStop() { playTween->Stop(true); }

}  // namespace tl
