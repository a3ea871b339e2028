#pragma once

#include "framework/windows/ruvo_window.h"

namespace tl {

/// A window that is opened from the main menu. As it closes, the menu's buttons and its character
/// come back.
class MenuWindow : public RuvoWindow {
 public:
  Ref<GameObject> companion;  // optional; shown while the window is in use

  void Activate();
  void RestCharacter();
  void BackToMenu();
  static void ShowLevelSelectPanel();
  void SetCompanionActive(bool active);

  static void Describe(Type<MenuWindow>& type);

 protected:
  void OnOpening(const PanelArgs& args) override;
  void OnClosing() override;
};

/// Asks before something is done. It is opened with one argument: the `UnityAction` that does it.
class CallbackMenuWindow : public MenuWindow {
 public:
  UnityAction closeCallback;

  void CloseWithCallback();

  static void Describe(Type<CallbackMenuWindow>& type);

 protected:
  void OnOpening(const PanelArgs& args) override;
  void OnClosing() override;
};

}  // namespace tl
