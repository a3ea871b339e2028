/*
 * Plays the animations of a `SkeletonAnimation` on the same object, and adds a variant that plays
 * them by name. `BuildStates` lines the states up with the skeleton's animations and records each
 * name's place, which `PlayByName` looks up and passes to `PlayIndex`.
 */
#include "game/story/spine_animation_implementation.h"

#include "engine/core/describe.h"
#include "engine/skeleton/skeleton_animation.h"

namespace tl {

REGISTER_TYPE(SpineAnimationImplementationBase, SpinePlayer);
void SpineAnimationImplementationBase::Describe(Type<SpineAnimationImplementationBase>& type) {
  DescribeWrapper(type, "SpineAnimationImplementationBase");
}

Ref<SkeletonPlayer> SpineAnimationImplementationBase::FindRenderer() const {
  return GetComponent<SkeletonAnimation>();
}

void SpineAnimationImplementationBase::Start() {
  SpinePlayer::Start();
  Subscribe();
  TakeDefaults();
}

REGISTER_TYPE(SpineAnimationImplementation, SpineAnimationImplementationBase);
void SpineAnimationImplementation::Describe(Type<SpineAnimationImplementation>& type) {
  type.Field("states", &SpineAnimationImplementation::states)
      .Header("SpineAnimationImplementation")
      .Method("PlayIndex", &SpineAnimationImplementation::PlayIndex)
      .Method("PlayByName", &SpineAnimationImplementation::PlayByName)
      .Command("BuildStates", &SpineAnimationImplementation::BuildStates);
}

void SpineAnimationImplementation::PlayByName(const std::string& name) {
  if (const auto found = stateIndex.find(name); found != stateIndex.end()) PlayIndex(found->second);
}

void SpineAnimationImplementation::BuildStates() {
  const auto& animations = GetSkeletonDataAsset()->animations;
  // The list only grows: with five states and three animations, the last two states stay as they
  // were.
  if (states.size() < animations.size()) states.resize(animations.size());
  // Drops names that the skeleton no longer has.
  stateIndex.clear();
  for (std::size_t i = 0; i < animations.size(); ++i) {
    states[i].name = animations[i].name;
    // If a name occurs twice, the later place wins.
    stateIndex[animations[i].name] = static_cast<int>(i);
  }
}

}  // namespace tl
