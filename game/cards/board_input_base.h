#pragma once

#include "engine/core/listener.h"
#include "framework/behaviour/pointer_event_receiver.h"

namespace tl {

/// Turns pointer events into a few hooks that take screen positions, and holds
/// `DragHandlerBase::Current` from the press to the end of the gesture.
class BoardInputBase : public PointerEventReceiver {
 public:
  /// Called on a tap, before the click hook.
  UnityAction clicked;

  bool IsInputEnabled() const { return inputEnabled; }
  /// Switches the input, not the component.
  void SetEnabled(bool enabled);

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

 protected:
  void OnDisable() override;

  virtual void OnClickHook(Vector2 /*position*/) {}
  virtual void OnPress(Vector2 /*position*/) {}
  virtual void OnRelease(Vector2 /*position*/) {}
  virtual void OnDragStart(Vector2 /*position*/) {}
  virtual void OnDragMove(Vector2 /*position*/, Vector2 /*delta*/) {}
  virtual void OnDragEnd(Vector2 /*position*/) {}
  virtual void OnInputEnabledChanged() {}

 private:
  bool HoldsPointer() const;
  void LetGo();

  bool inputEnabled = true;
};

}  // namespace tl
