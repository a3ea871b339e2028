/*
 * Passes presses on: leaving goes to the app manager, the game menu to the window manager, and a
 * change of level as a text message to the object named Board. Describe registers the handlers by
 * name.
 */
#include "game/board/board_buttons.h"

#include "engine/core/describe.h"
#include "framework/app/app_manager.h"
#include "framework/windows/window_manager.h"

namespace tl {

REGISTER_TYPE(BoardMenuButtons, UIElementBase);
REGISTER_TYPE(WindowNineButton, UIElementBase);

namespace {

// NextLevel and PreviousLevel are the names under which LevelController registers its methods, so
// a rename there has to be made here too.
void TellBoard(std::string_view message) { GameObject::Find("Board")->SendMessageUpwards(message); }

}  // namespace

void BoardMenuButtons::Describe(Type<BoardMenuButtons>& type) {
  type.Method("ReturnToMain", &BoardMenuButtons::ReturnToMain)
      .Method("OpenWindow9", &BoardMenuButtons::OpenWindow9)
      .Method("SendFirstMessage", &BoardMenuButtons::SendFirstMessage)
      .Method("SendSecondMessage", &BoardMenuButtons::SendSecondMessage);
}

void BoardMenuButtons::ReturnToMain() { AppManager::Instance()->ReturnToMainPage(); }

void BoardMenuButtons::OpenWindow9() { WindowManager::OpenWindow(WindowId::GameMenu); }

void BoardMenuButtons::SendFirstMessage() { TellBoard("NextLevel"); }

void BoardMenuButtons::SendSecondMessage() { TellBoard("PreviousLevel"); }

void WindowNineButton::Describe(Type<WindowNineButton>& type) {
  type.Method("Open", &WindowNineButton::Open);
}

void WindowNineButton::Open() { WindowManager::OpenWindow(WindowId::GameMenu); }

}  // namespace tl
