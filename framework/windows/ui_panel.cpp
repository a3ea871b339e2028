/*
 * Moves a panel through its stages, each of which runs a hook and raises an event. `PlayThen`
 * attaches the finishing step to a transition, or runs it directly when there is none. `Open` and
 * `StartClosing` first detach both finishing steps through `StopTransitions`, so that a transition
 * cut short cannot end a stage already left.
 */
#include "framework/windows/ui_panel.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(UIPanel, RuvoBehaviour);
REGISTER_TYPE(UIElementBase, RuvoBehaviour);

void UIPanel::Describe(Type<UIPanel>& type) {
  type.Field("id", &UIPanel::id)
      .Field("openingTransition", &UIPanel::openingTransition)
      .Field("closingTransition", &UIPanel::closingTransition)
      .Method(
          "Show", +[](UIPanel& panel) { panel.Show(); })
      .Method("Close", &UIPanel::Close)
      .Method("CloseIfOpen", &UIPanel::CloseIfOpen);
}

const Ref<GameObject>& UIPanel::CachedGameObject() {
  if (!cachedObject) cachedObject = gameObject;
  return cachedObject;
}

void UIPanel::Show(const PanelArgs& args) {
  if (!std::exchange(isOpen, true)) Open(args);
}

void UIPanel::Open(const PanelArgs& args) {
  // If a hook closes the panel, `StartClosing` raises the count, say from 1 to 2, and this
  // opening, still at 1, plays no transition over the closing.
  const int stage = ++stageCount_;
  StopTransitions();
  CachedGameObject()->SetActive(true);
  OnOpening(args);
  Opening.Raise();
  if (stage == stageCount_) PlayThen(openingTransition, &UIPanel::OnOpenFinished);
}

void UIPanel::OnOpenFinished() {
  StopTransitions();
  OnOpened();
  Opened.Raise();
}

void UIPanel::Close() {
  if (!isOpen) return;
  OnClosing();
  Closing.Raise();
  StartClosing();
}

void UIPanel::CloseIfOpen() {
  if (isOpen) OnCloseRequested();
}

void UIPanel::StartClosing() {
  ++stageCount_;
  StopTransitions();
  // An opening that ran on would fight the closing over the same properties.
  if (openingTransition) openingTransition->Stop();
  PlayThen(closingTransition, &UIPanel::OnCloseFinished);
}

void UIPanel::OnCloseFinished() {
  StopTransitions();
  // State and object are settled before the hook and the event, so a listener may call `Show`
  // again at once.
  isOpen = false;
  CachedGameObject()->SetActive(false);
  OnClosed();
  Closed.Raise();
}

void UIPanel::PlayThen(const Ref<TransitionPlayer>& transition, void (UIPanel::*finish)()) {
  if (!transition) return (this->*finish)();
  transition->AddOnFinished({this, finish});
  transition->Play(true);
}

void UIPanel::StopTransitions() {
  if (openingTransition) openingTransition->RemoveOnFinished({this, &UIPanel::OnOpenFinished});
  if (closingTransition) closingTransition->RemoveOnFinished({this, &UIPanel::OnCloseFinished});
}

}  // namespace tl
