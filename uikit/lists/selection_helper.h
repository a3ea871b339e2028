#pragma once

#include "engine/input/event_system.h"

/// The event system's selection, in fewer words.
namespace tl::SelectionHelper {

inline Ref<GameObject> GetSelected() { return EventSystem::CurrentSelectedGameObject(); }

inline void SetSelected(const Ref<GameObject>& object) {
  EventSystem::SetSelectedGameObject(object);
}

inline void SetSelected(const Ref<GameObject>& object, BaseEventData& data) {
  EventSystem::SetSelectedGameObject(object, data);
}

}  // namespace tl::SelectionHelper
