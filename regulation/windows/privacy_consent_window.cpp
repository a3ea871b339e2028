/*
 * Asks for consent and records the answer in the preferences. The agree button follows the tick
 * box: a change of the box runs Refresh, which sets both the button and its colour. Agreeing
 * stores the consent and closes the window; disagreeing stores the refusal, saves it, closes the
 * window and quits.
 */
#include "regulation/windows/privacy_consent_window.h"

#include <limits>

#include "engine/core/application.h"
#include "engine/core/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/behaviour/color_switch.h"
#include "framework/windows/window_manager.h"
#include "regulation/anti_addiction_prefs.h"
#include "regulation/windows/privacy_policy_window.h"

namespace tl {

REGISTER_TYPE(PrivacyConsentWindow, RuvoWindow);

void PrivacyConsentWindow::Describe(Type<PrivacyConsentWindow>& type) {
  type.Field("agreeButton", &PrivacyConsentWindow::agreeButton)
      .Field("disagreeButton", &PrivacyConsentWindow::disagreeButton)
      .Field("acceptToggle", &PrivacyConsentWindow::acceptToggle)
      .Field("agreeColorSwitch", &PrivacyConsentWindow::agreeColorSwitch)
      .Method("OpenPolicy", &PrivacyConsentWindow::OpenPolicy);
}

void PrivacyConsentWindow::Open() {
  WindowManager::OpenWindow(WindowId::PrivacyConsent);
  // It may be open already, under a reminder that would lead on to the form without consent.
  if (const auto window = WindowManager::GetOrCreateWindow(WindowId::PrivacyConsent)) {
    // The last sibling is drawn in front of the others, so the largest index brings the window to
    // the top.
    window->SetSiblingIndex(std::numeric_limits<int>::max());
  }
}

void PrivacyConsentWindow::Awake() {
  RuvoWindow::Awake();
  agreeButton->onClick.Add(this, &PrivacyConsentWindow::Agree);
  disagreeButton->onClick.Add(this, &PrivacyConsentWindow::Disagree);
  acceptToggle->onValueChanged.Add(this, &PrivacyConsentWindow::OnToggleChanged);
  // OnToggleChanged runs only when the box changes, so the button has to be matched to the box
  // once before that.
  Refresh();
}

void PrivacyConsentWindow::OnOpening(const PanelArgs& args) {
  RuvoWindow::OnOpening(args);
  // A tick left from an earlier opening must not count as consent now; the player has to tick the
  // box anew.
  acceptToggle->SetIsOn(false);
}

void PrivacyConsentWindow::Refresh() {
  agreeButton->interactable = acceptToggle->IsOn();
  agreeColorSwitch->Apply(!agreeButton->interactable);
}

void PrivacyConsentWindow::Agree() {
  AntiAddictionPrefs::PrivacyAgreed.Set(true);
  Close();
}

void PrivacyConsentWindow::Disagree() {
  // Consent given before is withdrawn, and the next start asks again.
  AntiAddictionPrefs::PrivacyAgreed.Set(false);
  // Saved before the game is told to quit, so that the withdrawal does not depend on how the
  // shutdown goes.
  AntiAddictionPrefs::Save();
  Close();
  Application::Quit();
}

void PrivacyConsentWindow::OpenPolicy() { PrivacyPolicyWindow::Open(); }

}  // namespace tl
