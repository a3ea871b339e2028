#pragma once

#include "framework/windows/ui_panel.h"

namespace tl {

/// Needed: the splash leaves the screen covered, and the main page is what uncovers it.
/// The page of the main menu. It comes out of the fade panel, whatever was on the screen before.
class MainPage : public UIPanel {
 protected:
  void OnOpening(const PanelArgs& args) override;
};

/// Sends a scene that was opened on its own to the start-up scene.
class StartupSceneGuard : public RuvoBehaviour {
 public:
  Ref<GameObject> hideObject;  // optional

  static void Describe(Type<StartupSceneGuard>& type);

 protected:
  void Awake() override;
};

/// It mends a fault: the menu scene ended on the board's page, with no board on it.
/// Shows the main page as its scene starts. Loading the menu scene shows the page that belongs
/// over a board, and there is no board.
class MainPageRedirect : public RuvoBehaviour {
 protected:
  void Start() override;
};

}  // namespace tl
