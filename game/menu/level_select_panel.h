#pragma once

#include "framework/windows/ui_panel.h"

namespace tl {

class CanvasGroup;

/// The buttons of the main menu. Every level that is started from the menu is started here.
class LevelSelectPanel : public UIElementBase {
 public:
  /// The name by which the menu's windows find the panel.
  static constexpr const char* kObjectName = "MenuPanel";

  Ref<Transform> content;
  Ref<GameObject> privacyButton;
  Ref<CanvasGroup> continueButton;  // faded and out of use while there is no progress

  /// Asks first when there is progress to lose.
  void RequestNewGame();
  void NewGame();
  void Continue();
  /// Both start the flow manager's current level.
  void StartLevel();
  void StartIfUnlocked();

  /// Sends the character away and puts the buttons out of sight. Nothing once a level is starting.
  void OpenMenuWindow(WindowId id);
  void ShowWindow7() { OpenMenuWindow(WindowId::Settings); }
  void ShowWindow3() { OpenMenuWindow(WindowId::LevelSelect); }
  void ShowWindow19() { OpenMenuWindow(WindowId::Credits); }

  void Show();
  /// The content stays active.
  void Hide();

  void UpdatePrivacyButton();
  static void OpenPrivacy();
  void ApplySkin(const Ref<GameObject>& object);
  static void Quit();

  static void Describe(Type<LevelSelectPanel>& type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void UpdateContinueButton();

  bool busy = false;     // a window button is being handled
  bool started = false;  // a level has been asked for since the panel was enabled
  Vector3 homePosition;
};

}  // namespace tl
