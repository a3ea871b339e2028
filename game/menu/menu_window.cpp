/*
 * Ties a window to the main menu behind it: opening shows the companion, and closing wakes the
 * character, brings the menu's buttons back and hides the companion. The callback variant takes an
 * action from its opening arguments and holds it until the window starts to close.
 */
#include "game/menu/menu_window.h"

#include "engine/core/describe.h"
#include "game/menu/level_select_panel.h"
#include "game/story/spine_character.h"

namespace tl {

REGISTER_TYPE(MenuWindow, RuvoWindow);
REGISTER_TYPE(CallbackMenuWindow, MenuWindow);

namespace {

constexpr const char* kWindowsObject = "Windows";

}  // namespace

void MenuWindow::Describe(Type<MenuWindow>& type) {
  type.Field("companion", &MenuWindow::companion)
      .Method("Activate", &MenuWindow::Activate)
      .Method("RestCharacter", &MenuWindow::RestCharacter)
      .Method("BackToMenu", &MenuWindow::BackToMenu)
      .Method("ShowLevelSelectPanel", &MenuWindow::ShowLevelSelectPanel)
      .Method("SetCompanionActive", &MenuWindow::SetCompanionActive);
}

void MenuWindow::OnOpening(const PanelArgs& args) {
  RuvoWindow::OnOpening(args);
  SetCompanionActive(true);
}

void MenuWindow::OnClosing() {
  RuvoWindow::OnClosing();
  BackToMenu();
}

void MenuWindow::Activate() {
  SpineCharacter::Instance()->StartAction();
  SetCompanionActive(true);
}

void MenuWindow::RestCharacter() { SpineCharacter::Instance()->ReturnToRest(); }

void MenuWindow::BackToMenu() {
  // A character that is already idling is left alone, since `StartAction` returns at once for it.
  SpineCharacter::Instance()->StartAction();
  ShowLevelSelectPanel();
  SetCompanionActive(false);
}

void MenuWindow::ShowLevelSelectPanel() {
  // Without an object of that name there are no buttons to bring back, and the call does nothing.
  if (const Ref<GameObject> panel = GameObject::Find(LevelSelectPanel::kObjectName)) {
    panel->GetComponent<LevelSelectPanel>()->Show();
  }
}

void MenuWindow::SetCompanionActive(bool active) {
  if (companion) companion->SetActive(active);
}

void CallbackMenuWindow::Describe(Type<CallbackMenuWindow>& type) {
  type.Method("CloseWithCallback", &CallbackMenuWindow::CloseWithCallback);
}

void CallbackMenuWindow::OnOpening(const PanelArgs& args) {
  MenuWindow::OnOpening(args);
  const std::any& first = args.at(0);
  // An empty argument gives an empty action. Anything else must be exactly a `UnityAction`, or the
  // cast throws `std::bad_any_cast`.
  closeCallback = first.has_value() ? std::any_cast<UnityAction>(first) : UnityAction();
  transform->SetParent(GameObject::Find(kWindowsObject)->transform);
}

void CallbackMenuWindow::OnClosing() {
  MenuWindow::OnClosing();
  closeCallback = nullptr;  // a tap on the fading window must not overturn the answer
}

void CallbackMenuWindow::CloseWithCallback() {
  // Has to come before `Close`, because `OnClosing` empties the callback.
  closeCallback();
  Close();
}

}  // namespace tl
