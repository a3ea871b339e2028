#pragma once

#include "game/menu/menu_window.h"

namespace tl {

class SpineUIControl;
class TweenBase;

/// The level-select window: a box that opens on the pager.
class LevelFlowWindow : public MenuWindow {
 public:
  std::vector<Ref<GameObject>> backObjects;  // sent behind their siblings once the box is open
  Ref<SpineUIControl> spine;
  Ref<TweenBase> reveal;  // shows what is in the box as its lids part

  void PlayOpening();
  /// Closes the window, and starts the chosen level if it is unlocked.
  void Play();
  void SendObjectsBack();
  void LogName();

  static void Describe(Type<LevelFlowWindow>& type);

 protected:
  void OnOpening(const PanelArgs& args) override;
};

}  // namespace tl
