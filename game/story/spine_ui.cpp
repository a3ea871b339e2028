/*
 * Plays the states of a canvas skeleton by index. `Start` subscribes but takes no defaults, so
 * `currentComplete` stays null until a state is played.
 */
#include "game/story/spine_ui.h"

#include "engine/core/describe.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace tl {

REGISTER_TYPE(SpineUIBase, SpinePlayer);
void SpineUIBase::Describe(Type<SpineUIBase>& type) { DescribeWrapper(type, "SpineUIControlBase"); }

Ref<SkeletonPlayer> SpineUIBase::FindRenderer() const { return GetComponent<SkeletonGraphic>(); }

void SpineUIBase::Start() {
  SpinePlayer::Start();
  Subscribe();
}

REGISTER_TYPE(SpineUI, SpineUIBase);
void SpineUI::Describe(Type<SpineUI>& type) {
  type.Field("states", &SpineUI::states)
      .Header("SpineUI")
      .Method("PlayIndex", &SpineUI::PlayIndex)
      .Method("PlayCurrentOnce", &SpineUI::PlayCurrentOnce)
      .Command("BuildStates", &SpineUI::BuildStates);
}

void SpineUI::PlayIndexWithLoop(int index, bool loop) {
  // Set before `PlayIndex`, which reads the flag from the state. An index of -1 becomes a huge
  // `size_t`, and both steps skip it.
  if (SpineState* state = StateAt(index)) state->loop = loop;
  PlayIndex(index);
}

void SpineUI::BuildStates() {
  const auto& animations = GetSkeletonDataAsset()->animations;
  // The shorter list sets the limit: with five animations and three states, three names are
  // written.
  for (std::size_t i = 0; i < animations.size() && i < states.size(); ++i) {
    states[i].name = animations[i].name;
  }
}

}  // namespace tl
