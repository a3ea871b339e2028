/*
 * Applies two of the regulation's settings, a font and a choice of layout, to the object that a
 * component sits on. The work is done in Apply, which runs as the object wakes and, for the
 * layout, also whenever it is enabled. Apply only overwrites values, so it can be repeated.
 */
#include "regulation/widgets/setting_appliers.h"

#include "engine/core/application.h"
#include "engine/core/describe.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"
#include "regulation/anti_setting.h"

namespace tl {

REGISTER_TYPE(AntiSettingFontApplier, MonoBehaviour);
REGISTER_TYPE(AntiSettingLayoutAdapter, MonoBehaviour);

void AntiSettingFontApplier::Apply() {
  const Ref<Text> text = GetComponent<Text>();
  if (!text) return;
  const AssetRef<AntiSetting> setting = AntiSetting::Instance();
  // With no settings, or no font in them, the text keeps the font it has.
  if (setting && setting->textFont) text->font = setting->textFont;
}

void LayoutPreset::Describe(Type<LayoutPreset>& type) {
  type.Field("anchorMin", &LayoutPreset::anchorMin).Field("anchorMax", &LayoutPreset::anchorMax);
}

void AntiSettingLayoutAdapter::Describe(Type<AntiSettingLayoutAdapter>& type) {
  type.Field("primaryLayout", &AntiSettingLayoutAdapter::primaryLayout)
      .Field("secondaryLayout", &AntiSettingLayoutAdapter::secondaryLayout)
      .Field("usePrimary", &AntiSettingLayoutAdapter::usePrimary);
}

void AntiSettingLayoutAdapter::Apply() {
  // When the game is not playing, the field's own value decides, so either preset can be applied
  // by setting it. In play that value is overwritten on each call.
  if (Application::IsPlaying()) usePrimary = AntiSetting::UsePrimaryLayout();
  const LayoutPreset& preset = usePrimary ? primaryLayout : secondaryLayout;
  const Ref<RectTransform> rect = transform.As<RectTransform>();
  rect->SetAnchorMin(preset.anchorMin);
  rect->SetAnchorMax(preset.anchorMax);
}

}  // namespace tl
