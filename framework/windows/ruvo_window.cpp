/*
 * Passes a window's finished opening and closing on to the shared `WindowStateChanged` event, by
 * which `WindowManager` keeps its list of open windows.
 */
#include "framework/windows/ruvo_window.h"

#include "engine/core/describe.h"
#include "engine/scene/rect_transform.h"

namespace tl {

REGISTER_TYPE(RuvoWindow, UIPanel);

void RuvoWindow::Describe(Type<RuvoWindow>& type) {
  type.Field("modal", &RuvoWindow::modal).Header("属性").Tooltip("模态窗口");
}

int RuvoWindow::GetSiblingIndex() const {
  return transform.As<RectTransform>() ? transform->SiblingIndex() : 0;
}

void RuvoWindow::SetSiblingIndex(int index) {
  if (transform.As<RectTransform>()) transform->SetSiblingIndex(index);
}

void RuvoWindow::OnOpened() {
  UIPanel::OnOpened();
  RaiseStateChanged(true);
}

void RuvoWindow::OnClosed() {
  UIPanel::OnClosed();
  RaiseStateChanged(false);
}

void RuvoWindow::OnCloseRequested() {
  UIPanel::OnCloseRequested();
  // The base hook does nothing, so this is what lets `CloseIfOpen` close a window.
  Close();
}

}  // namespace tl
