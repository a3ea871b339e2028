/*
 * Starts a controller of world skeletons and moves its children together from state to state. A
 * state change stores the index in `currentState` and then replays that index on the children. The
 * first application belongs to `Start`, later ones to `OnEnable`.
 */
#include "game/story/spine_control.h"

#include "engine/core/describe.h"
#include "engine/skeleton/skeleton_animation.h"

namespace tl {

REGISTER_TYPE(SpineControlBase, SpineWrapper);
void SpineControlBase::Describe(Type<SpineControlBase>& type) {
  DescribeWrapper(type, "SpineControlBase");
}

Ref<SkeletonPlayer> SpineControlBase::FindRenderer() const {
  return GetComponent<SkeletonAnimation>();
}

void SpineControlBase::OnEnable() {
  SpineWrapper::OnEnable();
  // The flag is cleared as it is read, so later enables add no second set of handlers.
  if (std::exchange(needsSetUp_, false)) Subscribe();
  TakeDefaults();
}

void SpineControlBase::OnComplete(TrackEntry&) {
  if (currentComplete) currentComplete->Raise();
}

REGISTER_TYPE(SpineControl, SpineControlBase);
void SpineControl::Describe(Type<SpineControl>& type) {
  DescribeController(type, "SpineControl");
  type.Field("applyOnStart", &SpineControl::applyOnStart)
      .Method("SetState", &SpineControl::SetState)
      .Method("SetStateIndex", &SpineControl::SetStateIndex);
}

void SpineControl::SetState(const std::string& name) {
  if (const int index = FindState(name); index >= 0) SetStateIndex(index);
}

void SpineControl::SetStateIndex(int index) {
  currentState = index;
  ApplyState();
}

void SpineControl::OnEnable() {
  SpineControlBase::OnEnable();
  // Skipped until `Start` has run. With `applyOnStart` off, the first enable therefore leaves the
  // children alone, but the second one applies `defaultState`.
  if (!skipFirstEnable_) SetStateIndex(defaultState);
}

void SpineControl::Start() {
  SpineControlBase::Start();
  if (applyOnStart) SetStateIndex(defaultState);
  skipFirstEnable_ = false;
}

}  // namespace tl
