#pragma once

#include "framework/windows/ui_panel.h"

// What the buttons in the scenes call.

namespace tl {

/// The buttons of a board.
class BoardMenuButtons : public UIElementBase {
 public:
  void ReturnToMain();
  /// The game menu.
  void OpenWindow9();
  /// Tell the board on screen to go on to the next level, and back to the previous one.
  void SendFirstMessage();
  void SendSecondMessage();

  static void Describe(Type<BoardMenuButtons>& type);
};

/// Opens the game menu.
class WindowNineButton : public UIElementBase {
 public:
  void Open();

  static void Describe(Type<WindowNineButton>& type);
};

}  // namespace tl
