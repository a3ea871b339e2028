#pragma once

#include "framework/windows/ruvo_window.h"

namespace tl {

class Button;
class ColorSwitch;
class Toggle;

/// Asks the player to accept the privacy policy. Refusing withdraws any consent given before, and
/// quits the game.
class PrivacyConsentWindow : public RuvoWindow {
 public:
  Ref<Button> agreeButton;
  Ref<Button> disagreeButton;
  Ref<Toggle> acceptToggle;
  Ref<ColorSwitch> agreeColorSwitch;  // on while the box is not ticked

  static void Open();

  void Agree();
  void Disagree();
  void OpenPolicy();

  static void Describe(Type<PrivacyConsentWindow>& type);

 protected:
  void Awake() override;
  void OnOpening(const PanelArgs& args) override;

 private:
  void OnToggleChanged(bool) { Refresh(); }
  void Refresh();
};

}  // namespace tl
