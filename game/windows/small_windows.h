#pragma once

#include "framework/windows/ruvo_window.h"

namespace tl {

class Text;

/// A window with no behaviour of its own.
class PlainWindow : public RuvoWindow {};

/// The menu over a board.
class GameMenuWindow : public RuvoWindow {
 public:
  /// Without a board it only closes the window.
  void Restart();
  void Home();

  static void Describe(Type<GameMenuWindow>& type);
};

/// Shows the first two of the strings that it is opened with. With fewer, its lines stay as they
/// were.
class MessageWindow : public RuvoWindow {
 public:
  Ref<Text> firstLine;
  Ref<Text> secondLine;

  static void Describe(Type<MessageWindow>& type);

 protected:
  void OnOpening(const PanelArgs& args) override;
};

}  // namespace tl
