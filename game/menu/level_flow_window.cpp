#include "game/menu/level_flow_window.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/tween/tween_base.h"
#include "game/flow/level_flow_manager.h"
#include "game/menu/level_select_panel.h"
#include "game/story/spine_ui_control.h"

namespace tl {

REGISTER_TYPE(LevelFlowWindow, MenuWindow);

namespace {

constexpr const char* kOpeningState = "open";

}  // namespace

void LevelFlowWindow::Describe(Type<LevelFlowWindow>& type) {
  using Self = LevelFlowWindow;
  type.Field("backObjects", &Self::backObjects)
      .Field("spine", &Self::spine)
      .Field("reveal", &Self::reveal)
      .Method("PlayOpening", &Self::PlayOpening)
      .Method("Play", &Self::Play)
      .Method("SendObjectsBack", &Self::SendObjectsBack)
      .Method("LogName", &Self::LogName);
}

void LevelFlowWindow::OnOpening(const PanelArgs& args) {
  MenuWindow::OnOpening(args);
  PlayOpening();
}

void LevelFlowWindow::PlayOpening() {
  spine->SetState(kOpeningState);
  spine->onComplete = {this, &LevelFlowWindow::SendObjectsBack};
  reveal->PlayFromStart(true);
}

void LevelFlowWindow::Play() {
  Close();  // which goes back to the menu
  LevelFlowManager::Instance()->levelSelectPanel->StartIfUnlocked();
  spine->onComplete = nullptr;
}

void LevelFlowWindow::SendObjectsBack() {
  for (const Ref<GameObject>& object : backObjects) object->transform->SetAsFirstSibling();
}

void LevelFlowWindow::LogName() { Debug::Log("Level window: {}", gameObject->name); }

}  // namespace tl
