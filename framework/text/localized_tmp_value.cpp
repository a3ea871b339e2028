/*
 * Sets the line spacing of a rich text from a list of pairs, each time the language is followed.
 */
#include "framework/text/localized_tmp_value.h"

#include "engine/core/describe.h"
#include "engine/text/tmp_text.h"
#include "framework/text/game_settings.h"

namespace tl {

void LanguageValuePair::Describe(Type<LanguageValuePair>& type) {
  type.Field("language", &LanguageValuePair::language).Field("value", &LanguageValuePair::value);
}

REGISTER_TYPE(LocalizedTmpValue, LanguageFollower);
void LocalizedTmpValue::Describe(Type<LocalizedTmpValue>& type) {
  type.Field("Pairs", &LocalizedTmpValue::Pairs).Method("Apply", &LocalizedTmpValue::Apply);
}

void LocalizedTmpValue::Apply() {
  const Ref<TMP_Text> text = GetComponent<TMP_Text>();
  if (Pairs.empty()) text->lineSpacing = 0;
  // The loop runs on after a match: with the pairs Korean 5 and Korean 8, the spacing is set to 5
  // and then to 8.
  for (const LanguageValuePair& pair : Pairs) {
    if (pair.language == GameSettings::CurrentLanguage()) text->lineSpacing = pair.value;
  }
}

}  // namespace tl
