/*
 * Holds what players and controllers share: finding the renderer, playing on track 0 and listening
 * to the track. `currentComplete` points either at the wrapper's copy of a state's event or at
 * `defaultComplete`. Handlers added in `Subscribe` are taken off again in `OnDestroy`.
 */
#include "game/story/spine_wrapper.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(SpineWrapper, RuvoBehaviour);

void SpineState::Describe(Type<SpineState>& type) {
  type.Field("name", &SpineState::name)
      .Field("loop", &SpineState::loop)
      .Field("startEvent", &SpineState::startEvent)
      .Field("completeEvent", &SpineState::completeEvent);
}

SkeletonPlayer& SpineWrapper::GetRenderer() {
  if (!skeleton) skeleton = FindRenderer();
  return *skeleton;
}

void SpineWrapper::Play(const SpineState& state) {
  TakeEvents(state);
  Play(state.name, state.loop);
}

void SpineWrapper::Play(const std::string& name, bool loop) {
  currentAnimation = name;
  PlayCurrent(loop);
}

void SpineWrapper::PlayCurrent(bool loop) {
  // With a single track in use, each new animation replaces the one before.
  GetRenderer().GetAnimationState().SetAnimation(0, currentAnimation, loop);
}

void SpineWrapper::TakeEvents(const SpineState& state) {
  // A copy, so that `currentComplete` stays valid when the list that holds the state changes or
  // goes away.
  stateComplete_ = state.completeEvent;
  currentComplete = &stateComplete_;
}

void SpineWrapper::Subscribe() {
  AnimationState& state = GetRenderer().GetAnimationState();
  state.Start.Add(this, &SpineWrapper::OnStart);
  state.Complete.Add(this, &SpineWrapper::OnComplete);
  state.Event.Add(this, &SpineWrapper::OnEvent);
}

void SpineWrapper::TakeDefaults() {
  // Nothing is played here; the name only waits for the next `PlayCurrent`.
  currentComplete = &defaultComplete;
  currentAnimation = defaultAnimation;
}

void SpineWrapper::OnDestroy() {
  RuvoBehaviour::OnDestroy();
  // The field is read directly, since `GetRenderer` would look a renderer up during teardown.
  // Without a skeleton there is no animation state to leave.
  if (!skeleton || !skeleton->GetSkeleton()) return;
  AnimationState& state = skeleton->GetAnimationState();
  state.Start.Remove(this, &SpineWrapper::OnStart);
  state.Complete.Remove(this, &SpineWrapper::OnComplete);
  state.Event.Remove(this, &SpineWrapper::OnEvent);
}

}  // namespace tl
