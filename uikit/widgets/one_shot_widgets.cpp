/*
 * Holds small components that each do one job when they start or are enabled, such as greying a
 * sprite or returning to the main page, and that share no state.
 */
#include "uikit/widgets/one_shot_widgets.h"

#include "engine/core/application.h"
#include "engine/core/describe.h"
#include "engine/core/strings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/tmp_text.h"
#include "framework/app/app_manager.h"

namespace tl {

REGISTER_TYPE(SystemLanguageActivator, MonoBehaviour);
REGISTER_TYPE(SpriteGreyscale, RuvoBehaviour);
REGISTER_TYPE(ShadowsOn, MonoBehaviour);
REGISTER_TYPE(ReturnToMainOnEnable, RuvoBehaviour);
REGISTER_TYPE(NameSpellLabel, RuvoBehaviour);

void SystemLanguageActivator::Describe(Type<SystemLanguageActivator>& type) {
  type.Field("text", &SystemLanguageActivator::text);
}

void SystemLanguageActivator::Start() {
  text->text = "请合理安排游戏时间，注意休息。";
  // On a device set to another language the object goes inactive, text and all.
  gameObject->SetActive(Application::IsChineseSystemLanguage());
}

void SpriteGreyscale::OnEnable() {
  RuvoBehaviour::OnEnable();
  Color& color = GetComponent<SpriteRenderer>()->color;
  // The weights add up to 1, so white stays white and a grey keeps its value when the object is
  // enabled again. Pure red becomes 0.3.
  const float grey = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
  // Writes through the reference into the renderer, so the former colour is lost and the sprite
  // becomes opaque.
  color = {grey, grey, grey, 1};
}

void ShadowsOn::Start() {
  const auto renderer = GetComponent<Renderer>();
  renderer->receiveShadows = true;
  renderer->shadowCastingMode = ShadowCastingMode::On;
}

void ReturnToMainOnEnable::OnEnable() {
  RuvoBehaviour::OnEnable();
  AppManager::Instance()->ReturnToMainPage();
}

void NameSpellLabel::Start() {
  RuvoBehaviour::Start();
  Spell();
}

std::string NameSpellLabel::Spell() {
  const auto label = gameObject->GetComponentInChildren<TMP_Text>();
  // Without a label the caller gets the bare name, with no tags.
  if (!label) return gameObject->name;
  label->text.clear();
  // Goes by code points, so a character of several bytes is not cut apart. "Ab" becomes
  // "<b>A</b><b>b</b>".
  for (const char32_t character : ToUtf32(gameObject->name)) {
    label->text += "<b>" + ToUtf8({&character, 1}) + "</b>";
  }
  return label->text;
}

}  // namespace tl
