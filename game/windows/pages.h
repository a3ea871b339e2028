#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class Text;

// Small pages and page buttons. Their static handlers are for the buttons of scene files.

/// Says in a line what the game is, and leads back to the main page.
class InfoPage : public RuvoBehaviour {
 public:
  Ref<Text> label;

  static void BackToPageOne();

  static void Describe(Type<InfoPage>& type);

 protected:
  void Start() override;
};

/// Goes home once the player has acknowledged a message.
class ReturnHomeButton : public RuvoBehaviour {
 public:
  static void Ask();

  static void Describe(Type<ReturnHomeButton>& type);
};

/// A plain menu under the game's name.
class MenuPage : public RuvoBehaviour {
 public:
  Ref<Text> label;

  /// Says that the player is leaving, then goes to the menu scene.
  static void AskLoadScene();
  static void OpenWindow7();
  static void ShowPage19();
  static void Quit();

  static void Describe(Type<MenuPage>& type);

 protected:
  void Awake() override;
};

}  // namespace tl
