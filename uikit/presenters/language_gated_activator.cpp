/*
 * Runs a timed splash as a chain in which each step starts the next: show, uncover, hold, cover,
 * load. Start either enters the chain or goes straight to its end, depending on the mode and the
 * device language. With the default values the scene loads after about 5 seconds: 0.5 to uncover,
 * 4 to hold and 0.5 to cover.
 */
#include "uikit/presenters/language_gated_activator.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_manager.h"
#include "framework/windows/fade_panel.h"

namespace tl {

REGISTER_TYPE(LanguageGatedActivator, RuvoBehaviour);

void LanguageGatedActivator::Describe(Type<LanguageGatedActivator>& type) {
  using Self = LanguageGatedActivator;
  type.Field("fadePanel", &Self::fadePanel)
      .Field("objects", &Self::objects)
      .Field("showDelay", &Self::showDelay)
      .Field("hideDelay", &Self::hideDelay)
      .Field("fadeDuration", &Self::fadeDuration)
      .Field("nextScene", &Self::nextScene)
      .Field("mode", &Self::mode)
      .Method("ShowObjects", &Self::ShowObjects)
      .Method("HideObjects", &Self::HideObjects)
      .Method("LoadNextScene", &Self::LoadNextScene)
      .Method("Skip", &Self::Skip);
}

void LanguageGatedActivator::Awake() {
  RuvoBehaviour::Awake();
  // Hidden this early, the objects cannot be seen during showDelay, nor when Start skips the
  // splash.
  for (const Ref<GameObject>& object : objects) object->SetActive(false);
}

void LanguageGatedActivator::Start() {
  RuvoBehaviour::Start();
  // Mode 1 skips on a device that is not set to Chinese, modes 2 and 3 skip on any device, and
  // mode 0 shows the splash.
  const bool skip = mode == kChineseOnly ? !Application::IsChineseSystemLanguage()
                                         : mode == kSkip || mode == kSkipToo;
  // Invoke takes the method's name as text, so a rename has to be made here too.
  skip ? LoadNextScene() : Invoke("ShowObjects", showDelay);
  if (mode == kChineseOnly)
    Debug::Log("Device language: {}", NameOf(Application::GetSystemLanguage()));
}

void LanguageGatedActivator::ShowObjects() {
  for (const Ref<GameObject>& object : objects) object->SetActive(true);
  fadePanel->Uncover({this, &LanguageGatedActivator::ScheduleHide}, fadeDuration / 2);
}

void LanguageGatedActivator::HideObjects() {
  fadePanel->Cover({this, &LanguageGatedActivator::LoadNextScene}, fadeDuration / 2);
}

// A skip leaves the pending steps running; when they arrive here later, the flag turns them away.
void LanguageGatedActivator::LoadNextScene() {
  // A tap in the very frame that the fade ends would otherwise start the game twice.
  if (!std::exchange(leaving_, true)) SceneManager::LoadScene(nextScene);
}

}  // namespace tl
