/*
 * Names each event of the component in its type description, through which a scene file can wire
 * it. An event left out here would still be raised by its handler in the header, but the
 * description would not offer it.
 */
#include "engine/ui/event_trigger.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(EventTrigger, MonoBehaviour);

void EventTrigger::Describe(Type<EventTrigger>& type) {
  type.Field("onPointerEnter", &EventTrigger::onPointerEnter)
      .Field("onPointerExit", &EventTrigger::onPointerExit)
      .Field("onPointerDown", &EventTrigger::onPointerDown)
      .Field("onInitializePotentialDrag", &EventTrigger::onInitializePotentialDrag)
      .Field("onBeginDrag", &EventTrigger::onBeginDrag)
      .Field("onDrag", &EventTrigger::onDrag)
      .Field("onPointerUp", &EventTrigger::onPointerUp)
      .Field("onPointerClick", &EventTrigger::onPointerClick)
      .Field("onDrop", &EventTrigger::onDrop)
      .Field("onEndDrag", &EventTrigger::onEndDrag)
      .Field("onScroll", &EventTrigger::onScroll);
}

}  // namespace tl
