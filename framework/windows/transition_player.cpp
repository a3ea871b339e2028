/*
 * Announces the end of an animation to `Finished` and then to `onFinished`, where `UIPanel`
 * attaches the step that ends its stage.
 */
#include "framework/windows/transition_player.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(TransitionPlayer, RuvoBehaviour);

void TransitionPlayer::Describe(Type<TransitionPlayer>& type) {
  type.Field("onFinished", &TransitionPlayer::onFinished)
      .Method("Play", &TransitionPlayer::Play)
      .Method("NotifyFinished", &TransitionPlayer::NotifyFinished);
}

void TransitionPlayer::NotifyFinished() {
  Finished.Raise();
  onFinished.Raise();
}

}  // namespace tl
