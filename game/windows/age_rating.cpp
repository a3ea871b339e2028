/*
 * Shows the age rating icon where it applies and opens a window with the rating text. The icon's
 * `Awake` decides whether it is shown at all, and its `Start` relies on that decision. The window
 * fills its text once and returns to the top at each opening.
 */
#include "game/windows/age_rating.h"

#include "engine/core/describe.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/windows/window_manager.h"
#include "regulation/anti_addiction_manager.h"
#include "regulation/anti_setting.h"

namespace tl {

REGISTER_TYPE(AgeRatingIcon, MonoBehaviour);
REGISTER_TYPE(AgeRatingWindow, RuvoWindow);

void AgeRatingIcon::Describe(Type<AgeRatingIcon>& type) {
  type.Field("button", &AgeRatingIcon::button).Field("sprites", &AgeRatingIcon::sprites);
}

void AgeRatingIcon::Awake() {
  if (!AntiAddictionManager::IsRegulatedPlatform() || !AntiSetting::Instance()) {
    // An inactive object gets no `Start`, which reads `AntiSetting::Instance()` without a check.
    gameObject->SetActive(false);
  }
}

void AgeRatingIcon::Start() {
  const Ref<Image> image = button->GetComponent<Image>();
  // `ageRatingIndex` must be a valid place in `sprites`: with three sprites, 0 to 2. Otherwise
  // `at` throws.
  image->sprite = sprites.at(static_cast<std::size_t>(AntiSetting::Instance()->ageRatingIndex));
  // Follows the assignment, because the size is taken from the sprite just set.
  image->SetNativeSize();
  button->onClick.Add(this, &AgeRatingIcon::OnClick);
}

void AgeRatingIcon::OnClick() { AgeRatingWindow::Open(); }

void AgeRatingWindow::Describe(Type<AgeRatingWindow>& type) {
  type.Field("closeButton", &AgeRatingWindow::closeButton)
      .Field("scrollView", &AgeRatingWindow::scrollView)
      .Field("text", &AgeRatingWindow::text);
}

void AgeRatingWindow::Open() { WindowManager::OpenWindow(WindowId::AgeRating); }

void AgeRatingWindow::Awake() {
  RuvoWindow::Awake();
  closeButton->onClick.Add(this, &AgeRatingWindow::Close);
  text->text = AntiSetting::Instance()->ageRatingText;
}

void AgeRatingWindow::OnOpening(const PanelArgs& args) {
  RuvoWindow::OnOpening(args);
  // 1 is the top of the scroll range and 0 the bottom.
  scrollView->SetVerticalNormalizedPosition(1);
}

}  // namespace tl
