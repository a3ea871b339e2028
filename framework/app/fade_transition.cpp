/*
 * Plays the transition by handing the fade to the application manager, with Complete as the
 * callback that tells of its end. The manager must exist, and it must have a fade panel for that
 * callback to come.
 */
#include "framework/app/fade_transition.h"

#include "engine/core/describe.h"
#include "framework/app/app_manager.h"

namespace tl {

REGISTER_TYPE(FadeTransition, CallbackTransition);

void FadeTransition::Describe(Type<FadeTransition>& type) {
  type.Field("duration", &FadeTransition::duration).Field("cover", &FadeTransition::cover);
}

void FadeTransition::OnPlay() {
  const UnityAction complete{this, &FadeTransition::Complete};
  const Ref<AppManager> app = AppManager::Instance();
  cover ? app->ShowFadePanel(complete, duration) : app->HideFadePanel(complete, duration);
}

void FadeTransition::OnStop() { AppManager::Instance()->StopFade(); }

}  // namespace tl
