#pragma once

#include <string>

#include "framework/windows/ruvo_window.h"

namespace tl {

class Button;
class ScrollRect;
class Text;

/// Shows the publisher's privacy policy, or the one that ships with the game when that cannot be
/// fetched.
class PrivacyPolicyWindow : public RuvoWindow {
 public:
  Ref<Button> closeButton;
  Ref<ScrollRect> scrollView;
  Ref<Text> policyText;

  static void Open();

  void SetText(std::string text);

  static void Describe(Type<PrivacyPolicyWindow>& type);

 protected:
  void Awake() override;
  void OnOpening(const PanelArgs& args) override;

 private:
  Coroutine LoadPolicy();
};

}  // namespace tl
