#pragma once

#include "engine/core/debug.h"
#include "engine/input/handlers.h"
#include "engine/scene/behaviour.h"

/// Delivers events to the components that handle them.
namespace tl::ExecuteEvents {

template <class Handler>
bool IsListening(const Ref<Handler>& handler) {
  const Ref<Behaviour> behaviour = handler.template As<Behaviour>();
  return behaviour && behaviour->IsActiveAndEnabled();
}

/// Calls every listening component of `target`, which may be gone.
template <class Handler, class Data>
void Execute(Ref<GameObject> target, void (Handler::*method)(Data&),
             std::type_identity_t<Data>& data) {
  if (!target) return;
  for (const Ref<Handler>& handler : target->GetComponents<Handler>()) {
    if (!IsListening(handler)) continue;
    Guarded(*handler.template As<Object>(), [&] { ((*handler).*method)(data); });
  }
}

/// The nearest object with a listening `Handler`, from `start` upward.
template <class Handler>
Ref<GameObject> GetEventHandler(const Ref<GameObject>& start) {
  for (Ref<Transform> at = start ? start->transform : nullptr; at; at = at->Parent()) {
    for (const Ref<Handler>& handler : at->gameObject->GetComponents<Handler>()) {
      if (IsListening(handler)) return at->gameObject;
    }
  }
  return nullptr;
}

}  // namespace tl::ExecuteEvents
