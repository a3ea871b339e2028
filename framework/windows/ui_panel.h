#pragma once

#include <any>
#include <vector>

#include "framework/windows/transition_player.h"
#include "framework/windows/window_id.h"

namespace tl {

using PanelArgs = std::vector<std::any>;

/// A page or a window: it goes from closed through opening, open and closing, and back. Each stage
/// calls its hook and then raises its event.
class UIPanel : public RuvoBehaviour {
 public:
  using PanelEventHandler = Listener<>;

  WindowId id = WindowId::None;  // must be the id under which it is registered
  Event<> Opening, Opened, Closing, Closed;
  /// Both are optional, and both are played forward.
  Ref<TransitionPlayer> openingTransition;
  Ref<TransitionPlayer> closingTransition;

  /// True from an accepted `Show` until the closing has finished.
  bool IsOpen() const { return isOpen; }
  const Ref<GameObject>& CachedGameObject();

  /// Nothing while the panel is open.
  void Show(const PanelArgs& args = {});
  /// The opening stage alone: it neither tests nor sets `IsOpen`.
  void Open(const PanelArgs& args);
  /// Nothing unless the panel is open.
  void Close();
  /// Leaves it to the panel whether to close.
  void CloseIfOpen();

  static void Describe(Type<UIPanel>& type);

 protected:
  virtual void OnCloseRequested() {}
  virtual void OnOpening(const PanelArgs& /*args*/) {}
  virtual void OnOpened() {}
  virtual void OnClosing() {}
  virtual void OnClosed() {}

 private:
  void OnOpenFinished();
  void StartClosing();
  void OnCloseFinished();
  void PlayThen(const Ref<TransitionPlayer>& transition, void (UIPanel::*finish)());
  void StopTransitions();

  Ref<GameObject> cachedObject;
  bool isOpen = false;
  int stageCount_ = 0;  // tells a stage that one of its own callbacks began another
};

/// The base of the game's pieces of interface that are not panels.
class UIElementBase : public RuvoBehaviour {};

}  // namespace tl
