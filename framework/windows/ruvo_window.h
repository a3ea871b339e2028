#pragma once

#include "engine/core/static.h"
#include "framework/windows/ui_panel.h"

namespace tl {

/// A popup window: a panel that reports when it has finished opening and closing.
class RuvoWindow : public UIPanel {
 public:
  using WindowStateHandler = Listener<WindowId, bool>;

  /// The window's id, and whether it is now shown.
  static inline Static<Event<WindowId, bool>> WindowStateChanged;

  /// While it is the top window, the blocker stands behind it.
  bool modal = true;

  /// A window without a rectangle counts as first, and stays where it is.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);

  void RaiseStateChanged(bool shown) const { WindowStateChanged->Raise(id, shown); }

  static void Describe(Type<RuvoWindow>& type);

 protected:
  void OnOpened() override;
  void OnClosed() override;
  void OnCloseRequested() override;
};

}  // namespace tl
