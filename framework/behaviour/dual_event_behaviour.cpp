/*
 * Raises two separate channels and manages the listeners of their scene-file events. Adding and
 * removing by number both go through `Channel`, so they agree on what a number means.
 */
#include "framework/behaviour/dual_event_behaviour.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(DualEventBehaviour, RuvoBehaviour);

void DualEventBehaviour::Describe(Type<DualEventBehaviour>& type) {
  type.Field("onFirst", &DualEventBehaviour::onFirst)
      .Field("onSecond", &DualEventBehaviour::onSecond)
      .Method("RaiseFirst", &DualEventBehaviour::RaiseFirst)
      .Method("RaiseSecond", &DualEventBehaviour::RaiseSecond);
}

UnityEvent* DualEventBehaviour::Channel(int kind) {
  // A `kind` of 2 or -1 gives null, which the callers test before use.
  return kind == 0 ? &onFirst : kind == 1 ? &onSecond : nullptr;
}

void DualEventBehaviour::AddListener(const UnityAction& listener, int kind) {
  if (UnityEvent* channel = Channel(kind)) channel->Add(listener);
}

void DualEventBehaviour::RemoveListener(const UnityAction& listener, int kind) {
  if (UnityEvent* channel = Channel(kind)) channel->Remove(listener);
}

void DualEventBehaviour::RemoveAllListeners() {
  onSecond.Clear();
  onFirst.Clear();
}

void DualEventBehaviour::RaiseFirst() {
  // Handlers attached in code run before the listeners of `onFirst`; `RaiseSecond` keeps the same
  // order.
  FirstRaised.Raise();
  onFirst.Raise();
}

void DualEventBehaviour::RaiseSecond() {
  SecondRaised.Raise();
  onSecond.Raise();
}

}  // namespace tl
