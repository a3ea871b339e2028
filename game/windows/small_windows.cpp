/*
 * Lets a board's menu restart the level or go home, and fills the two lines of a message window
 * from its opening arguments. The menu's handlers close their window before they act.
 */
#include "game/windows/small_windows.h"

#include "engine/core/describe.h"
#include "engine/ui/text.h"
#include "framework/app/app_manager.h"
#include "game/board/level_controller.h"

namespace tl {

REGISTER_TYPE(PlainWindow, RuvoWindow);
REGISTER_TYPE(GameMenuWindow, RuvoWindow);
REGISTER_TYPE(MessageWindow, RuvoWindow);

void GameMenuWindow::Describe(Type<GameMenuWindow>& type) {
  type.Method("Restart", &GameMenuWindow::Restart).Method("Home", &GameMenuWindow::Home);
}

void GameMenuWindow::Restart() {
  Close();
  if (const auto board = FindObjectOfType<LevelController>()) board->Restart();
}

void GameMenuWindow::Home() {
  Close();
  AppManager::Instance()->ReturnToMainPage();
}

void MessageWindow::Describe(Type<MessageWindow>& type) {
  type.Field("firstLine", &MessageWindow::firstLine)
      .Field("secondLine", &MessageWindow::secondLine);
}

void MessageWindow::OnOpening(const PanelArgs& args) {
  RuvoWindow::OnOpening(args);
  // Raised before the arguments are checked, so it happens even when the lines are left alone.
  RaiseStateChanged(true);
  if (args.size() < 2) return;
  // The cast gives null for any type but std::string, a string literal's const char* included; one
  // such argument leaves both lines unchanged.
  const auto* first = std::any_cast<std::string>(&args[0]);
  const auto* second = std::any_cast<std::string>(&args[1]);
  if (!first || !second) return;
  firstLine->text = "1. " + *first;
  secondLine->text = "2. " + *second;
}

}  // namespace tl
