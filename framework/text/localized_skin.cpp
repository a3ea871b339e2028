/*
 * Switches a skeleton's skin whenever its base class reports a language, and can also be called by
 * name through the described method.
 */
#include "framework/text/localized_skin.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "framework/text/game_settings.h"

namespace tl {

REGISTER_TYPE(LocalizedSkin, LanguageFollower);
void LocalizedSkin::Describe(Type<LocalizedSkin>& type) {
  type.Method("Apply", &LocalizedSkin::Apply);
}

void LocalizedSkin::Apply() {
  const Ref<SkeletonGraphic> graphic = GetComponent<SkeletonGraphic>();
  if (!graphic) return;
  const LanguageId language = GameSettings::CurrentLanguage();
  const bool hasOwnSkin =
      language == LanguageId::ChineseSimplified || language == LanguageId::ChineseTraditional;
  if (Skeleton* skeleton = graphic->GetSkeleton()) {
    // Korean gives "English", and traditional Chinese gives "ChineseTraditional". The name is kept
    // on the graphic as its initial skin and also set on the live skeleton, which is already
    // built.
    graphic->initialSkinName = NameOf(hasOwnSkin ? language : LanguageId::English);
    skeleton->SetSkin(graphic->initialSkinName);
  }
  Debug::Log("A skeleton's skin follows the language");
}

}  // namespace tl
