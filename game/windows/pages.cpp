/*
 * Answers the buttons of small pages by changing the page, opening a window, loading a scene or
 * quitting. Leaving for home or for the menu scene waits until a message is closed, while the
 * other handlers act at once. The handlers are static and use no page of their own: the work is
 * done by the window, app and message services.
 */
#include "game/windows/pages.h"

#include "engine/core/application.h"
#include "engine/core/describe.h"
#include "engine/ui/text.h"
#include "framework/app/app_manager.h"
#include "framework/app/message_box_service.h"
#include "framework/windows/window_manager.h"
#include "game/flow/level_flow_manager.h"

namespace tl {

REGISTER_TYPE(InfoPage, RuvoBehaviour);
REGISTER_TYPE(ReturnHomeButton, RuvoBehaviour);
REGISTER_TYPE(MenuPage, RuvoBehaviour);

namespace {

constexpr float kUncoverSeconds = 0.2f;

void ShowUncovered(WindowId page) {
  // The page changes before the fade panel starts to go, so that the panel uncovers the new page
  // and not the old one.
  WindowManager::ShowPage(page);
  AppManager::Instance()->HideFadePanel(kUncoverSeconds);
}

void ShowMessage(int message, UnityAction onClosed) {
  MessageBoxService::Instance()->ShowMessage(message, false, std::move(onClosed));
}

}  // namespace

void InfoPage::Describe(Type<InfoPage>& type) {
  type.Field("label", &InfoPage::label).Method("BackToPageOne", &InfoPage::BackToPageOne);
}

void InfoPage::Start() {
  RuvoBehaviour::Start();
  label->text = "Throughline, 1976–2036";
}

void InfoPage::BackToPageOne() { ShowUncovered(WindowId::MainPage); }

void ReturnHomeButton::Describe(Type<ReturnHomeButton>& type) {
  type.Method("Ask", &ReturnHomeButton::Ask);
}

void ReturnHomeButton::Ask() {
  // Closing the first message runs the callback, which goes home and then shows the second; that
  // one has no callback, so the chain ends there. The lambda captures nothing and so does not
  // depend on the button still existing.
  ShowMessage(MessageNumber::kLeaving, [] {
    AppManager::Instance()->ReturnToMainPage();
    ShowMessage(MessageNumber::kDone, nullptr);
  });
}

void MenuPage::Describe(Type<MenuPage>& type) {
  type.Field("label", &MenuPage::label)
      .Method("AskLoadScene", &MenuPage::AskLoadScene)
      .Method("OpenWindow7", &MenuPage::OpenWindow7)
      .Method("ShowPage19", &MenuPage::ShowPage19)
      .Method("Quit", &MenuPage::Quit);
}

void MenuPage::Awake() {
  RuvoBehaviour::Awake();
  label->text = "Throughline";
}

void MenuPage::AskLoadScene() {
  ShowMessage(MessageNumber::kLeaving, &LevelFlowManager::LoadMenuScene);
}

// The id decides what opens, not the number in the method's name.
void MenuPage::OpenWindow7() { WindowManager::OpenWindow(WindowId::Settings); }

void MenuPage::ShowPage19() { ShowUncovered(WindowId::Credits); }

void MenuPage::Quit() { Application::Quit(); }

}  // namespace tl
