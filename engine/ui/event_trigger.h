/*
 * Turns pointer callbacks into events that take no arguments. The input side calls a handler
 * through its interface, and the handler raises the one `UnityEvent` of the same name, at once and
 * without any condition of its own. No state is kept between calls, so a press, a drag and a
 * release are not tied together here.
 */
#pragma once

#include "engine/core/unity_event.h"
#include "engine/input/handlers.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// Lets a scene file wire any pointer event of its object. It handles them all, so no press, drag
/// or scroll on the object reaches an ancestor.
class EventTrigger : public MonoBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDropHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
 public:
  // Adding an event takes four matching parts: the handler interface among the bases, a field
  // here, an override that raises it, and a line in `Describe`.
  UnityEvent onPointerEnter;
  UnityEvent onPointerExit;
  UnityEvent onPointerDown;
  UnityEvent onInitializePotentialDrag;
  UnityEvent onBeginDrag;
  UnityEvent onDrag;
  UnityEvent onPointerUp;
  UnityEvent onPointerClick;
  UnityEvent onDrop;
  UnityEvent onEndDrag;
  UnityEvent onScroll;

  // The event data is dropped in these handlers, so listeners are not told the pointer's position
  // or button.
  void OnPointerEnter(PointerEventData&) override { onPointerEnter.Raise(); }
  void OnPointerExit(PointerEventData&) override { onPointerExit.Raise(); }
  void OnPointerDown(PointerEventData&) override { onPointerDown.Raise(); }
  void OnInitializePotentialDrag(PointerEventData&) override { onInitializePotentialDrag.Raise(); }
  void OnBeginDrag(PointerEventData&) override { onBeginDrag.Raise(); }
  void OnDrag(PointerEventData&) override { onDrag.Raise(); }
  void OnPointerUp(PointerEventData&) override { onPointerUp.Raise(); }
  void OnPointerClick(PointerEventData&) override { onPointerClick.Raise(); }
  void OnDrop(PointerEventData&) override { onDrop.Raise(); }
  void OnEndDrag(PointerEventData&) override { onEndDrag.Raise(); }
  void OnScroll(PointerEventData&) override { onScroll.Raise(); }

  static void Describe(Type<EventTrigger>& type);
};

}  // namespace tl
