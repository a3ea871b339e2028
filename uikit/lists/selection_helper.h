#pragma once

#include "engine/input/event_system.h"

/// The event system's selection, in fewer words.
namespace tl::SelectionHelper {

inline Ref<GameObject> GetSelected() { return EventSystem::CurrentSelectedGameObject(); }

inline void SetSelected(const Ref<GameObject>& go) { EventSystem::SetSelectedGameObject(go); }

inline void SetSelected(const Ref<GameObject>& go, BaseEventData& data) {
  EventSystem::SetSelectedGameObject(go, data);
}

}  // namespace tl::SelectionHelper
