/*
 * Plays a skeleton forwards or backwards and turns what the track reports into scene events, a
 * callback and changes of sibling order. Playing a state takes its events before the animation is
 * set, so a start raised during that call finds the right event. Playing by name keeps the events
 * of the state before.
 */
#include "game/story/spine_player.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"

namespace tl {
namespace {

void RaiseIfWired(const UnityEvent* event) {
  // Listeners that code has added do not count here: without a persistent call the event stays
  // silent.
  if (event && !event->persistentCalls.empty()) event->Raise();
}

}  // namespace

REGISTER_TYPE(SpinePlayer, SpineWrapper);

void SpinePlayer::PlayCurrent(bool loop) {
  if (!Application::IsPlaying()) return;
  SkeletonPlayer& renderer = GetRenderer();
  SpineWrapper::PlayCurrent(loop);
  // A negative speed on the renderer would run the animation backwards; -1.5 becomes 1.5.
  renderer.timeScale = std::abs(renderer.timeScale);
}

std::shared_ptr<TrackEntry> SpinePlayer::PlayReverse(const SpineState& state) {
  TakeEvents(state);
  return PlayReverse(state.name);
}

std::shared_ptr<TrackEntry> SpinePlayer::PlayReverse(const std::string& name) {
  currentAnimation = name;
  return PlayReverseCurrent();
}

std::shared_ptr<TrackEntry> SpinePlayer::PlayReverseCurrent() {
  const auto entry = GetRenderer().GetAnimationState().SetAnimation(0, currentAnimation, false);
  entry->trackTime = entry->AnimationEnd();
  // Only this entry runs backwards. The renderer's own `timeScale` is untouched, so the next
  // animation is not affected.
  entry->timeScale = -1;
  entry->trackEnd = 0;
  return entry;
}

void SpinePlayer::ShiftSibling(SiblingShift shift) {
  const int step = shift == SiblingShift::BringForward ? 1 : -1;
  transform->SetSiblingIndex(transform->SiblingIndex() + step);
}

void SpinePlayer::TakeEvents(const SpineState& state) {
  SpineWrapper::TakeEvents(state);
  currentStart = state.startEvent;
}

void SpinePlayer::OnStart(TrackEntry&) { RaiseIfWired(&currentStart); }

void SpinePlayer::OnComplete(TrackEntry&) {
  RaiseIfWired(currentComplete);
  onComplete();
}

void SpinePlayer::OnEvent(TrackEntry&, const SkeletonEvent& event) {
  Debug::Log("animation event {}", event.name);
  for (const SiblingShift shift : MembersOf<SiblingShift>()) {
    if (event.name == NameOf(shift)) ShiftSibling(shift);
  }
}

}  // namespace tl
