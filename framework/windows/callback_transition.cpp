/*
 * Keeps one callback per play: `Play` stores it, `Complete` runs it and `Stop` discards it.
 */
#include "framework/windows/callback_transition.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(CallbackTransition, RuvoBehaviour);

void CallbackTransition::Describe(Type<CallbackTransition>& type) {
  type.Method("Complete", &CallbackTransition::Complete).Method("Stop", &CallbackTransition::Stop);
}

void CallbackTransition::Play(UnityAction onComplete) {
  // Stored first, because `OnPlay` may call `Complete` at once.
  callback = std::move(onComplete);
  OnPlay();
}

void CallbackTransition::Complete() {
  OnComplete();
  callback();
}

void CallbackTransition::Stop() {
  callback = nullptr;
  OnStop();
}

}  // namespace tl
