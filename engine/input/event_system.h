#pragma once

#include "engine/input/event_data.h"

/// Turns the frame's input into calls of the handlers in handlers.h, and keeps the selection. Every
/// run has it; a scene only needs raycasters.
namespace tl::EventSystem {

/// The object that gets the keyboard. A press elsewhere takes the selection from it.
Ref<GameObject> CurrentSelectedGameObject();
void SetSelectedGameObject(const Ref<GameObject>& object);
/// `eventData` is what the deselected and the selected object are given.
void SetSelectedGameObject(const Ref<GameObject>& object, BaseEventData& eventData);

/// For the frame loop: sends this frame's events, one by one.
void Update();
/// For the frame loop: ends every press and drag, without a click or a drop.
void ReleasePointers();

}  // namespace tl::EventSystem
