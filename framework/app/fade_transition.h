#pragma once

#include "framework/windows/callback_transition.h"

namespace tl {

/// Covers or uncovers the screen with the application manager's fade panel.
class FadeTransition : public CallbackTransition {
 public:
  float duration = 0.2f;  // seconds
  bool cover = true;

  static void Describe(Type<FadeTransition>& type);

 protected:
  void OnPlay() override;
  void OnStop() override;
};

}  // namespace tl
