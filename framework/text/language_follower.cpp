/*
 * Ties a component's subscription to `LanguageChanged` to the time it is enabled.
 */
#include "framework/text/language_follower.h"

#include "engine/core/describe.h"
#include "framework/text/text_tables.h"

namespace tl {

REGISTER_TYPE(LanguageFollower, RuvoBehaviour);

void LanguageFollower::OnEnable() {
  RuvoBehaviour::OnEnable();
  TextTables::LanguageChanged->Add(this, &LanguageFollower::FollowLanguage);
  // Changes raised while the component was disabled did not reach it, so it catches up here.
  FollowLanguage();
}

void LanguageFollower::OnDisable() {
  RuvoBehaviour::OnDisable();
  TextTables::LanguageChanged->Remove(this, &LanguageFollower::FollowLanguage);
}

}  // namespace tl
