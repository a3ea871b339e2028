/*
 * Implements the whole set of event-system handlers with empty bodies, which is enough to claim
 * the events for this object. A subclass that overrides one callback still takes all the others: a
 * button derived from it and placed inside a scrolling list keeps the wheel and drag events from
 * the list. The button tests are helpers for subclasses, since nothing is filtered here.
 */
#pragma once

#include "engine/input/event_data.h"
#include "engine/input/handlers.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// A behaviour that takes every event of the event system, so that none passes on to its parents.
/// A subclass overrides those it needs.
class PointerEventReceiver : public RuvoBehaviour,
                             public IBeginDragHandler,
                             public ICancelHandler,
                             public IDeselectHandler,
                             public IDragHandler,
                             public IDropHandler,
                             public IEndDragHandler,
                             public IInitializePotentialDragHandler,
                             public IMoveHandler,
                             public IPointerClickHandler,
                             public IPointerDownHandler,
                             public IPointerEnterHandler,
                             public IPointerExitHandler,
                             public IPointerUpHandler,
                             public IScrollHandler,
                             public ISelectHandler,
                             public ISubmitHandler,
                             public IUpdateSelectedHandler {
 public:
  // The empty bodies matter: without the interface and its override, the event system would look
  // for a handler further up the hierarchy.
  void OnBeginDrag(PointerEventData&) override {}
  void OnCancel(BaseEventData&) override {}
  void OnDeselect(BaseEventData&) override {}
  void OnDrag(PointerEventData&) override {}
  void OnDrop(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override {}
  void OnInitializePotentialDrag(PointerEventData&) override {}
  void OnMove(AxisEventData&) override {}
  void OnPointerClick(PointerEventData&) override {}
  void OnPointerDown(PointerEventData&) override {}
  void OnPointerEnter(PointerEventData&) override {}
  void OnPointerExit(PointerEventData&) override {}
  void OnPointerUp(PointerEventData&) override {}
  void OnScroll(PointerEventData&) override {}
  void OnSelect(BaseEventData&) override {}
  void OnSubmit(BaseEventData&) override {}
  void OnUpdateSelected(BaseEventData&) override {}

  // Pointer callbacks arrive for any mouse button, so an override that wants just one has to ask,
  // as `ButtonRelay` does.
  static bool IsLeftButton(const PointerEventData& data) {
    return data.button == MouseButton::Left;
  }
  static bool IsRightButton(const PointerEventData& data) {
    return data.button == MouseButton::Right;
  }
  static bool IsMiddleButton(const PointerEventData& data) {
    return data.button == MouseButton::Middle;
  }
};

}  // namespace tl
